<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BatchDisplay</name>
    <message>
        <source>Interrupted.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestoppt</translation>
    </message>
    <message>
        <source>Done: %1, failed: %2, stopped: %3, time: %4 s</source>
        <translation>Fertig: %1, fehlgeschlagen: %2, gestoppt: %3, Zeit: %4 s</translation>
    </message>
    <message>
        <source>Done: %1, skipped: %2, failed: %3, stopped: %4, time: %5 s</source>
        <translation>Fertig: %1, übersprungen: %2, fehlgeschlagen: %3, gestoppt: %4, Zeit: %5 s</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>übersprungen</translation>
    </message>
</context>
<context>
    <name>CarvingJobRunner</name>
    <message>
        <source>%1 exists already; --overwrite replaces it, --skip-existing skips it.</source>
        <translation>%1 existiert bereits; --overwrite ersetzt die Datei, --skip-existing überspringt sie.</translation>
    </message>
    <message>
        <source>The size %1x%2 is out of range for this picture: from %3x%4 to %5x%6.</source>
        <translation>Die Größe %1x%2 liegt für dieses Bild außerhalb des Bereichs: von %3x%4 bis %5x%6.</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>Datei nicht gefunden.</translation>
    </message>
    <message>
        <source>Cannot read the file.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No such file: %1.</source>
        <translation>Datei nicht gefunden: %1.</translation>
    </message>
    <message>
        <source>The marks allow down to %1x%2 for this picture, not %3x%4; --fit scale carves that far and scales the rest.</source>
        <translation>Die Markierungen erlauben für dieses Bild bis zu %1x%2, nicht %3x%4; --fit scale schneidet so weit und skaliert den Rest.</translation>
    </message>
    <message>
        <source>The transparent parts were filled with white.</source>
        <translation>Die transparenten Bereiche wurden mit Weiß gefüllt.</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Preview: %1 x %2</source>
        <translation>Vorschau: %1 × %2</translation>
    </message>
    <message>
        <source>Preview: %1 x %2, full detail</source>
        <translation>Vorschau: %1 × %2, in voller Auflösung</translation>
    </message>
    <message>
        <source>No faces found.</source>
        <translation>Keine Gesichter gefunden.</translation>
    </message>
    <message>
        <source>Marked 1 face.</source>
        <translation>1 Gesicht markiert.</translation>
    </message>
    <message numerus="yes">
        <source>Marked %n faces.</source>
        <translation>
            <numerusform>%n Gesicht markiert.</numerusform>
            <numerusform>%n Gesichter markiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is not enough space to keep the undo history for this change. Nothing was changed.</source>
        <translation>Es ist nicht genug Platz, um den Rückgängig-Verlauf für diese Änderung aufzubewahren. Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>FaceShapeModel</name>
    <message>
        <source>Cannot read the face shape model %1: heads are marked as wider ellipses.</source>
        <translation>Das Gesichtsformmodell %1 kann nicht gelesen werden: Köpfe werden als breitere Ellipsen markiert.</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>The marks in %1 do not fit this image.</source>
        <translation>Die Markierungen in %1 passen nicht zu diesem Bild.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <extracomment>The reason a FIFO, a socket, a device or a folder is not read.</extracomment>
        <translation>Keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Cannot resize the image.</source>
        <translation>Die Größe des Bildes kann nicht geändert werden.</translation>
    </message>
    <message>
        <source>This kind of file is not supported.</source>
        <extracomment>The reason a file no image reader knows is not read.</extracomment>
        <translation>Diese Art von Datei wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete.</source>
        <extracomment>The reason a picture that cannot be decoded whole is not read.</extracomment>
        <translation>Die Datei ist beschädigt oder unvollständig.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Morphane Help</source>
        <translation>Morphane-Hilfe</translation>
    </message>
    <message>
        <source>Find in the guide</source>
        <translation>Im Handbuch suchen</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Tutorials on the web</source>
        <translation>Tutorials im Web</translation>
    </message>
    <message>
        <source>The user&apos;s guide cannot be found.</source>
        <translation>Das Handbuch wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>No browser could open %1.</source>
        <translation>Kein Browser konnte %1 öffnen.</translation>
    </message>
</context>
<context>
    <name>HistoryFolder</name>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>es ist kein Ordner</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>no space left</source>
        <translation>kein Speicherplatz mehr frei</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open an existing file</source>
        <translation>Eine vorhandene Datei öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save the image</source>
        <translation>Das Bild speichern</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>Das Bild unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>Close this image</source>
        <translation>Dieses Bild schließen</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Die Anwendung beenden</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Bild in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Load the image from clipboard</source>
        <translation>Das Bild aus der Zwischenablage laden</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Die letzte Aktion rückgängig machen</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Die zuletzt rückgängig gemachte Aktion wiederherstellen</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>Ändert die allgemeinen Programmeinstellungen</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Informationen über die Anwendung anzeigen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>Die Hilfe der Anwendung anzeigen</translation>
    </message>
    <message>
        <source>Show the application&apos;s Welcome </source>
        <translation>Den Willkommensbildschirm der Anwendung anzeigen</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radiergummi</translation>
    </message>
    <message>
        <source>Erase markings</source>
        <translation>Markierungen entfernen</translation>
    </message>
    <message>
        <source>UnImportant</source>
        <translation>Unwichtig</translation>
    </message>
    <message>
        <source>Mark Unimportant features</source>
        <translation>Unwichtige Bereiche markieren</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Wichtig</translation>
    </message>
    <message>
        <source>Mark Important features</source>
        <translation>Wichtige Bereiche markieren</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Paint over object you want to select</source>
        <translation>Übermalen Sie das Objekt, das Sie auswählen möchten</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>Erstellt eine Freihandauswahl</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Polygon-Lasso</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>Erstellt eine polygonale Auswahl.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Marker
Size</source>
        <translation>Pinsel-
größe</translation>
    </message>
    <message>
        <source>Resizing...</source>
        <translation>Größe wird geändert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>Das Bild wurde geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>Die Datei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Datei geladen</translation>
    </message>
    <message>
        <source>Cannot read image from clipboard.</source>
        <translation>Aus der Zwischenablage kann kein Bild gelesen werden.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Datei gespeichert</translation>
    </message>
    <message>
        <source>Size not changed.</source>
        <translation>Die Größe wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Save the marks in a file</source>
        <translation>Die Markierungen in einer Datei speichern</translation>
    </message>
    <message>
        <source>Load marks from a file</source>
        <translation>Markierungen aus einer Datei laden</translation>
    </message>
    <message>
        <source>Save the marks?</source>
        <translation>Die Markierungen speichern?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Save Marks</source>
        <translation>Markierungen speichern</translation>
    </message>
    <message>
        <source>Marks saved</source>
        <translation>Markierungen gespeichert</translation>
    </message>
    <message>
        <source>Load Marks</source>
        <translation>Markierungen laden</translation>
    </message>
    <message>
        <source>Marks loaded</source>
        <translation>Markierungen geladen</translation>
    </message>
    <message>
        <source>Carve away everything marked UnImportant</source>
        <translation>Alles als Unwichtig Markierte herausschneiden</translation>
    </message>
    <message>
        <source>Removing the marked content...</source>
        <translation>Markierter Inhalt wird entfernt...</translation>
    </message>
    <message>
        <source>Find the faces in the photo and mark them Important</source>
        <translation>Die Gesichter im Foto finden und als Wichtig markieren</translation>
    </message>
    <message>
        <source>Finding faces...</source>
        <translation>Gesichter werden gesucht...</translation>
    </message>
    <message>
        <source>the pasted image</source>
        <translation>dem eingefügten Bild</translation>
    </message>
    <message>
        <source>Morphane was not closed properly. Restore your work on %1?</source>
        <translation>Morphane wurde nicht ordnungsgemäß beendet. Ihre Arbeit an %1 wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>The recovery files in %1 could not be removed.</source>
        <translation>Die Wiederherstellungsdateien in %1 konnten nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The recovery files in %1 could not be removed: %2.</source>
        <translation>Die Wiederherstellungsdateien in %1 konnten nicht entfernt werden: %2.</translation>
    </message>
    <message>
        <source>Morphane will try again at the next start.</source>
        <translation>Morphane versucht es beim nächsten Start erneut.</translation>
    </message>
    <message>
        <source>They were set aside in %1.</source>
        <translation>Sie wurden in %1 beiseitegelegt.</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but its recovery files cannot be read.</source>
        <translation>Morphane wurde nicht ordnungsgemäß beendet, aber seine Wiederherstellungsdateien können nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but your work on %1 could not be read and is lost.</source>
        <translation>Morphane wurde nicht ordnungsgemäß beendet, aber Ihre Arbeit an %1 konnte nicht gelesen werden und ist verloren.</translation>
    </message>
    <message>
        <source>Its recovery files were removed.</source>
        <translation>Die Wiederherstellungsdateien wurden entfernt.</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but your work on %1 cannot be restored: the file %2 cannot be read.</source>
        <translation>Morphane wurde nicht ordnungsgemäß beendet, aber Ihre Arbeit an %1 kann nicht wiederhergestellt werden: Die Datei %2 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Keep its recovery files for a later start?</source>
        <translation>Die Wiederherstellungsdateien für einen späteren Start behalten?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used (%2). Undo works, but your work cannot be recovered after a crash.</source>
        <translation>Der Ordner %1 kann nicht verwendet werden (%2). Rückgängig funktioniert, aber nach einem Absturz kann Ihre Arbeit nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>File saved. The transparent parts were filled with white.</source>
        <translation>Datei gespeichert. Die transparenten Bereiche wurden mit Weiß gefüllt.</translation>
    </message>
    <message>
        <source>File saved without its metadata: this file type has no place for them.</source>
        <translation>Datei ohne ihre Metadaten gespeichert: Dieser Dateityp kann sie nicht aufnehmen.</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save &amp;Marks...</source>
        <translation>&amp;Markierungen speichern...</translation>
    </message>
    <message>
        <source>&amp;Load Marks...</source>
        <translation>Markierungen &amp;laden...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>In die Zwischenablage &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste from Clipboard</source>
        <translation>Aus der Zwischenablage &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Pr&amp;eferences</source>
        <translation>Ein&amp;stellungen</translation>
    </message>
    <message>
        <source>C&amp;lear Selection</source>
        <translation>&amp;Auswahl löschen</translation>
    </message>
    <message>
        <source>Re&amp;size</source>
        <translation>&amp;Größe ändern</translation>
    </message>
    <message>
        <source>Remove &amp;Marked</source>
        <translation>Markiertes e&amp;ntfernen</translation>
    </message>
    <message>
        <source>Mark &amp;Faces</source>
        <translation>Gesichter &amp;markieren</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>&amp;Normal View</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit</source>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Welcome</source>
        <translation>&amp;Willkommen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>&amp;Zuletzt geöffnete Dateien</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
</context>
<context>
    <name>MorphaneCommandLine</name>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Die Version anzeigen.</translation>
    </message>
    <message>
        <source>Resizes pictures by seam carving: paint what must survive and what may go, then choose the new size.</source>
        <translation>Ändert die Größe von Bildern durch Seam Carving: markieren Sie, was erhalten bleiben muss und was weichen darf, und wählen Sie dann die neue Größe.</translation>
    </message>
    <message>
        <source>A picture to open.</source>
        <translation>Ein zu öffnendes Bild.</translation>
    </message>
</context>
<context>
    <name>OpenFilters</name>
    <message>
        <source>All images</source>
        <translation>Alle Bilder</translation>
    </message>
    <message>
        <source>Camera raw</source>
        <extracomment>The family of the files of digital cameras&apos; sensors (DNG, CR2, NEF, ...).</extracomment>
        <translation>Kamera-RAW</translation>
    </message>
    <message>
        <source>Other images</source>
        <extracomment>The images of every format without a filter of its own.</extracomment>
        <translation>Andere Bilder</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>The changes to the image could not be read and are lost: the photo is restored as it was opened.</source>
        <translation>Die Änderungen am Bild konnten nicht gelesen werden und sind verloren: Das Foto wird so wiederhergestellt, wie es geöffnet wurde.</translation>
    </message>
    <message>
        <source>The marks do not fit the photo and are lost.</source>
        <translation>Die Markierungen passen nicht zum Foto und sind verloren.</translation>
    </message>
    <message>
        <source>The marks could not be read and are lost.</source>
        <translation>Die Markierungen konnten nicht gelesen werden und sind verloren.</translation>
    </message>
    <message>
        <source>The Important marks could not be read and are lost.</source>
        <translation>Die Markierungen „Wichtig“ konnten nicht gelesen werden und sind verloren.</translation>
    </message>
    <message>
        <source>The UnImportant marks could not be read and are lost.</source>
        <translation>Die Markierungen „Unwichtig“ konnten nicht gelesen werden und sind verloren.</translation>
    </message>
</context>
<context>
    <name>RemovalMessages</name>
    <message>
        <source>Nothing is marked UnImportant. Mark in red what should go first.</source>
        <translation>Nichts ist als Unwichtig markiert. Markieren Sie zuerst rot, was verschwinden soll.</translation>
    </message>
    <message>
        <source>The marked region cannot be removed without carving through Important marks. Nothing was changed.</source>
        <translation>Der markierte Bereich lässt sich nicht entfernen, ohne durch wichtige Markierungen zu schneiden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Cannot remove the marked region.</source>
        <translation>Der markierte Bereich kann nicht entfernt werden.</translation>
    </message>
</context>
<context>
    <name>RemoveDlg</name>
    <message>
        <source>Remove Marked</source>
        <translation>Markiertes entfernen</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>The way that needs fewer seams</source>
        <translation>Die Richtung, die weniger Nähte braucht</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>Take away columns: the picture gets narrower</source>
        <translation>Spalten entfernen: das Bild wird schmaler</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Take away rows: the picture gets lower</source>
        <translation>Zeilen entfernen: das Bild wird niedriger</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Restore the original size</source>
        <translation>Ursprüngliche Größe wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ResizeCommandLine</name>
    <message>
        <source>Target size; each side a number of pixels or a percentage of the picture&apos;s (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;); an empty side stays as it is.</source>
        <translation>Zielgröße; jede Seite in Pixeln oder in Prozent der Bildseite (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;); eine leere Seite bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>A marks file saved by Morphane (one input), or a folder holding NAME-marks.png for each input NAME.ext; an input without its marks file there is resized without marks.</source>
        <translation>Eine von Morphane gespeicherte Markierungsdatei (eine Eingabe) oder ein Ordner mit NAME-marks.png für jede Eingabe NAME.ext; eine Eingabe ohne Markierungsdatei dort wird ohne Markierungen verkleinert oder vergrößert.</translation>
    </message>
    <message>
        <source>A grey mask: white is Important (one input).</source>
        <translation>Eine Graustufenmaske: Weiß ist Wichtig (eine Eingabe).</translation>
    </message>
    <message>
        <source>A grey mask: white is UnImportant (one input).</source>
        <translation>Eine Graustufenmaske: Weiß ist Unwichtig (eine Eingabe).</translation>
    </message>
    <message>
        <source>The output file (one input) or an existing folder, where each output keeps its input&apos;s name; the format follows the suffix.</source>
        <translation>Die Ausgabedatei (eine Eingabe) oder ein vorhandener Ordner, in dem jede Ausgabe den Namen ihrer Eingabe behält; das Format folgt der Endung.</translation>
    </message>
    <message>
        <source>Quality of the lossy formats (JPEG, WebP, AVIF, HEIC, JPEG XL) from 0 to 100; default: the quality Morphane last saved one with (85 at first).</source>
        <translation>Qualität der verlustbehafteten Formate (JPEG, WebP, AVIF, HEIC, JPEG XL) von 0 bis 100; Standard: die Qualität, mit der Morphane zuletzt ein solches Bild gespeichert hat (anfangs 85).</translation>
    </message>
    <message>
        <source>Pictures resized at once; default: the number of cores this process may run on, as its CPU affinity and its control group&apos;s CPU quota allow.</source>
        <translation>Gleichzeitig bearbeitete Bilder; Standard: die Anzahl der Kerne, auf denen dieser Prozess laufen darf, wie seine CPU-Affinität und das CPU-Kontingent seiner Kontrollgruppe es erlauben.</translation>
    </message>
    <message>
        <source>Replace existing outputs; otherwise they are refused.</source>
        <translation>Vorhandene Ausgaben ersetzen; sonst werden sie abgelehnt.</translation>
    </message>
    <message>
        <source>Skip the pictures whose output exists already, as when a batch is started again after an interruption; not with --overwrite.</source>
        <translation>Bilder überspringen, deren Ausgabe bereits existiert, etwa wenn ein Stapel nach einem Abbruch erneut gestartet wird; nicht zusammen mit --overwrite.</translation>
    </message>
    <message>
        <source>Show on the error stream how many pictures are resized at once, and what the image libraries say of each picture.</source>
        <translation>Auf der Fehlerausgabe zeigen, wie viele Bilder gleichzeitig bearbeitet werden und was die Bildbibliotheken zu jedem Bild melden.</translation>
    </message>
    <message>
        <source>--skip-existing and --overwrite exclude each other: give one of them.</source>
        <translation>--skip-existing und --overwrite schließen einander aus: Geben Sie eine der beiden an.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Die Version anzeigen.</translation>
    </message>
    <message>
        <source>Resizes pictures by seam carving, as Morphane does, without a window.</source>
        <translation>Ändert die Größe von Bildern durch Seam Carving wie Morphane, ohne Fenster.</translation>
    </message>
    <message>
        <source>The pictures to resize.</source>
        <translation>Die Bilder, deren Größe geändert wird.</translation>
    </message>
    <message>
        <source>Invalid size %1: give WxH, each side in pixels or percent (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;).</source>
        <translation>Ungültige Größe %1: WxH angeben, jede Seite in Pixeln oder Prozent (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;).</translation>
    </message>
    <message>
        <source>Invalid quality %1: give a number from 0 to 100.</source>
        <translation>Ungültige Qualität %1: eine Zahl von 0 bis 100 angeben.</translation>
    </message>
    <message>
        <source>Invalid number of jobs %1: give a number from 1 up.</source>
        <translation>Ungültige Anzahl gleichzeitiger Aufträge %1: eine Zahl ab 1 angeben.</translation>
    </message>
    <message>
        <source>No input: name the pictures to resize.</source>
        <translation>Keine Eingabe: die Bilder angeben, deren Größe geändert werden soll.</translation>
    </message>
    <message>
        <source>No output: give a file or a folder with -o.</source>
        <translation>Keine Ausgabe: eine Datei oder einen Ordner mit -o angeben.</translation>
    </message>
    <message>
        <source>--keep and --discard take one input only.</source>
        <translation>--keep und --discard gelten nur für eine Eingabe.</translation>
    </message>
    <message>
        <source>The output folder %1 does not exist.</source>
        <translation>Der Ausgabeordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Several inputs need an output folder; %1 is a file.</source>
        <translation>Mehrere Eingaben brauchen einen Ausgabeordner; %1 ist eine Datei.</translation>
    </message>
    <message>
        <source>A marks file fits one input; for several, give a folder of marks files.</source>
        <translation>Eine Markierungsdatei passt zu einer Eingabe; für mehrere einen Ordner mit Markierungsdateien angeben.</translation>
    </message>
    <message>
        <source>%1 and %2 would both be written to %3.</source>
        <translation>%1 und %2 würden beide nach %3 geschrieben.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every picture was resized or skipped, 1 when some failed,
2 for a usage error, 130 when interrupted by Ctrl+C (143 by SIGTERM).
An interrupted run leaves no partial output; run again with --skip-existing,
it does what was left.</source>
        <translation>Rückgabewert: 0, wenn alle Bilder bearbeitet oder übersprungen wurden, 1, wenn einige fehlschlugen,
2 bei falscher Verwendung, 130 bei Abbruch mit Strg+C (143 durch SIGTERM).
Ein abgebrochener Lauf hinterlässt keine unvollständige Ausgabe; ein erneuter Lauf mit
--skip-existing erledigt, was übrig blieb.</translation>
    </message>
    <message>
        <source>Pictures resized at once: %1.</source>
        <translation>Gleichzeitig bearbeitete Bilder: %1.</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <translation>Siehe --help.</translation>
    </message>
    <message>
        <source>Instead of resizing, carve away what is marked UnImportant (by -m or --discard) and bring the picture back to its size, as Remove Marked does in Morphane.</source>
        <translation>Statt zu skalieren, das als Unwichtig Markierte (durch -m oder --discard) herausschneiden und das Bild wieder auf seine Größe bringen, wie Markiertes entfernen in Morphane.</translation>
    </message>
    <message>
        <source>With --remove: keep the narrower or lower picture instead of restoring the original size.</source>
        <translation>Mit --remove: das schmalere oder niedrigere Bild behalten, statt die ursprüngliche Größe wiederherzustellen.</translation>
    </message>
    <message>
        <source>With --remove: which way the seams run: auto (the way needing fewer seams), horizontal (the picture gets narrower) or vertical (lower); default: auto.</source>
        <translation>Mit --remove: in welche Richtung die Nähte laufen: auto (die Richtung, die weniger Nähte braucht), horizontal (das Bild wird schmaler) oder vertical (niedriger); Vorgabe: auto.</translation>
    </message>
    <message>
        <source>--no-restore and --direction go with --remove only.</source>
        <translation>--no-restore und --direction gehören nur zu --remove.</translation>
    </message>
    <message>
        <source>--remove takes no size: the picture keeps its own, or with --no-restore loses what is carved away.</source>
        <translation>--remove nimmt keine Größe: das Bild behält seine eigene oder verliert mit --no-restore, was herausgeschnitten wird.</translation>
    </message>
    <message>
        <source>--remove needs the marks of what to remove: give them with -m or --discard.</source>
        <translation>--remove braucht die Markierungen dessen, was weg soll: mit -m oder --discard angeben.</translation>
    </message>
    <message>
        <source>Invalid direction %1: give auto, horizontal or vertical.</source>
        <translation>Ungültige Richtung %1: auto, horizontal oder vertical angeben.</translation>
    </message>
    <message>
        <source>No target size: give one with -s, or remove the marked content with --remove.</source>
        <translation>Keine Zielgröße: mit -s angeben oder den markierten Inhalt mit --remove entfernen.</translation>
    </message>
    <message>
        <source>Find the faces in each picture and mark them Important, with the marks of -m and --keep; with --remove, faces stop a removal that would carve through them.</source>
        <translation>Die Gesichter in jedem Bild finden und als Wichtig markieren, zusammen mit den Markierungen von -m und --keep; mit --remove halten Gesichter ein Entfernen auf, das durch sie hindurchschneiden würde.</translation>
    </message>
    <message>
        <source>The input &quot;%1&quot; names no file.</source>
        <translation>Die Eingabe „%1“ nennt keine Datei.</translation>
    </message>
    <message>
        <source>The share of the size change made by seam carving, from 0 to 100 percent; a smooth scale makes the rest, after the carving. 0 is a plain scale; default: 100.</source>
        <translation>Der Anteil der Größenänderung, den Seam Carving übernimmt, von 0 bis 100 Prozent; den Rest macht danach eine glatte Skalierung. 0 ist reines Skalieren; Standard: 100.</translation>
    </message>
    <message>
        <source>For a size below what the Important marks allow: refuse it (refuse, the default), or carve as far as the marks allow and scale the rest (scale).</source>
        <translation>Für eine Größe unter dem, was die wichtigen Markierungen erlauben: ablehnen (refuse, Standard) oder so weit schneiden, wie die Markierungen erlauben, und den Rest skalieren (scale).</translation>
    </message>
    <message>
        <source>What the seams avoid: the brightness gradient (sobel) or the gradient across the seam, which keeps straight outlines and is faster (across); default: the choice in Morphane&apos;s Preferences (sobel at first).</source>
        <translation>Was die Nähte meiden: den Helligkeitsgradienten (sobel) oder den Gradienten quer zur Naht, der gerade Umrisse erhält und schneller ist (across); Standard: die Wahl in den Einstellungen von Morphane (anfangs sobel).</translation>
    </message>
    <message>
        <source>--amount and --fit go with a size only: a removal carves all it takes.</source>
        <translation>--amount und --fit gehören nur zu einer Größe: ein Entfernen schneidet alles, was es braucht.</translation>
    </message>
    <message>
        <source>Invalid amount %1: give a number from 0 to 100.</source>
        <translation>Ungültiger Anteil %1: eine Zahl von 0 bis 100 angeben.</translation>
    </message>
    <message>
        <source>Invalid fit %1: give refuse or scale.</source>
        <translation>Ungültiges --fit %1: refuse oder scale angeben.</translation>
    </message>
    <message>
        <source>Invalid energy %1: give sobel or across.</source>
        <translation>Ungültige Energie %1: sobel oder across angeben.</translation>
    </message>
</context>
<context>
    <name>ResizeDlg</name>
    <message>
        <source>Maximize</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enter new image size</source>
        <translation>Neue Bildgröße eingeben</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Live-Vorschau</translation>
    </message>
    <message>
        <source>The share of the size change made by seam carving; a smooth scale makes the rest. 0 % is a plain scale.</source>
        <translation>Der Anteil der Größenänderung, den Seam Carving übernimmt; den Rest macht eine glatte Skalierung. 0 % ist reines Skalieren.</translation>
    </message>
    <message>
        <source>Content-aware</source>
        <translation>Inhaltsbewusst</translation>
    </message>
    <message>
        <source>Carve as far as the marks allow, scale the rest</source>
        <translation>So weit schneiden, wie die Markierungen erlauben, den Rest skalieren</translation>
    </message>
    <message>
        <source>The marks allow down to %1 px</source>
        <translation>Die Markierungen erlauben bis zu %1 px</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Percent</source>
        <extracomment>The size in percent of the picture&apos;s size.</extracomment>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Typing one side sets the other, in the proportions of the size shown</source>
        <translation>Eine eingegebene Seite setzt die andere, im Verhältnis der angezeigten Größe</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Application Language</source>
        <translation>Sprache der Anwendung</translation>
    </message>
    <message>
        <source>Auto Adjust Marker Size</source>
        <translation>Pinselgröße automatisch anpassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Ask to save marks</source>
        <translation>Fragen, ob Markierungen gespeichert werden</translation>
    </message>
    <message>
        <source>Mark faces when a photo opens</source>
        <translation>Gesichter beim Öffnen eines Fotos markieren</translation>
    </message>
    <message>
        <source>Brightness gradient (Sobel)</source>
        <translation>Helligkeitsgradient (Sobel)</translation>
    </message>
    <message>
        <source>Gradient across the seam (keeps outlines, faster)</source>
        <translation>Gradient quer zur Naht (erhält Umrisse, schneller)</translation>
    </message>
    <message>
        <source>Seam energy</source>
        <translation>Nahtenergie</translation>
    </message>
</context>
<context>
    <name>WelcomeDlg</name>
    <message>
        <source>Show this on startup</source>
        <translation>Beim Start anzeigen</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Abonnieren</translation>
    </message>
    <message>
        <source>Join our newsletter to stay tuned about news, discounts and freebies.</source>
        <translation>Abonnieren Sie unseren Newsletter, um über Neuigkeiten, Rabatte und Gratisangebote informiert zu bleiben.</translation>
    </message>
    <message>
        <source>Your Email:</source>
        <translation>Ihre E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Empty email</source>
        <translation>Keine E-Mail-Adresse eingegeben</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Zugriff verweigert.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>The file system is read-only.</source>
        <translation>Das Dateisystem ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>This file type cannot be written.</source>
        <translation>Dieser Dateityp kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>Das Bild konnte nicht kodiert werden.</translation>
    </message>
    <message>
        <source>The metadata could not be written.</source>
        <translation>Die Metadaten konnten nicht geschrieben werden.</translation>
    </message>
</context>
</TS>
