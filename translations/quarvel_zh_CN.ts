<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutPictures</name>
    <message>
        <source>dice and restore</source>
        <translation>分割与合并</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quarvel Help</source>
        <translation>Quarvel 帮助</translation>
    </message>
    <message>
        <source>Cannot open the help file:
%1</source>
        <translation>无法打开帮助文件：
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
        <translation>选择要分割的文件</translation>
    </message>
    <message>
        <source>Select any Diced File to Restore</source>
        <translation>选择要合并的分卷组中的任一分卷</translation>
    </message>
    <message>
        <source>Diced files (*.qvl)</source>
        <translation>分卷 (*.qvl)</translation>
    </message>
    <message>
        <source>Diced files will contain the Password:<byte value="xd"/>
%1<byte value="xd"/>
Proceed?</source>
        <translation>分卷将包含以下密码：<byte value="xd"/>
%1<byte value="xd"/>
是否继续？</translation>
    </message>
    <message>
        <source>Dicing cancelled. No diced file was kept.</source>
        <translation>分割已取消。未保留任何分卷。</translation>
    </message>
    <message>
        <source>Restoring cancelled. Nothing was written.</source>
        <translation>合并已取消。未写入任何内容。</translation>
    </message>
    <message>
        <source>Stopping...please wait...</source>
        <translation>正在停止...请稍候...</translation>
    </message>
    <message>
        <source>A job is still running. Stop it and quit?</source>
        <translation>任务仍在运行。要停止并退出吗？</translation>
    </message>
    <message>
        <source>You have chosen:<byte value="xd"/>
%1<byte value="xd"/>
as your Password.<byte value="xd"/>
Please remember it!</source>
        <translation>您选择了：<byte value="xd"/>
%1<byte value="xd"/>
作为密码。<byte value="xd"/>
请牢记！</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>You have not chosen a Password.</source>
        <translation>您尚未选择密码。</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
is still your Password.<byte value="xd"/>
Please remember it!</source>
        <translation>%1<byte value="xd"/>
仍是您的密码。<byte value="xd"/>
请牢记！</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>Enter a Password:</source>
        <translation>输入密码：</translation>
    </message>
    <message>
        <source>Checking cancelled. Nothing was changed.</source>
        <translation>检查已取消。未做任何更改。</translation>
    </message>
    <message>
        <source>Rebuilding cancelled. Nothing was changed.</source>
        <translation>重建已取消。未做任何更改。</translation>
    </message>
    <message>
        <source>Checking diced files...please wait...</source>
        <translation>正在检查分卷...请稍候...</translation>
    </message>
    <message>
        <source>Rebuilding diced files...please wait...</source>
        <translation>正在重建分卷...请稍候...</translation>
    </message>
    <message>
        <source>The set could not be rebuilt from its recovery data.</source>
        <translation>无法用恢复数据重建此分卷组。</translation>
    </message>
    <message>
        <source>Select target folder:</source>
        <translation>选择目标文件夹：</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>发生意外错误。</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>内存不足。</translation>
    </message>
    <message>
        <source>Can&apos;t copy diced files.</source>
        <translation>无法复制分卷。</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Can&apos;t restore file.</source>
        <translation>无法合并文件。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Can&apos;t read &quot;%1&quot;: %2.</source>
        <translation>无法读取“%1”：%2。</translation>
    </message>
    <message>
        <source>Can&apos;t find file: &quot;%1&quot;.</source>
        <translation>找不到文件：“%1”。</translation>
    </message>
    <message>
        <source>Not a Quarvel File.</source>
        <translation>不是 Quarvel 文件。</translation>
    </message>
    <message>
        <source>Wrong File Format</source>
        <translation>文件格式错误</translation>
    </message>
    <message>
        <source>Warning!<byte value="xd"/>
Restored file is corrupted.You may wish to try restoring file again.</source>
        <translation>警告！<byte value="xd"/>
合并后的文件有误。您可以尝试重新合并。</translation>
    </message>
    <message>
        <source>Warning!<byte value="xd"/>
The set is corrupted: it does not give back the file it was diced from.</source>
        <translation>警告！<byte value="xd"/>
分卷组有误：合并不出原来分割的文件。</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot;: %2.</source>
        <translation>无法写入“%1”：%2。</translation>
    </message>
    <message>
        <source>Damaged diced file: &quot;%1&quot;</source>
        <translation>损坏的分卷：“%1”</translation>
    </message>
    <message>
        <source>No file name to restore to: &quot;%1&quot;.</source>
        <translation>没有可用于合并的文件名：“%1”。</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its header is damaged.</source>
        <translation>%1。<byte value="xd"/>
其文件头已损坏。</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its length does not fit the set.</source>
        <translation>%1。<byte value="xd"/>
其长度与分卷组不符。</translation>
    </message>
    <message>
        <source>File: <byte value="xd"/>
%1<byte value="xd"/>
already exists.</source>
        <translation>文件：<byte value="xd"/>
%1<byte value="xd"/>
已存在。</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>是否覆盖？</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <source>Set: <byte value="xd"/>
%1<byte value="xd"/>
already has 1 diced file in this folder.</source>
        <translation>分卷组：<byte value="xd"/>
%1<byte value="xd"/>
在此文件夹中已有 1 个分卷。</translation>
    </message>
    <message>
        <source>Set: <byte value="xd"/>
%1<byte value="xd"/>
already has %2 diced files in this folder.</source>
        <translation>分卷组：<byte value="xd"/>
%1<byte value="xd"/>
在此文件夹中已有 %2 个分卷。</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>是否替换？</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>是否全部替换？</translation>
    </message>
    <message>
        <source>Diced Files Exist</source>
        <translation>分卷已存在</translation>
    </message>
    <message>
        <source>Bad Password</source>
        <translation>密码无效</translation>
    </message>
    <message>
        <source>The password may only hold characters of the Western European (Windows-1252) character set.</source>
        <translation>密码只能包含西欧 (Windows-1252) 字符集中的字符。</translation>
    </message>
    <message>
        <source>Can&apos;t Restore File</source>
        <translation>无法合并文件</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>No Password.</source>
        <translation>没有密码。</translation>
    </message>
    <message>
        <source>Bad Password.</source>
        <translation>密码错误。</translation>
    </message>
    <message>
        <source>The recovery data could not be written: %1<byte value="xd"/>
The diced files were removed as well: nothing was kept.</source>
        <translation>无法写入恢复数据：%1<byte value="xd"/>
分卷也已删除：未保留任何文件。</translation>
    </message>
    <message>
        <source>Recovery Data</source>
        <translation>恢复数据</translation>
    </message>
    <message>
        <source>Making recovery data...please wait...</source>
        <translation>正在生成恢复数据...请稍候...</translation>
    </message>
    <message>
        <source>Choose a password before dicing with &quot;Include Password&quot; ticked.</source>
        <translation>已勾选“包含密码”：请在分割前选择密码。</translation>
    </message>
    <message>
        <source>Files diced incorrectly!<byte value="xd"/>
You may wish to try dicing again.</source>
        <translation>文件分割有误！<byte value="xd"/>
您可以尝试重新分割。</translation>
    </message>
    <message>
        <source>File changed while it was diced: &quot;%1&quot;.<byte value="xd"/>
You may wish to try dicing again.</source>
        <translation>文件在分割过程中发生了变化：“%1”。<byte value="xd"/>
您可以尝试重新分割。</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot;: It is the file being diced.</source>
        <translation>无法写入“%1”：它是正在分割的文件。</translation>
    </message>
    <message>
        <source>Dicing file...please wait...</source>
        <translation>正在分割文件...请稍候...</translation>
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
        <translation>%1 GB - 1 字节</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Done!<byte value="xd"/>
Open Target Folder?</source>
        <translation>完成！<byte value="xd"/>
是否打开目标文件夹？</translation>
    </message>
    <message>
        <source>Can&apos;t open folder: &quot;%1&quot;.</source>
        <translation>无法打开文件夹：“%1”。</translation>
    </message>
    <message>
        <source>File is smaller than size of diced files.</source>
        <translation>文件小于分卷大小。</translation>
    </message>
    <message>
        <source>No dice files needed.</source>
        <translation>无需分割。</translation>
    </message>
    <message>
        <source>Destination drive is unavailable.</source>
        <translation>目标驱动器不可用。</translation>
    </message>
    <message>
        <source>Destination drive is too full or too small to copy diced files to.</source>
        <translation>目标驱动器空间不足或容量太小，无法复制分卷。</translation>
    </message>
    <message>
        <source>Number of diced files is greater than %1.<byte value="xd"/>
Try increasing the diced filesize.</source>
        <translation>分卷数超过 %1。<byte value="xd"/>
请尝试增大分卷大小。</translation>
    </message>
    <message>
        <source>The smallest diced file size that fits is %1.</source>
        <translation>可用的最小分卷大小为 %1。</translation>
    </message>
    <message>
        <source>Even the largest diced file size, %1, gives more than %2 diced files.</source>
        <translation>即使使用最大分卷大小 %1，分卷数仍超过 %2。</translation>
    </message>
    <message>
        <source>More than %1 diced files at this size</source>
        <translation>此大小下分卷数超过 %1</translation>
    </message>
    <message>
        <source>Type 32 MB to 65535 MB, in whole MB</source>
        <translation>请输入 32 MB 到 65535 MB 之间的整数 MB</translation>
    </message>
    <message>
        <source>Large set: Quarvel 2 or later restores it</source>
        <translation>大型分卷组：需 Quarvel 2 或更高版本合并</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>%1 已损坏。</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 缺失。</translation>
    </message>
    <message>
        <source>Rebuild it from the recovery data?</source>
        <translation>是否用恢复数据重建它？</translation>
    </message>
    <message>
        <source>%1 diced files are missing or damaged:</source>
        <translation>%1 个分卷缺失或损坏：</translation>
    </message>
    <message>
        <source>Rebuild them from the recovery data?</source>
        <translation>是否用恢复数据重建这些分卷？</translation>
    </message>
    <message>
        <source>Rebuilt from the recovery data:</source>
        <translation>已用恢复数据重建：</translation>
    </message>
    <message>
        <source>Put back under its own name:</source>
        <translation>已按原名放回：</translation>
    </message>
    <message>
        <source>The rebuilt set does not pass its own check: every file was put back as it was.</source>
        <translation>重建后的分卷组未通过自身校验：所有文件已放回原样。</translation>
    </message>
    <message>
        <source>The rebuilt set was not checked: every file was put back as it was.</source>
        <translation>重建后的分卷组未经校验：所有文件已放回原样。</translation>
    </message>
    <message>
        <source>Restoring files...please wait...</source>
        <translation>正在合并文件...请稍候...</translation>
    </message>
    <message>
        <source>Destination drive is read-only.</source>
        <translation>目标驱动器为只读。</translation>
    </message>
    <message>
        <source>Can&apos;t write to folder: &quot;%1&quot;.<byte value="xd"/>
%2.</source>
        <translation>无法写入文件夹：“%1”。<byte value="xd"/>
%2。</translation>
    </message>
    <message>
        <source>Password must be greater than %1 characters long.</source>
        <translation>密码长度必须大于 %1 个字符。</translation>
    </message>
    <message>
        <source>Password must be less than %1 characters long.</source>
        <translation>密码长度必须小于 %1 个字符。</translation>
    </message>
    <message>
        <source>Choose a passphrase before dicing with encryption.</source>
        <translation>使用加密分割前，请先选择密码短语。</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its encrypted bytes fail authentication.</source>
        <translation>%1。<byte value="xd"/>
其加密字节未通过认证。</translation>
    </message>
    <message>
        <source>The set&apos;s key takes %1, more than the %2 Quarvel accepts.</source>
        <translation>该分卷组的密钥需要 %1，超过 Quarvel 接受的 %2。</translation>
    </message>
    <message>
        <source>%1: its encryption header cannot be read.</source>
        <translation>%1：无法读取其加密文件头。</translation>
    </message>
    <message>
        <source>Encrypted set: Quarvel 3 or later restores it</source>
        <translation>加密分卷组：需 Quarvel 3 或更高版本合并</translation>
    </message>
</context>
<context>
    <name>ShownSize</name>
    <message>
        <source>%1 bytes (%2)</source>
        <translation>%1 字节 (%2)</translation>
    </message>
</context>
<context>
    <name>StartCommandLine</name>
    <message>
        <source>Cuts a file into a numbered set of diced files and joins such a set back.
FILE is taken as if dropped on the window: a diced file (NAME-NN.qvl) opens its set
for restoring, any other file is planned for dicing.</source>
        <translation>将一个文件分割为一组带编号的分卷，也可将这样的分卷组合并回去。
FILE 的处理方式与拖放到窗口上相同：分卷 (NAME-NN.qvl) 会打开其分卷组
以便合并，其他任何文件则准备分割。</translation>
    </message>
    <message>
        <source>A file to dice, or any diced file of a set to restore.</source>
        <translation>要分割的文件，或要合并的分卷组中的任一分卷。</translation>
    </message>
    <message>
        <source>Name one file at most.</source>
        <translation>最多只能指定一个文件。</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmAbout</name>
    <message>
        <source>Program logo</source>
        <translation>程序标志</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmAutoPWrd</name>
    <message>
        <source>Automatic Password</source>
        <translation>自动密码</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新密码：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmDiceSize</name>
    <message>
        <source>Default (1.4 MB)</source>
        <translation>默认 (1.4 MB)</translation>
    </message>
    <message>
        <source>Kilobytes</source>
        <translation>千字节</translation>
    </message>
    <message>
        <source>Megabytes</source>
        <translation>兆字节</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>更大</translation>
    </message>
    <message>
        <source>Other size</source>
        <translation>其他大小</translation>
    </message>
    <message>
        <source> Diced file size: %1 ( %2 bytes )</source>
        <translation> 分卷大小：%1 ( %2 字节 )</translation>
    </message>
    <message>
        <source>No diced file size cuts this file into %1 pieces</source>
        <translation>没有哪种分卷大小能将此文件分成 %1 份</translation>
    </message>
    <message>
        <source>Diced file size</source>
        <translation>分卷大小</translation>
    </message>
    <message>
        <source>Size in steps</source>
        <translation>分档大小</translation>
    </message>
    <message>
        <source>Larger size</source>
        <translation>较大的大小</translation>
    </message>
    <message>
        <source>Unit of the other size</source>
        <translation>其他大小的单位</translation>
    </message>
    <message>
        <source>Into a number of pieces</source>
        <translation>分成指定份数</translation>
    </message>
    <message>
        <source>Number of pieces</source>
        <translation>份数</translation>
    </message>
    <message>
        <source>Choose diced file size</source>
        <translation>选择分卷大小</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>分成</translation>
    </message>
    <message>
        <source>pieces</source>
        <translation>份</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmMain</name>
    <message>
        <source>Dicing progress</source>
        <translation>分割进度</translation>
    </message>
    <message>
        <source>Restoring progress</source>
        <translation>合并进度</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新建(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>操作(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Dice File</source>
        <translation>分割文件(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Restore File</source>
        <translation>合并文件(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Change Diced File Size...</source>
        <translation>更改分卷大小(&amp;C)...</translation>
    </message>
    <message>
        <source>Change &amp;Password...</source>
        <translation>更改密码(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Auto...</source>
        <translation>自动(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Manual...</source>
        <translation>手动(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About Quarvel...</source>
        <translation>关于 Quarvel(&amp;A)...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>文件大小：</translation>
    </message>
    <message>
        <source>Target folder:</source>
        <translation>目标文件夹：</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>更改...</translation>
    </message>
    <message>
        <source># of diced files:</source>
        <translation>分卷数：</translation>
    </message>
    <message>
        <source>Diced filesize:</source>
        <translation>分卷大小：</translation>
    </message>
    <message>
        <source>Include &amp;Password</source>
        <translation>包含密码(&amp;P)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Change target folder</source>
        <translation>更改目标文件夹</translation>
    </message>
    <message>
        <source>Change diced file size</source>
        <translation>更改分卷大小</translation>
    </message>
    <message>
        <source>Restored file name:</source>
        <translation>合并后的文件名：</translation>
    </message>
    <message>
        <source>Restored file size:</source>
        <translation>合并后的文件大小：</translation>
    </message>
    <message>
        <source>Rebuilding...</source>
        <translation>正在重建...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>正在检查...</translation>
    </message>
    <message>
        <source>Checking progress</source>
        <translation>检查进度</translation>
    </message>
    <message>
        <source>Rebuilding progress</source>
        <translation>重建进度</translation>
    </message>
    <message>
        <source>%1 Diced File&apos;s Worth</source>
        <translation>%1 个分卷的量</translation>
    </message>
    <message>
        <source>%1 Diced Files&apos; Worth</source>
        <translation>%1 个分卷的量</translation>
    </message>
    <message>
        <source>Recovery data: none</source>
        <translation>恢复数据：无</translation>
    </message>
    <message>
        <source>Recovery data: %1 diced file&apos;s worth</source>
        <translation>恢复数据：%1 个分卷的量</translation>
    </message>
    <message>
        <source>Recovery data: %1 diced files&apos; worth</source>
        <translation>恢复数据：%1 个分卷的量</translation>
    </message>
    <message>
        <source>&amp;Recovery Data</source>
        <translation>恢复数据(&amp;R)</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>使用 %1</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>无(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Scramble</source>
        <translation>混淆(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>加密(&amp;E)</translation>
    </message>
    <message>
        <source>Scrambling hides a set from a casual look; encryption protects it.</source>
        <translation>混淆只让分卷组不被随意看到；加密才能保护它。</translation>
    </message>
    <message>
        <source>Encrypted: protects the set</source>
        <translation>加密：保护分卷组</translation>
    </message>
    <message>
        <source>Scrambled: hidden from a casual look</source>
        <translation>混淆：仅防随意查看</translation>
    </message>
    <message>
        <source>Encrypted: Restore asks for its passphrase.</source>
        <translation>已加密：合并时将要求输入其密码短语。</translation>
    </message>
    <message>
        <source>You have chosen a new Passphrase.<byte value="xd"/>
Please remember it!</source>
        <translation>您选择了新的密码短语。<byte value="xd"/>
请牢记！</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Your Passphrase is unchanged.</source>
        <translation>您的密码短语未更改。</translation>
    </message>
    <message>
        <source>You have not chosen a Passphrase.</source>
        <translation>您尚未选择密码短语。</translation>
    </message>
    <message>
        <source>Change Passphrase</source>
        <translation>更改密码短语</translation>
    </message>
    <message>
        <source>Enter a Passphrase:</source>
        <translation>输入密码短语：</translation>
    </message>
    <message>
        <source>A Passphrase is 1 to 1,024 bytes long.</source>
        <translation>密码短语长度为 1 到 1,024 字节。</translation>
    </message>
    <message>
        <source>Enter the Passphrase again:</source>
        <translation>再次输入密码短语：</translation>
    </message>
    <message>
        <source>The two Passphrases differ; it is unchanged.</source>
        <translation>两次输入的密码短语不一致；未作更改。</translation>
    </message>
</context>
</TS>
