<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutPictures</name>
    <message>
        <source>dice and restore</source>
        <translation>dzielenie i scalanie</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quarvel Help</source>
        <translation>Pomoc programu Quarvel</translation>
    </message>
    <message>
        <source>Cannot open the help file:
%1</source>
        <translation>Nie można otworzyć pliku pomocy:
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
        <translation>Wybierz plik do podzielenia</translation>
    </message>
    <message>
        <source>Select any Diced File to Restore</source>
        <translation>Wybierz dowolną część do scalenia</translation>
    </message>
    <message>
        <source>Diced files (*.qvl)</source>
        <translation>Części (*.qvl)</translation>
    </message>
    <message>
        <source>Diced files will contain the Password:<byte value="xd"/>
%1<byte value="xd"/>
Proceed?</source>
        <translation>Części będą zawierać hasło:<byte value="xd"/>
%1<byte value="xd"/>
Kontynuować?</translation>
    </message>
    <message>
        <source>Dicing cancelled. No diced file was kept.</source>
        <translation>Dzielenie anulowane. Nie zachowano żadnej części.</translation>
    </message>
    <message>
        <source>Restoring cancelled. Nothing was written.</source>
        <translation>Scalanie anulowane. Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>Stopping...please wait...</source>
        <translation>Zatrzymywanie... proszę czekać...</translation>
    </message>
    <message>
        <source>A job is still running. Stop it and quit?</source>
        <translation>Zadanie nadal trwa. Zatrzymać je i zakończyć?</translation>
    </message>
    <message>
        <source>You have chosen:<byte value="xd"/>
%1<byte value="xd"/>
as your Password.<byte value="xd"/>
Please remember it!</source>
        <translation>Wybrano:<byte value="xd"/>
%1<byte value="xd"/>
jako hasło.<byte value="xd"/>
Zapamiętaj je!</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>You have not chosen a Password.</source>
        <translation>Nie wybrano hasła.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
is still your Password.<byte value="xd"/>
Please remember it!</source>
        <translation>%1<byte value="xd"/>
nadal jest Twoim hasłem.<byte value="xd"/>
Zapamiętaj je!</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <source>Enter a Password:</source>
        <translation>Wpisz hasło:</translation>
    </message>
    <message>
        <source>Checking cancelled. Nothing was changed.</source>
        <translation>Sprawdzanie anulowane. Nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>Rebuilding cancelled. Nothing was changed.</source>
        <translation>Odbudowa anulowana. Nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>Checking diced files...please wait...</source>
        <translation>Sprawdzanie części... proszę czekać...</translation>
    </message>
    <message>
        <source>Rebuilding diced files...please wait...</source>
        <translation>Odbudowa części... proszę czekać...</translation>
    </message>
    <message>
        <source>The set could not be rebuilt from its recovery data.</source>
        <translation>Nie udało się odbudować zestawu z jego danych naprawczych.</translation>
    </message>
    <message>
        <source>Select target folder:</source>
        <translation>Wybierz folder docelowy:</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Wystąpił nieoczekiwany błąd.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Brak pamięci.</translation>
    </message>
    <message>
        <source>Can&apos;t copy diced files.</source>
        <translation>Nie można skopiować części.</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Uwaga!</translation>
    </message>
    <message>
        <source>Can&apos;t restore file.</source>
        <translation>Nie można scalić pliku.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Can&apos;t read &quot;%1&quot;: %2.</source>
        <translation>Nie można odczytać „%1”: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t find file: &quot;%1&quot;.</source>
        <translation>Nie znaleziono pliku: „%1”.</translation>
    </message>
    <message>
        <source>Not a Quarvel File.</source>
        <translation>To nie jest plik programu Quarvel.</translation>
    </message>
    <message>
        <source>Wrong File Format</source>
        <translation>Nieprawidłowy format pliku</translation>
    </message>
    <message>
        <source>Warning!<byte value="xd"/>
Restored file is corrupted.You may wish to try restoring file again.</source>
        <translation>Uwaga!<byte value="xd"/>
Scalony plik jest uszkodzony. Spróbuj scalić go ponownie.</translation>
    </message>
    <message>
        <source>Warning!<byte value="xd"/>
The set is corrupted: it does not give back the file it was diced from.</source>
        <translation>Uwaga!<byte value="xd"/>
Zestaw jest uszkodzony: nie odtwarza pliku, z którego powstał.</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot;: %2.</source>
        <translation>Nie można zapisać „%1”: %2.</translation>
    </message>
    <message>
        <source>Damaged diced file: &quot;%1&quot;</source>
        <translation>Uszkodzona część: „%1”</translation>
    </message>
    <message>
        <source>No file name to restore to: &quot;%1&quot;.</source>
        <translation>Brak nazwy pliku do scalenia: „%1”.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its header is damaged.</source>
        <translation>%1.<byte value="xd"/>
Jej nagłówek jest uszkodzony.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its length does not fit the set.</source>
        <translation>%1.<byte value="xd"/>
Jej długość nie pasuje do zestawu.</translation>
    </message>
    <message>
        <source>File: <byte value="xd"/>
%1<byte value="xd"/>
already exists.</source>
        <translation>Plik: <byte value="xd"/>
%1<byte value="xd"/>
już istnieje.</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Zastąpić go?</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Plik istnieje</translation>
    </message>
    <message>
        <source>Set: <byte value="xd"/>
%1<byte value="xd"/>
already has 1 diced file in this folder.</source>
        <translation>Zestaw: <byte value="xd"/>
%1<byte value="xd"/>
ma już 1 część w tym folderze.</translation>
    </message>
    <message>
        <source>Set: <byte value="xd"/>
%1<byte value="xd"/>
already has %2 diced files in this folder.</source>
        <translation>Zestaw: <byte value="xd"/>
%1<byte value="xd"/>
ma już %2 części w tym folderze.</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>Zastąpić ją?</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>Zastąpić je?</translation>
    </message>
    <message>
        <source>Diced Files Exist</source>
        <translation>Części już istnieją</translation>
    </message>
    <message>
        <source>Bad Password</source>
        <translation>Nieprawidłowe hasło</translation>
    </message>
    <message>
        <source>The password may only hold characters of the Western European (Windows-1252) character set.</source>
        <translation>Hasło może zawierać tylko znaki kodowania zachodnioeuropejskiego (Windows-1252).</translation>
    </message>
    <message>
        <source>Can&apos;t Restore File</source>
        <translation>Nie można scalić pliku</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Wpisz hasło</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>No Password.</source>
        <translation>Brak hasła.</translation>
    </message>
    <message>
        <source>Bad Password.</source>
        <translation>Nieprawidłowe hasło.</translation>
    </message>
    <message>
        <source>The recovery data could not be written: %1<byte value="xd"/>
The diced files were removed as well: nothing was kept.</source>
        <translation>Nie udało się zapisać danych naprawczych: %1<byte value="xd"/>
Części również usunięto: nic nie zostało zachowane.</translation>
    </message>
    <message>
        <source>Recovery Data</source>
        <translation>Dane naprawcze</translation>
    </message>
    <message>
        <source>Making recovery data...please wait...</source>
        <translation>Tworzenie danych naprawczych... proszę czekać...</translation>
    </message>
    <message>
        <source>Choose a password before dicing with &quot;Include Password&quot; ticked.</source>
        <translation>Wybierz hasło przed podzieleniem z zaznaczonym polem „Dołącz hasło”.</translation>
    </message>
    <message>
        <source>Files diced incorrectly!<byte value="xd"/>
You may wish to try dicing again.</source>
        <translation>Plik podzielono nieprawidłowo!<byte value="xd"/>
Spróbuj podzielić go ponownie.</translation>
    </message>
    <message>
        <source>File changed while it was diced: &quot;%1&quot;.<byte value="xd"/>
You may wish to try dicing again.</source>
        <translation>Plik zmienił się podczas dzielenia: „%1”.<byte value="xd"/>
Spróbuj podzielić go ponownie.</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot;: It is the file being diced.</source>
        <translation>Nie można zapisać „%1”: to plik, który jest dzielony.</translation>
    </message>
    <message>
        <source>Dicing file...please wait...</source>
        <translation>Dzielenie pliku... proszę czekać...</translation>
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
        <translation>%1 GB - 1 bajt</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Done!<byte value="xd"/>
Open Target Folder?</source>
        <translation>Gotowe!<byte value="xd"/>
Otworzyć folder docelowy?</translation>
    </message>
    <message>
        <source>Can&apos;t open folder: &quot;%1&quot;.</source>
        <translation>Nie można otworzyć folderu: „%1”.</translation>
    </message>
    <message>
        <source>File is smaller than size of diced files.</source>
        <translation>Plik jest mniejszy niż rozmiar części.</translation>
    </message>
    <message>
        <source>No dice files needed.</source>
        <translation>Podział na części nie jest potrzebny.</translation>
    </message>
    <message>
        <source>Destination drive is unavailable.</source>
        <translation>Napęd docelowy jest niedostępny.</translation>
    </message>
    <message>
        <source>Destination drive is too full or too small to copy diced files to.</source>
        <translation>Na napędzie docelowym brakuje miejsca na części lub jest on za mały.</translation>
    </message>
    <message>
        <source>Number of diced files is greater than %1.<byte value="xd"/>
Try increasing the diced filesize.</source>
        <translation>Liczba części przekracza %1.<byte value="xd"/>
Spróbuj zwiększyć rozmiar części.</translation>
    </message>
    <message>
        <source>The smallest diced file size that fits is %1.</source>
        <translation>Najmniejszy pasujący rozmiar części to %1.</translation>
    </message>
    <message>
        <source>Even the largest diced file size, %1, gives more than %2 diced files.</source>
        <translation>Nawet największy rozmiar części, %1, daje ponad %2 części.</translation>
    </message>
    <message>
        <source>More than %1 diced files at this size</source>
        <translation>Ponad %1 części przy tym rozmiarze</translation>
    </message>
    <message>
        <source>Type 32 MB to 65535 MB, in whole MB</source>
        <translation>Wpisz od 32 MB do 65535 MB, w pełnych MB</translation>
    </message>
    <message>
        <source>Large set: Quarvel 2 or later restores it</source>
        <translation>Duży zestaw: scali go Quarvel 2 lub nowszy</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>Plik %1 jest uszkodzony.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>Brak pliku %1.</translation>
    </message>
    <message>
        <source>Rebuild it from the recovery data?</source>
        <translation>Odbudować go z danych naprawczych?</translation>
    </message>
    <message>
        <source>%1 diced files are missing or damaged:</source>
        <translation>Brakujące lub uszkodzone części (%1):</translation>
    </message>
    <message>
        <source>Rebuild them from the recovery data?</source>
        <translation>Odbudować je z danych naprawczych?</translation>
    </message>
    <message>
        <source>Rebuilt from the recovery data:</source>
        <translation>Odbudowane z danych naprawczych:</translation>
    </message>
    <message>
        <source>Put back under its own name:</source>
        <translation>Przywrócone pod własną nazwą:</translation>
    </message>
    <message>
        <source>The rebuilt set does not pass its own check: every file was put back as it was.</source>
        <translation>Odbudowany zestaw nie przechodzi własnego sprawdzenia: każdy plik przywrócono do stanu sprzed odbudowy.</translation>
    </message>
    <message>
        <source>The rebuilt set was not checked: every file was put back as it was.</source>
        <translation>Odbudowanego zestawu nie sprawdzono: każdy plik przywrócono do stanu sprzed odbudowy.</translation>
    </message>
    <message>
        <source>Restoring files...please wait...</source>
        <translation>Scalanie pliku... proszę czekać...</translation>
    </message>
    <message>
        <source>Destination drive is read-only.</source>
        <translation>Napęd docelowy jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>Can&apos;t write to folder: &quot;%1&quot;.<byte value="xd"/>
%2.</source>
        <translation>Nie można zapisywać w folderze: „%1”.<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>Password must be greater than %1 characters long.</source>
        <translation>Liczba znaków hasła musi być większa niż %1.</translation>
    </message>
    <message>
        <source>Password must be less than %1 characters long.</source>
        <translation>Liczba znaków hasła musi być mniejsza niż %1.</translation>
    </message>
    <message>
        <source>Choose a passphrase before dicing with encryption.</source>
        <translation>Wybierz frazę szyfrującą przed podzieleniem z szyfrowaniem.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its encrypted bytes fail authentication.</source>
        <translation>%1.<byte value="xd"/>
Jej zaszyfrowane bajty nie przechodzą uwierzytelniania.</translation>
    </message>
    <message>
        <source>The set&apos;s key takes %1, more than the %2 Quarvel accepts.</source>
        <translation>Klucz zestawu wymaga %1, a program Quarvel dopuszcza najwyżej %2.</translation>
    </message>
    <message>
        <source>%1: its encryption header cannot be read.</source>
        <translation>%1: nie można odczytać jej nagłówka szyfrowania.</translation>
    </message>
    <message>
        <source>Encrypted set: Quarvel 3 or later restores it</source>
        <translation>Zaszyfrowany zestaw: scali go Quarvel 3 lub nowszy</translation>
    </message>
</context>
<context>
    <name>ShownSize</name>
    <message>
        <source>%1 bytes (%2)</source>
        <translation>%1 B (%2)</translation>
    </message>
</context>
<context>
    <name>StartCommandLine</name>
    <message>
        <source>Cuts a file into a numbered set of diced files and joins such a set back.
FILE is taken as if dropped on the window: a diced file (NAME-NN.qvl) opens its set
for restoring, any other file is planned for dicing.</source>
        <translation>Dzieli plik na numerowany zestaw części i scala taki zestaw z powrotem.
FILE jest traktowany jak upuszczony na okno: część (NAME-NN.qvl) otwiera swój zestaw
do scalenia, każdy inny plik jest przygotowywany do podzielenia.</translation>
    </message>
    <message>
        <source>A file to dice, or any diced file of a set to restore.</source>
        <translation>Plik do podzielenia lub dowolna część zestawu do scalenia.</translation>
    </message>
    <message>
        <source>Name one file at most.</source>
        <translation>Podaj co najwyżej jeden plik.</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmAbout</name>
    <message>
        <source>Program logo</source>
        <translation>Logo programu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmAutoPWrd</name>
    <message>
        <source>Automatic Password</source>
        <translation>Hasło automatyczne</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nowe hasło:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmDiceSize</name>
    <message>
        <source>Default (1.4 MB)</source>
        <translation>Domyślny (1,4 MB)</translation>
    </message>
    <message>
        <source>Kilobytes</source>
        <translation>Kilobajty</translation>
    </message>
    <message>
        <source>Megabytes</source>
        <translation>Megabajty</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Większy</translation>
    </message>
    <message>
        <source>Other size</source>
        <translation>Inny rozmiar</translation>
    </message>
    <message>
        <source> Diced file size: %1 ( %2 bytes )</source>
        <translation> Rozmiar części: %1 ( %2 B )</translation>
    </message>
    <message>
        <source>No diced file size cuts this file into %1 pieces</source>
        <translation>Żaden rozmiar części nie dzieli tego pliku na %1 części</translation>
    </message>
    <message>
        <source>Diced file size</source>
        <translation>Rozmiar części</translation>
    </message>
    <message>
        <source>Size in steps</source>
        <translation>Rozmiar w krokach</translation>
    </message>
    <message>
        <source>Larger size</source>
        <translation>Większy rozmiar</translation>
    </message>
    <message>
        <source>Unit of the other size</source>
        <translation>Jednostka innego rozmiaru</translation>
    </message>
    <message>
        <source>Into a number of pieces</source>
        <translation>Na określoną liczbę części</translation>
    </message>
    <message>
        <source>Number of pieces</source>
        <translation>Liczba części</translation>
    </message>
    <message>
        <source>Choose diced file size</source>
        <translation>Wybierz rozmiar części</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Na</translation>
    </message>
    <message>
        <source>pieces</source>
        <translation>części</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmMain</name>
    <message>
        <source>Dicing progress</source>
        <translation>Postęp dzielenia</translation>
    </message>
    <message>
        <source>Restoring progress</source>
        <translation>Postęp scalania</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nowy...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Działania</translation>
    </message>
    <message>
        <source>&amp;Dice File</source>
        <translation>&amp;Podziel plik</translation>
    </message>
    <message>
        <source>&amp;Restore File</source>
        <translation>&amp;Scal plik</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Change Diced File Size...</source>
        <translation>Zmień &amp;rozmiar części...</translation>
    </message>
    <message>
        <source>Change &amp;Password...</source>
        <translation>Zmień &amp;hasło...</translation>
    </message>
    <message>
        <source>&amp;Auto...</source>
        <translation>&amp;Automatyczne...</translation>
    </message>
    <message>
        <source>&amp;Manual...</source>
        <translation>&amp;Ręczne...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;About Quarvel...</source>
        <translation>&amp;O programie Quarvel...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Podziel</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Scal</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Rozmiar pliku:</translation>
    </message>
    <message>
        <source>Target folder:</source>
        <translation>Folder docelowy:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Zmień...</translation>
    </message>
    <message>
        <source># of diced files:</source>
        <translation>Liczba części:</translation>
    </message>
    <message>
        <source>Diced filesize:</source>
        <translation>Rozmiar części:</translation>
    </message>
    <message>
        <source>Include &amp;Password</source>
        <translation>Dołącz &amp;hasło</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Change target folder</source>
        <translation>Zmień folder docelowy</translation>
    </message>
    <message>
        <source>Change diced file size</source>
        <translation>Zmień rozmiar części</translation>
    </message>
    <message>
        <source>Restored file name:</source>
        <translation>Nazwa scalonego pliku:</translation>
    </message>
    <message>
        <source>Restored file size:</source>
        <translation>Rozmiar scalonego pliku:</translation>
    </message>
    <message>
        <source>Rebuilding...</source>
        <translation>Odbudowa...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Sprawdzanie...</translation>
    </message>
    <message>
        <source>Checking progress</source>
        <translation>Postęp sprawdzania</translation>
    </message>
    <message>
        <source>Rebuilding progress</source>
        <translation>Postęp odbudowy</translation>
    </message>
    <message>
        <source>%1 Diced File&apos;s Worth</source>
        <translation>%1 część</translation>
    </message>
    <message>
        <source>%1 Diced Files&apos; Worth</source>
        <translation>%1 części</translation>
    </message>
    <message>
        <source>Recovery data: none</source>
        <translation>Dane naprawcze: brak</translation>
    </message>
    <message>
        <source>Recovery data: %1 diced file&apos;s worth</source>
        <translation>Dane naprawcze: równowartość %1 części</translation>
    </message>
    <message>
        <source>Recovery data: %1 diced files&apos; worth</source>
        <translation>Dane naprawcze: równowartość %1 części</translation>
    </message>
    <message>
        <source>&amp;Recovery Data</source>
        <translation>Dane &amp;naprawcze</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Użyj %1</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Brak</translation>
    </message>
    <message>
        <source>&amp;Scramble</source>
        <translation>&amp;Zamaskuj</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>Za&amp;szyfruj</translation>
    </message>
    <message>
        <source>Scrambling hides a set from a casual look; encryption protects it.</source>
        <translation>Maskowanie ukrywa zestaw przed przypadkowym spojrzeniem; szyfrowanie go chroni.</translation>
    </message>
    <message>
        <source>Encrypted: protects the set</source>
        <translation>Zaszyfrowany: zestaw jest chroniony</translation>
    </message>
    <message>
        <source>Scrambled: hidden from a casual look</source>
        <translation>Zamaskowany: ukryty przed przypadkowym spojrzeniem</translation>
    </message>
    <message>
        <source>Encrypted: Restore asks for its passphrase.</source>
        <translation>Zaszyfrowany: scalanie wymaga jego frazy szyfrującej.</translation>
    </message>
    <message>
        <source>You have chosen a new Passphrase.<byte value="xd"/>
Please remember it!</source>
        <translation>Wybrano nową frazę szyfrującą.<byte value="xd"/>
Zapamiętaj ją!</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Your Passphrase is unchanged.</source>
        <translation>Fraza szyfrująca nie została zmieniona.</translation>
    </message>
    <message>
        <source>You have not chosen a Passphrase.</source>
        <translation>Nie wybrano frazy szyfrującej.</translation>
    </message>
    <message>
        <source>Change Passphrase</source>
        <translation>Zmień frazę szyfrującą</translation>
    </message>
    <message>
        <source>Enter a Passphrase:</source>
        <translation>Wpisz frazę szyfrującą:</translation>
    </message>
    <message>
        <source>A Passphrase is 1 to 1,024 bytes long.</source>
        <translation>Fraza szyfrująca ma od 1 do 1024 bajtów.</translation>
    </message>
    <message>
        <source>Enter the Passphrase again:</source>
        <translation>Wpisz frazę szyfrującą ponownie:</translation>
    </message>
    <message>
        <source>The two Passphrases differ; it is unchanged.</source>
        <translation>Obie frazy szyfrujące się różnią; fraza nie została zmieniona.</translation>
    </message>
</context>
</TS>
