<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>nubi::About</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Versión %1 para %2</translation>
    </message>
    <message>
        <source>About Pavox Nubi</source>
        <translation>Acerca de Pavox Nubi</translation>
    </message>
    <message>
        <source>Copyright (C) 2004-2024 The Pavox Nubi editor developers. All rights reserved.</source>
        <translation>Copyright (C) 2004-2024 Los desarrolladores del editor Pavox Nubi. Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>nubi::CompareDialog</name>
    <message>
        <source>Compare with Device</source>
        <translation>Comparar con el dispositivo</translation>
    </message>
    <message>
        <source>Compare with File</source>
        <translation>Comparar con archivo</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Escena</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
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
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Use Device Values</source>
        <translation>Usar valores del dispositivo</translation>
    </message>
    <message>
        <source>Use File Values</source>
        <translation>Usar valores del archivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Takes the values of the selected rows, or of all rows when none is selected.</source>
        <translation>Toma los valores de las filas seleccionadas, o de todas si no hay ninguna seleccionada.</translation>
    </message>
    <message>
        <source>device</source>
        <translation>el dispositivo</translation>
    </message>
    <message>
        <source>file</source>
        <translation>el archivo</translation>
    </message>
    <message>
        <source>The editor and the %1 hold the same settings.</source>
        <translation>El editor y %1 tienen los mismos ajustes.</translation>
    </message>
    <message>
        <source>1 setting differs between the editor and the %1.</source>
        <translation>1 ajuste difiere entre el editor y %1.</translation>
    </message>
    <message>
        <source>%1 settings differ between the editor and the %2.</source>
        <translation>%1 ajustes difieren entre el editor y %2.</translation>
    </message>
</context>
<context>
    <name>nubi::Comparison</name>
    <message>
        <source>Compare with File</source>
        <translation>Comparar con archivo</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>The editor and the device hold the same scenes.</source>
        <translation>El editor y el dispositivo tienen las mismas escenas.</translation>
    </message>
    <message>
        <source>The editor and the file hold the same scenes.</source>
        <translation>El editor y el archivo tienen las mismas escenas.</translation>
    </message>
    <message>
        <source>Use Device Values</source>
        <translation>Usar valores del dispositivo</translation>
    </message>
    <message>
        <source>Use File Values</source>
        <translation>Usar valores del archivo</translation>
    </message>
</context>
<context>
    <name>nubi::Device</name>
    <message>
        <source>No MIDI system could be opened (none).</source>
        <translation>No se pudo abrir ningún sistema MIDI (ninguno).</translation>
    </message>
    <message>
        <source>No MIDI system could be opened (%1).</source>
        <translation>No se pudo abrir ningún sistema MIDI (%1).</translation>
    </message>
    <message>
        <source>No port answered: the MIDI system lists no output and input to try.</source>
        <translation>Ningún puerto respondió: el sistema MIDI no ofrece ninguna salida y entrada que probar.</translation>
    </message>
    <message>
        <source>No port answered: 1 output/input pair was tried. Check that the device is connected by USB.</source>
        <translation>Ningún puerto respondió: se probó 1 par de salida/entrada. Compruebe que el dispositivo está conectado por USB.</translation>
    </message>
    <message>
        <source>No port answered: %1 output/input pairs were tried. Check that the device is connected by USB.</source>
        <translation>Ningún puerto respondió: se probaron %1 pares de salida/entrada. Compruebe que el dispositivo está conectado por USB.</translation>
    </message>
    <message>
        <source>The device answered on &quot;%1&quot;; &quot;%2&quot;, where it answered before, did not.</source>
        <translation>El dispositivo respondió en «%1»; en «%2», donde respondía antes, no.</translation>
    </message>
    <message>
        <source>Other MIDI messages arrived during the read (a control was moved, or another program sent MIDI). Trying again without touching the device helps.</source>
        <translation>Llegaron otros mensajes MIDI durante la lectura (se movió un control u otro programa envió MIDI). Vuelva a intentarlo sin tocar el dispositivo.</translation>
    </message>
    <message>
        <source>Other MIDI messages arrived during the send (a control was moved, or another program sent MIDI). Trying again without touching the device helps.</source>
        <translation>Llegaron otros mensajes MIDI durante el envío (se movió un control u otro programa envió MIDI). Vuelva a intentarlo sin tocar el dispositivo.</translation>
    </message>
    <message>
        <source>The device stopped answering at byte %1 of %2. Check the USB cable and try again; if it happens again, unplug the device and plug it in again.</source>
        <translation>El dispositivo dejó de responder en el byte %1 de %2. Compruebe el cable USB y vuelva a intentarlo; si vuelve a ocurrir, desconecte el dispositivo y conéctelo de nuevo.</translation>
    </message>
    <message>
        <source>The device stopped answering. Check the USB cable and try again.</source>
        <translation>El dispositivo dejó de responder. Compruebe el cable USB y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The device answered out of turn.</source>
        <translation>El dispositivo respondió fuera de turno.</translation>
    </message>
    <message>
        <source>The MIDI system did not take a message.</source>
        <translation>El sistema MIDI no aceptó un mensaje.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Otro programa está usando el dispositivo.</translation>
    </message>
</context>
<context>
    <name>nubi::DeviceCommands</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>SceneDataLen must lie between %1 and %2.</source>
        <translation>SceneDataLen debe estar entre %1 y %2.</translation>
    </message>
    <message>
        <source>Pavox Nubi Device is not exist.</source>
        <translation>No se encuentra ningún dispositivo Pavox Nubi.</translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <translation>%1: error.</translation>
    </message>
    <message>
        <source>Are you sure to read data from device?</source>
        <translation>¿Seguro que desea leer los datos del dispositivo?</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>Lectura de datos</translation>
    </message>
    <message>
        <source>Read data OK.</source>
        <translation>Datos leídos correctamente.</translation>
    </message>
    <message>
        <source>Are you sure to send data?</source>
        <translation>¿Seguro que desea enviar los datos?</translation>
    </message>
    <message>
        <source>Send data</source>
        <translation>Envío de datos</translation>
    </message>
    <message>
        <source>Send data OK.</source>
        <translation>Datos enviados correctamente.</translation>
    </message>
    <message>
        <source>1 setting differs</source>
        <translation>1 ajuste difiere</translation>
    </message>
    <message>
        <source>%1 settings differ</source>
        <translation>%1 ajustes difieren</translation>
    </message>
    <message>
        <source>Reading again: %p%</source>
        <translation>Leyendo de nuevo: %p%</translation>
    </message>
    <message>
        <source>Checking: %p%</source>
        <translation>Comprobando: %p%</translation>
    </message>
    <message>
        <source>Checking again: %p%</source>
        <translation>Comprobando de nuevo: %p%</translation>
    </message>
    <message>
        <source>The scenes could not be read back for checking.</source>
        <translation>No se pudieron volver a leer las escenas para comprobarlas.</translation>
    </message>
    <message>
        <source>Send Again</source>
        <translation>Enviar de nuevo</translation>
    </message>
    <message>
        <source>Show Differences</source>
        <translation>Mostrar diferencias</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Send data failed.</source>
        <translation>Error al enviar.</translation>
    </message>
    <message>
        <source>%1 on the device: it did not store what was sent. Sending again often helps.</source>
        <translation>%1 en el dispositivo: no guardó lo que se envió. Enviar de nuevo suele ayudar.</translation>
    </message>
    <message>
        <source>Only the first %1 of the device&apos;s %2 bytes were read (SceneDataLen); the settings after them were not compared.</source>
        <translation>Solo se leyeron los primeros %1 de los %2 bytes del dispositivo (SceneDataLen); los ajustes posteriores no se compararon.</translation>
    </message>
</context>
<context>
    <name>nubi::DeviceFollow</name>
    <message>
        <source>No device has been found yet.</source>
        <translation>Todavía no se ha encontrado ningún dispositivo.</translation>
    </message>
    <message>
        <source>The device&apos;s input &quot;%1&quot; is not there.</source>
        <translation>La entrada «%1» del dispositivo no existe.</translation>
    </message>
    <message>
        <source>The device&apos;s input &quot;%1&quot; did not open.</source>
        <translation>No se pudo abrir la entrada «%1» del dispositivo.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source> Follow Device listens once Read or Send Scene Data has found it.</source>
        <translation> «Seguir al dispositivo» escucha en cuanto «Leer» o «Enviar datos de escena» lo haya encontrado.</translation>
    </message>
    <message>
        <source>Listening to &quot;%1&quot;.</source>
        <translation>Escuchando «%1».</translation>
    </message>
    <message>
        <source>Not listening.</source>
        <translation>Sin escuchar.</translation>
    </message>
    <message>
        <source>Not listening: no device has been found yet; Read or Send Scene Data finds it.</source>
        <translation>Sin escuchar: aún no se ha encontrado ningún dispositivo; «Leer» o «Enviar datos de escena» lo encuentra.</translation>
    </message>
    <message>
        <source>Not listening: the device&apos;s input &quot;%1&quot; is not there.</source>
        <translation>Sin escuchar: la entrada «%1» del dispositivo no existe.</translation>
    </message>
    <message>
        <source>Not listening: the device&apos;s input &quot;%1&quot; did not open.</source>
        <translation>Sin escuchar: no se pudo abrir la entrada «%1» del dispositivo.</translation>
    </message>
    <message>
        <source>Not listening while a transfer runs.</source>
        <translation>Sin escuchar durante una transferencia.</translation>
    </message>
    <message>
        <source> %1 messages came faster than the window could take them and were lost.</source>
        <translation> %1 mensajes llegaron más rápido de lo que la ventana podía recibirlos y se perdieron.</translation>
    </message>
    <message>
        <source>The device&apos;s port is gone.</source>
        <translation>El puerto del dispositivo ha desaparecido.</translation>
    </message>
    <message>
        <source>Not listening: the device&apos;s port is gone.</source>
        <translation>Sin escuchar: el puerto del dispositivo ha desaparecido.</translation>
    </message>
</context>
<context>
    <name>nubi::FileCommands</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>*.nubi Pavox nubi File (*.nubi)</source>
        <translation>*.nubi Archivo Pavox nubi (*.nubi)</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainCommands</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Paste onto %1</source>
        <translation>Pegar en %1</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Read Scene Data</source>
        <translation>Leer datos de escena</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The scenes hold %1 values outside their ranges, as read from a file that may not be a scene file. Send them to the device anyway?</source>
        <translation>Las escenas tienen %1 valores fuera de su rango, leídos de un archivo que quizá no sea un archivo de escenas. ¿Enviarlos al dispositivo de todos modos?</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainCompanion</name>
    <message>
        <source>Check Mappings</source>
        <translation>Comprobar asignaciones</translation>
    </message>
    <message>
        <source>No two controls of a scene send the same message, and every value lies within its range.</source>
        <translation>Ningún par de controles de una escena envía el mismo mensaje, y todos los valores están dentro de su rango.</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainGuide</name>
    <message>
        <source>To bring your device&apos;s scenes into the editor, connect it by USB and choose Communication → Read Scene Data (Ctrl+L). No device at hand? Start nubi-virtual-device in a terminal and read from it. Help → Getting Started (F1) tells more.</source>
        <translation>Para traer las escenas de su dispositivo al editor, conéctelo por USB y elija Comunicación → Leer datos de escena (Ctrl+L). ¿No tiene un dispositivo a mano? Inicie nubi-virtual-device en un terminal y lea de él. Ayuda → Primeros pasos (F1) explica más.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainLibrary</name>
    <message>
        <source>Load %1 into Scene %2</source>
        <translation>Cargar %1 en la escena %2</translation>
    </message>
    <message>
        <source>Scene Library Folder</source>
        <translation>Carpeta de la biblioteca de escenas</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainOverlay</name>
    <message>
        <source>Scene %1</source>
        <translation>Escena %1</translation>
    </message>
    <message>
        <source>Scene %1: %2</source>
        <translation>Escena %1: %2</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>Rojo %1, verde %2, azul %3</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainPadColours</name>
    <message>
        <source>%1 Colour</source>
        <translation>Color de %1</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainUi</name>
    <message>
        <source>Display Select</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Escena %1</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Cambiar %1 paso a paso</translation>
    </message>
    <message>
        <source>Pad colour</source>
        <translation>Color del pad</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Copy &amp;Scene</source>
        <translation>Copiar &amp;escena</translation>
    </message>
    <message>
        <source>Paste Sc&amp;ene</source>
        <translation>Pegar esce&amp;na</translation>
    </message>
    <message>
        <source>S&amp;wap Scenes…</source>
        <translation>&amp;Intercambiar escenas…</translation>
    </message>
    <message>
        <source>Check &amp;Mappings…</source>
        <translation>Comprobar &amp;asignaciones…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Scene &amp;Library</source>
        <translation>&amp;Biblioteca de escenas</translation>
    </message>
    <message>
        <source>&amp;Communication</source>
        <translation>&amp;Comunicación</translation>
    </message>
    <message>
        <source>&amp;Read Scene Data</source>
        <translation>&amp;Leer datos de escena</translation>
    </message>
    <message>
        <source>&amp;Send Scene Data</source>
        <translation>&amp;Enviar datos de escena</translation>
    </message>
    <message>
        <source>Compare with &amp;Device</source>
        <translation>Comparar con el &amp;dispositivo</translation>
    </message>
    <message>
        <source>&amp;Verify After Send</source>
        <translation>&amp;Verificar tras enviar</translation>
    </message>
    <message>
        <source>&amp;Follow Device</source>
        <translation>&amp;Seguir al dispositivo</translation>
    </message>
    <message>
        <source>&amp;MIDI Monitor</source>
        <translation>&amp;Monitor MIDI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>Compare with &amp;File…</source>
        <translation>Comparar con arc&amp;hivo…</translation>
    </message>
    <message>
        <source>CONTROL</source>
        <translation>CONTROL</translation>
    </message>
    <message>
        <source>&amp;Getting Started</source>
        <translation>&amp;Primeros pasos</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Picks the pad&apos;s colour in the colour dialog.</source>
        <translation>Elige el color del pad en el diálogo de colores.</translation>
    </message>
    <message>
        <source>Choose pad colour</source>
        <translation>Elegir el color del pad</translation>
    </message>
    <message>
        <source>Colours the pads light in well.</source>
        <translation>Colores en los que los pads se iluminan bien.</translation>
    </message>
    <message>
        <source>&amp;Communication (Following)</source>
        <translation>&amp;Comunicación (siguiendo)</translation>
    </message>
</context>
<context>
    <name>nubi::GettingStarted</name>
    <message>
        <source>Getting Started</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Choose scene 1 … 4</source>
        <translation>Elegir la escena 1 … 4</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Mayús+Tab</translation>
    </message>
    <message>
        <source>Next or previous field: the control list, the panel, the display selector, the scene button that is down</source>
        <translation>Campo siguiente o anterior: la lista de controles, el panel, el selector de visualización, el botón de escena pulsado</translation>
    </message>
    <message>
        <source>Arrow keys, Space</source>
        <translation>Flechas, Espacio</translation>
    </message>
    <message>
        <source>Move between the scene buttons and press one</source>
        <translation>Moverse entre los botones de escena y pulsar uno</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>End a typed value: the next change is a step of its own</source>
        <translation>Terminar un valor escrito: el siguiente cambio es un paso propio</translation>
    </message>
    <message>
        <source>Alt + underlined letter</source>
        <translation>Alt + letra subrayada</translation>
    </message>
    <message>
        <source>Open a menu</source>
        <translation>Abrir un menú</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Línea de comandos</translation>
    </message>
    <message>
        <source>The last writes a sheet (below) and exits, without a window and without a display.</source>
        <translation>La última escribe una hoja (más abajo) y termina, sin ventana y sin pantalla.</translation>
    </message>
    <message>
        <source>The command line is read before the window system is started, so `--help`, `--version` and every usage error work without a display. An unknown option, an option without its value or a second file is a one-line message on stderr and exit status 2. Qt&apos;s own options (`-platform`, `-style`, `-reverse`, ...) are passed on to Qt.</source>
        <translation>La línea de comandos se lee antes de que arranque el sistema de ventanas, así que `--help`, `--version` y cualquier error de uso funcionan sin pantalla. Una opción desconocida, una opción sin su valor o un segundo archivo dan un mensaje de una línea en stderr y el código de salida 2. Las opciones propias de Qt (`-platform`, `-style`, `-reverse`, ...) se pasan a Qt.</translation>
    </message>
    <message>
        <source>Reading and sending</source>
        <translation>Lectura y envío</translation>
    </message>
    <message>
        <source>Connect the device by USB, then choose **Communication → Read Scene Data** (Ctrl+L) to bring its four scenes into the editor, or **Send Scene Data** (Ctrl+T) to put the editor&apos;s four scenes on the device. The editor finds the device by itself before every transfer, so it may be plugged in while the editor runs. A read replaces all four scenes of the editor (Undo takes it back); a send asks first and, with **Verify After Send** on, reads the scenes back and says &quot;Send data OK.&quot; only when the device holds what was sent. **Compare with Device** (Ctrl+D) lists what differs without changing anything. &quot;Pavox Nubi Device is not exist.&quot; means that no MIDI port answered: check the USB cable, and that no other program is using the device. To try the editor without the hardware, start `nubi-virtual-device` in a terminal: it plays the device behind a pair of virtual MIDI ports and starts with the default scenes.</source>
        <translation>Conecte el dispositivo por USB y elija **Comunicación → Leer datos de escena** (Ctrl+L) para traer sus cuatro escenas al editor, o **Enviar datos de escena** (Ctrl+T) para pasar las cuatro escenas del editor al dispositivo. El editor encuentra el dispositivo por sí mismo antes de cada transferencia, así que puede conectarse con el editor en marcha. Una lectura sustituye las cuatro escenas del editor (Deshacer la revierte); un envío pregunta primero y, con **Verificar tras enviar** activado, vuelve a leer las escenas y dice «Datos enviados correctamente.» solo cuando el dispositivo contiene lo que se envió. **Comparar con el dispositivo** (Ctrl+D) enumera lo que difiere sin cambiar nada. «No se encuentra ningún dispositivo Pavox Nubi.» significa que ningún puerto MIDI respondió: compruebe el cable USB y que ningún otro programa esté usando el dispositivo. Para probar el editor sin el hardware, inicie `nubi-virtual-device` en un terminal: hace de dispositivo tras un par de puertos MIDI virtuales y arranca con las escenas predeterminadas.</translation>
    </message>
    <message>
        <source>While a transfer runs, a small window over the editor says what it does and how far it has got (&quot;Sending scenes to the device… 44 %&quot;, then &quot;Checking what the device holds… 80 %&quot;). When a transfer fails, the message says why and what to try: other MIDI messages came in during it (a control was moved), or the device stopped answering at byte N. When the device does not hold what was sent, &quot;Send data failed.&quot; offers **Send Again** beside **Show Differences**.</source>
        <translation>Mientras dura una transferencia, una pequeña ventana sobre el editor dice qué hace y cuánto lleva («Enviando las escenas al dispositivo… 44 %», luego «Comprobando lo que contiene el dispositivo… 80 %»). Cuando una transferencia falla, el mensaje dice por qué y qué probar: llegaron otros mensajes MIDI durante ella (se movió un control) o el dispositivo dejó de responder en el byte N. Cuando el dispositivo no contiene lo que se envió, «Error al enviar.» ofrece **Enviar de nuevo** junto a **Mostrar diferencias**.</translation>
    </message>
    <message>
        <source>A file of 3,920 bytes or more opens as scenes whatever it holds. When it holds values that no editor offers, the editor says so once after Open (&quot;This file holds 212 values outside their ranges; it may not be a scene file. Check Mappings lists them.&quot;) and Send asks once more before it puts such scenes on the device.</source>
        <translation>Un archivo de 3920 bytes o más se abre como escenas, contenga lo que contenga. Cuando tiene valores que ningún campo ofrece, el editor lo dice una vez tras abrirlo («Este archivo tiene 212 valores fuera de su rango; quizá no sea un archivo de escenas. “Comprobar asignaciones” los enumera.») y Enviar pregunta una vez más antes de pasar esas escenas al dispositivo.</translation>
    </message>
    <message>
        <source>**Help → Getting Started** (F1) shows these sections of this README with a list of every keyboard shortcut as the menus have them; at the very first start a short hint over the picture points at Read Scene Data and the virtual device (Escape or &quot;Got it&quot; closes it).</source>
        <translation>**Ayuda → Primeros pasos** (F1) muestra estas secciones del README con una lista de todos los atajos de teclado tal como los tienen los menús; en el primerísimo arranque, un breve aviso sobre la imagen señala «Leer datos de escena» y el dispositivo virtual (Esc o «Entendido» lo cierra).</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Number fields take only what can form a number (decimal, or hexadecimal after `$`, `x` or `0x`) and turn a number beyond their range into the bound as it is typed; the pad number entry does the same while it shows a controller number, and stores 0 to 127 either way. The scene name field takes up to 12 printable ASCII characters, and a new name clears what an older, longer name left in the record. The pads on the device picture light in their scene&apos;s colours, and the pad panel shows the selected pad&apos;s colour beside its three colour lists. Below them, a palette of eight colours the pads light in well (red, orange, yellow, green, cyan, blue, magenta, white) sets all three levels with one click (or the arrow keys and Space), and &quot;Choose…&quot; opens the colour dialog at the pad&apos;s colour and maps the choice to the device&apos;s levels 0 to 127 of each channel; either is one step that Undo takes back. A selected pad is filled with the highlight as a selected knob is, its light a ring inside it.</source>
        <translation>Los campos numéricos solo aceptan lo que puede formar un número (decimal, o hexadecimal tras `$`, `x` o `0x`) y convierten un número fuera de su rango en el límite mientras se escribe; la entrada del número de pad hace lo mismo mientras muestra un número de controlador, y guarda de 0 a 127 en cualquier caso. El campo del nombre de escena acepta hasta 12 caracteres ASCII imprimibles, y un nombre nuevo borra lo que un nombre anterior más largo dejó en el registro. Los pads de la imagen del dispositivo se iluminan en los colores de su escena, y el panel del pad muestra el color del pad seleccionado junto a sus tres listas de color. Debajo, una paleta de ocho colores en los que los pads se iluminan bien (rojo, naranja, amarillo, verde, cian, azul, magenta, blanco) ajusta los tres niveles con un clic (o con las flechas y Espacio), y «Elegir…» abre el diálogo de colores en el color del pad y traduce la elección a los niveles 0 a 127 del dispositivo en cada canal de color; cualquiera de los dos es un paso que Deshacer revierte. Un pad seleccionado se rellena con el color de resaltado como un mando seleccionado, con su luz como un anillo dentro.</translation>
    </message>
    <message>
        <source>The window&apos;s own areas (the blue around the picture, the scene bar and the frames of the scene buttons, the &quot;CONTROL&quot; area) take their colours from the desktop&apos;s palette: with a light one they look as they always did, with a dark one (text lighter than the window) the blue turns dark and the frames follow the palette, so that its light text stays readable; a change of theme reaches an open window. The captions over the picture keep their colours.</source>
        <translation>Las zonas propias de la ventana (el azul alrededor de la imagen, la barra de escenas y los marcos de los botones de escena, la zona «CONTROL») toman sus colores de la paleta del escritorio: con una clara se ven como siempre; con una oscura (texto más claro que la ventana) el azul se oscurece y los marcos siguen la paleta, para que su texto claro siga legible; un cambio de tema llega también a una ventana abierta. Las etiquetas sobre la imagen conservan sus colores.</translation>
    </message>
    <message>
        <source>From the keyboard: the menus open with Alt and their underlined letters; Tab runs through the list, the panel, the display selector and the scene button that is down (the arrow keys move to the others, Space presses one), and Ctrl+1 to Ctrl+4 choose a scene from anywhere. Escape, Enter or Space close the About window; Escape closes the MIDI Monitor. A drop-down list takes the mouse wheel only while it has the focus, and so does a number field. Every editor carries its caption as its accessible name, and the captions on the picture read as, for example, &quot;Knob-1: CC 74&quot;.</source>
        <translation>Desde el teclado: los menús se abren con Alt y sus letras subrayadas; Tab recorre la lista, el panel, el selector de visualización y el botón de escena pulsado (las flechas pasan a los demás, Espacio pulsa uno), y Ctrl+1 a Ctrl+4 eligen una escena desde cualquier sitio. Esc, Intro o Espacio cierran la ventana «Acerca de»; Esc cierra el monitor MIDI. Una lista desplegable solo acepta la rueda del ratón mientras tiene el foco, igual que un campo numérico. Cada campo lleva su etiqueta como nombre accesible, y las etiquetas de la imagen se leen, por ejemplo, «Mando-1: CC 74».</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Unsaved changes and undo</source>
        <translation>Cambios sin guardar y deshacer</translation>
    </message>
    <message>
        <source>The title shows the scene file&apos;s name (or &quot;Untitled&quot;), a `*` while there are unsaved changes, and &quot;Pavox Nubi&quot;. Unsaved means the four scenes differ from what they were when last dealt with: at start-up, New, Open, Save, Save as and a completed Read Scene Data. Selecting controls, switching scenes and choosing a display mode change nothing, so Quit then asks nothing; undoing back to the saved state clears the mark again. When an editor corrects a stored value as it shows it (a number beyond its field&apos;s range), the correction is not counted as a change of the user&apos;s.</source>
        <translation>El título muestra el nombre del archivo de escenas (o «Sin título»), un `*` mientras haya cambios sin guardar, y «Pavox Nubi». Sin guardar significa que las cuatro escenas difieren de lo que eran la última vez que se trataron: al arrancar, Nuevo, Abrir, Guardar, Guardar como y una lectura de datos de escena completada. Seleccionar controles, cambiar de escena y elegir un modo de visualización no cambian nada, así que Salir no pregunta nada; deshacer hasta el estado guardado vuelve a quitar la marca. Cuando un campo corrige un valor guardado al mostrarlo (un número fuera del rango del campo), la corrección no cuenta como un cambio del usuario.</translation>
    </message>
    <message>
        <source>Edit → Undo (Ctrl+Z) and Redo (Ctrl+Shift+Z or Ctrl+Y) take back every change to the scenes: an edit, a paste, New, Open and Read Scene Data; the menu names the step (&quot;Undo Knob-1 CC Number&quot;). Typing or stepping in a field is one step until Return is pressed or the focus moves on; each pick from a list is a step. An undo goes back to the scene and control where the change was made.</source>
        <translation>Edición → Deshacer (Ctrl+Z) y Rehacer (Ctrl+Mayús+Z o Ctrl+Y) revierten cualquier cambio en las escenas: una edición, un pegado, Nuevo, Abrir y Leer datos de escena; el menú nombra el paso («Deshacer Mando-1 Número CC»). Escribir o ajustar paso a paso en un campo es un solo paso hasta que se pulsa Intro o el foco pasa a otro sitio; cada elección en una lista es un paso. Un deshacer vuelve a la escena y al control donde se hizo el cambio.</translation>
    </message>
    <message>
        <source>The editor speaks English, German, French, Spanish, Italian, Brazilian Portuguese and Japanese. It follows the system&apos;s language (`LANGUAGE`, then `LC_ALL`, `LC_MESSAGES` and `LANG`, as Qt reads them): the first language of the system&apos;s list that the editor has, English when the first one it has is English or none fits; any Portuguese gets the Brazilian one. View → Language overrides that with one of the languages, each listed in its own name, or goes back to &quot;System Language&quot;; the choice is kept in the settings (`View/Language`) and shows from the next start on, which the editor says when it is made. Qt&apos;s own buttons and file dialogs follow where the system has Qt&apos;s translations (Debian: `qt6-translations-l10n`). The Japanese texts need a font with Japanese glyphs (`fonts-droid-fallback`, which the package recommends). `nubi` and the command line stay English, a sheet written by `--export-sheet` too (File → Export Sheet… and Print… write it in the editor&apos;s language). Help → Getting Started, made from this README, is in the editor&apos;s language; a paragraph changed here since it was last translated shows in English.</source>
        <translation>El editor habla inglés, alemán, francés, español, italiano, portugués de Brasil y japonés. Sigue el idioma del sistema (`LANGUAGE`, luego `LC_ALL`, `LC_MESSAGES` y `LANG`, tal como los lee Qt): el primer idioma de la lista del sistema que tiene el editor, inglés cuando el primero que tiene es el inglés o ninguno encaja; cualquier portugués recibe el de Brasil. Ver → Idioma impone en su lugar uno de los idiomas, cada uno con su nombre en su propio idioma, o vuelve a «Idioma del sistema»; la elección se guarda en la configuración (`View/Language`) y se aplica a partir del siguiente arranque, lo que el editor avisa al hacerla. Los botones y diálogos de archivo propios de Qt siguen allí donde el sistema tiene las traducciones de Qt (Debian: `qt6-translations-l10n`). Los textos japoneses necesitan una fuente con glifos japoneses (`fonts-droid-fallback`, que el paquete recomienda). `nubi` y la línea de comandos siguen en inglés, igual que una hoja escrita con `--export-sheet` (Archivo → Exportar hoja… e Imprimir… la escriben en el idioma del editor). Ayuda → Primeros pasos, hecha a partir de este README, está en el idioma del editor; un párrafo cambiado allí desde su última traducción se muestra en inglés.</translation>
    </message>
</context>
<context>
    <name>nubi::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The new language is shown when Pavox Nubi is next started.</source>
        <translation>El nuevo idioma se mostrará la próxima vez que se inicie Pavox Nubi.</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>Idioma del &amp;sistema</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>&amp;Idioma</translation>
    </message>
</context>
<context>
    <name>nubi::LibraryScan</name>
    <message>
        <source>Not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>nubi::MappingsDialog</name>
    <message>
        <source>Check Mappings</source>
        <translation>Comprobar asignaciones</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No two controls of a scene send the same message, and every value lies within its range.</source>
        <translation>Ningún par de controles de una escena envía el mismo mensaje, y todos los valores están dentro de su rango.</translation>
    </message>
    <message>
        <source>Select a row to show its control.</source>
        <translation>Seleccione una fila para mostrar su control.</translation>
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
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Holds what arrives until Resume, so that the rows stand still.</source>
        <translation>Retiene lo que llega hasta «Reanudar», para que las filas se queden quietas.</translation>
    </message>
    <message>
        <source>Paused — %1 held</source>
        <translation>En pausa — %1 retenidos</translation>
    </message>
    <message>
        <source>, %1 older ones let go</source>
        <translation>, %1 más antiguos descartados</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
</context>
<context>
    <name>nubi::OverlayCaption</name>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
</context>
<context>
    <name>nubi::PadPalette</name>
    <message>
        <source>Pad colours</source>
        <translation>Colores de los pads</translation>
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
        <translation>I/I</translation>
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
        <translation>Canal MIDI</translation>
    </message>
    <message>
        <source>Assign Type</source>
        <translation>Asignación</translation>
    </message>
    <message>
        <source>CC/Note Number</source>
        <translation>N.º CC/nota</translation>
    </message>
    <message>
        <source>Lower/Left Value</source>
        <translation>Valor inf./izq.</translation>
    </message>
    <message>
        <source>Upper/Right Value</source>
        <translation>Valor sup./dcha.</translation>
    </message>
    <message>
        <source>Button Behavior</source>
        <translation>Modo de botón</translation>
    </message>
    <message>
        <source>Off Value</source>
        <translation>Valor OFF</translation>
    </message>
    <message>
        <source>On Value</source>
        <translation>Valor ON</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Común</translation>
    </message>
    <message>
        <source>Group Common-</source>
        <translation>Grupo común-</translation>
    </message>
    <message>
        <source>Knob-</source>
        <translation>Mando-</translation>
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
        <translation>Tecla-</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ligera</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>Pesada</translation>
    </message>
    <message>
        <source>Const</source>
        <translation>Fija</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>No Assign</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Control Change</source>
        <translation>Control Change</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>Momentáneo</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Alternar</translation>
    </message>
    <message>
        <source>Scene Name</source>
        <translation>Nombre de escena</translation>
    </message>
    <message>
        <source>Global MIDI Ch</source>
        <translation>Canal MIDI global</translation>
    </message>
    <message>
        <source>Piano Key CC# Ch</source>
        <translation>Canal CC# teclas</translation>
    </message>
    <message>
        <source>Pitch Bend Speed</source>
        <translation>Veloc. pitch bend</translation>
    </message>
    <message>
        <source>Key Transpose</source>
        <translation>Transposición</translation>
    </message>
    <message>
        <source>Key Velocity Curve</source>
        <translation>Curva vel. teclas</translation>
    </message>
    <message>
        <source>Key Const Velocity</source>
        <translation>Vel. fija teclas</translation>
    </message>
    <message>
        <source>Pad Velocity Curve</source>
        <translation>Curva vel. pads</translation>
    </message>
    <message>
        <source>Pad Const Velocity</source>
        <translation>Vel. fija pads</translation>
    </message>
    <message>
        <source>CC Number</source>
        <translation>Número CC</translation>
    </message>
    <message>
        <source>ON Value</source>
        <translation>Valor ON</translation>
    </message>
    <message>
        <source>OFF Value</source>
        <translation>Valor OFF</translation>
    </message>
    <message>
        <source>Key Behavior</source>
        <translation>Modo tecla</translation>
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
        <translation>A</translation>
    </message>
    <message>
        <source>note %1 on channel %2</source>
        <translation>nota %1 en el canal %2</translation>
    </message>
    <message>
        <source>CC %1 on channel %2</source>
        <translation>CC %1 en el canal %2</translation>
    </message>
    <message>
        <source>Scene %1: %2 both send %3</source>
        <translation>Escena %1: %2 envían ambos %3</translation>
    </message>
    <message>
        <source>Scene %1: %2 all send %3</source>
        <translation>Escena %1: %2 envían todos %3</translation>
    </message>
    <message>
        <source>%1 length</source>
        <translation>longitud de %1</translation>
    </message>
    <message>
        <source>Scene %1: %2 %3 %4 is outside %5..%6</source>
        <translation>Escena %1: %2 %3 %4 está fuera de %5..%6</translation>
    </message>
    <message>
        <source> (stored %1)</source>
        <translation> (guardado %1)</translation>
    </message>
    <message>
        <source>Pad-</source>
        <translation>Pad-</translation>
    </message>
    <message>
        <source>not sent by any control of scene %1</source>
        <translation>no lo envía ningún control de la escena %1</translation>
    </message>
    <message>
        <source>%1 · Note %2 on · velocity %3</source>
        <translation>%1 · Nota %2 on · velocidad %3</translation>
    </message>
    <message>
        <source>%1 · Note %2 off · velocity %3</source>
        <translation>%1 · Nota %2 off · velocidad %3</translation>
    </message>
    <message>
        <source>%1 · CC %2 · value %3</source>
        <translation>%1 · CC %2 · valor %3</translation>
    </message>
    <message>
        <source>Scene Name bytes</source>
        <translation>Nombre de escena (bytes)</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>File too large (more than 4 MB)</source>
        <translation>Archivo demasiado grande (más de 4 MB)</translation>
    </message>
    <message>
        <source>Is a folder, not a file</source>
        <translation>Es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Error de E/S %1</translation>
    </message>
</context>
<context>
    <name>nubi::SceneCommands</name>
    <message>
        <source>Paste Scene</source>
        <translation>Pegar escena</translation>
    </message>
    <message>
        <source>Scene %1: %2</source>
        <translation>Escena %1: %2</translation>
    </message>
    <message>
        <source>Swap Scenes</source>
        <translation>Intercambiar escenas</translation>
    </message>
    <message>
        <source>Swap scene %1 with:</source>
        <translation>Intercambiar la escena %1 con:</translation>
    </message>
    <message>
        <source>Swap Scenes %1 and %2</source>
        <translation>Intercambiar escenas %1 y %2</translation>
    </message>
</context>
<context>
    <name>nubi::SceneLibrary</name>
    <message>
        <source> (template)</source>
        <translation> (plantilla)</translation>
    </message>
    <message>
        <source>Scene Name</source>
        <translation>Nombre de escena</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Escena</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>nubi::SceneLibraryWindow</name>
    <message>
        <source>Scene Library</source>
        <translation>Biblioteca de escenas</translation>
    </message>
    <message>
        <source>Search scene and file names</source>
        <translation>Buscar en nombres de escenas y archivos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Escenas</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation>&amp;Carpeta...</translation>
    </message>
    <message>
        <source>&amp;Add Current Scene to Library</source>
        <translation>&amp;Añadir la escena actual a la biblioteca</translation>
    </message>
    <message>
        <source>&amp;Load into Scene %1</source>
        <translation>Car&amp;gar en la escena %1</translation>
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
        <translation>Escena %1 · %2</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Escena %1</translation>
    </message>
    <message>
        <source>A sheet is written as .pdf, .png or .svg</source>
        <translation>Una hoja se guarda como .pdf, .png o .svg</translation>
    </message>
    <message>
        <source>%1 in scene %2: %3</source>
        <extracomment>A caption cut short on the sheet: the control, the scene&apos;s number, the caption</extracomment>
        <translation>%1 en la escena %2: %3</translation>
    </message>
</context>
<context>
    <name>nubi::SheetCommands</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Export Sheet</source>
        <translation>Exportar hoja</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Scene %1: %2</source>
        <translation>Escena %1: %2</translation>
    </message>
    <message>
        <source>All Scenes</source>
        <translation>Todas las escenas</translation>
    </message>
    <message>
        <source>&amp;Scenes</source>
        <translation>&amp;Escenas</translation>
    </message>
    <message>
        <source>Four on one page</source>
        <translation>Cuatro en una página</translation>
    </message>
    <message>
        <source>A page each</source>
        <translation>Una página cada una</translation>
    </message>
    <message>
        <source>&amp;All Scenes</source>
        <translation>&amp;Todas las escenas</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>Carta EE. UU.</translation>
    </message>
    <message>
        <source>&amp;Paper</source>
        <translation>&amp;Papel</translation>
    </message>
    <message>
        <source>&amp;Export Sheet…</source>
        <translation>&amp;Exportar hoja…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>PDF document (*.pdf);;PNG image, 300 dpi (*.png);;SVG drawing (*.svg)</source>
        <translation>Documento PDF (*.pdf);;Imagen PNG, 300 ppp (*.png);;Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>Some captions are too long for their place on the sheet and end in ….</source>
        <translation>Algunos rótulos son demasiado largos para su lugar en la hoja y terminan en ….</translation>
    </message>
</context>
<context>
    <name>nubi::TFormMain</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Undo or Redo (%1) and the step it takes back (%2), as in &quot;Undo Knob-1 CC Number&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>This file holds %1 outside their ranges; it may not be a scene file. Check Mappings lists them.</source>
        <translation>Este archivo tiene %1 fuera de su rango; quizá no sea un archivo de escenas. «Comprobar asignaciones» los enumera.</translation>
    </message>
    <message>
        <source>1 value</source>
        <translation>1 valor</translation>
    </message>
    <message>
        <source>%1 values</source>
        <translation>%1 valores</translation>
    </message>
</context>
<context>
    <name>nubi::TransferProgress</name>
    <message>
        <source>Reading the scenes from the device…</source>
        <translation>Leyendo las escenas del dispositivo…</translation>
    </message>
    <message>
        <source>Reading the scenes again…</source>
        <translation>Leyendo las escenas de nuevo…</translation>
    </message>
    <message>
        <source>Sending scenes to the device…</source>
        <translation>Enviando las escenas al dispositivo…</translation>
    </message>
    <message>
        <source>Checking what the device holds…</source>
        <translation>Comprobando lo que contiene el dispositivo…</translation>
    </message>
    <message>
        <source>Checking what the device holds, again…</source>
        <translation>Comprobando de nuevo el dispositivo…</translation>
    </message>
</context>
</TS>
