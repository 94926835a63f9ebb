<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BatchDisplay</name>
    <message>
        <source>Interrupted.</source>
        <translation>Interrumpido.</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falló</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>Done: %1, failed: %2, stopped: %3, time: %4 s</source>
        <translation>Terminadas: %1, fallidas: %2, detenidas: %3, tiempo: %4 s</translation>
    </message>
    <message>
        <source>Done: %1, skipped: %2, failed: %3, stopped: %4, time: %5 s</source>
        <translation>Terminadas: %1, omitidas: %2, fallidas: %3, detenidas: %4, tiempo: %5 s</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>omitido</translation>
    </message>
</context>
<context>
    <name>CarvingJobRunner</name>
    <message>
        <source>%1 exists already; --overwrite replaces it, --skip-existing skips it.</source>
        <translation>%1 ya existe; --overwrite lo reemplaza, --skip-existing lo omite.</translation>
    </message>
    <message>
        <source>The size %1x%2 is out of range for this picture: from %3x%4 to %5x%6.</source>
        <translation>El tamaño %1x%2 está fuera del intervalo para esta imagen: de %3x%4 a %5x%6.</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>No existe el archivo.</translation>
    </message>
    <message>
        <source>Cannot read the file.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>No such file: %1.</source>
        <translation>No existe el archivo: %1.</translation>
    </message>
    <message>
        <source>The marks allow down to %1x%2 for this picture, not %3x%4; --fit scale carves that far and scales the rest.</source>
        <translation>Las marcas permiten bajar hasta %1x%2 en esta imagen, no %3x%4; --fit scale recorta hasta ahí y escala el resto.</translation>
    </message>
    <message>
        <source>The transparent parts were filled with white.</source>
        <translation>Las partes transparentes se han rellenado de blanco.</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Preview: %1 x %2</source>
        <translation>Vista previa: %1 × %2</translation>
    </message>
    <message>
        <source>Preview: %1 x %2, full detail</source>
        <translation>Vista previa: %1 × %2, a resolución completa</translation>
    </message>
    <message>
        <source>No faces found.</source>
        <translation>No se encontraron caras.</translation>
    </message>
    <message>
        <source>Marked 1 face.</source>
        <translation>Se marcó 1 cara.</translation>
    </message>
    <message numerus="yes">
        <source>Marked %n faces.</source>
        <translation>
            <numerusform>Se marcó %n cara.</numerusform>
            <numerusform>Se marcaron %n caras.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is not enough space to keep the undo history for this change. Nothing was changed.</source>
        <translation>No hay espacio suficiente para guardar el historial de deshacer de este cambio. No se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>FaceShapeModel</name>
    <message>
        <source>Cannot read the face shape model %1: heads are marked as wider ellipses.</source>
        <translation>No se puede leer el modelo de forma facial %1: las cabezas se marcan como elipses más anchas.</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>The marks in %1 do not fit this image.</source>
        <translation>Las marcas de %1 no encajan con esta imagen.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <extracomment>The reason a FIFO, a socket, a device or a folder is not read.</extracomment>
        <translation>No es un archivo regular.</translation>
    </message>
    <message>
        <source>Cannot resize the image.</source>
        <translation>No se puede cambiar el tamaño de la imagen.</translation>
    </message>
    <message>
        <source>This kind of file is not supported.</source>
        <extracomment>The reason a file no image reader knows is not read.</extracomment>
        <translation>Este tipo de archivo no es compatible.</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete.</source>
        <extracomment>The reason a picture that cannot be decoded whole is not read.</extracomment>
        <translation>El archivo está dañado o incompleto.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Morphane Help</source>
        <translation>Ayuda de Morphane</translation>
    </message>
    <message>
        <source>Find in the guide</source>
        <translation>Buscar en la guía</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Tutorials on the web</source>
        <translation>Tutoriales en la web</translation>
    </message>
    <message>
        <source>The user&apos;s guide cannot be found.</source>
        <translation>No se encuentra la guía del usuario.</translation>
    </message>
    <message>
        <source>No browser could open %1.</source>
        <translation>Ningún navegador pudo abrir %1.</translation>
    </message>
</context>
<context>
    <name>HistoryFolder</name>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>no space left</source>
        <translation>no queda espacio libre</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open an existing file</source>
        <translation>Abrir un archivo existente</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save the image</source>
        <translation>Guardar la imagen</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>Guardar la imagen con un nombre nuevo</translation>
    </message>
    <message>
        <source>Close this image</source>
        <translation>Cerrar esta imagen</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Salir de la aplicación</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copiar la imagen al portapapeles</translation>
    </message>
    <message>
        <source>Load the image from clipboard</source>
        <translation>Cargar la imagen desde el portapapeles</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Deshacer la última acción</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Rehacer la última acción deshecha</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>Cambia la configuración general del programa</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Borrar selección</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Vista normal</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Mostrar información sobre la aplicación</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>Mostrar la ayuda de la aplicación</translation>
    </message>
    <message>
        <source>Show the application&apos;s Welcome </source>
        <translation>Mostrar la pantalla de bienvenida de la aplicación</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Erase markings</source>
        <translation>Borrar marcas</translation>
    </message>
    <message>
        <source>UnImportant</source>
        <translation>No importante</translation>
    </message>
    <message>
        <source>Mark Unimportant features</source>
        <translation>Marcar elementos no importantes</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Importante</translation>
    </message>
    <message>
        <source>Mark Important features</source>
        <translation>Marcar elementos importantes</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Paint over object you want to select</source>
        <translation>Pinte sobre el objeto que desea seleccionar</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lazo</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>Crea una selección a mano alzada</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Lazo poligonal</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>Crea una selección poligonal.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Marker
Size</source>
        <translation>Tamaño
del pincel</translation>
    </message>
    <message>
        <source>Resizing...</source>
        <translation>Redimensionando...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>La imagen se ha modificado.
¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>No se puede leer el archivo %1.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Archivo cargado</translation>
    </message>
    <message>
        <source>Cannot read image from clipboard.</source>
        <translation>No se puede leer la imagen del portapapeles.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>No se puede escribir el archivo %1.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Archivo guardado</translation>
    </message>
    <message>
        <source>Size not changed.</source>
        <translation>El tamaño no ha cambiado.</translation>
    </message>
    <message>
        <source>Save the marks in a file</source>
        <translation>Guardar las marcas en un archivo</translation>
    </message>
    <message>
        <source>Load marks from a file</source>
        <translation>Cargar marcas desde un archivo</translation>
    </message>
    <message>
        <source>Save the marks?</source>
        <translation>¿Guardar las marcas?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Save Marks</source>
        <translation>Guardar marcas</translation>
    </message>
    <message>
        <source>Marks saved</source>
        <translation>Marcas guardadas</translation>
    </message>
    <message>
        <source>Load Marks</source>
        <translation>Cargar marcas</translation>
    </message>
    <message>
        <source>Marks loaded</source>
        <translation>Marcas cargadas</translation>
    </message>
    <message>
        <source>Carve away everything marked UnImportant</source>
        <translation>Recortar todo lo marcado como No importante</translation>
    </message>
    <message>
        <source>Removing the marked content...</source>
        <translation>Quitando el contenido marcado...</translation>
    </message>
    <message>
        <source>Find the faces in the photo and mark them Important</source>
        <translation>Buscar las caras de la foto y marcarlas como Importante</translation>
    </message>
    <message>
        <source>Finding faces...</source>
        <translation>Buscando caras...</translation>
    </message>
    <message>
        <source>the pasted image</source>
        <translation>la imagen pegada</translation>
    </message>
    <message>
        <source>Morphane was not closed properly. Restore your work on %1?</source>
        <translation>Morphane no se cerró correctamente. ¿Restaurar su trabajo en %1?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>The recovery files in %1 could not be removed.</source>
        <translation>No se pudieron eliminar los archivos de recuperación de %1.</translation>
    </message>
    <message>
        <source>The recovery files in %1 could not be removed: %2.</source>
        <translation>No se pudieron eliminar los archivos de recuperación de %1: %2.</translation>
    </message>
    <message>
        <source>Morphane will try again at the next start.</source>
        <translation>Morphane lo intentará de nuevo en el próximo inicio.</translation>
    </message>
    <message>
        <source>They were set aside in %1.</source>
        <translation>Se guardaron aparte en %1.</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but its recovery files cannot be read.</source>
        <translation>Morphane no se cerró correctamente, pero sus archivos de recuperación no se pueden leer.</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but your work on %1 could not be read and is lost.</source>
        <translation>Morphane no se cerró correctamente, pero su trabajo en %1 no se pudo leer y se ha perdido.</translation>
    </message>
    <message>
        <source>Its recovery files were removed.</source>
        <translation>Se eliminaron sus archivos de recuperación.</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but your work on %1 cannot be restored: the file %2 cannot be read.</source>
        <translation>Morphane no se cerró correctamente, pero su trabajo en %1 no se puede restaurar: no se puede leer el archivo %2.</translation>
    </message>
    <message>
        <source>Keep its recovery files for a later start?</source>
        <translation>¿Conservar sus archivos de recuperación para un inicio posterior?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used (%2). Undo works, but your work cannot be recovered after a crash.</source>
        <translation>No se puede usar la carpeta %1 (%2). Deshacer funciona, pero su trabajo no se podrá recuperar tras un fallo.</translation>
    </message>
    <message>
        <source>File saved. The transparent parts were filled with white.</source>
        <translation>Archivo guardado. Las partes transparentes se han rellenado de blanco.</translation>
    </message>
    <message>
        <source>File saved without its metadata: this file type has no place for them.</source>
        <translation>Archivo guardado sin sus metadatos: este tipo de archivo no tiene lugar para ellos.</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <source>Save &amp;Marks...</source>
        <translation>Guardar &amp;marcas...</translation>
    </message>
    <message>
        <source>&amp;Load Marks...</source>
        <translation>&amp;Cargar marcas...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>&amp;Copiar al portapapeles</translation>
    </message>
    <message>
        <source>&amp;Paste from Clipboard</source>
        <translation>&amp;Pegar desde el portapapeles</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Borrar lista</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Pr&amp;eferences</source>
        <translation>Pre&amp;ferencias</translation>
    </message>
    <message>
        <source>C&amp;lear Selection</source>
        <translation>&amp;Borrar selección</translation>
    </message>
    <message>
        <source>Re&amp;size</source>
        <translation>Red&amp;imensionar</translation>
    </message>
    <message>
        <source>Remove &amp;Marked</source>
        <translation>&amp;Quitar lo marcado</translation>
    </message>
    <message>
        <source>Mark &amp;Faces</source>
        <translation>&amp;Marcar caras</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>A&amp;cercar</translation>
    </message>
    <message>
        <source>&amp;Normal View</source>
        <translation>Vista &amp;normal</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit</source>
        <translation>A&amp;justar a la ventana</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Welcome</source>
        <translation>&amp;Bienvenida</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
</context>
<context>
    <name>MorphaneCommandLine</name>
    <message>
        <source>Show this help.</source>
        <translation>Mostrar esta ayuda.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostrar la versión.</translation>
    </message>
    <message>
        <source>Resizes pictures by seam carving: paint what must survive and what may go, then choose the new size.</source>
        <translation>Redimensiona imágenes mediante seam carving: marque lo que debe conservarse y lo que puede desaparecer, y elija después el nuevo tamaño.</translation>
    </message>
    <message>
        <source>A picture to open.</source>
        <translation>Una imagen que abrir.</translation>
    </message>
</context>
<context>
    <name>OpenFilters</name>
    <message>
        <source>All images</source>
        <translation>Todas las imágenes</translation>
    </message>
    <message>
        <source>Camera raw</source>
        <extracomment>The family of the files of digital cameras&apos; sensors (DNG, CR2, NEF, ...).</extracomment>
        <translation>RAW de cámara</translation>
    </message>
    <message>
        <source>Other images</source>
        <extracomment>The images of every format without a filter of its own.</extracomment>
        <translation>Otras imágenes</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>The changes to the image could not be read and are lost: the photo is restored as it was opened.</source>
        <translation>Los cambios en la imagen no se pudieron leer y se han perdido: la foto se restaura tal como se abrió.</translation>
    </message>
    <message>
        <source>The marks do not fit the photo and are lost.</source>
        <translation>Las marcas no encajan con la foto y se han perdido.</translation>
    </message>
    <message>
        <source>The marks could not be read and are lost.</source>
        <translation>Las marcas no se pudieron leer y se han perdido.</translation>
    </message>
    <message>
        <source>The Important marks could not be read and are lost.</source>
        <translation>Las marcas «Importante» no se pudieron leer y se han perdido.</translation>
    </message>
    <message>
        <source>The UnImportant marks could not be read and are lost.</source>
        <translation>Las marcas «No importante» no se pudieron leer y se han perdido.</translation>
    </message>
</context>
<context>
    <name>RemovalMessages</name>
    <message>
        <source>Nothing is marked UnImportant. Mark in red what should go first.</source>
        <translation>No hay nada marcado como No importante. Marque primero en rojo lo que debe desaparecer.</translation>
    </message>
    <message>
        <source>The marked region cannot be removed without carving through Important marks. Nothing was changed.</source>
        <translation>La zona marcada no se puede quitar sin recortar a través de marcas importantes. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Cannot remove the marked region.</source>
        <translation>No se puede quitar la zona marcada.</translation>
    </message>
</context>
<context>
    <name>RemoveDlg</name>
    <message>
        <source>Remove Marked</source>
        <translation>Quitar lo marcado</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>The way that needs fewer seams</source>
        <translation>La dirección que necesita menos costuras</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Take away columns: the picture gets narrower</source>
        <translation>Quitar columnas: la imagen se vuelve más estrecha</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Take away rows: the picture gets lower</source>
        <translation>Quitar filas: la imagen se vuelve más baja</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Restore the original size</source>
        <translation>Restaurar el tamaño original</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ResizeCommandLine</name>
    <message>
        <source>Target size; each side a number of pixels or a percentage of the picture&apos;s (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;); an empty side stays as it is.</source>
        <translation>Tamaño de destino; cada lado en píxeles o en porcentaje del de la imagen (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;); un lado vacío se mantiene.</translation>
    </message>
    <message>
        <source>A marks file saved by Morphane (one input), or a folder holding NAME-marks.png for each input NAME.ext; an input without its marks file there is resized without marks.</source>
        <translation>Un archivo de marcas guardado por Morphane (una entrada), o una carpeta con NAME-marks.png para cada entrada NAME.ext; una entrada sin su archivo de marcas allí se redimensiona sin marcas.</translation>
    </message>
    <message>
        <source>A grey mask: white is Important (one input).</source>
        <translation>Una máscara gris: el blanco es Importante (una entrada).</translation>
    </message>
    <message>
        <source>A grey mask: white is UnImportant (one input).</source>
        <translation>Una máscara gris: el blanco es No importante (una entrada).</translation>
    </message>
    <message>
        <source>The output file (one input) or an existing folder, where each output keeps its input&apos;s name; the format follows the suffix.</source>
        <translation>El archivo de salida (una entrada) o una carpeta existente, donde cada salida conserva el nombre de su entrada; el formato sigue a la extensión.</translation>
    </message>
    <message>
        <source>Quality of the lossy formats (JPEG, WebP, AVIF, HEIC, JPEG XL) from 0 to 100; default: the quality Morphane last saved one with (85 at first).</source>
        <translation>Calidad de los formatos con pérdida (JPEG, WebP, AVIF, HEIC, JPEG XL) de 0 a 100; por defecto: la calidad con la que Morphane guardó la última imagen en uno de ellos (85 al principio).</translation>
    </message>
    <message>
        <source>Pictures resized at once; default: the number of cores this process may run on, as its CPU affinity and its control group&apos;s CPU quota allow.</source>
        <translation>Imágenes redimensionadas a la vez; por defecto: el número de núcleos en los que este proceso puede ejecutarse, según lo permitan su afinidad de CPU y la cuota de CPU de su grupo de control.</translation>
    </message>
    <message>
        <source>Replace existing outputs; otherwise they are refused.</source>
        <translation>Reemplazar las salidas existentes; si no, se rechazan.</translation>
    </message>
    <message>
        <source>Skip the pictures whose output exists already, as when a batch is started again after an interruption; not with --overwrite.</source>
        <translation>Omitir las imágenes cuya salida ya existe, como al volver a iniciar un lote tras una interrupción; no junto con --overwrite.</translation>
    </message>
    <message>
        <source>Show on the error stream how many pictures are resized at once, and what the image libraries say of each picture.</source>
        <translation>Mostrar en la salida de errores cuántas imágenes se redimensionan a la vez y lo que dicen las bibliotecas de imágenes de cada imagen.</translation>
    </message>
    <message>
        <source>--skip-existing and --overwrite exclude each other: give one of them.</source>
        <translation>--skip-existing y --overwrite se excluyen mutuamente: indique solo una de ellas.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostrar esta ayuda.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostrar la versión.</translation>
    </message>
    <message>
        <source>Resizes pictures by seam carving, as Morphane does, without a window.</source>
        <translation>Redimensiona imágenes mediante seam carving, como Morphane, sin ventana.</translation>
    </message>
    <message>
        <source>The pictures to resize.</source>
        <translation>Las imágenes que redimensionar.</translation>
    </message>
    <message>
        <source>Invalid size %1: give WxH, each side in pixels or percent (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;).</source>
        <translation>Tamaño no válido %1: indique WxH, cada lado en píxeles o en porcentaje (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;).</translation>
    </message>
    <message>
        <source>Invalid quality %1: give a number from 0 to 100.</source>
        <translation>Calidad no válida %1: indique un número de 0 a 100.</translation>
    </message>
    <message>
        <source>Invalid number of jobs %1: give a number from 1 up.</source>
        <translation>Número de trabajos no válido %1: indique un número a partir de 1.</translation>
    </message>
    <message>
        <source>No input: name the pictures to resize.</source>
        <translation>No hay entrada: indique las imágenes que redimensionar.</translation>
    </message>
    <message>
        <source>No output: give a file or a folder with -o.</source>
        <translation>No hay salida: indique un archivo o una carpeta con -o.</translation>
    </message>
    <message>
        <source>--keep and --discard take one input only.</source>
        <translation>--keep y --discard admiten una sola entrada.</translation>
    </message>
    <message>
        <source>The output folder %1 does not exist.</source>
        <translation>La carpeta de salida %1 no existe.</translation>
    </message>
    <message>
        <source>Several inputs need an output folder; %1 is a file.</source>
        <translation>Varias entradas necesitan una carpeta de salida; %1 es un archivo.</translation>
    </message>
    <message>
        <source>A marks file fits one input; for several, give a folder of marks files.</source>
        <translation>Un archivo de marcas corresponde a una entrada; para varias, indique una carpeta de archivos de marcas.</translation>
    </message>
    <message>
        <source>%1 and %2 would both be written to %3.</source>
        <translation>%1 y %2 se escribirían ambos en %3.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every picture was resized or skipped, 1 when some failed,
2 for a usage error, 130 when interrupted by Ctrl+C (143 by SIGTERM).
An interrupted run leaves no partial output; run again with --skip-existing,
it does what was left.</source>
        <translation>Estado de salida: 0 si se redimensionaron u omitieron todas las imágenes, 1 si alguna falló,
2 por un error de uso, 130 si se interrumpió con Ctrl+C (143 con SIGTERM).
Una ejecución interrumpida no deja salidas incompletas; al volver a ejecutarla con
--skip-existing, hace lo que quedaba.</translation>
    </message>
    <message>
        <source>Pictures resized at once: %1.</source>
        <translation>Imágenes redimensionadas a la vez: %1.</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <translation>Pruebe --help.</translation>
    </message>
    <message>
        <source>Instead of resizing, carve away what is marked UnImportant (by -m or --discard) and bring the picture back to its size, as Remove Marked does in Morphane.</source>
        <translation>En lugar de redimensionar, recorta lo marcado como No importante (con -m o --discard) y devuelve la imagen a su tamaño, como hace Quitar lo marcado en Morphane.</translation>
    </message>
    <message>
        <source>With --remove: keep the narrower or lower picture instead of restoring the original size.</source>
        <translation>Con --remove: conservar la imagen más estrecha o más baja en lugar de restaurar el tamaño original.</translation>
    </message>
    <message>
        <source>With --remove: which way the seams run: auto (the way needing fewer seams), horizontal (the picture gets narrower) or vertical (lower); default: auto.</source>
        <translation>Con --remove: en qué dirección van las costuras: auto (la que necesita menos costuras), horizontal (la imagen se vuelve más estrecha) o vertical (más baja); por defecto: auto.</translation>
    </message>
    <message>
        <source>--no-restore and --direction go with --remove only.</source>
        <translation>--no-restore y --direction solo van con --remove.</translation>
    </message>
    <message>
        <source>--remove takes no size: the picture keeps its own, or with --no-restore loses what is carved away.</source>
        <translation>--remove no admite tamaño: la imagen conserva el suyo o, con --no-restore, pierde lo que se recorta.</translation>
    </message>
    <message>
        <source>--remove needs the marks of what to remove: give them with -m or --discard.</source>
        <translation>--remove necesita las marcas de lo que se quitará: indícalas con -m o --discard.</translation>
    </message>
    <message>
        <source>Invalid direction %1: give auto, horizontal or vertical.</source>
        <translation>Dirección no válida %1: indica auto, horizontal o vertical.</translation>
    </message>
    <message>
        <source>No target size: give one with -s, or remove the marked content with --remove.</source>
        <translation>Falta el tamaño de destino: indíquelo con -s o elimine el contenido marcado con --remove.</translation>
    </message>
    <message>
        <source>Find the faces in each picture and mark them Important, with the marks of -m and --keep; with --remove, faces stop a removal that would carve through them.</source>
        <translation>Buscar las caras de cada imagen y marcarlas como Importante, junto con las marcas de -m y --keep; con --remove, las caras detienen una eliminación que las recortaría.</translation>
    </message>
    <message>
        <source>The input &quot;%1&quot; names no file.</source>
        <translation>La entrada «%1» no nombra ningún archivo.</translation>
    </message>
    <message>
        <source>The share of the size change made by seam carving, from 0 to 100 percent; a smooth scale makes the rest, after the carving. 0 is a plain scale; default: 100.</source>
        <translation>La parte del cambio de tamaño que hace el tallado de costuras, de 0 a 100 por ciento; un escalado suave hace el resto, después del tallado. 0 es un escalado simple; por defecto: 100.</translation>
    </message>
    <message>
        <source>For a size below what the Important marks allow: refuse it (refuse, the default), or carve as far as the marks allow and scale the rest (scale).</source>
        <translation>Para un tamaño por debajo de lo que permiten las marcas importantes: rechazarlo (refuse, por defecto) o tallar hasta donde permiten las marcas y escalar el resto (scale).</translation>
    </message>
    <message>
        <source>What the seams avoid: the brightness gradient (sobel) or the gradient across the seam, which keeps straight outlines and is faster (across); default: the choice in Morphane&apos;s Preferences (sobel at first).</source>
        <translation>Lo que evitan las costuras: el gradiente de brillo (sobel) o el gradiente a través de la costura, que conserva los contornos rectos y es más rápido (across); por defecto: la elección en las Preferencias de Morphane (sobel al principio).</translation>
    </message>
    <message>
        <source>--amount and --fit go with a size only: a removal carves all it takes.</source>
        <translation>--amount y --fit van solo con un tamaño: una eliminación talla todo lo que necesita.</translation>
    </message>
    <message>
        <source>Invalid amount %1: give a number from 0 to 100.</source>
        <translation>Cantidad %1 no válida: indique un número de 0 a 100.</translation>
    </message>
    <message>
        <source>Invalid fit %1: give refuse or scale.</source>
        <translation>Ajuste %1 no válido: indique refuse o scale.</translation>
    </message>
    <message>
        <source>Invalid energy %1: give sobel or across.</source>
        <translation>Energía %1 no válida: indique sobel o across.</translation>
    </message>
</context>
<context>
    <name>ResizeDlg</name>
    <message>
        <source>Maximize</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Ajustes preestablecidos</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enter new image size</source>
        <translation>Introduzca el nuevo tamaño de la imagen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Vista previa en vivo</translation>
    </message>
    <message>
        <source>The share of the size change made by seam carving; a smooth scale makes the rest. 0 % is a plain scale.</source>
        <translation>La parte del cambio de tamaño que hace el tallado de costuras; un escalado suave hace el resto. 0 % es un escalado simple.</translation>
    </message>
    <message>
        <source>Content-aware</source>
        <translation>Según el contenido</translation>
    </message>
    <message>
        <source>Carve as far as the marks allow, scale the rest</source>
        <translation>Tallar hasta donde permiten las marcas, escalar el resto</translation>
    </message>
    <message>
        <source>The marks allow down to %1 px</source>
        <translation>Las marcas permiten bajar hasta %1 px</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Píxeles</translation>
    </message>
    <message>
        <source>Percent</source>
        <extracomment>The size in percent of the picture&apos;s size.</extracomment>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Mantener proporciones</translation>
    </message>
    <message>
        <source>Typing one side sets the other, in the proportions of the size shown</source>
        <translation>Al escribir un lado se ajusta el otro, en las proporciones del tamaño mostrado</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Application Language</source>
        <translation>Idioma de la aplicación</translation>
    </message>
    <message>
        <source>Auto Adjust Marker Size</source>
        <translation>Ajustar automáticamente el tamaño del pincel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Ask to save marks</source>
        <translation>Preguntar si se guardan las marcas</translation>
    </message>
    <message>
        <source>Mark faces when a photo opens</source>
        <translation>Marcar las caras al abrir una foto</translation>
    </message>
    <message>
        <source>Brightness gradient (Sobel)</source>
        <translation>Gradiente de brillo (Sobel)</translation>
    </message>
    <message>
        <source>Gradient across the seam (keeps outlines, faster)</source>
        <translation>Gradiente a través de la costura (conserva contornos, más rápido)</translation>
    </message>
    <message>
        <source>Seam energy</source>
        <translation>Energía de las costuras</translation>
    </message>
</context>
<context>
    <name>WelcomeDlg</name>
    <message>
        <source>Show this on startup</source>
        <translation>Mostrar al iniciar</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Suscribirse</translation>
    </message>
    <message>
        <source>Join our newsletter to stay tuned about news, discounts and freebies.</source>
        <translation>Suscríbase a nuestro boletín para estar al tanto de novedades, descuentos y regalos.</translation>
    </message>
    <message>
        <source>Your Email:</source>
        <translation>Su correo electrónico:</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Empty email</source>
        <translation>No se ha introducido ningún correo electrónico</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permiso denegado.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>La carpeta no existe.</translation>
    </message>
    <message>
        <source>The file system is read-only.</source>
        <translation>El sistema de archivos es de solo lectura.</translation>
    </message>
    <message>
        <source>This file type cannot be written.</source>
        <translation>No se puede escribir este tipo de archivo.</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>No se pudo codificar la imagen.</translation>
    </message>
    <message>
        <source>The metadata could not be written.</source>
        <translation>No se pudieron escribir los metadatos.</translation>
    </message>
</context>
</TS>
