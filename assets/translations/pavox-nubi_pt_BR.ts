<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>nubi::About</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Versão %1 para %2</translation>
    </message>
    <message>
        <source>About Pavox Nubi</source>
        <translation>Sobre o Pavox Nubi</translation>
    </message>
    <message>
        <source>Copyright (C) 2004-2024 The Pavox Nubi editor developers. All rights reserved.</source>
        <translation>Copyright (C) 2004-2024 Os desenvolvedores do editor Pavox Nubi. Todos os direitos reservados.</translation>
    </message>
</context>
<context>
    <name>nubi::CompareDialog</name>
    <message>
        <source>Compare with Device</source>
        <translation>Comparar com o dispositivo</translation>
    </message>
    <message>
        <source>Compare with File</source>
        <translation>Comparar com arquivo</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controle</translation>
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
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Use Device Values</source>
        <translation>Usar valores do dispositivo</translation>
    </message>
    <message>
        <source>Use File Values</source>
        <translation>Usar valores do arquivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Takes the values of the selected rows, or of all rows when none is selected.</source>
        <translation>Usa os valores das linhas selecionadas, ou de todas as linhas quando nenhuma está selecionada.</translation>
    </message>
    <message>
        <source>device</source>
        <translation>o dispositivo</translation>
    </message>
    <message>
        <source>file</source>
        <translation>o arquivo</translation>
    </message>
    <message>
        <source>The editor and the %1 hold the same settings.</source>
        <translation>O editor e %1 têm os mesmos ajustes.</translation>
    </message>
    <message>
        <source>1 setting differs between the editor and the %1.</source>
        <translation>1 ajuste difere entre o editor e %1.</translation>
    </message>
    <message>
        <source>%1 settings differ between the editor and the %2.</source>
        <translation>%1 ajustes diferem entre o editor e %2.</translation>
    </message>
</context>
<context>
    <name>nubi::Comparison</name>
    <message>
        <source>Compare with File</source>
        <translation>Comparar com arquivo</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>The editor and the device hold the same scenes.</source>
        <translation>O editor e o dispositivo têm as mesmas cenas.</translation>
    </message>
    <message>
        <source>The editor and the file hold the same scenes.</source>
        <translation>O editor e o arquivo têm as mesmas cenas.</translation>
    </message>
    <message>
        <source>Use Device Values</source>
        <translation>Usar valores do dispositivo</translation>
    </message>
    <message>
        <source>Use File Values</source>
        <translation>Usar valores do arquivo</translation>
    </message>
</context>
<context>
    <name>nubi::Device</name>
    <message>
        <source>No MIDI system could be opened (none).</source>
        <translation>Não foi possível abrir nenhum sistema MIDI (nenhum).</translation>
    </message>
    <message>
        <source>No MIDI system could be opened (%1).</source>
        <translation>Não foi possível abrir nenhum sistema MIDI (%1).</translation>
    </message>
    <message>
        <source>No port answered: the MIDI system lists no output and input to try.</source>
        <translation>Nenhuma porta respondeu: o sistema MIDI não lista nenhuma saída e entrada para testar.</translation>
    </message>
    <message>
        <source>No port answered: 1 output/input pair was tried. Check that the device is connected by USB.</source>
        <translation>Nenhuma porta respondeu: 1 par de saída/entrada foi testado. Verifique se o dispositivo está conectado por USB.</translation>
    </message>
    <message>
        <source>No port answered: %1 output/input pairs were tried. Check that the device is connected by USB.</source>
        <translation>Nenhuma porta respondeu: %1 pares de saída/entrada foram testados. Verifique se o dispositivo está conectado por USB.</translation>
    </message>
    <message>
        <source>The device answered on &quot;%1&quot;; &quot;%2&quot;, where it answered before, did not.</source>
        <translation>O dispositivo respondeu em “%1”; em “%2”, onde respondia antes, não.</translation>
    </message>
    <message>
        <source>Other MIDI messages arrived during the read (a control was moved, or another program sent MIDI). Trying again without touching the device helps.</source>
        <translation>Outras mensagens MIDI chegaram durante a leitura (um controle foi movido ou outro programa enviou MIDI). Tente de novo sem tocar no dispositivo.</translation>
    </message>
    <message>
        <source>Other MIDI messages arrived during the send (a control was moved, or another program sent MIDI). Trying again without touching the device helps.</source>
        <translation>Outras mensagens MIDI chegaram durante o envio (um controle foi movido ou outro programa enviou MIDI). Tente de novo sem tocar no dispositivo.</translation>
    </message>
    <message>
        <source>The device stopped answering at byte %1 of %2. Check the USB cable and try again; if it happens again, unplug the device and plug it in again.</source>
        <translation>O dispositivo parou de responder no byte %1 de %2. Verifique o cabo USB e tente de novo; se acontecer outra vez, desconecte o dispositivo e conecte-o novamente.</translation>
    </message>
    <message>
        <source>The device stopped answering. Check the USB cable and try again.</source>
        <translation>O dispositivo parou de responder. Verifique o cabo USB e tente de novo.</translation>
    </message>
    <message>
        <source>The device answered out of turn.</source>
        <translation>O dispositivo respondeu fora de hora.</translation>
    </message>
    <message>
        <source>The MIDI system did not take a message.</source>
        <translation>O sistema MIDI não aceitou uma mensagem.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>O dispositivo está em uso por outro programa.</translation>
    </message>
</context>
<context>
    <name>nubi::DeviceCommands</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>SceneDataLen must lie between %1 and %2.</source>
        <translation>SceneDataLen deve estar entre %1 e %2.</translation>
    </message>
    <message>
        <source>Pavox Nubi Device is not exist.</source>
        <translation>Nenhum dispositivo Pavox Nubi encontrado.</translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <translation>%1 falhou.</translation>
    </message>
    <message>
        <source>Are you sure to read data from device?</source>
        <translation>Deseja mesmo ler os dados do dispositivo?</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>Leitura de dados</translation>
    </message>
    <message>
        <source>Read data OK.</source>
        <translation>Dados lidos com sucesso.</translation>
    </message>
    <message>
        <source>Are you sure to send data?</source>
        <translation>Deseja mesmo enviar os dados?</translation>
    </message>
    <message>
        <source>Send data</source>
        <translation>Envio de dados</translation>
    </message>
    <message>
        <source>Send data OK.</source>
        <translation>Dados enviados com sucesso.</translation>
    </message>
    <message>
        <source>1 setting differs</source>
        <translation>1 ajuste difere</translation>
    </message>
    <message>
        <source>%1 settings differ</source>
        <translation>%1 ajustes diferem</translation>
    </message>
    <message>
        <source>Reading again: %p%</source>
        <translation>Lendo de novo: %p%</translation>
    </message>
    <message>
        <source>Checking: %p%</source>
        <translation>Verificando: %p%</translation>
    </message>
    <message>
        <source>Checking again: %p%</source>
        <translation>Verificando de novo: %p%</translation>
    </message>
    <message>
        <source>The scenes could not be read back for checking.</source>
        <translation>Não foi possível ler as cenas de volta para verificação.</translation>
    </message>
    <message>
        <source>Send Again</source>
        <translation>Enviar de novo</translation>
    </message>
    <message>
        <source>Show Differences</source>
        <translation>Mostrar diferenças</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Send data failed.</source>
        <translation>Falha no envio.</translation>
    </message>
    <message>
        <source>%1 on the device: it did not store what was sent. Sending again often helps.</source>
        <translation>%1 no dispositivo: ele não gravou o que foi enviado. Enviar de novo costuma ajudar.</translation>
    </message>
    <message>
        <source>Only the first %1 of the device&apos;s %2 bytes were read (SceneDataLen); the settings after them were not compared.</source>
        <translation>Só os primeiros %1 dos %2 bytes do dispositivo foram lidos (SceneDataLen); os ajustes seguintes não foram comparados.</translation>
    </message>
</context>
<context>
    <name>nubi::DeviceFollow</name>
    <message>
        <source>No device has been found yet.</source>
        <translation>Nenhum dispositivo foi encontrado ainda.</translation>
    </message>
    <message>
        <source>The device&apos;s input &quot;%1&quot; is not there.</source>
        <translation>A entrada “%1” do dispositivo não existe.</translation>
    </message>
    <message>
        <source>The device&apos;s input &quot;%1&quot; did not open.</source>
        <translation>Não foi possível abrir a entrada “%1” do dispositivo.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source> Follow Device listens once Read or Send Scene Data has found it.</source>
        <translation> “Seguir dispositivo” escuta assim que “Ler” ou “Enviar dados da cena” o encontrar.</translation>
    </message>
    <message>
        <source>Listening to &quot;%1&quot;.</source>
        <translation>Escutando “%1”.</translation>
    </message>
    <message>
        <source>Not listening.</source>
        <translation>Sem escutar.</translation>
    </message>
    <message>
        <source>Not listening: no device has been found yet; Read or Send Scene Data finds it.</source>
        <translation>Sem escutar: nenhum dispositivo encontrado ainda; “Ler” ou “Enviar dados da cena” o encontra.</translation>
    </message>
    <message>
        <source>Not listening: the device&apos;s input &quot;%1&quot; is not there.</source>
        <translation>Sem escutar: a entrada “%1” do dispositivo não existe.</translation>
    </message>
    <message>
        <source>Not listening: the device&apos;s input &quot;%1&quot; did not open.</source>
        <translation>Sem escutar: não foi possível abrir a entrada “%1” do dispositivo.</translation>
    </message>
    <message>
        <source>Not listening while a transfer runs.</source>
        <translation>Sem escutar durante uma transferência.</translation>
    </message>
    <message>
        <source> %1 messages came faster than the window could take them and were lost.</source>
        <translation> %1 mensagens chegaram mais rápido do que a janela podia recebê-las e foram perdidas.</translation>
    </message>
    <message>
        <source>The device&apos;s port is gone.</source>
        <translation>A porta do dispositivo sumiu.</translation>
    </message>
    <message>
        <source>Not listening: the device&apos;s port is gone.</source>
        <translation>Sem escutar: a porta do dispositivo sumiu.</translation>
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
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>Deseja salvar as alterações?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>*.nubi Pavox nubi File (*.nubi)</source>
        <translation>*.nubi Arquivo Pavox nubi (*.nubi)</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainCommands</name>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Paste onto %1</source>
        <translation>Colar em %1</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Read Scene Data</source>
        <translation>Ler dados da cena</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The scenes hold %1 values outside their ranges, as read from a file that may not be a scene file. Send them to the device anyway?</source>
        <translation>As cenas têm %1 valores fora de suas faixas, lidos de um arquivo que talvez não seja um arquivo de cenas. Enviá-los ao dispositivo mesmo assim?</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainCompanion</name>
    <message>
        <source>Check Mappings</source>
        <translation>Verificar atribuições</translation>
    </message>
    <message>
        <source>No two controls of a scene send the same message, and every value lies within its range.</source>
        <translation>Nenhum par de controles de uma cena envia a mesma mensagem, e todo valor está dentro de sua faixa.</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainGuide</name>
    <message>
        <source>To bring your device&apos;s scenes into the editor, connect it by USB and choose Communication → Read Scene Data (Ctrl+L). No device at hand? Start nubi-virtual-device in a terminal and read from it. Help → Getting Started (F1) tells more.</source>
        <translation>Para trazer as cenas do seu dispositivo para o editor, conecte-o por USB e escolha Comunicação → Ler dados da cena (Ctrl+L). Sem dispositivo à mão? Inicie o nubi-virtual-device em um terminal e leia dele. Ajuda → Primeiros passos (F1) explica mais.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendi</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainLibrary</name>
    <message>
        <source>Load %1 into Scene %2</source>
        <translation>Carregar %1 na cena %2</translation>
    </message>
    <message>
        <source>Scene Library Folder</source>
        <translation>Pasta da biblioteca de cenas</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainOverlay</name>
    <message>
        <source>Scene %1</source>
        <translation>Cena %1</translation>
    </message>
    <message>
        <source>Scene %1: %2</source>
        <translation>Cena %1: %2</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>Vermelho %1, verde %2, azul %3</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainPadColours</name>
    <message>
        <source>%1 Colour</source>
        <translation>Cor de %1</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainUi</name>
    <message>
        <source>Display Select</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Cena %1</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Mudar %1 passo a passo</translation>
    </message>
    <message>
        <source>Pad colour</source>
        <translation>Cor do pad</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation>Salvar &amp;como</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Copy &amp;Scene</source>
        <translation>Copiar c&amp;ena</translation>
    </message>
    <message>
        <source>Paste Sc&amp;ene</source>
        <translation>Colar ce&amp;na</translation>
    </message>
    <message>
        <source>S&amp;wap Scenes…</source>
        <translation>&amp;Trocar cenas…</translation>
    </message>
    <message>
        <source>Check &amp;Mappings…</source>
        <translation>Verificar &amp;atribuições…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Scene &amp;Library</source>
        <translation>&amp;Biblioteca de cenas</translation>
    </message>
    <message>
        <source>&amp;Communication</source>
        <translation>&amp;Comunicação</translation>
    </message>
    <message>
        <source>&amp;Read Scene Data</source>
        <translation>&amp;Ler dados da cena</translation>
    </message>
    <message>
        <source>&amp;Send Scene Data</source>
        <translation>&amp;Enviar dados da cena</translation>
    </message>
    <message>
        <source>Compare with &amp;Device</source>
        <translation>Comparar com o &amp;dispositivo</translation>
    </message>
    <message>
        <source>&amp;Verify After Send</source>
        <translation>&amp;Verificar após envio</translation>
    </message>
    <message>
        <source>&amp;Follow Device</source>
        <translation>&amp;Seguir dispositivo</translation>
    </message>
    <message>
        <source>&amp;MIDI Monitor</source>
        <translation>&amp;Monitor MIDI</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir recen&amp;te</translation>
    </message>
    <message>
        <source>Compare with &amp;File…</source>
        <translation>Comparar com arqui&amp;vo…</translation>
    </message>
    <message>
        <source>CONTROL</source>
        <translation>AJUSTE</translation>
    </message>
    <message>
        <source>&amp;Getting Started</source>
        <translation>&amp;Primeiros passos</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Picks the pad&apos;s colour in the colour dialog.</source>
        <translation>Escolhe a cor do pad na caixa de diálogo de cores.</translation>
    </message>
    <message>
        <source>Choose pad colour</source>
        <translation>Escolher a cor do pad</translation>
    </message>
    <message>
        <source>Colours the pads light in well.</source>
        <translation>Cores em que os pads acendem bem.</translation>
    </message>
    <message>
        <source>&amp;Communication (Following)</source>
        <translation>&amp;Comunicação (seguindo)</translation>
    </message>
</context>
<context>
    <name>nubi::GettingStarted</name>
    <message>
        <source>Getting Started</source>
        <translation>Primeiros passos</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atalhos de teclado</translation>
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
        <translation>Escolher a cena 1 … 4</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Next or previous field: the control list, the panel, the display selector, the scene button that is down</source>
        <translation>Campo seguinte ou anterior: a lista de controles, o painel, o seletor de exibição, o botão de cena pressionado</translation>
    </message>
    <message>
        <source>Arrow keys, Space</source>
        <translation>Setas, Espaço</translation>
    </message>
    <message>
        <source>Move between the scene buttons and press one</source>
        <translation>Mover-se entre os botões de cena e pressionar um</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>End a typed value: the next change is a step of its own</source>
        <translation>Concluir um valor digitado: a próxima alteração é um passo próprio</translation>
    </message>
    <message>
        <source>Alt + underlined letter</source>
        <translation>Alt + letra sublinhada</translation>
    </message>
    <message>
        <source>Open a menu</source>
        <translation>Abrir um menu</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Linha de comando</translation>
    </message>
    <message>
        <source>The last writes a sheet (below) and exits, without a window and without a display.</source>
        <translation>A última grava uma ficha (mais abaixo) e sai, sem janela e sem tela.</translation>
    </message>
    <message>
        <source>The command line is read before the window system is started, so `--help`, `--version` and every usage error work without a display. An unknown option, an option without its value or a second file is a one-line message on stderr and exit status 2. Qt&apos;s own options (`-platform`, `-style`, `-reverse`, ...) are passed on to Qt.</source>
        <translation>A linha de comando é lida antes de o sistema de janelas iniciar, então `--help`, `--version` e todo erro de uso funcionam sem tela. Uma opção desconhecida, uma opção sem seu valor ou um segundo arquivo gera uma mensagem de uma linha no stderr e o código de saída 2. As opções próprias do Qt (`-platform`, `-style`, `-reverse`, ...) são repassadas ao Qt.</translation>
    </message>
    <message>
        <source>Reading and sending</source>
        <translation>Leitura e envio</translation>
    </message>
    <message>
        <source>Connect the device by USB, then choose **Communication → Read Scene Data** (Ctrl+L) to bring its four scenes into the editor, or **Send Scene Data** (Ctrl+T) to put the editor&apos;s four scenes on the device. The editor finds the device by itself before every transfer, so it may be plugged in while the editor runs. A read replaces all four scenes of the editor (Undo takes it back); a send asks first and, with **Verify After Send** on, reads the scenes back and says &quot;Send data OK.&quot; only when the device holds what was sent. **Compare with Device** (Ctrl+D) lists what differs without changing anything. &quot;Pavox Nubi Device is not exist.&quot; means that no MIDI port answered: check the USB cable, and that no other program is using the device. To try the editor without the hardware, start `nubi-virtual-device` in a terminal: it plays the device behind a pair of virtual MIDI ports and starts with the default scenes.</source>
        <translation>Conecte o dispositivo por USB e escolha **Comunicação → Ler dados da cena** (Ctrl+L) para trazer as quatro cenas dele para o editor, ou **Enviar dados da cena** (Ctrl+T) para colocar as quatro cenas do editor no dispositivo. O editor encontra o dispositivo sozinho antes de cada transferência, então ele pode ser conectado com o editor aberto. Uma leitura substitui as quatro cenas do editor (Desfazer a reverte); um envio pergunta antes e, com **Verificar após envio** ligado, lê as cenas de volta e diz “Dados enviados com sucesso.” só quando o dispositivo contém o que foi enviado. **Comparar com o dispositivo** (Ctrl+D) lista o que difere sem mudar nada. “Nenhum dispositivo Pavox Nubi encontrado.” significa que nenhuma porta MIDI respondeu: verifique o cabo USB e se nenhum outro programa está usando o dispositivo. Para experimentar o editor sem o hardware, inicie o `nubi-virtual-device` em um terminal: ele faz o papel do dispositivo atrás de um par de portas MIDI virtuais e começa com as cenas padrão.</translation>
    </message>
    <message>
        <source>While a transfer runs, a small window over the editor says what it does and how far it has got (&quot;Sending scenes to the device… 44 %&quot;, then &quot;Checking what the device holds… 80 %&quot;). When a transfer fails, the message says why and what to try: other MIDI messages came in during it (a control was moved), or the device stopped answering at byte N. When the device does not hold what was sent, &quot;Send data failed.&quot; offers **Send Again** beside **Show Differences**.</source>
        <translation>Enquanto uma transferência corre, uma pequena janela sobre o editor diz o que ela faz e até onde chegou (“Enviando as cenas ao dispositivo… 44 %”, depois “Verificando o conteúdo do dispositivo… 80 %”). Quando uma transferência falha, a mensagem diz por quê e o que tentar: outras mensagens MIDI chegaram durante ela (um controle foi movido) ou o dispositivo parou de responder no byte N. Quando o dispositivo não contém o que foi enviado, “Falha no envio.” oferece **Enviar de novo** ao lado de **Mostrar diferenças**.</translation>
    </message>
    <message>
        <source>A file of 3,920 bytes or more opens as scenes whatever it holds. When it holds values that no editor offers, the editor says so once after Open (&quot;This file holds 212 values outside their ranges; it may not be a scene file. Check Mappings lists them.&quot;) and Send asks once more before it puts such scenes on the device.</source>
        <translation>Um arquivo de 3.920 bytes ou mais abre como cenas, seja o que for que contenha. Quando ele tem valores que nenhum campo oferece, o editor avisa uma vez depois de Abrir (“Este arquivo tem 212 valores fora de suas faixas; talvez não seja um arquivo de cenas. ‘Verificar atribuições’ os lista.”) e Enviar pergunta mais uma vez antes de colocar essas cenas no dispositivo.</translation>
    </message>
    <message>
        <source>**Help → Getting Started** (F1) shows these sections of this README with a list of every keyboard shortcut as the menus have them; at the very first start a short hint over the picture points at Read Scene Data and the virtual device (Escape or &quot;Got it&quot; closes it).</source>
        <translation>**Ajuda → Primeiros passos** (F1) mostra estas seções do README com uma lista de todos os atalhos de teclado como os menus os têm; no primeiríssimo início, uma dica curta sobre a imagem aponta para “Ler dados da cena” e para o dispositivo virtual (Esc ou “Entendi” a fecha).</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Edição</translation>
    </message>
    <message>
        <source>Number fields take only what can form a number (decimal, or hexadecimal after `$`, `x` or `0x`) and turn a number beyond their range into the bound as it is typed; the pad number entry does the same while it shows a controller number, and stores 0 to 127 either way. The scene name field takes up to 12 printable ASCII characters, and a new name clears what an older, longer name left in the record. The pads on the device picture light in their scene&apos;s colours, and the pad panel shows the selected pad&apos;s colour beside its three colour lists. Below them, a palette of eight colours the pads light in well (red, orange, yellow, green, cyan, blue, magenta, white) sets all three levels with one click (or the arrow keys and Space), and &quot;Choose…&quot; opens the colour dialog at the pad&apos;s colour and maps the choice to the device&apos;s levels 0 to 127 of each channel; either is one step that Undo takes back. A selected pad is filled with the highlight as a selected knob is, its light a ring inside it.</source>
        <translation>Os campos numéricos só aceitam o que pode formar um número (decimal, ou hexadecimal depois de `$`, `x` ou `0x`) e transformam um número fora da faixa no limite já durante a digitação; a entrada do número do pad faz o mesmo enquanto mostra um número de controlador, e grava de 0 a 127 em qualquer caso. O campo do nome da cena aceita até 12 caracteres ASCII imprimíveis, e um nome novo apaga o que um nome anterior mais longo deixou no registro. Os pads na imagem do dispositivo acendem nas cores da sua cena, e o painel do pad mostra a cor do pad selecionado ao lado das suas três listas de cor. Abaixo delas, uma paleta de oito cores em que os pads acendem bem (vermelho, laranja, amarelo, verde, ciano, azul, magenta, branco) ajusta os três níveis com um clique (ou com as setas e Espaço), e “Escolher…” abre a caixa de diálogo de cores na cor do pad e converte a escolha nos níveis 0 a 127 do dispositivo em cada canal de cor; qualquer um dos dois é um passo que Desfazer reverte. Um pad selecionado é preenchido com a cor de destaque como um knob selecionado, com a sua luz como um anel dentro dele.</translation>
    </message>
    <message>
        <source>The window&apos;s own areas (the blue around the picture, the scene bar and the frames of the scene buttons, the &quot;CONTROL&quot; area) take their colours from the desktop&apos;s palette: with a light one they look as they always did, with a dark one (text lighter than the window) the blue turns dark and the frames follow the palette, so that its light text stays readable; a change of theme reaches an open window. The captions over the picture keep their colours.</source>
        <translation>As áreas próprias da janela (o azul em volta da imagem, a barra de cenas e as molduras dos botões de cena, a área “AJUSTE”) tomam suas cores da paleta da área de trabalho: com uma clara, ficam como sempre foram; com uma escura (texto mais claro que a janela), o azul escurece e as molduras seguem a paleta, para que o texto claro continue legível; uma troca de tema chega também a uma janela aberta. As legendas sobre a imagem mantêm suas cores.</translation>
    </message>
    <message>
        <source>From the keyboard: the menus open with Alt and their underlined letters; Tab runs through the list, the panel, the display selector and the scene button that is down (the arrow keys move to the others, Space presses one), and Ctrl+1 to Ctrl+4 choose a scene from anywhere. Escape, Enter or Space close the About window; Escape closes the MIDI Monitor. A drop-down list takes the mouse wheel only while it has the focus, and so does a number field. Every editor carries its caption as its accessible name, and the captions on the picture read as, for example, &quot;Knob-1: CC 74&quot;.</source>
        <translation>Pelo teclado: os menus abrem com Alt e suas letras sublinhadas; Tab percorre a lista, o painel, o seletor de exibição e o botão de cena pressionado (as setas passam para os outros, Espaço pressiona um), e Ctrl+1 a Ctrl+4 escolhem uma cena de qualquer lugar. Esc, Enter ou Espaço fecham a janela “Sobre”; Esc fecha o Monitor MIDI. Uma lista suspensa só aceita a roda do mouse enquanto tem o foco, e o mesmo vale para um campo numérico. Todo campo leva sua legenda como nome acessível, e as legendas na imagem são lidas, por exemplo, como “Knob-1: CC 74”.</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Unsaved changes and undo</source>
        <translation>Alterações não salvas e desfazer</translation>
    </message>
    <message>
        <source>The title shows the scene file&apos;s name (or &quot;Untitled&quot;), a `*` while there are unsaved changes, and &quot;Pavox Nubi&quot;. Unsaved means the four scenes differ from what they were when last dealt with: at start-up, New, Open, Save, Save as and a completed Read Scene Data. Selecting controls, switching scenes and choosing a display mode change nothing, so Quit then asks nothing; undoing back to the saved state clears the mark again. When an editor corrects a stored value as it shows it (a number beyond its field&apos;s range), the correction is not counted as a change of the user&apos;s.</source>
        <translation>O título mostra o nome do arquivo de cenas (ou “Sem título”), um `*` enquanto houver alterações não salvas, e “Pavox Nubi”. Não salvo significa que as quatro cenas diferem do que eram na última vez em que foram tratadas: no início, Novo, Abrir, Salvar, Salvar como e uma leitura de dados da cena concluída. Selecionar controles, trocar de cena e escolher um modo de exibição não mudam nada, então Sair não pergunta nada; desfazer até o estado salvo tira a marca de novo. Quando um campo corrige um valor gravado ao mostrá-lo (um número fora da faixa do campo), a correção não conta como alteração do usuário.</translation>
    </message>
    <message>
        <source>Edit → Undo (Ctrl+Z) and Redo (Ctrl+Shift+Z or Ctrl+Y) take back every change to the scenes: an edit, a paste, New, Open and Read Scene Data; the menu names the step (&quot;Undo Knob-1 CC Number&quot;). Typing or stepping in a field is one step until Return is pressed or the focus moves on; each pick from a list is a step. An undo goes back to the scene and control where the change was made.</source>
        <translation>Editar → Desfazer (Ctrl+Z) e Refazer (Ctrl+Shift+Z ou Ctrl+Y) revertem toda alteração nas cenas: uma edição, uma colagem, Novo, Abrir e Ler dados da cena; o menu nomeia o passo (“Desfazer Knob-1 Número CC”). Digitar ou ajustar passo a passo em um campo é um só passo até que Enter seja pressionado ou o foco passe adiante; cada escolha em uma lista é um passo. Um desfazer volta à cena e ao controle onde a alteração foi feita.</translation>
    </message>
    <message>
        <source>The editor speaks English, German, French, Spanish, Italian, Brazilian Portuguese and Japanese. It follows the system&apos;s language (`LANGUAGE`, then `LC_ALL`, `LC_MESSAGES` and `LANG`, as Qt reads them): the first language of the system&apos;s list that the editor has, English when the first one it has is English or none fits; any Portuguese gets the Brazilian one. View → Language overrides that with one of the languages, each listed in its own name, or goes back to &quot;System Language&quot;; the choice is kept in the settings (`View/Language`) and shows from the next start on, which the editor says when it is made. Qt&apos;s own buttons and file dialogs follow where the system has Qt&apos;s translations (Debian: `qt6-translations-l10n`). The Japanese texts need a font with Japanese glyphs (`fonts-droid-fallback`, which the package recommends). `nubi` and the command line stay English, a sheet written by `--export-sheet` too (File → Export Sheet… and Print… write it in the editor&apos;s language). Help → Getting Started, made from this README, is in the editor&apos;s language; a paragraph changed here since it was last translated shows in English.</source>
        <translation>O editor fala inglês, alemão, francês, espanhol, italiano, português do Brasil e japonês. Ele segue o idioma do sistema (`LANGUAGE`, depois `LC_ALL`, `LC_MESSAGES` e `LANG`, como o Qt os lê): o primeiro idioma da lista do sistema que o editor tem, inglês quando o primeiro que ele tem é o inglês ou nenhum serve; qualquer português recebe o do Brasil. Exibir → Idioma impõe em vez disso um dos idiomas, cada um listado com o próprio nome, ou volta para “Idioma do sistema”; a escolha fica guardada nas configurações (`View/Language`) e vale a partir do próximo início, o que o editor avisa ao fazê-la. Os botões e diálogos de arquivo do próprio Qt acompanham onde o sistema tem as traduções do Qt (Debian: `qt6-translations-l10n`). Os textos em japonês precisam de uma fonte com glifos japoneses (`fonts-droid-fallback`, que o pacote recomenda). O `nubi` e a linha de comando continuam em inglês, assim como uma ficha gravada pelo `--export-sheet` (Arquivo → Exportar ficha… e Imprimir… a gravam no idioma do editor). Ajuda → Primeiros passos, feita a partir deste README, fica no idioma do editor; um parágrafo alterado lá desde a última tradução aparece em inglês.</translation>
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
        <translation>O novo idioma aparecerá na próxima vez que o Pavox Nubi for iniciado.</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>Idioma do &amp;sistema</translation>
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
        <translation>Não é um arquivo comum.</translation>
    </message>
</context>
<context>
    <name>nubi::MappingsDialog</name>
    <message>
        <source>Check Mappings</source>
        <translation>Verificar atribuições</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>No two controls of a scene send the same message, and every value lies within its range.</source>
        <translation>Nenhum par de controles de uma cena envia a mesma mensagem, e todo valor está dentro de sua faixa.</translation>
    </message>
    <message>
        <source>Select a row to show its control.</source>
        <translation>Selecione uma linha para mostrar seu controle.</translation>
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
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Holds what arrives until Resume, so that the rows stand still.</source>
        <translation>Retém o que chega até “Continuar”, para que as linhas fiquem paradas.</translation>
    </message>
    <message>
        <source>Paused — %1 held</source>
        <translation>Pausado — %1 retidos</translation>
    </message>
    <message>
        <source>, %1 older ones let go</source>
        <translation>, %1 mais antigos descartados</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>nubi::OverlayCaption</name>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
</context>
<context>
    <name>nubi::PadPalette</name>
    <message>
        <source>Pad colours</source>
        <translation>Cores dos pads</translation>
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
        <translation>I/E</translation>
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
        <translation>Atribuição</translation>
    </message>
    <message>
        <source>CC/Note Number</source>
        <translation>Nº CC/nota</translation>
    </message>
    <message>
        <source>Lower/Left Value</source>
        <translation>Valor inf./esq.</translation>
    </message>
    <message>
        <source>Upper/Right Value</source>
        <translation>Valor sup./dir.</translation>
    </message>
    <message>
        <source>Button Behavior</source>
        <translation>Modo do botão</translation>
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
        <translation>Comum</translation>
    </message>
    <message>
        <source>Group Common-</source>
        <translation>Grupo comum-</translation>
    </message>
    <message>
        <source>Knob-</source>
        <translation>Knob-</translation>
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
        <translation>Leve</translation>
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
        <translation>Fixa</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>No Assign</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Control Change</source>
        <translation>Control Change</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>Momentâneo</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Alternado</translation>
    </message>
    <message>
        <source>Scene Name</source>
        <translation>Nome da cena</translation>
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
        <translation>Transposição</translation>
    </message>
    <message>
        <source>Key Velocity Curve</source>
        <translation>Curva vel. teclas</translation>
    </message>
    <message>
        <source>Key Const Velocity</source>
        <translation>Vel. fixa teclas</translation>
    </message>
    <message>
        <source>Pad Velocity Curve</source>
        <translation>Curva vel. pads</translation>
    </message>
    <message>
        <source>Pad Const Velocity</source>
        <translation>Vel. fixa pads</translation>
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
        <translation>G</translation>
    </message>
    <message>
        <source>CB</source>
        <extracomment>The blue level of a pad&apos;s light</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>note %1 on channel %2</source>
        <translation>nota %1 no canal %2</translation>
    </message>
    <message>
        <source>CC %1 on channel %2</source>
        <translation>CC %1 no canal %2</translation>
    </message>
    <message>
        <source>Scene %1: %2 both send %3</source>
        <translation>Cena %1: %2 enviam ambos %3</translation>
    </message>
    <message>
        <source>Scene %1: %2 all send %3</source>
        <translation>Cena %1: %2 enviam todos %3</translation>
    </message>
    <message>
        <source>%1 length</source>
        <translation>comprimento de %1</translation>
    </message>
    <message>
        <source>Scene %1: %2 %3 %4 is outside %5..%6</source>
        <translation>Cena %1: %2 %3 %4 está fora de %5..%6</translation>
    </message>
    <message>
        <source> (stored %1)</source>
        <translation> (gravado %1)</translation>
    </message>
    <message>
        <source>Pad-</source>
        <translation>Pad-</translation>
    </message>
    <message>
        <source>not sent by any control of scene %1</source>
        <translation>não enviado por nenhum controle da cena %1</translation>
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
        <translation>%1 · CC %2 · valor %3</translation>
    </message>
    <message>
        <source>Scene Name bytes</source>
        <translation>Nome da cena (bytes)</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Leitura além do fim do arquivo</translation>
    </message>
    <message>
        <source>File too large (more than 4 MB)</source>
        <translation>Arquivo grande demais (mais de 4 MB)</translation>
    </message>
    <message>
        <source>Is a folder, not a file</source>
        <translation>É uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erro de E/S %1</translation>
    </message>
</context>
<context>
    <name>nubi::SceneCommands</name>
    <message>
        <source>Paste Scene</source>
        <translation>Colar cena</translation>
    </message>
    <message>
        <source>Scene %1: %2</source>
        <translation>Cena %1: %2</translation>
    </message>
    <message>
        <source>Swap Scenes</source>
        <translation>Trocar cenas</translation>
    </message>
    <message>
        <source>Swap scene %1 with:</source>
        <translation>Trocar a cena %1 com:</translation>
    </message>
    <message>
        <source>Swap Scenes %1 and %2</source>
        <translation>Trocar as cenas %1 e %2</translation>
    </message>
</context>
<context>
    <name>nubi::SceneLibrary</name>
    <message>
        <source> (template)</source>
        <translation> (modelo)</translation>
    </message>
    <message>
        <source>Scene Name</source>
        <translation>Nome da cena</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Cena</translation>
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
        <translation>Biblioteca de cenas</translation>
    </message>
    <message>
        <source>Search scene and file names</source>
        <translation>Pesquisar nomes de cenas e arquivos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Cenas</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation>&amp;Pasta...</translation>
    </message>
    <message>
        <source>&amp;Add Current Scene to Library</source>
        <translation>&amp;Adicionar a cena atual à biblioteca</translation>
    </message>
    <message>
        <source>&amp;Load into Scene %1</source>
        <translation>&amp;Carregar na cena %1</translation>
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
“%2”</translation>
    </message>
</context>
<context>
    <name>nubi::Sheet</name>
    <message>
        <source>Scene %1 · %2</source>
        <extracomment>The heading under a scene&apos;s name: its number and the display mode</extracomment>
        <translation>Cena %1 · %2</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>Cena %1</translation>
    </message>
    <message>
        <source>A sheet is written as .pdf, .png or .svg</source>
        <translation>Uma ficha é salva como .pdf, .png ou .svg</translation>
    </message>
    <message>
        <source>%1 in scene %2: %3</source>
        <extracomment>A caption cut short on the sheet: the control, the scene&apos;s number, the caption</extracomment>
        <translation>%1 na cena %2: %3</translation>
    </message>
</context>
<context>
    <name>nubi::SheetCommands</name>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>Export Sheet</source>
        <translation>Exportar ficha</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Scene %1: %2</source>
        <translation>Cena %1: %2</translation>
    </message>
    <message>
        <source>All Scenes</source>
        <translation>Todas as cenas</translation>
    </message>
    <message>
        <source>&amp;Scenes</source>
        <translation>&amp;Cenas</translation>
    </message>
    <message>
        <source>Four on one page</source>
        <translation>Quatro em uma página</translation>
    </message>
    <message>
        <source>A page each</source>
        <translation>Uma página cada</translation>
    </message>
    <message>
        <source>&amp;All Scenes</source>
        <translation>&amp;Todas as cenas</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>Carta (EUA)</translation>
    </message>
    <message>
        <source>&amp;Paper</source>
        <translation>&amp;Papel</translation>
    </message>
    <message>
        <source>&amp;Export Sheet…</source>
        <translation>&amp;Exportar ficha…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>PDF document (*.pdf);;PNG image, 300 dpi (*.png);;SVG drawing (*.svg)</source>
        <translation>Documento PDF (*.pdf);;Imagem PNG, 300 dpi (*.png);;Desenho SVG (*.svg)</translation>
    </message>
    <message>
        <source>Some captions are too long for their place on the sheet and end in ….</source>
        <translation>Algumas legendas são longas demais para seu lugar na ficha e terminam em ….</translation>
    </message>
</context>
<context>
    <name>nubi::TFormMain</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não é possível abrir o arquivo “%1”. %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Undo or Redo (%1) and the step it takes back (%2), as in &quot;Undo Knob-1 CC Number&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>This file holds %1 outside their ranges; it may not be a scene file. Check Mappings lists them.</source>
        <translation>Este arquivo tem %1 fora de suas faixas; talvez não seja um arquivo de cenas. “Verificar atribuições” os lista.</translation>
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
        <translation>Lendo as cenas do dispositivo…</translation>
    </message>
    <message>
        <source>Reading the scenes again…</source>
        <translation>Lendo as cenas de novo…</translation>
    </message>
    <message>
        <source>Sending scenes to the device…</source>
        <translation>Enviando as cenas ao dispositivo…</translation>
    </message>
    <message>
        <source>Checking what the device holds…</source>
        <translation>Verificando o conteúdo do dispositivo…</translation>
    </message>
    <message>
        <source>Checking what the device holds, again…</source>
        <translation>Verificando de novo o dispositivo…</translation>
    </message>
</context>
</TS>
