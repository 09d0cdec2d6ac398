<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutPictures</name>
    <message>
        <source>dice and restore</source>
        <translation>découper et restaurer</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quarvel Help</source>
        <translation>Aide de Quarvel</translation>
    </message>
    <message>
        <source>Cannot open the help file:
%1</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>Quarvel</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>Select File to Dice</source>
        <translation>Choisir le fichier à découper</translation>
    </message>
    <message>
        <source>Select any Diced File to Restore</source>
        <translation>Choisir un morceau du jeu à restaurer</translation>
    </message>
    <message>
        <source>Diced files (*.qvl)</source>
        <translation>Morceaux (*.qvl)</translation>
    </message>
    <message>
        <source>Diced files will contain the Password:<byte value="xd"/>
%1<byte value="xd"/>
Proceed?</source>
        <translation>Les morceaux contiendront le mot de passe&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Dicing cancelled. No diced file was kept.</source>
        <translation>Découpage annulé. Aucun morceau n&apos;a été conservé.</translation>
    </message>
    <message>
        <source>Restoring cancelled. Nothing was written.</source>
        <translation>Restauration annulée. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Stopping...please wait...</source>
        <translation>Arrêt en cours...veuillez patienter...</translation>
    </message>
    <message>
        <source>A job is still running. Stop it and quit?</source>
        <translation>Une opération est en cours. L&apos;arrêter et quitter&#xa0;?</translation>
    </message>
    <message>
        <source>You have chosen:<byte value="xd"/>
%1<byte value="xd"/>
as your Password.<byte value="xd"/>
Please remember it!</source>
        <translation>Vous avez choisi&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
comme mot de passe.<byte value="xd"/>
Ne l&apos;oubliez pas&#xa0;!</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>You have not chosen a Password.</source>
        <translation>Vous n&apos;avez pas choisi de mot de passe.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
is still your Password.<byte value="xd"/>
Please remember it!</source>
        <translation>%1<byte value="xd"/>
reste votre mot de passe.<byte value="xd"/>
Ne l&apos;oubliez pas&#xa0;!</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Enter a Password:</source>
        <translation>Saisissez un mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Checking cancelled. Nothing was changed.</source>
        <translation>Vérification annulée. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Rebuilding cancelled. Nothing was changed.</source>
        <translation>Reconstruction annulée. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Checking diced files...please wait...</source>
        <translation>Vérification des morceaux...veuillez patienter...</translation>
    </message>
    <message>
        <source>Rebuilding diced files...please wait...</source>
        <translation>Reconstruction des morceaux...veuillez patienter...</translation>
    </message>
    <message>
        <source>The set could not be rebuilt from its recovery data.</source>
        <translation>Le jeu n&apos;a pas pu être reconstruit à partir de ses données de récupération.</translation>
    </message>
    <message>
        <source>Select target folder:</source>
        <translation>Choisir le dossier cible&#xa0;:</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Can&apos;t copy diced files.</source>
        <translation>Impossible de copier les morceaux.</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
    <message>
        <source>Can&apos;t restore file.</source>
        <translation>Impossible de restaurer le fichier.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Can&apos;t read &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t find file: &quot;%1&quot;.</source>
        <translation>Fichier introuvable&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Not a Quarvel File.</source>
        <translation>Ce n&apos;est pas un fichier Quarvel.</translation>
    </message>
    <message>
        <source>Wrong File Format</source>
        <translation>Format de fichier incorrect</translation>
    </message>
    <message>
        <source>Warning!<byte value="xd"/>
Restored file is corrupted.You may wish to try restoring file again.</source>
        <translation>Attention&#xa0;!<byte value="xd"/>
Le fichier restauré est corrompu. Essayez de restaurer le fichier à nouveau.</translation>
    </message>
    <message>
        <source>Warning!<byte value="xd"/>
The set is corrupted: it does not give back the file it was diced from.</source>
        <translation>Attention&#xa0;!<byte value="xd"/>
Le jeu est corrompu&#xa0;: il ne redonne pas le fichier dont il a été découpé.</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Damaged diced file: &quot;%1&quot;</source>
        <translation>Morceau endommagé&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>No file name to restore to: &quot;%1&quot;.</source>
        <translation>Aucun nom de fichier vers lequel restaurer&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its header is damaged.</source>
        <translation>%1.<byte value="xd"/>
Son en-tête est endommagé.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its length does not fit the set.</source>
        <translation>%1.<byte value="xd"/>
Sa longueur ne correspond pas au jeu.</translation>
    </message>
    <message>
        <source>File: <byte value="xd"/>
%1<byte value="xd"/>
already exists.</source>
        <translation>Fichier&#xa0;: <byte value="xd"/>
%1<byte value="xd"/>
existe déjà.</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Le fichier existe</translation>
    </message>
    <message>
        <source>Set: <byte value="xd"/>
%1<byte value="xd"/>
already has 1 diced file in this folder.</source>
        <translation>Jeu&#xa0;: <byte value="xd"/>
%1<byte value="xd"/>
a déjà 1 morceau dans ce dossier.</translation>
    </message>
    <message>
        <source>Set: <byte value="xd"/>
%1<byte value="xd"/>
already has %2 diced files in this folder.</source>
        <translation>Jeu&#xa0;: <byte value="xd"/>
%1<byte value="xd"/>
a déjà %2 morceaux dans ce dossier.</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>Les remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Diced Files Exist</source>
        <translation>Les morceaux existent</translation>
    </message>
    <message>
        <source>Bad Password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>The password may only hold characters of the Western European (Windows-1252) character set.</source>
        <translation>Le mot de passe ne peut contenir que des caractères du jeu de caractères d&apos;Europe occidentale (Windows-1252).</translation>
    </message>
    <message>
        <source>Can&apos;t Restore File</source>
        <translation>Impossible de restaurer</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>No Password.</source>
        <translation>Pas de mot de passe.</translation>
    </message>
    <message>
        <source>Bad Password.</source>
        <translation>Mot de passe incorrect.</translation>
    </message>
    <message>
        <source>The recovery data could not be written: %1<byte value="xd"/>
The diced files were removed as well: nothing was kept.</source>
        <translation>Les données de récupération n&apos;ont pas pu être écrites&#xa0;: %1<byte value="xd"/>
Les morceaux ont aussi été supprimés&#xa0;: rien n&apos;a été conservé.</translation>
    </message>
    <message>
        <source>Recovery Data</source>
        <translation>Données de récupération</translation>
    </message>
    <message>
        <source>Making recovery data...please wait...</source>
        <translation>Création des données de récupération...veuillez patienter...</translation>
    </message>
    <message>
        <source>Choose a password before dicing with &quot;Include Password&quot; ticked.</source>
        <translation>Choisissez un mot de passe avant de découper avec «&#xa0;Avec mot de passe&#xa0;» coché.</translation>
    </message>
    <message>
        <source>Files diced incorrectly!<byte value="xd"/>
You may wish to try dicing again.</source>
        <translation>Fichier mal découpé&#xa0;!<byte value="xd"/>
Essayez de découper à nouveau.</translation>
    </message>
    <message>
        <source>File changed while it was diced: &quot;%1&quot;.<byte value="xd"/>
You may wish to try dicing again.</source>
        <translation>Le fichier a changé pendant le découpage&#xa0;: «&#xa0;%1&#xa0;».<byte value="xd"/>
Essayez de découper à nouveau.</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot;: It is the file being diced.</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: c&apos;est le fichier en cours de découpage.</translation>
    </message>
    <message>
        <source>Dicing file...please wait...</source>
        <translation>Découpage du fichier...veuillez patienter...</translation>
    </message>
    <message>
        <source>1.4 MB</source>
        <translation>1,4 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 GB - 1 byte</source>
        <translation>%1 Go - 1 octet</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Done!<byte value="xd"/>
Open Target Folder?</source>
        <translation>Terminé&#xa0;!<byte value="xd"/>
Ouvrir le dossier cible&#xa0;?</translation>
    </message>
    <message>
        <source>Can&apos;t open folder: &quot;%1&quot;.</source>
        <translation>Impossible d&apos;ouvrir le dossier&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>File is smaller than size of diced files.</source>
        <translation>Le fichier est plus petit que la taille des morceaux.</translation>
    </message>
    <message>
        <source>No dice files needed.</source>
        <translation>Aucun morceau nécessaire.</translation>
    </message>
    <message>
        <source>Destination drive is unavailable.</source>
        <translation>Le lecteur cible n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Destination drive is too full or too small to copy diced files to.</source>
        <translation>Le lecteur cible est trop plein ou trop petit pour y copier les morceaux.</translation>
    </message>
    <message>
        <source>Number of diced files is greater than %1.<byte value="xd"/>
Try increasing the diced filesize.</source>
        <translation>Le nombre de morceaux dépasse %1.<byte value="xd"/>
Essayez une taille de morceau plus grande.</translation>
    </message>
    <message>
        <source>The smallest diced file size that fits is %1.</source>
        <translation>La plus petite taille de morceau qui convient est %1.</translation>
    </message>
    <message>
        <source>Even the largest diced file size, %1, gives more than %2 diced files.</source>
        <translation>Même la plus grande taille de morceau, %1, donne plus de %2 morceaux.</translation>
    </message>
    <message>
        <source>More than %1 diced files at this size</source>
        <translation>Plus de %1 morceaux à cette taille</translation>
    </message>
    <message>
        <source>Type 32 MB to 65535 MB, in whole MB</source>
        <translation>Saisissez de 32 Mo à 65535 Mo, en Mo entiers</translation>
    </message>
    <message>
        <source>Large set: Quarvel 2 or later restores it</source>
        <translation>Grand jeu&#xa0;: restauré par Quarvel 2 ou ultérieur</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>%1 est endommagé.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 est manquant.</translation>
    </message>
    <message>
        <source>Rebuild it from the recovery data?</source>
        <translation>Le reconstruire à partir des données de récupération&#xa0;?</translation>
    </message>
    <message>
        <source>%1 diced files are missing or damaged:</source>
        <translation>%1 morceaux sont manquants ou endommagés&#xa0;:</translation>
    </message>
    <message>
        <source>Rebuild them from the recovery data?</source>
        <translation>Les reconstruire à partir des données de récupération&#xa0;?</translation>
    </message>
    <message>
        <source>Rebuilt from the recovery data:</source>
        <translation>Reconstruit à partir des données de récupération&#xa0;:</translation>
    </message>
    <message>
        <source>Put back under its own name:</source>
        <translation>Remis sous son propre nom&#xa0;:</translation>
    </message>
    <message>
        <source>The rebuilt set does not pass its own check: every file was put back as it was.</source>
        <translation>Le jeu reconstruit ne passe pas sa propre vérification&#xa0;: chaque fichier a été remis tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>The rebuilt set was not checked: every file was put back as it was.</source>
        <translation>Le jeu reconstruit n&apos;a pas été vérifié&#xa0;: chaque fichier a été remis tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>Restoring files...please wait...</source>
        <translation>Restauration du fichier...veuillez patienter...</translation>
    </message>
    <message>
        <source>Destination drive is read-only.</source>
        <translation>Le lecteur cible est en lecture seule.</translation>
    </message>
    <message>
        <source>Can&apos;t write to folder: &quot;%1&quot;.<byte value="xd"/>
%2.</source>
        <translation>Impossible d&apos;écrire dans le dossier&#xa0;: «&#xa0;%1&#xa0;».<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>Password must be greater than %1 characters long.</source>
        <translation>Le mot de passe doit comporter plus de %1 caractères.</translation>
    </message>
    <message>
        <source>Password must be less than %1 characters long.</source>
        <translation>Le mot de passe doit comporter moins de %1 caractères.</translation>
    </message>
    <message>
        <source>Choose a passphrase before dicing with encryption.</source>
        <translation>Choisissez une phrase secrète avant de découper avec chiffrement.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>
Its encrypted bytes fail authentication.</source>
        <translation>%1.<byte value="xd"/>
Ses octets chiffrés ne passent pas l&apos;authentification.</translation>
    </message>
    <message>
        <source>The set&apos;s key takes %1, more than the %2 Quarvel accepts.</source>
        <translation>La clé du jeu exige %1, plus que les %2 qu&apos;accepte Quarvel.</translation>
    </message>
    <message>
        <source>%1: its encryption header cannot be read.</source>
        <translation>%1&#xa0;: son en-tête de chiffrement ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Encrypted set: Quarvel 3 or later restores it</source>
        <translation>Jeu chiffré&#xa0;: restauré par Quarvel 3 ou ultérieur</translation>
    </message>
</context>
<context>
    <name>ShownSize</name>
    <message>
        <source>%1 bytes (%2)</source>
        <translation>%1 octets (%2)</translation>
    </message>
</context>
<context>
    <name>StartCommandLine</name>
    <message>
        <source>Cuts a file into a numbered set of diced files and joins such a set back.
FILE is taken as if dropped on the window: a diced file (NAME-NN.qvl) opens its set
for restoring, any other file is planned for dicing.</source>
        <translation>Découpe un fichier en un jeu numéroté de morceaux et réassemble un tel jeu.
FILE est traité comme s&apos;il était déposé sur la fenêtre&#xa0;: un morceau (NAME-NN.qvl) ouvre son jeu
pour la restauration, tout autre fichier est préparé pour le découpage.</translation>
    </message>
    <message>
        <source>A file to dice, or any diced file of a set to restore.</source>
        <translation>Un fichier à découper, ou un morceau quelconque d&apos;un jeu à restaurer.</translation>
    </message>
    <message>
        <source>Name one file at most.</source>
        <translation>Indiquez un seul fichier au plus.</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmAbout</name>
    <message>
        <source>Program logo</source>
        <translation>Logo du programme</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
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
        <translation>Mot de passe automatique</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmDiceSize</name>
    <message>
        <source>Default (1.4 MB)</source>
        <translation>Par défaut (1,4 Mo)</translation>
    </message>
    <message>
        <source>Kilobytes</source>
        <translation>Kilooctets</translation>
    </message>
    <message>
        <source>Megabytes</source>
        <translation>Mégaoctets</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Plus grand</translation>
    </message>
    <message>
        <source>Other size</source>
        <translation>Autre taille</translation>
    </message>
    <message>
        <source> Diced file size: %1 ( %2 bytes )</source>
        <translation> Taille des morceaux&#xa0;: %1 ( %2 octets )</translation>
    </message>
    <message>
        <source>No diced file size cuts this file into %1 pieces</source>
        <translation>Aucune taille de morceau ne découpe ce fichier en %1 morceaux</translation>
    </message>
    <message>
        <source>Diced file size</source>
        <translation>Taille des morceaux</translation>
    </message>
    <message>
        <source>Size in steps</source>
        <translation>Taille par paliers</translation>
    </message>
    <message>
        <source>Larger size</source>
        <translation>Grande taille</translation>
    </message>
    <message>
        <source>Unit of the other size</source>
        <translation>Unité de l&apos;autre taille</translation>
    </message>
    <message>
        <source>Into a number of pieces</source>
        <translation>En un nombre de morceaux</translation>
    </message>
    <message>
        <source>Number of pieces</source>
        <translation>Nombre de morceaux</translation>
    </message>
    <message>
        <source>Choose diced file size</source>
        <translation>Choisir la taille des morceaux</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>En</translation>
    </message>
    <message>
        <source>pieces</source>
        <translation>morceaux</translation>
    </message>
</context>
<context>
    <name>quarvel::TFrmMain</name>
    <message>
        <source>Dicing progress</source>
        <translation>Progression du découpage</translation>
    </message>
    <message>
        <source>Restoring progress</source>
        <translation>Progression de la restauration</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>A&amp;ctions</translation>
    </message>
    <message>
        <source>&amp;Dice File</source>
        <translation>&amp;Découper le fichier</translation>
    </message>
    <message>
        <source>&amp;Restore File</source>
        <translation>&amp;Restaurer le fichier</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Change Diced File Size...</source>
        <translation>Changer la &amp;taille des morceaux...</translation>
    </message>
    <message>
        <source>Change &amp;Password...</source>
        <translation>Changer le mot de &amp;passe...</translation>
    </message>
    <message>
        <source>&amp;Auto...</source>
        <translation>&amp;Automatique...</translation>
    </message>
    <message>
        <source>&amp;Manual...</source>
        <translation>&amp;Manuel...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About Quarvel...</source>
        <translation>À &amp;propos de Quarvel...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Découper</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Taille du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Target folder:</source>
        <translation>Dossier cible&#xa0;:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Changer...</translation>
    </message>
    <message>
        <source># of diced files:</source>
        <translation>Nb de morceaux&#xa0;:</translation>
    </message>
    <message>
        <source>Diced filesize:</source>
        <translation>Taille des morceaux&#xa0;:</translation>
    </message>
    <message>
        <source>Include &amp;Password</source>
        <translation>Avec mot de &amp;passe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Change target folder</source>
        <translation>Changer le dossier cible</translation>
    </message>
    <message>
        <source>Change diced file size</source>
        <translation>Changer la taille des morceaux</translation>
    </message>
    <message>
        <source>Restored file name:</source>
        <translation>Fichier restauré&#xa0;:</translation>
    </message>
    <message>
        <source>Restored file size:</source>
        <translation>Taille restaurée&#xa0;:</translation>
    </message>
    <message>
        <source>Rebuilding...</source>
        <translation>Reconstruction...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>Checking progress</source>
        <translation>Progression de la vérification</translation>
    </message>
    <message>
        <source>Rebuilding progress</source>
        <translation>Progression de la reconstruction</translation>
    </message>
    <message>
        <source>%1 Diced File&apos;s Worth</source>
        <translation>Pour %1 morceau</translation>
    </message>
    <message>
        <source>%1 Diced Files&apos; Worth</source>
        <translation>Pour %1 morceaux</translation>
    </message>
    <message>
        <source>Recovery data: none</source>
        <translation>Données de récupération&#xa0;: aucune</translation>
    </message>
    <message>
        <source>Recovery data: %1 diced file&apos;s worth</source>
        <translation>Données de récupération&#xa0;: pour %1 morceau</translation>
    </message>
    <message>
        <source>Recovery data: %1 diced files&apos; worth</source>
        <translation>Données de récupération&#xa0;: pour %1 morceaux</translation>
    </message>
    <message>
        <source>&amp;Recovery Data</source>
        <translation>Données de &amp;récupération</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Utiliser %1</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucune</translation>
    </message>
    <message>
        <source>&amp;Scramble</source>
        <translation>&amp;Brouiller</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Chiffrer</translation>
    </message>
    <message>
        <source>Scrambling hides a set from a casual look; encryption protects it.</source>
        <translation>Le brouillage cache un jeu à un regard distrait&#xa0;; le chiffrement le protège.</translation>
    </message>
    <message>
        <source>Encrypted: protects the set</source>
        <translation>Chiffré&#xa0;: protège le jeu</translation>
    </message>
    <message>
        <source>Scrambled: hidden from a casual look</source>
        <translation>Brouillé&#xa0;: caché à un regard distrait</translation>
    </message>
    <message>
        <source>Encrypted: Restore asks for its passphrase.</source>
        <translation>Chiffré&#xa0;: la restauration demande sa phrase secrète.</translation>
    </message>
    <message>
        <source>You have chosen a new Passphrase.<byte value="xd"/>
Please remember it!</source>
        <translation>Vous avez choisi une nouvelle phrase secrète.<byte value="xd"/>
Ne l&apos;oubliez pas&#xa0;!</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Your Passphrase is unchanged.</source>
        <translation>Votre phrase secrète est inchangée.</translation>
    </message>
    <message>
        <source>You have not chosen a Passphrase.</source>
        <translation>Vous n&apos;avez pas choisi de phrase secrète.</translation>
    </message>
    <message>
        <source>Change Passphrase</source>
        <translation>Changer la phrase secrète</translation>
    </message>
    <message>
        <source>Enter a Passphrase:</source>
        <translation>Saisissez une phrase secrète&#xa0;:</translation>
    </message>
    <message>
        <source>A Passphrase is 1 to 1,024 bytes long.</source>
        <translation>Une phrase secrète compte de 1 à 1&#xa0;024 octets.</translation>
    </message>
    <message>
        <source>Enter the Passphrase again:</source>
        <translation>Saisissez à nouveau la phrase secrète&#xa0;:</translation>
    </message>
    <message>
        <source>The two Passphrases differ; it is unchanged.</source>
        <translation>Les deux phrases secrètes diffèrent&#xa0;; elle reste inchangée.</translation>
    </message>
</context>
</TS>
