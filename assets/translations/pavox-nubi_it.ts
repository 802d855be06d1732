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
