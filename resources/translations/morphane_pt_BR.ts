<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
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
        <source>Save As...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>Salvar a imagem com um novo nome</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close this image</source>
        <translation>Fechar esta imagem</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Sair do aplicativo</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copiar a imagem para a área de transferência</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Colar da área de transferência</translation>
    </message>
    <message>
        <source>Load the image from clipboard</source>
        <translation>Carregar a imagem da área de transferência</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Desfazer a última ação</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Refazer a última ação desfeita</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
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
        <source>About</source>
        <translation>Sobre</translation>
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
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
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
        <source>Recent Files</source>
        <translation>Arquivos recentes</translation>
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
        <source>Cannot resize the image.</source>
        <translation>Não foi possível redimensionar a imagem.</translation>
    </message>
    <message>
        <source>Preview: %1 x %2</source>
        <translation>Pré-visualização: %1 × %2</translation>
    </message>
    <message>
        <source>Save Marks...</source>
        <translation>Salvar marcações...</translation>
    </message>
    <message>
        <source>Save the marks in a file</source>
        <translation>Salvar as marcações em um arquivo</translation>
    </message>
    <message>
        <source>Load Marks...</source>
        <translation>Carregar marcações...</translation>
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
        <source>The marks in %1 do not fit this image.</source>
        <translation>As marcações em %1 não correspondem a esta imagem.</translation>
    </message>
    <message>
        <source>Remove Marked</source>
        <translation>Remover o marcado</translation>
    </message>
    <message>
        <source>Carve away everything marked UnImportant</source>
        <translation>Recortar tudo o que está marcado como Sem importância</translation>
    </message>
    <message>
        <source>Nothing is marked UnImportant. Mark in red what should go first.</source>
        <translation>Nada está marcado como Sem importância. Marque primeiro em vermelho o que deve sair.</translation>
    </message>
    <message>
        <source>Removing the marked content...</source>
        <translation>Removendo o conteúdo marcado...</translation>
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
</TS>
