<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Ouvrir un fichier existant</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save the image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>Enregistrer l&apos;image sous un nouveau nom</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close this image</source>
        <translation>Fermer cette image</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Quitter l&apos;application</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copier l&apos;image dans le presse-papiers</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Coller depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Load the image from clipboard</source>
        <translation>Charger l&apos;image depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Effacer la liste</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Annuler la dernière action</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Rétablir la dernière action annulée</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>Modifie les paramètres généraux du programme</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Afficher la boîte À propos de l&apos;application</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>Afficher l&apos;aide de l&apos;application</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Show the application&apos;s Welcome </source>
        <translation>Afficher l&apos;écran d&apos;accueil de l&apos;application</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Erase markings</source>
        <translation>Effacer les marques</translation>
    </message>
    <message>
        <source>UnImportant</source>
        <translation>Non important</translation>
    </message>
    <message>
        <source>Mark Unimportant features</source>
        <translation>Marquer les éléments non importants</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message>
        <source>Mark Important features</source>
        <translation>Marquer les éléments importants</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Paint over object you want to select</source>
        <translation>Peignez sur l&apos;objet que vous souhaitez sélectionner</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>Crée une sélection à main levée</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Lasso polygonal</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>Crée une sélection polygonale.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Marker
Size</source>
        <translation>Taille du
pinceau</translation>
    </message>
    <message>
        <source>Resizing...</source>
        <translation>Redimensionnement...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>L&apos;image a été modifiée.
Voulez-vous enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>Impossible de lire le fichier %1.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Fichier chargé</translation>
    </message>
    <message>
        <source>Cannot read image from clipboard.</source>
        <translation>Impossible de lire l&apos;image du presse-papiers.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Impossible d&apos;écrire le fichier %1.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Fichier enregistré</translation>
    </message>
    <message>
        <source>Size not changed.</source>
        <translation>La taille n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>Cannot resize the image.</source>
        <translation>Impossible de redimensionner l&apos;image.</translation>
    </message>
    <message>
        <source>Preview: %1 x %2</source>
        <translation>Aperçu&#xa0;: %1 × %2</translation>
    </message>
    <message>
        <source>Save Marks...</source>
        <translation>Enregistrer les marques...</translation>
    </message>
    <message>
        <source>Save the marks in a file</source>
        <translation>Enregistrer les marques dans un fichier</translation>
    </message>
    <message>
        <source>Load Marks...</source>
        <translation>Charger des marques...</translation>
    </message>
    <message>
        <source>Load marks from a file</source>
        <translation>Charger des marques depuis un fichier</translation>
    </message>
    <message>
        <source>Save the marks?</source>
        <translation>Enregistrer les marques&#xa0;?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Save Marks</source>
        <translation>Enregistrer les marques</translation>
    </message>
    <message>
        <source>Marks saved</source>
        <translation>Marques enregistrées</translation>
    </message>
    <message>
        <source>Load Marks</source>
        <translation>Charger des marques</translation>
    </message>
    <message>
        <source>Marks loaded</source>
        <translation>Marques chargées</translation>
    </message>
    <message>
        <source>The marks in %1 do not fit this image.</source>
        <translation>Les marques de %1 ne correspondent pas à cette image.</translation>
    </message>
    <message>
        <source>Remove Marked</source>
        <translation>Supprimer le contenu marqué</translation>
    </message>
    <message>
        <source>Carve away everything marked UnImportant</source>
        <translation>Retirer par découpage tout ce qui est marqué Non important</translation>
    </message>
    <message>
        <source>Nothing is marked UnImportant. Mark in red what should go first.</source>
        <translation>Rien n&apos;est marqué Non important. Marquez d&apos;abord en rouge ce qui doit disparaître.</translation>
    </message>
    <message>
        <source>Removing the marked content...</source>
        <translation>Suppression du contenu marqué...</translation>
    </message>
    <message>
        <source>The marked region cannot be removed without carving through Important marks. Nothing was changed.</source>
        <translation>La zone marquée ne peut pas être supprimée sans couper dans des marques importantes. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Cannot remove the marked region.</source>
        <translation>Impossible de supprimer la zone marquée.</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>RemoveDlg</name>
    <message>
        <source>Remove Marked</source>
        <translation>Supprimer le contenu marqué</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>The way that needs fewer seams</source>
        <translation>Le sens qui demande le moins de coutures</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Take away columns: the picture gets narrower</source>
        <translation>Retirer des colonnes&#xa0;: l&apos;image devient plus étroite</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Take away rows: the picture gets lower</source>
        <translation>Retirer des lignes&#xa0;: l&apos;image devient moins haute</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Restore the original size</source>
        <translation>Rétablir la taille d&apos;origine</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ResizeDlg</name>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Enter new image size</source>
        <translation>Saisissez la nouvelle taille de l&apos;image</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Aperçu en direct</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Application Language</source>
        <translation>Langue de l&apos;application</translation>
    </message>
    <message>
        <source>Auto Adjust Marker Size</source>
        <translation>Ajuster automatiquement la taille du pinceau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Ask to save marks</source>
        <translation>Proposer d&apos;enregistrer les marques</translation>
    </message>
</context>
<context>
    <name>WelcomeDlg</name>
    <message>
        <source>Show this on startup</source>
        <translation>Afficher au démarrage</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>S&apos;abonner</translation>
    </message>
    <message>
        <source>Join our newsletter to stay tuned about news, discounts and freebies.</source>
        <translation>Inscrivez-vous à notre lettre d&apos;information pour être informé des nouveautés, des réductions et des cadeaux.</translation>
    </message>
    <message>
        <source>Your Email:</source>
        <translation>Votre adresse e-mail&#xa0;:</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Empty email</source>
        <translation>Adresse e-mail vide</translation>
    </message>
</context>
</TS>
