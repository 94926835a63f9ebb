<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Open...</source>
        <translation>Открыть...</translation>
    </message>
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
        <source>Save As...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>Сохранить изображение под новым именем</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close this image</source>
        <translation>Закрыть это изображение</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Выйти из программы</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Копировать изображение в буфер обмена</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Вставить из буфера обмена</translation>
    </message>
    <message>
        <source>Load the image from clipboard</source>
        <translation>Загрузить изображение из буфера обмена</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Отменить последнее действие</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Повторить последнее отменённое действие</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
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
        <source>About</source>
        <translation>О программе</translation>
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
        <source>Welcome</source>
        <translation>Приветствие</translation>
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
        <source>Recent Files</source>
        <translation>Недавние файлы</translation>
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
        <source>Cannot resize the image.</source>
        <translation>Не удаётся изменить размер изображения.</translation>
    </message>
    <message>
        <source>Preview: %1 x %2</source>
        <translation>Предпросмотр: %1 × %2</translation>
    </message>
    <message>
        <source>Save Marks...</source>
        <translation>Сохранить пометки...</translation>
    </message>
    <message>
        <source>Save the marks in a file</source>
        <translation>Сохранить пометки в файл</translation>
    </message>
    <message>
        <source>Load Marks...</source>
        <translation>Загрузить пометки...</translation>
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
        <source>The marks in %1 do not fit this image.</source>
        <translation>Пометки в %1 не подходят к этому изображению.</translation>
    </message>
    <message>
        <source>Remove Marked</source>
        <translation>Удалить отмеченное</translation>
    </message>
    <message>
        <source>Carve away everything marked UnImportant</source>
        <translation>Вырезать всё, что отмечено как Неважное</translation>
    </message>
    <message>
        <source>Nothing is marked UnImportant. Mark in red what should go first.</source>
        <translation>Ничего не отмечено как Неважное. Сначала отметьте красным то, что нужно убрать.</translation>
    </message>
    <message>
        <source>Removing the marked content...</source>
        <translation>Удаление отмеченного содержимого...</translation>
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
</TS>
