<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>nubi::About</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Versione %1 per %2</translation>
    </message>
    <message>
        <source>About Pavox Nubi</source>
        <translation>Informazioni su Pavox Nubi</translation>
    </message>
    <message>
        <source>Copyright (C) 2004-2024 The Pavox Nubi editor developers. All rights reserved.</source>
        <translation>Copyright (C) 2004-2024 Gli sviluppatori dell’editor Pavox Nubi. Tutti i diritti riservati.</translation>
    </message>
</context>
<context>
    <name>nubi::CompareDialog</name>
    <message>
        <source>Compare with Device</source>
        <translation>Confronta con il dispositivo</translation>
    </message>
    <message>
        <source>Compare with File</source>
        <translation>Confronta con file</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scena</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazione</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Use Device Values</source>
        <translation>Usa i valori del dispositivo</translation>
    </message>
    <message>
        <source>Use File Values</source>
        <translation>Usa i valori del file</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Takes the values of the selected rows, or of all rows when none is selected.</source>
        <translation>Prende i valori delle righe selezionate, o di tutte le righe se nessuna è selezionata.</translation>
    </message>
    <message>
        <source>device</source>
        <translation>il dispositivo</translation>
    </message>
    <message>
        <source>file</source>
        <translation>il file</translation>
    </message>
    <message>
        <source>The editor and the %1 hold the same settings.</source>
        <translation>L’editor e %1 contengono le stesse impostazioni.</translation>
    </message>
    <message>
        <source>1 setting differs between the editor and the %1.</source>
        <translation>1 impostazione è diversa tra l’editor e %1.</translation>
    </message>
    <message>
        <source>%1 settings differ between the editor and the %2.</source>
        <translation>%1 impostazioni sono diverse tra l’editor e %2.</translation>
    </message>
</context>
<context>
    <name>nubi::Comparison</name>
    <message>
        <source>Compare with File</source>
        <translation>Confronta con file</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>The editor and the device hold the same scenes.</source>
        <translation>L’editor e il dispositivo contengono le stesse scene.</translation>
    </message>
    <message>
        <source>The editor and the file hold the same scenes.</source>
        <translation>L’editor e il file contengono le stesse scene.</translation>
    </message>
    <message>
        <source>Use Device Values</source>
        <translation>Usa i valori del dispositivo</translation>
    </message>
    <message>
        <source>Use File Values</source>
        <translation>Usa i valori del file</translation>
    </message>
</context>
<context>
    <name>nubi::Device</name>
    <message>
        <source>No MIDI system could be opened (none).</source>
        <translation>Non è stato possibile aprire alcun sistema MIDI (nessuno).</translation>
    </message>
    <message>
        <source>No MIDI system could be opened (%1).</source>
        <translation>Non è stato possibile aprire alcun sistema MIDI (%1).</translation>
    </message>
    <message>
        <source>No port answered: the MIDI system lists no output and input to try.</source>
        <translation>Nessuna porta ha risposto: il sistema MIDI non elenca alcuna uscita e ingresso da provare.</translation>
    </message>
    <message>
        <source>No port answered: 1 output/input pair was tried. Check that the device is connected by USB.</source>
        <translation>Nessuna porta ha risposto: è stata provata 1 coppia uscita/ingresso. Controllare che il dispositivo sia collegato via USB.</translation>
    </message>
    <message>
        <source>No port answered: %1 output/input pairs were tried. Check that the device is connected by USB.</source>
        <translation>Nessuna porta ha risposto: sono state provate %1 coppie uscita/ingresso. Controllare che il dispositivo sia collegato via USB.</translation>
    </message>
    <message>
        <source>The device answered on &quot;%1&quot;; &quot;%2&quot;, where it answered before, did not.</source>
        <translation>Il dispositivo ha risposto su «%1»; su «%2», dove rispondeva prima, no.</translation>
    </message>
    <message>
        <source>Other MIDI messages arrived during the read (a control was moved, or another program sent MIDI). Trying again without touching the device helps.</source>
        <translation>Durante la lettura sono arrivati altri messaggi MIDI (è stato mosso un comando, o un altro programma ha inviato MIDI). Riprovare senza toccare il dispositivo.</translation>
    </message>
    <message>
        <source>Other MIDI messages arrived during the send (a control was moved, or another program sent MIDI). Trying again without touching the device helps.</source>
        <translation>Durante l’invio sono arrivati altri messaggi MIDI (è stato mosso un comando, o un altro programma ha inviato MIDI). Riprovare senza toccare il dispositivo.</translation>
    </message>
    <message>
        <source>The device stopped answering at byte %1 of %2. Check the USB cable and try again; if it happens again, unplug the device and plug it in again.</source>
        <translation>Il dispositivo ha smesso di rispondere al byte %1 di %2. Controllare il cavo USB e riprovare; se succede di nuovo, scollegare il dispositivo e ricollegarlo.</translation>
    </message>
    <message>
        <source>The device stopped answering. Check the USB cable and try again.</source>
        <translation>Il dispositivo ha smesso di rispondere. Controllare il cavo USB e riprovare.</translation>
    </message>
    <message>
        <source>The device answered out of turn.</source>
        <translation>Il dispositivo ha risposto fuori turno.</translation>
    </message>
    <message>
        <source>The MIDI system did not take a message.</source>
        <translation>Il sistema MIDI non ha accettato un messaggio.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Il dispositivo è in uso da parte di un altro programma.</translation>
    </message>
</context>
<context>
    <name>nubi::DeviceCommands</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>SceneDataLen must lie between %1 and %2.</source>
        <translation>SceneDataLen deve essere compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>Pavox Nubi Device is not exist.</source>
        <translation>Nessun dispositivo Pavox Nubi trovato.</translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <translation>%1 non riuscita.</translation>
    </message>
    <message>
        <source>Are you sure to read data from device?</source>
        <translation>Leggere davvero i dati dal dispositivo?</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>Lettura dei dati</translation>
    </message>
    <message>
        <source>Read data OK.</source>
        <translation>Dati letti correttamente.</translation>
    </message>
    <message>
        <source>Are you sure to send data?</source>
        <translation>Inviare davvero i dati?</translation>
    </message>
    <message>
        <source>Send data</source>
        <translation>Invio dei dati</translation>
    </message>
    <message>
        <source>Send data OK.</source>
        <translation>Dati inviati correttamente.</translation>
    </message>
    <message>
        <source>1 setting differs</source>
        <translation>1 impostazione è diversa</translation>
    </message>
    <message>
        <source>%1 settings differ</source>
        <translation>%1 impostazioni sono diverse</translation>
    </message>
    <message>
        <source>Reading again: %p%</source>
        <translation>Nuova lettura: %p%</translation>
    </message>
    <message>
        <source>Checking: %p%</source>
        <translation>Verifica: %p%</translation>
    </message>
    <message>
        <source>Checking again: %p%</source>
        <translation>Nuova verifica: %p%</translation>
    </message>
    <message>
        <source>The scenes could not be read back for checking.</source>
        <translation>Non è stato possibile rileggere le scene per la verifica.</translation>
    </message>
    <message>
        <source>Send Again</source>
        <translation>Invia di nuovo</translation>
    </message>
    <message>
        <source>Show Differences</source>
        <translation>Mostra differenze</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Send data failed.</source>
        <translation>Invio non riuscito.</translation>
    </message>
    <message>
        <source>%1 on the device: it did not store what was sent. Sending again often helps.</source>
        <translation>%1 sul dispositivo: non ha salvato ciò che è stato inviato. Inviare di nuovo spesso aiuta.</translation>
    </message>
    <message>
        <source>Only the first %1 of the device&apos;s %2 bytes were read (SceneDataLen); the settings after them were not compared.</source>
        <translation>Sono stati letti solo i primi %1 dei %2 byte del dispositivo (SceneDataLen); le impostazioni successive non sono state confrontate.</translation>
    </message>
</context>
<context>
    <name>nubi::DeviceFollow</name>
    <message>
        <source>No device has been found yet.</source>
        <translation>Non è stato ancora trovato alcun dispositivo.</translation>
    </message>
    <message>
        <source>The device&apos;s input &quot;%1&quot; is not there.</source>
        <translation>L’ingresso «%1» del dispositivo non esiste.</translation>
    </message>
    <message>
        <source>The device&apos;s input &quot;%1&quot; did not open.</source>
        <translation>Impossibile aprire l’ingresso «%1» del dispositivo.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source> Follow Device listens once Read or Send Scene Data has found it.</source>
        <translation> «Segui il dispositivo» ascolta non appena «Leggi» o «Invia dati scena» lo ha trovato.</translation>
    </message>
    <message>
        <source>Listening to &quot;%1&quot;.</source>
        <translation>In ascolto di «%1».</translation>
    </message>
    <message>
        <source>Not listening.</source>
        <translation>Non in ascolto.</translation>
    </message>
    <message>
        <source>Not listening: no device has been found yet; Read or Send Scene Data finds it.</source>
        <translation>Non in ascolto: nessun dispositivo ancora trovato; «Leggi» o «Invia dati scena» lo trova.</translation>
    </message>
    <message>
        <source>Not listening: the device&apos;s input &quot;%1&quot; is not there.</source>
        <translation>Non in ascolto: l’ingresso «%1» del dispositivo non esiste.</translation>
    </message>
    <message>
        <source>Not listening: the device&apos;s input &quot;%1&quot; did not open.</source>
        <translation>Non in ascolto: impossibile aprire l’ingresso «%1» del dispositivo.</translation>
    </message>
    <message>
        <source>Not listening while a transfer runs.</source>
        <translation>Non in ascolto durante un trasferimento.</translation>
    </message>
    <message>
        <source> %1 messages came faster than the window could take them and were lost.</source>
        <translation> %1 messaggi sono arrivati più in fretta di quanto la finestra potesse riceverli e sono andati persi.</translation>
    </message>
    <message>
        <source>The device&apos;s port is gone.</source>
        <translation>La porta del dispositivo è scomparsa.</translation>
    </message>
    <message>
        <source>Not listening: the device&apos;s port is gone.</source>
        <translation>Non in ascolto: la porta del dispositivo è scomparsa.</translation>
    </message>
</context>
<context>
    <name>nubi::FileCommands</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>*.nubi Pavox nubi File (*.nubi)</source>
        <translation>*.nubi File Pavox nubi (*.nubi)</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainCommands</name>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Paste onto %1</source>
        <translation>Incolla su %1</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Read Scene Data</source>
        <translation>Leggi dati scena</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The scenes hold %1 values outside their ranges, as read from a file that may not be a scene file. Send them to the device anyway?</source>
        <translation>Le scene contengono %1 valori fuori dai loro intervalli, letti da un file che forse non è un file di scene. Inviarli comunque al dispositivo?</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainCompanion</name>
    <message>
        <source>Check Mappings</source>
        <translation>Verifica assegnazioni</translation>
    </message>
    <message>
        <source>No two controls of a scene send the same message, and every value lies within its range.</source>
        <translation>Nessuna coppia di comandi di una scena invia lo stesso messaggio, e ogni valore è nel suo intervallo.</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainGuide</name>
    <message>
        <source>To bring your device&apos;s scenes into the editor, connect it by USB and choose Communication → Read Scene Data (Ctrl+L). No device at hand? Start nubi-virtual-device in a terminal and read from it. Help → Getting Started (F1) tells more.</source>
        <translation>Per portare le scene del dispositivo nell’editor, collegarlo via USB e scegliere Comunicazione → Leggi dati scena (Ctrl+L). Nessun dispositivo a portata di mano? Avviare nubi-virtual-device in un terminale e leggere da lì. Aiuto → Primi passi (F1) spiega di più.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Ho capito</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainLibrary</name>
    <message>
        <source>Load %1 into Scene %2</source>
        <translation>Carica %1 nella scena %2</translation>
    </message>
    <message>
        <source>Scene Library Folder</source>
        <translation>Cartella della libreria scene</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainOverlay</name>
    <message>
        <source>Scene %1</source>
        <translation>Scena %1</translation>
    </message>
    <message>
        <source>Scene %1: %2</source>
        <translation>Scena %1: %2</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>Rosso %1, verde %2, blu %3</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainPadColours</name>
    <message>
        <source>%1 Colour</source>
        <translation>Colore di %1</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainUi</name>
    <message>
        <source>Display Select</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Scena %1</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Cambia %1 a passi</translation>
    </message>
    <message>
        <source>Pad colour</source>
        <translation>Colore del pad</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation>Salva c&amp;on nome</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Es&amp;ci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Copy &amp;Scene</source>
        <translation>Copia &amp;scena</translation>
    </message>
    <message>
        <source>Paste Sc&amp;ene</source>
        <translation>Incolla sc&amp;ena</translation>
    </message>
    <message>
        <source>S&amp;wap Scenes…</source>
        <translation>Scam&amp;bia scene…</translation>
    </message>
    <message>
        <source>Check &amp;Mappings…</source>
        <translation>Verifica asse&amp;gnazioni…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Scene &amp;Library</source>
        <translation>&amp;Libreria scene</translation>
    </message>
    <message>
        <source>&amp;Communication</source>
        <translation>&amp;Comunicazione</translation>
    </message>
    <message>
        <source>&amp;Read Scene Data</source>
        <translation>&amp;Leggi dati scena</translation>
    </message>
    <message>
        <source>&amp;Send Scene Data</source>
        <translation>&amp;Invia dati scena</translation>
    </message>
    <message>
        <source>Compare with &amp;Device</source>
        <translation>Confronta con il &amp;dispositivo</translation>
    </message>
    <message>
        <source>&amp;Verify After Send</source>
        <translation>&amp;Verifica dopo l’invio</translation>
    </message>
    <message>
        <source>&amp;Follow Device</source>
        <translation>&amp;Segui il dispositivo</translation>
    </message>
    <message>
        <source>&amp;MIDI Monitor</source>
        <translation>&amp;Monitor MIDI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>Compare with &amp;File…</source>
        <translation>Confronta con &amp;file…</translation>
    </message>
    <message>
        <source>CONTROL</source>
        <translation>COMANDI</translation>
    </message>
    <message>
        <source>&amp;Getting Started</source>
        <translation>&amp;Primi passi</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Picks the pad&apos;s colour in the colour dialog.</source>
        <translation>Sceglie il colore del pad nella finestra dei colori.</translation>
    </message>
    <message>
        <source>Choose pad colour</source>
        <translation>Scegli il colore del pad</translation>
    </message>
    <message>
        <source>Colours the pads light in well.</source>
        <translation>Colori in cui i pad si illuminano bene.</translation>
    </message>
    <message>
        <source>&amp;Communication (Following)</source>
        <translation>&amp;Comunicazione (segue)</translation>
    </message>
</context>
<context>
    <name>nubi::GettingStarted</name>
    <message>
        <source>Getting Started</source>
        <translation>Primi passi</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Choose scene 1 … 4</source>
        <translation>Scegli la scena 1 … 4</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maiusc+Tab</translation>
    </message>
    <message>
        <source>Next or previous field: the control list, the panel, the display selector, the scene button that is down</source>
        <translation>Campo successivo o precedente: l’elenco dei comandi, il pannello, il selettore di visualizzazione, il pulsante di scena premuto</translation>
    </message>
    <message>
        <source>Arrow keys, Space</source>
        <translation>Frecce, Spazio</translation>
    </message>
    <message>
        <source>Move between the scene buttons and press one</source>
        <translation>Spostarsi tra i pulsanti di scena e premerne uno</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>End a typed value: the next change is a step of its own</source>
        <translation>Concludere un valore digitato: la modifica successiva è un passo a sé</translation>
    </message>
    <message>
        <source>Alt + underlined letter</source>
        <translation>Alt + lettera sottolineata</translation>
    </message>
    <message>
        <source>Open a menu</source>
        <translation>Aprire un menu</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Riga di comando</translation>
    </message>
    <message>
        <source>The last writes a sheet (below) and exits, without a window and without a display.</source>
        <translation>L’ultima scrive una scheda (più avanti) ed esce, senza finestra e senza display.</translation>
    </message>
    <message>
        <source>The command line is read before the window system is started, so `--help`, `--version` and every usage error work without a display. An unknown option, an option without its value or a second file is a one-line message on stderr and exit status 2. Qt&apos;s own options (`-platform`, `-style`, `-reverse`, ...) are passed on to Qt.</source>
        <translation>La riga di comando viene letta prima che parta il sistema di finestre, quindi `--help`, `--version` e ogni errore d’uso funzionano senza display. Un’opzione sconosciuta, un’opzione senza il suo valore o un secondo file danno un messaggio di una riga su stderr e il codice di uscita 2. Le opzioni proprie di Qt (`-platform`, `-style`, `-reverse`, ...) vengono passate a Qt.</translation>
    </message>
    <message>
        <source>Reading and sending</source>
        <translation>Lettura e invio</translation>
    </message>
    <message>
        <source>Connect the device by USB, then choose **Communication → Read Scene Data** (Ctrl+L) to bring its four scenes into the editor, or **Send Scene Data** (Ctrl+T) to put the editor&apos;s four scenes on the device. The editor finds the device by itself before every transfer, so it may be plugged in while the editor runs. A read replaces all four scenes of the editor (Undo takes it back); a send asks first and, with **Verify After Send** on, reads the scenes back and says &quot;Send data OK.&quot; only when the device holds what was sent. **Compare with Device** (Ctrl+D) lists what differs without changing anything. &quot;Pavox Nubi Device is not exist.&quot; means that no MIDI port answered: check the USB cable, and that no other program is using the device. To try the editor without the hardware, start `nubi-virtual-device` in a terminal: it plays the device behind a pair of virtual MIDI ports and starts with the default scenes.</source>
        <translation>Collegare il dispositivo via USB, poi scegliere **Comunicazione → Leggi dati scena** (Ctrl+L) per portare le sue quattro scene nell’editor, oppure **Invia dati scena** (Ctrl+T) per mettere le quattro scene dell’editor sul dispositivo. L’editor trova il dispositivo da sé prima di ogni trasferimento, quindi lo si può collegare mentre l’editor è in funzione. Una lettura sostituisce tutte e quattro le scene dell’editor (Annulla la revoca); un invio chiede prima conferma e, con **Verifica dopo l’invio** attivo, rilegge le scene e dice «Dati inviati correttamente.» solo quando il dispositivo contiene ciò che è stato inviato. **Confronta con il dispositivo** (Ctrl+D) elenca le differenze senza cambiare nulla. «Nessun dispositivo Pavox Nubi trovato.» significa che nessuna porta MIDI ha risposto: controllare il cavo USB e che nessun altro programma stia usando il dispositivo. Per provare l’editor senza l’hardware, avviare `nubi-virtual-device` in un terminale: fa la parte del dispositivo dietro una coppia di porte MIDI virtuali e parte con le scene predefinite.</translation>
    </message>
    <message>
        <source>While a transfer runs, a small window over the editor says what it does and how far it has got (&quot;Sending scenes to the device… 44 %&quot;, then &quot;Checking what the device holds… 80 %&quot;). When a transfer fails, the message says why and what to try: other MIDI messages came in during it (a control was moved), or the device stopped answering at byte N. When the device does not hold what was sent, &quot;Send data failed.&quot; offers **Send Again** beside **Show Differences**.</source>
        <translation>Durante un trasferimento, una piccola finestra sopra l’editor dice che cosa sta facendo e a che punto è («Invio delle scene al dispositivo… 44 %», poi «Verifica del contenuto del dispositivo… 80 %»). Quando un trasferimento non riesce, il messaggio dice perché e che cosa provare: durante il trasferimento sono arrivati altri messaggi MIDI (è stato mosso un comando), oppure il dispositivo ha smesso di rispondere al byte N. Quando il dispositivo non contiene ciò che è stato inviato, «Invio non riuscito.» offre **Invia di nuovo** accanto a **Mostra differenze**.</translation>
    </message>
    <message>
        <source>A file of 3,920 bytes or more opens as scenes whatever it holds. When it holds values that no editor offers, the editor says so once after Open (&quot;This file holds 212 values outside their ranges; it may not be a scene file. Check Mappings lists them.&quot;) and Send asks once more before it puts such scenes on the device.</source>
        <translation>Un file di 3.920 byte o più si apre come scene, qualunque cosa contenga. Quando contiene valori che nessun campo offre, l’editor lo dice una volta dopo l’apertura («Questo file contiene 212 valori fuori dai loro intervalli; forse non è un file di scene. “Verifica assegnazioni” li elenca.») e l’invio chiede ancora una volta prima di mettere tali scene sul dispositivo.</translation>
    </message>
    <message>
        <source>**Help → Getting Started** (F1) shows these sections of this README with a list of every keyboard shortcut as the menus have them; at the very first start a short hint over the picture points at Read Scene Data and the virtual device (Escape or &quot;Got it&quot; closes it).</source>
        <translation>**Aiuto → Primi passi** (F1) mostra queste sezioni del README con un elenco di tutte le scorciatoie da tastiera così come le hanno i menu; al primissimo avvio un breve suggerimento sopra l’immagine indica «Leggi dati scena» e il dispositivo virtuale (Esc o «Ho capito» lo chiude).</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Number fields take only what can form a number (decimal, or hexadecimal after `$`, `x` or `0x`) and turn a number beyond their range into the bound as it is typed; the pad number entry does the same while it shows a controller number, and stores 0 to 127 either way. The scene name field takes up to 12 printable ASCII characters, and a new name clears what an older, longer name left in the record. The pads on the device picture light in their scene&apos;s colours, and the pad panel shows the selected pad&apos;s colour beside its three colour lists. Below them, a palette of eight colours the pads light in well (red, orange, yellow, green, cyan, blue, magenta, white) sets all three levels with one click (or the arrow keys and Space), and &quot;Choose…&quot; opens the colour dialog at the pad&apos;s colour and maps the choice to the device&apos;s levels 0 to 127 of each channel; either is one step that Undo takes back. A selected pad is filled with the highlight as a selected knob is, its light a ring inside it.</source>
        <translation>I campi numerici accettano solo ciò che può formare un numero (decimale, o esadecimale dopo `$`, `x` o `0x`) e trasformano già durante la digitazione un numero fuori intervallo nel limite; l’inserimento del numero del pad fa lo stesso finché mostra un numero di controller, e memorizza comunque da 0 a 127. Il campo del nome della scena accetta fino a 12 caratteri ASCII stampabili, e un nuovo nome cancella ciò che un nome precedente più lungo aveva lasciato nel record. I pad nell’immagine del dispositivo si illuminano nei colori della loro scena, e il pannello del pad mostra il colore del pad selezionato accanto ai suoi tre elenchi di colore. Sotto, una tavolozza di otto colori in cui i pad si illuminano bene (rosso, arancione, giallo, verde, ciano, blu, magenta, bianco) imposta tutti e tre i livelli con un clic (o con le frecce e Spazio), e «Scegli…» apre la finestra dei colori sul colore del pad e converte la scelta nei livelli da 0 a 127 del dispositivo per ogni canale di colore; l’una e l’altra cosa sono un passo che Annulla revoca. Un pad selezionato viene riempito con il colore di evidenziazione come una manopola selezionata, con la sua luce come un anello all’interno.</translation>
    </message>
    <message>
        <source>The window&apos;s own areas (the blue around the picture, the scene bar and the frames of the scene buttons, the &quot;CONTROL&quot; area) take their colours from the desktop&apos;s palette: with a light one they look as they always did, with a dark one (text lighter than the window) the blue turns dark and the frames follow the palette, so that its light text stays readable; a change of theme reaches an open window. The captions over the picture keep their colours.</source>
        <translation>Le aree proprie della finestra (il blu intorno all’immagine, la barra delle scene e le cornici dei pulsanti di scena, l’area «COMANDI») prendono i loro colori dalla tavolozza del desktop: con una chiara hanno l’aspetto di sempre; con una scura (testo più chiaro della finestra) il blu diventa scuro e le cornici seguono la tavolozza, così che il suo testo chiaro resti leggibile; un cambio di tema raggiunge anche una finestra aperta. Le etichette sopra l’immagine mantengono i loro colori.</translation>
    </message>
    <message>
        <source>From the keyboard: the menus open with Alt and their underlined letters; Tab runs through the list, the panel, the display selector and the scene button that is down (the arrow keys move to the others, Space presses one), and Ctrl+1 to Ctrl+4 choose a scene from anywhere. Escape, Enter or Space close the About window; Escape closes the MIDI Monitor. A drop-down list takes the mouse wheel only while it has the focus, and so does a number field. Every editor carries its caption as its accessible name, and the captions on the picture read as, for example, &quot;Knob-1: CC 74&quot;.</source>
        <translation>Da tastiera: i menu si aprono con Alt e le loro lettere sottolineate; Tab scorre l’elenco, il pannello, il selettore di visualizzazione e il pulsante di scena premuto (le frecce passano agli altri, Spazio ne preme uno), e da Ctrl+1 a Ctrl+4 si sceglie una scena da qualsiasi punto. Esc, Invio o Spazio chiudono la finestra «Informazioni»; Esc chiude il Monitor MIDI. Un elenco a discesa accetta la rotella del mouse solo quando ha il focus, e lo stesso vale per un campo numerico. Ogni campo porta la sua etichetta come nome accessibile, e le etichette sull’immagine si leggono ad esempio come «Manopola-1: CC 74».</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <source>Unsaved changes and undo</source>
        <translation>Modifiche non salvate e annullamento</translation>
    </message>
    <message>
        <source>The title shows the scene file&apos;s name (or &quot;Untitled&quot;), a `*` while there are unsaved changes, and &quot;Pavox Nubi&quot;. Unsaved means the four scenes differ from what they were when last dealt with: at start-up, New, Open, Save, Save as and a completed Read Scene Data. Selecting controls, switching scenes and choosing a display mode change nothing, so Quit then asks nothing; undoing back to the saved state clears the mark again. When an editor corrects a stored value as it shows it (a number beyond its field&apos;s range), the correction is not counted as a change of the user&apos;s.</source>
        <translation>Il titolo mostra il nome del file di scene (o «Senza titolo»), un `*` finché ci sono modifiche non salvate, e «Pavox Nubi». Non salvato significa che le quattro scene differiscono da com’erano l’ultima volta che sono state trattate: all’avvio, Nuovo, Apri, Salva, Salva con nome e una lettura dei dati scena completata. Selezionare comandi, cambiare scena e scegliere una modalità di visualizzazione non cambiano nulla, quindi Esci non chiede nulla; annullare fino allo stato salvato toglie di nuovo il segno. Quando un campo corregge un valore memorizzato mentre lo mostra (un numero fuori dall’intervallo del campo), la correzione non conta come modifica dell’utente.</translation>
    </message>
    <message>
        <source>Edit → Undo (Ctrl+Z) and Redo (Ctrl+Shift+Z or Ctrl+Y) take back every change to the scenes: an edit, a paste, New, Open and Read Scene Data; the menu names the step (&quot;Undo Knob-1 CC Number&quot;). Typing or stepping in a field is one step until Return is pressed or the focus moves on; each pick from a list is a step. An undo goes back to the scene and control where the change was made.</source>
        <translation>Modifica → Annulla (Ctrl+Z) e Ripeti (Ctrl+Maiusc+Z o Ctrl+Y) revocano ogni modifica alle scene: una modifica, un incolla, Nuovo, Apri e Leggi dati scena; il menu nomina il passo («Annulla Manopola-1 Numero CC»). Digitare o regolare a passi in un campo è un solo passo finché non si preme Invio o il focus si sposta; ogni scelta da un elenco è un passo. Un annullamento torna alla scena e al comando in cui la modifica è stata fatta.</translation>
    </message>
    <message>
        <source>The editor speaks English, German, French, Spanish, Italian, Brazilian Portuguese and Japanese. It follows the system&apos;s language (`LANGUAGE`, then `LC_ALL`, `LC_MESSAGES` and `LANG`, as Qt reads them): the first language of the system&apos;s list that the editor has, English when the first one it has is English or none fits; any Portuguese gets the Brazilian one. View → Language overrides that with one of the languages, each listed in its own name, or goes back to &quot;System Language&quot;; the choice is kept in the settings (`View/Language`) and shows from the next start on, which the editor says when it is made. Qt&apos;s own buttons and file dialogs follow where the system has Qt&apos;s translations (Debian: `qt6-translations-l10n`). The Japanese texts need a font with Japanese glyphs (`fonts-droid-fallback`, which the package recommends). `nubi` and the command line stay English, a sheet written by `--export-sheet` too (File → Export Sheet… and Print… write it in the editor&apos;s language). Help → Getting Started, made from this README, is in the editor&apos;s language; a paragraph changed here since it was last translated shows in English.</source>
        <translation>L’editor parla inglese, tedesco, francese, spagnolo, italiano, portoghese brasiliano e giapponese. Segue la lingua del sistema (`LANGUAGE`, poi `LC_ALL`, `LC_MESSAGES` e `LANG`, come li legge Qt): la prima lingua dell’elenco del sistema che l’editor possiede, l’inglese quando la prima che possiede è l’inglese o nessuna corrisponde; qualsiasi portoghese riceve quello brasiliano. Visualizza → Lingua impone invece una delle lingue, ognuna elencata con il proprio nome, oppure torna a «Lingua di sistema»; la scelta viene conservata nelle impostazioni (`View/Language`) e vale dall’avvio successivo, cosa che l’editor dice al momento della scelta. I pulsanti e le finestre dei file di Qt seguono dove il sistema ha le traduzioni di Qt (Debian: `qt6-translations-l10n`). I testi giapponesi richiedono un font con glifi giapponesi (`fonts-droid-fallback`, che il pacchetto raccomanda). `nubi` e la riga di comando restano in inglese, come pure una scheda scritta da `--export-sheet` (File → Esporta scheda… e Stampa… la scrivono nella lingua dell’editor). Aiuto → Primi passi, ricavato da questo README, è nella lingua dell’editor; un paragrafo modificato lì dopo l’ultima traduzione viene mostrato in inglese.</translation>
    </message>
</context>
<context>
    <name>nubi::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The new language is shown when Pavox Nubi is next started.</source>
        <translation>La nuova lingua sarà mostrata al prossimo avvio di Pavox Nubi.</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>Lingua di &amp;sistema</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>Li&amp;ngua</translation>
    </message>
</context>
<context>
    <name>nubi::LibraryScan</name>
    <message>
        <source>Not a regular file.</source>
        <translation>Non è un file normale.</translation>
    </message>
</context>
<context>
    <name>nubi::MappingsDialog</name>
    <message>
        <source>Check Mappings</source>
        <translation>Verifica assegnazioni</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No two controls of a scene send the same message, and every value lies within its range.</source>
        <translation>Nessuna coppia di comandi di una scena invia lo stesso messaggio, e ogni valore è nel suo intervallo.</translation>
    </message>
    <message>
        <source>Select a row to show its control.</source>
        <translation>Selezionare una riga per mostrarne il comando.</translation>
    </message>
</context>
<context>
    <name>nubi::MidiMonitor</name>
    <message>
        <source>MIDI Monitor</source>
        <translation>Monitor MIDI</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Holds what arrives until Resume, so that the rows stand still.</source>
        <translation>Trattiene ciò che arriva fino a «Riprendi», così che le righe restino ferme.</translation>
    </message>
    <message>
        <source>Paused — %1 held</source>
        <translation>In pausa — %1 trattenuti</translation>
    </message>
    <message>
        <source>, %1 older ones let go</source>
        <translation>, %1 più vecchi scartati</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
</context>
<context>
    <name>nubi::OverlayCaption</name>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
</context>
<context>
    <name>nubi::PadPalette</name>
    <message>
        <source>Pad colours</source>
        <translation>Colori dei pad</translation>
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
        <translation>Alt.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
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
        <translation>I/S</translation>
    </message>
    <message>
        <source>U/R</source>
        <extracomment>Upper/Right: the first line of a knob&apos;s or slider&apos;s caption on the picture, 46 pixels wide</extracomment>
        <translation>S/D</translation>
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
        <translation>Canale MIDI</translation>
    </message>
    <message>
        <source>Assign Type</source>
        <translation>Assegnazione</translation>
    </message>
    <message>
        <source>CC/Note Number</source>
        <translation>N. CC/nota</translation>
    </message>
    <message>
        <source>Lower/Left Value</source>
        <translation>Valore inf./sx</translation>
    </message>
    <message>
        <source>Upper/Right Value</source>
        <translation>Valore sup./dx</translation>
    </message>
    <message>
        <source>Button Behavior</source>
        <translation>Modo pulsante</translation>
    </message>
    <message>
        <source>Off Value</source>
        <translation>Valore OFF</translation>
    </message>
    <message>
        <source>On Value</source>
        <translation>Valore ON</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Comune</translation>
    </message>
    <message>
        <source>Group Common-</source>
        <translation>Gruppo comune-</translation>
    </message>
    <message>
        <source>Knob-</source>
        <translation>Manopola-</translation>
    </message>
    <message>
        <source>Slider-</source>
        <translation>Fader-</translation>
    </message>
    <message>
        <source>Trigger Pad-</source>
        <translation>Pad-</translation>
    </message>
    <message>
        <source>Key-</source>
        <translation>Tasto-</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leggera</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>Pesante</translation>
    </message>
    <message>
        <source>Const</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>No Assign</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Control Change</source>
        <translation>Control Change</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>Momentaneo</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Alternato</translation>
    </message>
    <message>
        <source>Scene Name</source>
        <translation>Nome scena</translation>
    </message>
    <message>
        <source>Global MIDI Ch</source>
        <translation>Canale MIDI globale</translation>
    </message>
    <message>
        <source>Piano Key CC# Ch</source>
        <translation>Canale CC# tasti</translation>
    </message>
    <message>
        <source>Pitch Bend Speed</source>
        <translation>Velocità pitch bend</translation>
    </message>
    <message>
        <source>Key Transpose</source>
        <translation>Trasposizione</translation>
    </message>
    <message>
        <source>Key Velocity Curve</source>
        <translation>Curva vel. tasti</translation>
    </message>
    <message>
        <source>Key Const Velocity</source>
        <translation>Vel. fissa tasti</translation>
    </message>
    <message>
        <source>Pad Velocity Curve</source>
        <translation>Curva vel. pad</translation>
    </message>
    <message>
        <source>Pad Const Velocity</source>
        <translation>Vel. fissa pad</translation>
    </message>
    <message>
        <source>CC Number</source>
        <translation>Numero CC</translation>
    </message>
    <message>
        <source>ON Value</source>
        <translation>Valore ON</translation>
    </message>
    <message>
        <source>OFF Value</source>
        <translation>Valore OFF</translation>
    </message>
    <message>
        <source>Key Behavior</source>
        <translation>Modo tasto</translation>
    </message>
    <message>
        <source>Pad Behavior</source>
        <translation>Modo pad</translation>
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
        <translation>nota %1 sul canale %2</translation>
    </message>
    <message>
        <source>CC %1 on channel %2</source>
        <translation>CC %1 sul canale %2</translation>
    </message>
    <message>
        <source>Scene %1: %2 both send %3</source>
        <translation>Scena %1: %2 inviano entrambi %3</translation>
    </message>
    <message>
        <source>Scene %1: %2 all send %3</source>
        <translation>Scena %1: %2 inviano tutti %3</translation>
    </message>
    <message>
        <source>%1 length</source>
        <translation>lunghezza di %1</translation>
    </message>
    <message>
        <source>Scene %1: %2 %3 %4 is outside %5..%6</source>
        <translation>Scena %1: %2 %3 %4 è fuori da %5..%6</translation>
    </message>
    <message>
        <source> (stored %1)</source>
        <translation> (salvato %1)</translation>
    </message>
    <message>
        <source>Pad-</source>
        <translation>Pad-</translation>
    </message>
    <message>
        <source>not sent by any control of scene %1</source>
        <translation>non inviato da alcun comando della scena %1</translation>
    </message>
    <message>
        <source>%1 · Note %2 on · velocity %3</source>
        <translation>%1 · Nota %2 on · velocity %3</translation>
    </message>
    <message>
        <source>%1 · Note %2 off · velocity %3</source>
        <translation>%1 · Nota %2 off · velocity %3</translation>
    </message>
    <message>
        <source>%1 · CC %2 · value %3</source>
        <translation>%1 · CC %2 · valore %3</translation>
    </message>
    <message>
        <source>Scene Name bytes</source>
        <translation>Nome scena (byte)</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lettura oltre la fine del file</translation>
    </message>
    <message>
        <source>File too large (more than 4 MB)</source>
        <translation>File troppo grande (più di 4 MB)</translation>
    </message>
    <message>
        <source>Is a folder, not a file</source>
        <translation>È una cartella, non un file</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome file non valido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accesso al file negato</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Errore di I/O %1</translation>
    </message>
</context>
<context>
    <name>nubi::SceneCommands</name>
    <message>
        <source>Paste Scene</source>
        <translation>Incolla scena</translation>
    </message>
    <message>
        <source>Scene %1: %2</source>
        <translation>Scena %1: %2</translation>
    </message>
    <message>
        <source>Swap Scenes</source>
        <translation>Scambia scene</translation>
    </message>
    <message>
        <source>Swap scene %1 with:</source>
        <translation>Scambia la scena %1 con:</translation>
    </message>
    <message>
        <source>Swap Scenes %1 and %2</source>
        <translation>Scambia le scene %1 e %2</translation>
    </message>
</context>
<context>
    <name>nubi::SceneLibrary</name>
    <message>
        <source> (template)</source>
        <translation> (modello)</translation>
    </message>
    <message>
        <source>Scene Name</source>
        <translation>Nome scena</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scena</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>nubi::SceneLibraryWindow</name>
    <message>
        <source>Scene Library</source>
        <translation>Libreria scene</translation>
    </message>
    <message>
        <source>Search scene and file names</source>
        <translation>Cerca nei nomi di scene e file</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation>&amp;Cartella...</translation>
    </message>
    <message>
        <source>&amp;Add Current Scene to Library</source>
        <translation>&amp;Aggiungi la scena attuale alla libreria</translation>
    </message>
    <message>
        <source>&amp;Load into Scene %1</source>
        <translation>Ca&amp;rica nella scena %1</translation>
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
«%2»</translation>
    </message>
</context>
<context>
    <name>nubi::Sheet</name>
    <message>
        <source>Scene %1 · %2</source>
        <extracomment>The heading under a scene&apos;s name: its number and the display mode</extracomment>
        <translation>Scena %1 · %2</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Scena %1</translation>
    </message>
    <message>
        <source>A sheet is written as .pdf, .png or .svg</source>
        <translation>Una scheda si salva come .pdf, .png o .svg</translation>
    </message>
    <message>
        <source>%1 in scene %2: %3</source>
        <extracomment>A caption cut short on the sheet: the control, the scene&apos;s number, the caption</extracomment>
        <translation>%1 nella scena %2: %3</translation>
    </message>
</context>
<context>
    <name>nubi::SheetCommands</name>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Export Sheet</source>
        <translation>Esporta scheda</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Scene %1: %2</source>
        <translation>Scena %1: %2</translation>
    </message>
    <message>
        <source>All Scenes</source>
        <translation>Tutte le scene</translation>
    </message>
    <message>
        <source>&amp;Scenes</source>
        <translation>&amp;Scene</translation>
    </message>
    <message>
        <source>Four on one page</source>
        <translation>Quattro su una pagina</translation>
    </message>
    <message>
        <source>A page each</source>
        <translation>Una pagina ciascuna</translation>
    </message>
    <message>
        <source>&amp;All Scenes</source>
        <translation>&amp;Tutte le scene</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>Lettera USA</translation>
    </message>
    <message>
        <source>&amp;Paper</source>
        <translation>Ca&amp;rta</translation>
    </message>
    <message>
        <source>&amp;Export Sheet…</source>
        <translation>&amp;Esporta scheda…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>S&amp;tampa…</translation>
    </message>
    <message>
        <source>PDF document (*.pdf);;PNG image, 300 dpi (*.png);;SVG drawing (*.svg)</source>
        <translation>Documento PDF (*.pdf);;Immagine PNG, 300 dpi (*.png);;Disegno SVG (*.svg)</translation>
    </message>
    <message>
        <source>Some captions are too long for their place on the sheet and end in ….</source>
        <translation>Alcune didascalie sono troppo lunghe per il loro spazio sulla scheda e finiscono con ….</translation>
    </message>
</context>
<context>
    <name>nubi::TFormMain</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire il file «%1». %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Undo or Redo (%1) and the step it takes back (%2), as in &quot;Undo Knob-1 CC Number&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>This file holds %1 outside their ranges; it may not be a scene file. Check Mappings lists them.</source>
        <translation>Questo file contiene %1 fuori dai loro intervalli; forse non è un file di scene. «Verifica assegnazioni» li elenca.</translation>
    </message>
    <message>
        <source>1 value</source>
        <translation>1 valore</translation>
    </message>
    <message>
        <source>%1 values</source>
        <translation>%1 valori</translation>
    </message>
</context>
<context>
    <name>nubi::TransferProgress</name>
    <message>
        <source>Reading the scenes from the device…</source>
        <translation>Lettura delle scene dal dispositivo…</translation>
    </message>
    <message>
        <source>Reading the scenes again…</source>
        <translation>Nuova lettura delle scene…</translation>
    </message>
    <message>
        <source>Sending scenes to the device…</source>
        <translation>Invio delle scene al dispositivo…</translation>
    </message>
    <message>
        <source>Checking what the device holds…</source>
        <translation>Verifica del contenuto del dispositivo…</translation>
    </message>
    <message>
        <source>Checking what the device holds, again…</source>
        <translation>Nuova verifica del contenuto del dispositivo…</translation>
    </message>
</context>
</TS>
