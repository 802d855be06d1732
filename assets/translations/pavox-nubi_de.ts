<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>nubi::About</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Version %1 für %2</translation>
    </message>
    <message>
        <source>About Pavox Nubi</source>
        <translation>Über Pavox Nubi</translation>
    </message>
    <message>
        <source>Copyright (C) 2004-2024 The Pavox Nubi editor developers. All rights reserved.</source>
        <translation>Copyright (C) 2004-2024 Die Entwickler des Pavox-Nubi-Editors. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>nubi::CompareDialog</name>
    <message>
        <source>Compare with Device</source>
        <translation>Mit Gerät vergleichen</translation>
    </message>
    <message>
        <source>Compare with File</source>
        <translation>Mit Datei vergleichen</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Bedienelement</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Use Device Values</source>
        <translation>Werte des Geräts übernehmen</translation>
    </message>
    <message>
        <source>Use File Values</source>
        <translation>Werte der Datei übernehmen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Takes the values of the selected rows, or of all rows when none is selected.</source>
        <translation>Übernimmt die Werte der ausgewählten Zeilen oder, wenn keine ausgewählt ist, aller Zeilen.</translation>
    </message>
    <message>
        <source>device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>The editor and the %1 hold the same settings.</source>
        <translation>Editor und %1 enthalten dieselben Einstellungen.</translation>
    </message>
    <message>
        <source>1 setting differs between the editor and the %1.</source>
        <translation>1 Einstellung unterscheidet sich zwischen Editor und %1.</translation>
    </message>
    <message>
        <source>%1 settings differ between the editor and the %2.</source>
        <translation>%1 Einstellungen unterscheiden sich zwischen Editor und %2.</translation>
    </message>
</context>
<context>
    <name>nubi::Comparison</name>
    <message>
        <source>Compare with File</source>
        <translation>Mit Datei vergleichen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The editor and the device hold the same scenes.</source>
        <translation>Editor und Gerät enthalten dieselben Szenen.</translation>
    </message>
    <message>
        <source>The editor and the file hold the same scenes.</source>
        <translation>Editor und Datei enthalten dieselben Szenen.</translation>
    </message>
    <message>
        <source>Use Device Values</source>
        <translation>Werte des Geräts übernehmen</translation>
    </message>
    <message>
        <source>Use File Values</source>
        <translation>Werte der Datei übernehmen</translation>
    </message>
</context>
<context>
    <name>nubi::Device</name>
    <message>
        <source>No MIDI system could be opened (none).</source>
        <translation>Es ließ sich kein MIDI-System öffnen (keines).</translation>
    </message>
    <message>
        <source>No MIDI system could be opened (%1).</source>
        <translation>Es ließ sich kein MIDI-System öffnen (%1).</translation>
    </message>
    <message>
        <source>No port answered: the MIDI system lists no output and input to try.</source>
        <translation>Kein Anschluss hat geantwortet: Das MIDI-System führt keinen Ausgang und Eingang, die sich versuchen ließen.</translation>
    </message>
    <message>
        <source>No port answered: 1 output/input pair was tried. Check that the device is connected by USB.</source>
        <translation>Kein Anschluss hat geantwortet: 1 Ausgangs-/Eingangspaar wurde versucht. Prüfen Sie, ob das Gerät über USB angeschlossen ist.</translation>
    </message>
    <message>
        <source>No port answered: %1 output/input pairs were tried. Check that the device is connected by USB.</source>
        <translation>Kein Anschluss hat geantwortet: %1 Ausgangs-/Eingangspaare wurden versucht. Prüfen Sie, ob das Gerät über USB angeschlossen ist.</translation>
    </message>
    <message>
        <source>The device answered on &quot;%1&quot;; &quot;%2&quot;, where it answered before, did not.</source>
        <translation>Das Gerät hat an „%1“ geantwortet; an „%2“, wo es zuvor geantwortet hatte, nicht.</translation>
    </message>
    <message>
        <source>Other MIDI messages arrived during the read (a control was moved, or another program sent MIDI). Trying again without touching the device helps.</source>
        <translation>Während des Lesens kamen andere MIDI-Meldungen an (ein Bedienelement wurde bewegt, oder ein anderes Programm hat MIDI gesendet). Ein neuer Versuch, ohne das Gerät zu berühren, hilft.</translation>
    </message>
    <message>
        <source>Other MIDI messages arrived during the send (a control was moved, or another program sent MIDI). Trying again without touching the device helps.</source>
        <translation>Während des Sendens kamen andere MIDI-Meldungen an (ein Bedienelement wurde bewegt, oder ein anderes Programm hat MIDI gesendet). Ein neuer Versuch, ohne das Gerät zu berühren, hilft.</translation>
    </message>
    <message>
        <source>The device stopped answering at byte %1 of %2. Check the USB cable and try again; if it happens again, unplug the device and plug it in again.</source>
        <translation>Das Gerät antwortete ab Byte %1 von %2 nicht mehr. Prüfen Sie das USB-Kabel und versuchen Sie es erneut; geschieht es wieder, ziehen Sie das Gerät ab und stecken Sie es wieder an.</translation>
    </message>
    <message>
        <source>The device stopped answering. Check the USB cable and try again.</source>
        <translation>Das Gerät antwortet nicht mehr. Prüfen Sie das USB-Kabel und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The device answered out of turn.</source>
        <translation>Das Gerät hat außer der Reihe geantwortet.</translation>
    </message>
    <message>
        <source>The MIDI system did not take a message.</source>
        <translation>Das MIDI-System hat eine Meldung nicht angenommen.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Das Gerät wird von einem anderen Programm verwendet.</translation>
    </message>
</context>
<context>
    <name>nubi::DeviceCommands</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>SceneDataLen must lie between %1 and %2.</source>
        <translation>SceneDataLen muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>Pavox Nubi Device is not exist.</source>
        <translation>Kein Pavox-Nubi-Gerät gefunden.</translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <translation>%1 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Are you sure to read data from device?</source>
        <translation>Daten wirklich vom Gerät lesen?</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>Lesen der Daten</translation>
    </message>
    <message>
        <source>Read data OK.</source>
        <translation>Daten erfolgreich gelesen.</translation>
    </message>
    <message>
        <source>Are you sure to send data?</source>
        <translation>Daten wirklich senden?</translation>
    </message>
    <message>
        <source>Send data</source>
        <translation>Senden der Daten</translation>
    </message>
    <message>
        <source>Send data OK.</source>
        <translation>Daten erfolgreich gesendet.</translation>
    </message>
    <message>
        <source>1 setting differs</source>
        <translation>1 Einstellung weicht ab</translation>
    </message>
    <message>
        <source>%1 settings differ</source>
        <translation>%1 Einstellungen weichen ab</translation>
    </message>
    <message>
        <source>Reading again: %p%</source>
        <translation>Erneut lesen: %p%</translation>
    </message>
    <message>
        <source>Checking: %p%</source>
        <translation>Prüfen: %p%</translation>
    </message>
    <message>
        <source>Checking again: %p%</source>
        <translation>Erneut prüfen: %p%</translation>
    </message>
    <message>
        <source>The scenes could not be read back for checking.</source>
        <translation>Die Szenen ließen sich zur Prüfung nicht zurücklesen.</translation>
    </message>
    <message>
        <source>Send Again</source>
        <translation>Erneut senden</translation>
    </message>
    <message>
        <source>Show Differences</source>
        <translation>Unterschiede zeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Send data failed.</source>
        <translation>Senden fehlgeschlagen.</translation>
    </message>
    <message>
        <source>%1 on the device: it did not store what was sent. Sending again often helps.</source>
        <translation>%1 auf dem Gerät: Es hat nicht gespeichert, was gesendet wurde. Erneutes Senden hilft oft.</translation>
    </message>
    <message>
        <source>Only the first %1 of the device&apos;s %2 bytes were read (SceneDataLen); the settings after them were not compared.</source>
        <translation>Nur die ersten %1 der %2 Bytes des Geräts wurden gelesen (SceneDataLen); die Einstellungen danach wurden nicht verglichen.</translation>
    </message>
</context>
<context>
    <name>nubi::DeviceFollow</name>
    <message>
        <source>No device has been found yet.</source>
        <translation>Es wurde noch kein Gerät gefunden.</translation>
    </message>
    <message>
        <source>The device&apos;s input &quot;%1&quot; is not there.</source>
        <translation>Der Eingang „%1“ des Geräts ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The device&apos;s input &quot;%1&quot; did not open.</source>
        <translation>Der Eingang „%1“ des Geräts ließ sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source> Follow Device listens once Read or Send Scene Data has found it.</source>
        <translation> „Gerät folgen“ hört zu, sobald „Szenendaten lesen“ oder „Szenendaten senden“ es gefunden hat.</translation>
    </message>
    <message>
        <source>Listening to &quot;%1&quot;.</source>
        <translation>Empfange von „%1“.</translation>
    </message>
    <message>
        <source>Not listening.</source>
        <translation>Kein Empfang.</translation>
    </message>
    <message>
        <source>Not listening: no device has been found yet; Read or Send Scene Data finds it.</source>
        <translation>Kein Empfang: Es wurde noch kein Gerät gefunden; „Szenendaten lesen“ oder „senden“ findet es.</translation>
    </message>
    <message>
        <source>Not listening: the device&apos;s input &quot;%1&quot; is not there.</source>
        <translation>Kein Empfang: Der Eingang „%1“ des Geräts ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>Not listening: the device&apos;s input &quot;%1&quot; did not open.</source>
        <translation>Kein Empfang: Der Eingang „%1“ des Geräts ließ sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Not listening while a transfer runs.</source>
        <translation>Kein Empfang während einer Übertragung.</translation>
    </message>
    <message>
        <source> %1 messages came faster than the window could take them and were lost.</source>
        <translation> %1 Meldungen kamen schneller, als das Fenster sie annehmen konnte, und gingen verloren.</translation>
    </message>
    <message>
        <source>The device&apos;s port is gone.</source>
        <translation>Der Anschluss des Geräts ist verschwunden.</translation>
    </message>
    <message>
        <source>Not listening: the device&apos;s port is gone.</source>
        <translation>Kein Empfang: Der Anschluss des Geräts ist verschwunden.</translation>
    </message>
</context>
<context>
    <name>nubi::FileCommands</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>*.nubi Pavox nubi File (*.nubi)</source>
        <translation>*.nubi Pavox-nubi-Datei (*.nubi)</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainCommands</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Paste onto %1</source>
        <translation>Einfügen in %1</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Read Scene Data</source>
        <translation>Szenendaten lesen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The scenes hold %1 values outside their ranges, as read from a file that may not be a scene file. Send them to the device anyway?</source>
        <translation>Die Szenen enthalten %1 Werte außerhalb ihrer Bereiche, gelesen aus einer Datei, die womöglich keine Szenendatei ist. Trotzdem an das Gerät senden?</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainCompanion</name>
    <message>
        <source>Check Mappings</source>
        <translation>Zuordnungen prüfen</translation>
    </message>
    <message>
        <source>No two controls of a scene send the same message, and every value lies within its range.</source>
        <translation>Keine zwei Bedienelemente einer Szene senden dieselbe Meldung, und jeder Wert liegt in seinem Bereich.</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainGuide</name>
    <message>
        <source>To bring your device&apos;s scenes into the editor, connect it by USB and choose Communication → Read Scene Data (Ctrl+L). No device at hand? Start nubi-virtual-device in a terminal and read from it. Help → Getting Started (F1) tells more.</source>
        <translation>Um die Szenen Ihres Geräts in den Editor zu holen, schließen Sie es per USB an und wählen Sie Kommunikation → Szenendaten lesen (Strg+L). Kein Gerät zur Hand? Starten Sie nubi-virtual-device in einem Terminal und lesen Sie davon. Hilfe → Erste Schritte (F1) erklärt mehr.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainLibrary</name>
    <message>
        <source>Load %1 into Scene %2</source>
        <translation>%1 in Szene %2 laden</translation>
    </message>
    <message>
        <source>Scene Library Folder</source>
        <translation>Ordner der Szenenbibliothek</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainOverlay</name>
    <message>
        <source>Scene %1</source>
        <translation>Szene %1</translation>
    </message>
    <message>
        <source>Scene %1: %2</source>
        <translation>Szene %1: %2</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>Rot %1, Grün %2, Blau %3</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainPadColours</name>
    <message>
        <source>%1 Colour</source>
        <translation>%1 Farbe</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainUi</name>
    <message>
        <source>Display Select</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Szene %1</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>%1 schrittweise ändern</translation>
    </message>
    <message>
        <source>Pad colour</source>
        <translation>Pad-Farbe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Copy &amp;Scene</source>
        <translation>&amp;Szene kopieren</translation>
    </message>
    <message>
        <source>Paste Sc&amp;ene</source>
        <translation>Szene ei&amp;nfügen</translation>
    </message>
    <message>
        <source>S&amp;wap Scenes…</source>
        <translation>Szenen &amp;tauschen…</translation>
    </message>
    <message>
        <source>Check &amp;Mappings…</source>
        <translation>&amp;Zuordnungen prüfen…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Scene &amp;Library</source>
        <translation>Szenen&amp;bibliothek</translation>
    </message>
    <message>
        <source>&amp;Communication</source>
        <translation>&amp;Kommunikation</translation>
    </message>
    <message>
        <source>&amp;Read Scene Data</source>
        <translation>Szenendaten &amp;lesen</translation>
    </message>
    <message>
        <source>&amp;Send Scene Data</source>
        <translation>Szenendaten &amp;senden</translation>
    </message>
    <message>
        <source>Compare with &amp;Device</source>
        <translation>Mit &amp;Gerät vergleichen</translation>
    </message>
    <message>
        <source>&amp;Verify After Send</source>
        <translation>Nach dem Senden &amp;prüfen</translation>
    </message>
    <message>
        <source>&amp;Follow Device</source>
        <translation>Gerät &amp;folgen</translation>
    </message>
    <message>
        <source>&amp;MIDI Monitor</source>
        <translation>&amp;MIDI-Monitor</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Compare with &amp;File…</source>
        <translation>Mit Datei &amp;vergleichen…</translation>
    </message>
    <message>
        <source>CONTROL</source>
        <translation>REGLER</translation>
    </message>
    <message>
        <source>&amp;Getting Started</source>
        <translation>&amp;Erste Schritte</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Picks the pad&apos;s colour in the colour dialog.</source>
        <translation>Wählt die Farbe des Pads im Farbdialog.</translation>
    </message>
    <message>
        <source>Choose pad colour</source>
        <translation>Pad-Farbe wählen</translation>
    </message>
    <message>
        <source>Colours the pads light in well.</source>
        <translation>Farben, in denen die Pads gut leuchten.</translation>
    </message>
    <message>
        <source>&amp;Communication (Following)</source>
        <translation>&amp;Kommunikation (folgt)</translation>
    </message>
</context>
<context>
    <name>nubi::GettingStarted</name>
    <message>
        <source>Getting Started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Choose scene 1 … 4</source>
        <translation>Szene 1 … 4 wählen</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>Next or previous field: the control list, the panel, the display selector, the scene button that is down</source>
        <translation>Nächstes oder voriges Feld: die Liste der Bedienelemente, das Feld, die Anzeigeauswahl, die gedrückte Szenentaste</translation>
    </message>
    <message>
        <source>Arrow keys, Space</source>
        <translation>Pfeiltasten, Leertaste</translation>
    </message>
    <message>
        <source>Move between the scene buttons and press one</source>
        <translation>Zwischen den Szenentasten wechseln und eine drücken</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Eingabetaste</translation>
    </message>
    <message>
        <source>End a typed value: the next change is a step of its own</source>
        <translation>Einen getippten Wert abschließen: die nächste Änderung ist ein eigener Schritt</translation>
    </message>
    <message>
        <source>Alt + underlined letter</source>
        <translation>Alt + unterstrichener Buchstabe</translation>
    </message>
    <message>
        <source>Open a menu</source>
        <translation>Ein Menü öffnen</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Befehlszeile</translation>
    </message>
    <message>
        <source>The last writes a sheet (below) and exits, without a window and without a display.</source>
        <translation>Die letzte schreibt eine Übersicht (siehe unten) und beendet sich, ohne Fenster und ohne Bildschirm.</translation>
    </message>
    <message>
        <source>The command line is read before the window system is started, so `--help`, `--version` and every usage error work without a display. An unknown option, an option without its value or a second file is a one-line message on stderr and exit status 2. Qt&apos;s own options (`-platform`, `-style`, `-reverse`, ...) are passed on to Qt.</source>
        <translation>Die Befehlszeile wird gelesen, bevor das Fenstersystem startet; `--help`, `--version` und jeder Aufruffehler funktionieren also ohne Bildschirm. Eine unbekannte Option, eine Option ohne ihren Wert oder eine zweite Datei ergibt eine einzeilige Meldung auf stderr und den Exit-Status 2. Qts eigene Optionen (`-platform`, `-style`, `-reverse`, ...) werden an Qt weitergegeben.</translation>
    </message>
    <message>
        <source>Reading and sending</source>
        <translation>Lesen und Senden</translation>
    </message>
    <message>
        <source>Connect the device by USB, then choose **Communication → Read Scene Data** (Ctrl+L) to bring its four scenes into the editor, or **Send Scene Data** (Ctrl+T) to put the editor&apos;s four scenes on the device. The editor finds the device by itself before every transfer, so it may be plugged in while the editor runs. A read replaces all four scenes of the editor (Undo takes it back); a send asks first and, with **Verify After Send** on, reads the scenes back and says &quot;Send data OK.&quot; only when the device holds what was sent. **Compare with Device** (Ctrl+D) lists what differs without changing anything. &quot;Pavox Nubi Device is not exist.&quot; means that no MIDI port answered: check the USB cable, and that no other program is using the device. To try the editor without the hardware, start `nubi-virtual-device` in a terminal: it plays the device behind a pair of virtual MIDI ports and starts with the default scenes.</source>
        <translation>Schließen Sie das Gerät per USB an und wählen Sie dann **Kommunikation → Szenendaten lesen** (Strg+L), um seine vier Szenen in den Editor zu holen, oder **Szenendaten senden** (Strg+T), um die vier Szenen des Editors auf das Gerät zu übertragen. Der Editor sucht das Gerät vor jeder Übertragung selbst; es darf also angeschlossen werden, während der Editor läuft. Das Lesen ersetzt alle vier Szenen des Editors (Rückgängig nimmt es zurück); das Senden fragt vorher und liest die Szenen bei eingeschaltetem **Nach dem Senden prüfen** zurück und meldet „Daten erfolgreich gesendet.“ nur, wenn das Gerät enthält, was gesendet wurde. **Mit Gerät vergleichen** (Strg+D) listet die Unterschiede auf, ohne etwas zu ändern. „Kein Pavox-Nubi-Gerät gefunden.“ bedeutet, dass kein MIDI-Port geantwortet hat: Prüfen Sie das USB-Kabel und ob ein anderes Programm das Gerät belegt. Um den Editor ohne die Hardware auszuprobieren, starten Sie `nubi-virtual-device` in einem Terminal: Es spielt das Gerät hinter einem Paar virtueller MIDI-Ports und startet mit den Standardszenen.</translation>
    </message>
    <message>
        <source>While a transfer runs, a small window over the editor says what it does and how far it has got (&quot;Sending scenes to the device… 44 %&quot;, then &quot;Checking what the device holds… 80 %&quot;). When a transfer fails, the message says why and what to try: other MIDI messages came in during it (a control was moved), or the device stopped answering at byte N. When the device does not hold what was sent, &quot;Send data failed.&quot; offers **Send Again** beside **Show Differences**.</source>
        <translation>Während einer Übertragung zeigt ein kleines Fenster über dem Editor, was gerade geschieht und wie weit es ist („Die Szenen werden an das Gerät gesendet… 44 %“, dann „Es wird geprüft, was das Gerät enthält… 80 %“). Schlägt eine Übertragung fehl, nennt die Meldung den Grund und was zu tun ist: Während der Übertragung kamen andere MIDI-Meldungen an (ein Bedienelement wurde bewegt), oder das Gerät antwortete ab Byte N nicht mehr. Enthält das Gerät nicht, was gesendet wurde, bietet „Senden fehlgeschlagen.“ **Erneut senden** neben **Unterschiede zeigen** an.</translation>
    </message>
    <message>
        <source>A file of 3,920 bytes or more opens as scenes whatever it holds. When it holds values that no editor offers, the editor says so once after Open (&quot;This file holds 212 values outside their ranges; it may not be a scene file. Check Mappings lists them.&quot;) and Send asks once more before it puts such scenes on the device.</source>
        <translation>Eine Datei ab 3.920 Bytes öffnet sich als Szenen, was immer sie enthält. Enthält sie Werte, die kein Eingabefeld anbietet, sagt der Editor das einmal nach dem Öffnen („Diese Datei enthält 212 Werte außerhalb ihrer Bereiche; sie ist womöglich keine Szenendatei. ‚Zuordnungen prüfen‘ listet sie auf.“), und Senden fragt noch einmal nach, bevor es solche Szenen auf das Gerät überträgt.</translation>
    </message>
    <message>
        <source>**Help → Getting Started** (F1) shows these sections of this README with a list of every keyboard shortcut as the menus have them; at the very first start a short hint over the picture points at Read Scene Data and the virtual device (Escape or &quot;Got it&quot; closes it).</source>
        <translation>**Hilfe → Erste Schritte** (F1) zeigt diese Abschnitte der README mit einer Liste aller Tastenkürzel, wie die Menüs sie haben; beim allerersten Start weist ein kurzer Hinweis über dem Bild auf „Szenendaten lesen“ und das virtuelle Gerät hin (Esc oder „Verstanden“ schließt ihn).</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Number fields take only what can form a number (decimal, or hexadecimal after `$`, `x` or `0x`) and turn a number beyond their range into the bound as it is typed; the pad number entry does the same while it shows a controller number, and stores 0 to 127 either way. The scene name field takes up to 12 printable ASCII characters, and a new name clears what an older, longer name left in the record. The pads on the device picture light in their scene&apos;s colours, and the pad panel shows the selected pad&apos;s colour beside its three colour lists. Below them, a palette of eight colours the pads light in well (red, orange, yellow, green, cyan, blue, magenta, white) sets all three levels with one click (or the arrow keys and Space), and &quot;Choose…&quot; opens the colour dialog at the pad&apos;s colour and maps the choice to the device&apos;s levels 0 to 127 of each channel; either is one step that Undo takes back. A selected pad is filled with the highlight as a selected knob is, its light a ring inside it.</source>
        <translation>Zahlenfelder nehmen nur an, was eine Zahl ergeben kann (dezimal oder hexadezimal nach `$`, `x` oder `0x`), und machen aus einer Zahl außerhalb ihres Bereichs schon beim Tippen die Grenze; die Eingabe der Pad-Nummer tut dasselbe, solange sie eine Controller-Nummer zeigt, und speichert in jedem Fall 0 bis 127. Das Feld für den Szenennamen nimmt bis zu 12 druckbare ASCII-Zeichen an, und ein neuer Name löscht, was ein älterer, längerer Name im Datensatz hinterlassen hat. Die Pads auf dem Gerätebild leuchten in den Farben ihrer Szene, und das Pad-Feld zeigt die Farbe des gewählten Pads neben seinen drei Farblisten. Darunter setzt eine Palette von acht Farben, in denen die Pads gut leuchten (Rot, Orange, Gelb, Grün, Cyan, Blau, Magenta, Weiß), alle drei Stufen mit einem Klick (oder mit den Pfeiltasten und der Leertaste), und „Wählen…“ öffnet den Farbdialog mit der Farbe des Pads und bildet die Wahl auf die Stufen 0 bis 127 des Geräts für jeden Farbkanal ab; beides ist ein Schritt, den Rückgängig zurücknimmt. Ein gewähltes Pad wird wie ein gewählter Regler mit der Hervorhebungsfarbe gefüllt, sein Licht als Ring darin.</translation>
    </message>
    <message>
        <source>The window&apos;s own areas (the blue around the picture, the scene bar and the frames of the scene buttons, the &quot;CONTROL&quot; area) take their colours from the desktop&apos;s palette: with a light one they look as they always did, with a dark one (text lighter than the window) the blue turns dark and the frames follow the palette, so that its light text stays readable; a change of theme reaches an open window. The captions over the picture keep their colours.</source>
        <translation>Die eigenen Flächen des Fensters (das Blau um das Bild, die Szenenleiste und die Rahmen der Szenentasten, der Bereich „REGLER“) nehmen ihre Farben aus der Palette des Desktops: Mit einer hellen sehen sie aus wie immer, mit einer dunklen (Text heller als das Fenster) wird das Blau dunkel und die Rahmen folgen der Palette, damit ihr heller Text lesbar bleibt; ein Wechsel des Designs erreicht auch ein offenes Fenster. Die Beschriftungen über dem Bild behalten ihre Farben.</translation>
    </message>
    <message>
        <source>From the keyboard: the menus open with Alt and their underlined letters; Tab runs through the list, the panel, the display selector and the scene button that is down (the arrow keys move to the others, Space presses one), and Ctrl+1 to Ctrl+4 choose a scene from anywhere. Escape, Enter or Space close the About window; Escape closes the MIDI Monitor. A drop-down list takes the mouse wheel only while it has the focus, and so does a number field. Every editor carries its caption as its accessible name, and the captions on the picture read as, for example, &quot;Knob-1: CC 74&quot;.</source>
        <translation>Mit der Tastatur: Die Menüs öffnen sich mit Alt und ihren unterstrichenen Buchstaben; Tab läuft durch die Liste, das Feld, die Anzeigeauswahl und die gedrückte Szenentaste (die Pfeiltasten wechseln zu den anderen, die Leertaste drückt eine), und Strg+1 bis Strg+4 wählen von überall eine Szene. Esc, Eingabe oder Leertaste schließen das Fenster „Über“; Esc schließt den MIDI-Monitor. Eine Auswahlliste nimmt das Mausrad nur an, solange sie den Fokus hat, ebenso ein Zahlenfeld. Jedes Eingabefeld trägt seine Beschriftung als zugänglichen Namen, und die Beschriftungen auf dem Bild lesen sich zum Beispiel als „Regler-1: CC 74“.</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Unsaved changes and undo</source>
        <translation>Ungespeicherte Änderungen und Rückgängig</translation>
    </message>
    <message>
        <source>The title shows the scene file&apos;s name (or &quot;Untitled&quot;), a `*` while there are unsaved changes, and &quot;Pavox Nubi&quot;. Unsaved means the four scenes differ from what they were when last dealt with: at start-up, New, Open, Save, Save as and a completed Read Scene Data. Selecting controls, switching scenes and choosing a display mode change nothing, so Quit then asks nothing; undoing back to the saved state clears the mark again. When an editor corrects a stored value as it shows it (a number beyond its field&apos;s range), the correction is not counted as a change of the user&apos;s.</source>
        <translation>Der Titel zeigt den Namen der Szenendatei (oder „Unbenannt“), ein `*`, solange es ungespeicherte Änderungen gibt, und „Pavox Nubi“. Ungespeichert heißt, dass die vier Szenen von ihrem Stand beim letzten maßgeblichen Schritt abweichen: dem Start, Neu, Öffnen, Speichern, Speichern unter und einem vollständigen „Szenendaten lesen“. Bedienelemente wählen, Szenen wechseln und eine Anzeige wählen ändern nichts, also fragt Beenden dann nichts; Rückgängig bis zum gespeicherten Stand entfernt die Markierung wieder. Korrigiert ein Eingabefeld beim Anzeigen einen gespeicherten Wert (eine Zahl außerhalb des Bereichs des Felds), zählt die Korrektur nicht als Änderung des Benutzers.</translation>
    </message>
    <message>
        <source>Edit → Undo (Ctrl+Z) and Redo (Ctrl+Shift+Z or Ctrl+Y) take back every change to the scenes: an edit, a paste, New, Open and Read Scene Data; the menu names the step (&quot;Undo Knob-1 CC Number&quot;). Typing or stepping in a field is one step until Return is pressed or the focus moves on; each pick from a list is a step. An undo goes back to the scene and control where the change was made.</source>
        <translation>Bearbeiten → Rückgängig (Strg+Z) und Wiederherstellen (Strg+Umschalt+Z oder Strg+Y) nehmen jede Änderung an den Szenen zurück: eine Bearbeitung, ein Einfügen, Neu, Öffnen und „Szenendaten lesen“; das Menü nennt den Schritt („Rückgängig: Regler-1 CC-Nummer“). Tippen oder schrittweises Ändern in einem Feld ist ein Schritt, bis die Eingabetaste gedrückt wird oder der Fokus weiterwandert; jede Wahl aus einer Liste ist ein Schritt. Ein Rückgängig kehrt zu der Szene und dem Bedienelement zurück, wo die Änderung gemacht wurde.</translation>
    </message>
    <message>
        <source>The editor speaks English, German, French, Spanish, Italian, Brazilian Portuguese and Japanese. It follows the system&apos;s language (`LANGUAGE`, then `LC_ALL`, `LC_MESSAGES` and `LANG`, as Qt reads them): the first language of the system&apos;s list that the editor has, English when the first one it has is English or none fits; any Portuguese gets the Brazilian one. View → Language overrides that with one of the languages, each listed in its own name, or goes back to &quot;System Language&quot;; the choice is kept in the settings (`View/Language`) and shows from the next start on, which the editor says when it is made. Qt&apos;s own buttons and file dialogs follow where the system has Qt&apos;s translations (Debian: `qt6-translations-l10n`). The Japanese texts need a font with Japanese glyphs (`fonts-droid-fallback`, which the package recommends). `nubi` and the command line stay English, a sheet written by `--export-sheet` too (File → Export Sheet… and Print… write it in the editor&apos;s language). Help → Getting Started, made from this README, is in the editor&apos;s language; a paragraph changed here since it was last translated shows in English.</source>
        <translation>Der Editor spricht Englisch, Deutsch, Französisch, Spanisch, Italienisch, brasilianisches Portugiesisch und Japanisch. Er folgt der Sprache des Systems (`LANGUAGE`, dann `LC_ALL`, `LC_MESSAGES` und `LANG`, wie Qt sie liest): der ersten Sprache in der Liste des Systems, die der Editor hat, Englisch, wenn die erste vorhandene Englisch ist oder keine passt; jedes Portugiesisch erhält das brasilianische. Ansicht → Sprache setzt stattdessen eine der Sprachen, jede in ihrem eigenen Namen aufgeführt, oder kehrt zu „Systemsprache“ zurück; die Wahl wird in den Einstellungen gespeichert (`View/Language`) und gilt ab dem nächsten Start, was der Editor bei der Wahl sagt. Qts eigene Schaltflächen und Dateidialoge folgen, wo das System Qts Übersetzungen hat (Debian: `qt6-translations-l10n`). Die japanischen Texte brauchen eine Schrift mit japanischen Zeichen (`fonts-droid-fallback`, die das Paket empfiehlt). `nubi` und die Befehlszeile bleiben englisch, ebenso eine mit `--export-sheet` geschriebene Übersicht (Datei → Übersicht exportieren… und Drucken… schreiben sie in der Sprache des Editors). Hilfe → Erste Schritte, aus der README erzeugt, erscheint in der Sprache des Editors; ein Absatz, der sich dort seit seiner letzten Übersetzung geändert hat, erscheint auf Englisch.</translation>
    </message>
</context>
<context>
    <name>nubi::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The new language is shown when Pavox Nubi is next started.</source>
        <translation>Die neue Sprache erscheint beim nächsten Start von Pavox Nubi.</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>&amp;Systemsprache</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>&amp;Sprache</translation>
    </message>
</context>
<context>
    <name>nubi::LibraryScan</name>
    <message>
        <source>Not a regular file.</source>
        <translation>Keine reguläre Datei.</translation>
    </message>
</context>
<context>
    <name>nubi::MappingsDialog</name>
    <message>
        <source>Check Mappings</source>
        <translation>Zuordnungen prüfen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No two controls of a scene send the same message, and every value lies within its range.</source>
        <translation>Keine zwei Bedienelemente einer Szene senden dieselbe Meldung, und jeder Wert liegt in seinem Bereich.</translation>
    </message>
    <message>
        <source>Select a row to show its control.</source>
        <translation>Wählen Sie eine Zeile, um ihr Bedienelement zu zeigen.</translation>
    </message>
</context>
<context>
    <name>nubi::MidiMonitor</name>
    <message>
        <source>MIDI Monitor</source>
        <translation>MIDI-Monitor</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Holds what arrives until Resume, so that the rows stand still.</source>
        <translation>Hält fest, was ankommt, bis „Weiter“, damit die Zeilen stillstehen.</translation>
    </message>
    <message>
        <source>Paused — %1 held</source>
        <translation>Angehalten — %1 zurückgehalten</translation>
    </message>
    <message>
        <source>, %1 older ones let go</source>
        <translation>, %1 ältere verworfen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>nubi::OverlayCaption</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>nubi::PadPalette</name>
    <message>
        <source>Pad colours</source>
        <translation>Pad-Farben</translation>
    </message>
</context>
<context>
    <name>nubi::Scene</name>
    <message>
        <source>Moment</source>
        <extracomment>&quot;Momentary&quot; on a pad&apos;s caption, 65 pixels wide, two lines</extracomment>
        <translation>Taster</translation>
    </message>
    <message>
        <source>Mome</source>
        <extracomment>&quot;Momentary&quot; on a key&apos;s caption, 39 pixels wide</extracomment>
        <translation>Tast</translation>
    </message>
    <message>
        <source>Togg</source>
        <extracomment>&quot;Toggle&quot; on a key&apos;s caption, 39 pixels wide</extracomment>
        <translation>Scha</translation>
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
        <translation>U/L</translation>
    </message>
    <message>
        <source>U/R</source>
        <extracomment>Upper/Right: the first line of a knob&apos;s or slider&apos;s caption on the picture, 46 pixels wide</extracomment>
        <translation>O/R</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>MIDI Channel</source>
        <translation>MIDI-Kanal</translation>
    </message>
    <message>
        <source>Assign Type</source>
        <translation>Zuweisung</translation>
    </message>
    <message>
        <source>CC/Note Number</source>
        <translation>CC/Noten-Nr.</translation>
    </message>
    <message>
        <source>Lower/Left Value</source>
        <translation>Wert unten/links</translation>
    </message>
    <message>
        <source>Upper/Right Value</source>
        <translation>Wert oben/rechts</translation>
    </message>
    <message>
        <source>Button Behavior</source>
        <translation>Tastenverhalten</translation>
    </message>
    <message>
        <source>Off Value</source>
        <translation>Aus-Wert</translation>
    </message>
    <message>
        <source>On Value</source>
        <translation>Ein-Wert</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Group Common-</source>
        <translation>Gruppe allg.-</translation>
    </message>
    <message>
        <source>Knob-</source>
        <translation>Regler-</translation>
    </message>
    <message>
        <source>Slider-</source>
        <translation>Fader-</translation>
    </message>
    <message>
        <source>Trigger Pad-</source>
        <translation>Trigger-Pad-</translation>
    </message>
    <message>
        <source>Key-</source>
        <translation>Taste-</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Const</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>No Assign</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Control Change</source>
        <translation>Control Change</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>Taster</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>Scene Name</source>
        <translation>Szenenname</translation>
    </message>
    <message>
        <source>Global MIDI Ch</source>
        <translation>Globaler MIDI-Kanal</translation>
    </message>
    <message>
        <source>Piano Key CC# Ch</source>
        <translation>Tasten-CC#-Kanal</translation>
    </message>
    <message>
        <source>Pitch Bend Speed</source>
        <translation>Pitch-Bend-Tempo</translation>
    </message>
    <message>
        <source>Key Transpose</source>
        <translation>Transponierung</translation>
    </message>
    <message>
        <source>Key Velocity Curve</source>
        <translation>Tasten-Anschlag</translation>
    </message>
    <message>
        <source>Key Const Velocity</source>
        <translation>Tasten-Festwert</translation>
    </message>
    <message>
        <source>Pad Velocity Curve</source>
        <translation>Pad-Anschlag</translation>
    </message>
    <message>
        <source>Pad Const Velocity</source>
        <translation>Pad-Festwert</translation>
    </message>
    <message>
        <source>CC Number</source>
        <translation>CC-Nummer</translation>
    </message>
    <message>
        <source>ON Value</source>
        <translation>Ein-Wert</translation>
    </message>
    <message>
        <source>OFF Value</source>
        <translation>Aus-Wert</translation>
    </message>
    <message>
        <source>Key Behavior</source>
        <translation>Verhalten</translation>
    </message>
    <message>
        <source>Pad Behavior</source>
        <translation>Pad-Verhalten</translation>
    </message>
    <message>
        <source>CR</source>
        <extracomment>The red level of a pad&apos;s light: one or two letters beside its list</extracomment>
        <translation>R</translation>
    </message>
    <message>
        <source>CG</source>
        <extracomment>The green level of a pad&apos;s light</extracomment>
        <translation>G</translation>
    </message>
    <message>
        <source>CB</source>
        <extracomment>The blue level of a pad&apos;s light</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>note %1 on channel %2</source>
        <translation>Note %1 auf Kanal %2</translation>
    </message>
    <message>
        <source>CC %1 on channel %2</source>
        <translation>CC %1 auf Kanal %2</translation>
    </message>
    <message>
        <source>Scene %1: %2 both send %3</source>
        <translation>Szene %1: %2 senden beide %3</translation>
    </message>
    <message>
        <source>Scene %1: %2 all send %3</source>
        <translation>Szene %1: %2 senden alle %3</translation>
    </message>
    <message>
        <source>%1 length</source>
        <translation>%1 (Länge)</translation>
    </message>
    <message>
        <source>Scene %1: %2 %3 %4 is outside %5..%6</source>
        <translation>Szene %1: %2 %3 %4 liegt außerhalb von %5..%6</translation>
    </message>
    <message>
        <source> (stored %1)</source>
        <translation> (gespeichert %1)</translation>
    </message>
    <message>
        <source>Pad-</source>
        <translation>Pad-</translation>
    </message>
    <message>
        <source>not sent by any control of scene %1</source>
        <translation>von keinem Bedienelement der Szene %1 gesendet</translation>
    </message>
    <message>
        <source>%1 · Note %2 on · velocity %3</source>
        <translation>%1 · Note %2 an · Anschlag %3</translation>
    </message>
    <message>
        <source>%1 · Note %2 off · velocity %3</source>
        <translation>%1 · Note %2 aus · Anschlag %3</translation>
    </message>
    <message>
        <source>%1 · CC %2 · value %3</source>
        <translation>%1 · CC %2 · Wert %3</translation>
    </message>
    <message>
        <source>Scene Name bytes</source>
        <translation>Szenenname (Bytes)</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Unerwartetes Dateiende</translation>
    </message>
    <message>
        <source>File too large (more than 4 MB)</source>
        <translation>Datei zu groß (mehr als 4 MB)</translation>
    </message>
    <message>
        <source>Is a folder, not a file</source>
        <translation>Ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele geöffnete Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Ein-/Ausgabefehler %1</translation>
    </message>
</context>
<context>
    <name>nubi::SceneCommands</name>
    <message>
        <source>Paste Scene</source>
        <translation>Szene einfügen</translation>
    </message>
    <message>
        <source>Scene %1: %2</source>
        <translation>Szene %1: %2</translation>
    </message>
    <message>
        <source>Swap Scenes</source>
        <translation>Szenen tauschen</translation>
    </message>
    <message>
        <source>Swap scene %1 with:</source>
        <translation>Szene %1 tauschen mit:</translation>
    </message>
    <message>
        <source>Swap Scenes %1 and %2</source>
        <translation>Szenen %1 und %2 tauschen</translation>
    </message>
</context>
<context>
    <name>nubi::SceneLibrary</name>
    <message>
        <source> (template)</source>
        <translation> (Vorlage)</translation>
    </message>
    <message>
        <source>Scene Name</source>
        <translation>Szenenname</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>nubi::SceneLibraryWindow</name>
    <message>
        <source>Scene Library</source>
        <translation>Szenenbibliothek</translation>
    </message>
    <message>
        <source>Search scene and file names</source>
        <translation>Szenen- und Dateinamen durchsuchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Szenen</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation>&amp;Ordner...</translation>
    </message>
    <message>
        <source>&amp;Add Current Scene to Library</source>
        <translation>Aktuelle Szene zur Bibliothek &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Load into Scene %1</source>
        <translation>In Szene %1 &amp;laden</translation>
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
„%2“</translation>
    </message>
</context>
<context>
    <name>nubi::Sheet</name>
    <message>
        <source>Scene %1 · %2</source>
        <extracomment>The heading under a scene&apos;s name: its number and the display mode</extracomment>
        <translation>Szene %1 · %2</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Szene %1</translation>
    </message>
    <message>
        <source>A sheet is written as .pdf, .png or .svg</source>
        <translation>Eine Übersicht wird als .pdf, .png oder .svg geschrieben</translation>
    </message>
    <message>
        <source>%1 in scene %2: %3</source>
        <extracomment>A caption cut short on the sheet: the control, the scene&apos;s number, the caption</extracomment>
        <translation>%1 in Szene %2: %3</translation>
    </message>
</context>
<context>
    <name>nubi::SheetCommands</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Export Sheet</source>
        <translation>Übersicht exportieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Scene %1: %2</source>
        <translation>Szene %1: %2</translation>
    </message>
    <message>
        <source>All Scenes</source>
        <translation>Alle Szenen</translation>
    </message>
    <message>
        <source>&amp;Scenes</source>
        <translation>&amp;Szenen</translation>
    </message>
    <message>
        <source>Four on one page</source>
        <translation>Vier auf einer Seite</translation>
    </message>
    <message>
        <source>A page each</source>
        <translation>Je eine Seite</translation>
    </message>
    <message>
        <source>&amp;All Scenes</source>
        <translation>&amp;Alle Szenen</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>A&amp;nzeige</translation>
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
        <translation>Übersicht &amp;exportieren…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>PDF document (*.pdf);;PNG image, 300 dpi (*.png);;SVG drawing (*.svg)</source>
        <translation>PDF-Dokument (*.pdf);;PNG-Bild, 300 dpi (*.png);;SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>Some captions are too long for their place on the sheet and end in ….</source>
        <translation>Einige Beschriftungen sind zu lang für ihren Platz auf der Übersicht und enden mit ….</translation>
    </message>
</context>
<context>
    <name>nubi::TFormMain</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ lässt sich nicht öffnen. %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Undo or Redo (%1) and the step it takes back (%2), as in &quot;Undo Knob-1 CC Number&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>This file holds %1 outside their ranges; it may not be a scene file. Check Mappings lists them.</source>
        <translation>Diese Datei enthält %1 außerhalb ihrer Bereiche; sie ist womöglich keine Szenendatei. „Zuordnungen prüfen“ listet sie auf.</translation>
    </message>
    <message>
        <source>1 value</source>
        <translation>1 Wert</translation>
    </message>
    <message>
        <source>%1 values</source>
        <translation>%1 Werte</translation>
    </message>
</context>
<context>
    <name>nubi::TransferProgress</name>
    <message>
        <source>Reading the scenes from the device…</source>
        <translation>Die Szenen werden vom Gerät gelesen…</translation>
    </message>
    <message>
        <source>Reading the scenes again…</source>
        <translation>Die Szenen werden erneut gelesen…</translation>
    </message>
    <message>
        <source>Sending scenes to the device…</source>
        <translation>Die Szenen werden an das Gerät gesendet…</translation>
    </message>
    <message>
        <source>Checking what the device holds…</source>
        <translation>Es wird geprüft, was das Gerät enthält…</translation>
    </message>
    <message>
        <source>Checking what the device holds, again…</source>
        <translation>Es wird erneut geprüft, was das Gerät enthält…</translation>
    </message>
</context>
</TS>
