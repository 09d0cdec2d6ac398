<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutPictures</name>
    <message>
        <source>dice and restore</source>
        <translation>fragmentar y restaurar</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quarvel Help</source>
        <translation>Ayuda de Quarvel</translation>
    </message>
    <message>
        <source>Cannot open the help file:
%1</source>
        <translation>No se puede abrir el archivo de ayuda:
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
        <translation>Seleccionar archivo para fragmentar</translation>
    </message>
    <message>
        <source>Select any Diced File to Restore</source>
        <translation>Seleccionar cualquier fragmento para restaurar</translation>
    </message>
    <message>
        <source>Diced files (*.qvl)</source>
        <translation>Fragmentos (*.qvl)</translation>
    </message>
    <message>
        <source>Diced files will contain the Password:<byte value="xd"/>
%1<byte value="xd"/>
Proceed?</source>
        <translation>Los fragmentos contendrán la contraseña:<byte value="xd"/>
%1<byte value="xd"/>
¿Continuar?</translation>
    </message>
    <message>
        <source>Dicing cancelled. No diced file was kept.</source>
        <translation>Fragmentación cancelada. No se conservó ningún fragmento.</translation>
    </message>
    <message>
        <source>Restoring cancelled. Nothing was written.</source>
        <translation>Restauración cancelada. No se escribió nada.</translation>
    </message>
    <message>
        <source>Stopping...please wait...</source>
        <translation>Deteniendo...espere, por favor...</translation>
    </message>
    <message>
        <source>A job is still running. Stop it and quit?</source>
        <translation>Todavía hay una operación en curso. ¿Detenerla y salir?</translation>
    </message>
    <message>
        <source>You have chosen:<byte value="xd"/>
%1<byte value="xd"/>
as your Password.<byte value="xd"/>
Please remember it!</source>
        <translation>Ha elegido:<byte value="xd"/>
%1<byte value="xd"/>
como contraseña.<byte value="xd"/>
¡No la olvide!</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>You have not chosen a Password.</source>
        <translation>No ha elegido ninguna contraseña.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
is still your Password.<byte value="xd"/>
Please remember it!</source>
        <translation>%1<byte value="xd"/>
sigue siendo su contraseña.<byte value="xd"/>
¡No la olvide!</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Enter a Password:</source>
        <translation>Introduzca una contraseña:</translation>
    </message>
    <message>
        <source>Checking cancelled. Nothing was changed.</source>
        <translation>Comprobación cancelada. No se cambió nada.</translation>
    </message>
    <message>
        <source>Rebuilding cancelled. Nothing was changed.</source>
        <translation>Reconstrucción cancelada. No se cambió nada.</translation>
    </message>
    <message>
        <source>Checking diced files...please wait...</source>
        <translation>Comprobando fragmentos...espere, por favor...</translation>
    </message>
    <message>
        <source>Rebuilding diced files...please wait...</source>
        <translation>Reconstruyendo fragmentos...espere, por favor...</translation>
    </message>
    <message>
        <source>The set could not be rebuilt from its recovery data.</source>
        <translation>No se pudo reconstruir el conjunto a partir de sus datos de recuperación.</translation>
    </message>
    <message>
        <source>Select target folder:</source>
        <translation>Seleccione la carpeta de destino:</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se produjo un error inesperado.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insuficiente.</translation>
    </message>
    <message>
        <source>Can&apos;t copy diced files.</source>
        <translation>No se pueden copiar los fragmentos.</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Can&apos;t restore file.</source>
        <translation>No se puede restaurar el archivo.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Can&apos;t read &quot;%1&quot;: %2.</source>
        <translation>No se puede leer «%1»: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t find file: &quot;%1&quot;.</source>
        <translation>No se encuentra el archivo: «%1».</translation>
    </message>
    <message>
        <source>Not a Quarvel File.</source>
        <translation>No es un archivo de Quarvel.</translation>
    </message>
    <message>
        <source>Wrong File Format</source>
        <translation>Formato de archivo incorrecto</translation>
    </message>
    <message>
        <source>Warning!<byte value="xd"/>
Restored file is corrupted.You may wish to try restoring file again.</source>
        <translation>¡Atención!<byte value="xd"/>
El archivo restaurado está corrupto. Pruebe a restaurar el archivo de nuevo.</translation>
    </message>
    <message>
        <source>Warning!<byte value="xd"/>
The set is corrupted: it does not give back the file it was diced from.</source>
        <translation>¡Atención!<byte value="xd"/>
El conjunto está corrupto: no reproduce el archivo a partir del cual se fragmentó.</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot;: %2.</source>
        <translation>No se puede escribir «%1»: %2.</translation>
    </message>
    <message>
        <source>Damaged diced file: &quot;%1&quot;</source>
        <translation>Fragmento dañado: «%1»</translation>
    </message>
    <message>
        <source>No file name to restore to: &quot;%1&quot;.</source>
        <translation>No hay nombre de archivo al que restaurar: «%1».</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its header is damaged.</source>
        <translation>%1.<byte value="xd"/>
Su cabecera está dañada.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its length does not fit the set.</source>
        <translation>%1.<byte value="xd"/>
Su longitud no corresponde al conjunto.</translation>
    </message>
    <message>
        <source>File: <byte value="xd"/>
%1<byte value="xd"/>
already exists.</source>
        <translation>Archivo: <byte value="xd"/>
%1<byte value="xd"/>
ya existe.</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>¿Sobrescribir?</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>El archivo existe</translation>
    </message>
    <message>
        <source>Set: <byte value="xd"/>
%1<byte value="xd"/>
already has 1 diced file in this folder.</source>
        <translation>Conjunto: <byte value="xd"/>
%1<byte value="xd"/>
ya tiene 1 fragmento en esta carpeta.</translation>
    </message>
    <message>
        <source>Set: <byte value="xd"/>
%1<byte value="xd"/>
already has %2 diced files in this folder.</source>
        <translation>Conjunto: <byte value="xd"/>
%1<byte value="xd"/>
ya tiene %2 fragmentos en esta carpeta.</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>¿Reemplazarlos?</translation>
    </message>
    <message>
        <source>Diced Files Exist</source>
        <translation>Los fragmentos existen</translation>
    </message>
    <message>
        <source>Bad Password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>The password may only hold characters of the Western European (Windows-1252) character set.</source>
        <translation>La contraseña solo puede contener caracteres del juego de caracteres de Europa occidental (Windows-1252).</translation>
    </message>
    <message>
        <source>Can&apos;t Restore File</source>
        <translation>No se puede restaurar</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Introducir contraseña</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>No Password.</source>
        <translation>Sin contraseña.</translation>
    </message>
    <message>
        <source>Bad Password.</source>
        <translation>Contraseña incorrecta.</translation>
    </message>
    <message>
        <source>The recovery data could not be written: %1<byte value="xd"/>
The diced files were removed as well: nothing was kept.</source>
        <translation>No se pudieron escribir los datos de recuperación: %1<byte value="xd"/>
Los fragmentos también se eliminaron: no se conservó nada.</translation>
    </message>
    <message>
        <source>Recovery Data</source>
        <translation>Datos de recuperación</translation>
    </message>
    <message>
        <source>Making recovery data...please wait...</source>
        <translation>Creando datos de recuperación...espere, por favor...</translation>
    </message>
    <message>
        <source>Choose a password before dicing with &quot;Include Password&quot; ticked.</source>
        <translation>Elija una contraseña antes de fragmentar con «Incluir contraseña» marcado.</translation>
    </message>
    <message>
        <source>Files diced incorrectly!<byte value="xd"/>
You may wish to try dicing again.</source>
        <translation>¡Archivo fragmentado incorrectamente!<byte value="xd"/>
Pruebe a fragmentarlo de nuevo.</translation>
    </message>
    <message>
        <source>File changed while it was diced: &quot;%1&quot;.<byte value="xd"/>
You may wish to try dicing again.</source>
        <translation>El archivo cambió mientras se fragmentaba: «%1».<byte value="xd"/>
Pruebe a fragmentarlo de nuevo.</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot;: It is the file being diced.</source>
        <translation>No se puede escribir «%1»: es el archivo que se está fragmentando.</translation>
    </message>
    <message>
        <source>Dicing file...please wait...</source>
        <translation>Fragmentando archivo...espere, por favor...</translation>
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
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Done!<byte value="xd"/>
Open Target Folder?</source>
        <translation>¡Listo!<byte value="xd"/>
¿Abrir la carpeta de destino?</translation>
    </message>
    <message>
        <source>Can&apos;t open folder: &quot;%1&quot;.</source>
        <translation>No se puede abrir la carpeta: «%1».</translation>
    </message>
    <message>
        <source>File is smaller than size of diced files.</source>
        <translation>El archivo es más pequeño que el tamaño de fragmento.</translation>
    </message>
    <message>
        <source>No dice files needed.</source>
        <translation>No hacen falta fragmentos.</translation>
    </message>
    <message>
        <source>Destination drive is unavailable.</source>
        <translation>La unidad de destino no está disponible.</translation>
    </message>
    <message>
        <source>Destination drive is too full or too small to copy diced files to.</source>
        <translation>La unidad de destino está demasiado llena o es demasiado pequeña para copiar los fragmentos.</translation>
    </message>
    <message>
        <source>Number of diced files is greater than %1.<byte value="xd"/>
Try increasing the diced filesize.</source>
        <translation>El número de fragmentos es mayor que %1.<byte value="xd"/>
Pruebe a aumentar el tamaño de fragmento.</translation>
    </message>
    <message>
        <source>The smallest diced file size that fits is %1.</source>
        <translation>El menor tamaño de fragmento que cabe es %1.</translation>
    </message>
    <message>
        <source>Even the largest diced file size, %1, gives more than %2 diced files.</source>
        <translation>Incluso el mayor tamaño de fragmento, %1, da más de %2 fragmentos.</translation>
    </message>
    <message>
        <source>More than %1 diced files at this size</source>
        <translation>Más de %1 fragmentos con este tamaño</translation>
    </message>
    <message>
        <source>Type 32 MB to 65535 MB, in whole MB</source>
        <translation>Escriba de 32 MB a 65535 MB, en MB enteros</translation>
    </message>
    <message>
        <source>Large set: Quarvel 2 or later restores it</source>
        <translation>Conjunto grande: lo restaura Quarvel 2 o posterior</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>%1 está dañado.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>Falta %1.</translation>
    </message>
    <message>
        <source>Rebuild it from the recovery data?</source>
        <translation>¿Reconstruirlo a partir de los datos de recuperación?</translation>
    </message>
    <message>
        <source>%1 diced files are missing or damaged:</source>
        <translation>%1 fragmentos faltan o están dañados:</translation>
    </message>
    <message>
        <source>Rebuild them from the recovery data?</source>
        <translation>¿Reconstruirlos a partir de los datos de recuperación?</translation>
    </message>
    <message>
        <source>Rebuilt from the recovery data:</source>
        <translation>Reconstruido a partir de los datos de recuperación:</translation>
    </message>
    <message>
        <source>Put back under its own name:</source>
        <translation>Devuelto con su propio nombre:</translation>
    </message>
    <message>
        <source>The rebuilt set does not pass its own check: every file was put back as it was.</source>
        <translation>El conjunto reconstruido no pasa su propia comprobación: todos los archivos se devolvieron a su estado anterior.</translation>
    </message>
    <message>
        <source>The rebuilt set was not checked: every file was put back as it was.</source>
        <translation>El conjunto reconstruido no se comprobó: todos los archivos se devolvieron a su estado anterior.</translation>
    </message>
    <message>
        <source>Restoring files...please wait...</source>
        <translation>Restaurando archivo...espere, por favor...</translation>
    </message>
    <message>
        <source>Destination drive is read-only.</source>
        <translation>La unidad de destino es de solo lectura.</translation>
    </message>
    <message>
        <source>Can&apos;t write to folder: &quot;%1&quot;.<byte value="xd"/>
%2.</source>
        <translation>No se puede escribir en la carpeta: «%1».<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>Password must be greater than %1 characters long.</source>
        <translation>La contraseña debe tener más de %1 caracteres.</translation>
    </message>
    <message>
        <source>Password must be less than %1 characters long.</source>
        <translation>La contraseña debe tener menos de %1 caracteres.</translation>
    </message>
    <message>
        <source>Choose a passphrase before dicing with encryption.</source>
        <translation>Elija una frase secreta antes de fragmentar con cifrado.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its encrypted bytes fail authentication.</source>
        <translation>%1.<byte value="xd"/>
Sus bytes cifrados no superan la autenticación.</translation>
    </message>
    <message>
        <source>The set&apos;s key takes %1, more than the %2 Quarvel accepts.</source>
        <translation>La clave del conjunto requiere %1, más que los %2 que acepta Quarvel.</translation>
    </message>
    <message>
        <source>%1: its encryption header cannot be read.</source>
        <translation>%1: su cabecera de cifrado no se puede leer.</translation>
    </message>
    <message>
        <source>Encrypted set: Quarvel 3 or later restores it</source>
        <translation>Conjunto cifrado: lo restaura Quarvel 3 o posterior</translation>
    </message>
</context>
<context>
    <name>ShownSize</name>
    <message>
        <source>%1 bytes (%2)</source>
        <translation>%1 bytes (%2)</translation>
    </message>
</context>
<context>
    <name>StartCommandLine</name>
    <message>
        <source>Cuts a file into a numbered set of diced files and joins such a set back.
FILE is taken as if dropped on the window: a diced file (NAME-NN.qvl) opens its set
for restoring, any other file is planned for dicing.</source>
        <translation>Corta un archivo en un conjunto numerado de fragmentos y vuelve a unir un conjunto así.
FILE se trata como si se soltara en la ventana: un fragmento (NAME-NN.qvl) abre su conjunto
para restaurarlo; cualquier otro archivo se prepara para fragmentarlo.</translation>
    </message>
    <message>
        <source>A file to dice, or any diced file of a set to restore.</source>
        <translation>Un archivo para fragmentar, o cualquier fragmento de un conjunto para restaurar.</translation>
    </message>
    <message>
        <source>Name one file at most.</source>
        <translation>Indique un archivo como máximo.</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmAbout</name>
    <message>
        <source>Program logo</source>
        <translation>Logotipo del programa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmAutoPWrd</name>
    <message>
        <source>Automatic Password</source>
        <translation>Contraseña automática</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nueva contraseña:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmDiceSize</name>
    <message>
        <source>Default (1.4 MB)</source>
        <translation>Predeterminado (1,4 MB)</translation>
    </message>
    <message>
        <source>Kilobytes</source>
        <translation>Kilobytes</translation>
    </message>
    <message>
        <source>Megabytes</source>
        <translation>Megabytes</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Other size</source>
        <translation>Otro tamaño</translation>
    </message>
    <message>
        <source> Diced file size: %1 ( %2 bytes )</source>
        <translation> Tamaño de fragmento: %1 ( %2 bytes )</translation>
    </message>
    <message>
        <source>No diced file size cuts this file into %1 pieces</source>
        <translation>Ningún tamaño de fragmento corta este archivo en %1 fragmentos</translation>
    </message>
    <message>
        <source>Diced file size</source>
        <translation>Tamaño de fragmento</translation>
    </message>
    <message>
        <source>Size in steps</source>
        <translation>Tamaño por pasos</translation>
    </message>
    <message>
        <source>Larger size</source>
        <translation>Tamaño mayor</translation>
    </message>
    <message>
        <source>Unit of the other size</source>
        <translation>Unidad del otro tamaño</translation>
    </message>
    <message>
        <source>Into a number of pieces</source>
        <translation>En un número de fragmentos</translation>
    </message>
    <message>
        <source>Number of pieces</source>
        <translation>Número de fragmentos</translation>
    </message>
    <message>
        <source>Choose diced file size</source>
        <translation>Elegir el tamaño de fragmento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>En</translation>
    </message>
    <message>
        <source>pieces</source>
        <translation>fragmentos</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmMain</name>
    <message>
        <source>Dicing progress</source>
        <translation>Progreso de la fragmentación</translation>
    </message>
    <message>
        <source>Restoring progress</source>
        <translation>Progreso de la restauración</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>A&amp;brir...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>A&amp;cciones</translation>
    </message>
    <message>
        <source>&amp;Dice File</source>
        <translation>&amp;Fragmentar archivo</translation>
    </message>
    <message>
        <source>&amp;Restore File</source>
        <translation>&amp;Restaurar archivo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Change Diced File Size...</source>
        <translation>Cambiar &amp;tamaño de fragmento...</translation>
    </message>
    <message>
        <source>Change &amp;Password...</source>
        <translation>Cambiar &amp;contraseña...</translation>
    </message>
    <message>
        <source>&amp;Auto...</source>
        <translation>&amp;Automática...</translation>
    </message>
    <message>
        <source>&amp;Manual...</source>
        <translation>&amp;Manual...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;About Quarvel...</source>
        <translation>&amp;Acerca de Quarvel...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Fragmentar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Tamaño de archivo:</translation>
    </message>
    <message>
        <source>Target folder:</source>
        <translation>Carpeta de destino:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Cambiar...</translation>
    </message>
    <message>
        <source># of diced files:</source>
        <translation>Nº de fragmentos:</translation>
    </message>
    <message>
        <source>Diced filesize:</source>
        <translation>Tamaño de fragmento:</translation>
    </message>
    <message>
        <source>Include &amp;Password</source>
        <translation>&amp;Incluir contraseña</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change target folder</source>
        <translation>Cambiar la carpeta de destino</translation>
    </message>
    <message>
        <source>Change diced file size</source>
        <translation>Cambiar el tamaño de fragmento</translation>
    </message>
    <message>
        <source>Restored file name:</source>
        <translation>Archivo restaurado:</translation>
    </message>
    <message>
        <source>Restored file size:</source>
        <translation>Tamaño restaurado:</translation>
    </message>
    <message>
        <source>Rebuilding...</source>
        <translation>Reconstruyendo...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Comprobando...</translation>
    </message>
    <message>
        <source>Checking progress</source>
        <translation>Progreso de la comprobación</translation>
    </message>
    <message>
        <source>Rebuilding progress</source>
        <translation>Progreso de la reconstrucción</translation>
    </message>
    <message>
        <source>%1 Diced File&apos;s Worth</source>
        <translation>Para %1 fragmento</translation>
    </message>
    <message>
        <source>%1 Diced Files&apos; Worth</source>
        <translation>Para %1 fragmentos</translation>
    </message>
    <message>
        <source>Recovery data: none</source>
        <translation>Datos de recuperación: ninguno</translation>
    </message>
    <message>
        <source>Recovery data: %1 diced file&apos;s worth</source>
        <translation>Datos de recuperación: para %1 fragmento</translation>
    </message>
    <message>
        <source>Recovery data: %1 diced files&apos; worth</source>
        <translation>Datos de recuperación: para %1 fragmentos</translation>
    </message>
    <message>
        <source>&amp;Recovery Data</source>
        <translation>Datos de &amp;recuperación</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Usar %1</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ninguno</translation>
    </message>
    <message>
        <source>&amp;Scramble</source>
        <translation>&amp;Ofuscar</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Cifrar</translation>
    </message>
    <message>
        <source>Scrambling hides a set from a casual look; encryption protects it.</source>
        <translation>La ofuscación oculta un conjunto a una mirada casual; el cifrado lo protege.</translation>
    </message>
    <message>
        <source>Encrypted: protects the set</source>
        <translation>Cifrado: protege el conjunto</translation>
    </message>
    <message>
        <source>Scrambled: hidden from a casual look</source>
        <translation>Ofuscado: oculto a una mirada casual</translation>
    </message>
    <message>
        <source>Encrypted: Restore asks for its passphrase.</source>
        <translation>Cifrado: al restaurar se pide su frase secreta.</translation>
    </message>
    <message>
        <source>You have chosen a new Passphrase.<byte value="xd"/>
Please remember it!</source>
        <translation>Ha elegido una nueva frase secreta.<byte value="xd"/>
¡No la olvide!</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Your Passphrase is unchanged.</source>
        <translation>Su frase secreta no ha cambiado.</translation>
    </message>
    <message>
        <source>You have not chosen a Passphrase.</source>
        <translation>No ha elegido ninguna frase secreta.</translation>
    </message>
    <message>
        <source>Change Passphrase</source>
        <translation>Cambiar frase secreta</translation>
    </message>
    <message>
        <source>Enter a Passphrase:</source>
        <translation>Introduzca una frase secreta:</translation>
    </message>
    <message>
        <source>A Passphrase is 1 to 1,024 bytes long.</source>
        <translation>Una frase secreta tiene de 1 a 1024 bytes.</translation>
    </message>
    <message>
        <source>Enter the Passphrase again:</source>
        <translation>Introduzca de nuevo la frase secreta:</translation>
    </message>
    <message>
        <source>The two Passphrases differ; it is unchanged.</source>
        <translation>Las dos frases secretas no coinciden; sigue sin cambios.</translation>
    </message>
</context>
</TS>
