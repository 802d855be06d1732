<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>nubi::About</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Version %1 pour %2</translation>
    </message>
    <message>
        <source>About Pavox Nubi</source>
        <translation>À propos de Pavox Nubi</translation>
    </message>
    <message>
        <source>Copyright (C) 2004-2024 The Pavox Nubi editor developers. All rights reserved.</source>
        <translation>Copyright (C) 2004-2024 Les développeurs de l’éditeur Pavox Nubi. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>nubi::CompareDialog</name>
    <message>
        <source>Compare with Device</source>
        <translation>Comparer avec l’appareil</translation>
    </message>
    <message>
        <source>Compare with File</source>
        <translation>Comparer avec un fichier</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Use Device Values</source>
        <translation>Reprendre les valeurs de l’appareil</translation>
    </message>
    <message>
        <source>Use File Values</source>
        <translation>Reprendre les valeurs du fichier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Takes the values of the selected rows, or of all rows when none is selected.</source>
        <translation>Reprend les valeurs des lignes sélectionnées, ou de toutes les lignes si aucune n’est sélectionnée.</translation>
    </message>
    <message>
        <source>device</source>
        <translation>l’appareil</translation>
    </message>
    <message>
        <source>file</source>
        <translation>le fichier</translation>
    </message>
    <message>
        <source>The editor and the %1 hold the same settings.</source>
        <translation>L’éditeur et %1 contiennent les mêmes réglages.</translation>
    </message>
    <message>
        <source>1 setting differs between the editor and the %1.</source>
        <translation>1 réglage diffère entre l’éditeur et %1.</translation>
    </message>
    <message>
        <source>%1 settings differ between the editor and the %2.</source>
        <translation>%1 réglages diffèrent entre l’éditeur et %2.</translation>
    </message>
</context>
<context>
    <name>nubi::Comparison</name>
    <message>
        <source>Compare with File</source>
        <translation>Comparer avec un fichier</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The editor and the device hold the same scenes.</source>
        <translation>L’éditeur et l’appareil contiennent les mêmes scènes.</translation>
    </message>
    <message>
        <source>The editor and the file hold the same scenes.</source>
        <translation>L’éditeur et le fichier contiennent les mêmes scènes.</translation>
    </message>
    <message>
        <source>Use Device Values</source>
        <translation>Reprendre les valeurs de l’appareil</translation>
    </message>
    <message>
        <source>Use File Values</source>
        <translation>Reprendre les valeurs du fichier</translation>
    </message>
</context>
<context>
    <name>nubi::Device</name>
    <message>
        <source>No MIDI system could be opened (none).</source>
        <translation>Aucun système MIDI n’a pu être ouvert (aucun).</translation>
    </message>
    <message>
        <source>No MIDI system could be opened (%1).</source>
        <translation>Aucun système MIDI n’a pu être ouvert (%1).</translation>
    </message>
    <message>
        <source>No port answered: the MIDI system lists no output and input to try.</source>
        <translation>Aucun port n’a répondu : le système MIDI ne liste aucune sortie ni entrée à essayer.</translation>
    </message>
    <message>
        <source>No port answered: 1 output/input pair was tried. Check that the device is connected by USB.</source>
        <translation>Aucun port n’a répondu : 1 paire sortie/entrée a été essayée. Vérifiez que l’appareil est branché en USB.</translation>
    </message>
    <message>
        <source>No port answered: %1 output/input pairs were tried. Check that the device is connected by USB.</source>
        <translation>Aucun port n’a répondu : %1 paires sortie/entrée ont été essayées. Vérifiez que l’appareil est branché en USB.</translation>
    </message>
    <message>
        <source>The device answered on &quot;%1&quot;; &quot;%2&quot;, where it answered before, did not.</source>
        <translation>L’appareil a répondu sur « %1 » ; sur « %2 », où il répondait auparavant, non.</translation>
    </message>
    <message>
        <source>Other MIDI messages arrived during the read (a control was moved, or another program sent MIDI). Trying again without touching the device helps.</source>
        <translation>D’autres messages MIDI sont arrivés pendant la lecture (une commande a été bougée, ou un autre programme a envoyé du MIDI). Réessayer sans toucher l’appareil aide.</translation>
    </message>
    <message>
        <source>Other MIDI messages arrived during the send (a control was moved, or another program sent MIDI). Trying again without touching the device helps.</source>
        <translation>D’autres messages MIDI sont arrivés pendant l’envoi (une commande a été bougée, ou un autre programme a envoyé du MIDI). Réessayer sans toucher l’appareil aide.</translation>
    </message>
    <message>
        <source>The device stopped answering at byte %1 of %2. Check the USB cable and try again; if it happens again, unplug the device and plug it in again.</source>
        <translation>L’appareil a cessé de répondre à l’octet %1 sur %2. Vérifiez le câble USB et réessayez ; si cela se reproduit, débranchez l’appareil puis rebranchez-le.</translation>
    </message>
    <message>
        <source>The device stopped answering. Check the USB cable and try again.</source>
        <translation>L’appareil a cessé de répondre. Vérifiez le câble USB et réessayez.</translation>
    </message>
    <message>
        <source>The device answered out of turn.</source>
        <translation>L’appareil a répondu hors de son tour.</translation>
    </message>
    <message>
        <source>The MIDI system did not take a message.</source>
        <translation>Le système MIDI n’a pas accepté un message.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>L’appareil est utilisé par un autre programme.</translation>
    </message>
</context>
<context>
    <name>nubi::DeviceCommands</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>SceneDataLen must lie between %1 and %2.</source>
        <translation>SceneDataLen doit être compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Pavox Nubi Device is not exist.</source>
        <translation>Aucun appareil Pavox Nubi trouvé.</translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <translation>%1 : échec.</translation>
    </message>
    <message>
        <source>Are you sure to read data from device?</source>
        <translation>Lire vraiment les données de l’appareil ?</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>Lecture des données</translation>
    </message>
    <message>
        <source>Read data OK.</source>
        <translation>Données lues.</translation>
    </message>
    <message>
        <source>Are you sure to send data?</source>
        <translation>Envoyer vraiment les données ?</translation>
    </message>
    <message>
        <source>Send data</source>
        <translation>Envoi des données</translation>
    </message>
    <message>
        <source>Send data OK.</source>
        <translation>Données envoyées.</translation>
    </message>
    <message>
        <source>1 setting differs</source>
        <translation>1 réglage diffère</translation>
    </message>
    <message>
        <source>%1 settings differ</source>
        <translation>%1 réglages diffèrent</translation>
    </message>
    <message>
        <source>Reading again: %p%</source>
        <translation>Nouvelle lecture : %p%</translation>
    </message>
    <message>
        <source>Checking: %p%</source>
        <translation>Vérification : %p%</translation>
    </message>
    <message>
        <source>Checking again: %p%</source>
        <translation>Nouvelle vérification : %p%</translation>
    </message>
    <message>
        <source>The scenes could not be read back for checking.</source>
        <translation>Les scènes n’ont pas pu être relues pour vérification.</translation>
    </message>
    <message>
        <source>Send Again</source>
        <translation>Renvoyer</translation>
    </message>
    <message>
        <source>Show Differences</source>
        <translation>Afficher les différences</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Send data failed.</source>
        <translation>Échec de l’envoi.</translation>
    </message>
    <message>
        <source>%1 on the device: it did not store what was sent. Sending again often helps.</source>
        <translation>%1 sur l’appareil : il n’a pas enregistré ce qui a été envoyé. Un nouvel envoi aide souvent.</translation>
    </message>
    <message>
        <source>Only the first %1 of the device&apos;s %2 bytes were read (SceneDataLen); the settings after them were not compared.</source>
        <translation>Seuls les %1 premiers des %2 octets de l’appareil ont été lus (SceneDataLen) ; les réglages suivants n’ont pas été comparés.</translation>
    </message>
</context>
<context>
    <name>nubi::DeviceFollow</name>
    <message>
        <source>No device has been found yet.</source>
        <translation>Aucun appareil n’a encore été trouvé.</translation>
    </message>
    <message>
        <source>The device&apos;s input &quot;%1&quot; is not there.</source>
        <translation>L’entrée « %1 » de l’appareil n’existe pas.</translation>
    </message>
    <message>
        <source>The device&apos;s input &quot;%1&quot; did not open.</source>
        <translation>L’entrée « %1 » de l’appareil n’a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source> Follow Device listens once Read or Send Scene Data has found it.</source>
        <translation> « Suivre l’appareil » écoute dès que « Lire » ou « Envoyer les données de scène » l’a trouvé.</translation>
    </message>
    <message>
        <source>Listening to &quot;%1&quot;.</source>
        <translation>À l’écoute de « %1 ».</translation>
    </message>
    <message>
        <source>Not listening.</source>
        <translation>Pas d’écoute.</translation>
    </message>
    <message>
        <source>Not listening: no device has been found yet; Read or Send Scene Data finds it.</source>
        <translation>Pas d’écoute : aucun appareil trouvé ; « Lire » ou « Envoyer les données de scène » le trouve.</translation>
    </message>
    <message>
        <source>Not listening: the device&apos;s input &quot;%1&quot; is not there.</source>
        <translation>Pas d’écoute : l’entrée « %1 » de l’appareil n’existe pas.</translation>
    </message>
    <message>
        <source>Not listening: the device&apos;s input &quot;%1&quot; did not open.</source>
        <translation>Pas d’écoute : l’entrée « %1 » de l’appareil n’a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>Not listening while a transfer runs.</source>
        <translation>Pas d’écoute pendant un transfert.</translation>
    </message>
    <message>
        <source> %1 messages came faster than the window could take them and were lost.</source>
        <translation> %1 messages sont arrivés trop vite pour la fenêtre et ont été perdus.</translation>
    </message>
    <message>
        <source>The device&apos;s port is gone.</source>
        <translation>Le port de l’appareil a disparu.</translation>
    </message>
    <message>
        <source>Not listening: the device&apos;s port is gone.</source>
        <translation>Pas d’écoute : le port de l’appareil a disparu.</translation>
    </message>
</context>
<context>
    <name>nubi::FileCommands</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>*.nubi Pavox nubi File (*.nubi)</source>
        <translation>*.nubi Fichier Pavox nubi (*.nubi)</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainCommands</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Paste onto %1</source>
        <translation>Coller sur %1</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Read Scene Data</source>
        <translation>Lire les données de scène</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The scenes hold %1 values outside their ranges, as read from a file that may not be a scene file. Send them to the device anyway?</source>
        <translation>Les scènes contiennent %1 valeurs hors de leurs plages, lues dans un fichier qui n’est peut-être pas un fichier de scènes. Les envoyer quand même à l’appareil ?</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainCompanion</name>
    <message>
        <source>Check Mappings</source>
        <translation>Vérifier les affectations</translation>
    </message>
    <message>
        <source>No two controls of a scene send the same message, and every value lies within its range.</source>
        <translation>Aucune commande d’une scène n’envoie le même message qu’une autre, et chaque valeur est dans sa plage.</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainGuide</name>
    <message>
        <source>To bring your device&apos;s scenes into the editor, connect it by USB and choose Communication → Read Scene Data (Ctrl+L). No device at hand? Start nubi-virtual-device in a terminal and read from it. Help → Getting Started (F1) tells more.</source>
        <translation>Pour amener les scènes de votre appareil dans l’éditeur, branchez-le en USB et choisissez Communication → Lire les données de scène (Ctrl+L). Pas d’appareil sous la main ? Lancez nubi-virtual-device dans un terminal et lisez depuis celui-ci. Aide → Premiers pas (F1) en dit plus.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Compris</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainLibrary</name>
    <message>
        <source>Load %1 into Scene %2</source>
        <translation>Charger %1 dans la scène %2</translation>
    </message>
    <message>
        <source>Scene Library Folder</source>
        <translation>Dossier de la bibliothèque de scènes</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainOverlay</name>
    <message>
        <source>Scene %1</source>
        <translation>Scène %1</translation>
    </message>
    <message>
        <source>Scene %1: %2</source>
        <translation>Scène %1 : %2</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>Rouge %1, vert %2, bleu %3</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainPadColours</name>
    <message>
        <source>%1 Colour</source>
        <translation>Couleur de %1</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainUi</name>
    <message>
        <source>Display Select</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Scène %1</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Changer %1 pas à pas</translation>
    </message>
    <message>
        <source>Pad colour</source>
        <translation>Couleur du pad</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Copy &amp;Scene</source>
        <translation>Copier la &amp;scène</translation>
    </message>
    <message>
        <source>Paste Sc&amp;ene</source>
        <translation>Coller la scè&amp;ne</translation>
    </message>
    <message>
        <source>S&amp;wap Scenes…</source>
        <translation>Éc&amp;hanger les scènes…</translation>
    </message>
    <message>
        <source>Check &amp;Mappings…</source>
        <translation>&amp;Vérifier les affectations…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Scene &amp;Library</source>
        <translation>&amp;Bibliothèque de scènes</translation>
    </message>
    <message>
        <source>&amp;Communication</source>
        <translation>&amp;Communication</translation>
    </message>
    <message>
        <source>&amp;Read Scene Data</source>
        <translation>&amp;Lire les données de scène</translation>
    </message>
    <message>
        <source>&amp;Send Scene Data</source>
        <translation>&amp;Envoyer les données de scène</translation>
    </message>
    <message>
        <source>Compare with &amp;Device</source>
        <translation>Comparer avec l’&amp;appareil</translation>
    </message>
    <message>
        <source>&amp;Verify After Send</source>
        <translation>&amp;Vérifier après l’envoi</translation>
    </message>
    <message>
        <source>&amp;Follow Device</source>
        <translation>&amp;Suivre l’appareil</translation>
    </message>
    <message>
        <source>&amp;MIDI Monitor</source>
        <translation>&amp;Moniteur MIDI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;À propos</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>Compare with &amp;File…</source>
        <translation>Comparer avec un &amp;fichier…</translation>
    </message>
    <message>
        <source>CONTROL</source>
        <translation>RÉGLAGE</translation>
    </message>
    <message>
        <source>&amp;Getting Started</source>
        <translation>Premiers &amp;pas</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Picks the pad&apos;s colour in the colour dialog.</source>
        <translation>Choisit la couleur du pad dans la boîte de dialogue des couleurs.</translation>
    </message>
    <message>
        <source>Choose pad colour</source>
        <translation>Choisir la couleur du pad</translation>
    </message>
    <message>
        <source>Colours the pads light in well.</source>
        <translation>Les couleurs dans lesquelles les pads s’allument bien.</translation>
    </message>
    <message>
        <source>&amp;Communication (Following)</source>
        <translation>&amp;Communication (suivi)</translation>
    </message>
</context>
<context>
    <name>nubi::GettingStarted</name>
    <message>
        <source>Getting Started</source>
        <translation>Premiers pas</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Choose scene 1 … 4</source>
        <translation>Choisir la scène 1 … 4</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>Next or previous field: the control list, the panel, the display selector, the scene button that is down</source>
        <translation>Champ suivant ou précédent : la liste des commandes, le panneau, le sélecteur d’affichage, le bouton de scène enfoncé</translation>
    </message>
    <message>
        <source>Arrow keys, Space</source>
        <translation>Flèches, Espace</translation>
    </message>
    <message>
        <source>Move between the scene buttons and press one</source>
        <translation>Passer d’un bouton de scène à l’autre et en enfoncer un</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>End a typed value: the next change is a step of its own</source>
        <translation>Valider une valeur saisie : la modification suivante est une étape à part</translation>
    </message>
    <message>
        <source>Alt + underlined letter</source>
        <translation>Alt + lettre soulignée</translation>
    </message>
    <message>
        <source>Open a menu</source>
        <translation>Ouvrir un menu</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Ligne de commande</translation>
    </message>
    <message>
        <source>The last writes a sheet (below) and exits, without a window and without a display.</source>
        <translation>La dernière écrit une fiche (voir plus bas) et se termine, sans fenêtre et sans affichage.</translation>
    </message>
    <message>
        <source>The command line is read before the window system is started, so `--help`, `--version` and every usage error work without a display. An unknown option, an option without its value or a second file is a one-line message on stderr and exit status 2. Qt&apos;s own options (`-platform`, `-style`, `-reverse`, ...) are passed on to Qt.</source>
        <translation>La ligne de commande est lue avant le démarrage du système de fenêtres : `--help`, `--version` et toute erreur d’utilisation fonctionnent donc sans affichage. Une option inconnue, une option sans sa valeur ou un second fichier donne un message d’une ligne sur stderr et le code de sortie 2. Les options propres à Qt (`-platform`, `-style`, `-reverse`, ...) sont transmises à Qt.</translation>
    </message>
    <message>
        <source>Reading and sending</source>
        <translation>Lecture et envoi</translation>
    </message>
    <message>
        <source>Connect the device by USB, then choose **Communication → Read Scene Data** (Ctrl+L) to bring its four scenes into the editor, or **Send Scene Data** (Ctrl+T) to put the editor&apos;s four scenes on the device. The editor finds the device by itself before every transfer, so it may be plugged in while the editor runs. A read replaces all four scenes of the editor (Undo takes it back); a send asks first and, with **Verify After Send** on, reads the scenes back and says &quot;Send data OK.&quot; only when the device holds what was sent. **Compare with Device** (Ctrl+D) lists what differs without changing anything. &quot;Pavox Nubi Device is not exist.&quot; means that no MIDI port answered: check the USB cable, and that no other program is using the device. To try the editor without the hardware, start `nubi-virtual-device` in a terminal: it plays the device behind a pair of virtual MIDI ports and starts with the default scenes.</source>
        <translation>Branchez l’appareil en USB, puis choisissez **Communication → Lire les données de scène** (Ctrl+L) pour amener ses quatre scènes dans l’éditeur, ou **Envoyer les données de scène** (Ctrl+T) pour mettre les quatre scènes de l’éditeur sur l’appareil. L’éditeur trouve l’appareil de lui-même avant chaque transfert : on peut donc le brancher pendant que l’éditeur tourne. Une lecture remplace les quatre scènes de l’éditeur (Annuler la reprend) ; un envoi demande d’abord confirmation et, avec **Vérifier après l’envoi** coché, relit les scènes et n’affiche « Données envoyées. » que si l’appareil contient ce qui a été envoyé. **Comparer avec l’appareil** (Ctrl+D) liste les différences sans rien changer. « Aucun appareil Pavox Nubi trouvé. » signifie qu’aucun port MIDI n’a répondu : vérifiez le câble USB, et qu’aucun autre programme n’utilise l’appareil. Pour essayer l’éditeur sans le matériel, lancez `nubi-virtual-device` dans un terminal : il joue le rôle de l’appareil derrière une paire de ports MIDI virtuels et démarre avec les scènes par défaut.</translation>
    </message>
    <message>
        <source>While a transfer runs, a small window over the editor says what it does and how far it has got (&quot;Sending scenes to the device… 44 %&quot;, then &quot;Checking what the device holds… 80 %&quot;). When a transfer fails, the message says why and what to try: other MIDI messages came in during it (a control was moved), or the device stopped answering at byte N. When the device does not hold what was sent, &quot;Send data failed.&quot; offers **Send Again** beside **Show Differences**.</source>
        <translation>Pendant un transfert, une petite fenêtre au-dessus de l’éditeur indique ce qu’il fait et où il en est (« Envoi des scènes à l’appareil… 44 % », puis « Vérification du contenu de l’appareil… 80 % »). Quand un transfert échoue, le message dit pourquoi et quoi essayer : d’autres messages MIDI sont arrivés pendant le transfert (une commande a été bougée), ou l’appareil a cessé de répondre à l’octet N. Quand l’appareil ne contient pas ce qui a été envoyé, « Échec de l’envoi. » propose **Renvoyer** à côté de **Afficher les différences**.</translation>
    </message>
    <message>
        <source>A file of 3,920 bytes or more opens as scenes whatever it holds. When it holds values that no editor offers, the editor says so once after Open (&quot;This file holds 212 values outside their ranges; it may not be a scene file. Check Mappings lists them.&quot;) and Send asks once more before it puts such scenes on the device.</source>
        <translation>Un fichier de 3 920 octets ou plus s’ouvre comme scènes, quel que soit son contenu. S’il contient des valeurs qu’aucun champ ne propose, l’éditeur le dit une fois après l’ouverture (« Ce fichier contient 212 valeurs hors de leurs plages ; ce n’est peut-être pas un fichier de scènes. “Vérifier les affectations” les liste. ») et l’envoi demande une fois de plus avant de mettre de telles scènes sur l’appareil.</translation>
    </message>
    <message>
        <source>**Help → Getting Started** (F1) shows these sections of this README with a list of every keyboard shortcut as the menus have them; at the very first start a short hint over the picture points at Read Scene Data and the virtual device (Escape or &quot;Got it&quot; closes it).</source>
        <translation>**Aide → Premiers pas** (F1) affiche ces sections du README avec la liste de tous les raccourcis clavier tels que les menus les ont ; au tout premier démarrage, une courte indication au-dessus de l’image renvoie à « Lire les données de scène » et à l’appareil virtuel (Échap ou « Compris » la ferme).</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Number fields take only what can form a number (decimal, or hexadecimal after `$`, `x` or `0x`) and turn a number beyond their range into the bound as it is typed; the pad number entry does the same while it shows a controller number, and stores 0 to 127 either way. The scene name field takes up to 12 printable ASCII characters, and a new name clears what an older, longer name left in the record. The pads on the device picture light in their scene&apos;s colours, and the pad panel shows the selected pad&apos;s colour beside its three colour lists. Below them, a palette of eight colours the pads light in well (red, orange, yellow, green, cyan, blue, magenta, white) sets all three levels with one click (or the arrow keys and Space), and &quot;Choose…&quot; opens the colour dialog at the pad&apos;s colour and maps the choice to the device&apos;s levels 0 to 127 of each channel; either is one step that Undo takes back. A selected pad is filled with the highlight as a selected knob is, its light a ring inside it.</source>
        <translation>Les champs numériques n’acceptent que ce qui peut former un nombre (décimal, ou hexadécimal après `$`, `x` ou `0x`) et ramènent à la borne, dès la saisie, un nombre hors de leur plage ; la saisie du numéro de pad fait de même tant qu’elle affiche un numéro de contrôleur, et enregistre de 0 à 127 dans tous les cas. Le champ du nom de scène accepte jusqu’à 12 caractères ASCII imprimables, et un nouveau nom efface ce qu’un nom plus ancien et plus long avait laissé dans l’enregistrement. Les pads de l’image de l’appareil s’allument dans les couleurs de leur scène, et le panneau du pad montre la couleur du pad sélectionné à côté de ses trois listes de couleurs. En dessous, une palette de huit couleurs dans lesquelles les pads s’allument bien (rouge, orange, jaune, vert, cyan, bleu, magenta, blanc) règle les trois niveaux d’un clic (ou avec les flèches et Espace), et « Choisir… » ouvre la boîte de dialogue des couleurs sur la couleur du pad et convertit le choix en niveaux 0 à 127 de l’appareil pour chaque canal de couleur ; l’un comme l’autre est une étape qu’Annuler reprend. Un pad sélectionné est rempli de la couleur de surbrillance comme un potentiomètre sélectionné, sa lumière formant un anneau à l’intérieur.</translation>
    </message>
    <message>
        <source>The window&apos;s own areas (the blue around the picture, the scene bar and the frames of the scene buttons, the &quot;CONTROL&quot; area) take their colours from the desktop&apos;s palette: with a light one they look as they always did, with a dark one (text lighter than the window) the blue turns dark and the frames follow the palette, so that its light text stays readable; a change of theme reaches an open window. The captions over the picture keep their colours.</source>
        <translation>Les zones propres à la fenêtre (le bleu autour de l’image, la barre des scènes et les cadres des boutons de scène, la zone « RÉGLAGE ») prennent leurs couleurs dans la palette du bureau : avec une palette claire, elles ont l’aspect de toujours ; avec une palette sombre (texte plus clair que la fenêtre), le bleu devient sombre et les cadres suivent la palette, pour que son texte clair reste lisible ; un changement de thème atteint aussi une fenêtre ouverte. Les étiquettes sur l’image gardent leurs couleurs.</translation>
    </message>
    <message>
        <source>From the keyboard: the menus open with Alt and their underlined letters; Tab runs through the list, the panel, the display selector and the scene button that is down (the arrow keys move to the others, Space presses one), and Ctrl+1 to Ctrl+4 choose a scene from anywhere. Escape, Enter or Space close the About window; Escape closes the MIDI Monitor. A drop-down list takes the mouse wheel only while it has the focus, and so does a number field. Every editor carries its caption as its accessible name, and the captions on the picture read as, for example, &quot;Knob-1: CC 74&quot;.</source>
        <translation>Au clavier : les menus s’ouvrent avec Alt et leurs lettres soulignées ; Tab parcourt la liste, le panneau, le sélecteur d’affichage et le bouton de scène enfoncé (les flèches passent aux autres, Espace en enfonce un), et Ctrl+1 à Ctrl+4 choisissent une scène depuis n’importe où. Échap, Entrée ou Espace ferment la fenêtre « À propos » ; Échap ferme le moniteur MIDI. Une liste déroulante ne prend la molette de la souris que lorsqu’elle a le focus, de même qu’un champ numérique. Chaque champ porte son étiquette comme nom accessible, et les étiquettes de l’image se lisent par exemple « Potentiomètre-1 : CC 74 ».</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Unsaved changes and undo</source>
        <translation>Modifications non enregistrées et annulation</translation>
    </message>
    <message>
        <source>The title shows the scene file&apos;s name (or &quot;Untitled&quot;), a `*` while there are unsaved changes, and &quot;Pavox Nubi&quot;. Unsaved means the four scenes differ from what they were when last dealt with: at start-up, New, Open, Save, Save as and a completed Read Scene Data. Selecting controls, switching scenes and choosing a display mode change nothing, so Quit then asks nothing; undoing back to the saved state clears the mark again. When an editor corrects a stored value as it shows it (a number beyond its field&apos;s range), the correction is not counted as a change of the user&apos;s.</source>
        <translation>Le titre montre le nom du fichier de scènes (ou « Sans titre »), un `*` tant qu’il y a des modifications non enregistrées, et « Pavox Nubi ». Non enregistré signifie que les quatre scènes diffèrent de ce qu’elles étaient la dernière fois qu’on les a traitées : au démarrage, Nouveau, Ouvrir, Enregistrer, Enregistrer sous et une lecture des données de scène menée à bien. Sélectionner des commandes, changer de scène et choisir un mode d’affichage ne changent rien : Quitter ne demande alors rien ; annuler jusqu’à l’état enregistré efface de nouveau la marque. Quand un champ corrige une valeur enregistrée en l’affichant (un nombre hors de la plage du champ), la correction ne compte pas comme une modification de l’utilisateur.</translation>
    </message>
    <message>
        <source>Edit → Undo (Ctrl+Z) and Redo (Ctrl+Shift+Z or Ctrl+Y) take back every change to the scenes: an edit, a paste, New, Open and Read Scene Data; the menu names the step (&quot;Undo Knob-1 CC Number&quot;). Typing or stepping in a field is one step until Return is pressed or the focus moves on; each pick from a list is a step. An undo goes back to the scene and control where the change was made.</source>
        <translation>Édition → Annuler (Ctrl+Z) et Rétablir (Ctrl+Maj+Z ou Ctrl+Y) reprennent toute modification des scènes : une édition, un collage, Nouveau, Ouvrir et Lire les données de scène ; le menu nomme l’étape (« Annuler : Potentiomètre-1 Numéro CC »). Saisir ou faire défiler une valeur dans un champ est une seule étape jusqu’à ce qu’on appuie sur Entrée ou que le focus passe ailleurs ; chaque choix dans une liste est une étape. Une annulation revient à la scène et à la commande où la modification a été faite.</translation>
    </message>
    <message>
        <source>The editor speaks English, German, French, Spanish, Italian, Brazilian Portuguese and Japanese. It follows the system&apos;s language (`LANGUAGE`, then `LC_ALL`, `LC_MESSAGES` and `LANG`, as Qt reads them): the first language of the system&apos;s list that the editor has, English when the first one it has is English or none fits; any Portuguese gets the Brazilian one. View → Language overrides that with one of the languages, each listed in its own name, or goes back to &quot;System Language&quot;; the choice is kept in the settings (`View/Language`) and shows from the next start on, which the editor says when it is made. Qt&apos;s own buttons and file dialogs follow where the system has Qt&apos;s translations (Debian: `qt6-translations-l10n`). The Japanese texts need a font with Japanese glyphs (`fonts-droid-fallback`, which the package recommends). `nubi` and the command line stay English, a sheet written by `--export-sheet` too (File → Export Sheet… and Print… write it in the editor&apos;s language). Help → Getting Started, made from this README, is in the editor&apos;s language; a paragraph changed here since it was last translated shows in English.</source>
        <translation>L’éditeur parle anglais, allemand, français, espagnol, italien, portugais du Brésil et japonais. Il suit la langue du système (`LANGUAGE`, puis `LC_ALL`, `LC_MESSAGES` et `LANG`, comme Qt les lit) : la première langue de la liste du système que l’éditeur possède, l’anglais quand la première qu’il possède est l’anglais ou qu’aucune ne convient ; tout portugais reçoit celui du Brésil. Affichage → Langue impose à la place l’une des langues, chacune nommée dans sa propre langue, ou revient à « Langue du système » ; le choix est gardé dans les réglages (`View/Language`) et s’applique à partir du démarrage suivant, ce que l’éditeur signale au moment du choix. Les boutons et les boîtes de dialogue de fichiers de Qt suivent là où le système a les traductions de Qt (Debian : `qt6-translations-l10n`). Les textes japonais demandent une police avec des glyphes japonais (`fonts-droid-fallback`, que le paquet recommande). `nubi` et la ligne de commande restent en anglais, de même qu’une fiche écrite par `--export-sheet` (Fichier → Exporter la fiche… et Imprimer… l’écrivent dans la langue de l’éditeur). Aide → Premiers pas, tiré de ce README, est dans la langue de l’éditeur ; un paragraphe modifié là-bas depuis sa dernière traduction s’affiche en anglais.</translation>
    </message>
</context>
<context>
    <name>nubi::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The new language is shown when Pavox Nubi is next started.</source>
        <translation>La nouvelle langue s’affichera au prochain démarrage de Pavox Nubi.</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>Langue du &amp;système</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>&amp;Langue</translation>
    </message>
</context>
<context>
    <name>nubi::LibraryScan</name>
    <message>
        <source>Not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>nubi::MappingsDialog</name>
    <message>
        <source>Check Mappings</source>
        <translation>Vérifier les affectations</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No two controls of a scene send the same message, and every value lies within its range.</source>
        <translation>Aucune commande d’une scène n’envoie le même message qu’une autre, et chaque valeur est dans sa plage.</translation>
    </message>
    <message>
        <source>Select a row to show its control.</source>
        <translation>Sélectionnez une ligne pour montrer sa commande.</translation>
    </message>
</context>
<context>
    <name>nubi::MidiMonitor</name>
    <message>
        <source>MIDI Monitor</source>
        <translation>Moniteur MIDI</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Holds what arrives until Resume, so that the rows stand still.</source>
        <translation>Retient ce qui arrive jusqu’à « Reprendre », pour que les lignes restent immobiles.</translation>
    </message>
    <message>
        <source>Paused — %1 held</source>
        <translation>En pause — %1 retenus</translation>
    </message>
    <message>
        <source>, %1 older ones let go</source>
        <translation>, %1 plus anciens abandonnés</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
</context>
<context>
    <name>nubi::OverlayCaption</name>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>nubi::PadPalette</name>
    <message>
        <source>Pad colours</source>
        <translation>Couleurs des pads</translation>
    </message>
</context>
<context>
    <name>nubi::Scene</name>
    <message>
        <source>Moment</source>
        <extracomment>&quot;Momentary&quot; on a pad&apos;s caption, 65 pixels wide, two lines</extracomment>
        <translation>Moment</translation>
    </message>
    <message>
        <source>Mome</source>
        <extracomment>&quot;Momentary&quot; on a key&apos;s caption, 39 pixels wide</extracomment>
        <translation>Mom.</translation>
    </message>
    <message>
        <source>Togg</source>
        <extracomment>&quot;Toggle&quot; on a key&apos;s caption, 39 pixels wide</extracomment>
        <translation>Basc</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>CC#</source>
        <translation>CC#</translation>
    </message>
    <message>
        <source>L/L</source>
        <extracomment>Lower/Left: the first line of a knob&apos;s or slider&apos;s caption on the picture, 46 pixels wide</extracomment>
        <translation>B/G</translation>
    </message>
    <message>
        <source>U/R</source>
        <extracomment>Upper/Right: the first line of a knob&apos;s or slider&apos;s caption on the picture, 46 pixels wide</extracomment>
        <translation>H/D</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>MIDI Channel</source>
        <translation>Canal MIDI</translation>
    </message>
    <message>
        <source>Assign Type</source>
        <translation>Affectation</translation>
    </message>
    <message>
        <source>CC/Note Number</source>
        <translation>N° CC/Note</translation>
    </message>
    <message>
        <source>Lower/Left Value</source>
        <translation>Val. bas/gauche</translation>
    </message>
    <message>
        <source>Upper/Right Value</source>
        <translation>Val. haut/droite</translation>
    </message>
    <message>
        <source>Button Behavior</source>
        <translation>Mode bouton</translation>
    </message>
    <message>
        <source>Off Value</source>
        <translation>Valeur OFF</translation>
    </message>
    <message>
        <source>On Value</source>
        <translation>Valeur ON</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Commun</translation>
    </message>
    <message>
        <source>Group Common-</source>
        <translation>Groupe commun-</translation>
    </message>
    <message>
        <source>Knob-</source>
        <translation>Potentiomètre-</translation>
    </message>
    <message>
        <source>Slider-</source>
        <translation>Curseur-</translation>
    </message>
    <message>
        <source>Trigger Pad-</source>
        <translation>Pad-</translation>
    </message>
    <message>
        <source>Key-</source>
        <translation>Touche-</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Léger</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>Lourd</translation>
    </message>
    <message>
        <source>Const</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>No Assign</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Control Change</source>
        <translation>Control Change</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>Momentané</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Bascule</translation>
    </message>
    <message>
        <source>Scene Name</source>
        <translation>Nom de scène</translation>
    </message>
    <message>
        <source>Global MIDI Ch</source>
        <translation>Canal MIDI global</translation>
    </message>
    <message>
        <source>Piano Key CC# Ch</source>
        <translation>Canal CC# clavier</translation>
    </message>
    <message>
        <source>Pitch Bend Speed</source>
        <translation>Vitesse Pitch Bend</translation>
    </message>
    <message>
        <source>Key Transpose</source>
        <translation>Transposition</translation>
    </message>
    <message>
        <source>Key Velocity Curve</source>
        <translation>Vélocité clavier</translation>
    </message>
    <message>
        <source>Key Const Velocity</source>
        <translation>Vél. fixe clavier</translation>
    </message>
    <message>
        <source>Pad Velocity Curve</source>
        <translation>Vélocité pads</translation>
    </message>
    <message>
        <source>Pad Const Velocity</source>
        <translation>Vél. fixe pads</translation>
    </message>
    <message>
        <source>CC Number</source>
        <translation>Numéro CC</translation>
    </message>
    <message>
        <source>ON Value</source>
        <translation>Valeur ON</translation>
    </message>
    <message>
        <source>OFF Value</source>
        <translation>Valeur OFF</translation>
    </message>
    <message>
        <source>Key Behavior</source>
        <translation>Mode touche</translation>
    </message>
    <message>
        <source>Pad Behavior</source>
        <translation>Mode pad</translation>
    </message>
    <message>
        <source>CR</source>
        <extracomment>The red level of a pad&apos;s light: one or two letters beside its list</extracomment>
        <translation>R</translation>
    </message>
    <message>
        <source>CG</source>
        <extracomment>The green level of a pad&apos;s light</extracomment>
        <translation>V</translation>
    </message>
    <message>
        <source>CB</source>
        <extracomment>The blue level of a pad&apos;s light</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>note %1 on channel %2</source>
        <translation>note %1 sur le canal %2</translation>
    </message>
    <message>
        <source>CC %1 on channel %2</source>
        <translation>CC %1 sur le canal %2</translation>
    </message>
    <message>
        <source>Scene %1: %2 both send %3</source>
        <translation>Scène %1 : %2 envoient tous deux %3</translation>
    </message>
    <message>
        <source>Scene %1: %2 all send %3</source>
        <translation>Scène %1 : %2 envoient tous %3</translation>
    </message>
    <message>
        <source>%1 length</source>
        <translation>longueur de %1</translation>
    </message>
    <message>
        <source>Scene %1: %2 %3 %4 is outside %5..%6</source>
        <translation>Scène %1 : %2 %3 %4 hors de %5..%6</translation>
    </message>
    <message>
        <source> (stored %1)</source>
        <translation> (enregistré %1)</translation>
    </message>
    <message>
        <source>Pad-</source>
        <translation>Pad-</translation>
    </message>
    <message>
        <source>not sent by any control of scene %1</source>
        <translation>envoyé par aucune commande de la scène %1</translation>
    </message>
    <message>
        <source>%1 · Note %2 on · velocity %3</source>
        <translation>%1 · Note %2 on · vélocité %3</translation>
    </message>
    <message>
        <source>%1 · Note %2 off · velocity %3</source>
        <translation>%1 · Note %2 off · vélocité %3</translation>
    </message>
    <message>
        <source>%1 · CC %2 · value %3</source>
        <translation>%1 · CC %2 · valeur %3</translation>
    </message>
    <message>
        <source>Scene Name bytes</source>
        <translation>Nom de scène (octets)</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>File too large (more than 4 MB)</source>
        <translation>Fichier trop volumineux (plus de 4 Mo)</translation>
    </message>
    <message>
        <source>Is a folder, not a file</source>
        <translation>C’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d’entrée/sortie %1</translation>
    </message>
</context>
<context>
    <name>nubi::SceneCommands</name>
    <message>
        <source>Paste Scene</source>
        <translation>Coller la scène</translation>
    </message>
    <message>
        <source>Scene %1: %2</source>
        <translation>Scène %1 : %2</translation>
    </message>
    <message>
        <source>Swap Scenes</source>
        <translation>Échanger les scènes</translation>
    </message>
    <message>
        <source>Swap scene %1 with:</source>
        <translation>Échanger la scène %1 avec :</translation>
    </message>
    <message>
        <source>Swap Scenes %1 and %2</source>
        <translation>Échanger les scènes %1 et %2</translation>
    </message>
</context>
<context>
    <name>nubi::SceneLibrary</name>
    <message>
        <source> (template)</source>
        <translation> (modèle)</translation>
    </message>
    <message>
        <source>Scene Name</source>
        <translation>Nom de scène</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>nubi::SceneLibraryWindow</name>
    <message>
        <source>Scene Library</source>
        <translation>Bibliothèque de scènes</translation>
    </message>
    <message>
        <source>Search scene and file names</source>
        <translation>Chercher dans les noms de scènes et de fichiers</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Scènes</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation>&amp;Dossier...</translation>
    </message>
    <message>
        <source>&amp;Add Current Scene to Library</source>
        <translation>&amp;Ajouter la scène actuelle à la bibliothèque</translation>
    </message>
    <message>
        <source>&amp;Load into Scene %1</source>
        <translation>&amp;Charger dans la scène %1</translation>
    </message>
</context>
<context>
    <name>nubi::SceneWords</name>
    <message>
        <source>%1.</source>
        <extracomment>A file error&apos;s reason as a sentence of its own</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1.
&quot;%2&quot;</source>
        <extracomment>A file error: the reason, then the file&apos;s path on a line of its own</extracomment>
        <translation>%1.
« %2 »</translation>
    </message>
</context>
<context>
    <name>nubi::Sheet</name>
    <message>
        <source>Scene %1 · %2</source>
        <extracomment>The heading under a scene&apos;s name: its number and the display mode</extracomment>
        <translation>Scène %1 · %2</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Scène %1</translation>
    </message>
    <message>
        <source>A sheet is written as .pdf, .png or .svg</source>
        <translation>Une fiche s’enregistre en .pdf, .png ou .svg</translation>
    </message>
    <message>
        <source>%1 in scene %2: %3</source>
        <extracomment>A caption cut short on the sheet: the control, the scene&apos;s number, the caption</extracomment>
        <translation>%1 dans la scène %2 : %3</translation>
    </message>
</context>
<context>
    <name>nubi::SheetCommands</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Export Sheet</source>
        <translation>Exporter la fiche</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Scene %1: %2</source>
        <translation>Scène %1 : %2</translation>
    </message>
    <message>
        <source>All Scenes</source>
        <translation>Toutes les scènes</translation>
    </message>
    <message>
        <source>&amp;Scenes</source>
        <translation>&amp;Scènes</translation>
    </message>
    <message>
        <source>Four on one page</source>
        <translation>Quatre sur une page</translation>
    </message>
    <message>
        <source>A page each</source>
        <translation>Une page chacune</translation>
    </message>
    <message>
        <source>&amp;All Scenes</source>
        <translation>&amp;Toutes les scènes</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>US Letter</translation>
    </message>
    <message>
        <source>&amp;Paper</source>
        <translation>&amp;Papier</translation>
    </message>
    <message>
        <source>&amp;Export Sheet…</source>
        <translation>E&amp;xporter la fiche…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>PDF document (*.pdf);;PNG image, 300 dpi (*.png);;SVG drawing (*.svg)</source>
        <translation>Document PDF (*.pdf);;Image PNG, 300 dpi (*.png);;Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>Some captions are too long for their place on the sheet and end in ….</source>
        <translation>Certaines légendes sont trop longues pour leur place sur la fiche et finissent par ….</translation>
    </message>
</context>
<context>
    <name>nubi::TFormMain</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d’ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Undo or Redo (%1) and the step it takes back (%2), as in &quot;Undo Knob-1 CC Number&quot;</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>This file holds %1 outside their ranges; it may not be a scene file. Check Mappings lists them.</source>
        <translation>Ce fichier contient %1 hors de leurs plages ; ce n’est peut-être pas un fichier de scènes. « Vérifier les affectations » les liste.</translation>
    </message>
    <message>
        <source>1 value</source>
        <translation>1 valeur</translation>
    </message>
    <message>
        <source>%1 values</source>
        <translation>%1 valeurs</translation>
    </message>
</context>
<context>
    <name>nubi::TransferProgress</name>
    <message>
        <source>Reading the scenes from the device…</source>
        <translation>Lecture des scènes de l’appareil…</translation>
    </message>
    <message>
        <source>Reading the scenes again…</source>
        <translation>Nouvelle lecture des scènes…</translation>
    </message>
    <message>
        <source>Sending scenes to the device…</source>
        <translation>Envoi des scènes à l’appareil…</translation>
    </message>
    <message>
        <source>Checking what the device holds…</source>
        <translation>Vérification du contenu de l’appareil…</translation>
    </message>
    <message>
        <source>Checking what the device holds, again…</source>
        <translation>Nouvelle vérification du contenu de l’appareil…</translation>
    </message>
</context>
</TS>
