<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutPictures</name>
    <message>
        <source>dice and restore</source>
        <translation>dividi e ricomponi</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quarvel Help</source>
        <translation>Guida di Quarvel</translation>
    </message>
    <message>
        <source>Cannot open the help file:
%1</source>
        <translation>Impossibile aprire il file della guida:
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
        <translation>Seleziona il file da dividere</translation>
    </message>
    <message>
        <source>Select any Diced File to Restore</source>
        <translation>Seleziona una parte qualsiasi da ricomporre</translation>
    </message>
    <message>
        <source>Diced files (*.qvl)</source>
        <translation>Parti (*.qvl)</translation>
    </message>
    <message>
        <source>Diced files will contain the Password:<byte value="xd"/>
%1<byte value="xd"/>
Proceed?</source>
        <translation>Le parti conterranno la password:<byte value="xd"/>
%1<byte value="xd"/>
Procedere?</translation>
    </message>
    <message>
        <source>Dicing cancelled. No diced file was kept.</source>
        <translation>Divisione annullata. Nessuna parte è stata conservata.</translation>
    </message>
    <message>
        <source>Restoring cancelled. Nothing was written.</source>
        <translation>Ricomposizione annullata. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Stopping...please wait...</source>
        <translation>Arresto in corso... attendere...</translation>
    </message>
    <message>
        <source>A job is still running. Stop it and quit?</source>
        <translation>Un&apos;operazione è ancora in corso. Interromperla e uscire?</translation>
    </message>
    <message>
        <source>You have chosen:<byte value="xd"/>
%1<byte value="xd"/>
as your Password.<byte value="xd"/>
Please remember it!</source>
        <translation>Hai scelto:<byte value="xd"/>
%1<byte value="xd"/>
come password.<byte value="xd"/>
Ricordala!</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>You have not chosen a Password.</source>
        <translation>Non hai scelto una password.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
is still your Password.<byte value="xd"/>
Please remember it!</source>
        <translation>%1<byte value="xd"/>
è ancora la tua password.<byte value="xd"/>
Ricordala!</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Enter a Password:</source>
        <translation>Inserisci una password:</translation>
    </message>
    <message>
        <source>Checking cancelled. Nothing was changed.</source>
        <translation>Verifica annullata. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Rebuilding cancelled. Nothing was changed.</source>
        <translation>Ricostruzione annullata. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Checking diced files...please wait...</source>
        <translation>Verifica delle parti in corso... attendere...</translation>
    </message>
    <message>
        <source>Rebuilding diced files...please wait...</source>
        <translation>Ricostruzione delle parti in corso... attendere...</translation>
    </message>
    <message>
        <source>The set could not be rebuilt from its recovery data.</source>
        <translation>Non è stato possibile ricostruire la serie dai suoi dati di recupero.</translation>
    </message>
    <message>
        <source>Select target folder:</source>
        <translation>Seleziona la cartella di destinazione:</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Si è verificato un errore imprevisto.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria esaurita.</translation>
    </message>
    <message>
        <source>Can&apos;t copy diced files.</source>
        <translation>Impossibile copiare le parti.</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <source>Can&apos;t restore file.</source>
        <translation>Impossibile ricomporre il file.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Can&apos;t read &quot;%1&quot;: %2.</source>
        <translation>Impossibile leggere &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t find file: &quot;%1&quot;.</source>
        <translation>File non trovato: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not a Quarvel File.</source>
        <translation>Non è un file di Quarvel.</translation>
    </message>
    <message>
        <source>Wrong File Format</source>
        <translation>Formato di file errato</translation>
    </message>
    <message>
        <source>Warning!<byte value="xd"/>
Restored file is corrupted.You may wish to try restoring file again.</source>
        <translation>Attenzione!<byte value="xd"/>
Il file ricomposto è corrotto. Prova a ricomporlo di nuovo.</translation>
    </message>
    <message>
        <source>Warning!<byte value="xd"/>
The set is corrupted: it does not give back the file it was diced from.</source>
        <translation>Attenzione!<byte value="xd"/>
La serie è corrotta: non restituisce il file che era stato diviso.</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot;: %2.</source>
        <translation>Impossibile scrivere &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Damaged diced file: &quot;%1&quot;</source>
        <translation>Parte danneggiata: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No file name to restore to: &quot;%1&quot;.</source>
        <translation>Manca il nome del file da ricomporre: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its header is damaged.</source>
        <translation>%1.<byte value="xd"/>
La sua intestazione è danneggiata.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its length does not fit the set.</source>
        <translation>%1.<byte value="xd"/>
La sua lunghezza non corrisponde alla serie.</translation>
    </message>
    <message>
        <source>File: <byte value="xd"/>
%1<byte value="xd"/>
already exists.</source>
        <translation>File: <byte value="xd"/>
%1<byte value="xd"/>
esiste già.</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Sovrascriverlo?</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>File esistente</translation>
    </message>
    <message>
        <source>Set: <byte value="xd"/>
%1<byte value="xd"/>
already has 1 diced file in this folder.</source>
        <translation>Serie: <byte value="xd"/>
%1<byte value="xd"/>
ha già 1 parte in questa cartella.</translation>
    </message>
    <message>
        <source>Set: <byte value="xd"/>
%1<byte value="xd"/>
already has %2 diced files in this folder.</source>
        <translation>Serie: <byte value="xd"/>
%1<byte value="xd"/>
ha già %2 parti in questa cartella.</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>Sostituirla?</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>Sostituirle?</translation>
    </message>
    <message>
        <source>Diced Files Exist</source>
        <translation>Parti esistenti</translation>
    </message>
    <message>
        <source>Bad Password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>The password may only hold characters of the Western European (Windows-1252) character set.</source>
        <translation>La password può contenere solo caratteri della codifica dell&apos;Europa occidentale (Windows-1252).</translation>
    </message>
    <message>
        <source>Can&apos;t Restore File</source>
        <translation>Impossibile ricomporre il file</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>No Password.</source>
        <translation>Nessuna password.</translation>
    </message>
    <message>
        <source>Bad Password.</source>
        <translation>Password errata.</translation>
    </message>
    <message>
        <source>The recovery data could not be written: %1<byte value="xd"/>
The diced files were removed as well: nothing was kept.</source>
        <translation>Impossibile scrivere i dati di recupero: %1<byte value="xd"/>
Anche le parti sono state rimosse: non è stato conservato nulla.</translation>
    </message>
    <message>
        <source>Recovery Data</source>
        <translation>Dati di recupero</translation>
    </message>
    <message>
        <source>Making recovery data...please wait...</source>
        <translation>Creazione dei dati di recupero... attendere...</translation>
    </message>
    <message>
        <source>Choose a password before dicing with &quot;Include Password&quot; ticked.</source>
        <translation>Scegli una password prima di dividere con &quot;Includi password&quot; selezionato.</translation>
    </message>
    <message>
        <source>Files diced incorrectly!<byte value="xd"/>
You may wish to try dicing again.</source>
        <translation>Parti create in modo errato!<byte value="xd"/>
Prova a dividere di nuovo il file.</translation>
    </message>
    <message>
        <source>File changed while it was diced: &quot;%1&quot;.<byte value="xd"/>
You may wish to try dicing again.</source>
        <translation>Il file è cambiato durante la divisione: &quot;%1&quot;.<byte value="xd"/>
Prova a dividerlo di nuovo.</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot;: It is the file being diced.</source>
        <translation>Impossibile scrivere &quot;%1&quot;: è il file che si sta dividendo.</translation>
    </message>
    <message>
        <source>Dicing file...please wait...</source>
        <translation>Divisione del file in corso... attendere...</translation>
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
        <translation>%1 GB - 1 byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Done!<byte value="xd"/>
Open Target Folder?</source>
        <translation>Fatto!<byte value="xd"/>
Aprire la cartella di destinazione?</translation>
    </message>
    <message>
        <source>Can&apos;t open folder: &quot;%1&quot;.</source>
        <translation>Impossibile aprire la cartella: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>File is smaller than size of diced files.</source>
        <translation>Il file è più piccolo della dimensione delle parti.</translation>
    </message>
    <message>
        <source>No dice files needed.</source>
        <translation>Non servono parti.</translation>
    </message>
    <message>
        <source>Destination drive is unavailable.</source>
        <translation>L&apos;unità di destinazione non è disponibile.</translation>
    </message>
    <message>
        <source>Destination drive is too full or too small to copy diced files to.</source>
        <translation>L&apos;unità di destinazione è troppo piena o troppo piccola per copiarvi le parti.</translation>
    </message>
    <message>
        <source>Number of diced files is greater than %1.<byte value="xd"/>
Try increasing the diced filesize.</source>
        <translation>Il numero di parti supera %1.<byte value="xd"/>
Prova ad aumentare la dimensione delle parti.</translation>
    </message>
    <message>
        <source>The smallest diced file size that fits is %1.</source>
        <translation>La dimensione delle parti più piccola possibile è %1.</translation>
    </message>
    <message>
        <source>Even the largest diced file size, %1, gives more than %2 diced files.</source>
        <translation>Anche la dimensione delle parti più grande, %1, dà più di %2 parti.</translation>
    </message>
    <message>
        <source>More than %1 diced files at this size</source>
        <translation>Più di %1 parti con questa dimensione</translation>
    </message>
    <message>
        <source>Type 32 MB to 65535 MB, in whole MB</source>
        <translation>Digita da 32 MB a 65535 MB, in MB interi</translation>
    </message>
    <message>
        <source>Large set: Quarvel 2 or later restores it</source>
        <translation>Serie grande: la ricompone Quarvel 2 o successivo</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>%1 è danneggiato.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 manca.</translation>
    </message>
    <message>
        <source>Rebuild it from the recovery data?</source>
        <translation>Ricostruirlo dai dati di recupero?</translation>
    </message>
    <message>
        <source>%1 diced files are missing or damaged:</source>
        <translation>%1 parti mancano o sono danneggiate:</translation>
    </message>
    <message>
        <source>Rebuild them from the recovery data?</source>
        <translation>Ricostruirle dai dati di recupero?</translation>
    </message>
    <message>
        <source>Rebuilt from the recovery data:</source>
        <translation>Ricostruiti dai dati di recupero:</translation>
    </message>
    <message>
        <source>Put back under its own name:</source>
        <translation>Rimessi con il proprio nome:</translation>
    </message>
    <message>
        <source>The rebuilt set does not pass its own check: every file was put back as it was.</source>
        <translation>La serie ricostruita non supera la propria verifica: ogni file è stato riportato com&apos;era.</translation>
    </message>
    <message>
        <source>The rebuilt set was not checked: every file was put back as it was.</source>
        <translation>La serie ricostruita non è stata verificata: ogni file è stato riportato com&apos;era.</translation>
    </message>
    <message>
        <source>Restoring files...please wait...</source>
        <translation>Ricomposizione del file in corso... attendere...</translation>
    </message>
    <message>
        <source>Destination drive is read-only.</source>
        <translation>L&apos;unità di destinazione è di sola lettura.</translation>
    </message>
    <message>
        <source>Can&apos;t write to folder: &quot;%1&quot;.<byte value="xd"/>
%2.</source>
        <translation>Impossibile scrivere nella cartella: &quot;%1&quot;.<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>Password must be greater than %1 characters long.</source>
        <translation>La password deve essere più lunga di %1 caratteri.</translation>
    </message>
    <message>
        <source>Password must be less than %1 characters long.</source>
        <translation>La password deve essere più corta di %1 caratteri.</translation>
    </message>
    <message>
        <source>Choose a passphrase before dicing with encryption.</source>
        <translation>Scegli una frase segreta prima di dividere con la crittografia.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its encrypted bytes fail authentication.</source>
        <translation>%1.<byte value="xd"/>
I suoi byte crittografati non superano l&apos;autenticazione.</translation>
    </message>
    <message>
        <source>The set&apos;s key takes %1, more than the %2 Quarvel accepts.</source>
        <translation>La chiave della serie richiede %1, oltre il massimo di %2 accettato da Quarvel.</translation>
    </message>
    <message>
        <source>%1: its encryption header cannot be read.</source>
        <translation>%1: impossibile leggere la sua intestazione di crittografia.</translation>
    </message>
    <message>
        <source>Encrypted set: Quarvel 3 or later restores it</source>
        <translation>Serie crittografata: la ricompone Quarvel 3 o successivo</translation>
    </message>
</context>
<context>
    <name>ShownSize</name>
    <message>
        <source>%1 bytes (%2)</source>
        <translation>%1 byte (%2)</translation>
    </message>
</context>
<context>
    <name>StartCommandLine</name>
    <message>
        <source>Cuts a file into a numbered set of diced files and joins such a set back.
FILE is taken as if dropped on the window: a diced file (NAME-NN.qvl) opens its set
for restoring, any other file is planned for dicing.</source>
        <translation>Divide un file in una serie numerata di parti e ricompone una tale serie.
FILE è trattato come se fosse trascinato sulla finestra: una parte (NAME-NN.qvl) apre la sua serie
per ricomporla, qualsiasi altro file viene preparato per la divisione.</translation>
    </message>
    <message>
        <source>A file to dice, or any diced file of a set to restore.</source>
        <translation>Un file da dividere, o una parte qualsiasi di una serie da ricomporre.</translation>
    </message>
    <message>
        <source>Name one file at most.</source>
        <translation>Indica al massimo un file.</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmAbout</name>
    <message>
        <source>Program logo</source>
        <translation>Logo del programma</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmAutoPWrd</name>
    <message>
        <source>Automatic Password</source>
        <translation>Password automatica</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nuova password:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmDiceSize</name>
    <message>
        <source>Default (1.4 MB)</source>
        <translation>Predefinita (1,4 MB)</translation>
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
        <translation>Più grande</translation>
    </message>
    <message>
        <source>Other size</source>
        <translation>Altra dimensione</translation>
    </message>
    <message>
        <source> Diced file size: %1 ( %2 bytes )</source>
        <translation> Dimensione delle parti: %1 ( %2 byte )</translation>
    </message>
    <message>
        <source>No diced file size cuts this file into %1 pieces</source>
        <translation>Nessuna dimensione divide questo file in %1 parti</translation>
    </message>
    <message>
        <source>Diced file size</source>
        <translation>Dimensione delle parti</translation>
    </message>
    <message>
        <source>Size in steps</source>
        <translation>Dimensione a passi</translation>
    </message>
    <message>
        <source>Larger size</source>
        <translation>Dimensione più grande</translation>
    </message>
    <message>
        <source>Unit of the other size</source>
        <translation>Unità dell&apos;altra dimensione</translation>
    </message>
    <message>
        <source>Into a number of pieces</source>
        <translation>In un numero di parti</translation>
    </message>
    <message>
        <source>Number of pieces</source>
        <translation>Numero di parti</translation>
    </message>
    <message>
        <source>Choose diced file size</source>
        <translation>Scegli la dimensione delle parti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>parti</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmMain</name>
    <message>
        <source>Dicing progress</source>
        <translation>Avanzamento della divisione</translation>
    </message>
    <message>
        <source>Restoring progress</source>
        <translation>Avanzamento della ricomposizione</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuovo...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Azioni</translation>
    </message>
    <message>
        <source>&amp;Dice File</source>
        <translation>&amp;Dividi file</translation>
    </message>
    <message>
        <source>&amp;Restore File</source>
        <translation>&amp;Ricomponi file</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Change Diced File Size...</source>
        <translation>Cambia &amp;dimensione delle parti...</translation>
    </message>
    <message>
        <source>Change &amp;Password...</source>
        <translation>Cambia &amp;password...</translation>
    </message>
    <message>
        <source>&amp;Auto...</source>
        <translation>&amp;Automatica...</translation>
    </message>
    <message>
        <source>&amp;Manual...</source>
        <translation>&amp;Manuale...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;About Quarvel...</source>
        <translation>&amp;Informazioni su Quarvel...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ricomponi</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Dimensione file:</translation>
    </message>
    <message>
        <source>Target folder:</source>
        <translation>Cartella di destinazione:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Cambia...</translation>
    </message>
    <message>
        <source># of diced files:</source>
        <translation>N. di parti:</translation>
    </message>
    <message>
        <source>Diced filesize:</source>
        <translation>Dimensione parti:</translation>
    </message>
    <message>
        <source>Include &amp;Password</source>
        <translation>Includi &amp;password</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Change target folder</source>
        <translation>Cambia la cartella di destinazione</translation>
    </message>
    <message>
        <source>Change diced file size</source>
        <translation>Cambia la dimensione delle parti</translation>
    </message>
    <message>
        <source>Restored file name:</source>
        <translation>Nome file ricomposto:</translation>
    </message>
    <message>
        <source>Restored file size:</source>
        <translation>Dimensione file ricomposto:</translation>
    </message>
    <message>
        <source>Rebuilding...</source>
        <translation>Ricostruzione...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Verifica...</translation>
    </message>
    <message>
        <source>Checking progress</source>
        <translation>Avanzamento della verifica</translation>
    </message>
    <message>
        <source>Rebuilding progress</source>
        <translation>Avanzamento della ricostruzione</translation>
    </message>
    <message>
        <source>%1 Diced File&apos;s Worth</source>
        <translation>%1 parte</translation>
    </message>
    <message>
        <source>%1 Diced Files&apos; Worth</source>
        <translation>%1 parti</translation>
    </message>
    <message>
        <source>Recovery data: none</source>
        <translation>Dati di recupero: nessuno</translation>
    </message>
    <message>
        <source>Recovery data: %1 diced file&apos;s worth</source>
        <translation>Dati di recupero: pari a %1 parte</translation>
    </message>
    <message>
        <source>Recovery data: %1 diced files&apos; worth</source>
        <translation>Dati di recupero: pari a %1 parti</translation>
    </message>
    <message>
        <source>&amp;Recovery Data</source>
        <translation>Dati di &amp;recupero</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Usa %1</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Nessuno</translation>
    </message>
    <message>
        <source>&amp;Scramble</source>
        <translation>&amp;Offusca</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Crittografa</translation>
    </message>
    <message>
        <source>Scrambling hides a set from a casual look; encryption protects it.</source>
        <translation>L&apos;offuscamento nasconde una serie a uno sguardo casuale; la crittografia la protegge.</translation>
    </message>
    <message>
        <source>Encrypted: protects the set</source>
        <translation>Crittografata: la serie è protetta</translation>
    </message>
    <message>
        <source>Scrambled: hidden from a casual look</source>
        <translation>Offuscata: nascosta a uno sguardo casuale</translation>
    </message>
    <message>
        <source>Encrypted: Restore asks for its passphrase.</source>
        <translation>Crittografata: per ricomporla serve la sua frase segreta.</translation>
    </message>
    <message>
        <source>You have chosen a new Passphrase.<byte value="xd"/>
Please remember it!</source>
        <translation>Hai scelto una nuova frase segreta.<byte value="xd"/>
Ricordala!</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Your Passphrase is unchanged.</source>
        <translation>La tua frase segreta non è cambiata.</translation>
    </message>
    <message>
        <source>You have not chosen a Passphrase.</source>
        <translation>Non hai scelto una frase segreta.</translation>
    </message>
    <message>
        <source>Change Passphrase</source>
        <translation>Cambia frase segreta</translation>
    </message>
    <message>
        <source>Enter a Passphrase:</source>
        <translation>Inserisci una frase segreta:</translation>
    </message>
    <message>
        <source>A Passphrase is 1 to 1,024 bytes long.</source>
        <translation>Una frase segreta è lunga da 1 a 1.024 byte.</translation>
    </message>
    <message>
        <source>Enter the Passphrase again:</source>
        <translation>Inserisci di nuovo la frase segreta:</translation>
    </message>
    <message>
        <source>The two Passphrases differ; it is unchanged.</source>
        <translation>Le due frasi segrete sono diverse; resta invariata.</translation>
    </message>
</context>
</TS>
