<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>nubi::About</name>
    <message>
        <source>Version %1 for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Pavox Nubi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (C) 2004-2024 The Pavox Nubi editor developers. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nubi::CompareDialog</name>
    <message>
        <source>Compare with Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare with File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Device Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use File Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes the values of the selected rows, or of all rows when none is selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The editor and the %1 hold the same settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 setting differs between the editor and the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 settings differ between the editor and the %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nubi::Comparison</name>
    <message>
        <source>Compare with File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The editor and the device hold the same scenes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The editor and the file hold the same scenes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Device Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use File Values</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nubi::DeviceCommands</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SceneDataLen must lie between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pavox Nubi Device is not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check that it is connected by USB and that no other program is using it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to read data from device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read data OK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to send data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send data OK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 setting differs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 settings differ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other MIDI messages arrived during the read (a control was moved, or another program sent MIDI). Trying again without touching the device helps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other MIDI messages arrived during the send (a control was moved, or another program sent MIDI). Trying again without touching the device helps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device stopped answering at byte %1 of %2. Check the USB cable and try again; if it happens again, unplug the device and plug it in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device stopped answering. Check the USB cable and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device answered out of turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MIDI system did not take a message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading again: %p%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking: %p%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking again: %p%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scenes could not be read back for checking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send data failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on the device: it did not store what was sent. Sending again often helps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the first %1 of the device&apos;s %2 bytes were read (SceneDataLen); the settings after them were not compared.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nubi::DeviceFollow</name>
    <message>
        <source>No device has been found yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device&apos;s input &quot;%1&quot; is not there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device&apos;s input &quot;%1&quot; did not open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Follow Device listens once Read or Send Scene Data has found it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening to &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not listening.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not listening: no device has been found yet; Read or Send Scene Data finds it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not listening: the device&apos;s input &quot;%1&quot; is not there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not listening: the device&apos;s input &quot;%1&quot; did not open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not listening while a transfer runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 messages came faster than the window could take them and were lost.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nubi::FileCommands</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.nubi Pavox nubi File (*.nubi)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nubi::FormMainCommands</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste onto %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Scene Data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nubi::FormMainGuide</name>
    <message>
        <source>To bring your device&apos;s scenes into the editor, connect it by USB and choose Communication → Read Scene Data (Ctrl+L). No device at hand? Start nubi-virtual-device in a terminal and read from it. Help → Getting Started (F1) tells more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nubi::FormMainLibrary</name>
    <message>
        <source>Load %1 into Scene %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Library Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nubi::FormMainOverlay</name>
    <message>
        <source>Scene %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nubi::FormMainUi</name>
    <message>
        <source>Display Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Sc&amp;ene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;wap Scenes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check &amp;Mappings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene &amp;Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Read Scene Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send Scene Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare with &amp;Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verify After Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Follow Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;MIDI Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare with &amp;File…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTROL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Getting Started</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nubi::GettingStarted</name>
    <message>
        <source>Getting Started</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nubi::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new language is shown when Pavox Nubi is next started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nubi::LibraryScan</name>
    <message>
        <source>File too large (more than 4 MB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nubi::MidiMonitor</name>
    <message>
        <source>MIDI Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nubi::OverlayCaption</name>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nubi::Scene</name>
    <message>
        <source>Moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Togg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CC#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L/L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U/R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CC/Note Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower/Left Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper/Right Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Behavior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Common-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knob-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Pad-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Const</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Assign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global MIDI Ch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano Key CC# Ch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch Bend Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Transpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Velocity Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Const Velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad Velocity Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad Const Velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CC Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Behavior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad Behavior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note %1 on channel %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CC %1 on channel %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene %1: %2 both send %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene %1: %2 all send %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene %1: %2 %3 %4 is outside %5..%6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (stored %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not sent by any control of scene %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Note %2 on · velocity %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Note %2 off · velocity %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · CC %2 · value %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nubi::SceneCommands</name>
    <message>
        <source>Check Mappings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap scene %1 with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap Scenes %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No two controls of a scene send the same message, and every value lies within its range.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nubi::SceneLibrary</name>
    <message>
        <source> (template)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nubi::SceneLibraryWindow</name>
    <message>
        <source>Scene Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search scene and file names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Current Scene to Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load into Scene %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nubi::SheetCommands</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four on one page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A page each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Sheet…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf);;PNG image, 300 dpi (*.png);;SVG drawing (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some captions are too long for their place on the sheet and end in ….</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nubi::TFormMain</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Undo or Redo (%1) and the step it takes back (%2), as in &quot;Undo Knob-1 CC Number&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nubi::TransferProgress</name>
    <message>
        <source>Reading the scenes from the device…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the scenes again…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending scenes to the device…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking what the device holds…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking what the device holds, again…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
