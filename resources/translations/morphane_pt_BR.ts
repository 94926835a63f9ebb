<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>BatchDisplay</name>
    <message>
        <source>Interrupted.</source>
        <translation>Interrompido.</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falhou</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>parado</translation>
    </message>
    <message>
        <source>Done: %1, failed: %2, stopped: %3, time: %4 s</source>
        <translation>Concluídas: %1, com falha: %2, interrompidas: %3, tempo: %4 s</translation>
    </message>
    <message>
        <source>Done: %1, skipped: %2, failed: %3, stopped: %4, time: %5 s</source>
        <translation>Concluídas: %1, ignoradas: %2, com falha: %3, interrompidas: %4, tempo: %5 s</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>ignorado</translation>
    </message>
</context>
<context>
    <name>CarvingJobRunner</name>
    <message>
        <source>%1 exists already; --overwrite replaces it, --skip-existing skips it.</source>
        <translation>%1 já existe; --overwrite o substitui, --skip-existing o ignora.</translation>
    </message>
    <message>
        <source>The size %1x%2 is out of range for this picture: from %3x%4 to %5x%6.</source>
        <translation>O tamanho %1x%2 está fora do intervalo para esta imagem: de %3x%4 a %5x%6.</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>Arquivo não encontrado.</translation>
    </message>
    <message>
        <source>Cannot read the file.</source>
        <translation>Não foi possível ler o arquivo.</translation>
    </message>
    <message>
        <source>No such file: %1.</source>
        <translation>Arquivo não encontrado: %1.</translation>
    </message>
    <message>
        <source>The marks allow down to %1x%2 for this picture, not %3x%4; --fit scale carves that far and scales the rest.</source>
        <translation>As marcas permitem reduzir até %1x%2 nesta imagem, não %3x%4; --fit scale recorta até aí e redimensiona o resto.</translation>
    </message>
    <message>
        <source>The transparent parts were filled with white.</source>
        <translation>As partes transparentes foram preenchidas com branco.</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Preview: %1 x %2</source>
        <translation>Pré-visualização: %1 × %2</translation>
    </message>
    <message>
        <source>Preview: %1 x %2, full detail</source>
        <translation>Pré-visualização: %1 × %2, resolução total</translation>
    </message>
    <message>
        <source>No faces found.</source>
        <translation>Nenhum rosto encontrado.</translation>
    </message>
    <message>
        <source>Marked 1 face.</source>
        <translation>1 rosto marcado.</translation>
    </message>
    <message numerus="yes">
        <source>Marked %n faces.</source>
        <translation>
            <numerusform>%n rosto marcado.</numerusform>
            <numerusform>%n rostos marcados.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is not enough space to keep the undo history for this change. Nothing was changed.</source>
        <translation>Não há espaço suficiente para guardar o histórico de desfazer desta alteração. Nada foi alterado.</translation>
    </message>
</context>
<context>
    <name>FaceShapeModel</name>
    <message>
        <source>Cannot read the face shape model %1: heads are marked as wider ellipses.</source>
        <translation>Não é possível ler o modelo de formato de rosto %1: as cabeças são marcadas como elipses mais largas.</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>The marks in %1 do not fit this image.</source>
        <translation>As marcações em %1 não correspondem a esta imagem.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <extracomment>The reason a FIFO, a socket, a device or a folder is not read.</extracomment>
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Cannot resize the image.</source>
        <translation>Não foi possível redimensionar a imagem.</translation>
    </message>
    <message>
        <source>This kind of file is not supported.</source>
        <extracomment>The reason a file no image reader knows is not read.</extracomment>
        <translation>Este tipo de arquivo não é suportado.</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete.</source>
        <extracomment>The reason a picture that cannot be decoded whole is not read.</extracomment>
        <translation>O arquivo está danificado ou incompleto.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Morphane Help</source>
        <translation>Ajuda do Morphane</translation>
    </message>
    <message>
        <source>Find in the guide</source>
        <translation>Localizar no guia</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Não encontrado</translation>
    </message>
    <message>
        <source>Tutorials on the web</source>
        <translation>Tutoriais na web</translation>
    </message>
    <message>
        <source>The user&apos;s guide cannot be found.</source>
        <translation>O guia do usuário não foi encontrado.</translation>
    </message>
    <message>
        <source>No browser could open %1.</source>
        <translation>Nenhum navegador conseguiu abrir %1.</translation>
    </message>
</context>
<context>
    <name>HistoryFolder</name>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>não é uma pasta</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>sistema de arquivos somente leitura</translation>
    </message>
    <message>
        <source>no space left</source>
        <translation>sem espaço livre</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open an existing file</source>
        <translation>Abrir um arquivo existente</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save the image</source>
        <translation>Salvar a imagem</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>Salvar a imagem com um novo nome</translation>
    </message>
    <message>
        <source>Close this image</source>
        <translation>Fechar esta imagem</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Sair do aplicativo</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copiar a imagem para a área de transferência</translation>
    </message>
    <message>
        <source>Load the image from clipboard</source>
        <translation>Carregar a imagem da área de transferência</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Desfazer a última ação</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Refazer a última ação desfeita</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>Altera as configurações gerais do programa</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Limpar seleção</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Visualização normal</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Mostrar informações sobre o aplicativo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>Mostrar a ajuda do aplicativo</translation>
    </message>
    <message>
        <source>Show the application&apos;s Welcome </source>
        <translation>Mostrar a tela de boas-vindas do aplicativo</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>Erase markings</source>
        <translation>Apagar marcações</translation>
    </message>
    <message>
        <source>UnImportant</source>
        <translation>Sem importância</translation>
    </message>
    <message>
        <source>Mark Unimportant features</source>
        <translation>Marcar elementos sem importância</translation>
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
        <translation>Pinte sobre o objeto que você deseja selecionar</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Laço</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>Cria uma seleção à mão livre</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Laço poligonal</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>Cria uma seleção poligonal.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Marker
Size</source>
        <translation>Tamanho
do pincel</translation>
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
        <translation>A imagem foi modificada.
Deseja salvar as alterações?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagem</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>Não foi possível ler o arquivo %1.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Arquivo carregado</translation>
    </message>
    <message>
        <source>Cannot read image from clipboard.</source>
        <translation>Não foi possível ler a imagem da área de transferência.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Não foi possível gravar o arquivo %1.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Arquivo salvo</translation>
    </message>
    <message>
        <source>Size not changed.</source>
        <translation>O tamanho não foi alterado.</translation>
    </message>
    <message>
        <source>Save the marks in a file</source>
        <translation>Salvar as marcações em um arquivo</translation>
    </message>
    <message>
        <source>Load marks from a file</source>
        <translation>Carregar marcações de um arquivo</translation>
    </message>
    <message>
        <source>Save the marks?</source>
        <translation>Salvar as marcações?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Save Marks</source>
        <translation>Salvar marcações</translation>
    </message>
    <message>
        <source>Marks saved</source>
        <translation>Marcações salvas</translation>
    </message>
    <message>
        <source>Load Marks</source>
        <translation>Carregar marcações</translation>
    </message>
    <message>
        <source>Marks loaded</source>
        <translation>Marcações carregadas</translation>
    </message>
    <message>
        <source>Carve away everything marked UnImportant</source>
        <translation>Recortar tudo o que está marcado como Sem importância</translation>
    </message>
    <message>
        <source>Removing the marked content...</source>
        <translation>Removendo o conteúdo marcado...</translation>
    </message>
    <message>
        <source>Find the faces in the photo and mark them Important</source>
        <translation>Encontrar os rostos na foto e marcá-los como Importante</translation>
    </message>
    <message>
        <source>Finding faces...</source>
        <translation>Procurando rostos...</translation>
    </message>
    <message>
        <source>the pasted image</source>
        <translation>uma imagem colada</translation>
    </message>
    <message>
        <source>Morphane was not closed properly. Restore your work on %1?</source>
        <translation>O Morphane não foi fechado corretamente. Restaurar o trabalho em %1?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>The recovery files in %1 could not be removed.</source>
        <translation>Não foi possível remover os arquivos de recuperação em %1.</translation>
    </message>
    <message>
        <source>The recovery files in %1 could not be removed: %2.</source>
        <translation>Não foi possível remover os arquivos de recuperação em %1: %2.</translation>
    </message>
    <message>
        <source>Morphane will try again at the next start.</source>
        <translation>O Morphane tentará novamente na próxima inicialização.</translation>
    </message>
    <message>
        <source>They were set aside in %1.</source>
        <translation>Eles foram guardados à parte em %1.</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but its recovery files cannot be read.</source>
        <translation>O Morphane não foi fechado corretamente, mas seus arquivos de recuperação não podem ser lidos.</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but your work on %1 could not be read and is lost.</source>
        <translation>O Morphane não foi fechado corretamente, mas o trabalho em %1 não pôde ser lido e foi perdido.</translation>
    </message>
    <message>
        <source>Its recovery files were removed.</source>
        <translation>Os arquivos de recuperação foram removidos.</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but your work on %1 cannot be restored: the file %2 cannot be read.</source>
        <translation>O Morphane não foi fechado corretamente, mas o trabalho em %1 não pode ser restaurado: o arquivo %2 não pode ser lido.</translation>
    </message>
    <message>
        <source>Keep its recovery files for a later start?</source>
        <translation>Manter os arquivos de recuperação para uma próxima inicialização?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used (%2). Undo works, but your work cannot be recovered after a crash.</source>
        <translation>A pasta %1 não pode ser usada (%2). Desfazer funciona, mas seu trabalho não poderá ser recuperado após uma falha.</translation>
    </message>
    <message>
        <source>File saved. The transparent parts were filled with white.</source>
        <translation>Arquivo salvo. As partes transparentes foram preenchidas com branco.</translation>
    </message>
    <message>
        <source>File saved without its metadata: this file type has no place for them.</source>
        <translation>Arquivo salvo sem os metadados: este tipo de arquivo não tem lugar para eles.</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>Save &amp;Marks...</source>
        <translation>Salvar &amp;marcações...</translation>
    </message>
    <message>
        <source>&amp;Load Marks...</source>
        <translation>Ca&amp;rregar marcações...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>&amp;Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>&amp;Paste from Clipboard</source>
        <translation>Co&amp;lar da área de transferência</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Limpar lista</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Pr&amp;eferences</source>
        <translation>&amp;Preferências</translation>
    </message>
    <message>
        <source>C&amp;lear Selection</source>
        <translation>Limpar &amp;seleção</translation>
    </message>
    <message>
        <source>Re&amp;size</source>
        <translation>Redime&amp;nsionar</translation>
    </message>
    <message>
        <source>Remove &amp;Marked</source>
        <translation>Re&amp;mover o marcado</translation>
    </message>
    <message>
        <source>Mark &amp;Faces</source>
        <translation>Marcar r&amp;ostos</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>&amp;Normal View</source>
        <translation>&amp;Visualização normal</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>R&amp;eduzir</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit</source>
        <translation>A&amp;justar à janela</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Welcome</source>
        <translation>&amp;Boas-vindas</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>Arquivos rec&amp;entes</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
</context>
<context>
    <name>MorphaneCommandLine</name>
    <message>
        <source>Show this help.</source>
        <translation>Mostrar esta ajuda.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostrar a versão.</translation>
    </message>
    <message>
        <source>Resizes pictures by seam carving: paint what must survive and what may go, then choose the new size.</source>
        <translation>Redimensiona imagens por seam carving: marque o que deve ser preservado e o que pode sair e, em seguida, escolha o novo tamanho.</translation>
    </message>
    <message>
        <source>A picture to open.</source>
        <translation>Uma imagem a abrir.</translation>
    </message>
</context>
<context>
    <name>OpenFilters</name>
    <message>
        <source>All images</source>
        <translation>Todas as imagens</translation>
    </message>
    <message>
        <source>Camera raw</source>
        <extracomment>The family of the files of digital cameras&apos; sensors (DNG, CR2, NEF, ...).</extracomment>
        <translation>RAW de câmera</translation>
    </message>
    <message>
        <source>Other images</source>
        <extracomment>The images of every format without a filter of its own.</extracomment>
        <translation>Outras imagens</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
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
        <translation>As alterações na imagem não puderam ser lidas e foram perdidas: a foto é restaurada como estava ao ser aberta.</translation>
    </message>
    <message>
        <source>The marks do not fit the photo and are lost.</source>
        <translation>As marcações não correspondem à foto e foram perdidas.</translation>
    </message>
    <message>
        <source>The marks could not be read and are lost.</source>
        <translation>As marcações não puderam ser lidas e foram perdidas.</translation>
    </message>
    <message>
        <source>The Important marks could not be read and are lost.</source>
        <translation>As marcações “Importante” não puderam ser lidas e foram perdidas.</translation>
    </message>
    <message>
        <source>The UnImportant marks could not be read and are lost.</source>
        <translation>As marcações “Sem importância” não puderam ser lidas e foram perdidas.</translation>
    </message>
</context>
<context>
    <name>RemovalMessages</name>
    <message>
        <source>Nothing is marked UnImportant. Mark in red what should go first.</source>
        <translation>Nada está marcado como Sem importância. Marque primeiro em vermelho o que deve sair.</translation>
    </message>
    <message>
        <source>The marked region cannot be removed without carving through Important marks. Nothing was changed.</source>
        <translation>A região marcada não pode ser removida sem cortar marcas importantes. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Cannot remove the marked region.</source>
        <translation>Não foi possível remover a região marcada.</translation>
    </message>
</context>
<context>
    <name>RemoveDlg</name>
    <message>
        <source>Remove Marked</source>
        <translation>Remover o marcado</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>The way that needs fewer seams</source>
        <translation>A direção que precisa de menos costuras</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Take away columns: the picture gets narrower</source>
        <translation>Tirar colunas: a imagem fica mais estreita</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Take away rows: the picture gets lower</source>
        <translation>Tirar linhas: a imagem fica mais baixa</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Restore the original size</source>
        <translation>Restaurar o tamanho original</translation>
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
        <translation>Tamanho de destino; cada lado em pixels ou em porcentagem do da imagem (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;); um lado vazio permanece como está.</translation>
    </message>
    <message>
        <source>A marks file saved by Morphane (one input), or a folder holding NAME-marks.png for each input NAME.ext; an input without its marks file there is resized without marks.</source>
        <translation>Um arquivo de marcas salvo pelo Morphane (uma entrada), ou uma pasta com NAME-marks.png para cada entrada NAME.ext; uma entrada sem seu arquivo de marcas ali é redimensionada sem marcas.</translation>
    </message>
    <message>
        <source>A grey mask: white is Important (one input).</source>
        <translation>Uma máscara cinza: branco é Importante (uma entrada).</translation>
    </message>
    <message>
        <source>A grey mask: white is UnImportant (one input).</source>
        <translation>Uma máscara cinza: branco é Sem importância (uma entrada).</translation>
    </message>
    <message>
        <source>The output file (one input) or an existing folder, where each output keeps its input&apos;s name; the format follows the suffix.</source>
        <translation>O arquivo de saída (uma entrada) ou uma pasta existente, onde cada saída mantém o nome da sua entrada; o formato segue a extensão.</translation>
    </message>
    <message>
        <source>Quality of the lossy formats (JPEG, WebP, AVIF, HEIC, JPEG XL) from 0 to 100; default: the quality Morphane last saved one with (85 at first).</source>
        <translation>Qualidade dos formatos com perdas (JPEG, WebP, AVIF, HEIC, JPEG XL) de 0 a 100; padrão: a qualidade com que o Morphane salvou a última imagem em um deles (85 no início).</translation>
    </message>
    <message>
        <source>Pictures resized at once; default: the number of cores this process may run on, as its CPU affinity and its control group&apos;s CPU quota allow.</source>
        <translation>Imagens redimensionadas ao mesmo tempo; padrão: o número de núcleos em que este processo pode ser executado, conforme sua afinidade de CPU e a cota de CPU do seu grupo de controle permitem.</translation>
    </message>
    <message>
        <source>Replace existing outputs; otherwise they are refused.</source>
        <translation>Substituir saídas existentes; caso contrário, são recusadas.</translation>
    </message>
    <message>
        <source>Skip the pictures whose output exists already, as when a batch is started again after an interruption; not with --overwrite.</source>
        <translation>Ignorar as imagens cuja saída já existe, como quando um lote é iniciado novamente após uma interrupção; não junto com --overwrite.</translation>
    </message>
    <message>
        <source>Show on the error stream how many pictures are resized at once, and what the image libraries say of each picture.</source>
        <translation>Mostrar na saída de erros quantas imagens são redimensionadas ao mesmo tempo e o que as bibliotecas de imagens dizem de cada imagem.</translation>
    </message>
    <message>
        <source>--skip-existing and --overwrite exclude each other: give one of them.</source>
        <translation>--skip-existing e --overwrite se excluem: informe apenas uma delas.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostrar esta ajuda.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostrar a versão.</translation>
    </message>
    <message>
        <source>Resizes pictures by seam carving, as Morphane does, without a window.</source>
        <translation>Redimensiona imagens por seam carving, como o Morphane, sem janela.</translation>
    </message>
    <message>
        <source>The pictures to resize.</source>
        <translation>As imagens a redimensionar.</translation>
    </message>
    <message>
        <source>Invalid size %1: give WxH, each side in pixels or percent (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;).</source>
        <translation>Tamanho inválido %1: informe WxH, cada lado em pixels ou porcentagem (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;).</translation>
    </message>
    <message>
        <source>Invalid quality %1: give a number from 0 to 100.</source>
        <translation>Qualidade inválida %1: informe um número de 0 a 100.</translation>
    </message>
    <message>
        <source>Invalid number of jobs %1: give a number from 1 up.</source>
        <translation>Número de tarefas inválido %1: informe um número a partir de 1.</translation>
    </message>
    <message>
        <source>No input: name the pictures to resize.</source>
        <translation>Sem entrada: informe as imagens a redimensionar.</translation>
    </message>
    <message>
        <source>No output: give a file or a folder with -o.</source>
        <translation>Sem saída: informe um arquivo ou uma pasta com -o.</translation>
    </message>
    <message>
        <source>--keep and --discard take one input only.</source>
        <translation>--keep e --discard aceitam apenas uma entrada.</translation>
    </message>
    <message>
        <source>The output folder %1 does not exist.</source>
        <translation>A pasta de saída %1 não existe.</translation>
    </message>
    <message>
        <source>Several inputs need an output folder; %1 is a file.</source>
        <translation>Várias entradas precisam de uma pasta de saída; %1 é um arquivo.</translation>
    </message>
    <message>
        <source>A marks file fits one input; for several, give a folder of marks files.</source>
        <translation>Um arquivo de marcas serve para uma entrada; para várias, informe uma pasta de arquivos de marcas.</translation>
    </message>
    <message>
        <source>%1 and %2 would both be written to %3.</source>
        <translation>%1 e %2 seriam ambos gravados em %3.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every picture was resized or skipped, 1 when some failed,
2 for a usage error, 130 when interrupted by Ctrl+C (143 by SIGTERM).
An interrupted run leaves no partial output; run again with --skip-existing,
it does what was left.</source>
        <translation>Status de saída: 0 quando todas as imagens foram redimensionadas ou ignoradas, 1 quando alguma falhou,
2 para erro de uso, 130 quando interrompido com Ctrl+C (143 com SIGTERM).
Uma execução interrompida não deixa saída parcial; executada de novo com --skip-existing,
faz o que faltava.</translation>
    </message>
    <message>
        <source>Pictures resized at once: %1.</source>
        <translation>Imagens redimensionadas ao mesmo tempo: %1.</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <translation>Tente --help.</translation>
    </message>
    <message>
        <source>Instead of resizing, carve away what is marked UnImportant (by -m or --discard) and bring the picture back to its size, as Remove Marked does in Morphane.</source>
        <translation>Em vez de redimensionar, retira o que está marcado como Sem importância (por -m ou --discard) e devolve a imagem ao seu tamanho, como Remover o marcado faz no Morphane.</translation>
    </message>
    <message>
        <source>With --remove: keep the narrower or lower picture instead of restoring the original size.</source>
        <translation>Com --remove: manter a imagem mais estreita ou mais baixa em vez de restaurar o tamanho original.</translation>
    </message>
    <message>
        <source>With --remove: which way the seams run: auto (the way needing fewer seams), horizontal (the picture gets narrower) or vertical (lower); default: auto.</source>
        <translation>Com --remove: em que direção correm as costuras: auto (a que precisa de menos costuras), horizontal (a imagem fica mais estreita) ou vertical (mais baixa); padrão: auto.</translation>
    </message>
    <message>
        <source>--no-restore and --direction go with --remove only.</source>
        <translation>--no-restore e --direction só valem com --remove.</translation>
    </message>
    <message>
        <source>--remove takes no size: the picture keeps its own, or with --no-restore loses what is carved away.</source>
        <translation>--remove não aceita tamanho: a imagem mantém o seu ou, com --no-restore, perde o que foi retirado.</translation>
    </message>
    <message>
        <source>--remove needs the marks of what to remove: give them with -m or --discard.</source>
        <translation>--remove precisa das marcas do que deve sair: informe-as com -m ou --discard.</translation>
    </message>
    <message>
        <source>Invalid direction %1: give auto, horizontal or vertical.</source>
        <translation>Direção inválida %1: informe auto, horizontal ou vertical.</translation>
    </message>
    <message>
        <source>No target size: give one with -s, or remove the marked content with --remove.</source>
        <translation>Sem tamanho de destino: informe um com -s ou remova o conteúdo marcado com --remove.</translation>
    </message>
    <message>
        <source>Find the faces in each picture and mark them Important, with the marks of -m and --keep; with --remove, faces stop a removal that would carve through them.</source>
        <translation>Encontrar os rostos em cada imagem e marcá-los como Importante, junto com as marcações de -m e --keep; com --remove, os rostos impedem uma remoção que os recortaria.</translation>
    </message>
    <message>
        <source>The input &quot;%1&quot; names no file.</source>
        <translation>A entrada “%1” não indica nenhum arquivo.</translation>
    </message>
    <message>
        <source>The share of the size change made by seam carving, from 0 to 100 percent; a smooth scale makes the rest, after the carving. 0 is a plain scale; default: 100.</source>
        <translation>A parte da mudança de tamanho feita pelo recorte de costuras, de 0 a 100 por cento; um redimensionamento suave faz o resto, depois do recorte. 0 é um redimensionamento simples; padrão: 100.</translation>
    </message>
    <message>
        <source>For a size below what the Important marks allow: refuse it (refuse, the default), or carve as far as the marks allow and scale the rest (scale).</source>
        <translation>Para um tamanho abaixo do que as marcas importantes permitem: recusá-lo (refuse, o padrão) ou recortar até onde as marcas permitem e redimensionar o resto (scale).</translation>
    </message>
    <message>
        <source>What the seams avoid: the brightness gradient (sobel) or the gradient across the seam, which keeps straight outlines and is faster (across); default: the choice in Morphane&apos;s Preferences (sobel at first).</source>
        <translation>O que as costuras evitam: o gradiente de brilho (sobel) ou o gradiente através da costura, que mantém contornos retos e é mais rápido (across); padrão: a escolha nas Preferências do Morphane (sobel no início).</translation>
    </message>
    <message>
        <source>--amount and --fit go with a size only: a removal carves all it takes.</source>
        <translation>--amount e --fit valem só com um tamanho: uma remoção recorta tudo o que precisa.</translation>
    </message>
    <message>
        <source>Invalid amount %1: give a number from 0 to 100.</source>
        <translation>Parte %1 inválida: informe um número de 0 a 100.</translation>
    </message>
    <message>
        <source>Invalid fit %1: give refuse or scale.</source>
        <translation>Ajuste %1 inválido: informe refuse ou scale.</translation>
    </message>
    <message>
        <source>Invalid energy %1: give sobel or across.</source>
        <translation>Energia %1 inválida: informe sobel ou across.</translation>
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
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enter new image size</source>
        <translation>Digite o novo tamanho da imagem</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Pré-visualização ao vivo</translation>
    </message>
    <message>
        <source>The share of the size change made by seam carving; a smooth scale makes the rest. 0 % is a plain scale.</source>
        <translation>A parte da mudança de tamanho feita pelo recorte de costuras; um redimensionamento suave faz o resto. 0 % é um redimensionamento simples.</translation>
    </message>
    <message>
        <source>Content-aware</source>
        <translation>Conforme o conteúdo</translation>
    </message>
    <message>
        <source>Carve as far as the marks allow, scale the rest</source>
        <translation>Recortar até onde as marcas permitem, redimensionar o resto</translation>
    </message>
    <message>
        <source>The marks allow down to %1 px</source>
        <translation>As marcas permitem até %1 px</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Percent</source>
        <extracomment>The size in percent of the picture&apos;s size.</extracomment>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Manter proporções</translation>
    </message>
    <message>
        <source>Typing one side sets the other, in the proportions of the size shown</source>
        <translation>Digitar um lado define o outro, nas proporções do tamanho mostrado</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Application Language</source>
        <translation>Idioma do aplicativo</translation>
    </message>
    <message>
        <source>Auto Adjust Marker Size</source>
        <translation>Ajustar automaticamente o tamanho do pincel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Ask to save marks</source>
        <translation>Perguntar se as marcações devem ser salvas</translation>
    </message>
    <message>
        <source>Mark faces when a photo opens</source>
        <translation>Marcar rostos ao abrir uma foto</translation>
    </message>
    <message>
        <source>Brightness gradient (Sobel)</source>
        <translation>Gradiente de brilho (Sobel)</translation>
    </message>
    <message>
        <source>Gradient across the seam (keeps outlines, faster)</source>
        <translation>Gradiente através da costura (mantém contornos, mais rápido)</translation>
    </message>
    <message>
        <source>Seam energy</source>
        <translation>Energia das costuras</translation>
    </message>
</context>
<context>
    <name>WelcomeDlg</name>
    <message>
        <source>Show this on startup</source>
        <translation>Mostrar ao iniciar</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Inscrever-se</translation>
    </message>
    <message>
        <source>Join our newsletter to stay tuned about news, discounts and freebies.</source>
        <translation>Assine nossa newsletter para ficar por dentro de novidades, descontos e brindes.</translation>
    </message>
    <message>
        <source>Your Email:</source>
        <translation>Seu e-mail:</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>Empty email</source>
        <translation>E-mail não informado</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permissão negada.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>A pasta não existe.</translation>
    </message>
    <message>
        <source>The file system is read-only.</source>
        <translation>O sistema de arquivos é somente leitura.</translation>
    </message>
    <message>
        <source>This file type cannot be written.</source>
        <translation>Este tipo de arquivo não pode ser gravado.</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>Não foi possível codificar a imagem.</translation>
    </message>
    <message>
        <source>The metadata could not be written.</source>
        <translation>Não foi possível gravar os metadados.</translation>
    </message>
</context>
</TS>
