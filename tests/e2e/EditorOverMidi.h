#pragma once

// What the editor's tests over a real MIDI system (JACK, the kernel's ALSA
// sequencer) share: nubi-virtual-device as a child process, the scenes it
// holds, and Follow Device with the MIDI Monitor hearing it play.
#include "app/TFormMain.h"
#include "app/commands/DeviceFollow.h"
#include "device/MidiSystem.h"
#include "scene/SceneFile.h"
#include "tests/app/FormMainProbe.h"
#include "tests/app/ScriptedPrompts.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QtTest/QTest>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace nubi::e2e {

inline constexpr int PatienceMs = 20'000;  // a hung peer, not a measure of speed

inline std::filesystem::path PathOf(const QString& name) { return QFileInfo(name).filesystemFilePath(); }

inline int Count(const QString& text, const QString& part) { return static_cast<int>(text.count(part)); }

// Scenes for the device to hold, named `prefix` and the scene's number and
// "AB". Every value is a byte and every name fills its 12 characters, as a
// device read stores them, and the Common panel's fields lie within their
// editors' ranges, so the panel reload after the read writes nothing back.
inline SceneBank DeviceScenes(const std::string& prefix) {
    SceneBank bank;
    for (int scene = 1; scene <= SceneCount; ++scene) {
        SceneRecord& record = bank[scene];
        SetName(record, prefix + std::to_string(scene) + "AB");
        for (std::size_t field = 0; field < SceneFields.size(); ++field) {
            auto elements = Elements(record, SceneFields[field].id);
            for (std::size_t e = 0; e < elements.size(); ++e)
                elements[e] = static_cast<std::int32_t>((scene * 31 + field * 7 + e * 3) % 128);
        }
        record.BendSpeed = scene - 1;
        record.KeyTrans = 13 + scene;
    }
    return bank;
}

// nubi-virtual-device as a child process of the test, stopped by its id.
class VirtualDeviceProcess {
public:
    ~VirtualDeviceProcess() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    // Starts it with `arguments` and waits until `reachable` holds.
    void Start(const QStringList& arguments, const std::function<bool()>& reachable) {
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(QStringLiteral(NUBI_VIRTUAL_DEVICE), arguments);
        QVERIFY2(process_.waitForStarted(), qPrintable(process_.errorString()));
        QElapsedTimer waited;
        waited.start();
        while (!reachable()) {
            QVERIFY2(process_.state() == QProcess::Running, qPrintable(Log()));
            QVERIFY2(waited.elapsed() < PatienceMs, qPrintable(Log()));
            QTest::qWait(10);
        }
    }

    // A line on the device's standard input: a control moved.
    void Play(const QByteArray& line) {
        QCOMPARE(process_.write(line + "\n"), line.size() + 1);
        QVERIFY(process_.waitForBytesWritten(PatienceMs));
    }

    // SIGTERM; the device says "Stopped." and exits with 0.
    void Stop() {
        process_.terminate();
        QVERIFY2(process_.waitForFinished(PatienceMs), qPrintable(Log()));
        output_ += process_.readAll();
        QCOMPARE(process_.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process_.exitCode(), 0);
    }

    QString Log() {
        output_ += process_.readAll();
        return QString::fromLocal8Bit(output_);
    }

private:
    QProcess process_;
    QByteArray output_;
};

// Sends the window's scenes to `device`, with key 12 switched to its
// controller (CC 31: the shipped keys play notes, which a scene does not
// describe), so that the device plays what the window shows; calls `sent`;
// then follows the device with the MIDI Monitor open while it plays. Each
// control moved selects its control and shows as one row with its meaning;
// a burst arrives whole and its last move decides the selection; following
// asks the device nothing.
inline void FollowTheDevicePlaying(
    TFormMain& window, ScriptedPrompts& prompts, VirtualDeviceProcess& device,
    const std::function<void()>& sent = [] {}) {
    window.Document().Bank[1].KeyAssignType[11] = 1;
    prompts.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
    Ui(window).SendSceneData1->trigger();
    QCOMPARE(prompts.Texts(), (QStringList{"Are you sure to send data?", "Send data OK."}));
    QTRY_VERIFY_WITH_TIMEOUT(device.Log().contains("Written: the editor has sent a new image."), PatienceMs);
    const int identifies = Count(device.Log(), "Answered an identify request.");
    sent();

    Ui(window).FollowDevice1->trigger();
    Ui(window).MIDIMonitor1->trigger();
    QCOMPARE(Probe(window).Follow().Input().CurrentState(), DeviceInput::State::Listening);
    const MonitorModel& rows = Probe(window).Follow().Monitor()->Model();

    // The shipped defaults: knob 1 sends CC 74, pad 3 the note D2 on
    // channel 10, key 12 (switched) CC 31, all on the scene's channel 1 but the pad.
    struct Played {
        QByteArray line;
        int entry;
        QString meaning;
    };
    const Played played[] = {
        {"knob 1 63", 5, "B0 4A 3F  Knob-1 · CC 74 · value 63"},
        {"pad 3 on", 15, "99 26 64  Pad-3 · Note D2 on · velocity 100"},
        {"key 12 on", 32, "B0 1F 7F  Key-12 · CC 31 · value 127"},
        {"slider 2 127", 10, "B0 01 7F  Slider-2 · CC 1 · value 127"},
    };
    int row = 0;
    for (const Played& each : played) {
        device.Play(each.line);
        QTRY_COMPARE_WITH_TIMEOUT(window.SelectedEntry(), each.entry, PatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(rows.rowCount(), row + 1, PatienceMs);
        QVERIFY2(rows.Text(row).endsWith(each.meaning), qPrintable(rows.Text(row)));
        ++row;
    }

    // A burst through the MIDI system's buffers: every message reaches the
    // monitor, the last one decides the selection.
    QByteArray burst;
    for (int i = 0; i < 300; ++i) burst += "knob 4 " + QByteArray::number(i % 128) + "\n";
    burst += "knob 3 5";
    device.Play(burst);
    QTRY_COMPARE_WITH_TIMEOUT(rows.rowCount(), row + 301, PatienceMs);
    QTRY_COMPARE_WITH_TIMEOUT(window.SelectedEntry(), 7, PatienceMs);
    QCOMPARE(Probe(window).Follow().Input().Dropped(), 0u);

    QCOMPARE(Count(device.Log(), "Answered an identify request."), identifies);
}

// The name under which `midi` lists nubi-virtual-device's output (the port
// the editor listens to); empty while it lists none, or not its input.
inline std::string DeviceOutputName(MidiSystem& midi) {
    const auto device = [](int count, const auto& name) {
        for (int i = 0; i < count; ++i)
            if (name(i).rfind("Nubi Virtual Device", 0) == 0) return name(i);
        return std::string();
    };
    std::string output = device(midi.OutputCount(), [&](int i) { return midi.OutputName(i); });
    if (device(midi.InputCount(), [&](int i) { return midi.InputName(i); }).empty()) output.clear();
    return output;
}

// Waits until `watcher` lists the device's ports; with `holdTheWindow` the
// window's timers do not run meanwhile. One watcher for all the looks:
// clients made and closed one after another while the device starts have
// kept it from being heard.
inline void WaitForDevicePorts(MidiSystem& watcher, VirtualDeviceProcess& device, bool holdTheWindow) {
    QElapsedTimer waited;
    waited.start();
    while (DeviceOutputName(watcher).empty()) {
        QVERIFY2(waited.elapsed() < PatienceMs, qPrintable(device.Log()));
        if (holdTheWindow)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        else
            QTest::qWait(20);
    }
}

// The window follows the device with the MIDI Monitor open (after a read, so
// it knows the device's ports); `restart` stops the device and starts it
// again while the window looks at nothing (its timers held), and waits until
// it is listed; `deviceName` looks up its output's name (DeviceOutputName).
// Where its ports come back under the same names, only
// the connection went with them: the input notices, opens again and hears
// the device, still saying it listens. Under other names (another client
// number) it says the port is gone meanwhile, but hears the device as well.
inline void HearTheDeviceAfterAnUnseenRestart(TFormMain& window, MidiSystem& midi,
                                              const std::function<std::string()>& deviceName,
                                              const std::function<VirtualDeviceProcess&()>& restart) {
    Ui(window).FollowDevice1->trigger();
    Ui(window).MIDIMonitor1->trigger();
    DeviceInput& input = Probe(window).Follow().Input();
    MidiMonitor* monitor = Probe(window).Follow().Monitor();
    QCOMPARE(input.CurrentState(), DeviceInput::State::Listening);
    const QString listening = monitor->Status();
    // Shared, since the window outlives this function.
    auto changes = std::make_shared<int>(0);
    input.OnStateChange = [changes, told = input.OnStateChange] {
        ++*changes;
        if (told) told();
    };
    const std::string before = deviceName();
    QVERIFY(!before.empty());

    VirtualDeviceProcess& device = restart();
    if (QTest::currentTestFailed()) return;
    const std::string after = deviceName();
    const bool sameName = after == before;
    if (!sameName)
        qWarning("The device came back as \"%s\", not \"%s\": checking only that the editor hears it.", after.c_str(),
                 before.c_str());
    QTRY_VERIFY_WITH_TIMEOUT(midi.InputConnected(), PatienceMs);
    device.Play("knob 2 10");
    QTRY_COMPARE_WITH_TIMEOUT(monitor->Model().rowCount(), 1, PatienceMs);
    QTRY_COMPARE_WITH_TIMEOUT(window.SelectedEntry(), 6, PatienceMs);
    QCOMPARE(input.CurrentState(), DeviceInput::State::Listening);
    if (!sameName) return;
    QCOMPARE(monitor->Status(), listening);
    QCOMPARE(*changes, 0);
}

}  // namespace nubi::e2e
