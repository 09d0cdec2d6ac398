<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutPictures</name>
    <message>
        <source>dice and restore</source>
        <translation>разрезать и собрать</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quarvel Help</source>
        <translation>Справка Quarvel</translation>
    </message>
    <message>
        <source>Cannot open the help file:
%1</source>
        <translation>Не удаётся открыть файл справки:
%1</translation>
    </message>
</context>
<context>
    <name>Quarvel</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>Select File to Dice</source>
        <translation>Выберите файл для разрезания</translation>
    </message>
    <message>
        <source>Select any Diced File to Restore</source>
        <translation>Выберите любую часть набора для сборки</translation>
    </message>
    <message>
        <source>Diced files (*.qvl)</source>
        <translation>Части (*.qvl)</translation>
    </message>
    <message>
        <source>Diced files will contain the Password:<byte value="xd"/>
%1<byte value="xd"/>
Proceed?</source>
        <translation>Части будут содержать пароль:<byte value="xd"/>
%1<byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Dicing cancelled. No diced file was kept.</source>
        <translation>Разрезание отменено. Ни одна часть не сохранена.</translation>
    </message>
    <message>
        <source>Restoring cancelled. Nothing was written.</source>
        <translation>Сборка отменена. Ничего не записано.</translation>
    </message>
    <message>
        <source>Stopping...please wait...</source>
        <translation>Остановка... подождите...</translation>
    </message>
    <message>
        <source>A job is still running. Stop it and quit?</source>
        <translation>Задание ещё выполняется. Остановить его и выйти?</translation>
    </message>
    <message>
        <source>You have chosen:<byte value="xd"/>
%1<byte value="xd"/>
as your Password.<byte value="xd"/>
Please remember it!</source>
        <translation>Вы выбрали:<byte value="xd"/>
%1<byte value="xd"/>
в качестве пароля.<byte value="xd"/>
Запомните его!</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>You have not chosen a Password.</source>
        <translation>Вы не выбрали пароль.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
is still your Password.<byte value="xd"/>
Please remember it!</source>
        <translation>%1<byte value="xd"/>
остаётся вашим паролем.<byte value="xd"/>
Запомните его!</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Изменить пароль</translation>
    </message>
    <message>
        <source>Enter a Password:</source>
        <translation>Введите пароль:</translation>
    </message>
    <message>
        <source>Checking cancelled. Nothing was changed.</source>
        <translation>Проверка отменена. Ничего не изменено.</translation>
    </message>
    <message>
        <source>Rebuilding cancelled. Nothing was changed.</source>
        <translation>Восстановление отменено. Ничего не изменено.</translation>
    </message>
    <message>
        <source>Checking diced files...please wait...</source>
        <translation>Проверка частей... подождите...</translation>
    </message>
    <message>
        <source>Rebuilding diced files...please wait...</source>
        <translation>Восстановление частей... подождите...</translation>
    </message>
    <message>
        <source>The set could not be rebuilt from its recovery data.</source>
        <translation>Не удалось восстановить набор по данным восстановления.</translation>
    </message>
    <message>
        <source>Select target folder:</source>
        <translation>Выберите папку назначения:</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Произошла непредвиденная ошибка.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
    <message>
        <source>Can&apos;t copy diced files.</source>
        <translation>Не удаётся скопировать части.</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>Can&apos;t restore file.</source>
        <translation>Не удаётся собрать файл.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Can&apos;t read &quot;%1&quot;: %2.</source>
        <translation>Не удаётся прочитать «%1»: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t find file: &quot;%1&quot;.</source>
        <translation>Файл не найден: «%1».</translation>
    </message>
    <message>
        <source>Not a Quarvel File.</source>
        <translation>Это не файл Quarvel.</translation>
    </message>
    <message>
        <source>Wrong File Format</source>
        <translation>Неверный формат файла</translation>
    </message>
    <message>
        <source>Warning!<byte value="xd"/>
Restored file is corrupted.You may wish to try restoring file again.</source>
        <translation>Внимание!<byte value="xd"/>
Собранный файл испорчен. Попробуйте собрать файл ещё раз.</translation>
    </message>
    <message>
        <source>Warning!<byte value="xd"/>
The set is corrupted: it does not give back the file it was diced from.</source>
        <translation>Внимание!<byte value="xd"/>
Набор испорчен: из него не собирается исходный файл.</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot;: %2.</source>
        <translation>Не удаётся записать «%1»: %2.</translation>
    </message>
    <message>
        <source>Damaged diced file: &quot;%1&quot;</source>
        <translation>Повреждённая часть: «%1»</translation>
    </message>
    <message>
        <source>No file name to restore to: &quot;%1&quot;.</source>
        <translation>Нет имени файла для сборки: «%1».</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its header is damaged.</source>
        <translation>%1.<byte value="xd"/>
Её заголовок повреждён.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its length does not fit the set.</source>
        <translation>%1.<byte value="xd"/>
Её длина не соответствует набору.</translation>
    </message>
    <message>
        <source>File: <byte value="xd"/>
%1<byte value="xd"/>
already exists.</source>
        <translation>Файл: <byte value="xd"/>
%1<byte value="xd"/>
уже существует.</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Перезаписать?</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Файл существует</translation>
    </message>
    <message>
        <source>Set: <byte value="xd"/>
%1<byte value="xd"/>
already has 1 diced file in this folder.</source>
        <translation>Набор: <byte value="xd"/>
%1<byte value="xd"/>
уже имеет в этой папке 1 часть.</translation>
    </message>
    <message>
        <source>Set: <byte value="xd"/>
%1<byte value="xd"/>
already has %2 diced files in this folder.</source>
        <translation>Набор: <byte value="xd"/>
%1<byte value="xd"/>
уже имеет в этой папке частей: %2.</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>Заменить её?</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>Заменить их?</translation>
    </message>
    <message>
        <source>Diced Files Exist</source>
        <translation>Части уже существуют</translation>
    </message>
    <message>
        <source>Bad Password</source>
        <translation>Недопустимый пароль</translation>
    </message>
    <message>
        <source>The password may only hold characters of the Western European (Windows-1252) character set.</source>
        <translation>Пароль может содержать только символы западноевропейской кодировки (Windows-1252).</translation>
    </message>
    <message>
        <source>Can&apos;t Restore File</source>
        <translation>Не удаётся собрать файл</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Ввод пароля</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>No Password.</source>
        <translation>Нет пароля.</translation>
    </message>
    <message>
        <source>Bad Password.</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>The recovery data could not be written: %1<byte value="xd"/>
The diced files were removed as well: nothing was kept.</source>
        <translation>Не удалось записать данные восстановления: %1<byte value="xd"/>
Части тоже удалены: ничего не сохранено.</translation>
    </message>
    <message>
        <source>Recovery Data</source>
        <translation>Данные восстановления</translation>
    </message>
    <message>
        <source>Making recovery data...please wait...</source>
        <translation>Создание данных восстановления... подождите...</translation>
    </message>
    <message>
        <source>Choose a password before dicing with &quot;Include Password&quot; ticked.</source>
        <translation>Отмечено «Включить пароль»: выберите пароль перед разрезанием.</translation>
    </message>
    <message>
        <source>Files diced incorrectly!<byte value="xd"/>
You may wish to try dicing again.</source>
        <translation>Файл разрезан с ошибками!<byte value="xd"/>
Попробуйте разрезать ещё раз.</translation>
    </message>
    <message>
        <source>File changed while it was diced: &quot;%1&quot;.<byte value="xd"/>
You may wish to try dicing again.</source>
        <translation>Файл изменился во время разрезания: «%1».<byte value="xd"/>
Попробуйте разрезать ещё раз.</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot;: It is the file being diced.</source>
        <translation>Не удаётся записать «%1»: это разрезаемый файл.</translation>
    </message>
    <message>
        <source>Dicing file...please wait...</source>
        <translation>Разрезание файла... подождите...</translation>
    </message>
    <message>
        <source>1.4 MB</source>
        <translation>1,4 МБ</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1 GB - 1 byte</source>
        <translation>%1 ГБ - 1 байт</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Done!<byte value="xd"/>
Open Target Folder?</source>
        <translation>Готово!<byte value="xd"/>
Открыть папку назначения?</translation>
    </message>
    <message>
        <source>Can&apos;t open folder: &quot;%1&quot;.</source>
        <translation>Не удаётся открыть папку: «%1».</translation>
    </message>
    <message>
        <source>File is smaller than size of diced files.</source>
        <translation>Файл меньше размера части.</translation>
    </message>
    <message>
        <source>No dice files needed.</source>
        <translation>Разрезать не нужно.</translation>
    </message>
    <message>
        <source>Destination drive is unavailable.</source>
        <translation>Диск назначения недоступен.</translation>
    </message>
    <message>
        <source>Destination drive is too full or too small to copy diced files to.</source>
        <translation>На диске назначения не хватает места для частей.</translation>
    </message>
    <message>
        <source>Number of diced files is greater than %1.<byte value="xd"/>
Try increasing the diced filesize.</source>
        <translation>Число частей больше %1.<byte value="xd"/>
Попробуйте увеличить размер части.</translation>
    </message>
    <message>
        <source>The smallest diced file size that fits is %1.</source>
        <translation>Наименьший подходящий размер части: %1.</translation>
    </message>
    <message>
        <source>Even the largest diced file size, %1, gives more than %2 diced files.</source>
        <translation>Даже при наибольшем размере части (%1) частей больше %2.</translation>
    </message>
    <message>
        <source>More than %1 diced files at this size</source>
        <translation>При этом размере частей больше %1</translation>
    </message>
    <message>
        <source>Type 32 MB to 65535 MB, in whole MB</source>
        <translation>Введите целое число от 32 до 65535 МБ</translation>
    </message>
    <message>
        <source>Large set: Quarvel 2 or later restores it</source>
        <translation>Большой набор: собирает только Quarvel 2 и новее</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>Файл %1 повреждён.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>Файл %1 отсутствует.</translation>
    </message>
    <message>
        <source>Rebuild it from the recovery data?</source>
        <translation>Восстановить его по данным восстановления?</translation>
    </message>
    <message>
        <source>%1 diced files are missing or damaged:</source>
        <translation>Отсутствуют или повреждены части (%1):</translation>
    </message>
    <message>
        <source>Rebuild them from the recovery data?</source>
        <translation>Восстановить их по данным восстановления?</translation>
    </message>
    <message>
        <source>Rebuilt from the recovery data:</source>
        <translation>Восстановлено по данным восстановления:</translation>
    </message>
    <message>
        <source>Put back under its own name:</source>
        <translation>Возвращено под прежним именем:</translation>
    </message>
    <message>
        <source>The rebuilt set does not pass its own check: every file was put back as it was.</source>
        <translation>Восстановленный набор не прошёл собственную проверку: все файлы возвращены как были.</translation>
    </message>
    <message>
        <source>The rebuilt set was not checked: every file was put back as it was.</source>
        <translation>Восстановленный набор не проверен: все файлы возвращены как были.</translation>
    </message>
    <message>
        <source>Restoring files...please wait...</source>
        <translation>Сборка файлов... подождите...</translation>
    </message>
    <message>
        <source>Destination drive is read-only.</source>
        <translation>Диск назначения доступен только для чтения.</translation>
    </message>
    <message>
        <source>Can&apos;t write to folder: &quot;%1&quot;.<byte value="xd"/>
%2.</source>
        <translation>Не удаётся записать в папку: «%1».<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>Password must be greater than %1 characters long.</source>
        <translation>Длина пароля должна быть больше %1.</translation>
    </message>
    <message>
        <source>Password must be less than %1 characters long.</source>
        <translation>Длина пароля должна быть меньше %1.</translation>
    </message>
    <message>
        <source>Choose a passphrase before dicing with encryption.</source>
        <translation>Выберите парольную фразу перед разрезанием с шифрованием.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its encrypted bytes fail authentication.</source>
        <translation>%1.<byte value="xd"/>
Её зашифрованные байты не проходят проверку подлинности.</translation>
    </message>
    <message>
        <source>The set&apos;s key takes %1, more than the %2 Quarvel accepts.</source>
        <translation>Ключ набора требует %1, больше допустимых для Quarvel %2.</translation>
    </message>
    <message>
        <source>%1: its encryption header cannot be read.</source>
        <translation>%1: не удаётся прочитать заголовок шифрования.</translation>
    </message>
    <message>
        <source>Encrypted set: Quarvel 3 or later restores it</source>
        <translation>Зашифрованный набор: собирает только Quarvel 3 и новее</translation>
    </message>
</context>
<context>
    <name>ShownSize</name>
    <message>
        <source>%1 bytes (%2)</source>
        <translation>%1 байт (%2)</translation>
    </message>
</context>
<context>
    <name>StartCommandLine</name>
    <message>
        <source>Cuts a file into a numbered set of diced files and joins such a set back.
FILE is taken as if dropped on the window: a diced file (NAME-NN.qvl) opens its set
for restoring, any other file is planned for dicing.</source>
        <translation>Разрезает файл на пронумерованный набор частей и собирает такой набор обратно.
FILE принимается так, будто его перетащили в окно: часть (NAME-NN.qvl) открывает свой набор
для сборки, любой другой файл готовится к разрезанию.</translation>
    </message>
    <message>
        <source>A file to dice, or any diced file of a set to restore.</source>
        <translation>Файл для разрезания или любая часть набора для сборки.</translation>
    </message>
    <message>
        <source>Name one file at most.</source>
        <translation>Укажите не более одного файла.</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmAbout</name>
    <message>
        <source>Program logo</source>
        <translation>Логотип программы</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmAutoPWrd</name>
    <message>
        <source>Automatic Password</source>
        <translation>Автоматический пароль</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Новый пароль:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmDiceSize</name>
    <message>
        <source>Default (1.4 MB)</source>
        <translation>По умолчанию (1,4 МБ)</translation>
    </message>
    <message>
        <source>Kilobytes</source>
        <translation>Килобайты</translation>
    </message>
    <message>
        <source>Megabytes</source>
        <translation>Мегабайты</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Больше</translation>
    </message>
    <message>
        <source>Other size</source>
        <translation>Другой размер</translation>
    </message>
    <message>
        <source> Diced file size: %1 ( %2 bytes )</source>
        <translation> Размер части: %1 ( %2 байт )</translation>
    </message>
    <message>
        <source>No diced file size cuts this file into %1 pieces</source>
        <translation>Этот файл нельзя разрезать на такое число частей: %1</translation>
    </message>
    <message>
        <source>Diced file size</source>
        <translation>Размер части</translation>
    </message>
    <message>
        <source>Size in steps</source>
        <translation>Шкала размеров</translation>
    </message>
    <message>
        <source>Larger size</source>
        <translation>Больший размер</translation>
    </message>
    <message>
        <source>Unit of the other size</source>
        <translation>Единица другого размера</translation>
    </message>
    <message>
        <source>Into a number of pieces</source>
        <translation>На заданное число частей</translation>
    </message>
    <message>
        <source>Number of pieces</source>
        <translation>Число частей</translation>
    </message>
    <message>
        <source>Choose diced file size</source>
        <translation>Выбор размера части</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>Частей:</translation>
    </message>
    <message>
        <source>pieces</source>
        <translation>шт.</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmMain</name>
    <message>
        <source>Dicing progress</source>
        <translation>Ход разрезания</translation>
    </message>
    <message>
        <source>Restoring progress</source>
        <translation>Ход сборки</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Создать...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Действия</translation>
    </message>
    <message>
        <source>&amp;Dice File</source>
        <translation>&amp;Разрезать файл</translation>
    </message>
    <message>
        <source>&amp;Restore File</source>
        <translation>&amp;Собрать файл</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Change Diced File Size...</source>
        <translation>Изменить &amp;размер части...</translation>
    </message>
    <message>
        <source>Change &amp;Password...</source>
        <translation>Изменить &amp;пароль...</translation>
    </message>
    <message>
        <source>&amp;Auto...</source>
        <translation>&amp;Автоматически...</translation>
    </message>
    <message>
        <source>&amp;Manual...</source>
        <translation>&amp;Вручную...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;About Quarvel...</source>
        <translation>&amp;О программе Quarvel...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Разрезать</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Собрать</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Размер файла:</translation>
    </message>
    <message>
        <source>Target folder:</source>
        <translation>Папка назначения:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Изменить...</translation>
    </message>
    <message>
        <source># of diced files:</source>
        <translation>Число частей:</translation>
    </message>
    <message>
        <source>Diced filesize:</source>
        <translation>Размер части:</translation>
    </message>
    <message>
        <source>Include &amp;Password</source>
        <translation>Включить &amp;пароль</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Change target folder</source>
        <translation>Изменить папку назначения</translation>
    </message>
    <message>
        <source>Change diced file size</source>
        <translation>Изменить размер части</translation>
    </message>
    <message>
        <source>Restored file name:</source>
        <translation>Имя собранного файла:</translation>
    </message>
    <message>
        <source>Restored file size:</source>
        <translation>Размер собранного файла:</translation>
    </message>
    <message>
        <source>Rebuilding...</source>
        <translation>Восстановление...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Проверка...</translation>
    </message>
    <message>
        <source>Checking progress</source>
        <translation>Ход проверки</translation>
    </message>
    <message>
        <source>Rebuilding progress</source>
        <translation>Ход восстановления</translation>
    </message>
    <message>
        <source>%1 Diced File&apos;s Worth</source>
        <translation>Объём %1 части</translation>
    </message>
    <message>
        <source>%1 Diced Files&apos; Worth</source>
        <translation>Объём %1 частей</translation>
    </message>
    <message>
        <source>Recovery data: none</source>
        <translation>Данные восстановления: нет</translation>
    </message>
    <message>
        <source>Recovery data: %1 diced file&apos;s worth</source>
        <translation>Данные восстановления: объём %1 части</translation>
    </message>
    <message>
        <source>Recovery data: %1 diced files&apos; worth</source>
        <translation>Данные восстановления: объём %1 частей</translation>
    </message>
    <message>
        <source>&amp;Recovery Data</source>
        <translation>&amp;Данные восстановления</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Использовать %1</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>&amp;Scramble</source>
        <translation>&amp;Маскировать</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Шифровать</translation>
    </message>
    <message>
        <source>Scrambling hides a set from a casual look; encryption protects it.</source>
        <translation>Маскировка скрывает набор от беглого взгляда; шифрование защищает его.</translation>
    </message>
    <message>
        <source>Encrypted: protects the set</source>
        <translation>Шифрование: набор защищён</translation>
    </message>
    <message>
        <source>Scrambled: hidden from a casual look</source>
        <translation>Маскировка: набор скрыт от беглого взгляда</translation>
    </message>
    <message>
        <source>Encrypted: Restore asks for its passphrase.</source>
        <translation>Зашифрован: при сборке будет запрошена парольная фраза.</translation>
    </message>
    <message>
        <source>You have chosen a new Passphrase.<byte value="xd"/>
Please remember it!</source>
        <translation>Вы выбрали новую парольную фразу.<byte value="xd"/>
Запомните её!</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Your Passphrase is unchanged.</source>
        <translation>Ваша парольная фраза не изменилась.</translation>
    </message>
    <message>
        <source>You have not chosen a Passphrase.</source>
        <translation>Вы не выбрали парольную фразу.</translation>
    </message>
    <message>
        <source>Change Passphrase</source>
        <translation>Изменить парольную фразу</translation>
    </message>
    <message>
        <source>Enter a Passphrase:</source>
        <translation>Введите парольную фразу:</translation>
    </message>
    <message>
        <source>A Passphrase is 1 to 1,024 bytes long.</source>
        <translation>Длина парольной фразы — от 1 до 1024 байт.</translation>
    </message>
    <message>
        <source>Enter the Passphrase again:</source>
        <translation>Введите парольную фразу ещё раз:</translation>
    </message>
    <message>
        <source>The two Passphrases differ; it is unchanged.</source>
        <translation>Парольные фразы не совпадают; она не изменена.</translation>
    </message>
</context>
</TS>
