<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutPictures</name>
    <message>
        <source>dice and restore</source>
        <translation>分割と結合</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quarvel Help</source>
        <translation>Quarvel ヘルプ</translation>
    </message>
    <message>
        <source>Cannot open the help file:
%1</source>
        <translation>ヘルプ ファイルを開けません：
%1</translation>
    </message>
</context>
<context>
    <name>Quarvel</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Select File to Dice</source>
        <translation>分割するファイルの選択</translation>
    </message>
    <message>
        <source>Select any Diced File to Restore</source>
        <translation>結合するセットの分割ファイルを 1 つ選択</translation>
    </message>
    <message>
        <source>Diced files (*.qvl)</source>
        <translation>分割ファイル (*.qvl)</translation>
    </message>
    <message>
        <source>Diced files will contain the Password:<byte value="xd"/>
%1<byte value="xd"/>
Proceed?</source>
        <translation>分割ファイルには次のパスワードが含まれます：<byte value="xd"/>
%1<byte value="xd"/>
続行しますか？</translation>
    </message>
    <message>
        <source>Dicing cancelled. No diced file was kept.</source>
        <translation>分割を取り消しました。分割ファイルは残っていません。</translation>
    </message>
    <message>
        <source>Restoring cancelled. Nothing was written.</source>
        <translation>結合を取り消しました。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>Stopping...please wait...</source>
        <translation>停止しています...お待ちください...</translation>
    </message>
    <message>
        <source>A job is still running. Stop it and quit?</source>
        <translation>処理がまだ実行中です。停止して終了しますか？</translation>
    </message>
    <message>
        <source>You have chosen:<byte value="xd"/>
%1<byte value="xd"/>
as your Password.<byte value="xd"/>
Please remember it!</source>
        <translation>パスワードとして<byte value="xd"/>
%1<byte value="xd"/>
を選択しました。<byte value="xd"/>
忘れないでください！</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>You have not chosen a Password.</source>
        <translation>パスワードが選択されていません。</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
is still your Password.<byte value="xd"/>
Please remember it!</source>
        <translation>%1<byte value="xd"/>
が引き続きパスワードです。<byte value="xd"/>
忘れないでください！</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>Enter a Password:</source>
        <translation>パスワードを入力してください：</translation>
    </message>
    <message>
        <source>Checking cancelled. Nothing was changed.</source>
        <translation>検査を取り消しました。何も変更されていません。</translation>
    </message>
    <message>
        <source>Rebuilding cancelled. Nothing was changed.</source>
        <translation>再構築を取り消しました。何も変更されていません。</translation>
    </message>
    <message>
        <source>Checking diced files...please wait...</source>
        <translation>分割ファイルを検査しています...お待ちください...</translation>
    </message>
    <message>
        <source>Rebuilding diced files...please wait...</source>
        <translation>分割ファイルを再構築しています...お待ちください...</translation>
    </message>
    <message>
        <source>The set could not be rebuilt from its recovery data.</source>
        <translation>リカバリデータからセットを再構築できませんでした。</translation>
    </message>
    <message>
        <source>Select target folder:</source>
        <translation>保存先フォルダーを選択：</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>予期しないエラーが発生しました。</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>メモリが不足しています。</translation>
    </message>
    <message>
        <source>Can&apos;t copy diced files.</source>
        <translation>分割ファイルをコピーできません。</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Can&apos;t restore file.</source>
        <translation>ファイルを結合できません。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Can&apos;t read &quot;%1&quot;: %2.</source>
        <translation>「%1」を読み取れません：%2。</translation>
    </message>
    <message>
        <source>Can&apos;t find file: &quot;%1&quot;.</source>
        <translation>ファイルが見つかりません：「%1」。</translation>
    </message>
    <message>
        <source>Not a Quarvel File.</source>
        <translation>Quarvel のファイルではありません。</translation>
    </message>
    <message>
        <source>Wrong File Format</source>
        <translation>ファイル形式が正しくありません</translation>
    </message>
    <message>
        <source>Warning!<byte value="xd"/>
Restored file is corrupted.You may wish to try restoring file again.</source>
        <translation>警告！<byte value="xd"/>
結合後のファイルが不正です。もう一度結合してみてください。</translation>
    </message>
    <message>
        <source>Warning!<byte value="xd"/>
The set is corrupted: it does not give back the file it was diced from.</source>
        <translation>警告！<byte value="xd"/>
セットが不正です：分割元のファイルに戻りません。</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot;: %2.</source>
        <translation>「%1」に書き込めません：%2。</translation>
    </message>
    <message>
        <source>Damaged diced file: &quot;%1&quot;</source>
        <translation>破損した分割ファイル：「%1」</translation>
    </message>
    <message>
        <source>No file name to restore to: &quot;%1&quot;.</source>
        <translation>結合先のファイル名がありません：「%1」。</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its header is damaged.</source>
        <translation>%1。<byte value="xd"/>
ヘッダーが破損しています。</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its length does not fit the set.</source>
        <translation>%1。<byte value="xd"/>
長さがセットと合いません。</translation>
    </message>
    <message>
        <source>File: <byte value="xd"/>
%1<byte value="xd"/>
already exists.</source>
        <translation>ファイル：<byte value="xd"/>
%1<byte value="xd"/>
は既に存在します。</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>上書きしますか？</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>ファイルが存在します</translation>
    </message>
    <message>
        <source>Set: <byte value="xd"/>
%1<byte value="xd"/>
already has 1 diced file in this folder.</source>
        <translation>セット：<byte value="xd"/>
%1<byte value="xd"/>
の分割ファイルがこのフォルダーに既に 1 個あります。</translation>
    </message>
    <message>
        <source>Set: <byte value="xd"/>
%1<byte value="xd"/>
already has %2 diced files in this folder.</source>
        <translation>セット：<byte value="xd"/>
%1<byte value="xd"/>
の分割ファイルがこのフォルダーに既に %2 個あります。</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>置き換えますか？</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>すべて置き換えますか？</translation>
    </message>
    <message>
        <source>Diced Files Exist</source>
        <translation>分割ファイルが存在します</translation>
    </message>
    <message>
        <source>Bad Password</source>
        <translation>無効なパスワード</translation>
    </message>
    <message>
        <source>The password may only hold characters of the Western European (Windows-1252) character set.</source>
        <translation>パスワードには西ヨーロッパ (Windows-1252) 文字セットの文字しか使えません。</translation>
    </message>
    <message>
        <source>Can&apos;t Restore File</source>
        <translation>ファイルを結合できません</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>パスワードの入力</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード：</translation>
    </message>
    <message>
        <source>No Password.</source>
        <translation>パスワードがありません。</translation>
    </message>
    <message>
        <source>Bad Password.</source>
        <translation>パスワードが違います。</translation>
    </message>
    <message>
        <source>The recovery data could not be written: %1<byte value="xd"/>
The diced files were removed as well: nothing was kept.</source>
        <translation>リカバリデータを書き込めませんでした：%1<byte value="xd"/>
分割ファイルも削除しました：何も残っていません。</translation>
    </message>
    <message>
        <source>Recovery Data</source>
        <translation>リカバリデータ</translation>
    </message>
    <message>
        <source>Making recovery data...please wait...</source>
        <translation>リカバリデータを作成しています...お待ちください...</translation>
    </message>
    <message>
        <source>Choose a password before dicing with &quot;Include Password&quot; ticked.</source>
        <translation>「パスワードを含める」がオンです：分割する前にパスワードを選んでください。</translation>
    </message>
    <message>
        <source>Files diced incorrectly!<byte value="xd"/>
You may wish to try dicing again.</source>
        <translation>ファイルを正しく分割できませんでした！<byte value="xd"/>
もう一度分割してみてください。</translation>
    </message>
    <message>
        <source>File changed while it was diced: &quot;%1&quot;.<byte value="xd"/>
You may wish to try dicing again.</source>
        <translation>分割中にファイルが変更されました：「%1」。<byte value="xd"/>
もう一度分割してみてください。</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot;: It is the file being diced.</source>
        <translation>「%1」に書き込めません：分割中のファイルです。</translation>
    </message>
    <message>
        <source>Dicing file...please wait...</source>
        <translation>ファイルを分割しています...お待ちください...</translation>
    </message>
    <message>
        <source>1.4 MB</source>
        <translation>1.4 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 GB - 1 byte</source>
        <translation>%1 GB - 1 バイト</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Done!<byte value="xd"/>
Open Target Folder?</source>
        <translation>完了しました！<byte value="xd"/>
保存先フォルダーを開きますか？</translation>
    </message>
    <message>
        <source>Can&apos;t open folder: &quot;%1&quot;.</source>
        <translation>フォルダーを開けません：「%1」。</translation>
    </message>
    <message>
        <source>File is smaller than size of diced files.</source>
        <translation>ファイルが分割サイズより小さいです。</translation>
    </message>
    <message>
        <source>No dice files needed.</source>
        <translation>分割の必要はありません。</translation>
    </message>
    <message>
        <source>Destination drive is unavailable.</source>
        <translation>保存先のドライブを使用できません。</translation>
    </message>
    <message>
        <source>Destination drive is too full or too small to copy diced files to.</source>
        <translation>保存先のドライブの空きが足りないか容量が小さすぎて、分割ファイルをコピーできません。</translation>
    </message>
    <message>
        <source>Number of diced files is greater than %1.<byte value="xd"/>
Try increasing the diced filesize.</source>
        <translation>分割ファイルの数が %1 を超えます。<byte value="xd"/>
分割サイズを大きくしてみてください。</translation>
    </message>
    <message>
        <source>The smallest diced file size that fits is %1.</source>
        <translation>収まる最小の分割サイズは %1 です。</translation>
    </message>
    <message>
        <source>Even the largest diced file size, %1, gives more than %2 diced files.</source>
        <translation>最大の分割サイズ %1 でも、分割ファイルが %2 個を超えます。</translation>
    </message>
    <message>
        <source>More than %1 diced files at this size</source>
        <translation>このサイズでは分割ファイルが %1 個を超えます</translation>
    </message>
    <message>
        <source>Type 32 MB to 65535 MB, in whole MB</source>
        <translation>32 MB から 65535 MB までの整数 (MB 単位) を入力</translation>
    </message>
    <message>
        <source>Large set: Quarvel 2 or later restores it</source>
        <translation>大きいセット：結合には Quarvel 2 以降が必要</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>%1 は破損しています。</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 がありません。</translation>
    </message>
    <message>
        <source>Rebuild it from the recovery data?</source>
        <translation>リカバリデータから再構築しますか？</translation>
    </message>
    <message>
        <source>%1 diced files are missing or damaged:</source>
        <translation>%1 個の分割ファイルが見つからないか破損しています：</translation>
    </message>
    <message>
        <source>Rebuild them from the recovery data?</source>
        <translation>これらをリカバリデータから再構築しますか？</translation>
    </message>
    <message>
        <source>Rebuilt from the recovery data:</source>
        <translation>リカバリデータから再構築しました：</translation>
    </message>
    <message>
        <source>Put back under its own name:</source>
        <translation>元の名前に戻しました：</translation>
    </message>
    <message>
        <source>The rebuilt set does not pass its own check: every file was put back as it was.</source>
        <translation>再構築したセットが自身の検査に合格しませんでした：すべてのファイルを元に戻しました。</translation>
    </message>
    <message>
        <source>The rebuilt set was not checked: every file was put back as it was.</source>
        <translation>再構築したセットは検査されていません：すべてのファイルを元に戻しました。</translation>
    </message>
    <message>
        <source>Restoring files...please wait...</source>
        <translation>ファイルを結合しています...お待ちください...</translation>
    </message>
    <message>
        <source>Destination drive is read-only.</source>
        <translation>保存先のドライブは読み取り専用です。</translation>
    </message>
    <message>
        <source>Can&apos;t write to folder: &quot;%1&quot;.<byte value="xd"/>
%2.</source>
        <translation>フォルダーに書き込めません：「%1」。<byte value="xd"/>
%2。</translation>
    </message>
    <message>
        <source>Password must be greater than %1 characters long.</source>
        <translation>パスワードは %1 文字より長くしてください。</translation>
    </message>
    <message>
        <source>Password must be less than %1 characters long.</source>
        <translation>パスワードは %1 文字より短くしてください。</translation>
    </message>
    <message>
        <source>Choose a passphrase before dicing with encryption.</source>
        <translation>暗号化して分割する前にパスフレーズを選んでください。</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its encrypted bytes fail authentication.</source>
        <translation>%1。<byte value="xd"/>
暗号化されたバイトが認証に失敗しました。</translation>
    </message>
    <message>
        <source>The set&apos;s key takes %1, more than the %2 Quarvel accepts.</source>
        <translation>このセットの鍵には %1 が必要で、Quarvel が受け付ける %2 を超えています。</translation>
    </message>
    <message>
        <source>%1: its encryption header cannot be read.</source>
        <translation>%1：暗号化ヘッダーを読み取れません。</translation>
    </message>
    <message>
        <source>Encrypted set: Quarvel 3 or later restores it</source>
        <translation>暗号化セット：結合には Quarvel 3 以降が必要</translation>
    </message>
</context>
<context>
    <name>ShownSize</name>
    <message>
        <source>%1 bytes (%2)</source>
        <translation>%1 バイト (%2)</translation>
    </message>
</context>
<context>
    <name>StartCommandLine</name>
    <message>
        <source>Cuts a file into a numbered set of diced files and joins such a set back.
FILE is taken as if dropped on the window: a diced file (NAME-NN.qvl) opens its set
for restoring, any other file is planned for dicing.</source>
        <translation>ファイルを番号付きの分割ファイルのセットに分割し、そのセットを元のファイルに結合します。
FILE はウィンドウにドロップしたものとして扱われます：分割ファイル (NAME-NN.qvl) はそのセットを
結合用に開き、それ以外のファイルは分割の準備をします。</translation>
    </message>
    <message>
        <source>A file to dice, or any diced file of a set to restore.</source>
        <translation>分割するファイル、または結合するセットのいずれかの分割ファイル。</translation>
    </message>
    <message>
        <source>Name one file at most.</source>
        <translation>ファイルは 1 つまで指定できます。</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmAbout</name>
    <message>
        <source>Program logo</source>
        <translation>プログラムのロゴ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmAutoPWrd</name>
    <message>
        <source>Automatic Password</source>
        <translation>自動パスワード</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新しいパスワード：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmDiceSize</name>
    <message>
        <source>Default (1.4 MB)</source>
        <translation>既定 (1.4 MB)</translation>
    </message>
    <message>
        <source>Kilobytes</source>
        <translation>キロバイト</translation>
    </message>
    <message>
        <source>Megabytes</source>
        <translation>メガバイト</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>さらに大きく</translation>
    </message>
    <message>
        <source>Other size</source>
        <translation>その他のサイズ</translation>
    </message>
    <message>
        <source> Diced file size: %1 ( %2 bytes )</source>
        <translation> 分割サイズ：%1 ( %2 バイト )</translation>
    </message>
    <message>
        <source>No diced file size cuts this file into %1 pieces</source>
        <translation>このファイルを %1 個に分割できる分割サイズはありません</translation>
    </message>
    <message>
        <source>Diced file size</source>
        <translation>分割サイズ</translation>
    </message>
    <message>
        <source>Size in steps</source>
        <translation>段階的なサイズ</translation>
    </message>
    <message>
        <source>Larger size</source>
        <translation>大きいサイズ</translation>
    </message>
    <message>
        <source>Unit of the other size</source>
        <translation>その他のサイズの単位</translation>
    </message>
    <message>
        <source>Into a number of pieces</source>
        <translation>個数を指定して分割</translation>
    </message>
    <message>
        <source>Number of pieces</source>
        <translation>分割数</translation>
    </message>
    <message>
        <source>Choose diced file size</source>
        <translation>分割サイズの選択</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>分割数</translation>
    </message>
    <message>
        <source>pieces</source>
        <translation>個</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmMain</name>
    <message>
        <source>Dicing progress</source>
        <translation>分割の進行状況</translation>
    </message>
    <message>
        <source>Restoring progress</source>
        <translation>結合の進行状況</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新規(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>操作(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Dice File</source>
        <translation>ファイルを分割(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Restore File</source>
        <translation>ファイルを結合(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Change Diced File Size...</source>
        <translation>分割サイズの変更(&amp;C)...</translation>
    </message>
    <message>
        <source>Change &amp;Password...</source>
        <translation>パスワードの変更(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Auto...</source>
        <translation>自動(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Manual...</source>
        <translation>手動(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About Quarvel...</source>
        <translation>Quarvel について(&amp;A)...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>結合</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>ファイル名：</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>ファイル サイズ：</translation>
    </message>
    <message>
        <source>Target folder:</source>
        <translation>保存先フォルダー：</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>変更...</translation>
    </message>
    <message>
        <source># of diced files:</source>
        <translation>分割ファイル数：</translation>
    </message>
    <message>
        <source>Diced filesize:</source>
        <translation>分割サイズ：</translation>
    </message>
    <message>
        <source>Include &amp;Password</source>
        <translation>パスワードを含める(&amp;P)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Change target folder</source>
        <translation>保存先フォルダーの変更</translation>
    </message>
    <message>
        <source>Change diced file size</source>
        <translation>分割サイズの変更</translation>
    </message>
    <message>
        <source>Restored file name:</source>
        <translation>結合後のファイル名：</translation>
    </message>
    <message>
        <source>Restored file size:</source>
        <translation>結合後のファイル サイズ：</translation>
    </message>
    <message>
        <source>Rebuilding...</source>
        <translation>再構築中...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>検査中...</translation>
    </message>
    <message>
        <source>Checking progress</source>
        <translation>検査の進行状況</translation>
    </message>
    <message>
        <source>Rebuilding progress</source>
        <translation>再構築の進行状況</translation>
    </message>
    <message>
        <source>%1 Diced File&apos;s Worth</source>
        <translation>分割ファイル %1 個分</translation>
    </message>
    <message>
        <source>%1 Diced Files&apos; Worth</source>
        <translation>分割ファイル %1 個分</translation>
    </message>
    <message>
        <source>Recovery data: none</source>
        <translation>リカバリデータ：なし</translation>
    </message>
    <message>
        <source>Recovery data: %1 diced file&apos;s worth</source>
        <translation>リカバリデータ：分割ファイル %1 個分</translation>
    </message>
    <message>
        <source>Recovery data: %1 diced files&apos; worth</source>
        <translation>リカバリデータ：分割ファイル %1 個分</translation>
    </message>
    <message>
        <source>&amp;Recovery Data</source>
        <translation>リカバリデータ(&amp;R)</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>%1 を使用</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>なし(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Scramble</source>
        <translation>スクランブル(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>暗号化(&amp;E)</translation>
    </message>
    <message>
        <source>Scrambling hides a set from a casual look; encryption protects it.</source>
        <translation>スクランブルはセットを一見して分からなくするだけです。暗号化はセットを保護します。</translation>
    </message>
    <message>
        <source>Encrypted: protects the set</source>
        <translation>暗号化：セットを保護します</translation>
    </message>
    <message>
        <source>Scrambled: hidden from a casual look</source>
        <translation>スクランブル：一見して分からなくするだけです</translation>
    </message>
    <message>
        <source>Encrypted: Restore asks for its passphrase.</source>
        <translation>暗号化済み：結合時にパスフレーズを尋ねます。</translation>
    </message>
    <message>
        <source>You have chosen a new Passphrase.<byte value="xd"/>
Please remember it!</source>
        <translation>新しいパスフレーズを選択しました。<byte value="xd"/>
忘れないでください！</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Your Passphrase is unchanged.</source>
        <translation>パスフレーズは変更されていません。</translation>
    </message>
    <message>
        <source>You have not chosen a Passphrase.</source>
        <translation>パスフレーズが選択されていません。</translation>
    </message>
    <message>
        <source>Change Passphrase</source>
        <translation>パスフレーズの変更</translation>
    </message>
    <message>
        <source>Enter a Passphrase:</source>
        <translation>パスフレーズを入力してください：</translation>
    </message>
    <message>
        <source>A Passphrase is 1 to 1,024 bytes long.</source>
        <translation>パスフレーズは 1～1,024 バイトの長さです。</translation>
    </message>
    <message>
        <source>Enter the Passphrase again:</source>
        <translation>パスフレーズをもう一度入力してください：</translation>
    </message>
    <message>
        <source>The two Passphrases differ; it is unchanged.</source>
        <translation>2 つのパスフレーズが一致しません。変更されていません。</translation>
    </message>
</context>
</TS>
