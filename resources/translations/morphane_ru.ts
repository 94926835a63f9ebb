<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>BatchDisplay</name>
    <message>
        <source>Interrupted.</source>
        <translation>Прервано.</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>остановлено</translation>
    </message>
    <message>
        <source>Done: %1, failed: %2, stopped: %3, time: %4 s</source>
        <translation>Готово: %1, с ошибкой: %2, остановлено: %3, время: %4 с</translation>
    </message>
    <message>
        <source>Done: %1, skipped: %2, failed: %3, stopped: %4, time: %5 s</source>
        <translation>Готово: %1, пропущено: %2, с ошибкой: %3, остановлено: %4, время: %5 с</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>пропущено</translation>
    </message>
</context>
<context>
    <name>CarvingJobRunner</name>
    <message>
        <source>%1 exists already; --overwrite replaces it, --skip-existing skips it.</source>
        <translation>%1 уже существует; --overwrite заменяет его, --skip-existing пропускает его.</translation>
    </message>
    <message>
        <source>The size %1x%2 is out of range for this picture: from %3x%4 to %5x%6.</source>
        <translation>Размер %1x%2 вне допустимого диапазона для этого изображения: от %3x%4 до %5x%6.</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>Файл не найден.</translation>
    </message>
    <message>
        <source>Cannot read the file.</source>
        <translation>Не удаётся прочитать файл.</translation>
    </message>
    <message>
        <source>No such file: %1.</source>
        <translation>Файл не найден: %1.</translation>
    </message>
    <message>
        <source>The marks allow down to %1x%2 for this picture, not %3x%4; --fit scale carves that far and scales the rest.</source>
        <translation>Пометки позволяют уменьшить это изображение до %1x%2, но не до %3x%4; --fit scale вырезает до этого размера и масштабирует остальное.</translation>
    </message>
    <message>
        <source>The transparent parts were filled with white.</source>
        <translation>Прозрачные области залиты белым.</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Preview: %1 x %2</source>
        <translation>Предпросмотр: %1 × %2</translation>
    </message>
    <message>
        <source>Preview: %1 x %2, full detail</source>
        <translation>Предпросмотр: %1 × %2, полное разрешение</translation>
    </message>
    <message>
        <source>No faces found.</source>
        <translation>Лица не найдены.</translation>
    </message>
    <message>
        <source>Marked 1 face.</source>
        <translation>Отмечено 1 лицо.</translation>
    </message>
    <message numerus="yes">
        <source>Marked %n faces.</source>
        <translation>
            <numerusform>Отмечено %n лицо.</numerusform>
            <numerusform>Отмечено %n лица.</numerusform>
            <numerusform>Отмечено %n лиц.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is not enough space to keep the undo history for this change. Nothing was changed.</source>
        <translation>Недостаточно места для хранения истории отмены этого изменения. Ничего не изменено.</translation>
    </message>
</context>
<context>
    <name>FaceShapeModel</name>
    <message>
        <source>Cannot read the face shape model %1: heads are marked as wider ellipses.</source>
        <translation>Не удаётся прочитать модель формы лица %1: головы отмечаются более широкими эллипсами.</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>The marks in %1 do not fit this image.</source>
        <translation>Пометки в %1 не подходят к этому изображению.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <extracomment>The reason a FIFO, a socket, a device or a folder is not read.</extracomment>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>Cannot resize the image.</source>
        <translation>Не удаётся изменить размер изображения.</translation>
    </message>
    <message>
        <source>This kind of file is not supported.</source>
        <extracomment>The reason a file no image reader knows is not read.</extracomment>
        <translation>Этот тип файлов не поддерживается.</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete.</source>
        <extracomment>The reason a picture that cannot be decoded whole is not read.</extracomment>
        <translation>Файл повреждён или неполон.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Morphane Help</source>
        <translation>Справка Morphane</translation>
    </message>
    <message>
        <source>Find in the guide</source>
        <translation>Найти в руководстве</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не найдено</translation>
    </message>
    <message>
        <source>Tutorials on the web</source>
        <translation>Уроки в интернете</translation>
    </message>
    <message>
        <source>The user&apos;s guide cannot be found.</source>
        <translation>Руководство пользователя не найдено.</translation>
    </message>
    <message>
        <source>No browser could open %1.</source>
        <translation>Ни один браузер не смог открыть %1.</translation>
    </message>
</context>
<context>
    <name>HistoryFolder</name>
    <message>
        <source>permission denied</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>это не папка</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>файловая система только для чтения</translation>
    </message>
    <message>
        <source>no space left</source>
        <translation>нет свободного места</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open an existing file</source>
        <translation>Открыть существующий файл</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save the image</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>Сохранить изображение под новым именем</translation>
    </message>
    <message>
        <source>Close this image</source>
        <translation>Закрыть это изображение</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Выйти из программы</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Копировать изображение в буфер обмена</translation>
    </message>
    <message>
        <source>Load the image from clipboard</source>
        <translation>Загрузить изображение из буфера обмена</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Отменить последнее действие</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Повторить последнее отменённое действие</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>Изменяет общие настройки программы</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Изменить размер</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Обычный размер</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Показать сведения о программе</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>Показать справку по программе</translation>
    </message>
    <message>
        <source>Show the application&apos;s Welcome </source>
        <translation>Показать экран приветствия программы</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Erase markings</source>
        <translation>Стереть пометки</translation>
    </message>
    <message>
        <source>UnImportant</source>
        <translation>Неважное</translation>
    </message>
    <message>
        <source>Mark Unimportant features</source>
        <translation>Отметить неважные области</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Важное</translation>
    </message>
    <message>
        <source>Mark Important features</source>
        <translation>Отметить важные области</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Кисть</translation>
    </message>
    <message>
        <source>Paint over object you want to select</source>
        <translation>Закрасьте объект, который хотите выделить</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Лассо</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>Создаёт выделение от руки</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Многоугольное лассо</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>Создаёт многоугольное выделение.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Marker
Size</source>
        <translation>Размер
кисти</translation>
    </message>
    <message>
        <source>Resizing...</source>
        <translation>Изменение размера...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>Изображение было изменено.
Сохранить изменения?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Открыть изображение</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>Не удаётся прочитать файл %1.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Файл загружен</translation>
    </message>
    <message>
        <source>Cannot read image from clipboard.</source>
        <translation>Не удаётся прочитать изображение из буфера обмена.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Не удаётся записать файл %1.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Файл сохранён</translation>
    </message>
    <message>
        <source>Size not changed.</source>
        <translation>Размер не изменён.</translation>
    </message>
    <message>
        <source>Save the marks in a file</source>
        <translation>Сохранить пометки в файл</translation>
    </message>
    <message>
        <source>Load marks from a file</source>
        <translation>Загрузить пометки из файла</translation>
    </message>
    <message>
        <source>Save the marks?</source>
        <translation>Сохранить пометки?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Save Marks</source>
        <translation>Сохранить пометки</translation>
    </message>
    <message>
        <source>Marks saved</source>
        <translation>Пометки сохранены</translation>
    </message>
    <message>
        <source>Load Marks</source>
        <translation>Загрузить пометки</translation>
    </message>
    <message>
        <source>Marks loaded</source>
        <translation>Пометки загружены</translation>
    </message>
    <message>
        <source>Carve away everything marked UnImportant</source>
        <translation>Вырезать всё, что отмечено как Неважное</translation>
    </message>
    <message>
        <source>Removing the marked content...</source>
        <translation>Удаление отмеченного содержимого...</translation>
    </message>
    <message>
        <source>Find the faces in the photo and mark them Important</source>
        <translation>Найти лица на фото и отметить их как Важное</translation>
    </message>
    <message>
        <source>Finding faces...</source>
        <translation>Поиск лиц...</translation>
    </message>
    <message>
        <source>the pasted image</source>
        <translation>вставленным изображением</translation>
    </message>
    <message>
        <source>Morphane was not closed properly. Restore your work on %1?</source>
        <translation>Morphane был закрыт некорректно. Восстановить работу над %1?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>The recovery files in %1 could not be removed.</source>
        <translation>Не удалось удалить файлы восстановления в %1.</translation>
    </message>
    <message>
        <source>The recovery files in %1 could not be removed: %2.</source>
        <translation>Не удалось удалить файлы восстановления в %1: %2.</translation>
    </message>
    <message>
        <source>Morphane will try again at the next start.</source>
        <translation>Morphane попробует снова при следующем запуске.</translation>
    </message>
    <message>
        <source>They were set aside in %1.</source>
        <translation>Они отложены в %1.</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but its recovery files cannot be read.</source>
        <translation>Morphane был закрыт некорректно, но его файлы восстановления не удаётся прочитать.</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but your work on %1 could not be read and is lost.</source>
        <translation>Morphane был закрыт некорректно, но работу над %1 не удалось прочитать, и она потеряна.</translation>
    </message>
    <message>
        <source>Its recovery files were removed.</source>
        <translation>Файлы восстановления удалены.</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but your work on %1 cannot be restored: the file %2 cannot be read.</source>
        <translation>Morphane был закрыт некорректно, но работу над %1 нельзя восстановить: не удаётся прочитать файл %2.</translation>
    </message>
    <message>
        <source>Keep its recovery files for a later start?</source>
        <translation>Оставить файлы восстановления до следующего запуска?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used (%2). Undo works, but your work cannot be recovered after a crash.</source>
        <translation>Папку %1 нельзя использовать (%2). Отмена действий работает, но после сбоя вашу работу восстановить не удастся.</translation>
    </message>
    <message>
        <source>File saved. The transparent parts were filled with white.</source>
        <translation>Файл сохранён. Прозрачные области залиты белым.</translation>
    </message>
    <message>
        <source>File saved without its metadata: this file type has no place for them.</source>
        <translation>Файл сохранён без метаданных: в файле этого типа для них нет места.</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>Save &amp;Marks...</source>
        <translation>Сохранить &amp;пометки...</translation>
    </message>
    <message>
        <source>&amp;Load Marks...</source>
        <translation>&amp;Загрузить пометки...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Закр&amp;ыть</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>&amp;Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>&amp;Paste from Clipboard</source>
        <translation>&amp;Вставить из буфера обмена</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Очистить список</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Pr&amp;eferences</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>C&amp;lear Selection</source>
        <translation>&amp;Снять выделение</translation>
    </message>
    <message>
        <source>Re&amp;size</source>
        <translation>&amp;Изменить размер</translation>
    </message>
    <message>
        <source>Remove &amp;Marked</source>
        <translation>&amp;Удалить отмеченное</translation>
    </message>
    <message>
        <source>Mark &amp;Faces</source>
        <translation>Отметить &amp;лица</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>&amp;Normal View</source>
        <translation>&amp;Обычный размер</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit</source>
        <translation>По &amp;размеру окна</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Welcome</source>
        <translation>&amp;Приветствие</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>&amp;Недавние файлы</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
</context>
<context>
    <name>MorphaneCommandLine</name>
    <message>
        <source>Show this help.</source>
        <translation>Показать эту справку.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Показать версию.</translation>
    </message>
    <message>
        <source>Resizes pictures by seam carving: paint what must survive and what may go, then choose the new size.</source>
        <translation>Изменяет размер изображений методом seam carving: отметьте, что должно остаться и что может исчезнуть, затем выберите новый размер.</translation>
    </message>
    <message>
        <source>A picture to open.</source>
        <translation>Изображение для открытия.</translation>
    </message>
</context>
<context>
    <name>OpenFilters</name>
    <message>
        <source>All images</source>
        <translation>Все изображения</translation>
    </message>
    <message>
        <source>Camera raw</source>
        <extracomment>The family of the files of digital cameras&apos; sensors (DNG, CR2, NEF, ...).</extracomment>
        <translation>RAW-файлы камер</translation>
    </message>
    <message>
        <source>Other images</source>
        <extracomment>The images of every format without a filter of its own.</extracomment>
        <translation>Другие изображения</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>The changes to the image could not be read and are lost: the photo is restored as it was opened.</source>
        <translation>Изменения изображения не удалось прочитать, и они потеряны: фотография восстановлена в том виде, в каком была открыта.</translation>
    </message>
    <message>
        <source>The marks do not fit the photo and are lost.</source>
        <translation>Пометки не подходят к фотографии и потеряны.</translation>
    </message>
    <message>
        <source>The marks could not be read and are lost.</source>
        <translation>Пометки не удалось прочитать, и они потеряны.</translation>
    </message>
    <message>
        <source>The Important marks could not be read and are lost.</source>
        <translation>Пометки «Важное» не удалось прочитать, и они потеряны.</translation>
    </message>
    <message>
        <source>The UnImportant marks could not be read and are lost.</source>
        <translation>Пометки «Неважное» не удалось прочитать, и они потеряны.</translation>
    </message>
</context>
<context>
    <name>RemovalMessages</name>
    <message>
        <source>Nothing is marked UnImportant. Mark in red what should go first.</source>
        <translation>Ничего не отмечено как Неважное. Сначала отметьте красным то, что нужно убрать.</translation>
    </message>
    <message>
        <source>The marked region cannot be removed without carving through Important marks. Nothing was changed.</source>
        <translation>Отмеченную область нельзя удалить, не разрезав важные отметки. Ничего не изменено.</translation>
    </message>
    <message>
        <source>Cannot remove the marked region.</source>
        <translation>Не удаётся удалить отмеченную область.</translation>
    </message>
</context>
<context>
    <name>RemoveDlg</name>
    <message>
        <source>Remove Marked</source>
        <translation>Удалить отмеченное</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>The way that needs fewer seams</source>
        <translation>Направление, требующее меньше швов</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Take away columns: the picture gets narrower</source>
        <translation>Убрать столбцы: изображение станет уже</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>Take away rows: the picture gets lower</source>
        <translation>Убрать строки: изображение станет ниже</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Restore the original size</source>
        <translation>Восстановить исходный размер</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ResizeCommandLine</name>
    <message>
        <source>Target size; each side a number of pixels or a percentage of the picture&apos;s (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;); an empty side stays as it is.</source>
        <translation>Целевой размер; каждая сторона в пикселях или в процентах от стороны изображения (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;); пустая сторона остаётся прежней.</translation>
    </message>
    <message>
        <source>A marks file saved by Morphane (one input), or a folder holding NAME-marks.png for each input NAME.ext; an input without its marks file there is resized without marks.</source>
        <translation>Файл отметок, сохранённый Morphane (один входной файл), или папка с NAME-marks.png для каждого входного NAME.ext; входной файл без своего файла отметок там масштабируется без отметок.</translation>
    </message>
    <message>
        <source>A grey mask: white is Important (one input).</source>
        <translation>Серая маска: белое — Важное (один входной файл).</translation>
    </message>
    <message>
        <source>A grey mask: white is UnImportant (one input).</source>
        <translation>Серая маска: белое — Неважное (один входной файл).</translation>
    </message>
    <message>
        <source>The output file (one input) or an existing folder, where each output keeps its input&apos;s name; the format follows the suffix.</source>
        <translation>Выходной файл (один входной) или существующая папка, где каждый результат сохраняет имя входного файла; формат определяется расширением.</translation>
    </message>
    <message>
        <source>Quality of the lossy formats (JPEG, WebP, AVIF, HEIC, JPEG XL) from 0 to 100; default: the quality Morphane last saved one with (85 at first).</source>
        <translation>Качество форматов со сжатием с потерями (JPEG, WebP, AVIF, HEIC, JPEG XL) от 0 до 100; по умолчанию: качество, с которым Morphane последний раз сохранил изображение в одном из них (сначала 85).</translation>
    </message>
    <message>
        <source>Pictures resized at once; default: the number of cores this process may run on, as its CPU affinity and its control group&apos;s CPU quota allow.</source>
        <translation>Сколько изображений обрабатывать одновременно; по умолчанию: число ядер, на которых этот процесс может выполняться, насколько позволяют его привязка к процессорам и квота процессора его контрольной группы.</translation>
    </message>
    <message>
        <source>Replace existing outputs; otherwise they are refused.</source>
        <translation>Заменять существующие результаты; иначе они отклоняются.</translation>
    </message>
    <message>
        <source>Skip the pictures whose output exists already, as when a batch is started again after an interruption; not with --overwrite.</source>
        <translation>Пропускать изображения, результат которых уже существует, например при повторном запуске пакета после прерывания; не вместе с --overwrite.</translation>
    </message>
    <message>
        <source>Show on the error stream how many pictures are resized at once, and what the image libraries say of each picture.</source>
        <translation>Показывать в потоке ошибок, сколько изображений обрабатывается одновременно и что библиотеки изображений сообщают о каждом изображении.</translation>
    </message>
    <message>
        <source>--skip-existing and --overwrite exclude each other: give one of them.</source>
        <translation>--skip-existing и --overwrite исключают друг друга: укажите один из них.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Показать эту справку.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Показать версию.</translation>
    </message>
    <message>
        <source>Resizes pictures by seam carving, as Morphane does, without a window.</source>
        <translation>Изменяет размер изображений методом seam carving, как Morphane, без окна.</translation>
    </message>
    <message>
        <source>The pictures to resize.</source>
        <translation>Изображения для изменения размера.</translation>
    </message>
    <message>
        <source>Invalid size %1: give WxH, each side in pixels or percent (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;).</source>
        <translation>Неверный размер %1: укажите WxH, каждая сторона в пикселях или процентах (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;).</translation>
    </message>
    <message>
        <source>Invalid quality %1: give a number from 0 to 100.</source>
        <translation>Неверное качество %1: укажите число от 0 до 100.</translation>
    </message>
    <message>
        <source>Invalid number of jobs %1: give a number from 1 up.</source>
        <translation>Неверное число заданий %1: укажите число от 1 и больше.</translation>
    </message>
    <message>
        <source>No input: name the pictures to resize.</source>
        <translation>Нет входных файлов: укажите изображения для изменения размера.</translation>
    </message>
    <message>
        <source>No output: give a file or a folder with -o.</source>
        <translation>Не задан результат: укажите файл или папку с -o.</translation>
    </message>
    <message>
        <source>--keep and --discard take one input only.</source>
        <translation>--keep и --discard допускают только один входной файл.</translation>
    </message>
    <message>
        <source>The output folder %1 does not exist.</source>
        <translation>Папка результатов %1 не существует.</translation>
    </message>
    <message>
        <source>Several inputs need an output folder; %1 is a file.</source>
        <translation>Для нескольких входных файлов нужна папка результатов; %1 — это файл.</translation>
    </message>
    <message>
        <source>A marks file fits one input; for several, give a folder of marks files.</source>
        <translation>Файл отметок подходит для одного входного файла; для нескольких укажите папку файлов отметок.</translation>
    </message>
    <message>
        <source>%1 and %2 would both be written to %3.</source>
        <translation>%1 и %2 оба были бы записаны в %3.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every picture was resized or skipped, 1 when some failed,
2 for a usage error, 130 when interrupted by Ctrl+C (143 by SIGTERM).
An interrupted run leaves no partial output; run again with --skip-existing,
it does what was left.</source>
        <translation>Код возврата: 0, если все изображения обработаны или пропущены, 1, если некоторые не удалось,
2 при ошибке использования, 130 при прерывании Ctrl+C (143 по SIGTERM).
Прерванный запуск не оставляет неполных результатов; повторный запуск с --skip-existing
доделывает оставшееся.</translation>
    </message>
    <message>
        <source>Pictures resized at once: %1.</source>
        <translation>Одновременно обрабатывается изображений: %1.</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <translation>Попробуйте --help.</translation>
    </message>
    <message>
        <source>Instead of resizing, carve away what is marked UnImportant (by -m or --discard) and bring the picture back to its size, as Remove Marked does in Morphane.</source>
        <translation>Вместо изменения размера вырезает отмеченное как Неважное (через -m или --discard) и возвращает изображению его размер, как «Удалить отмеченное» в Morphane.</translation>
    </message>
    <message>
        <source>With --remove: keep the narrower or lower picture instead of restoring the original size.</source>
        <translation>С --remove: оставить более узкое или более низкое изображение, не восстанавливая исходный размер.</translation>
    </message>
    <message>
        <source>With --remove: which way the seams run: auto (the way needing fewer seams), horizontal (the picture gets narrower) or vertical (lower); default: auto.</source>
        <translation>С --remove: в каком направлении идут швы: auto (направление, требующее меньше швов), horizontal (изображение станет уже) или vertical (ниже); по умолчанию: auto.</translation>
    </message>
    <message>
        <source>--no-restore and --direction go with --remove only.</source>
        <translation>--no-restore и --direction действуют только вместе с --remove.</translation>
    </message>
    <message>
        <source>--remove takes no size: the picture keeps its own, or with --no-restore loses what is carved away.</source>
        <translation>--remove не принимает размер: изображение сохраняет свой или с --no-restore теряет вырезанное.</translation>
    </message>
    <message>
        <source>--remove needs the marks of what to remove: give them with -m or --discard.</source>
        <translation>--remove нужны отметки того, что удалить: укажите их через -m или --discard.</translation>
    </message>
    <message>
        <source>Invalid direction %1: give auto, horizontal or vertical.</source>
        <translation>Недопустимое направление %1: укажите auto, horizontal или vertical.</translation>
    </message>
    <message>
        <source>No target size: give one with -s, or remove the marked content with --remove.</source>
        <translation>Не задан целевой размер: укажите его с -s или удалите отмеченное содержимое с --remove.</translation>
    </message>
    <message>
        <source>Find the faces in each picture and mark them Important, with the marks of -m and --keep; with --remove, faces stop a removal that would carve through them.</source>
        <translation>Найти лица на каждом изображении и отметить их как Важное вместе с пометками из -m и --keep; с --remove лица останавливают удаление, которое прорезало бы их.</translation>
    </message>
    <message>
        <source>The input &quot;%1&quot; names no file.</source>
        <translation>Входной аргумент «%1» не указывает на файл.</translation>
    </message>
    <message>
        <source>The share of the size change made by seam carving, from 0 to 100 percent; a smooth scale makes the rest, after the carving. 0 is a plain scale; default: 100.</source>
        <translation>Доля изменения размера, выполняемая вырезанием швов, от 0 до 100 процентов; остальное после вырезания делает плавное масштабирование. 0 — простое масштабирование; по умолчанию: 100.</translation>
    </message>
    <message>
        <source>For a size below what the Important marks allow: refuse it (refuse, the default), or carve as far as the marks allow and scale the rest (scale).</source>
        <translation>Для размера меньше того, что позволяют важные пометки: отказать (refuse, по умолчанию) или вырезать, насколько позволяют пометки, и масштабировать остальное (scale).</translation>
    </message>
    <message>
        <source>What the seams avoid: the brightness gradient (sobel) or the gradient across the seam, which keeps straight outlines and is faster (across); default: the choice in Morphane&apos;s Preferences (sobel at first).</source>
        <translation>Чего избегают швы: градиента яркости (sobel) или градиента поперёк шва, который сохраняет прямые контуры и работает быстрее (across); по умолчанию: выбор в настройках Morphane (сначала sobel).</translation>
    </message>
    <message>
        <source>--amount and --fit go with a size only: a removal carves all it takes.</source>
        <translation>--amount и --fit используются только с размером: удаление вырезает всё, что нужно.</translation>
    </message>
    <message>
        <source>Invalid amount %1: give a number from 0 to 100.</source>
        <translation>Неверная доля %1: укажите число от 0 до 100.</translation>
    </message>
    <message>
        <source>Invalid fit %1: give refuse or scale.</source>
        <translation>Неверное значение --fit %1: укажите refuse или scale.</translation>
    </message>
    <message>
        <source>Invalid energy %1: give sobel or across.</source>
        <translation>Неверная энергия %1: укажите sobel или across.</translation>
    </message>
</context>
<context>
    <name>ResizeDlg</name>
    <message>
        <source>Maximize</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Предустановки</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Enter new image size</source>
        <translation>Введите новый размер изображения</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Живой предпросмотр</translation>
    </message>
    <message>
        <source>The share of the size change made by seam carving; a smooth scale makes the rest. 0 % is a plain scale.</source>
        <translation>Доля изменения размера, выполняемая вырезанием швов; остальное делает плавное масштабирование. 0 % — простое масштабирование.</translation>
    </message>
    <message>
        <source>Content-aware</source>
        <translation>С учётом содержимого</translation>
    </message>
    <message>
        <source>Carve as far as the marks allow, scale the rest</source>
        <translation>Вырезать, насколько позволяют пометки, остальное масштабировать</translation>
    </message>
    <message>
        <source>The marks allow down to %1 px</source>
        <translation>Пометки позволяют до %1 px</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Пиксели</translation>
    </message>
    <message>
        <source>Percent</source>
        <extracomment>The size in percent of the picture&apos;s size.</extracomment>
        <translation>Проценты</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Typing one side sets the other, in the proportions of the size shown</source>
        <translation>Ввод одной стороны задаёт другую в пропорциях показанного размера</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единицы</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Application Language</source>
        <translation>Язык программы</translation>
    </message>
    <message>
        <source>Auto Adjust Marker Size</source>
        <translation>Автоматически подбирать размер кисти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Ask to save marks</source>
        <translation>Предлагать сохранить пометки</translation>
    </message>
    <message>
        <source>Mark faces when a photo opens</source>
        <translation>Отмечать лица при открытии фото</translation>
    </message>
    <message>
        <source>Brightness gradient (Sobel)</source>
        <translation>Градиент яркости (Sobel)</translation>
    </message>
    <message>
        <source>Gradient across the seam (keeps outlines, faster)</source>
        <translation>Градиент поперёк шва (сохраняет контуры, быстрее)</translation>
    </message>
    <message>
        <source>Seam energy</source>
        <translation>Энергия швов</translation>
    </message>
</context>
<context>
    <name>WelcomeDlg</name>
    <message>
        <source>Show this on startup</source>
        <translation>Показывать при запуске</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Подписаться</translation>
    </message>
    <message>
        <source>Join our newsletter to stay tuned about news, discounts and freebies.</source>
        <translation>Подпишитесь на нашу рассылку, чтобы узнавать о новостях, скидках и бесплатных предложениях.</translation>
    </message>
    <message>
        <source>Your Email:</source>
        <translation>Ваш e-mail:</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>Empty email</source>
        <translation>Адрес электронной почты не указан</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>The disk is full.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Доступ запрещён.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Папка не существует.</translation>
    </message>
    <message>
        <source>The file system is read-only.</source>
        <translation>Файловая система доступна только для чтения.</translation>
    </message>
    <message>
        <source>This file type cannot be written.</source>
        <translation>Файлы этого типа не могут быть записаны.</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>Не удалось закодировать изображение.</translation>
    </message>
    <message>
        <source>The metadata could not be written.</source>
        <translation>Не удалось записать метаданные.</translation>
    </message>
</context>
</TS>
