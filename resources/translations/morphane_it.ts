<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>BatchDisplay</name>
    <message>
        <source>Interrupted.</source>
        <translation>Interrotto.</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>fermato</translation>
    </message>
    <message>
        <source>Done: %1, failed: %2, stopped: %3, time: %4 s</source>
        <translation>Completate: %1, non riuscite: %2, fermate: %3, tempo: %4 s</translation>
    </message>
    <message>
        <source>Done: %1, skipped: %2, failed: %3, stopped: %4, time: %5 s</source>
        <translation>Completate: %1, saltate: %2, non riuscite: %3, fermate: %4, tempo: %5 s</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>saltato</translation>
    </message>
</context>
<context>
    <name>CarvingJobRunner</name>
    <message>
        <source>%1 exists already; --overwrite replaces it, --skip-existing skips it.</source>
        <translation>%1 esiste già; --overwrite lo sostituisce, --skip-existing lo salta.</translation>
    </message>
    <message>
        <source>The size %1x%2 is out of range for this picture: from %3x%4 to %5x%6.</source>
        <translation>La dimensione %1x%2 è fuori intervallo per questa immagine: da %3x%4 a %5x%6.</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>File non trovato.</translation>
    </message>
    <message>
        <source>Cannot read the file.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>No such file: %1.</source>
        <translation>File non trovato: %1.</translation>
    </message>
    <message>
        <source>The marks allow down to %1x%2 for this picture, not %3x%4; --fit scale carves that far and scales the rest.</source>
        <translation>I segni consentono di scendere fino a %1x%2 per questa immagine, non %3x%4; --fit scale intaglia fin lì e scala il resto.</translation>
    </message>
    <message>
        <source>The transparent parts were filled with white.</source>
        <translation>Le parti trasparenti sono state riempite di bianco.</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Preview: %1 x %2</source>
        <translation>Anteprima: %1 × %2</translation>
    </message>
    <message>
        <source>Preview: %1 x %2, full detail</source>
        <translation>Anteprima: %1 × %2, a piena risoluzione</translation>
    </message>
    <message>
        <source>No faces found.</source>
        <translation>Nessun volto trovato.</translation>
    </message>
    <message>
        <source>Marked 1 face.</source>
        <translation>Contrassegnato 1 volto.</translation>
    </message>
    <message numerus="yes">
        <source>Marked %n faces.</source>
        <translation>
            <numerusform>Contrassegnato %n volto.</numerusform>
            <numerusform>Contrassegnati %n volti.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is not enough space to keep the undo history for this change. Nothing was changed.</source>
        <translation>Non c&apos;è spazio sufficiente per conservare la cronologia di annullamento di questa modifica. Non è stato cambiato nulla.</translation>
    </message>
</context>
<context>
    <name>FaceShapeModel</name>
    <message>
        <source>Cannot read the face shape model %1: heads are marked as wider ellipses.</source>
        <translation>Impossibile leggere il modello della forma del viso %1: le teste vengono marcate come ellissi più larghe.</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>The marks in %1 do not fit this image.</source>
        <translation>I contrassegni in %1 non corrispondono a questa immagine.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <extracomment>The reason a FIFO, a socket, a device or a folder is not read.</extracomment>
        <translation>Non è un file regolare.</translation>
    </message>
    <message>
        <source>Cannot resize the image.</source>
        <translation>Impossibile ridimensionare l&apos;immagine.</translation>
    </message>
    <message>
        <source>This kind of file is not supported.</source>
        <extracomment>The reason a file no image reader knows is not read.</extracomment>
        <translation>Questo tipo di file non è supportato.</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete.</source>
        <extracomment>The reason a picture that cannot be decoded whole is not read.</extracomment>
        <translation>Il file è danneggiato o incompleto.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Morphane Help</source>
        <translation>Guida di Morphane</translation>
    </message>
    <message>
        <source>Find in the guide</source>
        <translation>Cerca nella guida</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Non trovato</translation>
    </message>
    <message>
        <source>Tutorials on the web</source>
        <translation>Tutorial sul web</translation>
    </message>
    <message>
        <source>The user&apos;s guide cannot be found.</source>
        <translation>Impossibile trovare la guida utente.</translation>
    </message>
    <message>
        <source>No browser could open %1.</source>
        <translation>Nessun browser è riuscito ad aprire %1.</translation>
    </message>
</context>
<context>
    <name>HistoryFolder</name>
    <message>
        <source>permission denied</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>non è una cartella</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>file system di sola lettura</translation>
    </message>
    <message>
        <source>no space left</source>
        <translation>spazio esaurito</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open an existing file</source>
        <translation>Apri un file esistente</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save the image</source>
        <translation>Salva l&apos;immagine</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>Salva l&apos;immagine con un nuovo nome</translation>
    </message>
    <message>
        <source>Close this image</source>
        <translation>Chiudi questa immagine</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Esci dall&apos;applicazione</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copia l&apos;immagine negli appunti</translation>
    </message>
    <message>
        <source>Load the image from clipboard</source>
        <translation>Carica l&apos;immagine dagli appunti</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Annulla l&apos;ultima azione</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Ripeti l&apos;ultima azione annullata</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>Modifica le impostazioni generali del programma</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Cancella selezione</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Ridimensiona</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Mostra le informazioni sull&apos;applicazione</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>Mostra la guida dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Show the application&apos;s Welcome </source>
        <translation>Mostra la schermata di benvenuto dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Erase markings</source>
        <translation>Cancella i contrassegni</translation>
    </message>
    <message>
        <source>UnImportant</source>
        <translation>Non importante</translation>
    </message>
    <message>
        <source>Mark Unimportant features</source>
        <translation>Contrassegna gli elementi non importanti</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Importante</translation>
    </message>
    <message>
        <source>Mark Important features</source>
        <translation>Contrassegna gli elementi importanti</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Pennello</translation>
    </message>
    <message>
        <source>Paint over object you want to select</source>
        <translation>Dipingi sull&apos;oggetto che vuoi selezionare</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lazo</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>Crea una selezione a mano libera</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Lazo poligonale</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>Crea una selezione poligonale.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Marker
Size</source>
        <translation>Dimensione
pennello</translation>
    </message>
    <message>
        <source>Resizing...</source>
        <translation>Ridimensionamento in corso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>L&apos;immagine è stata modificata.
Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>Impossibile leggere il file %1.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>File caricato</translation>
    </message>
    <message>
        <source>Cannot read image from clipboard.</source>
        <translation>Impossibile leggere l&apos;immagine dagli appunti.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>File salvato</translation>
    </message>
    <message>
        <source>Size not changed.</source>
        <translation>Le dimensioni non sono cambiate.</translation>
    </message>
    <message>
        <source>Save the marks in a file</source>
        <translation>Salva i contrassegni in un file</translation>
    </message>
    <message>
        <source>Load marks from a file</source>
        <translation>Carica i contrassegni da un file</translation>
    </message>
    <message>
        <source>Save the marks?</source>
        <translation>Salvare i contrassegni?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Save Marks</source>
        <translation>Salva contrassegni</translation>
    </message>
    <message>
        <source>Marks saved</source>
        <translation>Contrassegni salvati</translation>
    </message>
    <message>
        <source>Load Marks</source>
        <translation>Carica contrassegni</translation>
    </message>
    <message>
        <source>Marks loaded</source>
        <translation>Contrassegni caricati</translation>
    </message>
    <message>
        <source>Carve away everything marked UnImportant</source>
        <translation>Ritaglia via tutto ciò che è contrassegnato come Non importante</translation>
    </message>
    <message>
        <source>Removing the marked content...</source>
        <translation>Rimozione del contenuto contrassegnato in corso...</translation>
    </message>
    <message>
        <source>Find the faces in the photo and mark them Important</source>
        <translation>Trova i volti nella foto e contrassegnali come Importante</translation>
    </message>
    <message>
        <source>Finding faces...</source>
        <translation>Ricerca dei volti in corso...</translation>
    </message>
    <message>
        <source>the pasted image</source>
        <translation>un&apos;immagine incollata</translation>
    </message>
    <message>
        <source>Morphane was not closed properly. Restore your work on %1?</source>
        <translation>Morphane non è stato chiuso correttamente. Ripristinare il lavoro su %1?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>The recovery files in %1 could not be removed.</source>
        <translation>Non è stato possibile rimuovere i file di ripristino in %1.</translation>
    </message>
    <message>
        <source>The recovery files in %1 could not be removed: %2.</source>
        <translation>Non è stato possibile rimuovere i file di ripristino in %1: %2.</translation>
    </message>
    <message>
        <source>Morphane will try again at the next start.</source>
        <translation>Morphane riproverà al prossimo avvio.</translation>
    </message>
    <message>
        <source>They were set aside in %1.</source>
        <translation>Sono stati messi da parte in %1.</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but its recovery files cannot be read.</source>
        <translation>Morphane non è stato chiuso correttamente, ma i suoi file di ripristino non sono leggibili.</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but your work on %1 could not be read and is lost.</source>
        <translation>Morphane non è stato chiuso correttamente, ma il lavoro su %1 non si è potuto leggere ed è andato perso.</translation>
    </message>
    <message>
        <source>Its recovery files were removed.</source>
        <translation>I suoi file di ripristino sono stati rimossi.</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but your work on %1 cannot be restored: the file %2 cannot be read.</source>
        <translation>Morphane non è stato chiuso correttamente, ma il lavoro su %1 non può essere ripristinato: il file %2 non è leggibile.</translation>
    </message>
    <message>
        <source>Keep its recovery files for a later start?</source>
        <translation>Conservare i file di ripristino per un avvio successivo?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserva</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used (%2). Undo works, but your work cannot be recovered after a crash.</source>
        <translation>Impossibile usare la cartella %1 (%2). Annulla funziona, ma dopo un arresto anomalo il lavoro non potrà essere recuperato.</translation>
    </message>
    <message>
        <source>File saved. The transparent parts were filled with white.</source>
        <translation>File salvato. Le parti trasparenti sono state riempite di bianco.</translation>
    </message>
    <message>
        <source>File saved without its metadata: this file type has no place for them.</source>
        <translation>File salvato senza i suoi metadati: questo tipo di file non ha posto per essi.</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva co&amp;n nome...</translation>
    </message>
    <message>
        <source>Save &amp;Marks...</source>
        <translation>Salva c&amp;ontrassegni...</translation>
    </message>
    <message>
        <source>&amp;Load Marks...</source>
        <translation>&amp;Carica contrassegni...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>&amp;Copia negli appunti</translation>
    </message>
    <message>
        <source>&amp;Paste from Clipboard</source>
        <translation>&amp;Incolla dagli appunti</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Cancella elenco</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Pr&amp;eferences</source>
        <translation>&amp;Preferenze</translation>
    </message>
    <message>
        <source>C&amp;lear Selection</source>
        <translation>Ca&amp;ncella selezione</translation>
    </message>
    <message>
        <source>Re&amp;size</source>
        <translation>Ri&amp;dimensiona</translation>
    </message>
    <message>
        <source>Remove &amp;Marked</source>
        <translation>Ri&amp;muovi il contrassegnato</translation>
    </message>
    <message>
        <source>Mark &amp;Faces</source>
        <translation>Contrassegna i &amp;volti</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>&amp;Normal View</source>
        <translation>Dimensioni &amp;reali</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ri&amp;duci</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit</source>
        <translation>&amp;Adatta alla finestra</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Welcome</source>
        <translation>&amp;Benvenuto</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>File &amp;recenti</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
</context>
<context>
    <name>MorphaneCommandLine</name>
    <message>
        <source>Show this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostra la versione.</translation>
    </message>
    <message>
        <source>Resizes pictures by seam carving: paint what must survive and what may go, then choose the new size.</source>
        <translation>Ridimensiona le immagini con il seam carving: segna ciò che deve restare e ciò che può sparire, poi scegli la nuova dimensione.</translation>
    </message>
    <message>
        <source>A picture to open.</source>
        <translation>Un&apos;immagine da aprire.</translation>
    </message>
</context>
<context>
    <name>OpenFilters</name>
    <message>
        <source>All images</source>
        <translation>Tutte le immagini</translation>
    </message>
    <message>
        <source>Camera raw</source>
        <extracomment>The family of the files of digital cameras&apos; sensors (DNG, CR2, NEF, ...).</extracomment>
        <translation>RAW della fotocamera</translation>
    </message>
    <message>
        <source>Other images</source>
        <extracomment>The images of every format without a filter of its own.</extracomment>
        <translation>Altre immagini</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>The changes to the image could not be read and are lost: the photo is restored as it was opened.</source>
        <translation>Le modifiche all&apos;immagine non si sono potute leggere e sono andate perse: la foto viene ripristinata com&apos;era all&apos;apertura.</translation>
    </message>
    <message>
        <source>The marks do not fit the photo and are lost.</source>
        <translation>I contrassegni non corrispondono alla foto e sono andati persi.</translation>
    </message>
    <message>
        <source>The marks could not be read and are lost.</source>
        <translation>I contrassegni non si sono potuti leggere e sono andati persi.</translation>
    </message>
    <message>
        <source>The Important marks could not be read and are lost.</source>
        <translation>I contrassegni «Importante» non si sono potuti leggere e sono andati persi.</translation>
    </message>
    <message>
        <source>The UnImportant marks could not be read and are lost.</source>
        <translation>I contrassegni «Non importante» non si sono potuti leggere e sono andati persi.</translation>
    </message>
</context>
<context>
    <name>RemovalMessages</name>
    <message>
        <source>Nothing is marked UnImportant. Mark in red what should go first.</source>
        <translation>Nulla è contrassegnato come Non importante. Contrassegna prima in rosso ciò che deve sparire.</translation>
    </message>
    <message>
        <source>The marked region cannot be removed without carving through Important marks. Nothing was changed.</source>
        <translation>L&apos;area contrassegnata non può essere rimossa senza tagliare attraverso contrassegni importanti. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Cannot remove the marked region.</source>
        <translation>Impossibile rimuovere l&apos;area contrassegnata.</translation>
    </message>
</context>
<context>
    <name>RemoveDlg</name>
    <message>
        <source>Remove Marked</source>
        <translation>Rimuovi il contrassegnato</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>The way that needs fewer seams</source>
        <translation>La direzione che richiede meno cuciture</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Take away columns: the picture gets narrower</source>
        <translation>Togli colonne: l&apos;immagine diventa più stretta</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Take away rows: the picture gets lower</source>
        <translation>Togli righe: l&apos;immagine diventa più bassa</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Restore the original size</source>
        <translation>Ripristina le dimensioni originali</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ResizeCommandLine</name>
    <message>
        <source>Target size; each side a number of pixels or a percentage of the picture&apos;s (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;); an empty side stays as it is.</source>
        <translation>Dimensione di destinazione; ogni lato in pixel o in percentuale di quello dell&apos;immagine (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;); un lato vuoto resta com&apos;è.</translation>
    </message>
    <message>
        <source>A marks file saved by Morphane (one input), or a folder holding NAME-marks.png for each input NAME.ext; an input without its marks file there is resized without marks.</source>
        <translation>Un file di segni salvato da Morphane (un input), oppure una cartella con NAME-marks.png per ogni input NAME.ext; un input senza il suo file di segni lì viene ridimensionato senza segni.</translation>
    </message>
    <message>
        <source>A grey mask: white is Important (one input).</source>
        <translation>Una maschera grigia: il bianco è Importante (un input).</translation>
    </message>
    <message>
        <source>A grey mask: white is UnImportant (one input).</source>
        <translation>Una maschera grigia: il bianco è Non importante (un input).</translation>
    </message>
    <message>
        <source>The output file (one input) or an existing folder, where each output keeps its input&apos;s name; the format follows the suffix.</source>
        <translation>Il file di output (un input) o una cartella esistente, in cui ogni output mantiene il nome del suo input; il formato segue l&apos;estensione.</translation>
    </message>
    <message>
        <source>Quality of the lossy formats (JPEG, WebP, AVIF, HEIC, JPEG XL) from 0 to 100; default: the quality Morphane last saved one with (85 at first).</source>
        <translation>Qualità dei formati con perdita (JPEG, WebP, AVIF, HEIC, JPEG XL) da 0 a 100; predefinita: la qualità con cui Morphane ha salvato l&apos;ultima immagine in uno di essi (85 all&apos;inizio).</translation>
    </message>
    <message>
        <source>Pictures resized at once; default: the number of cores this process may run on, as its CPU affinity and its control group&apos;s CPU quota allow.</source>
        <translation>Immagini ridimensionate contemporaneamente; predefinito: il numero di core su cui questo processo può essere eseguito, secondo la sua affinità CPU e la quota CPU del suo gruppo di controllo.</translation>
    </message>
    <message>
        <source>Replace existing outputs; otherwise they are refused.</source>
        <translation>Sostituisci gli output esistenti; altrimenti vengono rifiutati.</translation>
    </message>
    <message>
        <source>Skip the pictures whose output exists already, as when a batch is started again after an interruption; not with --overwrite.</source>
        <translation>Salta le immagini il cui output esiste già, come quando un lotto viene riavviato dopo un&apos;interruzione; non con --overwrite.</translation>
    </message>
    <message>
        <source>Show on the error stream how many pictures are resized at once, and what the image libraries say of each picture.</source>
        <translation>Mostra sullo standard error quante immagini vengono ridimensionate contemporaneamente e cosa dicono le librerie di immagini di ciascuna immagine.</translation>
    </message>
    <message>
        <source>--skip-existing and --overwrite exclude each other: give one of them.</source>
        <translation>--skip-existing e --overwrite si escludono a vicenda: indicane una sola.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostra la versione.</translation>
    </message>
    <message>
        <source>Resizes pictures by seam carving, as Morphane does, without a window.</source>
        <translation>Ridimensiona le immagini con il seam carving, come Morphane, senza finestra.</translation>
    </message>
    <message>
        <source>The pictures to resize.</source>
        <translation>Le immagini da ridimensionare.</translation>
    </message>
    <message>
        <source>Invalid size %1: give WxH, each side in pixels or percent (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;).</source>
        <translation>Dimensione non valida %1: indica WxH, ogni lato in pixel o in percentuale (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;).</translation>
    </message>
    <message>
        <source>Invalid quality %1: give a number from 0 to 100.</source>
        <translation>Qualità non valida %1: indica un numero da 0 a 100.</translation>
    </message>
    <message>
        <source>Invalid number of jobs %1: give a number from 1 up.</source>
        <translation>Numero di processi non valido %1: indica un numero da 1 in su.</translation>
    </message>
    <message>
        <source>No input: name the pictures to resize.</source>
        <translation>Nessun input: indica le immagini da ridimensionare.</translation>
    </message>
    <message>
        <source>No output: give a file or a folder with -o.</source>
        <translation>Nessun output: indica un file o una cartella con -o.</translation>
    </message>
    <message>
        <source>--keep and --discard take one input only.</source>
        <translation>--keep e --discard accettano un solo input.</translation>
    </message>
    <message>
        <source>The output folder %1 does not exist.</source>
        <translation>La cartella di output %1 non esiste.</translation>
    </message>
    <message>
        <source>Several inputs need an output folder; %1 is a file.</source>
        <translation>Più input richiedono una cartella di output; %1 è un file.</translation>
    </message>
    <message>
        <source>A marks file fits one input; for several, give a folder of marks files.</source>
        <translation>Un file di segni vale per un input; per più input indica una cartella di file di segni.</translation>
    </message>
    <message>
        <source>%1 and %2 would both be written to %3.</source>
        <translation>%1 e %2 verrebbero scritti entrambi in %3.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every picture was resized or skipped, 1 when some failed,
2 for a usage error, 130 when interrupted by Ctrl+C (143 by SIGTERM).
An interrupted run leaves no partial output; run again with --skip-existing,
it does what was left.</source>
        <translation>Stato di uscita: 0 se tutte le immagini sono state ridimensionate o saltate, 1 se alcune non sono riuscite,
2 per un errore d&apos;uso, 130 se interrotto con Ctrl+C (143 con SIGTERM).
Un&apos;esecuzione interrotta non lascia output parziali; rieseguita con --skip-existing,
fa ciò che restava.</translation>
    </message>
    <message>
        <source>Pictures resized at once: %1.</source>
        <translation>Immagini ridimensionate contemporaneamente: %1.</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <translation>Prova --help.</translation>
    </message>
    <message>
        <source>Instead of resizing, carve away what is marked UnImportant (by -m or --discard) and bring the picture back to its size, as Remove Marked does in Morphane.</source>
        <translation>Invece di ridimensionare, toglie ciò che è contrassegnato come Non importante (con -m o --discard) e riporta l&apos;immagine alle sue dimensioni, come fa Rimuovi il contrassegnato in Morphane.</translation>
    </message>
    <message>
        <source>With --remove: keep the narrower or lower picture instead of restoring the original size.</source>
        <translation>Con --remove: tiene l&apos;immagine più stretta o più bassa invece di ripristinare le dimensioni originali.</translation>
    </message>
    <message>
        <source>With --remove: which way the seams run: auto (the way needing fewer seams), horizontal (the picture gets narrower) or vertical (lower); default: auto.</source>
        <translation>Con --remove: in che direzione vanno le cuciture: auto (quella che richiede meno cuciture), horizontal (l&apos;immagine diventa più stretta) o vertical (più bassa); predefinito: auto.</translation>
    </message>
    <message>
        <source>--no-restore and --direction go with --remove only.</source>
        <translation>--no-restore e --direction vanno solo con --remove.</translation>
    </message>
    <message>
        <source>--remove takes no size: the picture keeps its own, or with --no-restore loses what is carved away.</source>
        <translation>--remove non accetta dimensioni: l&apos;immagine tiene le sue o, con --no-restore, perde ciò che viene tolto.</translation>
    </message>
    <message>
        <source>--remove needs the marks of what to remove: give them with -m or --discard.</source>
        <translation>--remove ha bisogno dei contrassegni di ciò che va rimosso: indicali con -m o --discard.</translation>
    </message>
    <message>
        <source>Invalid direction %1: give auto, horizontal or vertical.</source>
        <translation>Direzione %1 non valida: indica auto, horizontal o vertical.</translation>
    </message>
    <message>
        <source>No target size: give one with -s, or remove the marked content with --remove.</source>
        <translation>Nessuna dimensione di destinazione: indicala con -s, oppure rimuovi il contenuto contrassegnato con --remove.</translation>
    </message>
    <message>
        <source>Find the faces in each picture and mark them Important, with the marks of -m and --keep; with --remove, faces stop a removal that would carve through them.</source>
        <translation>Trova i volti in ogni immagine e contrassegnali come Importante, insieme ai contrassegni di -m e --keep; con --remove, i volti fermano una rimozione che li ritaglierebbe.</translation>
    </message>
    <message>
        <source>The input &quot;%1&quot; names no file.</source>
        <translation>L&apos;input «%1» non indica alcun file.</translation>
    </message>
    <message>
        <source>The share of the size change made by seam carving, from 0 to 100 percent; a smooth scale makes the rest, after the carving. 0 is a plain scale; default: 100.</source>
        <translation>La parte della modifica di dimensione fatta dall&apos;intaglio delle cuciture, da 0 a 100 per cento; un ridimensionamento uniforme fa il resto, dopo l&apos;intaglio. 0 è un semplice ridimensionamento; predefinito: 100.</translation>
    </message>
    <message>
        <source>For a size below what the Important marks allow: refuse it (refuse, the default), or carve as far as the marks allow and scale the rest (scale).</source>
        <translation>Per una dimensione sotto quanto consentono i segni importanti: rifiutarla (refuse, predefinito) o intagliare fin dove consentono i segni e scalare il resto (scale).</translation>
    </message>
    <message>
        <source>What the seams avoid: the brightness gradient (sobel) or the gradient across the seam, which keeps straight outlines and is faster (across); default: the choice in Morphane&apos;s Preferences (sobel at first).</source>
        <translation>Ciò che le cuciture evitano: il gradiente di luminosità (sobel) o il gradiente attraverso la cucitura, che mantiene i contorni diritti ed è più veloce (across); predefinito: la scelta nelle Preferenze di Morphane (sobel all&apos;inizio).</translation>
    </message>
    <message>
        <source>--amount and --fit go with a size only: a removal carves all it takes.</source>
        <translation>--amount e --fit valgono solo con una dimensione: una rimozione intaglia tutto ciò che serve.</translation>
    </message>
    <message>
        <source>Invalid amount %1: give a number from 0 to 100.</source>
        <translation>Quota %1 non valida: indicare un numero da 0 a 100.</translation>
    </message>
    <message>
        <source>Invalid fit %1: give refuse or scale.</source>
        <translation>Adattamento %1 non valido: indicare refuse o scale.</translation>
    </message>
    <message>
        <source>Invalid energy %1: give sobel or across.</source>
        <translation>Energia %1 non valida: indicare sobel o across.</translation>
    </message>
</context>
<context>
    <name>ResizeDlg</name>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Enter new image size</source>
        <translation>Inserisci le nuove dimensioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Anteprima in tempo reale</translation>
    </message>
    <message>
        <source>The share of the size change made by seam carving; a smooth scale makes the rest. 0 % is a plain scale.</source>
        <translation>La parte della modifica di dimensione fatta dall&apos;intaglio delle cuciture; un ridimensionamento uniforme fa il resto. 0 % è un semplice ridimensionamento.</translation>
    </message>
    <message>
        <source>Content-aware</source>
        <translation>In base al contenuto</translation>
    </message>
    <message>
        <source>Carve as far as the marks allow, scale the rest</source>
        <translation>Intagliare fin dove consentono i segni, scalare il resto</translation>
    </message>
    <message>
        <source>The marks allow down to %1 px</source>
        <translation>I segni consentono fino a %1 px</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Percent</source>
        <extracomment>The size in percent of the picture&apos;s size.</extracomment>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <source>Typing one side sets the other, in the proportions of the size shown</source>
        <translation>Digitando un lato si imposta l&apos;altro, nelle proporzioni della dimensione mostrata</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Application Language</source>
        <translation>Lingua dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Auto Adjust Marker Size</source>
        <translation>Regola automaticamente la dimensione del pennello</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Ask to save marks</source>
        <translation>Chiedi di salvare i contrassegni</translation>
    </message>
    <message>
        <source>Mark faces when a photo opens</source>
        <translation>Contrassegna i volti all&apos;apertura di una foto</translation>
    </message>
    <message>
        <source>Brightness gradient (Sobel)</source>
        <translation>Gradiente di luminosità (Sobel)</translation>
    </message>
    <message>
        <source>Gradient across the seam (keeps outlines, faster)</source>
        <translation>Gradiente attraverso la cucitura (mantiene i contorni, più veloce)</translation>
    </message>
    <message>
        <source>Seam energy</source>
        <translation>Energia delle cuciture</translation>
    </message>
</context>
<context>
    <name>WelcomeDlg</name>
    <message>
        <source>Show this on startup</source>
        <translation>Mostra all&apos;avvio</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Iscriviti</translation>
    </message>
    <message>
        <source>Join our newsletter to stay tuned about news, discounts and freebies.</source>
        <translation>Iscriviti alla nostra newsletter per restare aggiornato su novità, sconti e omaggi.</translation>
    </message>
    <message>
        <source>Your Email:</source>
        <translation>La tua email:</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Empty email</source>
        <translation>Indirizzo email vuoto</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permesso negato.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>La cartella non esiste.</translation>
    </message>
    <message>
        <source>The file system is read-only.</source>
        <translation>Il file system è di sola lettura.</translation>
    </message>
    <message>
        <source>This file type cannot be written.</source>
        <translation>Questo tipo di file non può essere scritto.</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>Impossibile codificare l&apos;immagine.</translation>
    </message>
    <message>
        <source>The metadata could not be written.</source>
        <translation>Impossibile scrivere i metadati.</translation>
    </message>
</context>
</TS>
