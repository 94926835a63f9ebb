<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>BatchDisplay</name>
    <message>
        <source>Interrupted.</source>
        <translation>Onderbroken.</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>mislukt</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestopt</translation>
    </message>
    <message>
        <source>Done: %1, failed: %2, stopped: %3, time: %4 s</source>
        <translation>Klaar: %1, mislukt: %2, gestopt: %3, tijd: %4 s</translation>
    </message>
    <message>
        <source>Done: %1, skipped: %2, failed: %3, stopped: %4, time: %5 s</source>
        <translation>Klaar: %1, overgeslagen: %2, mislukt: %3, gestopt: %4, tijd: %5 s</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>overgeslagen</translation>
    </message>
</context>
<context>
    <name>CarvingJobRunner</name>
    <message>
        <source>%1 exists already; --overwrite replaces it, --skip-existing skips it.</source>
        <translation>%1 bestaat al; --overwrite vervangt het, --skip-existing slaat het over.</translation>
    </message>
    <message>
        <source>The size %1x%2 is out of range for this picture: from %3x%4 to %5x%6.</source>
        <translation>Het formaat %1x%2 valt buiten het bereik voor deze afbeelding: van %3x%4 tot %5x%6.</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>Bestand bestaat niet.</translation>
    </message>
    <message>
        <source>Cannot read the file.</source>
        <translation>Kan het bestand niet lezen.</translation>
    </message>
    <message>
        <source>No such file: %1.</source>
        <translation>Bestand bestaat niet: %1.</translation>
    </message>
    <message>
        <source>The marks allow down to %1x%2 for this picture, not %3x%4; --fit scale carves that far and scales the rest.</source>
        <translation>De markeringen staan voor deze afbeelding tot %1x%2 toe, niet %3x%4; --fit scale snijdt zo ver en schaalt de rest.</translation>
    </message>
    <message>
        <source>The transparent parts were filled with white.</source>
        <translation>De transparante delen zijn met wit gevuld.</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Preview: %1 x %2</source>
        <translation>Voorbeeld: %1 × %2</translation>
    </message>
    <message>
        <source>Preview: %1 x %2, full detail</source>
        <translation>Voorbeeld: %1 × %2, volledige resolutie</translation>
    </message>
    <message>
        <source>No faces found.</source>
        <translation>Geen gezichten gevonden.</translation>
    </message>
    <message>
        <source>Marked 1 face.</source>
        <translation>1 gezicht gemarkeerd.</translation>
    </message>
    <message numerus="yes">
        <source>Marked %n faces.</source>
        <translation>
            <numerusform>%n gezicht gemarkeerd.</numerusform>
            <numerusform>%n gezichten gemarkeerd.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is not enough space to keep the undo history for this change. Nothing was changed.</source>
        <translation>Er is niet genoeg ruimte om de geschiedenis voor ongedaan maken van deze wijziging te bewaren. Er is niets gewijzigd.</translation>
    </message>
</context>
<context>
    <name>FaceShapeModel</name>
    <message>
        <source>Cannot read the face shape model %1: heads are marked as wider ellipses.</source>
        <translation>Kan het gezichtsvormmodel %1 niet lezen: hoofden worden als bredere ellipsen gemarkeerd.</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>The marks in %1 do not fit this image.</source>
        <translation>De markeringen in %1 passen niet bij deze afbeelding.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <extracomment>The reason a FIFO, a socket, a device or a folder is not read.</extracomment>
        <translation>Geen gewoon bestand.</translation>
    </message>
    <message>
        <source>Cannot resize the image.</source>
        <translation>Kan het formaat van de afbeelding niet wijzigen.</translation>
    </message>
    <message>
        <source>This kind of file is not supported.</source>
        <extracomment>The reason a file no image reader knows is not read.</extracomment>
        <translation>Dit soort bestand wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete.</source>
        <extracomment>The reason a picture that cannot be decoded whole is not read.</extracomment>
        <translation>Het bestand is beschadigd of onvolledig.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Morphane Help</source>
        <translation>Morphane-help</translation>
    </message>
    <message>
        <source>Find in the guide</source>
        <translation>Zoeken in de handleiding</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Niet gevonden</translation>
    </message>
    <message>
        <source>Tutorials on the web</source>
        <translation>Tutorials op het web</translation>
    </message>
    <message>
        <source>The user&apos;s guide cannot be found.</source>
        <translation>De gebruikershandleiding is niet gevonden.</translation>
    </message>
    <message>
        <source>No browser could open %1.</source>
        <translation>Geen browser kon %1 openen.</translation>
    </message>
</context>
<context>
    <name>HistoryFolder</name>
    <message>
        <source>permission denied</source>
        <translation>toegang geweigerd</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>het is geen map</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>alleen-lezen bestandssysteem</translation>
    </message>
    <message>
        <source>no space left</source>
        <translation>geen ruimte meer</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open an existing file</source>
        <translation>Een bestaand bestand openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save the image</source>
        <translation>De afbeelding opslaan</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>De afbeelding onder een nieuwe naam opslaan</translation>
    </message>
    <message>
        <source>Close this image</source>
        <translation>Deze afbeelding sluiten</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Het programma afsluiten</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Afbeelding naar het klembord kopiëren</translation>
    </message>
    <message>
        <source>Load the image from clipboard</source>
        <translation>De afbeelding vanaf het klembord laden</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>De laatste actie ongedaan maken</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>De laatst ongedaan gemaakte actie opnieuw uitvoeren</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>Wijzigt de algemene programma-instellingen</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Selectie wissen</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Formaat wijzigen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Normale weergave</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Passend in venster</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Informatie over het programma tonen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>De help van het programma tonen</translation>
    </message>
    <message>
        <source>Show the application&apos;s Welcome </source>
        <translation>Het welkomstscherm van het programma tonen</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gum</translation>
    </message>
    <message>
        <source>Erase markings</source>
        <translation>Markeringen wissen</translation>
    </message>
    <message>
        <source>UnImportant</source>
        <translation>Onbelangrijk</translation>
    </message>
    <message>
        <source>Mark Unimportant features</source>
        <translation>Onbelangrijke onderdelen markeren</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Belangrijk</translation>
    </message>
    <message>
        <source>Mark Important features</source>
        <translation>Belangrijke onderdelen markeren</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Penseel</translation>
    </message>
    <message>
        <source>Paint over object you want to select</source>
        <translation>Schilder over het object dat u wilt selecteren</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>Maakt een selectie uit de vrije hand</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Veelhoeklasso</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>Maakt een veelhoekige selectie.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Marker
Size</source>
        <translation>Penseel-
grootte</translation>
    </message>
    <message>
        <source>Resizing...</source>
        <translation>Formaat wordt gewijzigd...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>De afbeelding is gewijzigd.
Wilt u de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Afbeelding openen</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>Kan bestand %1 niet lezen.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Bestand geladen</translation>
    </message>
    <message>
        <source>Cannot read image from clipboard.</source>
        <translation>Kan geen afbeelding van het klembord lezen.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Kan bestand %1 niet schrijven.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Bestand opgeslagen</translation>
    </message>
    <message>
        <source>Size not changed.</source>
        <translation>Het formaat is niet gewijzigd.</translation>
    </message>
    <message>
        <source>Save the marks in a file</source>
        <translation>De markeringen in een bestand opslaan</translation>
    </message>
    <message>
        <source>Load marks from a file</source>
        <translation>Markeringen uit een bestand laden</translation>
    </message>
    <message>
        <source>Save the marks?</source>
        <translation>Markeringen opslaan?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>Save Marks</source>
        <translation>Markeringen opslaan</translation>
    </message>
    <message>
        <source>Marks saved</source>
        <translation>Markeringen opgeslagen</translation>
    </message>
    <message>
        <source>Load Marks</source>
        <translation>Markeringen laden</translation>
    </message>
    <message>
        <source>Marks loaded</source>
        <translation>Markeringen geladen</translation>
    </message>
    <message>
        <source>Carve away everything marked UnImportant</source>
        <translation>Alles wat als Onbelangrijk is gemarkeerd wegsnijden</translation>
    </message>
    <message>
        <source>Removing the marked content...</source>
        <translation>Gemarkeerde inhoud wordt verwijderd...</translation>
    </message>
    <message>
        <source>Find the faces in the photo and mark them Important</source>
        <translation>De gezichten in de foto zoeken en als Belangrijk markeren</translation>
    </message>
    <message>
        <source>Finding faces...</source>
        <translation>Gezichten worden gezocht...</translation>
    </message>
    <message>
        <source>the pasted image</source>
        <translation>de geplakte afbeelding</translation>
    </message>
    <message>
        <source>Morphane was not closed properly. Restore your work on %1?</source>
        <translation>Morphane is niet goed afgesloten. Uw werk aan %1 herstellen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>The recovery files in %1 could not be removed.</source>
        <translation>De herstelbestanden in %1 konden niet worden verwijderd.</translation>
    </message>
    <message>
        <source>The recovery files in %1 could not be removed: %2.</source>
        <translation>De herstelbestanden in %1 konden niet worden verwijderd: %2.</translation>
    </message>
    <message>
        <source>Morphane will try again at the next start.</source>
        <translation>Morphane probeert het bij de volgende start opnieuw.</translation>
    </message>
    <message>
        <source>They were set aside in %1.</source>
        <translation>Ze zijn apart gezet in %1.</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but its recovery files cannot be read.</source>
        <translation>Morphane is niet goed afgesloten, maar de herstelbestanden kunnen niet worden gelezen.</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but your work on %1 could not be read and is lost.</source>
        <translation>Morphane is niet goed afgesloten, maar uw werk aan %1 kon niet worden gelezen en is verloren.</translation>
    </message>
    <message>
        <source>Its recovery files were removed.</source>
        <translation>De herstelbestanden zijn verwijderd.</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but your work on %1 cannot be restored: the file %2 cannot be read.</source>
        <translation>Morphane is niet goed afgesloten, maar uw werk aan %1 kan niet worden hersteld: het bestand %2 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Keep its recovery files for a later start?</source>
        <translation>De herstelbestanden bewaren voor een latere start?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Bewaren</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used (%2). Undo works, but your work cannot be recovered after a crash.</source>
        <translation>De map %1 kan niet worden gebruikt (%2). Ongedaan maken werkt, maar uw werk kan na een crash niet worden hersteld.</translation>
    </message>
    <message>
        <source>File saved. The transparent parts were filled with white.</source>
        <translation>Bestand opgeslagen. De transparante delen zijn met wit gevuld.</translation>
    </message>
    <message>
        <source>File saved without its metadata: this file type has no place for them.</source>
        <translation>Bestand opgeslagen zonder de metadata: dit bestandstype heeft er geen plaats voor.</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>Save &amp;Marks...</source>
        <translation>&amp;Markeringen opslaan...</translation>
    </message>
    <message>
        <source>&amp;Load Marks...</source>
        <translation>Markeringen &amp;laden...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Slui&amp;ten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Afsl&amp;uiten</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>Naar klembord &amp;kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste from Clipboard</source>
        <translation>&amp;Plakken vanaf klembord</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>Lijst &amp;wissen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieu&amp;w</translation>
    </message>
    <message>
        <source>Pr&amp;eferences</source>
        <translation>Voo&amp;rkeuren</translation>
    </message>
    <message>
        <source>C&amp;lear Selection</source>
        <translation>&amp;Selectie wissen</translation>
    </message>
    <message>
        <source>Re&amp;size</source>
        <translation>&amp;Formaat wijzigen</translation>
    </message>
    <message>
        <source>Remove &amp;Marked</source>
        <translation>&amp;Gemarkeerde verwijderen</translation>
    </message>
    <message>
        <source>Mark &amp;Faces</source>
        <translation>Gezichten &amp;markeren</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>&amp;Normal View</source>
        <translation>&amp;Normale weergave</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit</source>
        <translation>&amp;Passend in venster</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Welcome</source>
        <translation>&amp;Welkom</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>&amp;Recente bestanden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
</context>
<context>
    <name>MorphaneCommandLine</name>
    <message>
        <source>Show this help.</source>
        <translation>Deze hulp tonen.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>De versie tonen.</translation>
    </message>
    <message>
        <source>Resizes pictures by seam carving: paint what must survive and what may go, then choose the new size.</source>
        <translation>Schaalt afbeeldingen met seam carving: markeer wat moet blijven en wat mag verdwijnen, en kies dan het nieuwe formaat.</translation>
    </message>
    <message>
        <source>A picture to open.</source>
        <translation>Een afbeelding om te openen.</translation>
    </message>
</context>
<context>
    <name>OpenFilters</name>
    <message>
        <source>All images</source>
        <translation>Alle afbeeldingen</translation>
    </message>
    <message>
        <source>Camera raw</source>
        <extracomment>The family of the files of digital cameras&apos; sensors (DNG, CR2, NEF, ...).</extracomment>
        <translation>Camera-RAW</translation>
    </message>
    <message>
        <source>Other images</source>
        <extracomment>The images of every format without a filter of its own.</extracomment>
        <translation>Andere afbeeldingen</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>The changes to the image could not be read and are lost: the photo is restored as it was opened.</source>
        <translation>De wijzigingen aan de afbeelding konden niet worden gelezen en zijn verloren: de foto wordt hersteld zoals hij werd geopend.</translation>
    </message>
    <message>
        <source>The marks do not fit the photo and are lost.</source>
        <translation>De markeringen passen niet bij de foto en zijn verloren.</translation>
    </message>
    <message>
        <source>The marks could not be read and are lost.</source>
        <translation>De markeringen konden niet worden gelezen en zijn verloren.</translation>
    </message>
    <message>
        <source>The Important marks could not be read and are lost.</source>
        <translation>De markeringen ‘Belangrijk’ konden niet worden gelezen en zijn verloren.</translation>
    </message>
    <message>
        <source>The UnImportant marks could not be read and are lost.</source>
        <translation>De markeringen ‘Onbelangrijk’ konden niet worden gelezen en zijn verloren.</translation>
    </message>
</context>
<context>
    <name>RemovalMessages</name>
    <message>
        <source>Nothing is marked UnImportant. Mark in red what should go first.</source>
        <translation>Er is niets als Onbelangrijk gemarkeerd. Markeer eerst in rood wat moet verdwijnen.</translation>
    </message>
    <message>
        <source>The marked region cannot be removed without carving through Important marks. Nothing was changed.</source>
        <translation>Het gemarkeerde gebied kan niet worden verwijderd zonder door belangrijke markeringen te snijden. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Cannot remove the marked region.</source>
        <translation>Kan het gemarkeerde gebied niet verwijderen.</translation>
    </message>
</context>
<context>
    <name>RemoveDlg</name>
    <message>
        <source>Remove Marked</source>
        <translation>Gemarkeerde verwijderen</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>The way that needs fewer seams</source>
        <translation>De richting die de minste naden nodig heeft</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontaal</translation>
    </message>
    <message>
        <source>Take away columns: the picture gets narrower</source>
        <translation>Kolommen weghalen: de afbeelding wordt smaller</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticaal</translation>
    </message>
    <message>
        <source>Take away rows: the picture gets lower</source>
        <translation>Rijen weghalen: de afbeelding wordt lager</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richting</translation>
    </message>
    <message>
        <source>Restore the original size</source>
        <translation>Oorspronkelijk formaat herstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ResizeCommandLine</name>
    <message>
        <source>Target size; each side a number of pixels or a percentage of the picture&apos;s (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;); an empty side stays as it is.</source>
        <translation>Doelformaat; elke zijde in pixels of als percentage van die van de afbeelding (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;); een lege zijde blijft zoals ze is.</translation>
    </message>
    <message>
        <source>A marks file saved by Morphane (one input), or a folder holding NAME-marks.png for each input NAME.ext; an input without its marks file there is resized without marks.</source>
        <translation>Een markeringsbestand opgeslagen door Morphane (één invoer), of een map met NAME-marks.png voor elke invoer NAME.ext; een invoer zonder markeringsbestand daar wordt zonder markeringen geschaald.</translation>
    </message>
    <message>
        <source>A grey mask: white is Important (one input).</source>
        <translation>Een grijsmasker: wit is Belangrijk (één invoer).</translation>
    </message>
    <message>
        <source>A grey mask: white is UnImportant (one input).</source>
        <translation>Een grijsmasker: wit is Onbelangrijk (één invoer).</translation>
    </message>
    <message>
        <source>The output file (one input) or an existing folder, where each output keeps its input&apos;s name; the format follows the suffix.</source>
        <translation>Het uitvoerbestand (één invoer) of een bestaande map, waarin elke uitvoer de naam van zijn invoer houdt; het formaat volgt de extensie.</translation>
    </message>
    <message>
        <source>Quality of the lossy formats (JPEG, WebP, AVIF, HEIC, JPEG XL) from 0 to 100; default: the quality Morphane last saved one with (85 at first).</source>
        <translation>Kwaliteit van de formaten met verlies (JPEG, WebP, AVIF, HEIC, JPEG XL) van 0 tot 100; standaard: de kwaliteit waarmee Morphane het laatst zo&apos;n afbeelding opsloeg (eerst 85).</translation>
    </message>
    <message>
        <source>Pictures resized at once; default: the number of cores this process may run on, as its CPU affinity and its control group&apos;s CPU quota allow.</source>
        <translation>Afbeeldingen die tegelijk worden geschaald; standaard: het aantal kernen waarop dit proces mag draaien, zoals zijn CPU-affiniteit en het CPU-quotum van zijn controlegroep toestaan.</translation>
    </message>
    <message>
        <source>Replace existing outputs; otherwise they are refused.</source>
        <translation>Bestaande uitvoer vervangen; anders wordt die geweigerd.</translation>
    </message>
    <message>
        <source>Skip the pictures whose output exists already, as when a batch is started again after an interruption; not with --overwrite.</source>
        <translation>Afbeeldingen overslaan waarvan de uitvoer al bestaat, zoals wanneer een reeks na een onderbreking opnieuw wordt gestart; niet samen met --overwrite.</translation>
    </message>
    <message>
        <source>Show on the error stream how many pictures are resized at once, and what the image libraries say of each picture.</source>
        <translation>Op de foutuitvoer tonen hoeveel afbeeldingen tegelijk worden geschaald en wat de afbeeldingsbibliotheken over elke afbeelding melden.</translation>
    </message>
    <message>
        <source>--skip-existing and --overwrite exclude each other: give one of them.</source>
        <translation>--skip-existing en --overwrite sluiten elkaar uit: geef er één van op.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Deze hulp tonen.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>De versie tonen.</translation>
    </message>
    <message>
        <source>Resizes pictures by seam carving, as Morphane does, without a window.</source>
        <translation>Schaalt afbeeldingen met seam carving, zoals Morphane, zonder venster.</translation>
    </message>
    <message>
        <source>The pictures to resize.</source>
        <translation>De afbeeldingen die geschaald worden.</translation>
    </message>
    <message>
        <source>Invalid size %1: give WxH, each side in pixels or percent (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;).</source>
        <translation>Ongeldig formaat %1: geef WxH op, elke zijde in pixels of procenten (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;).</translation>
    </message>
    <message>
        <source>Invalid quality %1: give a number from 0 to 100.</source>
        <translation>Ongeldige kwaliteit %1: geef een getal van 0 tot 100 op.</translation>
    </message>
    <message>
        <source>Invalid number of jobs %1: give a number from 1 up.</source>
        <translation>Ongeldig aantal taken %1: geef een getal vanaf 1 op.</translation>
    </message>
    <message>
        <source>No input: name the pictures to resize.</source>
        <translation>Geen invoer: noem de afbeeldingen die geschaald moeten worden.</translation>
    </message>
    <message>
        <source>No output: give a file or a folder with -o.</source>
        <translation>Geen uitvoer: geef een bestand of een map op met -o.</translation>
    </message>
    <message>
        <source>--keep and --discard take one input only.</source>
        <translation>--keep en --discard gelden voor slechts één invoer.</translation>
    </message>
    <message>
        <source>The output folder %1 does not exist.</source>
        <translation>De uitvoermap %1 bestaat niet.</translation>
    </message>
    <message>
        <source>Several inputs need an output folder; %1 is a file.</source>
        <translation>Meerdere invoerbestanden hebben een uitvoermap nodig; %1 is een bestand.</translation>
    </message>
    <message>
        <source>A marks file fits one input; for several, give a folder of marks files.</source>
        <translation>Een markeringsbestand hoort bij één invoer; geef voor meerdere een map met markeringsbestanden op.</translation>
    </message>
    <message>
        <source>%1 and %2 would both be written to %3.</source>
        <translation>%1 en %2 zouden allebei naar %3 worden geschreven.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every picture was resized or skipped, 1 when some failed,
2 for a usage error, 130 when interrupted by Ctrl+C (143 by SIGTERM).
An interrupted run leaves no partial output; run again with --skip-existing,
it does what was left.</source>
        <translation>Afsluitstatus: 0 als alle afbeeldingen zijn geschaald of overgeslagen, 1 als sommige mislukten,
2 bij een gebruiksfout, 130 bij onderbreking met Ctrl+C (143 door SIGTERM).
Een onderbroken uitvoering laat geen onvolledige uitvoer achter; opnieuw gestart met
--skip-existing doet ze wat overbleef.</translation>
    </message>
    <message>
        <source>Pictures resized at once: %1.</source>
        <translation>Afbeeldingen die tegelijk worden geschaald: %1.</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <translation>Probeer --help.</translation>
    </message>
    <message>
        <source>Instead of resizing, carve away what is marked UnImportant (by -m or --discard) and bring the picture back to its size, as Remove Marked does in Morphane.</source>
        <translation>In plaats van het formaat te wijzigen: snijdt weg wat als Onbelangrijk is gemarkeerd (met -m of --discard) en brengt de afbeelding terug op haar formaat, zoals Gemarkeerde verwijderen in Morphane.</translation>
    </message>
    <message>
        <source>With --remove: keep the narrower or lower picture instead of restoring the original size.</source>
        <translation>Met --remove: de smallere of lagere afbeelding houden in plaats van het oorspronkelijke formaat te herstellen.</translation>
    </message>
    <message>
        <source>With --remove: which way the seams run: auto (the way needing fewer seams), horizontal (the picture gets narrower) or vertical (lower); default: auto.</source>
        <translation>Met --remove: welke kant de naden op lopen: auto (de richting die de minste naden nodig heeft), horizontal (de afbeelding wordt smaller) of vertical (lager); standaard: auto.</translation>
    </message>
    <message>
        <source>--no-restore and --direction go with --remove only.</source>
        <translation>--no-restore en --direction horen alleen bij --remove.</translation>
    </message>
    <message>
        <source>--remove takes no size: the picture keeps its own, or with --no-restore loses what is carved away.</source>
        <translation>--remove neemt geen formaat: de afbeelding houdt haar eigen formaat of verliest met --no-restore wat wordt weggesneden.</translation>
    </message>
    <message>
        <source>--remove needs the marks of what to remove: give them with -m or --discard.</source>
        <translation>--remove heeft de markeringen nodig van wat weg moet: geef ze op met -m of --discard.</translation>
    </message>
    <message>
        <source>Invalid direction %1: give auto, horizontal or vertical.</source>
        <translation>Ongeldige richting %1: geef auto, horizontal of vertical op.</translation>
    </message>
    <message>
        <source>No target size: give one with -s, or remove the marked content with --remove.</source>
        <translation>Geen doelformaat: geef er een op met -s, of verwijder de gemarkeerde inhoud met --remove.</translation>
    </message>
    <message>
        <source>Find the faces in each picture and mark them Important, with the marks of -m and --keep; with --remove, faces stop a removal that would carve through them.</source>
        <translation>De gezichten in elke afbeelding zoeken en als Belangrijk markeren, samen met de markeringen van -m en --keep; met --remove houden gezichten een verwijdering tegen die erdoorheen zou snijden.</translation>
    </message>
    <message>
        <source>The input &quot;%1&quot; names no file.</source>
        <translation>De invoer ‘%1’ noemt geen bestand.</translation>
    </message>
    <message>
        <source>The share of the size change made by seam carving, from 0 to 100 percent; a smooth scale makes the rest, after the carving. 0 is a plain scale; default: 100.</source>
        <translation>Het deel van de formaatwijziging dat naadsnijden doet, van 0 tot 100 procent; een vloeiende schaling doet de rest, na het snijden. 0 is gewoon schalen; standaard: 100.</translation>
    </message>
    <message>
        <source>For a size below what the Important marks allow: refuse it (refuse, the default), or carve as far as the marks allow and scale the rest (scale).</source>
        <translation>Voor een formaat onder wat de belangrijke markeringen toestaan: weigeren (refuse, standaard), of snijden zo ver de markeringen toestaan en de rest schalen (scale).</translation>
    </message>
    <message>
        <source>What the seams avoid: the brightness gradient (sobel) or the gradient across the seam, which keeps straight outlines and is faster (across); default: the choice in Morphane&apos;s Preferences (sobel at first).</source>
        <translation>Wat de naden mijden: de helderheidsgradiënt (sobel) of de gradiënt dwars op de naad, die rechte contouren behoudt en sneller is (across); standaard: de keuze in de voorkeuren van Morphane (eerst sobel).</translation>
    </message>
    <message>
        <source>--amount and --fit go with a size only: a removal carves all it takes.</source>
        <translation>--amount en --fit horen alleen bij een formaat: verwijderen snijdt alles wat nodig is.</translation>
    </message>
    <message>
        <source>Invalid amount %1: give a number from 0 to 100.</source>
        <translation>Ongeldig deel %1: geef een getal van 0 tot 100.</translation>
    </message>
    <message>
        <source>Invalid fit %1: give refuse or scale.</source>
        <translation>Ongeldige passing %1: geef refuse of scale.</translation>
    </message>
    <message>
        <source>Invalid energy %1: give sobel or across.</source>
        <translation>Ongeldige energie %1: geef sobel of across.</translation>
    </message>
</context>
<context>
    <name>ResizeDlg</name>
    <message>
        <source>Maximize</source>
        <translation>Vergroten</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Verkleinen</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Voorinstellingen</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Enter new image size</source>
        <translation>Nieuwe afbeeldingsgrootte invoeren</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Live voorbeeld</translation>
    </message>
    <message>
        <source>The share of the size change made by seam carving; a smooth scale makes the rest. 0 % is a plain scale.</source>
        <translation>Het deel van de formaatwijziging dat naadsnijden doet; een vloeiende schaling doet de rest. 0 % is gewoon schalen.</translation>
    </message>
    <message>
        <source>Content-aware</source>
        <translation>Inhoudsbewust</translation>
    </message>
    <message>
        <source>Carve as far as the marks allow, scale the rest</source>
        <translation>Snijden zo ver de markeringen toestaan, de rest schalen</translation>
    </message>
    <message>
        <source>The marks allow down to %1 px</source>
        <translation>De markeringen staan tot %1 px toe</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Percent</source>
        <extracomment>The size in percent of the picture&apos;s size.</extracomment>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Verhoudingen behouden</translation>
    </message>
    <message>
        <source>Typing one side sets the other, in the proportions of the size shown</source>
        <translation>Het typen van één zijde stelt de andere in, in de verhoudingen van de getoonde grootte</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Application Language</source>
        <translation>Taal van het programma</translation>
    </message>
    <message>
        <source>Auto Adjust Marker Size</source>
        <translation>Penseelgrootte automatisch aanpassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Ask to save marks</source>
        <translation>Vragen of markeringen opgeslagen moeten worden</translation>
    </message>
    <message>
        <source>Mark faces when a photo opens</source>
        <translation>Gezichten markeren wanneer een foto wordt geopend</translation>
    </message>
    <message>
        <source>Brightness gradient (Sobel)</source>
        <translation>Helderheidsgradiënt (Sobel)</translation>
    </message>
    <message>
        <source>Gradient across the seam (keeps outlines, faster)</source>
        <translation>Gradiënt dwars op de naad (behoudt contouren, sneller)</translation>
    </message>
    <message>
        <source>Seam energy</source>
        <translation>Naadenergie</translation>
    </message>
</context>
<context>
    <name>WelcomeDlg</name>
    <message>
        <source>Show this on startup</source>
        <translation>Weergeven bij opstarten</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Abonneren</translation>
    </message>
    <message>
        <source>Join our newsletter to stay tuned about news, discounts and freebies.</source>
        <translation>Schrijf u in voor onze nieuwsbrief en blijf op de hoogte van nieuws, kortingen en gratis extra&apos;s.</translation>
    </message>
    <message>
        <source>Your Email:</source>
        <translation>Uw e-mailadres:</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Empty email</source>
        <translation>Geen e-mailadres ingevuld</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>The disk is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Toegang geweigerd.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>De map bestaat niet.</translation>
    </message>
    <message>
        <source>The file system is read-only.</source>
        <translation>Het bestandssysteem is alleen-lezen.</translation>
    </message>
    <message>
        <source>This file type cannot be written.</source>
        <translation>Dit bestandstype kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>De afbeelding kon niet worden gecodeerd.</translation>
    </message>
    <message>
        <source>The metadata could not be written.</source>
        <translation>De metadata konden niet worden geschreven.</translation>
    </message>
</context>
</TS>
