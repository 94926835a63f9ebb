<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BatchDisplay</name>
    <message>
        <source>Interrupted.</source>
        <translation>Interrompu.</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>Done: %1, failed: %2, stopped: %3, time: %4 s</source>
        <translation>Terminées : %1, échouées : %2, arrêtées : %3, durée : %4 s</translation>
    </message>
    <message>
        <source>Done: %1, skipped: %2, failed: %3, stopped: %4, time: %5 s</source>
        <translation>Terminées : %1, ignorées : %2, échouées : %3, arrêtées : %4, durée : %5 s</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>ignoré</translation>
    </message>
</context>
<context>
    <name>CarvingJobRunner</name>
    <message>
        <source>%1 exists already; --overwrite replaces it, --skip-existing skips it.</source>
        <translation>%1 existe déjà ; --overwrite le remplace, --skip-existing l&apos;ignore.</translation>
    </message>
    <message>
        <source>The size %1x%2 is out of range for this picture: from %3x%4 to %5x%6.</source>
        <translation>La taille %1x%2 est hors limites pour cette image : de %3x%4 à %5x%6.</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>Fichier introuvable.</translation>
    </message>
    <message>
        <source>Cannot read the file.</source>
        <translation>Impossible de lire le fichier.</translation>
    </message>
    <message>
        <source>No such file: %1.</source>
        <translation>Fichier introuvable : %1.</translation>
    </message>
    <message>
        <source>The marks allow down to %1x%2 for this picture, not %3x%4; --fit scale carves that far and scales the rest.</source>
        <translation>Les marques permettent de descendre jusqu&apos;à %1x%2 pour cette image, pas %3x%4 ; --fit scale découpe jusque-là et met à l&apos;échelle le reste.</translation>
    </message>
    <message>
        <source>The transparent parts were filled with white.</source>
        <translation>Les parties transparentes ont été remplies de blanc.</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Preview: %1 x %2</source>
        <translation>Aperçu&#xa0;: %1 × %2</translation>
    </message>
    <message>
        <source>Preview: %1 x %2, full detail</source>
        <translation>Aperçu&#xa0;: %1 × %2, en pleine résolution</translation>
    </message>
    <message>
        <source>No faces found.</source>
        <translation>Aucun visage trouvé.</translation>
    </message>
    <message>
        <source>Marked 1 face.</source>
        <translation>1 visage marqué.</translation>
    </message>
    <message numerus="yes">
        <source>Marked %n faces.</source>
        <translation>
            <numerusform>%n visage marqué.</numerusform>
            <numerusform>%n visages marqués.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is not enough space to keep the undo history for this change. Nothing was changed.</source>
        <translation>Il n&apos;y a pas assez d&apos;espace pour conserver l&apos;historique d&apos;annulation de cette modification. Rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>FaceShapeModel</name>
    <message>
        <source>Cannot read the face shape model %1: heads are marked as wider ellipses.</source>
        <translation>Impossible de lire le modèle de forme du visage %1 : les têtes sont marquées par des ellipses plus larges.</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>The marks in %1 do not fit this image.</source>
        <translation>Les marques de %1 ne correspondent pas à cette image.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <extracomment>The reason a FIFO, a socket, a device or a folder is not read.</extracomment>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Cannot resize the image.</source>
        <translation>Impossible de redimensionner l&apos;image.</translation>
    </message>
    <message>
        <source>This kind of file is not supported.</source>
        <extracomment>The reason a file no image reader knows is not read.</extracomment>
        <translation>Ce type de fichier n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete.</source>
        <extracomment>The reason a picture that cannot be decoded whole is not read.</extracomment>
        <translation>Le fichier est endommagé ou incomplet.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Morphane Help</source>
        <translation>Aide de Morphane</translation>
    </message>
    <message>
        <source>Find in the guide</source>
        <translation>Rechercher dans le guide</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Tutorials on the web</source>
        <translation>Tutoriels sur le web</translation>
    </message>
    <message>
        <source>The user&apos;s guide cannot be found.</source>
        <translation>Le guide de l&apos;utilisateur est introuvable.</translation>
    </message>
    <message>
        <source>No browser could open %1.</source>
        <translation>Aucun navigateur n&apos;a pu ouvrir %1.</translation>
    </message>
</context>
<context>
    <name>HistoryFolder</name>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>no space left</source>
        <translation>plus d&apos;espace disponible</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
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
        <source>Save the image under a new name</source>
        <translation>Enregistrer l&apos;image sous un nouveau nom</translation>
    </message>
    <message>
        <source>Close this image</source>
        <translation>Fermer cette image</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Quitter l&apos;application</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copier l&apos;image dans le presse-papiers</translation>
    </message>
    <message>
        <source>Load the image from clipboard</source>
        <translation>Charger l&apos;image depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Annuler la dernière action</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Rétablir la dernière action annulée</translation>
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
        <source>Save the marks in a file</source>
        <translation>Enregistrer les marques dans un fichier</translation>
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
        <source>Carve away everything marked UnImportant</source>
        <translation>Retirer par découpage tout ce qui est marqué Non important</translation>
    </message>
    <message>
        <source>Removing the marked content...</source>
        <translation>Suppression du contenu marqué...</translation>
    </message>
    <message>
        <source>Find the faces in the photo and mark them Important</source>
        <translation>Trouver les visages de la photo et les marquer Important</translation>
    </message>
    <message>
        <source>Finding faces...</source>
        <translation>Recherche des visages...</translation>
    </message>
    <message>
        <source>the pasted image</source>
        <translation>l&apos;image collée</translation>
    </message>
    <message>
        <source>Morphane was not closed properly. Restore your work on %1?</source>
        <translation>Morphane n&apos;a pas été fermé correctement. Restaurer votre travail sur %1 ?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>The recovery files in %1 could not be removed.</source>
        <translation>Les fichiers de récupération de %1 n&apos;ont pas pu être supprimés.</translation>
    </message>
    <message>
        <source>The recovery files in %1 could not be removed: %2.</source>
        <translation>Les fichiers de récupération de %1 n&apos;ont pas pu être supprimés : %2.</translation>
    </message>
    <message>
        <source>Morphane will try again at the next start.</source>
        <translation>Morphane réessaiera au prochain démarrage.</translation>
    </message>
    <message>
        <source>They were set aside in %1.</source>
        <translation>Ils ont été mis de côté dans %1.</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but its recovery files cannot be read.</source>
        <translation>Morphane n&apos;a pas été fermé correctement, mais ses fichiers de récupération sont illisibles.</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but your work on %1 could not be read and is lost.</source>
        <translation>Morphane n&apos;a pas été fermé correctement, mais votre travail sur %1 n&apos;a pas pu être lu et est perdu.</translation>
    </message>
    <message>
        <source>Its recovery files were removed.</source>
        <translation>Ses fichiers de récupération ont été supprimés.</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but your work on %1 cannot be restored: the file %2 cannot be read.</source>
        <translation>Morphane n&apos;a pas été fermé correctement, mais votre travail sur %1 ne peut pas être restauré : le fichier %2 est illisible.</translation>
    </message>
    <message>
        <source>Keep its recovery files for a later start?</source>
        <translation>Conserver ses fichiers de récupération pour un prochain démarrage ?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used (%2). Undo works, but your work cannot be recovered after a crash.</source>
        <translation>Le dossier %1 ne peut pas être utilisé (%2). Annuler fonctionne, mais votre travail ne pourra pas être récupéré après un plantage.</translation>
    </message>
    <message>
        <source>File saved. The transparent parts were filled with white.</source>
        <translation>Fichier enregistré. Les parties transparentes ont été remplies de blanc.</translation>
    </message>
    <message>
        <source>File saved without its metadata: this file type has no place for them.</source>
        <translation>Fichier enregistré sans ses métadonnées : ce type de fichier ne peut pas les contenir.</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save &amp;Marks...</source>
        <translation>Enregistrer les &amp;marques...</translation>
    </message>
    <message>
        <source>&amp;Load Marks...</source>
        <translation>&amp;Charger des marques...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>&amp;Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Paste from Clipboard</source>
        <translation>C&amp;oller depuis le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Pr&amp;eferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>C&amp;lear Selection</source>
        <translation>&amp;Effacer la sélection</translation>
    </message>
    <message>
        <source>Re&amp;size</source>
        <translation>Re&amp;dimensionner</translation>
    </message>
    <message>
        <source>Remove &amp;Marked</source>
        <translation>&amp;Supprimer le contenu marqué</translation>
    </message>
    <message>
        <source>Mark &amp;Faces</source>
        <translation>&amp;Marquer les visages</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>&amp;Normal View</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit</source>
        <translation>A&amp;juster à la fenêtre</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Welcome</source>
        <translation>&amp;Bienvenue</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
</context>
<context>
    <name>MorphaneCommandLine</name>
    <message>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <source>Resizes pictures by seam carving: paint what must survive and what may go, then choose the new size.</source>
        <translation>Redimensionne des images par seam carving : marquez ce qui doit être conservé et ce qui peut disparaître, puis choisissez la nouvelle taille.</translation>
    </message>
    <message>
        <source>A picture to open.</source>
        <translation>Une image à ouvrir.</translation>
    </message>
</context>
<context>
    <name>OpenFilters</name>
    <message>
        <source>All images</source>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <source>Camera raw</source>
        <extracomment>The family of the files of digital cameras&apos; sensors (DNG, CR2, NEF, ...).</extracomment>
        <translation>RAW d&apos;appareil photo</translation>
    </message>
    <message>
        <source>Other images</source>
        <extracomment>The images of every format without a filter of its own.</extracomment>
        <translation>Autres images</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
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
    <name>RecoveryOffer</name>
    <message>
        <source>The changes to the image could not be read and are lost: the photo is restored as it was opened.</source>
        <translation>Les modifications de l&apos;image n&apos;ont pas pu être lues et sont perdues : la photo est restaurée telle qu&apos;elle a été ouverte.</translation>
    </message>
    <message>
        <source>The marks do not fit the photo and are lost.</source>
        <translation>Les marques ne correspondent pas à la photo et sont perdues.</translation>
    </message>
    <message>
        <source>The marks could not be read and are lost.</source>
        <translation>Les marques n&apos;ont pas pu être lues et sont perdues.</translation>
    </message>
    <message>
        <source>The Important marks could not be read and are lost.</source>
        <translation>Les marques « Important » n&apos;ont pas pu être lues et sont perdues.</translation>
    </message>
    <message>
        <source>The UnImportant marks could not be read and are lost.</source>
        <translation>Les marques « Non important » n&apos;ont pas pu être lues et sont perdues.</translation>
    </message>
</context>
<context>
    <name>RemovalMessages</name>
    <message>
        <source>Nothing is marked UnImportant. Mark in red what should go first.</source>
        <translation>Rien n&apos;est marqué Non important. Marquez d&apos;abord en rouge ce qui doit disparaître.</translation>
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
    <name>ResizeCommandLine</name>
    <message>
        <source>Target size; each side a number of pixels or a percentage of the picture&apos;s (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;); an empty side stays as it is.</source>
        <translation>Taille cible ; chaque côté en pixels ou en pourcentage de celui de l&apos;image (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;) ; un côté vide reste tel quel.</translation>
    </message>
    <message>
        <source>A marks file saved by Morphane (one input), or a folder holding NAME-marks.png for each input NAME.ext; an input without its marks file there is resized without marks.</source>
        <translation>Un fichier de marques enregistré par Morphane (une entrée), ou un dossier contenant NAME-marks.png pour chaque entrée NAME.ext ; une entrée sans son fichier de marques y est redimensionnée sans marques.</translation>
    </message>
    <message>
        <source>A grey mask: white is Important (one input).</source>
        <translation>Un masque gris : le blanc est Important (une entrée).</translation>
    </message>
    <message>
        <source>A grey mask: white is UnImportant (one input).</source>
        <translation>Un masque gris : le blanc est Non important (une entrée).</translation>
    </message>
    <message>
        <source>The output file (one input) or an existing folder, where each output keeps its input&apos;s name; the format follows the suffix.</source>
        <translation>Le fichier de sortie (une entrée) ou un dossier existant, où chaque sortie garde le nom de son entrée ; le format suit l&apos;extension.</translation>
    </message>
    <message>
        <source>Quality of the lossy formats (JPEG, WebP, AVIF, HEIC, JPEG XL) from 0 to 100; default: the quality Morphane last saved one with (85 at first).</source>
        <translation>Qualité des formats avec perte (JPEG, WebP, AVIF, HEIC, JPEG XL) de 0 à 100 ; par défaut : la qualité de la dernière image enregistrée par Morphane dans l&apos;un d&apos;eux (85 au départ).</translation>
    </message>
    <message>
        <source>Pictures resized at once; default: the number of cores this process may run on, as its CPU affinity and its control group&apos;s CPU quota allow.</source>
        <translation>Images redimensionnées en même temps ; par défaut : le nombre de cœurs sur lesquels ce processus peut s&apos;exécuter, selon son affinité processeur et le quota processeur de son groupe de contrôle.</translation>
    </message>
    <message>
        <source>Replace existing outputs; otherwise they are refused.</source>
        <translation>Remplacer les sorties existantes ; sinon elles sont refusées.</translation>
    </message>
    <message>
        <source>Skip the pictures whose output exists already, as when a batch is started again after an interruption; not with --overwrite.</source>
        <translation>Ignorer les images dont la sortie existe déjà, comme lorsqu&apos;un lot est relancé après une interruption ; pas avec --overwrite.</translation>
    </message>
    <message>
        <source>Show on the error stream how many pictures are resized at once, and what the image libraries say of each picture.</source>
        <translation>Afficher sur la sortie d&apos;erreur combien d&apos;images sont redimensionnées en même temps, et ce que les bibliothèques d&apos;images disent de chaque image.</translation>
    </message>
    <message>
        <source>--skip-existing and --overwrite exclude each other: give one of them.</source>
        <translation>--skip-existing et --overwrite s&apos;excluent mutuellement : indiquez l&apos;une des deux.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <source>Resizes pictures by seam carving, as Morphane does, without a window.</source>
        <translation>Redimensionne des images par seam carving, comme Morphane, sans fenêtre.</translation>
    </message>
    <message>
        <source>The pictures to resize.</source>
        <translation>Les images à redimensionner.</translation>
    </message>
    <message>
        <source>Invalid size %1: give WxH, each side in pixels or percent (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;).</source>
        <translation>Taille non valide %1 : indiquez WxH, chaque côté en pixels ou en pourcentage (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;).</translation>
    </message>
    <message>
        <source>Invalid quality %1: give a number from 0 to 100.</source>
        <translation>Qualité non valide %1 : indiquez un nombre de 0 à 100.</translation>
    </message>
    <message>
        <source>Invalid number of jobs %1: give a number from 1 up.</source>
        <translation>Nombre de tâches non valide %1 : indiquez un nombre à partir de 1.</translation>
    </message>
    <message>
        <source>No input: name the pictures to resize.</source>
        <translation>Aucune entrée : indiquez les images à redimensionner.</translation>
    </message>
    <message>
        <source>No output: give a file or a folder with -o.</source>
        <translation>Aucune sortie : indiquez un fichier ou un dossier avec -o.</translation>
    </message>
    <message>
        <source>--keep and --discard take one input only.</source>
        <translation>--keep et --discard n&apos;acceptent qu&apos;une seule entrée.</translation>
    </message>
    <message>
        <source>The output folder %1 does not exist.</source>
        <translation>Le dossier de sortie %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Several inputs need an output folder; %1 is a file.</source>
        <translation>Plusieurs entrées demandent un dossier de sortie ; %1 est un fichier.</translation>
    </message>
    <message>
        <source>A marks file fits one input; for several, give a folder of marks files.</source>
        <translation>Un fichier de marques correspond à une entrée ; pour plusieurs, indiquez un dossier de fichiers de marques.</translation>
    </message>
    <message>
        <source>%1 and %2 would both be written to %3.</source>
        <translation>%1 et %2 seraient tous deux écrits dans %3.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every picture was resized or skipped, 1 when some failed,
2 for a usage error, 130 when interrupted by Ctrl+C (143 by SIGTERM).
An interrupted run leaves no partial output; run again with --skip-existing,
it does what was left.</source>
        <translation>Code de sortie : 0 si toutes les images ont été redimensionnées ou ignorées, 1 si certaines ont échoué,
2 pour une erreur d&apos;utilisation, 130 en cas d&apos;interruption par Ctrl+C (143 par SIGTERM).
Une exécution interrompue ne laisse aucune sortie partielle ; relancée avec --skip-existing,
elle fait ce qui restait.</translation>
    </message>
    <message>
        <source>Pictures resized at once: %1.</source>
        <translation>Images redimensionnées en même temps : %1.</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <translation>Essayez --help.</translation>
    </message>
    <message>
        <source>Instead of resizing, carve away what is marked UnImportant (by -m or --discard) and bring the picture back to its size, as Remove Marked does in Morphane.</source>
        <translation>Au lieu de redimensionner, retire ce qui est marqué Non important (par -m ou --discard) et rend à l&apos;image sa taille, comme le fait Supprimer le contenu marqué dans Morphane.</translation>
    </message>
    <message>
        <source>With --remove: keep the narrower or lower picture instead of restoring the original size.</source>
        <translation>Avec --remove&#xa0;: garder l&apos;image plus étroite ou plus basse au lieu de rétablir la taille d&apos;origine.</translation>
    </message>
    <message>
        <source>With --remove: which way the seams run: auto (the way needing fewer seams), horizontal (the picture gets narrower) or vertical (lower); default: auto.</source>
        <translation>Avec --remove&#xa0;: le sens des coutures&#xa0;: auto (le sens qui demande le moins de coutures), horizontal (l&apos;image devient plus étroite) ou vertical (plus basse)&#xa0;; par défaut&#xa0;: auto.</translation>
    </message>
    <message>
        <source>--no-restore and --direction go with --remove only.</source>
        <translation>--no-restore et --direction ne vont qu&apos;avec --remove.</translation>
    </message>
    <message>
        <source>--remove takes no size: the picture keeps its own, or with --no-restore loses what is carved away.</source>
        <translation>--remove ne prend pas de taille&#xa0;: l&apos;image garde la sienne ou, avec --no-restore, perd ce qui est retiré.</translation>
    </message>
    <message>
        <source>--remove needs the marks of what to remove: give them with -m or --discard.</source>
        <translation>--remove a besoin des marques de ce qu&apos;il faut retirer&#xa0;: donnez-les avec -m ou --discard.</translation>
    </message>
    <message>
        <source>Invalid direction %1: give auto, horizontal or vertical.</source>
        <translation>Sens %1 non valide&#xa0;: indiquez auto, horizontal ou vertical.</translation>
    </message>
    <message>
        <source>No target size: give one with -s, or remove the marked content with --remove.</source>
        <translation>Aucune taille cible : indiquez-la avec -s, ou retirez le contenu marqué avec --remove.</translation>
    </message>
    <message>
        <source>Find the faces in each picture and mark them Important, with the marks of -m and --keep; with --remove, faces stop a removal that would carve through them.</source>
        <translation>Trouver les visages de chaque image et les marquer Important, avec les marques de -m et --keep ; avec --remove, les visages arrêtent une suppression qui les découperait.</translation>
    </message>
    <message>
        <source>The input &quot;%1&quot; names no file.</source>
        <translation>L&apos;entrée « %1 » ne désigne aucun fichier.</translation>
    </message>
    <message>
        <source>The share of the size change made by seam carving, from 0 to 100 percent; a smooth scale makes the rest, after the carving. 0 is a plain scale; default: 100.</source>
        <translation>La part du changement de taille faite par découpage de coutures, de 0 à 100 pour cent ; une mise à l&apos;échelle lissée fait le reste, après le découpage. 0 est une simple mise à l&apos;échelle ; par défaut : 100.</translation>
    </message>
    <message>
        <source>For a size below what the Important marks allow: refuse it (refuse, the default), or carve as far as the marks allow and scale the rest (scale).</source>
        <translation>Pour une taille inférieure à ce que permettent les marques importantes : la refuser (refuse, par défaut) ou découper aussi loin que les marques le permettent et mettre à l&apos;échelle le reste (scale).</translation>
    </message>
    <message>
        <source>What the seams avoid: the brightness gradient (sobel) or the gradient across the seam, which keeps straight outlines and is faster (across); default: the choice in Morphane&apos;s Preferences (sobel at first).</source>
        <translation>Ce que les coutures évitent : le gradient de luminosité (sobel) ou le gradient en travers de la couture, qui garde les contours droits et est plus rapide (across) ; par défaut : le choix des Préférences de Morphane (sobel au départ).</translation>
    </message>
    <message>
        <source>--amount and --fit go with a size only: a removal carves all it takes.</source>
        <translation>--amount et --fit vont seulement avec une taille : une suppression découpe tout ce qu&apos;il faut.</translation>
    </message>
    <message>
        <source>Invalid amount %1: give a number from 0 to 100.</source>
        <translation>Part %1 non valide : indiquez un nombre de 0 à 100.</translation>
    </message>
    <message>
        <source>Invalid fit %1: give refuse or scale.</source>
        <translation>Ajustement %1 non valide : indiquez refuse ou scale.</translation>
    </message>
    <message>
        <source>Invalid energy %1: give sobel or across.</source>
        <translation>Énergie %1 non valide : indiquez sobel ou across.</translation>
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
    <message>
        <source>The share of the size change made by seam carving; a smooth scale makes the rest. 0 % is a plain scale.</source>
        <translation>La part du changement de taille faite par découpage de coutures ; une mise à l&apos;échelle lissée fait le reste. 0 % est une simple mise à l&apos;échelle.</translation>
    </message>
    <message>
        <source>Content-aware</source>
        <translation>Selon le contenu</translation>
    </message>
    <message>
        <source>Carve as far as the marks allow, scale the rest</source>
        <translation>Découper aussi loin que les marques le permettent, mettre à l&apos;échelle le reste</translation>
    </message>
    <message>
        <source>The marks allow down to %1 px</source>
        <translation>Les marques permettent jusqu&apos;à %1 px</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Percent</source>
        <extracomment>The size in percent of the picture&apos;s size.</extracomment>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Typing one side sets the other, in the proportions of the size shown</source>
        <translation>Saisir un côté règle l&apos;autre, dans les proportions de la taille affichée</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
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
    <message>
        <source>Mark faces when a photo opens</source>
        <translation>Marquer les visages à l&apos;ouverture d&apos;une photo</translation>
    </message>
    <message>
        <source>Brightness gradient (Sobel)</source>
        <translation>Gradient de luminosité (Sobel)</translation>
    </message>
    <message>
        <source>Gradient across the seam (keeps outlines, faster)</source>
        <translation>Gradient en travers de la couture (garde les contours, plus rapide)</translation>
    </message>
    <message>
        <source>Seam energy</source>
        <translation>Énergie des coutures</translation>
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
<context>
    <name>WriteFailure</name>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permission refusée.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Le dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The file system is read-only.</source>
        <translation>Le système de fichiers est en lecture seule.</translation>
    </message>
    <message>
        <source>This file type cannot be written.</source>
        <translation>Ce type de fichier ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>L&apos;image n&apos;a pas pu être encodée.</translation>
    </message>
    <message>
        <source>The metadata could not be written.</source>
        <translation>Les métadonnées n&apos;ont pas pu être écrites.</translation>
    </message>
</context>
</TS>
