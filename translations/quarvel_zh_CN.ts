<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutPictures</name>
    <message>
        <source>dice and restore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quarvel Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the help file:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Quarvel</name>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select File to Dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select any Diced File to Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diced files (*.qvl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diced files will contain the Password:<byte value="xd"/>
%1<byte value="xd"/>
Proceed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dicing cancelled. No diced file was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring cancelled. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping...please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A job is still running. Stop it and quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have chosen:<byte value="xd"/>
%1<byte value="xd"/>
as your Password.<byte value="xd"/>
Please remember it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not chosen a Password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
is still your Password.<byte value="xd"/>
Please remember it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking cancelled. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuilding cancelled. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking diced files...please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuilding diced files...please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The set could not be rebuilt from its recovery data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select target folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t copy diced files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t restore file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t read &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t find file: &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a Quarvel File.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong File Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!<byte value="xd"/>
Restored file is corrupted.You may wish to try restoring file again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!<byte value="xd"/>
The set is corrupted: it does not give back the file it was diced from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged diced file: &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file name to restore to: &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its header is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its length does not fit the set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: <byte value="xd"/>
%1<byte value="xd"/>
already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set: <byte value="xd"/>
%1<byte value="xd"/>
already has 1 diced file in this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set: <byte value="xd"/>
%1<byte value="xd"/>
already has %2 diced files in this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diced Files Exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password may only hold characters of the Western European (Windows-1252) character set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t Restore File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad Password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recovery data could not be written: %1<byte value="xd"/>
The diced files were removed as well: nothing was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovery Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making recovery data...please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a password before dicing with &quot;Include Password&quot; ticked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files diced incorrectly!<byte value="xd"/>
You may wish to try dicing again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File changed while it was diced: &quot;%1&quot;.<byte value="xd"/>
You may wish to try dicing again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot;: It is the file being diced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dicing file...please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.4 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB - 1 byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done!<byte value="xd"/>
Open Target Folder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open folder: &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is smaller than size of diced files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No dice files needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination drive is unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination drive is too full or too small to copy diced files to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of diced files is greater than %1.<byte value="xd"/>
Try increasing the diced filesize.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The smallest diced file size that fits is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even the largest diced file size, %1, gives more than %2 diced files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than %1 diced files at this size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type 32 MB to 65535 MB, in whole MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large set: Quarvel 2 or later restores it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild it from the recovery data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 diced files are missing or damaged:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild them from the recovery data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuilt from the recovery data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put back under its own name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rebuilt set does not pass its own check: every file was put back as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rebuilt set was not checked: every file was put back as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring files...please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination drive is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t write to folder: &quot;%1&quot;.<byte value="xd"/>
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password must be greater than %1 characters long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password must be less than %1 characters long.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShownSize</name>
    <message>
        <source>%1 bytes (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartCommandLine</name>
    <message>
        <source>Cuts a file into a numbered set of diced files and joins such a set back.
FILE is taken as if dropped on the window: a diced file (NAME-NN.qvl) opens its set
for restoring, any other file is planned for dicing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file to dice, or any diced file of a set to restore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name one file at most.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmAbout</name>
    <message>
        <source>Program logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmAutoPWrd</name>
    <message>
        <source>Automatic Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmDiceSize</name>
    <message>
        <source>Default (1.4 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilobytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Megabytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Diced file size: %1 ( %2 bytes )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No diced file size cuts this file into %1 pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diced file size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size in steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit of the other size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Into a number of pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose diced file size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Into</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pieces</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmMain</name>
    <message>
        <source>Dicing progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dice File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change Diced File Size...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change &amp;Password...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Auto...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Manual...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Quarvel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># of diced files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diced filesize:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include &amp;Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change target folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change diced file size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored file name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored file size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuilding...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuilding progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Diced File&apos;s Worth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Diced Files&apos; Worth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovery data: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovery data: %1 diced file&apos;s worth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovery data: %1 diced files&apos; worth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recovery Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
