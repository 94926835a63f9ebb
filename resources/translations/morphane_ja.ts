<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>BatchDisplay</name>
    <message>
        <source>Interrupted.</source>
        <translation>中断しました。</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Done: %1, failed: %2, stopped: %3, time: %4 s</source>
        <translation>完了: %1、失敗: %2、停止: %3、時間: %4 秒</translation>
    </message>
    <message>
        <source>Done: %1, skipped: %2, failed: %3, stopped: %4, time: %5 s</source>
        <translation>完了: %1、スキップ: %2、失敗: %3、停止: %4、時間: %5 秒</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>スキップ</translation>
    </message>
</context>
<context>
    <name>CarvingJobRunner</name>
    <message>
        <source>%1 exists already; --overwrite replaces it, --skip-existing skips it.</source>
        <translation>%1 は既に存在します。--overwrite で置き換え、--skip-existing でスキップできます。</translation>
    </message>
    <message>
        <source>The size %1x%2 is out of range for this picture: from %3x%4 to %5x%6.</source>
        <translation>サイズ %1x%2 はこの画像の範囲外です (%3x%4 ～ %5x%6)。</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>ファイルがありません。</translation>
    </message>
    <message>
        <source>Cannot read the file.</source>
        <translation>ファイルを読み込めません。</translation>
    </message>
    <message>
        <source>No such file: %1.</source>
        <translation>ファイルがありません: %1。</translation>
    </message>
    <message>
        <source>The marks allow down to %1x%2 for this picture, not %3x%4; --fit scale carves that far and scales the rest.</source>
        <translation>この画像ではマークにより %1x%2 まで縮小できます。%3x%4 は不可です。--fit scale を使うとそこまでシームカービングし、残りは拡大縮小します。</translation>
    </message>
    <message>
        <source>The transparent parts were filled with white.</source>
        <translation>透明な部分は白で塗りつぶされました。</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Preview: %1 x %2</source>
        <translation>プレビュー: %1 × %2</translation>
    </message>
    <message>
        <source>Preview: %1 x %2, full detail</source>
        <translation>プレビュー: %1 × %2、フル解像度</translation>
    </message>
    <message>
        <source>No faces found.</source>
        <translation>顔が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Marked 1 face.</source>
        <translation>1 個の顔をマークしました。</translation>
    </message>
    <message numerus="yes">
        <source>Marked %n faces.</source>
        <translation>
            <numerusform>%n 個の顔をマークしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>There is not enough space to keep the undo history for this change. Nothing was changed.</source>
        <translation>この変更の元に戻す履歴を保存する空き容量が足りません。何も変更されていません。</translation>
    </message>
</context>
<context>
    <name>FaceShapeModel</name>
    <message>
        <source>Cannot read the face shape model %1: heads are marked as wider ellipses.</source>
        <translation>顔の形状モデル %1 を読み込めません。頭部は広めの楕円で印が付けられます。</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>The marks in %1 do not fit this image.</source>
        <translation>%1 のマークはこの画像に合いません。</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <extracomment>The reason a FIFO, a socket, a device or a folder is not read.</extracomment>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Cannot resize the image.</source>
        <translation>画像のサイズを変更できません。</translation>
    </message>
    <message>
        <source>This kind of file is not supported.</source>
        <extracomment>The reason a file no image reader knows is not read.</extracomment>
        <translation>この種類のファイルには対応していません。</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete.</source>
        <extracomment>The reason a picture that cannot be decoded whole is not read.</extracomment>
        <translation>ファイルが破損しているか、不完全です。</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Morphane Help</source>
        <translation>Morphane ヘルプ</translation>
    </message>
    <message>
        <source>Find in the guide</source>
        <translation>ガイド内を検索</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>Tutorials on the web</source>
        <translation>Web のチュートリアル</translation>
    </message>
    <message>
        <source>The user&apos;s guide cannot be found.</source>
        <translation>ユーザーガイドが見つかりません。</translation>
    </message>
    <message>
        <source>No browser could open %1.</source>
        <translation>%1 を開けるブラウザーがありません。</translation>
    </message>
</context>
<context>
    <name>HistoryFolder</name>
    <message>
        <source>permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>フォルダーではありません</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>読み取り専用のファイルシステム</translation>
    </message>
    <message>
        <source>no space left</source>
        <translation>空き容量がありません</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open an existing file</source>
        <translation>既存のファイルを開きます</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save the image</source>
        <translation>画像を保存します</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>画像に新しい名前を付けて保存します</translation>
    </message>
    <message>
        <source>Close this image</source>
        <translation>この画像を閉じます</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>アプリケーションを終了します</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>画像をクリップボードにコピーします</translation>
    </message>
    <message>
        <source>Load the image from clipboard</source>
        <translation>クリップボードから画像を読み込みます</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>最後の操作を元に戻します</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>元に戻した操作をやり直します</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>プログラムの全般設定を変更します</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>選択範囲をクリア</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>等倍表示</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>アプリケーションのバージョン情報を表示します</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>アプリケーションのヘルプを表示します</translation>
    </message>
    <message>
        <source>Show the application&apos;s Welcome </source>
        <translation>アプリケーションのようこそ画面を表示します</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Erase markings</source>
        <translation>マーキングを消去します</translation>
    </message>
    <message>
        <source>UnImportant</source>
        <translation>重要でない</translation>
    </message>
    <message>
        <source>Mark Unimportant features</source>
        <translation>重要でない部分をマークします</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>重要</translation>
    </message>
    <message>
        <source>Mark Important features</source>
        <translation>重要な部分をマークします</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>マーカー</translation>
    </message>
    <message>
        <source>Paint over object you want to select</source>
        <translation>選択したいオブジェクトをなぞって塗ります</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>投げ縄</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>フリーハンドで選択範囲を作成します</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>多角形選択</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>多角形の選択範囲を作成します。</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Marker
Size</source>
        <translation>マーカー
サイズ</translation>
    </message>
    <message>
        <source>Resizing...</source>
        <translation>サイズを変更しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>画像が変更されています。
変更を保存しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>ファイル %1 を読み込めません。</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>ファイルを読み込みました</translation>
    </message>
    <message>
        <source>Cannot read image from clipboard.</source>
        <translation>クリップボードから画像を読み込めません。</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>ファイル %1 を書き込めません。</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>ファイルを保存しました</translation>
    </message>
    <message>
        <source>Size not changed.</source>
        <translation>サイズは変更されていません。</translation>
    </message>
    <message>
        <source>Save the marks in a file</source>
        <translation>マークをファイルに保存します</translation>
    </message>
    <message>
        <source>Load marks from a file</source>
        <translation>ファイルからマークを読み込みます</translation>
    </message>
    <message>
        <source>Save the marks?</source>
        <translation>マークを保存しますか？</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Save Marks</source>
        <translation>マークを保存</translation>
    </message>
    <message>
        <source>Marks saved</source>
        <translation>マークを保存しました</translation>
    </message>
    <message>
        <source>Load Marks</source>
        <translation>マークを読み込む</translation>
    </message>
    <message>
        <source>Marks loaded</source>
        <translation>マークを読み込みました</translation>
    </message>
    <message>
        <source>Carve away everything marked UnImportant</source>
        <translation>「重要でない」とマークした部分をすべて削り取ります</translation>
    </message>
    <message>
        <source>Removing the marked content...</source>
        <translation>マークした部分を除去しています...</translation>
    </message>
    <message>
        <source>Find the faces in the photo and mark them Important</source>
        <translation>写真の中の顔を見つけて重要としてマークします</translation>
    </message>
    <message>
        <source>Finding faces...</source>
        <translation>顔を探しています...</translation>
    </message>
    <message>
        <source>the pasted image</source>
        <translation>貼り付けた画像</translation>
    </message>
    <message>
        <source>Morphane was not closed properly. Restore your work on %1?</source>
        <translation>Morphane は正しく終了しませんでした。%1 の作業を復元しますか?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>The recovery files in %1 could not be removed.</source>
        <translation>%1 の復元用ファイルを削除できませんでした。</translation>
    </message>
    <message>
        <source>The recovery files in %1 could not be removed: %2.</source>
        <translation>%1 の復元用ファイルを削除できませんでした: %2。</translation>
    </message>
    <message>
        <source>Morphane will try again at the next start.</source>
        <translation>Morphane は次回の起動時にもう一度試みます。</translation>
    </message>
    <message>
        <source>They were set aside in %1.</source>
        <translation>それらは %1 に退避されました。</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but its recovery files cannot be read.</source>
        <translation>Morphane は正しく終了しませんでしたが、復元用ファイルを読み込めません。</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but your work on %1 could not be read and is lost.</source>
        <translation>Morphane は正しく終了しませんでしたが、%1 の作業を読み込めず、失われました。</translation>
    </message>
    <message>
        <source>Its recovery files were removed.</source>
        <translation>復元用ファイルは削除されました。</translation>
    </message>
    <message>
        <source>Morphane was not closed properly, but your work on %1 cannot be restored: the file %2 cannot be read.</source>
        <translation>Morphane は正しく終了しませんでしたが、%1 の作業を復元できません: ファイル %2 を読み込めません。</translation>
    </message>
    <message>
        <source>Keep its recovery files for a later start?</source>
        <translation>復元用ファイルを後の起動のために残しますか?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>残す</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used (%2). Undo works, but your work cannot be recovered after a crash.</source>
        <translation>フォルダー %1 を使用できません（%2）。元に戻すは使えますが、クラッシュした後に作業を復元することはできません。</translation>
    </message>
    <message>
        <source>File saved. The transparent parts were filled with white.</source>
        <translation>ファイルを保存しました。透明な部分は白で塗りつぶされました。</translation>
    </message>
    <message>
        <source>File saved without its metadata: this file type has no place for them.</source>
        <translation>メタデータなしでファイルを保存しました: この種類のファイルにはメタデータを格納できません。</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>Save &amp;Marks...</source>
        <translation>マークを保存(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Load Marks...</source>
        <translation>マークを読み込む(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>クリップボードにコピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste from Clipboard</source>
        <translation>クリップボードから貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>リストをクリア(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Pr&amp;eferences</source>
        <translation>環境設定(&amp;E)</translation>
    </message>
    <message>
        <source>C&amp;lear Selection</source>
        <translation>選択範囲をクリア(&amp;L)</translation>
    </message>
    <message>
        <source>Re&amp;size</source>
        <translation>サイズ変更(&amp;S)</translation>
    </message>
    <message>
        <source>Remove &amp;Marked</source>
        <translation>マークした部分を除去(&amp;M)</translation>
    </message>
    <message>
        <source>Mark &amp;Faces</source>
        <translation>顔をマーク(&amp;F)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Normal View</source>
        <translation>等倍表示(&amp;N)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit</source>
        <translation>ウィンドウに合わせる(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Welcome</source>
        <translation>ようこそ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>最近使ったファイル(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
</context>
<context>
    <name>MorphaneCommandLine</name>
    <message>
        <source>Show this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <source>Resizes pictures by seam carving: paint what must survive and what may go, then choose the new size.</source>
        <translation>シームカービングで画像のサイズを変更します。残す部分と消してよい部分を塗り、新しいサイズを選んでください。</translation>
    </message>
    <message>
        <source>A picture to open.</source>
        <translation>開く画像。</translation>
    </message>
</context>
<context>
    <name>OpenFilters</name>
    <message>
        <source>All images</source>
        <translation>すべての画像</translation>
    </message>
    <message>
        <source>Camera raw</source>
        <extracomment>The family of the files of digital cameras&apos; sensors (DNG, CR2, NEF, ...).</extracomment>
        <translation>カメラ RAW</translation>
    </message>
    <message>
        <source>Other images</source>
        <extracomment>The images of every format without a filter of its own.</extracomment>
        <translation>その他の画像</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>The changes to the image could not be read and are lost: the photo is restored as it was opened.</source>
        <translation>画像への変更を読み込めず、失われました: 写真は開いたときの状態で復元されます。</translation>
    </message>
    <message>
        <source>The marks do not fit the photo and are lost.</source>
        <translation>マークが写真に合わないため、失われました。</translation>
    </message>
    <message>
        <source>The marks could not be read and are lost.</source>
        <translation>マークを読み込めず、失われました。</translation>
    </message>
    <message>
        <source>The Important marks could not be read and are lost.</source>
        <translation>「重要」のマークを読み込めず、失われました。</translation>
    </message>
    <message>
        <source>The UnImportant marks could not be read and are lost.</source>
        <translation>「重要でない」のマークを読み込めず、失われました。</translation>
    </message>
</context>
<context>
    <name>RemovalMessages</name>
    <message>
        <source>Nothing is marked UnImportant. Mark in red what should go first.</source>
        <translation>「重要でない」とマークされた部分がありません。まず消したい部分を赤でマークしてください。</translation>
    </message>
    <message>
        <source>The marked region cannot be removed without carving through Important marks. Nothing was changed.</source>
        <translation>重要なマークを削らずにマークした部分を除去することはできません。何も変更されていません。</translation>
    </message>
    <message>
        <source>Cannot remove the marked region.</source>
        <translation>マークした部分を除去できません。</translation>
    </message>
</context>
<context>
    <name>RemoveDlg</name>
    <message>
        <source>Remove Marked</source>
        <translation>マークした部分を除去</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>The way that needs fewer seams</source>
        <translation>必要なシームが少ない方向</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Take away columns: the picture gets narrower</source>
        <translation>列を取り除きます: 画像の幅が狭くなります</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Take away rows: the picture gets lower</source>
        <translation>行を取り除きます: 画像の高さが低くなります</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Restore the original size</source>
        <translation>元のサイズに戻す</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ResizeCommandLine</name>
    <message>
        <source>Target size; each side a number of pixels or a percentage of the picture&apos;s (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;); an empty side stays as it is.</source>
        <translation>目標サイズ。各辺はピクセル数または画像の辺に対する割合 (&quot;75%x100%&quot;、&quot;1600x&quot;、&quot;x900&quot;)。空の辺はそのままです。</translation>
    </message>
    <message>
        <source>A marks file saved by Morphane (one input), or a folder holding NAME-marks.png for each input NAME.ext; an input without its marks file there is resized without marks.</source>
        <translation>Morphane で保存したマークファイル (入力 1 つ)、または入力 NAME.ext ごとに NAME-marks.png を含むフォルダー。そこにマークファイルがない入力はマークなしでサイズ変更されます。</translation>
    </message>
    <message>
        <source>A grey mask: white is Important (one input).</source>
        <translation>グレーのマスク: 白が重要 (入力 1 つ)。</translation>
    </message>
    <message>
        <source>A grey mask: white is UnImportant (one input).</source>
        <translation>グレーのマスク: 白が重要でない (入力 1 つ)。</translation>
    </message>
    <message>
        <source>The output file (one input) or an existing folder, where each output keeps its input&apos;s name; the format follows the suffix.</source>
        <translation>出力ファイル (入力 1 つ)、または既存のフォルダー (各出力は入力の名前のまま)。形式は拡張子に従います。</translation>
    </message>
    <message>
        <source>Quality of the lossy formats (JPEG, WebP, AVIF, HEIC, JPEG XL) from 0 to 100; default: the quality Morphane last saved one with (85 at first).</source>
        <translation>非可逆形式 (JPEG、WebP、AVIF、HEIC、JPEG XL) の品質 (0 ～ 100)。既定値: Morphane がこれらの形式で最後に保存した品質 (最初は 85)。</translation>
    </message>
    <message>
        <source>Pictures resized at once; default: the number of cores this process may run on, as its CPU affinity and its control group&apos;s CPU quota allow.</source>
        <translation>同時にサイズ変更する画像の数。既定値: このプロセスが実行できるコア数 (CPU アフィニティとコントロールグループの CPU クォータが許す範囲)。</translation>
    </message>
    <message>
        <source>Replace existing outputs; otherwise they are refused.</source>
        <translation>既存の出力を置き換えます。指定しない場合は拒否されます。</translation>
    </message>
    <message>
        <source>Skip the pictures whose output exists already, as when a batch is started again after an interruption; not with --overwrite.</source>
        <translation>出力が既に存在する画像をスキップします (中断したバッチを再開するときなど)。--overwrite とは併用できません。</translation>
    </message>
    <message>
        <source>Show on the error stream how many pictures are resized at once, and what the image libraries say of each picture.</source>
        <translation>同時にサイズ変更する画像の数と、画像ライブラリが各画像について出したメッセージをエラー出力に表示します。</translation>
    </message>
    <message>
        <source>--skip-existing and --overwrite exclude each other: give one of them.</source>
        <translation>--skip-existing と --overwrite は同時に指定できません。どちらか一方を指定してください。</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <source>Resizes pictures by seam carving, as Morphane does, without a window.</source>
        <translation>Morphane と同じシームカービングで、ウィンドウなしに画像のサイズを変更します。</translation>
    </message>
    <message>
        <source>The pictures to resize.</source>
        <translation>サイズを変更する画像。</translation>
    </message>
    <message>
        <source>Invalid size %1: give WxH, each side in pixels or percent (&quot;75%x100%&quot;, &quot;1600x&quot;, &quot;x900&quot;).</source>
        <translation>無効なサイズ %1: WxH の形で、各辺をピクセルまたは割合で指定してください (&quot;75%x100%&quot;、&quot;1600x&quot;、&quot;x900&quot;)。</translation>
    </message>
    <message>
        <source>Invalid quality %1: give a number from 0 to 100.</source>
        <translation>無効な品質 %1: 0 ～ 100 の数値を指定してください。</translation>
    </message>
    <message>
        <source>Invalid number of jobs %1: give a number from 1 up.</source>
        <translation>無効なジョブ数 %1: 1 以上の数値を指定してください。</translation>
    </message>
    <message>
        <source>No input: name the pictures to resize.</source>
        <translation>入力がありません。サイズを変更する画像を指定してください。</translation>
    </message>
    <message>
        <source>No output: give a file or a folder with -o.</source>
        <translation>出力がありません。-o でファイルまたはフォルダーを指定してください。</translation>
    </message>
    <message>
        <source>--keep and --discard take one input only.</source>
        <translation>--keep と --discard は入力 1 つにのみ使えます。</translation>
    </message>
    <message>
        <source>The output folder %1 does not exist.</source>
        <translation>出力フォルダー %1 が存在しません。</translation>
    </message>
    <message>
        <source>Several inputs need an output folder; %1 is a file.</source>
        <translation>複数の入力には出力フォルダーが必要ですが、%1 はファイルです。</translation>
    </message>
    <message>
        <source>A marks file fits one input; for several, give a folder of marks files.</source>
        <translation>マークファイルは入力 1 つ用です。複数の場合はマークファイルのフォルダーを指定してください。</translation>
    </message>
    <message>
        <source>%1 and %2 would both be written to %3.</source>
        <translation>%1 と %2 がどちらも %3 に書き込まれてしまいます。</translation>
    </message>
    <message>
        <source>Exit status: 0 when every picture was resized or skipped, 1 when some failed,
2 for a usage error, 130 when interrupted by Ctrl+C (143 by SIGTERM).
An interrupted run leaves no partial output; run again with --skip-existing,
it does what was left.</source>
        <translation>終了ステータス: すべての画像を変更またはスキップできたら 0、失敗があれば 1、
使い方の誤りは 2、Ctrl+C で中断したら 130 (SIGTERM では 143)。
中断しても不完全な出力は残りません。--skip-existing を付けて再実行すると、
残りの画像だけを処理します。</translation>
    </message>
    <message>
        <source>Pictures resized at once: %1.</source>
        <translation>同時にサイズ変更する画像の数: %1。</translation>
    </message>
    <message>
        <source>Try --help.</source>
        <translation>--help を参照してください。</translation>
    </message>
    <message>
        <source>Instead of resizing, carve away what is marked UnImportant (by -m or --discard) and bring the picture back to its size, as Remove Marked does in Morphane.</source>
        <translation>サイズを変更する代わりに、重要でないとマークした部分 (-m または --discard で指定) を取り除き、画像を元のサイズに戻します。Morphane の「マークした部分を除去」と同じです。</translation>
    </message>
    <message>
        <source>With --remove: keep the narrower or lower picture instead of restoring the original size.</source>
        <translation>--remove と共に: 元のサイズに戻さず、幅の狭い、または高さの低い画像のままにします。</translation>
    </message>
    <message>
        <source>With --remove: which way the seams run: auto (the way needing fewer seams), horizontal (the picture gets narrower) or vertical (lower); default: auto.</source>
        <translation>--remove と共に: シームの向き: auto (必要なシームが少ない方向)、horizontal (画像の幅が狭くなる)、vertical (高さが低くなる)。既定値: auto。</translation>
    </message>
    <message>
        <source>--no-restore and --direction go with --remove only.</source>
        <translation>--no-restore と --direction は --remove と共にだけ使えます。</translation>
    </message>
    <message>
        <source>--remove takes no size: the picture keeps its own, or with --no-restore loses what is carved away.</source>
        <translation>--remove にはサイズを指定できません: 画像は元のサイズのまま、または --no-restore で取り除いた分だけ小さくなります。</translation>
    </message>
    <message>
        <source>--remove needs the marks of what to remove: give them with -m or --discard.</source>
        <translation>--remove には取り除く部分のマークが必要です: -m または --discard で指定してください。</translation>
    </message>
    <message>
        <source>Invalid direction %1: give auto, horizontal or vertical.</source>
        <translation>無効な方向 %1: auto、horizontal、vertical のいずれかを指定してください。</translation>
    </message>
    <message>
        <source>No target size: give one with -s, or remove the marked content with --remove.</source>
        <translation>目標サイズがありません。-s で指定するか、--remove でマークした内容を取り除いてください。</translation>
    </message>
    <message>
        <source>Find the faces in each picture and mark them Important, with the marks of -m and --keep; with --remove, faces stop a removal that would carve through them.</source>
        <translation>各画像の中の顔を見つけて、-m と --keep のマークとともに重要としてマークします。--remove では、顔を削り取ることになる除去を止めます。</translation>
    </message>
    <message>
        <source>The input &quot;%1&quot; names no file.</source>
        <translation>入力「%1」はファイルを指していません。</translation>
    </message>
    <message>
        <source>The share of the size change made by seam carving, from 0 to 100 percent; a smooth scale makes the rest, after the carving. 0 is a plain scale; default: 100.</source>
        <translation>サイズ変更のうちシームカービングで行う割合 (0〜100%)。残りはカービングの後に滑らかな拡大縮小で行います。0 は単純な拡大縮小、既定値: 100。</translation>
    </message>
    <message>
        <source>For a size below what the Important marks allow: refuse it (refuse, the default), or carve as far as the marks allow and scale the rest (scale).</source>
        <translation>重要マークが許すより小さいサイズの場合: 拒否する (refuse、既定) か、マークが許す所までカービングして残りを拡大縮小する (scale)。</translation>
    </message>
    <message>
        <source>What the seams avoid: the brightness gradient (sobel) or the gradient across the seam, which keeps straight outlines and is faster (across); default: the choice in Morphane&apos;s Preferences (sobel at first).</source>
        <translation>シームが避けるもの: 明るさの勾配 (sobel) か、シームを横切る勾配 (across、直線の輪郭を保ち高速)。既定値: Morphane の設定での選択 (最初は sobel)。</translation>
    </message>
    <message>
        <source>--amount and --fit go with a size only: a removal carves all it takes.</source>
        <translation>--amount と --fit はサイズ指定でのみ使えます。除去は必要なだけカービングします。</translation>
    </message>
    <message>
        <source>Invalid amount %1: give a number from 0 to 100.</source>
        <translation>無効な割合 %1: 0 から 100 の数を指定してください。</translation>
    </message>
    <message>
        <source>Invalid fit %1: give refuse or scale.</source>
        <translation>無効な --fit %1: refuse か scale を指定してください。</translation>
    </message>
    <message>
        <source>Invalid energy %1: give sobel or across.</source>
        <translation>無効なエネルギー %1: sobel か across を指定してください。</translation>
    </message>
</context>
<context>
    <name>ResizeDlg</name>
    <message>
        <source>Maximize</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Enter new image size</source>
        <translation>新しい画像サイズを入力</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>ライブプレビュー</translation>
    </message>
    <message>
        <source>The share of the size change made by seam carving; a smooth scale makes the rest. 0 % is a plain scale.</source>
        <translation>サイズ変更のうちシームカービングで行う割合。残りは滑らかな拡大縮小で行います。0 % は単純な拡大縮小です。</translation>
    </message>
    <message>
        <source>Content-aware</source>
        <translation>コンテンツに応じて</translation>
    </message>
    <message>
        <source>Carve as far as the marks allow, scale the rest</source>
        <translation>マークが許す所までカービングし、残りは拡大縮小</translation>
    </message>
    <message>
        <source>The marks allow down to %1 px</source>
        <translation>マークにより %1 px まで可能</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>Percent</source>
        <extracomment>The size in percent of the picture&apos;s size.</extracomment>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>縦横比を保持</translation>
    </message>
    <message>
        <source>Typing one side sets the other, in the proportions of the size shown</source>
        <translation>一辺を入力すると、表示中のサイズの縦横比でもう一辺が決まります</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Application Language</source>
        <translation>アプリケーションの言語</translation>
    </message>
    <message>
        <source>Auto Adjust Marker Size</source>
        <translation>マーカーサイズを自動調整</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Ask to save marks</source>
        <translation>マークを保存するか確認する</translation>
    </message>
    <message>
        <source>Mark faces when a photo opens</source>
        <translation>写真を開いたときに顔をマークする</translation>
    </message>
    <message>
        <source>Brightness gradient (Sobel)</source>
        <translation>明るさの勾配 (Sobel)</translation>
    </message>
    <message>
        <source>Gradient across the seam (keeps outlines, faster)</source>
        <translation>シームを横切る勾配 (輪郭を保つ、高速)</translation>
    </message>
    <message>
        <source>Seam energy</source>
        <translation>シームのエネルギー</translation>
    </message>
</context>
<context>
    <name>WelcomeDlg</name>
    <message>
        <source>Show this on startup</source>
        <translation>起動時に表示する</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>登録</translation>
    </message>
    <message>
        <source>Join our newsletter to stay tuned about news, discounts and freebies.</source>
        <translation>ニュースレターに登録して、最新情報や割引、無料特典をお受け取りください。</translation>
    </message>
    <message>
        <source>Your Email:</source>
        <translation>メールアドレス：</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Empty email</source>
        <translation>メールアドレスが入力されていません</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>The disk is full.</source>
        <translation>ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>フォルダーが存在しません。</translation>
    </message>
    <message>
        <source>The file system is read-only.</source>
        <translation>ファイルシステムは読み取り専用です。</translation>
    </message>
    <message>
        <source>This file type cannot be written.</source>
        <translation>この種類のファイルは書き込めません。</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>画像をエンコードできませんでした。</translation>
    </message>
    <message>
        <source>The metadata could not be written.</source>
        <translation>メタデータを書き込めませんでした。</translation>
    </message>
</context>
</TS>
