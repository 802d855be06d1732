<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>nubi::About</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>バージョン %1（%2 用）</translation>
    </message>
    <message>
        <source>About Pavox Nubi</source>
        <translation>Pavox Nubi について</translation>
    </message>
    <message>
        <source>Copyright (C) 2004-2024 The Pavox Nubi editor developers. All rights reserved.</source>
        <translation>Copyright (C) 2004-2024 Pavox Nubi エディター開発者。All rights reserved.</translation>
    </message>
</context>
<context>
    <name>nubi::CompareDialog</name>
    <message>
        <source>Compare with Device</source>
        <translation>本体と比較</translation>
    </message>
    <message>
        <source>Compare with File</source>
        <translation>ファイルと比較</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>シーン</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>操作子</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>エディター</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>本体</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Use Device Values</source>
        <translation>本体の値を使う</translation>
    </message>
    <message>
        <source>Use File Values</source>
        <translation>ファイルの値を使う</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Takes the values of the selected rows, or of all rows when none is selected.</source>
        <translation>選択した行の値を取り込みます。何も選択していないときはすべての行の値を取り込みます。</translation>
    </message>
    <message>
        <source>device</source>
        <translation>本体</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>The editor and the %1 hold the same settings.</source>
        <translation>エディターと%1の設定は同じです。</translation>
    </message>
    <message>
        <source>1 setting differs between the editor and the %1.</source>
        <translation>エディターと%1で 1 個の設定が異なります。</translation>
    </message>
    <message>
        <source>%1 settings differ between the editor and the %2.</source>
        <translation>エディターと%2で %1 個の設定が異なります。</translation>
    </message>
</context>
<context>
    <name>nubi::Comparison</name>
    <message>
        <source>Compare with File</source>
        <translation>ファイルと比較</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>The editor and the device hold the same scenes.</source>
        <translation>エディターと本体のシーンは同じです。</translation>
    </message>
    <message>
        <source>The editor and the file hold the same scenes.</source>
        <translation>エディターとファイルのシーンは同じです。</translation>
    </message>
    <message>
        <source>Use Device Values</source>
        <translation>本体の値を使う</translation>
    </message>
    <message>
        <source>Use File Values</source>
        <translation>ファイルの値を使う</translation>
    </message>
</context>
<context>
    <name>nubi::Device</name>
    <message>
        <source>No MIDI system could be opened (none).</source>
        <translation>MIDI システムを開けませんでした（なし）。</translation>
    </message>
    <message>
        <source>No MIDI system could be opened (%1).</source>
        <translation>MIDI システムを開けませんでした（%1）。</translation>
    </message>
    <message>
        <source>No port answered: the MIDI system lists no output and input to try.</source>
        <translation>どのポートも応答しませんでした：MIDI システムに試せる出力と入力がありません。</translation>
    </message>
    <message>
        <source>No port answered: 1 output/input pair was tried. Check that the device is connected by USB.</source>
        <translation>どのポートも応答しませんでした：出力/入力の組を 1 組試しました。本体が USB で接続されているか確認してください。</translation>
    </message>
    <message>
        <source>No port answered: %1 output/input pairs were tried. Check that the device is connected by USB.</source>
        <translation>どのポートも応答しませんでした：出力/入力の組を %1 組試しました。本体が USB で接続されているか確認してください。</translation>
    </message>
    <message>
        <source>The device answered on &quot;%1&quot;; &quot;%2&quot;, where it answered before, did not.</source>
        <translation>本体は「%1」で応答しました。以前応答していた「%2」では応答しませんでした。</translation>
    </message>
    <message>
        <source>Other MIDI messages arrived during the read (a control was moved, or another program sent MIDI). Trying again without touching the device helps.</source>
        <translation>読み込み中にほかの MIDI メッセージが届きました（操作子が動かされたか、ほかのプログラムが MIDI を送信しました）。本体に触れずにもう一度試してください。</translation>
    </message>
    <message>
        <source>Other MIDI messages arrived during the send (a control was moved, or another program sent MIDI). Trying again without touching the device helps.</source>
        <translation>送信中にほかの MIDI メッセージが届きました（操作子が動かされたか、ほかのプログラムが MIDI を送信しました）。本体に触れずにもう一度試してください。</translation>
    </message>
    <message>
        <source>The device stopped answering at byte %1 of %2. Check the USB cable and try again; if it happens again, unplug the device and plug it in again.</source>
        <translation>本体が %2 バイト中 %1 バイト目で応答しなくなりました。USB ケーブルを確認してもう一度試してください。繰り返す場合は本体を抜いて挿し直してください。</translation>
    </message>
    <message>
        <source>The device stopped answering. Check the USB cable and try again.</source>
        <translation>本体が応答しなくなりました。USB ケーブルを確認してもう一度試してください。</translation>
    </message>
    <message>
        <source>The device answered out of turn.</source>
        <translation>本体が順番外の応答をしました。</translation>
    </message>
    <message>
        <source>The MIDI system did not take a message.</source>
        <translation>MIDI システムがメッセージを受け付けませんでした。</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>本体はほかのプログラムが使用中です。</translation>
    </message>
</context>
<context>
    <name>nubi::DeviceCommands</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>SceneDataLen must lie between %1 and %2.</source>
        <translation>SceneDataLen は %1 から %2 の範囲で指定してください。</translation>
    </message>
    <message>
        <source>Pavox Nubi Device is not exist.</source>
        <translation>Pavox Nubi 本体が見つかりません。</translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <translation>%1に失敗しました。</translation>
    </message>
    <message>
        <source>Are you sure to read data from device?</source>
        <translation>本体からデータを読み込みますか？</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>データの読み込み</translation>
    </message>
    <message>
        <source>Read data OK.</source>
        <translation>データを読み込みました。</translation>
    </message>
    <message>
        <source>Are you sure to send data?</source>
        <translation>データを送信しますか？</translation>
    </message>
    <message>
        <source>Send data</source>
        <translation>データの送信</translation>
    </message>
    <message>
        <source>Send data OK.</source>
        <translation>データを送信しました。</translation>
    </message>
    <message>
        <source>1 setting differs</source>
        <translation>1 個の設定が異なります</translation>
    </message>
    <message>
        <source>%1 settings differ</source>
        <translation>%1 個の設定が異なります</translation>
    </message>
    <message>
        <source>Reading again: %p%</source>
        <translation>再読み込み中：%p%</translation>
    </message>
    <message>
        <source>Checking: %p%</source>
        <translation>照合中：%p%</translation>
    </message>
    <message>
        <source>Checking again: %p%</source>
        <translation>再照合中：%p%</translation>
    </message>
    <message>
        <source>The scenes could not be read back for checking.</source>
        <translation>照合のためにシーンを読み戻せませんでした。</translation>
    </message>
    <message>
        <source>Send Again</source>
        <translation>再送信</translation>
    </message>
    <message>
        <source>Show Differences</source>
        <translation>相違点を表示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Send data failed.</source>
        <translation>データの送信に失敗しました。</translation>
    </message>
    <message>
        <source>%1 on the device: it did not store what was sent. Sending again often helps.</source>
        <translation>本体で%1：送信した内容が保存されていません。再送信で直ることがよくあります。</translation>
    </message>
    <message>
        <source>Only the first %1 of the device&apos;s %2 bytes were read (SceneDataLen); the settings after them were not compared.</source>
        <translation>本体の %2 バイトのうち先頭の %1 バイトだけを読み込みました（SceneDataLen）。それ以降の設定は比較していません。</translation>
    </message>
</context>
<context>
    <name>nubi::DeviceFollow</name>
    <message>
        <source>No device has been found yet.</source>
        <translation>まだ本体が見つかっていません。</translation>
    </message>
    <message>
        <source>The device&apos;s input &quot;%1&quot; is not there.</source>
        <translation>本体の入力「%1」がありません。</translation>
    </message>
    <message>
        <source>The device&apos;s input &quot;%1&quot; did not open.</source>
        <translation>本体の入力「%1」を開けませんでした。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source> Follow Device listens once Read or Send Scene Data has found it.</source>
        <translation>「シーンデータ読み込み」か「シーンデータ送信」で本体が見つかると、「本体に追従」が受信を始めます。</translation>
    </message>
    <message>
        <source>Listening to &quot;%1&quot;.</source>
        <translation>「%1」を受信中。</translation>
    </message>
    <message>
        <source>Not listening.</source>
        <translation>受信していません。</translation>
    </message>
    <message>
        <source>Not listening: no device has been found yet; Read or Send Scene Data finds it.</source>
        <translation>受信していません：まだ本体が見つかっていません。シーンデータの読み込みか送信で見つかります。</translation>
    </message>
    <message>
        <source>Not listening: the device&apos;s input &quot;%1&quot; is not there.</source>
        <translation>受信していません：本体の入力「%1」がありません。</translation>
    </message>
    <message>
        <source>Not listening: the device&apos;s input &quot;%1&quot; did not open.</source>
        <translation>受信していません：本体の入力「%1」を開けませんでした。</translation>
    </message>
    <message>
        <source>Not listening while a transfer runs.</source>
        <translation>転送中は受信しません。</translation>
    </message>
    <message>
        <source> %1 messages came faster than the window could take them and were lost.</source>
        <translation> ウィンドウの処理が追いつかず、%1 個のメッセージが失われました。</translation>
    </message>
    <message>
        <source>The device&apos;s port is gone.</source>
        <translation>本体のポートがなくなりました。</translation>
    </message>
    <message>
        <source>Not listening: the device&apos;s port is gone.</source>
        <translation>受信していません：本体のポートがなくなりました。</translation>
    </message>
</context>
<context>
    <name>nubi::FileCommands</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>変更を保存しますか？</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>*.nubi Pavox nubi File (*.nubi)</source>
        <translation>*.nubi Pavox nubi ファイル (*.nubi)</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainCommands</name>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Paste onto %1</source>
        <translation>%1に貼り付け</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Read Scene Data</source>
        <translation>シーンデータ読み込み</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The scenes hold %1 values outside their ranges, as read from a file that may not be a scene file. Send them to the device anyway?</source>
        <translation>シーンに範囲外の値が %1 個あります。シーンファイルではない可能性のあるファイルから読み込んだものです。それでも本体に送信しますか？</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainCompanion</name>
    <message>
        <source>Check Mappings</source>
        <translation>アサインを確認</translation>
    </message>
    <message>
        <source>No two controls of a scene send the same message, and every value lies within its range.</source>
        <translation>同じメッセージを送信する操作子はシーン内になく、すべての値が範囲内です。</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainGuide</name>
    <message>
        <source>To bring your device&apos;s scenes into the editor, connect it by USB and choose Communication → Read Scene Data (Ctrl+L). No device at hand? Start nubi-virtual-device in a terminal and read from it. Help → Getting Started (F1) tells more.</source>
        <translation>本体のシーンをエディターに取り込むには、USB で接続して「通信」→「シーンデータ読み込み」（Ctrl+L）を選びます。本体が手元にないときは、端末で nubi-virtual-device を起動してそこから読み込めます。詳しくは「ヘルプ」→「はじめに」（F1）をご覧ください。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainLibrary</name>
    <message>
        <source>Load %1 into Scene %2</source>
        <translation>%1をシーン %2 に読み込み</translation>
    </message>
    <message>
        <source>Scene Library Folder</source>
        <translation>シーンライブラリのフォルダー</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainOverlay</name>
    <message>
        <source>Scene %1</source>
        <translation>シーン %1</translation>
    </message>
    <message>
        <source>Scene %1: %2</source>
        <translation>シーン %1：%2</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation>赤 %1、緑 %2、青 %3</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainPadColours</name>
    <message>
        <source>%1 Colour</source>
        <translation>%1の色</translation>
    </message>
</context>
<context>
    <name>nubi::FormMainUi</name>
    <message>
        <source>Display Select</source>
        <translation>表示選択</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>シーン %1</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>%1を 1 ずつ変更</translation>
    </message>
    <message>
        <source>Pad colour</source>
        <translation>パッドの色</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation>名前を付けて保存(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Copy &amp;Scene</source>
        <translation>シーンをコピー(&amp;S)</translation>
    </message>
    <message>
        <source>Paste Sc&amp;ene</source>
        <translation>シーンを貼り付け(&amp;E)</translation>
    </message>
    <message>
        <source>S&amp;wap Scenes…</source>
        <translation>シーンを入れ替え(&amp;W)…</translation>
    </message>
    <message>
        <source>Check &amp;Mappings…</source>
        <translation>アサインを確認(&amp;M)…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Scene &amp;Library</source>
        <translation>シーンライブラリ(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Communication</source>
        <translation>通信(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Read Scene Data</source>
        <translation>シーンデータ読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Send Scene Data</source>
        <translation>シーンデータ送信(&amp;S)</translation>
    </message>
    <message>
        <source>Compare with &amp;Device</source>
        <translation>本体と比較(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Verify After Send</source>
        <translation>送信後に照合(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Follow Device</source>
        <translation>本体に追従(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;MIDI Monitor</source>
        <translation>MIDI モニター(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近使ったファイル(&amp;R)</translation>
    </message>
    <message>
        <source>Compare with &amp;File…</source>
        <translation>ファイルと比較(&amp;F)…</translation>
    </message>
    <message>
        <source>CONTROL</source>
        <translation>操作子</translation>
    </message>
    <message>
        <source>&amp;Getting Started</source>
        <translation>はじめに(&amp;G)</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Picks the pad&apos;s colour in the colour dialog.</source>
        <translation>色の選択ダイアログでパッドの色を選びます。</translation>
    </message>
    <message>
        <source>Choose pad colour</source>
        <translation>パッドの色を選択</translation>
    </message>
    <message>
        <source>Colours the pads light in well.</source>
        <translation>パッドがきれいに光る色です。</translation>
    </message>
    <message>
        <source>&amp;Communication (Following)</source>
        <translation>通信（追従中）(&amp;C)</translation>
    </message>
</context>
<context>
    <name>nubi::GettingStarted</name>
    <message>
        <source>Getting Started</source>
        <translation>はじめに</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Choose scene 1 … 4</source>
        <translation>シーン 1 … 4 を選ぶ</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab、Shift+Tab</translation>
    </message>
    <message>
        <source>Next or previous field: the control list, the panel, the display selector, the scene button that is down</source>
        <translation>次または前の欄へ：操作子リスト、パネル、表示選択、押されているシーンボタン</translation>
    </message>
    <message>
        <source>Arrow keys, Space</source>
        <translation>矢印キー、スペース</translation>
    </message>
    <message>
        <source>Move between the scene buttons and press one</source>
        <translation>シーンボタン間を移動して 1 つを押す</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>End a typed value: the next change is a step of its own</source>
        <translation>入力した値を確定する：次の変更は別のステップになる</translation>
    </message>
    <message>
        <source>Alt + underlined letter</source>
        <translation>Alt + 下線付きの文字</translation>
    </message>
    <message>
        <source>Open a menu</source>
        <translation>メニューを開く</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>コマンドライン</translation>
    </message>
    <message>
        <source>The last writes a sheet (below) and exits, without a window and without a display.</source>
        <translation>最後のコマンドはシート（後述）を書き出して終了します。ウィンドウもディスプレイも使いません。</translation>
    </message>
    <message>
        <source>The command line is read before the window system is started, so `--help`, `--version` and every usage error work without a display. An unknown option, an option without its value or a second file is a one-line message on stderr and exit status 2. Qt&apos;s own options (`-platform`, `-style`, `-reverse`, ...) are passed on to Qt.</source>
        <translation>コマンドラインはウィンドウシステムの起動前に読み取られるため、`--help`、`--version`、そして使い方の誤りの報告は、すべてディスプレイなしで動作します。不明なオプション、値のないオプション、2 つ目のファイルは stderr への 1 行のメッセージと終了ステータス 2 になります。Qt 自身のオプション（`-platform`、`-style`、`-reverse`、...）は Qt に渡されます。</translation>
    </message>
    <message>
        <source>Reading and sending</source>
        <translation>読み込みと送信</translation>
    </message>
    <message>
        <source>Connect the device by USB, then choose **Communication → Read Scene Data** (Ctrl+L) to bring its four scenes into the editor, or **Send Scene Data** (Ctrl+T) to put the editor&apos;s four scenes on the device. The editor finds the device by itself before every transfer, so it may be plugged in while the editor runs. A read replaces all four scenes of the editor (Undo takes it back); a send asks first and, with **Verify After Send** on, reads the scenes back and says &quot;Send data OK.&quot; only when the device holds what was sent. **Compare with Device** (Ctrl+D) lists what differs without changing anything. &quot;Pavox Nubi Device is not exist.&quot; means that no MIDI port answered: check the USB cable, and that no other program is using the device. To try the editor without the hardware, start `nubi-virtual-device` in a terminal: it plays the device behind a pair of virtual MIDI ports and starts with the default scenes.</source>
        <translation>本体を USB で接続し、「**通信**」→「**シーンデータ読み込み**」（Ctrl+L）で本体の 4 つのシーンをエディターに取り込むか、「**シーンデータ送信**」（Ctrl+T）でエディターの 4 つのシーンを本体に書き込みます。エディターは転送のたびに自分で本体を探すので、エディターの実行中に接続してもかまいません。読み込みはエディターの 4 つのシーンをすべて置き換えます（「元に戻す」で取り消せます）。送信は先に確認を求め、「**送信後に照合**」がオンなら、シーンを読み戻して、本体が送信した内容を保持しているときだけ「データを送信しました。」と表示します。「**本体と比較**」（Ctrl+D）は何も変更せずに相違点を一覧表示します。「Pavox Nubi 本体が見つかりません。」は、どの MIDI ポートも応答しなかったことを意味します。USB ケーブルと、ほかのプログラムが本体を使っていないことを確認してください。ハードウェアなしでエディターを試すには、端末で `nubi-virtual-device` を起動します。1 組の仮想 MIDI ポートの向こうで本体として振る舞い、デフォルトのシーンで起動します。</translation>
    </message>
    <message>
        <source>While a transfer runs, a small window over the editor says what it does and how far it has got (&quot;Sending scenes to the device… 44 %&quot;, then &quot;Checking what the device holds… 80 %&quot;). When a transfer fails, the message says why and what to try: other MIDI messages came in during it (a control was moved), or the device stopped answering at byte N. When the device does not hold what was sent, &quot;Send data failed.&quot; offers **Send Again** beside **Show Differences**.</source>
        <translation>転送中は、エディターの上の小さなウィンドウが、何をしていてどこまで進んだかを表示します（「本体にシーンを送信中… 44 %」、続いて「本体の内容を照合中… 80 %」）。転送に失敗すると、メッセージが理由と対処を示します。転送中にほかの MIDI メッセージが届いた（操作子が動かされた）か、本体が N バイト目で応答しなくなったかです。送信した内容を本体が保持していないときは、「データの送信に失敗しました。」に「**再送信**」と「**相違点を表示**」が並びます。</translation>
    </message>
    <message>
        <source>A file of 3,920 bytes or more opens as scenes whatever it holds. When it holds values that no editor offers, the editor says so once after Open (&quot;This file holds 212 values outside their ranges; it may not be a scene file. Check Mappings lists them.&quot;) and Send asks once more before it puts such scenes on the device.</source>
        <translation>3,920 バイト以上のファイルは、中身が何であってもシーンとして開きます。どの入力欄にもない値が含まれているときは、「開く」の後に一度だけそう伝え（「このファイルには範囲外の値が 212 個あります。シーンファイルではない可能性があります。『アサインを確認』で一覧を表示できます。」）、「送信」はそのようなシーンを本体に書き込む前にもう一度確認します。</translation>
    </message>
    <message>
        <source>**Help → Getting Started** (F1) shows these sections of this README with a list of every keyboard shortcut as the menus have them; at the very first start a short hint over the picture points at Read Scene Data and the virtual device (Escape or &quot;Got it&quot; closes it).</source>
        <translation>「**ヘルプ**」→「**はじめに**」（F1）は、README のこれらの節を、メニューにあるとおりのキーボードショートカットの一覧とともに表示します。最初の起動時には、画像の上に短いヒントが出て「シーンデータ読み込み」と仮想デバイスを案内します（Esc か「OK」で閉じます）。</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Number fields take only what can form a number (decimal, or hexadecimal after `$`, `x` or `0x`) and turn a number beyond their range into the bound as it is typed; the pad number entry does the same while it shows a controller number, and stores 0 to 127 either way. The scene name field takes up to 12 printable ASCII characters, and a new name clears what an older, longer name left in the record. The pads on the device picture light in their scene&apos;s colours, and the pad panel shows the selected pad&apos;s colour beside its three colour lists. Below them, a palette of eight colours the pads light in well (red, orange, yellow, green, cyan, blue, magenta, white) sets all three levels with one click (or the arrow keys and Space), and &quot;Choose…&quot; opens the colour dialog at the pad&apos;s colour and maps the choice to the device&apos;s levels 0 to 127 of each channel; either is one step that Undo takes back. A selected pad is filled with the highlight as a selected knob is, its light a ring inside it.</source>
        <translation>数値欄は数値になりうる入力（10 進数、または `$`、`x`、`0x` の後の 16 進数）だけを受け付け、範囲外の数値は入力中に上限・下限に置き換えます。パッド番号の入力欄もコントローラー番号を表示している間は同じように動作し、どちらの場合も 0～127 を保存します。シーン名の欄は印字可能な ASCII 文字を 12 文字まで受け付け、新しい名前は、以前のより長い名前がレコードに残したものを消去します。本体画像のパッドはシーンの色で光り、パッドのパネルには選択したパッドの色が 3 つの色リストの横に表示されます。その下にある、パッドがきれいに光る 8 色（赤、オレンジ、黄、緑、シアン、青、マゼンタ、白）のパレットは、1 回のクリック（または矢印キーとスペース）で 3 つのレベルをすべて設定します。「選択…」はパッドの色で色の選択ダイアログを開き、選んだ色を各チャンネル 0～127 の本体のレベルに対応させます。どちらも「元に戻す」で取り消せる 1 ステップです。選択したパッドは、選択したノブと同じく強調色で塗られ、その光は内側のリングで示されます。</translation>
    </message>
    <message>
        <source>The window&apos;s own areas (the blue around the picture, the scene bar and the frames of the scene buttons, the &quot;CONTROL&quot; area) take their colours from the desktop&apos;s palette: with a light one they look as they always did, with a dark one (text lighter than the window) the blue turns dark and the frames follow the palette, so that its light text stays readable; a change of theme reaches an open window. The captions over the picture keep their colours.</source>
        <translation>ウィンドウ自身の領域（画像を囲む青、シーンバーとシーンボタンの枠、「操作子」の領域）は、デスクトップのパレットから色を取ります。明るいパレットではこれまでどおりの見た目になり、暗いパレット（テキストがウィンドウより明るい）では青が暗くなり、枠もパレットに従うので、明るいテキストが読みやすいままです。テーマの変更は開いているウィンドウにも反映されます。画像の上のラベルは色を変えません。</translation>
    </message>
    <message>
        <source>From the keyboard: the menus open with Alt and their underlined letters; Tab runs through the list, the panel, the display selector and the scene button that is down (the arrow keys move to the others, Space presses one), and Ctrl+1 to Ctrl+4 choose a scene from anywhere. Escape, Enter or Space close the About window; Escape closes the MIDI Monitor. A drop-down list takes the mouse wheel only while it has the focus, and so does a number field. Every editor carries its caption as its accessible name, and the captions on the picture read as, for example, &quot;Knob-1: CC 74&quot;.</source>
        <translation>キーボードでの操作：メニューは Alt と下線付きの文字で開きます。Tab はリスト、パネル、表示選択、押されているシーンボタンを順に移動し（矢印キーでほかのシーンボタンへ移り、スペースで押します）、Ctrl+1～Ctrl+4 でどこからでもシーンを選べます。Esc、Enter、スペースで「バージョン情報」ウィンドウを閉じ、Esc で MIDI モニターを閉じます。ドロップダウンリストはフォーカスがあるときだけマウスホイールを受け付けます。数値欄も同じです。各入力欄はラベルをアクセシブル名として持ち、画像上のラベルは、たとえば「ノブ-1: CC 74」と読み上げられます。</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Unsaved changes and undo</source>
        <translation>未保存の変更と元に戻す</translation>
    </message>
    <message>
        <source>The title shows the scene file&apos;s name (or &quot;Untitled&quot;), a `*` while there are unsaved changes, and &quot;Pavox Nubi&quot;. Unsaved means the four scenes differ from what they were when last dealt with: at start-up, New, Open, Save, Save as and a completed Read Scene Data. Selecting controls, switching scenes and choosing a display mode change nothing, so Quit then asks nothing; undoing back to the saved state clears the mark again. When an editor corrects a stored value as it shows it (a number beyond its field&apos;s range), the correction is not counted as a change of the user&apos;s.</source>
        <translation>タイトルには、シーンファイルの名前（または「無題」）、未保存の変更がある間は `*`、そして「Pavox Nubi」が表示されます。未保存とは、4 つのシーンが最後に扱われたときの状態と異なることです。最後に扱われたときとは、起動時、「新規」、「開く」、「保存」、「名前を付けて保存」、そして完了した「シーンデータ読み込み」です。操作子の選択、シーンの切り替え、表示モードの選択は何も変えないので、そのときは「終了」でも何も聞かれません。保存した状態まで元に戻すと、印は再び消えます。入力欄が保存済みの値を表示時に補正した場合（欄の範囲を超える数値）、その補正はユーザーの変更として数えません。</translation>
    </message>
    <message>
        <source>Edit → Undo (Ctrl+Z) and Redo (Ctrl+Shift+Z or Ctrl+Y) take back every change to the scenes: an edit, a paste, New, Open and Read Scene Data; the menu names the step (&quot;Undo Knob-1 CC Number&quot;). Typing or stepping in a field is one step until Return is pressed or the focus moves on; each pick from a list is a step. An undo goes back to the scene and control where the change was made.</source>
        <translation>「編集」→「元に戻す」（Ctrl+Z）と「やり直し」（Ctrl+Shift+Z または Ctrl+Y）は、シーンへのあらゆる変更を取り消します。編集、貼り付け、「新規」、「開く」、「シーンデータ読み込み」です。メニューはステップの名前を示します（「元に戻す: ノブ-1 CC 番号」）。欄での入力や増減は、Enter を押すかフォーカスが移るまでで 1 ステップです。リストからの選択は 1 回ごとに 1 ステップです。元に戻すと、変更が行われたシーンと操作子に戻ります。</translation>
    </message>
    <message>
        <source>The editor speaks English, German, French, Spanish, Italian, Brazilian Portuguese and Japanese. It follows the system&apos;s language (`LANGUAGE`, then `LC_ALL`, `LC_MESSAGES` and `LANG`, as Qt reads them): the first language of the system&apos;s list that the editor has, English when the first one it has is English or none fits; any Portuguese gets the Brazilian one. View → Language overrides that with one of the languages, each listed in its own name, or goes back to &quot;System Language&quot;; the choice is kept in the settings (`View/Language`) and shows from the next start on, which the editor says when it is made. Qt&apos;s own buttons and file dialogs follow where the system has Qt&apos;s translations (Debian: `qt6-translations-l10n`). The Japanese texts need a font with Japanese glyphs (`fonts-droid-fallback`, which the package recommends). `nubi` and the command line stay English, a sheet written by `--export-sheet` too (File → Export Sheet… and Print… write it in the editor&apos;s language). Help → Getting Started, made from this README, is in the editor&apos;s language; a paragraph changed here since it was last translated shows in English.</source>
        <translation>エディターは英語、ドイツ語、フランス語、スペイン語、イタリア語、ブラジルポルトガル語、日本語に対応しています。システムの言語（Qt が読み取るとおり `LANGUAGE`、次に `LC_ALL`、`LC_MESSAGES`、`LANG`）に従い、システムの一覧のうちエディターが持つ最初の言語を使います。最初に見つかったのが英語のとき、または合うものがないときは英語です。ポルトガル語はどれもブラジルポルトガル語になります。「表示」→「言語」で、それぞれの言語自身の名前で並ぶ言語の 1 つに切り替えるか、「システムの言語」に戻せます。選択は設定（`View/Language`）に保存されて次回の起動から反映され、選んだときにエディターがそう伝えます。Qt 自身のボタンやファイルダイアログは、システムに Qt の翻訳がある場合にそれに従います（Debian：`qt6-translations-l10n`）。日本語のテキストには日本語のグリフを持つフォントが必要です（パッケージが推奨する `fonts-droid-fallback`）。`nubi` とコマンドラインは英語のままです。`--export-sheet` で書き出すシートも同様です（「ファイル」→「シートを書き出し…」と「印刷…」は、エディターの言語で書き出します）。「ヘルプ」→「はじめに」はこの README から作られ、エディターの言語で表示されます。最後の翻訳以降に README で変更された段落は英語で表示されます。</translation>
    </message>
</context>
<context>
    <name>nubi::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>The new language is shown when Pavox Nubi is next started.</source>
        <translation>新しい言語は Pavox Nubi の次回起動時に反映されます。</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>システムの言語(&amp;S)</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>言語(&amp;N)</translation>
    </message>
</context>
<context>
    <name>nubi::LibraryScan</name>
    <message>
        <source>Not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
</context>
<context>
    <name>nubi::MappingsDialog</name>
    <message>
        <source>Check Mappings</source>
        <translation>アサインを確認</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>No two controls of a scene send the same message, and every value lies within its range.</source>
        <translation>同じメッセージを送信する操作子はシーン内になく、すべての値が範囲内です。</translation>
    </message>
    <message>
        <source>Select a row to show its control.</source>
        <translation>行を選ぶとその操作子を表示します。</translation>
    </message>
</context>
<context>
    <name>nubi::MidiMonitor</name>
    <message>
        <source>MIDI Monitor</source>
        <translation>MIDI モニター</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Holds what arrives until Resume, so that the rows stand still.</source>
        <translation>「再開」まで受信内容を保留し、行が動かないようにします。</translation>
    </message>
    <message>
        <source>Paused — %1 held</source>
        <translation>一時停止中 — %1 件を保留</translation>
    </message>
    <message>
        <source>, %1 older ones let go</source>
        <translation>、古い %1 件を破棄</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
</context>
<context>
    <name>nubi::OverlayCaption</name>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>nubi::PadPalette</name>
    <message>
        <source>Pad colours</source>
        <translation>パッドの色</translation>
    </message>
</context>
<context>
    <name>nubi::Scene</name>
    <message>
        <source>Moment</source>
        <extracomment>&quot;Momentary&quot; on a pad&apos;s caption, 65 pixels wide, two lines</extracomment>
        <translation>モーメンタリー</translation>
    </message>
    <message>
        <source>Mome</source>
        <extracomment>&quot;Momentary&quot; on a key&apos;s caption, 39 pixels wide</extracomment>
        <translation>Mome</translation>
    </message>
    <message>
        <source>Togg</source>
        <extracomment>&quot;Toggle&quot; on a key&apos;s caption, 39 pixels wide</extracomment>
        <translation>Togg</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>ノート</translation>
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
        <translation>下/左</translation>
    </message>
    <message>
        <source>U/R</source>
        <extracomment>Upper/Right: the first line of a knob&apos;s or slider&apos;s caption on the picture, 46 pixels wide</extracomment>
        <translation>上/右</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>MIDI Channel</source>
        <translation>MIDI ch</translation>
    </message>
    <message>
        <source>Assign Type</source>
        <translation>アサイン</translation>
    </message>
    <message>
        <source>CC/Note Number</source>
        <translation>CC/ノート番号</translation>
    </message>
    <message>
        <source>Lower/Left Value</source>
        <translation>下/左の値</translation>
    </message>
    <message>
        <source>Upper/Right Value</source>
        <translation>上/右の値</translation>
    </message>
    <message>
        <source>Button Behavior</source>
        <translation>ボタン動作</translation>
    </message>
    <message>
        <source>Off Value</source>
        <translation>オフ値</translation>
    </message>
    <message>
        <source>On Value</source>
        <translation>オン値</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>共通</translation>
    </message>
    <message>
        <source>Group Common-</source>
        <translation>グループ共通-</translation>
    </message>
    <message>
        <source>Knob-</source>
        <translation>ノブ-</translation>
    </message>
    <message>
        <source>Slider-</source>
        <translation>スライダー-</translation>
    </message>
    <message>
        <source>Trigger Pad-</source>
        <translation>パッド-</translation>
    </message>
    <message>
        <source>Key-</source>
        <translation>キー-</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>ノーマル</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>ヘビー</translation>
    </message>
    <message>
        <source>Const</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>No Assign</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Control Change</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>モーメンタリー</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>トグル</translation>
    </message>
    <message>
        <source>Scene Name</source>
        <translation>シーン名</translation>
    </message>
    <message>
        <source>Global MIDI Ch</source>
        <translation>グローバル MIDI ch</translation>
    </message>
    <message>
        <source>Piano Key CC# Ch</source>
        <translation>鍵盤 CC# ch</translation>
    </message>
    <message>
        <source>Pitch Bend Speed</source>
        <translation>ピッチベンド速度</translation>
    </message>
    <message>
        <source>Key Transpose</source>
        <translation>トランスポーズ</translation>
    </message>
    <message>
        <source>Key Velocity Curve</source>
        <translation>鍵盤ベロカーブ</translation>
    </message>
    <message>
        <source>Key Const Velocity</source>
        <translation>鍵盤固定ベロ</translation>
    </message>
    <message>
        <source>Pad Velocity Curve</source>
        <translation>パッドベロカーブ</translation>
    </message>
    <message>
        <source>Pad Const Velocity</source>
        <translation>パッド固定ベロ</translation>
    </message>
    <message>
        <source>CC Number</source>
        <translation>CC 番号</translation>
    </message>
    <message>
        <source>ON Value</source>
        <translation>オン値</translation>
    </message>
    <message>
        <source>OFF Value</source>
        <translation>オフ値</translation>
    </message>
    <message>
        <source>Key Behavior</source>
        <translation>キー動作</translation>
    </message>
    <message>
        <source>Pad Behavior</source>
        <translation>パッド動作</translation>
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
        <translation>チャンネル %2 のノート %1</translation>
    </message>
    <message>
        <source>CC %1 on channel %2</source>
        <translation>チャンネル %2 の CC %1</translation>
    </message>
    <message>
        <source>Scene %1: %2 both send %3</source>
        <translation>シーン %1：%2 がどちらも%3を送信します</translation>
    </message>
    <message>
        <source>Scene %1: %2 all send %3</source>
        <translation>シーン %1：%2 がすべて%3を送信します</translation>
    </message>
    <message>
        <source>%1 length</source>
        <translation>%1の長さ</translation>
    </message>
    <message>
        <source>Scene %1: %2 %3 %4 is outside %5..%6</source>
        <translation>シーン %1：%2 の%3 %4 が範囲 %5..%6 の外です</translation>
    </message>
    <message>
        <source> (stored %1)</source>
        <translation>（保存値 %1）</translation>
    </message>
    <message>
        <source>Pad-</source>
        <translation>パッド-</translation>
    </message>
    <message>
        <source>not sent by any control of scene %1</source>
        <translation>シーン %1 のどの操作子も送信しません</translation>
    </message>
    <message>
        <source>%1 · Note %2 on · velocity %3</source>
        <translation>%1 · ノート %2 オン · ベロシティ %3</translation>
    </message>
    <message>
        <source>%1 · Note %2 off · velocity %3</source>
        <translation>%1 · ノート %2 オフ · ベロシティ %3</translation>
    </message>
    <message>
        <source>%1 · CC %2 · value %3</source>
        <translation>%1 · CC %2 · 値 %3</translation>
    </message>
    <message>
        <source>Scene Name bytes</source>
        <translation>シーン名（バイト）</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>ファイルの終わりを超えて読み込もうとしました</translation>
    </message>
    <message>
        <source>File too large (more than 4 MB)</source>
        <translation>ファイルが大きすぎます（4 MB 超）</translation>
    </message>
    <message>
        <source>Is a folder, not a file</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>ファイル名が正しくありません</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>ファイルへのアクセスが拒否されました</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>入出力エラー %1</translation>
    </message>
</context>
<context>
    <name>nubi::SceneCommands</name>
    <message>
        <source>Paste Scene</source>
        <translation>シーンを貼り付け</translation>
    </message>
    <message>
        <source>Scene %1: %2</source>
        <translation>シーン %1：%2</translation>
    </message>
    <message>
        <source>Swap Scenes</source>
        <translation>シーンを入れ替え</translation>
    </message>
    <message>
        <source>Swap scene %1 with:</source>
        <translation>シーン %1 と入れ替えるシーン：</translation>
    </message>
    <message>
        <source>Swap Scenes %1 and %2</source>
        <translation>シーン %1 と %2 を入れ替え</translation>
    </message>
</context>
<context>
    <name>nubi::SceneLibrary</name>
    <message>
        <source> (template)</source>
        <translation>（テンプレート）</translation>
    </message>
    <message>
        <source>Scene Name</source>
        <translation>シーン名</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>シーン</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
</context>
<context>
    <name>nubi::SceneLibraryWindow</name>
    <message>
        <source>Scene Library</source>
        <translation>シーンライブラリ</translation>
    </message>
    <message>
        <source>Search scene and file names</source>
        <translation>シーン名とファイル名を検索</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>シーン</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation>フォルダー(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Add Current Scene to Library</source>
        <translation>現在のシーンをライブラリに追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Load into Scene %1</source>
        <translation>シーン %1 に読み込み(&amp;L)</translation>
    </message>
</context>
<context>
    <name>nubi::SceneWords</name>
    <message>
        <source>%1.</source>
        <extracomment>A file error&apos;s reason as a sentence of its own</extracomment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>%1.
&quot;%2&quot;</source>
        <extracomment>A file error: the reason, then the file&apos;s path on a line of its own</extracomment>
        <translation>%1。
「%2」</translation>
    </message>
</context>
<context>
    <name>nubi::Sheet</name>
    <message>
        <source>Scene %1 · %2</source>
        <extracomment>The heading under a scene&apos;s name: its number and the display mode</extracomment>
        <translation>シーン %1 · %2</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation>シーン %1</translation>
    </message>
    <message>
        <source>A sheet is written as .pdf, .png or .svg</source>
        <translation>シートは .pdf、.png、.svg のいずれかで書き出します</translation>
    </message>
    <message>
        <source>%1 in scene %2: %3</source>
        <extracomment>A caption cut short on the sheet: the control, the scene&apos;s number, the caption</extracomment>
        <translation>シーン %2 の %1：%3</translation>
    </message>
</context>
<context>
    <name>nubi::SheetCommands</name>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Export Sheet</source>
        <translation>シートを書き出し</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Scene %1: %2</source>
        <translation>シーン %1：%2</translation>
    </message>
    <message>
        <source>All Scenes</source>
        <translation>すべてのシーン</translation>
    </message>
    <message>
        <source>&amp;Scenes</source>
        <translation>シーン(&amp;S)</translation>
    </message>
    <message>
        <source>Four on one page</source>
        <translation>1 ページに 4 つ</translation>
    </message>
    <message>
        <source>A page each</source>
        <translation>1 つずつ 1 ページ</translation>
    </message>
    <message>
        <source>&amp;All Scenes</source>
        <translation>すべてのシーン(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>表示(&amp;D)</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>US レター</translation>
    </message>
    <message>
        <source>&amp;Paper</source>
        <translation>用紙(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Export Sheet…</source>
        <translation>シートを書き出し(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>印刷(&amp;P)…</translation>
    </message>
    <message>
        <source>PDF document (*.pdf);;PNG image, 300 dpi (*.png);;SVG drawing (*.svg)</source>
        <translation>PDF 文書 (*.pdf);;PNG 画像、300 dpi (*.png);;SVG 図 (*.svg)</translation>
    </message>
    <message>
        <source>Some captions are too long for their place on the sheet and end in ….</source>
        <translation>一部の表示がシート上の枠に収まらないため、… で省略されています。</translation>
    </message>
</context>
<context>
    <name>nubi::TFormMain</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を開けません。%2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Undo or Redo (%1) and the step it takes back (%2), as in &quot;Undo Knob-1 CC Number&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>This file holds %1 outside their ranges; it may not be a scene file. Check Mappings lists them.</source>
        <translation>このファイルには範囲外の%1あります。シーンファイルではない可能性があります。「アサインを確認」で一覧を表示できます。</translation>
    </message>
    <message>
        <source>1 value</source>
        <translation>値が 1 個</translation>
    </message>
    <message>
        <source>%1 values</source>
        <translation>値が %1 個</translation>
    </message>
</context>
<context>
    <name>nubi::TransferProgress</name>
    <message>
        <source>Reading the scenes from the device…</source>
        <translation>本体からシーンを読み込み中…</translation>
    </message>
    <message>
        <source>Reading the scenes again…</source>
        <translation>シーンを再読み込み中…</translation>
    </message>
    <message>
        <source>Sending scenes to the device…</source>
        <translation>本体にシーンを送信中…</translation>
    </message>
    <message>
        <source>Checking what the device holds…</source>
        <translation>本体の内容を照合中…</translation>
    </message>
    <message>
        <source>Checking what the device holds, again…</source>
        <translation>本体の内容を再照合中…</translation>
    </message>
</context>
</TS>
