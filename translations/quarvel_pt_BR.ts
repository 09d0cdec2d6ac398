<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutPictures</name>
    <message>
        <source>dice and restore</source>
        <translation>dividir e restaurar</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quarvel Help</source>
        <translation>Ajuda do Quarvel</translation>
    </message>
    <message>
        <source>Cannot open the help file:
%1</source>
        <translation>Não é possível abrir o arquivo de ajuda:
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
        <translation>Selecione o arquivo a dividir</translation>
    </message>
    <message>
        <source>Select any Diced File to Restore</source>
        <translation>Selecione qualquer parte para restaurar</translation>
    </message>
    <message>
        <source>Diced files (*.qvl)</source>
        <translation>Partes (*.qvl)</translation>
    </message>
    <message>
        <source>Diced files will contain the Password:<byte value="xd"/>
%1<byte value="xd"/>
Proceed?</source>
        <translation>As partes conterão a senha:<byte value="xd"/>
%1<byte value="xd"/>
Continuar?</translation>
    </message>
    <message>
        <source>Dicing cancelled. No diced file was kept.</source>
        <translation>Divisão cancelada. Nenhuma parte foi mantida.</translation>
    </message>
    <message>
        <source>Restoring cancelled. Nothing was written.</source>
        <translation>Restauração cancelada. Nada foi gravado.</translation>
    </message>
    <message>
        <source>Stopping...please wait...</source>
        <translation>Parando... aguarde...</translation>
    </message>
    <message>
        <source>A job is still running. Stop it and quit?</source>
        <translation>Uma tarefa ainda está em andamento. Interrompê-la e sair?</translation>
    </message>
    <message>
        <source>You have chosen:<byte value="xd"/>
%1<byte value="xd"/>
as your Password.<byte value="xd"/>
Please remember it!</source>
        <translation>Você escolheu:<byte value="xd"/>
%1<byte value="xd"/>
como sua senha.<byte value="xd"/>
Não se esqueça dela!</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>You have not chosen a Password.</source>
        <translation>Você não escolheu uma senha.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
is still your Password.<byte value="xd"/>
Please remember it!</source>
        <translation>%1<byte value="xd"/>
continua sendo sua senha.<byte value="xd"/>
Não se esqueça dela!</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Enter a Password:</source>
        <translation>Digite uma senha:</translation>
    </message>
    <message>
        <source>Checking cancelled. Nothing was changed.</source>
        <translation>Verificação cancelada. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Rebuilding cancelled. Nothing was changed.</source>
        <translation>Reconstrução cancelada. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Checking diced files...please wait...</source>
        <translation>Verificando as partes... aguarde...</translation>
    </message>
    <message>
        <source>Rebuilding diced files...please wait...</source>
        <translation>Reconstruindo as partes... aguarde...</translation>
    </message>
    <message>
        <source>The set could not be rebuilt from its recovery data.</source>
        <translation>Não foi possível reconstruir o conjunto a partir dos dados de recuperação.</translation>
    </message>
    <message>
        <source>Select target folder:</source>
        <translation>Selecione a pasta de destino:</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ocorreu um erro inesperado.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memória insuficiente.</translation>
    </message>
    <message>
        <source>Can&apos;t copy diced files.</source>
        <translation>Não é possível copiar as partes.</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <source>Can&apos;t restore file.</source>
        <translation>Não é possível restaurar o arquivo.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Can&apos;t read &quot;%1&quot;: %2.</source>
        <translation>Não é possível ler &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t find file: &quot;%1&quot;.</source>
        <translation>Arquivo não encontrado: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not a Quarvel File.</source>
        <translation>Não é um arquivo do Quarvel.</translation>
    </message>
    <message>
        <source>Wrong File Format</source>
        <translation>Formato de arquivo incorreto</translation>
    </message>
    <message>
        <source>Warning!<byte value="xd"/>
Restored file is corrupted.You may wish to try restoring file again.</source>
        <translation>Atenção!<byte value="xd"/>
O arquivo restaurado está corrompido. Tente restaurá-lo novamente.</translation>
    </message>
    <message>
        <source>Warning!<byte value="xd"/>
The set is corrupted: it does not give back the file it was diced from.</source>
        <translation>Atenção!<byte value="xd"/>
O conjunto está corrompido: ele não devolve o arquivo que foi dividido.</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot;: %2.</source>
        <translation>Não é possível gravar &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Damaged diced file: &quot;%1&quot;</source>
        <translation>Parte danificada: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No file name to restore to: &quot;%1&quot;.</source>
        <translation>Não há nome de arquivo para restaurar: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its header is damaged.</source>
        <translation>%1.<byte value="xd"/>
O cabeçalho está danificado.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its length does not fit the set.</source>
        <translation>%1.<byte value="xd"/>
O tamanho não corresponde ao conjunto.</translation>
    </message>
    <message>
        <source>File: <byte value="xd"/>
%1<byte value="xd"/>
already exists.</source>
        <translation>Arquivo: <byte value="xd"/>
%1<byte value="xd"/>
já existe.</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Substituir?</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>O arquivo já existe</translation>
    </message>
    <message>
        <source>Set: <byte value="xd"/>
%1<byte value="xd"/>
already has 1 diced file in this folder.</source>
        <translation>Conjunto: <byte value="xd"/>
%1<byte value="xd"/>
já tem 1 parte nesta pasta.</translation>
    </message>
    <message>
        <source>Set: <byte value="xd"/>
%1<byte value="xd"/>
already has %2 diced files in this folder.</source>
        <translation>Conjunto: <byte value="xd"/>
%1<byte value="xd"/>
já tem %2 partes nesta pasta.</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>Substituí-la?</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>Substituí-las?</translation>
    </message>
    <message>
        <source>Diced Files Exist</source>
        <translation>As partes já existem</translation>
    </message>
    <message>
        <source>Bad Password</source>
        <translation>Senha incorreta</translation>
    </message>
    <message>
        <source>The password may only hold characters of the Western European (Windows-1252) character set.</source>
        <translation>A senha só pode conter caracteres da codificação da Europa Ocidental (Windows-1252).</translation>
    </message>
    <message>
        <source>Can&apos;t Restore File</source>
        <translation>Não é possível restaurar o arquivo</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>No Password.</source>
        <translation>Sem senha.</translation>
    </message>
    <message>
        <source>Bad Password.</source>
        <translation>Senha incorreta.</translation>
    </message>
    <message>
        <source>The recovery data could not be written: %1<byte value="xd"/>
The diced files were removed as well: nothing was kept.</source>
        <translation>Não foi possível gravar os dados de recuperação: %1<byte value="xd"/>
As partes também foram removidas: nada foi mantido.</translation>
    </message>
    <message>
        <source>Recovery Data</source>
        <translation>Dados de recuperação</translation>
    </message>
    <message>
        <source>Making recovery data...please wait...</source>
        <translation>Criando os dados de recuperação... aguarde...</translation>
    </message>
    <message>
        <source>Choose a password before dicing with &quot;Include Password&quot; ticked.</source>
        <translation>Escolha uma senha antes de dividir com &quot;Incluir senha&quot; marcado.</translation>
    </message>
    <message>
        <source>Files diced incorrectly!<byte value="xd"/>
You may wish to try dicing again.</source>
        <translation>Partes criadas incorretamente!<byte value="xd"/>
Tente dividir o arquivo novamente.</translation>
    </message>
    <message>
        <source>File changed while it was diced: &quot;%1&quot;.<byte value="xd"/>
You may wish to try dicing again.</source>
        <translation>O arquivo foi alterado durante a divisão: &quot;%1&quot;.<byte value="xd"/>
Tente dividi-lo novamente.</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot;: It is the file being diced.</source>
        <translation>Não é possível gravar &quot;%1&quot;: é o arquivo que está sendo dividido.</translation>
    </message>
    <message>
        <source>Dicing file...please wait...</source>
        <translation>Dividindo o arquivo... aguarde...</translation>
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
        <translation>Concluído!<byte value="xd"/>
Abrir a pasta de destino?</translation>
    </message>
    <message>
        <source>Can&apos;t open folder: &quot;%1&quot;.</source>
        <translation>Não é possível abrir a pasta: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>File is smaller than size of diced files.</source>
        <translation>O arquivo é menor que o tamanho das partes.</translation>
    </message>
    <message>
        <source>No dice files needed.</source>
        <translation>Nenhuma parte é necessária.</translation>
    </message>
    <message>
        <source>Destination drive is unavailable.</source>
        <translation>A unidade de destino não está disponível.</translation>
    </message>
    <message>
        <source>Destination drive is too full or too small to copy diced files to.</source>
        <translation>A unidade de destino está cheia demais ou é pequena demais para receber as partes.</translation>
    </message>
    <message>
        <source>Number of diced files is greater than %1.<byte value="xd"/>
Try increasing the diced filesize.</source>
        <translation>O número de partes é maior que %1.<byte value="xd"/>
Tente aumentar o tamanho das partes.</translation>
    </message>
    <message>
        <source>The smallest diced file size that fits is %1.</source>
        <translation>O menor tamanho das partes que serve é %1.</translation>
    </message>
    <message>
        <source>Even the largest diced file size, %1, gives more than %2 diced files.</source>
        <translation>Mesmo o maior tamanho das partes, %1, resulta em mais de %2 partes.</translation>
    </message>
    <message>
        <source>More than %1 diced files at this size</source>
        <translation>Mais de %1 partes com este tamanho</translation>
    </message>
    <message>
        <source>Type 32 MB to 65535 MB, in whole MB</source>
        <translation>Digite de 32 MB a 65535 MB, em MB inteiros</translation>
    </message>
    <message>
        <source>Large set: Quarvel 2 or later restores it</source>
        <translation>Conjunto grande: só o Quarvel 2 ou posterior o restaura</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>%1 está danificado.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 está faltando.</translation>
    </message>
    <message>
        <source>Rebuild it from the recovery data?</source>
        <translation>Reconstruí-lo a partir dos dados de recuperação?</translation>
    </message>
    <message>
        <source>%1 diced files are missing or damaged:</source>
        <translation>%1 partes estão faltando ou danificadas:</translation>
    </message>
    <message>
        <source>Rebuild them from the recovery data?</source>
        <translation>Reconstruí-las a partir dos dados de recuperação?</translation>
    </message>
    <message>
        <source>Rebuilt from the recovery data:</source>
        <translation>Reconstruídos a partir dos dados de recuperação:</translation>
    </message>
    <message>
        <source>Put back under its own name:</source>
        <translation>Devolvidos ao próprio nome:</translation>
    </message>
    <message>
        <source>The rebuilt set does not pass its own check: every file was put back as it was.</source>
        <translation>O conjunto reconstruído não passa na própria verificação: todos os arquivos voltaram a ser como eram.</translation>
    </message>
    <message>
        <source>The rebuilt set was not checked: every file was put back as it was.</source>
        <translation>O conjunto reconstruído não foi verificado: todos os arquivos voltaram a ser como eram.</translation>
    </message>
    <message>
        <source>Restoring files...please wait...</source>
        <translation>Restaurando o arquivo... aguarde...</translation>
    </message>
    <message>
        <source>Destination drive is read-only.</source>
        <translation>A unidade de destino é somente leitura.</translation>
    </message>
    <message>
        <source>Can&apos;t write to folder: &quot;%1&quot;.<byte value="xd"/>
%2.</source>
        <translation>Não é possível gravar na pasta: &quot;%1&quot;.<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>Password must be greater than %1 characters long.</source>
        <translation>A senha deve ter mais de %1 caracteres.</translation>
    </message>
    <message>
        <source>Password must be less than %1 characters long.</source>
        <translation>A senha deve ter menos de %1 caracteres.</translation>
    </message>
    <message>
        <source>Choose a passphrase before dicing with encryption.</source>
        <translation>Escolha uma frase secreta antes de dividir com criptografia.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its encrypted bytes fail authentication.</source>
        <translation>%1.<byte value="xd"/>
Os bytes criptografados não passam na autenticação.</translation>
    </message>
    <message>
        <source>The set&apos;s key takes %1, more than the %2 Quarvel accepts.</source>
        <translation>A chave do conjunto exige %1, mais que o máximo de %2 que o Quarvel aceita.</translation>
    </message>
    <message>
        <source>%1: its encryption header cannot be read.</source>
        <translation>%1: não é possível ler o cabeçalho de criptografia.</translation>
    </message>
    <message>
        <source>Encrypted set: Quarvel 3 or later restores it</source>
        <translation>Conjunto criptografado: só o Quarvel 3 ou posterior o restaura</translation>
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
        <translation>Divide um arquivo em um conjunto numerado de partes e junta esse conjunto de volta.
FILE é tratado como se fosse solto na janela: uma parte (NAME-NN.qvl) abre seu conjunto
para restauração; qualquer outro arquivo é preparado para divisão.</translation>
    </message>
    <message>
        <source>A file to dice, or any diced file of a set to restore.</source>
        <translation>Um arquivo a dividir, ou qualquer parte de um conjunto a restaurar.</translation>
    </message>
    <message>
        <source>Name one file at most.</source>
        <translation>Indique no máximo um arquivo.</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmAbout</name>
    <message>
        <source>Program logo</source>
        <translation>Logotipo do programa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmAutoPWrd</name>
    <message>
        <source>Automatic Password</source>
        <translation>Senha automática</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nova senha:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Padrão (1,4 MB)</translation>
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
        <translation>Maior</translation>
    </message>
    <message>
        <source>Other size</source>
        <translation>Outro tamanho</translation>
    </message>
    <message>
        <source> Diced file size: %1 ( %2 bytes )</source>
        <translation> Tamanho das partes: %1 ( %2 bytes )</translation>
    </message>
    <message>
        <source>No diced file size cuts this file into %1 pieces</source>
        <translation>Nenhum tamanho divide este arquivo em %1 partes</translation>
    </message>
    <message>
        <source>Diced file size</source>
        <translation>Tamanho das partes</translation>
    </message>
    <message>
        <source>Size in steps</source>
        <translation>Tamanho em etapas</translation>
    </message>
    <message>
        <source>Larger size</source>
        <translation>Tamanho maior</translation>
    </message>
    <message>
        <source>Unit of the other size</source>
        <translation>Unidade do outro tamanho</translation>
    </message>
    <message>
        <source>Into a number of pieces</source>
        <translation>Em um número de partes</translation>
    </message>
    <message>
        <source>Number of pieces</source>
        <translation>Número de partes</translation>
    </message>
    <message>
        <source>Choose diced file size</source>
        <translation>Escolher o tamanho das partes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Em</translation>
    </message>
    <message>
        <source>pieces</source>
        <translation>partes</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmMain</name>
    <message>
        <source>Dicing progress</source>
        <translation>Progresso da divisão</translation>
    </message>
    <message>
        <source>Restoring progress</source>
        <translation>Progresso da restauração</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Novo...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>A&amp;brir...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>Açõ&amp;es</translation>
    </message>
    <message>
        <source>&amp;Dice File</source>
        <translation>&amp;Dividir arquivo</translation>
    </message>
    <message>
        <source>&amp;Restore File</source>
        <translation>&amp;Restaurar arquivo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Change Diced File Size...</source>
        <translation>Alterar &amp;tamanho das partes...</translation>
    </message>
    <message>
        <source>Change &amp;Password...</source>
        <translation>Alterar &amp;senha...</translation>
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
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;About Quarvel...</source>
        <translation>&amp;Sobre o Quarvel...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Tamanho do arquivo:</translation>
    </message>
    <message>
        <source>Target folder:</source>
        <translation>Pasta de destino:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Alterar...</translation>
    </message>
    <message>
        <source># of diced files:</source>
        <translation>Nº de partes:</translation>
    </message>
    <message>
        <source>Diced filesize:</source>
        <translation>Tamanho das partes:</translation>
    </message>
    <message>
        <source>Include &amp;Password</source>
        <translation>Incluir &amp;senha</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change target folder</source>
        <translation>Alterar a pasta de destino</translation>
    </message>
    <message>
        <source>Change diced file size</source>
        <translation>Alterar o tamanho das partes</translation>
    </message>
    <message>
        <source>Restored file name:</source>
        <translation>Arquivo restaurado:</translation>
    </message>
    <message>
        <source>Restored file size:</source>
        <translation>Tamanho restaurado:</translation>
    </message>
    <message>
        <source>Rebuilding...</source>
        <translation>Reconstruindo...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Verificando...</translation>
    </message>
    <message>
        <source>Checking progress</source>
        <translation>Progresso da verificação</translation>
    </message>
    <message>
        <source>Rebuilding progress</source>
        <translation>Progresso da reconstrução</translation>
    </message>
    <message>
        <source>%1 Diced File&apos;s Worth</source>
        <translation>O equivalente a %1 parte</translation>
    </message>
    <message>
        <source>%1 Diced Files&apos; Worth</source>
        <translation>O equivalente a %1 partes</translation>
    </message>
    <message>
        <source>Recovery data: none</source>
        <translation>Dados de recuperação: nenhum</translation>
    </message>
    <message>
        <source>Recovery data: %1 diced file&apos;s worth</source>
        <translation>Dados de recuperação: o equivalente a %1 parte</translation>
    </message>
    <message>
        <source>Recovery data: %1 diced files&apos; worth</source>
        <translation>Dados de recuperação: o equivalente a %1 partes</translation>
    </message>
    <message>
        <source>&amp;Recovery Data</source>
        <translation>Dados de &amp;recuperação</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Usar %1</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Nenhum</translation>
    </message>
    <message>
        <source>&amp;Scramble</source>
        <translation>&amp;Embaralhar</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Criptografar</translation>
    </message>
    <message>
        <source>Scrambling hides a set from a casual look; encryption protects it.</source>
        <translation>Embaralhar esconde um conjunto de um olhar casual; a criptografia o protege.</translation>
    </message>
    <message>
        <source>Encrypted: protects the set</source>
        <translation>Criptografado: o conjunto fica protegido</translation>
    </message>
    <message>
        <source>Scrambled: hidden from a casual look</source>
        <translation>Embaralhado: escondido de um olhar casual</translation>
    </message>
    <message>
        <source>Encrypted: Restore asks for its passphrase.</source>
        <translation>Criptografado: a restauração pede a frase secreta.</translation>
    </message>
    <message>
        <source>You have chosen a new Passphrase.<byte value="xd"/>
Please remember it!</source>
        <translation>Você escolheu uma nova frase secreta.<byte value="xd"/>
Não a esqueça!</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Your Passphrase is unchanged.</source>
        <translation>Sua frase secreta não foi alterada.</translation>
    </message>
    <message>
        <source>You have not chosen a Passphrase.</source>
        <translation>Você não escolheu uma frase secreta.</translation>
    </message>
    <message>
        <source>Change Passphrase</source>
        <translation>Alterar frase secreta</translation>
    </message>
    <message>
        <source>Enter a Passphrase:</source>
        <translation>Digite uma frase secreta:</translation>
    </message>
    <message>
        <source>A Passphrase is 1 to 1,024 bytes long.</source>
        <translation>Uma frase secreta tem de 1 a 1.024 bytes.</translation>
    </message>
    <message>
        <source>Enter the Passphrase again:</source>
        <translation>Digite a frase secreta novamente:</translation>
    </message>
    <message>
        <source>The two Passphrases differ; it is unchanged.</source>
        <translation>As duas frases secretas são diferentes; ela não foi alterada.</translation>
    </message>
</context>
</TS>
