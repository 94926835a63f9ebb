<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>BatchDisplay</name>
    <message>
        <source>Interrupted.</source>
        <translation>Przerwano.</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>błąd</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>zatrzymano</translation>
    </message>
    <message>
        <source>Done: %1, failed: %2, stopped: %3, time: %4 s</source>
        <translation>Gotowe: %1, nieudane: %2, zatrzymane: %3, czas: %4 s</translation>
    </message>
    <message>
        <source>Done: %1, skipped: %2, failed: %3, stopped: %4, time: %5 s</source>
        <translation>Gotowe: %1, pominięte: %2, nieudane: %3, zatrzymane: %4, czas: %5 s</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>pominięto</translation>
    </message>
</context>
<context>
    <name>CarvingJobRunner</name>
    <message>
        <source>%1 exists already; --overwrite replaces it, --skip-existing skips it.</source>
        <translation>%1 już istnieje; --overwrite go zastępuje, --skip-existing go pomija.</translation>
    </message>
    <message>
        <source>The size %1x%2 is out of range for this picture: from %3x%4 to %5x%6.</source>
        <translation>Rozmiar %1x%2 jest poza zakresem dla tego obrazu: od %3x%4 do %5x%6.</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>Nie ma takiego pliku.</translation>
    </message>
    <message>
        <source>Cannot read the file.</source>
        <translation>Nie można odczytać pliku.</translation>
    </message>
    <message>
        <source>No such file: %1.</source>
        <translation>Nie ma takiego pliku: %1.</translation>
    </message>
    <message>
        <source>The marks allow down to %1x%2 for this picture, not %3x%4; --fit scale carves that far and scales the rest.</source>
        <translation>Oznaczenia pozwalają zejść do %1x%2 dla tego obrazu, nie do %3x%4; --fit scale wycina do tego miejsca i skaluje resztę.</translation>
    </message>
    <message>
        <source>The transparent parts were filled with white.</source>
        <translation>Przezroczyste obszary wypełniono bielą.</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Preview: %1 x %2</source>
        <translation>Podgląd: %1 × %2</translation>
    </message>
    <message>
        <source>Preview: %1 x %2, full detail</source>
        <translation>Podgląd: %1 × %2, pełna rozdzielczość</translation>
    </message>
    <message>
        <source>No faces found.</source>
        <translation>Nie znaleziono twarzy.</translation>
    </message>
    <message>
        <source>Marked 1 face.</source>
        <translation>Zaznaczono 1 twarz.</translation>
    </message>
    <message numerus="yes">
        <source>Marked %n faces.</source>
        <translation>
            <numerusform>Zaznaczono %n twarz.</numerusform>
            <numerusform>Zaznaczono %n twarze.</numerusform>
            <numerusform>Zaznaczono %n twarzy.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is not enough space to keep the undo history for this change. Nothing was changed.</source>
        <translation>Brak miejsca na zachowanie historii cofania dla tej zmiany. Nic nie zostało zmienione.</translation>
    </message>
</context>
<context>
    <name>FaceShapeModel</name>
    <message>
        <source>Cannot read the face shape model %1: heads are marked as wider ellipses.</source>
        <translation>Nie można odczytać modelu kształtu twarzy %1: głowy są zaznaczane jako szersze elipsy.</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>The marks in %1 do not fit this image.</source>
        <translation>Oznaczenia w pliku %1 nie pasują do tego obrazu.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <extracomment>The reason a FIFO, a socket, a device or a folder is not read.</extracomment>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>Cannot resize the image.</source>
        <translation>Nie można zmienić rozmiaru obrazu.</translation>
    </message>
    <message>
        <source>This kind of file is not supported.</source>
        <extracomment>The reason a file no image reader knows is not read.</extracomment>
        <translation>Ten rodzaj pliku nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete.</source>
        <extracomment>The reason a picture that cannot be decoded whole is not read.</extracomment>
        <translation>Plik jest uszkodzony lub niekompletny.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Morphane Help</source>
        <translation>Pomoc programu Morphane</translation>
    </message>
    <message>
        <source>Find in the guide</source>
        <translation>Szukaj w przewodniku</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nie znaleziono</translation>
    </message>
    <message>
        <source>Tutorials on the web</source>
        <translation>Samouczki w sieci</translation>
    </message>
    <message>
        <source>The user&apos;s guide cannot be found.</source>
        <translation>Nie można znaleźć przewodnika użytkownika.</translation>
    </message>
    <message>
        <source>No browser could open %1.</source>
        <translation>Żadna przeglądarka nie mogła otworzyć %1.</translation>
    </message>
</context>
<context>
    <name>HistoryFolder</name>
    <message>
        <source>permission denied</source>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>to nie jest folder</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>system plików tylko do odczytu</translation>
    </message>
    <message>
        <source>no space left</source>
        <translation>brak miejsca na dysku</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open an existing file</source>
        <translation>Otwórz istniejący plik</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save the image</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>Zapisz obraz pod nową nazwą</translation>
    </message>
    <message>
        <source>Close this image</source>
        <translation>Zamknij ten obraz</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Zakończ działanie programu</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Kopiuj obraz do schowka</translation>
    </message>
    <message>
        <source>Load the image from clipboard</source>
        <translation>Wczytaj obraz ze schowka</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Cofnij ostatnią czynność</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Ponów ostatnio cofniętą czynność</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>Zmienia ogólne ustawienia programu</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Wyczyść zaznaczenie</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Zmień rozmiar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Widok normalny</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Dopasuj do okna</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Pokaż informacje o programie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>Pokaż pomoc programu</translation>
    </message>
    <message>
        <source>Show the application&apos;s Welcome </source>
        <translation>Pokaż ekran powitalny programu</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Erase markings</source>
        <translation>Usuń oznaczenia</translation>
    </message>
    <message>
        <source>UnImportant</source>
        <translation>Nieważne</translation>
    </message>
    <message>
        <source>Mark Unimportant features</source>
        <translation>Oznacz nieważne elementy</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Ważne</translation>
    </message>
    <message>
        <source>Mark Important features</source>
        <translation>Oznacz ważne elementy</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Pędzel</translation>
    </message>
    <message>
        <source>Paint over object you want to select</source>
        <translation>Zamaluj obiekt, który chcesz zaznaczyć</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>Tworzy zaznaczenie odręczne</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Lasso wielokątne</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>Tworzy zaznaczenie wielokątne.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Marker
Size</source>
        <translation>Rozmiar
pędzla</translation>
    </message>
    <message>
        <source>Resizing...</source>
        <translation>Zmiana rozmiaru...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>Obraz został zmodyfikowany.
Czy chcesz zapisać zmiany?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Otwórz obraz</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>Nie można odczytać pliku %1.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Plik wczytany</translation>
    </message>
    <message>
        <source>Cannot read image from clipboard.</source>
        <translation>Nie można odczytać obrazu ze schowka.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Nie można zapisać pliku %1.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Plik zapisany</translation>
    </message>
    <message>
        <source>Size not changed.</source>
        <translation>Rozmiar nie został zmieniony.</translation>
    </message>
    <message>
        <source>Save the marks in a file</source>
        <translation>Zapisz oznaczenia w pliku</translation>
    </message>
    <message>
        <source>Load marks from a file</source>
        <translation>Wczytaj oznaczenia z pliku</translation>
    </message>
    <message>
        <source>Save the marks?</source>
        <translation>Zapisać oznaczenia?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Save Marks</source>
        <translation>Zapisz oznaczenia</translation>
    </message>
    <message>
        <source>Marks saved</source>
        <translation>Oznaczenia zapisane</translation>
    </message>
    <message>
        <source>Load Marks</source>
        <translation>Wczytaj oznaczenia</translation>
    </message>
    <message>
        <source>Marks loaded</source>
        <translation>Oznaczenia wczytane</translation>
    </message>
    <message>
        <source>Carve away everything marked UnImportant</source>
        <translation>Wytnij wszystko, co oznaczono jako Nieważne</translation>
    </message>
    <message>
        <source>Removing the marked content...</source>
        <translation>Usuwanie zaznaczonej zawartości...</translation>
    </message>
    <message>
        <source>Find the faces in the photo and mark them Important</source>
        <translation>Znajdź twarze na zdjęciu i oznacz je jako Ważne</translation>
    </message>
    <message>
        <source>Finding faces...</source>
        <translation>Wyszukiwanie twarzy...</translation>
    </message>
    <message>
        <source>the pasted image</source>
        <translation>wklejonym obrazem</translation>
    </message>
    <message>
        <source>Morphane was not closed properly. Restore your work on %1?</source>
        <translation>Morphane nie został poprawnie zamknięty. Przywrócić pracę nad %1?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>The recovery files in %1 could not be removed.</source>
        <translation>Nie udało się usunąć plików odzyskiwania w %1.</translation>
    </message>
    <message>
        <source>The recovery files in %1 could not be removed: %2.</source>
        <translation>Nie udało się usunąć plików odzyskiwania w %1: %2.</translation>
    </message>
    <message>
        <source>Morphane will try again at the next start.</source>
        <translation>Morphane spróbuje ponownie przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>They were set aside in %1.</source>
        <translation>Zostały odłożone do %1.</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but its recovery files cannot be read.</source>
        <translation>Morphane nie został poprawnie zamknięty, ale jego plików odzyskiwania nie można odczytać.</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but your work on %1 could not be read and is lost.</source>
        <translation>Morphane nie został poprawnie zamknięty, ale pracy nad %1 nie udało się odczytać i została utracona.</translation>
    </message>
    <message>
        <source>Its recovery files were removed.</source>
        <translation>Pliki odzyskiwania zostały usunięte.</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but your work on %1 cannot be restored: the file %2 cannot be read.</source>
        <translation>Morphane nie został poprawnie zamknięty, ale nie można przywrócić pracy nad %1: nie można odczytać pliku %2.</translation>
    </message>
    <message>
        <source>Keep its recovery files for a later start?</source>
        <translation>Zachować pliki odzyskiwania do następnego uruchomienia?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used (%2). Undo works, but your work cannot be recovered after a crash.</source>
        <translation>Nie można użyć folderu %1 (%2). Cofanie działa, ale po awarii nie będzie można odzyskać pracy.</translation>
    </message>
    <message>
        <source>File saved. The transparent parts were filled with white.</source>
        <translation>Plik zapisany. Przezroczyste obszary wypełniono bielą.</translation>
    </message>
    <message>
        <source>File saved without its metadata: this file type has no place for them.</source>
        <translation>Plik zapisano bez metadanych: ten typ pliku nie ma na nie miejsca.</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>Save &amp;Marks...</source>
        <translation>Zapisz oz&amp;naczenia...</translation>
    </message>
    <message>
        <source>&amp;Load Marks...</source>
        <translation>&amp;Wczytaj oznaczenia...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>&amp;Kopiuj do schowka</translation>
    </message>
    <message>
        <source>&amp;Paste from Clipboard</source>
        <translation>&amp;Wklej ze schowka</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Wyczyść listę</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Pr&amp;eferences</source>
        <translation>Pre&amp;ferencje</translation>
    </message>
    <message>
        <source>C&amp;lear Selection</source>
        <translation>Wyczyść &amp;zaznaczenie</translation>
    </message>
    <message>
        <source>Re&amp;size</source>
        <translation>Zmień &amp;rozmiar</translation>
    </message>
    <message>
        <source>Remove &amp;Marked</source>
        <translation>&amp;Usuń zaznaczone</translation>
    </message>
    <message>
        <source>Mark &amp;Faces</source>
        <translation>Zaznacz &amp;twarze</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Powiększ</translation>
    </message>
    <message>
        <source>&amp;Normal View</source>
        <translation>Widok &amp;normalny</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Po&amp;mniejsz</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit</source>
        <translation>&amp;Dopasuj do okna</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Welcome</source>
        <translation>Po&amp;witanie</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>Ostatnie p&amp;liki</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
</context>
<context>
    <name>MorphaneCommandLine</name>
    <message>
        <source>Show this help.</source>
        <translation>Pokaż tę pomoc.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Pokaż wersję.</translation>
    </message>
    <message>
        <source>Resizes pictures by seam carving: paint what must survive and what may go, then choose the new size.</source>
        <translation>Zmienia rozmiar obrazów metodą seam carving: zaznacz, co musi zostać, a co może zniknąć, a potem wybierz nowy rozmiar.</translation>
    </message>
    <message>
        <source>A picture to open.</source>
        <translation>Obraz do otwarcia.</translation>
    </message>
</context>
<context>
    <name>OpenFilters</name>
    <message>
        <source>All images</source>
        <translation>Wszystkie obrazy</translation>
    </message>
    <message>
        <source>Camera raw</source>
        <extracomment>The family of the files of digital cameras&apos; sensors (DNG, CR2, NEF, ...).</extracomment>
        <translation>RAW z aparatu</translation>
    </message>
    <message>
        <source>Other images</source>
        <extracomment>The images of every format without a filter of its own.</extracomment>
        <translation>Inne obrazy</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>The changes to the image could not be read and are lost: the photo is restored as it was opened.</source>
        <translation>Nie udało się odczytać zmian w obrazie i zostały utracone: zdjęcie zostanie przywrócone w stanie z chwili otwarcia.</translation>
    </message>
    <message>
        <source>The marks do not fit the photo and are lost.</source>
        <translation>Oznaczenia nie pasują do zdjęcia i zostały utracone.</translation>
    </message>
    <message>
        <source>The marks could not be read and are lost.</source>
        <translation>Nie udało się odczytać oznaczeń i zostały utracone.</translation>
    </message>
    <message>
        <source>The Important marks could not be read and are lost.</source>
        <translation>Nie udało się odczytać oznaczeń „Ważne” i zostały utracone.</translation>
    </message>
    <message>
        <source>The UnImportant marks could not be read and are lost.</source>
        <translation>Nie udało się odczytać oznaczeń „Nieważne” i zostały utracone.</translation>
    </message>
</context>
<context>
    <name>RemovalMessages</name>
    <message>
        <source>Nothing is marked UnImportant. Mark in red what should go first.</source>
        <translation>Nic nie oznaczono jako Nieważne. Najpierw zaznacz na czerwono to, co ma zniknąć.</translation>
    </message>
    <message>
        <source>The marked region cannot be removed without carving through Important marks. Nothing was changed.</source>
        <translation>Zaznaczonego obszaru nie da się usunąć bez przecięcia ważnych oznaczeń. Nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>Cannot remove the marked region.</source>
        <translation>Nie można usunąć zaznaczonego obszaru.</translation>
    </message>
</context>
<context>
    <name>RemoveDlg</name>
    <message>
        <source>Remove Marked</source>
        <translation>Usuń zaznaczone</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>The way that needs fewer seams</source>
        <translation>Kierunek wymagający mniej szwów</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>Take away columns: the picture gets narrower</source>
        <translation>Usuń kolumny: obraz staje się węższy</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>Take away rows: the picture gets lower</source>
        <translation>Usuń wiersze: obraz staje się niższy</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>Restore the original size</source>
        <translation>Przywróć pierwotny rozmiar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ResizeCommandLine</name>
    <message>
        <source>Target size; each side a number of pixels or a percentage of the picture&apos;s (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;); an empty side stays as it is.</source>
        <translation>Rozmiar docelowy; każdy bok w pikselach lub w procentach boku obrazu (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;); pusty bok pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>A marks file saved by Morphane (one input), or a folder holding NAME-marks.png for each input NAME.ext; an input without its marks file there is resized without marks.</source>
        <translation>Plik oznaczeń zapisany przez Morphane (jedno wejście) albo folder z NAME-marks.png dla każdego wejścia NAME.ext; wejście bez swojego pliku oznaczeń jest skalowane bez oznaczeń.</translation>
    </message>
    <message>
        <source>A grey mask: white is Important (one input).</source>
        <translation>Szara maska: biel oznacza Ważne (jedno wejście).</translation>
    </message>
    <message>
        <source>A grey mask: white is UnImportant (one input).</source>
        <translation>Szara maska: biel oznacza Nieważne (jedno wejście).</translation>
    </message>
    <message>
        <source>The output file (one input) or an existing folder, where each output keeps its input&apos;s name; the format follows the suffix.</source>
        <translation>Plik wyjściowy (jedno wejście) lub istniejący folder, w którym każde wyjście zachowuje nazwę swojego wejścia; format wynika z rozszerzenia.</translation>
    </message>
    <message>
        <source>Quality of the lossy formats (JPEG, WebP, AVIF, HEIC, JPEG XL) from 0 to 100; default: the quality Morphane last saved one with (85 at first).</source>
        <translation>Jakość formatów stratnych (JPEG, WebP, AVIF, HEIC, JPEG XL) od 0 do 100; domyślnie: jakość, z jaką Morphane ostatnio zapisał obraz w jednym z nich (na początku 85).</translation>
    </message>
    <message>
        <source>Pictures resized at once; default: the number of cores this process may run on, as its CPU affinity and its control group&apos;s CPU quota allow.</source>
        <translation>Liczba obrazów skalowanych jednocześnie; domyślnie: liczba rdzeni, na których ten proces może działać, na ile pozwalają jego powinowactwo procesora i limit procesora jego grupy kontrolnej.</translation>
    </message>
    <message>
        <source>Replace existing outputs; otherwise they are refused.</source>
        <translation>Zastąp istniejące pliki wyjściowe; w przeciwnym razie są odrzucane.</translation>
    </message>
    <message>
        <source>Skip the pictures whose output exists already, as when a batch is started again after an interruption; not with --overwrite.</source>
        <translation>Pomiń obrazy, których plik wyjściowy już istnieje, np. gdy partia jest uruchamiana ponownie po przerwaniu; nie razem z --overwrite.</translation>
    </message>
    <message>
        <source>Show on the error stream how many pictures are resized at once, and what the image libraries say of each picture.</source>
        <translation>Pokaż na wyjściu błędów, ile obrazów jest skalowanych jednocześnie i co biblioteki obrazów zgłaszają o każdym obrazie.</translation>
    </message>
    <message>
        <source>--skip-existing and --overwrite exclude each other: give one of them.</source>
        <translation>--skip-existing i --overwrite wykluczają się wzajemnie: podaj jedną z nich.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Pokaż tę pomoc.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Pokaż wersję.</translation>
    </message>
    <message>
        <source>Resizes pictures by seam carving, as Morphane does, without a window.</source>
        <translation>Zmienia rozmiar obrazów metodą seam carving, tak jak Morphane, bez okna.</translation>
    </message>
    <message>
        <source>The pictures to resize.</source>
        <translation>Obrazy do przeskalowania.</translation>
    </message>
    <message>
        <source>Invalid size %1: give WxH, each side in pixels or percent (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;).</source>
        <translation>Nieprawidłowy rozmiar %1: podaj WxH, każdy bok w pikselach lub procentach (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;).</translation>
    </message>
    <message>
        <source>Invalid quality %1: give a number from 0 to 100.</source>
        <translation>Nieprawidłowa jakość %1: podaj liczbę od 0 do 100.</translation>
    </message>
    <message>
        <source>Invalid number of jobs %1: give a number from 1 up.</source>
        <translation>Nieprawidłowa liczba zadań %1: podaj liczbę od 1 wzwyż.</translation>
    </message>
    <message>
        <source>No input: name the pictures to resize.</source>
        <translation>Brak wejścia: podaj obrazy do przeskalowania.</translation>
    </message>
    <message>
        <source>No output: give a file or a folder with -o.</source>
        <translation>Brak wyjścia: podaj plik lub folder opcją -o.</translation>
    </message>
    <message>
        <source>--keep and --discard take one input only.</source>
        <translation>--keep i --discard działają tylko z jednym wejściem.</translation>
    </message>
    <message>
        <source>The output folder %1 does not exist.</source>
        <translation>Folder wyjściowy %1 nie istnieje.</translation>
    </message>
    <message>
        <source>Several inputs need an output folder; %1 is a file.</source>
        <translation>Kilka wejść wymaga folderu wyjściowego; %1 jest plikiem.</translation>
    </message>
    <message>
        <source>A marks file fits one input; for several, give a folder of marks files.</source>
        <translation>Plik oznaczeń pasuje do jednego wejścia; dla kilku podaj folder plików oznaczeń.</translation>
    </message>
    <message>
        <source>%1 and %2 would both be written to %3.</source>
        <translation>%1 i %2 zostałyby zapisane do tego samego pliku %3.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every picture was resized or skipped, 1 when some failed,
2 for a usage error, 130 when interrupted by Ctrl+C (143 by SIGTERM).
An interrupted run leaves no partial output; run again with --skip-existing,
it does what was left.</source>
        <translation>Kod wyjścia: 0, gdy przeskalowano lub pominięto wszystkie obrazy, 1, gdy niektóre się nie udały,
2 przy błędzie użycia, 130 po przerwaniu klawiszami Ctrl+C (143 przez SIGTERM).
Przerwane działanie nie pozostawia niepełnych plików wyjściowych; uruchomione ponownie
z --skip-existing wykonuje to, co zostało.</translation>
    </message>
    <message>
        <source>Pictures resized at once: %1.</source>
        <translation>Liczba obrazów skalowanych jednocześnie: %1.</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <translation>Spróbuj --help.</translation>
    </message>
    <message>
        <source>Instead of resizing, carve away what is marked UnImportant (by -m or --discard) and bring the picture back to its size, as Remove Marked does in Morphane.</source>
        <translation>Zamiast zmieniać rozmiar, wycina to, co zaznaczono jako Nieważne (przez -m lub --discard), i przywraca obrazowi jego rozmiar, tak jak Usuń zaznaczone w Morphane.</translation>
    </message>
    <message>
        <source>With --remove: keep the narrower or lower picture instead of restoring the original size.</source>
        <translation>Z --remove: zachowuje węższy lub niższy obraz zamiast przywracać pierwotny rozmiar.</translation>
    </message>
    <message>
        <source>With --remove: which way the seams run: auto (the way needing fewer seams), horizontal (the picture gets narrower) or vertical (lower); default: auto.</source>
        <translation>Z --remove: w którą stronę biegną szwy: auto (kierunek wymagający mniej szwów), horizontal (obraz staje się węższy) lub vertical (niższy); domyślnie: auto.</translation>
    </message>
    <message>
        <source>--no-restore and --direction go with --remove only.</source>
        <translation>--no-restore i --direction działają tylko z --remove.</translation>
    </message>
    <message>
        <source>--remove takes no size: the picture keeps its own, or with --no-restore loses what is carved away.</source>
        <translation>--remove nie przyjmuje rozmiaru: obraz zachowuje własny albo z --no-restore traci to, co wycięto.</translation>
    </message>
    <message>
        <source>--remove needs the marks of what to remove: give them with -m or --discard.</source>
        <translation>--remove potrzebuje oznaczeń tego, co ma zniknąć: podaj je przez -m lub --discard.</translation>
    </message>
    <message>
        <source>Invalid direction %1: give auto, horizontal or vertical.</source>
        <translation>Nieprawidłowy kierunek %1: podaj auto, horizontal lub vertical.</translation>
    </message>
    <message>
        <source>No target size: give one with -s, or remove the marked content with --remove.</source>
        <translation>Brak rozmiaru docelowego: podaj go opcją -s albo usuń zaznaczoną treść opcją --remove.</translation>
    </message>
    <message>
        <source>Find the faces in each picture and mark them Important, with the marks of -m and --keep; with --remove, faces stop a removal that would carve through them.</source>
        <translation>Znajdź twarze na każdym obrazie i oznacz je jako Ważne, razem z oznaczeniami z -m i --keep; z --remove twarze zatrzymują usuwanie, które by przez nie przecięło.</translation>
    </message>
    <message>
        <source>The input &quot;%1&quot; names no file.</source>
        <translation>Wejście „%1” nie wskazuje żadnego pliku.</translation>
    </message>
    <message>
        <source>The share of the size change made by seam carving, from 0 to 100 percent; a smooth scale makes the rest, after the carving. 0 is a plain scale; default: 100.</source>
        <translation>Część zmiany rozmiaru wykonywana przez wycinanie szwów, od 0 do 100 procent; resztę robi potem gładkie skalowanie. 0 to zwykłe skalowanie; domyślnie: 100.</translation>
    </message>
    <message>
        <source>For a size below what the Important marks allow: refuse it (refuse, the default), or carve as far as the marks allow and scale the rest (scale).</source>
        <translation>Dla rozmiaru poniżej tego, na co pozwalają ważne oznaczenia: odrzucić go (refuse, domyślnie) albo wycinać tak daleko, jak pozwalają oznaczenia, i skalować resztę (scale).</translation>
    </message>
    <message>
        <source>What the seams avoid: the brightness gradient (sobel) or the gradient across the seam, which keeps straight outlines and is faster (across); default: the choice in Morphane&apos;s Preferences (sobel at first).</source>
        <translation>Czego unikają szwy: gradientu jasności (sobel) lub gradientu w poprzek szwu, który zachowuje proste kontury i jest szybszy (across); domyślnie: wybór w Preferencjach Morphane (na początku sobel).</translation>
    </message>
    <message>
        <source>--amount and --fit go with a size only: a removal carves all it takes.</source>
        <translation>--amount i --fit idą tylko z rozmiarem: usuwanie wycina wszystko, czego potrzebuje.</translation>
    </message>
    <message>
        <source>Invalid amount %1: give a number from 0 to 100.</source>
        <translation>Nieprawidłowa część %1: podaj liczbę od 0 do 100.</translation>
    </message>
    <message>
        <source>Invalid fit %1: give refuse or scale.</source>
        <translation>Nieprawidłowe dopasowanie %1: podaj refuse lub scale.</translation>
    </message>
    <message>
        <source>Invalid energy %1: give sobel or across.</source>
        <translation>Nieprawidłowa energia %1: podaj sobel lub across.</translation>
    </message>
</context>
<context>
    <name>ResizeDlg</name>
    <message>
        <source>Maximize</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Ustawienia predefiniowane</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Enter new image size</source>
        <translation>Podaj nowy rozmiar obrazu</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Podgląd na żywo</translation>
    </message>
    <message>
        <source>The share of the size change made by seam carving; a smooth scale makes the rest. 0 % is a plain scale.</source>
        <translation>Część zmiany rozmiaru wykonywana przez wycinanie szwów; resztę robi gładkie skalowanie. 0 % to zwykłe skalowanie.</translation>
    </message>
    <message>
        <source>Content-aware</source>
        <translation>Według treści</translation>
    </message>
    <message>
        <source>Carve as far as the marks allow, scale the rest</source>
        <translation>Wycinać tak daleko, jak pozwalają oznaczenia, resztę skalować</translation>
    </message>
    <message>
        <source>The marks allow down to %1 px</source>
        <translation>Oznaczenia pozwalają do %1 px</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Piksele</translation>
    </message>
    <message>
        <source>Percent</source>
        <extracomment>The size in percent of the picture&apos;s size.</extracomment>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Zachowaj proporcje</translation>
    </message>
    <message>
        <source>Typing one side sets the other, in the proportions of the size shown</source>
        <translation>Wpisanie jednego boku ustawia drugi w proporcjach pokazanego rozmiaru</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Application Language</source>
        <translation>Język programu</translation>
    </message>
    <message>
        <source>Auto Adjust Marker Size</source>
        <translation>Automatycznie dopasowuj rozmiar pędzla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Ask to save marks</source>
        <translation>Pytaj o zapisanie oznaczeń</translation>
    </message>
    <message>
        <source>Mark faces when a photo opens</source>
        <translation>Zaznaczaj twarze po otwarciu zdjęcia</translation>
    </message>
    <message>
        <source>Brightness gradient (Sobel)</source>
        <translation>Gradient jasności (Sobel)</translation>
    </message>
    <message>
        <source>Gradient across the seam (keeps outlines, faster)</source>
        <translation>Gradient w poprzek szwu (zachowuje kontury, szybszy)</translation>
    </message>
    <message>
        <source>Seam energy</source>
        <translation>Energia szwów</translation>
    </message>
</context>
<context>
    <name>WelcomeDlg</name>
    <message>
        <source>Show this on startup</source>
        <translation>Pokazuj przy uruchomieniu</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Subskrybuj</translation>
    </message>
    <message>
        <source>Join our newsletter to stay tuned about news, discounts and freebies.</source>
        <translation>Zapisz się do naszego newslettera, aby otrzymywać informacje o nowościach, rabatach i gratisach.</translation>
    </message>
    <message>
        <source>Your Email:</source>
        <translation>Twój adres e-mail:</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Witamy</translation>
    </message>
    <message>
        <source>Empty email</source>
        <translation>Nie podano adresu e-mail</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>The disk is full.</source>
        <translation>Dysk jest pełny.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Odmowa dostępu.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Folder nie istnieje.</translation>
    </message>
    <message>
        <source>The file system is read-only.</source>
        <translation>System plików jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>This file type cannot be written.</source>
        <translation>Nie można zapisać pliku tego typu.</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>Nie udało się zakodować obrazu.</translation>
    </message>
    <message>
        <source>The metadata could not be written.</source>
        <translation>Nie udało się zapisać metadanych.</translation>
    </message>
</context>
</TS>
