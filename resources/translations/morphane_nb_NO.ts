<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="en">
<context>
    <name>BatchDisplay</name>
    <message>
        <source>Interrupted.</source>
        <translation>Avbrutt.</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>feilet</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>stoppet</translation>
    </message>
    <message>
        <source>Done: %1, failed: %2, stopped: %3, time: %4 s</source>
        <translation>Ferdig: %1, mislyktes: %2, stoppet: %3, tid: %4 s</translation>
    </message>
    <message>
        <source>Done: %1, skipped: %2, failed: %3, stopped: %4, time: %5 s</source>
        <translation>Ferdig: %1, hoppet over: %2, mislyktes: %3, stoppet: %4, tid: %5 s</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>hoppet over</translation>
    </message>
</context>
<context>
    <name>CarvingJobRunner</name>
    <message>
        <source>%1 exists already; --overwrite replaces it, --skip-existing skips it.</source>
        <translation>%1 finnes allerede; --overwrite erstatter den, --skip-existing hopper over den.</translation>
    </message>
    <message>
        <source>The size %1x%2 is out of range for this picture: from %3x%4 to %5x%6.</source>
        <translation>Størrelsen %1x%2 er utenfor området for dette bildet: fra %3x%4 til %5x%6.</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>Filen finnes ikke.</translation>
    </message>
    <message>
        <source>Cannot read the file.</source>
        <translation>Kan ikke lese filen.</translation>
    </message>
    <message>
        <source>No such file: %1.</source>
        <translation>Filen finnes ikke: %1.</translation>
    </message>
    <message>
        <source>The marks allow down to %1x%2 for this picture, not %3x%4; --fit scale carves that far and scales the rest.</source>
        <translation>Markeringene tillater ned til %1x%2 for dette bildet, ikke %3x%4; --fit scale skjærer så langt og skalerer resten.</translation>
    </message>
    <message>
        <source>The transparent parts were filled with white.</source>
        <translation>De gjennomsiktige delene ble fylt med hvitt.</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Preview: %1 x %2</source>
        <translation>Forhåndsvisning: %1 × %2</translation>
    </message>
    <message>
        <source>Preview: %1 x %2, full detail</source>
        <translation>Forhåndsvisning: %1 × %2, full oppløsning</translation>
    </message>
    <message>
        <source>No faces found.</source>
        <translation>Fant ingen ansikter.</translation>
    </message>
    <message>
        <source>Marked 1 face.</source>
        <translation>Markerte 1 ansikt.</translation>
    </message>
    <message numerus="yes">
        <source>Marked %n faces.</source>
        <translation>
            <numerusform>Markerte %n ansikt.</numerusform>
            <numerusform>Markerte %n ansikter.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is not enough space to keep the undo history for this change. Nothing was changed.</source>
        <translation>Det er ikke nok plass til å ta vare på angreloggen for denne endringen. Ingenting ble endret.</translation>
    </message>
</context>
<context>
    <name>FaceShapeModel</name>
    <message>
        <source>Cannot read the face shape model %1: heads are marked as wider ellipses.</source>
        <translation>Kan ikke lese ansiktsformmodellen %1: hoder markeres som bredere ellipser.</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>The marks in %1 do not fit this image.</source>
        <translation>Markeringene i %1 passer ikke til dette bildet.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <extracomment>The reason a FIFO, a socket, a device or a folder is not read.</extracomment>
        <translation>Ikke en vanlig fil.</translation>
    </message>
    <message>
        <source>Cannot resize the image.</source>
        <translation>Kan ikke endre størrelsen på bildet.</translation>
    </message>
    <message>
        <source>This kind of file is not supported.</source>
        <extracomment>The reason a file no image reader knows is not read.</extracomment>
        <translation>Denne filtypen støttes ikke.</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete.</source>
        <extracomment>The reason a picture that cannot be decoded whole is not read.</extracomment>
        <translation>Filen er skadet eller ufullstendig.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Morphane Help</source>
        <translation>Morphane-hjelp</translation>
    </message>
    <message>
        <source>Find in the guide</source>
        <translation>Søk i brukerhåndboken</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Ikke funnet</translation>
    </message>
    <message>
        <source>Tutorials on the web</source>
        <translation>Opplæring på nettet</translation>
    </message>
    <message>
        <source>The user&apos;s guide cannot be found.</source>
        <translation>Finner ikke brukerhåndboken.</translation>
    </message>
    <message>
        <source>No browser could open %1.</source>
        <translation>Ingen nettleser kunne åpne %1.</translation>
    </message>
</context>
<context>
    <name>HistoryFolder</name>
    <message>
        <source>permission denied</source>
        <translation>ingen tilgang</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>det er ikke en mappe</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>skrivebeskyttet filsystem</translation>
    </message>
    <message>
        <source>no space left</source>
        <translation>ingen ledig plass</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open an existing file</source>
        <translation>Åpne en eksisterende fil</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Save the image</source>
        <translation>Lagre bildet</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>Lagre bildet med et nytt navn</translation>
    </message>
    <message>
        <source>Close this image</source>
        <translation>Lukk dette bildet</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Avslutt programmet</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Kopier bildet til utklippstavlen</translation>
    </message>
    <message>
        <source>Load the image from clipboard</source>
        <translation>Last inn bildet fra utklippstavlen</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Angre den siste handlingen</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Gjør om den sist angrede handlingen</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>Endrer de generelle programinnstillingene</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Fjern utvalg</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Endre størrelse</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom inn</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Normal visning</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom ut</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Tilpass til vinduet</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Vis informasjon om programmet</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>Vis hjelp for programmet</translation>
    </message>
    <message>
        <source>Show the application&apos;s Welcome </source>
        <translation>Vis velkomstskjermen for programmet</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Viskelær</translation>
    </message>
    <message>
        <source>Erase markings</source>
        <translation>Fjern markeringer</translation>
    </message>
    <message>
        <source>UnImportant</source>
        <translation>Uviktig</translation>
    </message>
    <message>
        <source>Mark Unimportant features</source>
        <translation>Marker uviktige elementer</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Viktig</translation>
    </message>
    <message>
        <source>Mark Important features</source>
        <translation>Marker viktige elementer</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Pensel</translation>
    </message>
    <message>
        <source>Paint over object you want to select</source>
        <translation>Mal over objektet du vil velge</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>Lager et frihåndsutvalg</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Polygonlasso</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>Lager et polygonutvalg.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Marker
Size</source>
        <translation>Pensel-
størrelse</translation>
    </message>
    <message>
        <source>Resizing...</source>
        <translation>Endrer størrelse...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>Bildet er endret.
Vil du lagre endringene?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Åpne bilde</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>Kan ikke lese filen %1.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Filen er lastet inn</translation>
    </message>
    <message>
        <source>Cannot read image from clipboard.</source>
        <translation>Kan ikke lese bilde fra utklippstavlen.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Lagre som</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Kan ikke skrive filen %1.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Filen er lagret</translation>
    </message>
    <message>
        <source>Size not changed.</source>
        <translation>Størrelsen er ikke endret.</translation>
    </message>
    <message>
        <source>Save the marks in a file</source>
        <translation>Lagre markeringene i en fil</translation>
    </message>
    <message>
        <source>Load marks from a file</source>
        <translation>Last inn markeringer fra en fil</translation>
    </message>
    <message>
        <source>Save the marks?</source>
        <translation>Lagre markeringene?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Forkast</translation>
    </message>
    <message>
        <source>Save Marks</source>
        <translation>Lagre markeringer</translation>
    </message>
    <message>
        <source>Marks saved</source>
        <translation>Markeringene er lagret</translation>
    </message>
    <message>
        <source>Load Marks</source>
        <translation>Last inn markeringer</translation>
    </message>
    <message>
        <source>Marks loaded</source>
        <translation>Markeringene er lastet inn</translation>
    </message>
    <message>
        <source>Carve away everything marked UnImportant</source>
        <translation>Skjær bort alt som er markert som Uviktig</translation>
    </message>
    <message>
        <source>Removing the marked content...</source>
        <translation>Fjerner det markerte innholdet...</translation>
    </message>
    <message>
        <source>Find the faces in the photo and mark them Important</source>
        <translation>Finn ansiktene i bildet og marker dem som Viktig</translation>
    </message>
    <message>
        <source>Finding faces...</source>
        <translation>Leter etter ansikter...</translation>
    </message>
    <message>
        <source>the pasted image</source>
        <translation>det innlimte bildet</translation>
    </message>
    <message>
        <source>Morphane was not closed properly. Restore your work on %1?</source>
        <translation>Morphane ble ikke avsluttet på riktig måte. Vil du gjenopprette arbeidet med %1?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gjenopprett</translation>
    </message>
    <message>
        <source>The recovery files in %1 could not be removed.</source>
        <translation>Gjenopprettingsfilene i %1 kunne ikke fjernes.</translation>
    </message>
    <message>
        <source>The recovery files in %1 could not be removed: %2.</source>
        <translation>Gjenopprettingsfilene i %1 kunne ikke fjernes: %2.</translation>
    </message>
    <message>
        <source>Morphane will try again at the next start.</source>
        <translation>Morphane prøver igjen ved neste oppstart.</translation>
    </message>
    <message>
        <source>They were set aside in %1.</source>
        <translation>De ble lagt til side i %1.</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but its recovery files cannot be read.</source>
        <translation>Morphane ble ikke avsluttet på riktig måte, men gjenopprettingsfilene kan ikke leses.</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but your work on %1 could not be read and is lost.</source>
        <translation>Morphane ble ikke avsluttet på riktig måte, men arbeidet med %1 kunne ikke leses og er tapt.</translation>
    </message>
    <message>
        <source>Its recovery files were removed.</source>
        <translation>Gjenopprettingsfilene ble fjernet.</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but your work on %1 cannot be restored: the file %2 cannot be read.</source>
        <translation>Morphane ble ikke avsluttet på riktig måte, men arbeidet med %1 kan ikke gjenopprettes: filen %2 kan ikke leses.</translation>
    </message>
    <message>
        <source>Keep its recovery files for a later start?</source>
        <translation>Vil du beholde gjenopprettingsfilene til en senere oppstart?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behold</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used (%2). Undo works, but your work cannot be recovered after a crash.</source>
        <translation>Mappen %1 kan ikke brukes (%2). Angre virker, men arbeidet ditt kan ikke gjenopprettes etter et krasj.</translation>
    </message>
    <message>
        <source>File saved. The transparent parts were filled with white.</source>
        <translation>Filen er lagret. De gjennomsiktige delene ble fylt med hvitt.</translation>
    </message>
    <message>
        <source>File saved without its metadata: this file type has no place for them.</source>
        <translation>Filen ble lagret uten metadataene sine: denne filtypen har ikke plass til dem.</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Å&amp;pne...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Lagre</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Lagre &amp;som...</translation>
    </message>
    <message>
        <source>Save &amp;Marks...</source>
        <translation>Lagre &amp;markeringer...</translation>
    </message>
    <message>
        <source>&amp;Load Marks...</source>
        <translation>Last &amp;inn markeringer...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Lu&amp;kk</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>&amp;Kopier til utklippstavlen</translation>
    </message>
    <message>
        <source>&amp;Paste from Clipboard</source>
        <translation>&amp;Lim inn fra utklippstavlen</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Tøm listen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Angre</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gjør om</translation>
    </message>
    <message>
        <source>Pr&amp;eferences</source>
        <translation>&amp;Innstillinger</translation>
    </message>
    <message>
        <source>C&amp;lear Selection</source>
        <translation>&amp;Fjern utvalg</translation>
    </message>
    <message>
        <source>Re&amp;size</source>
        <translation>&amp;Endre størrelse</translation>
    </message>
    <message>
        <source>Remove &amp;Marked</source>
        <translation>Fjern det &amp;markerte</translation>
    </message>
    <message>
        <source>Mark &amp;Faces</source>
        <translation>Marker a&amp;nsikter</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;inn</translation>
    </message>
    <message>
        <source>&amp;Normal View</source>
        <translation>&amp;Normal visning</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;ut</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit</source>
        <translation>&amp;Tilpass til vinduet</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;Welcome</source>
        <translation>&amp;Velkommen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>&amp;Nylige filer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vis</translation>
    </message>
</context>
<context>
    <name>MorphaneCommandLine</name>
    <message>
        <source>Show this help.</source>
        <translation>Vis denne hjelpen.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Vis versjonen.</translation>
    </message>
    <message>
        <source>Resizes pictures by seam carving: paint what must survive and what may go, then choose the new size.</source>
        <translation>Endrer størrelsen på bilder med seam carving: mal det som må bevares og det som kan forsvinne, og velg deretter den nye størrelsen.</translation>
    </message>
    <message>
        <source>A picture to open.</source>
        <translation>Et bilde som skal åpnes.</translation>
    </message>
</context>
<context>
    <name>OpenFilters</name>
    <message>
        <source>All images</source>
        <translation>Alle bilder</translation>
    </message>
    <message>
        <source>Camera raw</source>
        <extracomment>The family of the files of digital cameras&apos; sensors (DNG, CR2, NEF, ...).</extracomment>
        <translation>Kamera-RAW</translation>
    </message>
    <message>
        <source>Other images</source>
        <extracomment>The images of every format without a filter of its own.</extracomment>
        <translation>Andre bilder</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle filer</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>The changes to the image could not be read and are lost: the photo is restored as it was opened.</source>
        <translation>Endringene i bildet kunne ikke leses og er tapt: bildet gjenopprettes slik det var da det ble åpnet.</translation>
    </message>
    <message>
        <source>The marks do not fit the photo and are lost.</source>
        <translation>Markeringene passer ikke til bildet og er tapt.</translation>
    </message>
    <message>
        <source>The marks could not be read and are lost.</source>
        <translation>Markeringene kunne ikke leses og er tapt.</translation>
    </message>
    <message>
        <source>The Important marks could not be read and are lost.</source>
        <translation>Markeringene «Viktig» kunne ikke leses og er tapt.</translation>
    </message>
    <message>
        <source>The UnImportant marks could not be read and are lost.</source>
        <translation>Markeringene «Uviktig» kunne ikke leses og er tapt.</translation>
    </message>
</context>
<context>
    <name>RemovalMessages</name>
    <message>
        <source>Nothing is marked UnImportant. Mark in red what should go first.</source>
        <translation>Ingenting er markert som Uviktig. Marker først med rødt det som skal bort.</translation>
    </message>
    <message>
        <source>The marked region cannot be removed without carving through Important marks. Nothing was changed.</source>
        <translation>Det markerte området kan ikke fjernes uten å skjære gjennom viktige markeringer. Ingenting ble endret.</translation>
    </message>
    <message>
        <source>Cannot remove the marked region.</source>
        <translation>Kan ikke fjerne det markerte området.</translation>
    </message>
</context>
<context>
    <name>RemoveDlg</name>
    <message>
        <source>Remove Marked</source>
        <translation>Fjern det markerte</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>The way that needs fewer seams</source>
        <translation>Retningen som trenger færrest sømmer</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vannrett</translation>
    </message>
    <message>
        <source>Take away columns: the picture gets narrower</source>
        <translation>Fjern kolonner: bildet blir smalere</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Loddrett</translation>
    </message>
    <message>
        <source>Take away rows: the picture gets lower</source>
        <translation>Fjern rader: bildet blir lavere</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Retning</translation>
    </message>
    <message>
        <source>Restore the original size</source>
        <translation>Gjenopprett den opprinnelige størrelsen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ResizeCommandLine</name>
    <message>
        <source>Target size; each side a number of pixels or a percentage of the picture&apos;s (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;); an empty side stays as it is.</source>
        <translation>Målstørrelse; hver side i piksler eller i prosent av bildets (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;); en tom side forblir som den er.</translation>
    </message>
    <message>
        <source>A marks file saved by Morphane (one input), or a folder holding NAME-marks.png for each input NAME.ext; an input without its marks file there is resized without marks.</source>
        <translation>En markeringsfil lagret av Morphane (én inndata), eller en mappe med NAME-marks.png for hver inndata NAME.ext; en inndata uten sin markeringsfil der endres uten markeringer.</translation>
    </message>
    <message>
        <source>A grey mask: white is Important (one input).</source>
        <translation>En gråmaske: hvitt er Viktig (én inndata).</translation>
    </message>
    <message>
        <source>A grey mask: white is UnImportant (one input).</source>
        <translation>En gråmaske: hvitt er Uviktig (én inndata).</translation>
    </message>
    <message>
        <source>The output file (one input) or an existing folder, where each output keeps its input&apos;s name; the format follows the suffix.</source>
        <translation>Utdatafilen (én inndata) eller en eksisterende mappe, der hver utdata beholder navnet på inndataene; formatet følger filendelsen.</translation>
    </message>
    <message>
        <source>Quality of the lossy formats (JPEG, WebP, AVIF, HEIC, JPEG XL) from 0 to 100; default: the quality Morphane last saved one with (85 at first).</source>
        <translation>Kvaliteten til de tapsbaserte formatene (JPEG, WebP, AVIF, HEIC, JPEG XL) fra 0 til 100; standard: kvaliteten Morphane sist lagret et slikt bilde med (85 i starten).</translation>
    </message>
    <message>
        <source>Pictures resized at once; default: the number of cores this process may run on, as its CPU affinity and its control group&apos;s CPU quota allow.</source>
        <translation>Bilder som endres samtidig; standard: antall kjerner denne prosessen kan kjøre på, slik CPU-affiniteten og kontrollgruppens CPU-kvote tillater.</translation>
    </message>
    <message>
        <source>Replace existing outputs; otherwise they are refused.</source>
        <translation>Erstatt eksisterende utdata; ellers avvises de.</translation>
    </message>
    <message>
        <source>Skip the pictures whose output exists already, as when a batch is started again after an interruption; not with --overwrite.</source>
        <translation>Hopp over bildene der utdata allerede finnes, som når en bunt startes på nytt etter et avbrudd; ikke sammen med --overwrite.</translation>
    </message>
    <message>
        <source>Show on the error stream how many pictures are resized at once, and what the image libraries say of each picture.</source>
        <translation>Vis på feilutdata hvor mange bilder som endres samtidig, og hva bildebibliotekene sier om hvert bilde.</translation>
    </message>
    <message>
        <source>--skip-existing and --overwrite exclude each other: give one of them.</source>
        <translation>--skip-existing og --overwrite utelukker hverandre: angi én av dem.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Vis denne hjelpen.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Vis versjonen.</translation>
    </message>
    <message>
        <source>Resizes pictures by seam carving, as Morphane does, without a window.</source>
        <translation>Endrer størrelsen på bilder med seam carving, slik Morphane gjør, uten vindu.</translation>
    </message>
    <message>
        <source>The pictures to resize.</source>
        <translation>Bildene som skal endres.</translation>
    </message>
    <message>
        <source>Invalid size %1: give WxH, each side in pixels or percent (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;).</source>
        <translation>Ugyldig størrelse %1: oppgi WxH, hver side i piksler eller prosent (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;).</translation>
    </message>
    <message>
        <source>Invalid quality %1: give a number from 0 to 100.</source>
        <translation>Ugyldig kvalitet %1: oppgi et tall fra 0 til 100.</translation>
    </message>
    <message>
        <source>Invalid number of jobs %1: give a number from 1 up.</source>
        <translation>Ugyldig antall jobber %1: oppgi et tall fra 1 og oppover.</translation>
    </message>
    <message>
        <source>No input: name the pictures to resize.</source>
        <translation>Ingen inndata: oppgi bildene som skal endres.</translation>
    </message>
    <message>
        <source>No output: give a file or a folder with -o.</source>
        <translation>Ingen utdata: oppgi en fil eller en mappe med -o.</translation>
    </message>
    <message>
        <source>--keep and --discard take one input only.</source>
        <translation>--keep og --discard tar bare én inndata.</translation>
    </message>
    <message>
        <source>The output folder %1 does not exist.</source>
        <translation>Utdatamappen %1 finnes ikke.</translation>
    </message>
    <message>
        <source>Several inputs need an output folder; %1 is a file.</source>
        <translation>Flere inndata trenger en utdatamappe; %1 er en fil.</translation>
    </message>
    <message>
        <source>A marks file fits one input; for several, give a folder of marks files.</source>
        <translation>En markeringsfil passer til én inndata; for flere, oppgi en mappe med markeringsfiler.</translation>
    </message>
    <message>
        <source>%1 and %2 would both be written to %3.</source>
        <translation>%1 og %2 ville begge bli skrevet til %3.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every picture was resized or skipped, 1 when some failed,
2 for a usage error, 130 when interrupted by Ctrl+C (143 by SIGTERM).
An interrupted run leaves no partial output; run again with --skip-existing,
it does what was left.</source>
        <translation>Avslutningsstatus: 0 når alle bildene ble endret eller hoppet over, 1 når noen mislyktes,
2 ved feil bruk, 130 ved avbrudd med Ctrl+C (143 ved SIGTERM).
En avbrutt kjøring etterlater ingen ufullstendige utdata; kjørt på nytt med
--skip-existing gjør den det som gjensto.</translation>
    </message>
    <message>
        <source>Pictures resized at once: %1.</source>
        <translation>Bilder som endres samtidig: %1.</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <translation>Prøv --help.</translation>
    </message>
    <message>
        <source>Instead of resizing, carve away what is marked UnImportant (by -m or --discard) and bring the picture back to its size, as Remove Marked does in Morphane.</source>
        <translation>I stedet for å endre størrelsen: skjær bort det som er markert Uviktig (med -m eller --discard) og gi bildet tilbake størrelsen sin, slik Fjern det markerte gjør i Morphane.</translation>
    </message>
    <message>
        <source>With --remove: keep the narrower or lower picture instead of restoring the original size.</source>
        <translation>Med --remove: behold det smalere eller lavere bildet i stedet for å gjenopprette den opprinnelige størrelsen.</translation>
    </message>
    <message>
        <source>With --remove: which way the seams run: auto (the way needing fewer seams), horizontal (the picture gets narrower) or vertical (lower); default: auto.</source>
        <translation>Med --remove: hvilken vei sømmene går: auto (retningen som trenger færrest sømmer), horizontal (bildet blir smalere) eller vertical (lavere); standard: auto.</translation>
    </message>
    <message>
        <source>--no-restore and --direction go with --remove only.</source>
        <translation>--no-restore og --direction hører bare til --remove.</translation>
    </message>
    <message>
        <source>--remove takes no size: the picture keeps its own, or with --no-restore loses what is carved away.</source>
        <translation>--remove tar ingen størrelse: bildet beholder sin egen, eller mister med --no-restore det som skjæres bort.</translation>
    </message>
    <message>
        <source>--remove needs the marks of what to remove: give them with -m or --discard.</source>
        <translation>--remove trenger markeringene av det som skal bort: gi dem med -m eller --discard.</translation>
    </message>
    <message>
        <source>Invalid direction %1: give auto, horizontal or vertical.</source>
        <translation>Ugyldig retning %1: oppgi auto, horizontal eller vertical.</translation>
    </message>
    <message>
        <source>No target size: give one with -s, or remove the marked content with --remove.</source>
        <translation>Ingen målstørrelse: oppgi en med -s, eller fjern det merkede innholdet med --remove.</translation>
    </message>
    <message>
        <source>Find the faces in each picture and mark them Important, with the marks of -m and --keep; with --remove, faces stop a removal that would carve through them.</source>
        <translation>Finn ansiktene i hvert bilde og marker dem som Viktig, sammen med markeringene fra -m og --keep; med --remove stopper ansikter en fjerning som ville skåret gjennom dem.</translation>
    </message>
    <message>
        <source>The input &quot;%1&quot; names no file.</source>
        <translation>Inndataene «%1» angir ingen fil.</translation>
    </message>
    <message>
        <source>The share of the size change made by seam carving, from 0 to 100 percent; a smooth scale makes the rest, after the carving. 0 is a plain scale; default: 100.</source>
        <translation>Andelen av størrelsesendringen som sømskjæringen gjør, fra 0 til 100 prosent; en jevn skalering gjør resten, etter skjæringen. 0 er ren skalering; standard: 100.</translation>
    </message>
    <message>
        <source>For a size below what the Important marks allow: refuse it (refuse, the default), or carve as far as the marks allow and scale the rest (scale).</source>
        <translation>For en størrelse under det de viktige markeringene tillater: avvis den (refuse, standard), eller skjær så langt markeringene tillater og skaler resten (scale).</translation>
    </message>
    <message>
        <source>What the seams avoid: the brightness gradient (sobel) or the gradient across the seam, which keeps straight outlines and is faster (across); default: the choice in Morphane&apos;s Preferences (sobel at first).</source>
        <translation>Hva sømmene unngår: lysstyrkegradienten (sobel) eller gradienten på tvers av sømmen, som bevarer rette konturer og er raskere (across); standard: valget i Morphanes innstillinger (sobel først).</translation>
    </message>
    <message>
        <source>--amount and --fit go with a size only: a removal carves all it takes.</source>
        <translation>--amount og --fit hører bare til en størrelse: en fjerning skjærer alt den trenger.</translation>
    </message>
    <message>
        <source>Invalid amount %1: give a number from 0 to 100.</source>
        <translation>Ugyldig andel %1: oppgi et tall fra 0 til 100.</translation>
    </message>
    <message>
        <source>Invalid fit %1: give refuse or scale.</source>
        <translation>Ugyldig tilpasning %1: oppgi refuse eller scale.</translation>
    </message>
    <message>
        <source>Invalid energy %1: give sobel or across.</source>
        <translation>Ugyldig energi %1: oppgi sobel eller across.</translation>
    </message>
</context>
<context>
    <name>ResizeDlg</name>
    <message>
        <source>Maximize</source>
        <translation>Forstørr</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Forminsk</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Forhåndsinnstillinger</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredde</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Høyde</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Enter new image size</source>
        <translation>Angi ny bildestørrelse</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egendefinert</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Direkte forhåndsvisning</translation>
    </message>
    <message>
        <source>The share of the size change made by seam carving; a smooth scale makes the rest. 0 % is a plain scale.</source>
        <translation>Andelen av størrelsesendringen som sømskjæringen gjør; en jevn skalering gjør resten. 0 % er ren skalering.</translation>
    </message>
    <message>
        <source>Content-aware</source>
        <translation>Innholdsbevisst</translation>
    </message>
    <message>
        <source>Carve as far as the marks allow, scale the rest</source>
        <translation>Skjær så langt markeringene tillater, skaler resten</translation>
    </message>
    <message>
        <source>The marks allow down to %1 px</source>
        <translation>Markeringene tillater ned til %1 px</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Piksler</translation>
    </message>
    <message>
        <source>Percent</source>
        <extracomment>The size in percent of the picture&apos;s size.</extracomment>
        <translation>Prosent</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Behold proporsjonene</translation>
    </message>
    <message>
        <source>Typing one side sets the other, in the proportions of the size shown</source>
        <translation>Når du skriver inn én side, settes den andre i proporsjonene til størrelsen som vises</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Application Language</source>
        <translation>Programspråk</translation>
    </message>
    <message>
        <source>Auto Adjust Marker Size</source>
        <translation>Juster penselstørrelsen automatisk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Ask to save marks</source>
        <translation>Spør om markeringene skal lagres</translation>
    </message>
    <message>
        <source>Mark faces when a photo opens</source>
        <translation>Marker ansikter når et bilde åpnes</translation>
    </message>
    <message>
        <source>Brightness gradient (Sobel)</source>
        <translation>Lysstyrkegradient (Sobel)</translation>
    </message>
    <message>
        <source>Gradient across the seam (keeps outlines, faster)</source>
        <translation>Gradient på tvers av sømmen (bevarer konturer, raskere)</translation>
    </message>
    <message>
        <source>Seam energy</source>
        <translation>Sømenergi</translation>
    </message>
</context>
<context>
    <name>WelcomeDlg</name>
    <message>
        <source>Show this on startup</source>
        <translation>Vis ved oppstart</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Abonner</translation>
    </message>
    <message>
        <source>Join our newsletter to stay tuned about news, discounts and freebies.</source>
        <translation>Meld deg på nyhetsbrevet vårt for å få med deg nyheter, rabatter og gratisgoder.</translation>
    </message>
    <message>
        <source>Your Email:</source>
        <translation>Din e-postadresse:</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Velkommen</translation>
    </message>
    <message>
        <source>Empty email</source>
        <translation>Ingen e-postadresse oppgitt</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>The disk is full.</source>
        <translation>Disken er full.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Tilgang nektet.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Mappen finnes ikke.</translation>
    </message>
    <message>
        <source>The file system is read-only.</source>
        <translation>Filsystemet er skrivebeskyttet.</translation>
    </message>
    <message>
        <source>This file type cannot be written.</source>
        <translation>Denne filtypen kan ikke skrives.</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>Bildet kunne ikke kodes.</translation>
    </message>
    <message>
        <source>The metadata could not be written.</source>
        <translation>Metadataene kunne ikke skrives.</translation>
    </message>
</context>
</TS>
