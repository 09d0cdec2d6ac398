<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutPictures</name>
    <message>
        <source>dice and restore</source>
        <translation>zerteilen &amp; zurückholen</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quarvel Help</source>
        <translation>Quarvel-Hilfe</translation>
    </message>
    <message>
        <source>Cannot open the help file:
%1</source>
        <translation>Die Hilfedatei kann nicht geöffnet werden:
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
        <translation>Zu zerteilende Datei wählen</translation>
    </message>
    <message>
        <source>Select any Diced File to Restore</source>
        <translation>Beliebige Teildatei zum Wiederherstellen wählen</translation>
    </message>
    <message>
        <source>Diced files (*.qvl)</source>
        <translation>Teildateien (*.qvl)</translation>
    </message>
    <message>
        <source>Diced files will contain the Password:<byte value="xd"/>
%1<byte value="xd"/>
Proceed?</source>
        <translation>Die Teildateien werden das Passwort enthalten:<byte value="xd"/>
%1<byte value="xd"/>
Fortfahren?</translation>
    </message>
    <message>
        <source>Dicing cancelled. No diced file was kept.</source>
        <translation>Zerteilen abgebrochen. Es wurde keine Teildatei behalten.</translation>
    </message>
    <message>
        <source>Restoring cancelled. Nothing was written.</source>
        <translation>Wiederherstellen abgebrochen. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Stopping...please wait...</source>
        <translation>Wird angehalten...bitte warten...</translation>
    </message>
    <message>
        <source>A job is still running. Stop it and quit?</source>
        <translation>Ein Vorgang läuft noch. Anhalten und beenden?</translation>
    </message>
    <message>
        <source>You have chosen:<byte value="xd"/>
%1<byte value="xd"/>
as your Password.<byte value="xd"/>
Please remember it!</source>
        <translation>Sie haben gewählt:<byte value="xd"/>
%1<byte value="xd"/>
als Ihr Passwort.<byte value="xd"/>
Bitte merken Sie es sich!</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>You have not chosen a Password.</source>
        <translation>Sie haben kein Passwort gewählt.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
is still your Password.<byte value="xd"/>
Please remember it!</source>
        <translation>%1<byte value="xd"/>
ist weiterhin Ihr Passwort.<byte value="xd"/>
Bitte merken Sie es sich!</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Enter a Password:</source>
        <translation>Passwort eingeben:</translation>
    </message>
    <message>
        <source>Checking cancelled. Nothing was changed.</source>
        <translation>Prüfen abgebrochen. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Rebuilding cancelled. Nothing was changed.</source>
        <translation>Neuaufbau abgebrochen. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Checking diced files...please wait...</source>
        <translation>Teildateien werden geprüft...bitte warten...</translation>
    </message>
    <message>
        <source>Rebuilding diced files...please wait...</source>
        <translation>Teildateien werden neu aufgebaut...bitte warten...</translation>
    </message>
    <message>
        <source>The set could not be rebuilt from its recovery data.</source>
        <translation>Der Satz konnte nicht aus seinen Reparaturdaten neu aufgebaut werden.</translation>
    </message>
    <message>
        <source>Select target folder:</source>
        <translation>Zielordner wählen:</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>Can&apos;t copy diced files.</source>
        <translation>Teildateien können nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>Can&apos;t restore file.</source>
        <translation>Datei kann nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Can&apos;t read &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t find file: &quot;%1&quot;.</source>
        <translation>Datei „%1“ nicht gefunden.</translation>
    </message>
    <message>
        <source>Not a Quarvel File.</source>
        <translation>Keine Quarvel-Datei.</translation>
    </message>
    <message>
        <source>Wrong File Format</source>
        <translation>Falsches Dateiformat</translation>
    </message>
    <message>
        <source>Warning!<byte value="xd"/>
Restored file is corrupted.You may wish to try restoring file again.</source>
        <translation>Warnung!<byte value="xd"/>
Die wiederhergestellte Datei ist fehlerhaft. Versuchen Sie, die Datei erneut wiederherzustellen.</translation>
    </message>
    <message>
        <source>Warning!<byte value="xd"/>
The set is corrupted: it does not give back the file it was diced from.</source>
        <translation>Warnung!<byte value="xd"/>
Der Satz ist fehlerhaft: Er ergibt nicht die Datei, aus der er zerteilt wurde.</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Damaged diced file: &quot;%1&quot;</source>
        <translation>Beschädigte Teildatei: „%1“</translation>
    </message>
    <message>
        <source>No file name to restore to: &quot;%1&quot;.</source>
        <translation>Kein Dateiname zum Wiederherstellen: „%1“.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its header is damaged.</source>
        <translation>%1.<byte value="xd"/>
Der Dateikopf ist beschädigt.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its length does not fit the set.</source>
        <translation>%1.<byte value="xd"/>
Die Länge passt nicht zum Satz.</translation>
    </message>
    <message>
        <source>File: <byte value="xd"/>
%1<byte value="xd"/>
already exists.</source>
        <translation>Datei: <byte value="xd"/>
%1<byte value="xd"/>
existiert bereits.</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Überschreiben?</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Datei existiert</translation>
    </message>
    <message>
        <source>Set: <byte value="xd"/>
%1<byte value="xd"/>
already has 1 diced file in this folder.</source>
        <translation>Satz: <byte value="xd"/>
%1<byte value="xd"/>
hat bereits 1 Teildatei in diesem Ordner.</translation>
    </message>
    <message>
        <source>Set: <byte value="xd"/>
%1<byte value="xd"/>
already has %2 diced files in this folder.</source>
        <translation>Satz: <byte value="xd"/>
%1<byte value="xd"/>
hat bereits %2 Teildateien in diesem Ordner.</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>Ersetzen?</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>Ersetzen?</translation>
    </message>
    <message>
        <source>Diced Files Exist</source>
        <translation>Teildateien existieren</translation>
    </message>
    <message>
        <source>Bad Password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>The password may only hold characters of the Western European (Windows-1252) character set.</source>
        <translation>Das Passwort darf nur Zeichen des westeuropäischen Zeichensatzes (Windows-1252) enthalten.</translation>
    </message>
    <message>
        <source>Can&apos;t Restore File</source>
        <translation>Wiederherstellen nicht möglich</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>No Password.</source>
        <translation>Kein Passwort.</translation>
    </message>
    <message>
        <source>Bad Password.</source>
        <translation>Falsches Passwort.</translation>
    </message>
    <message>
        <source>The recovery data could not be written: %1<byte value="xd"/>
The diced files were removed as well: nothing was kept.</source>
        <translation>Die Reparaturdaten konnten nicht geschrieben werden: %1<byte value="xd"/>
Die Teildateien wurden ebenfalls entfernt: Es wurde nichts behalten.</translation>
    </message>
    <message>
        <source>Recovery Data</source>
        <translation>Reparaturdaten</translation>
    </message>
    <message>
        <source>Making recovery data...please wait...</source>
        <translation>Reparaturdaten werden erstellt...bitte warten...</translation>
    </message>
    <message>
        <source>Choose a password before dicing with &quot;Include Password&quot; ticked.</source>
        <translation>Wählen Sie ein Passwort, bevor Sie mit aktiviertem „Mit Passwort“ zerteilen.</translation>
    </message>
    <message>
        <source>Files diced incorrectly!<byte value="xd"/>
You may wish to try dicing again.</source>
        <translation>Falsch zerteilt!<byte value="xd"/>
Versuchen Sie, die Datei erneut zu zerteilen.</translation>
    </message>
    <message>
        <source>File changed while it was diced: &quot;%1&quot;.<byte value="xd"/>
You may wish to try dicing again.</source>
        <translation>Die Datei hat sich beim Zerteilen geändert: „%1“.<byte value="xd"/>
Versuchen Sie, die Datei erneut zu zerteilen.</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot;: It is the file being diced.</source>
        <translation>„%1“ kann nicht geschrieben werden: Es ist die Datei, die zerteilt wird.</translation>
    </message>
    <message>
        <source>Dicing file...please wait...</source>
        <translation>Datei wird zerteilt...bitte warten...</translation>
    </message>
    <message>
        <source>1.4 MB</source>
        <translation>1,4 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 GB - 1 byte</source>
        <translation>%1 GB - 1 Byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Done!<byte value="xd"/>
Open Target Folder?</source>
        <translation>Fertig!<byte value="xd"/>
Zielordner öffnen?</translation>
    </message>
    <message>
        <source>Can&apos;t open folder: &quot;%1&quot;.</source>
        <translation>Ordner kann nicht geöffnet werden: „%1“.</translation>
    </message>
    <message>
        <source>File is smaller than size of diced files.</source>
        <translation>Die Datei ist kleiner als die Teildateigröße.</translation>
    </message>
    <message>
        <source>No dice files needed.</source>
        <translation>Keine Teildateien nötig.</translation>
    </message>
    <message>
        <source>Destination drive is unavailable.</source>
        <translation>Das Ziellaufwerk ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Destination drive is too full or too small to copy diced files to.</source>
        <translation>Das Ziellaufwerk ist zu voll oder zu klein für die Teildateien.</translation>
    </message>
    <message>
        <source>Number of diced files is greater than %1.<byte value="xd"/>
Try increasing the diced filesize.</source>
        <translation>Die Anzahl der Teildateien ist größer als %1.<byte value="xd"/>
Versuchen Sie eine größere Teildateigröße.</translation>
    </message>
    <message>
        <source>The smallest diced file size that fits is %1.</source>
        <translation>Die kleinste passende Teildateigröße ist %1.</translation>
    </message>
    <message>
        <source>Even the largest diced file size, %1, gives more than %2 diced files.</source>
        <translation>Selbst die größte Teildateigröße, %1, ergibt mehr als %2 Teildateien.</translation>
    </message>
    <message>
        <source>More than %1 diced files at this size</source>
        <translation>Mehr als %1 Teildateien bei dieser Größe</translation>
    </message>
    <message>
        <source>Type 32 MB to 65535 MB, in whole MB</source>
        <translation>32 MB bis 65535 MB eingeben, in ganzen MB</translation>
    </message>
    <message>
        <source>Large set: Quarvel 2 or later restores it</source>
        <translation>Großer Satz: erst ab Quarvel 2 wiederherstellbar</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>%1 ist beschädigt.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 fehlt.</translation>
    </message>
    <message>
        <source>Rebuild it from the recovery data?</source>
        <translation>Aus den Reparaturdaten neu aufbauen?</translation>
    </message>
    <message>
        <source>%1 diced files are missing or damaged:</source>
        <translation>%1 Teildateien fehlen oder sind beschädigt:</translation>
    </message>
    <message>
        <source>Rebuild them from the recovery data?</source>
        <translation>Aus den Reparaturdaten neu aufbauen?</translation>
    </message>
    <message>
        <source>Rebuilt from the recovery data:</source>
        <translation>Aus den Reparaturdaten neu aufgebaut:</translation>
    </message>
    <message>
        <source>Put back under its own name:</source>
        <translation>Unter eigenem Namen zurückgelegt:</translation>
    </message>
    <message>
        <source>The rebuilt set does not pass its own check: every file was put back as it was.</source>
        <translation>Der neu aufgebaute Satz besteht die eigene Prüfung nicht: Alle Dateien wurden unverändert zurückgelegt.</translation>
    </message>
    <message>
        <source>The rebuilt set was not checked: every file was put back as it was.</source>
        <translation>Der neu aufgebaute Satz wurde nicht geprüft: Alle Dateien wurden unverändert zurückgelegt.</translation>
    </message>
    <message>
        <source>Restoring files...please wait...</source>
        <translation>Datei wird wiederhergestellt...bitte warten...</translation>
    </message>
    <message>
        <source>Destination drive is read-only.</source>
        <translation>Das Ziellaufwerk ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Can&apos;t write to folder: &quot;%1&quot;.<byte value="xd"/>
%2.</source>
        <translation>In den Ordner kann nicht geschrieben werden: „%1“.<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>Password must be greater than %1 characters long.</source>
        <translation>Das Passwort muss länger als %1 Zeichen sein.</translation>
    </message>
    <message>
        <source>Password must be less than %1 characters long.</source>
        <translation>Das Passwort muss kürzer als %1 Zeichen sein.</translation>
    </message>
    <message>
        <source>Choose a passphrase before dicing with encryption.</source>
        <translation>Wählen Sie eine Passphrase, bevor Sie mit Verschlüsselung zerteilen.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its encrypted bytes fail authentication.</source>
        <translation>%1.<byte value="xd"/>
Die verschlüsselten Bytes bestehen die Authentifizierung nicht.</translation>
    </message>
    <message>
        <source>The set&apos;s key takes %1, more than the %2 Quarvel accepts.</source>
        <translation>Der Schlüssel des Satzes erfordert %1; Quarvel nimmt höchstens %2 an.</translation>
    </message>
    <message>
        <source>%1: its encryption header cannot be read.</source>
        <translation>%1: Der Verschlüsselungskopf kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Encrypted set: Quarvel 3 or later restores it</source>
        <translation>Verschlüsselter Satz: erst ab Quarvel 3 wiederherstellbar</translation>
    </message>
</context>
<context>
    <name>ShownSize</name>
    <message>
        <source>%1 bytes (%2)</source>
        <translation>%1 Byte (%2)</translation>
    </message>
</context>
<context>
    <name>StartCommandLine</name>
    <message>
        <source>Cuts a file into a numbered set of diced files and joins such a set back.
FILE is taken as if dropped on the window: a diced file (NAME-NN.qvl) opens its set
for restoring, any other file is planned for dicing.</source>
        <translation>Zerteilt eine Datei in einen nummerierten Satz von Teildateien und fügt einen solchen Satz wieder zusammen.
FILE wird behandelt, als wäre sie auf das Fenster gezogen worden: Eine Teildatei (NAME-NN.qvl) öffnet
ihren Satz zum Wiederherstellen, jede andere Datei wird zum Zerteilen vorgesehen.</translation>
    </message>
    <message>
        <source>A file to dice, or any diced file of a set to restore.</source>
        <translation>Eine zu zerteilende Datei oder eine beliebige Teildatei eines Satzes zum Wiederherstellen.</translation>
    </message>
    <message>
        <source>Name one file at most.</source>
        <translation>Geben Sie höchstens eine Datei an.</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmAbout</name>
    <message>
        <source>Program logo</source>
        <translation>Programmlogo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmAutoPWrd</name>
    <message>
        <source>Automatic Password</source>
        <translation>Automatisches Passwort</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmDiceSize</name>
    <message>
        <source>Default (1.4 MB)</source>
        <translation>Standard (1,4 MB)</translation>
    </message>
    <message>
        <source>Kilobytes</source>
        <translation>Kilobyte</translation>
    </message>
    <message>
        <source>Megabytes</source>
        <translation>Megabyte</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Other size</source>
        <translation>Andere Größe</translation>
    </message>
    <message>
        <source> Diced file size: %1 ( %2 bytes )</source>
        <translation> Teildateigröße: %1 ( %2 Byte )</translation>
    </message>
    <message>
        <source>No diced file size cuts this file into %1 pieces</source>
        <translation>Keine Teildateigröße zerteilt diese Datei in %1 Teile</translation>
    </message>
    <message>
        <source>Diced file size</source>
        <translation>Teildateigröße</translation>
    </message>
    <message>
        <source>Size in steps</source>
        <translation>Größe in Stufen</translation>
    </message>
    <message>
        <source>Larger size</source>
        <translation>Große Teildateigröße</translation>
    </message>
    <message>
        <source>Unit of the other size</source>
        <translation>Einheit der anderen Größe</translation>
    </message>
    <message>
        <source>Into a number of pieces</source>
        <translation>In eine Anzahl Teile</translation>
    </message>
    <message>
        <source>Number of pieces</source>
        <translation>Anzahl der Teile</translation>
    </message>
    <message>
        <source>Choose diced file size</source>
        <translation>Größe der Teildateien wählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>In</translation>
    </message>
    <message>
        <source>pieces</source>
        <translation>Teile</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmMain</name>
    <message>
        <source>Dicing progress</source>
        <translation>Fortschritt beim Zerteilen</translation>
    </message>
    <message>
        <source>Restoring progress</source>
        <translation>Fortschritt beim Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Aktionen</translation>
    </message>
    <message>
        <source>&amp;Dice File</source>
        <translation>Datei &amp;zerteilen</translation>
    </message>
    <message>
        <source>&amp;Restore File</source>
        <translation>Datei &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Change Diced File Size...</source>
        <translation>&amp;Teildateigröße ändern...</translation>
    </message>
    <message>
        <source>Change &amp;Password...</source>
        <translation>&amp;Passwort ändern...</translation>
    </message>
    <message>
        <source>&amp;Auto...</source>
        <translation>&amp;Automatisch...</translation>
    </message>
    <message>
        <source>&amp;Manual...</source>
        <translation>&amp;Manuell...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About Quarvel...</source>
        <translation>Ü&amp;ber Quarvel...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Zerteilen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Dateigröße:</translation>
    </message>
    <message>
        <source>Target folder:</source>
        <translation>Zielordner:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Ändern...</translation>
    </message>
    <message>
        <source># of diced files:</source>
        <translation>Anzahl Teildateien:</translation>
    </message>
    <message>
        <source>Diced filesize:</source>
        <translation>Teildateigröße:</translation>
    </message>
    <message>
        <source>Include &amp;Password</source>
        <translation>Mit &amp;Passwort</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Change target folder</source>
        <translation>Zielordner ändern</translation>
    </message>
    <message>
        <source>Change diced file size</source>
        <translation>Teildateigröße ändern</translation>
    </message>
    <message>
        <source>Restored file name:</source>
        <translation>Wiederhergestellte Datei:</translation>
    </message>
    <message>
        <source>Restored file size:</source>
        <translation>Wiederhergestellte Größe:</translation>
    </message>
    <message>
        <source>Rebuilding...</source>
        <translation>Wird neu aufgebaut...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <source>Checking progress</source>
        <translation>Fortschritt beim Prüfen</translation>
    </message>
    <message>
        <source>Rebuilding progress</source>
        <translation>Fortschritt beim Neuaufbau</translation>
    </message>
    <message>
        <source>%1 Diced File&apos;s Worth</source>
        <translation>Für %1 Teildatei</translation>
    </message>
    <message>
        <source>%1 Diced Files&apos; Worth</source>
        <translation>Für %1 Teildateien</translation>
    </message>
    <message>
        <source>Recovery data: none</source>
        <translation>Reparaturdaten: keine</translation>
    </message>
    <message>
        <source>Recovery data: %1 diced file&apos;s worth</source>
        <translation>Reparaturdaten: für %1 Teildatei</translation>
    </message>
    <message>
        <source>Recovery data: %1 diced files&apos; worth</source>
        <translation>Reparaturdaten: für %1 Teildateien</translation>
    </message>
    <message>
        <source>&amp;Recovery Data</source>
        <translation>&amp;Reparaturdaten</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>%1 verwenden</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>&amp;Scramble</source>
        <translation>&amp;Verschleiern</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>Ver&amp;schlüsseln</translation>
    </message>
    <message>
        <source>Scrambling hides a set from a casual look; encryption protects it.</source>
        <translation>Verschleiern verbirgt einen Satz vor einem flüchtigen Blick; Verschlüsseln schützt ihn.</translation>
    </message>
    <message>
        <source>Encrypted: protects the set</source>
        <translation>Verschlüsselt: schützt den Satz</translation>
    </message>
    <message>
        <source>Scrambled: hidden from a casual look</source>
        <translation>Verschleiert: vor einem flüchtigen Blick verborgen</translation>
    </message>
    <message>
        <source>Encrypted: Restore asks for its passphrase.</source>
        <translation>Verschlüsselt: Beim Wiederherstellen wird die Passphrase abgefragt.</translation>
    </message>
    <message>
        <source>You have chosen a new Passphrase.<byte value="xd"/>
Please remember it!</source>
        <translation>Sie haben eine neue Passphrase gewählt.<byte value="xd"/>
Bitte merken Sie sie sich!</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Your Passphrase is unchanged.</source>
        <translation>Ihre Passphrase ist unverändert.</translation>
    </message>
    <message>
        <source>You have not chosen a Passphrase.</source>
        <translation>Sie haben keine Passphrase gewählt.</translation>
    </message>
    <message>
        <source>Change Passphrase</source>
        <translation>Passphrase ändern</translation>
    </message>
    <message>
        <source>Enter a Passphrase:</source>
        <translation>Passphrase eingeben:</translation>
    </message>
    <message>
        <source>A Passphrase is 1 to 1,024 bytes long.</source>
        <translation>Eine Passphrase ist 1 bis 1.024 Byte lang.</translation>
    </message>
    <message>
        <source>Enter the Passphrase again:</source>
        <translation>Passphrase erneut eingeben:</translation>
    </message>
    <message>
        <source>The two Passphrases differ; it is unchanged.</source>
        <translation>Die beiden Passphrasen unterscheiden sich; sie bleibt unverändert.</translation>
    </message>
</context>
</TS>
