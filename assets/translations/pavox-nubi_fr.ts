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
