// Follow Device and the MIDI Monitor, offscreen, with nubi-virtual-device
// behind them, while the JACK server they listen through is stopped and
// started again under the same name, and while the device's ports go and
// come back unseen. Runs through scripts/with-jack.sh, which serves the
// private server and restarts it when signalled.
#include "app/TFormMain.h"
#include "app/commands/DeviceFollow.h"
#include "device/rtmidi/RtMidiSystem.h"
#include "tests/app/FormMainFixture.h"
#include "tests/app/FormMainProbe.h"
#include "tests/app/ScriptedPrompts.h"
#include "tests/app/TemporarySettings.h"
#include "tests/app/commands/TestScenes.h"
#include "tests/e2e/EditorOverMidi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QtTest/QTest>

#include <csignal>
#include <cstdlib>
#include <memory>

#include <sys/types.h>

using namespace nubi;
using nubi::testing::ScriptedOptions;
using nubi::testing::Shown;

namespace {

using e2e::PatienceMs;

// The harness's process id, which stops and starts the server on a signal;
// 0 when the test was not started through it.
pid_t ServerControl() {
    const char* server = std::getenv("JACK_DEFAULT_SERVER");
    const char* control = std::getenv("NUBI_JACK_CONTROL");
    if (!server || !*server || !std::getenv("JACK_NO_START_SERVER") || !control) return 0;
    return static_cast<pid_t>(std::atol(control));
}

// Asks the harness to stop (SIGUSR1) or start (SIGUSR2) the server and waits
// until it is gone or answers, keeping the window's timers running.
bool SetServerRunning(bool running) {
    if (kill(ServerControl(), running ? SIGUSR2 : SIGUSR1) != 0) return false;
    QElapsedTimer waited;
    waited.start();
    while (RtMidiSystem::JackAnswers() != running) {
        if (waited.elapsed() > PatienceMs) return false;
        QTest::qWait(50);
    }
    return true;
}

// Starts the device and waits until `watcher` lists its ports; with
// `holdTheWindow` the window's timers do not run meanwhile.
void StartDevice(e2e::VirtualDeviceProcess& device, MidiSystem& watcher, bool holdTheWindow) {
    device.Start({"--api", "jack"}, [] { return true; });
    if (!QTest::currentTestFailed()) e2e::WaitForDevicePorts(watcher, device, holdTheWindow);
}

void StartDevice(e2e::VirtualDeviceProcess& device, bool holdTheWindow = false) {
    RtMidiSystem watcher(RtMidiSystem::Api::Jack, "Nubi Test Watcher");
    StartDevice(device, watcher, holdTheWindow);
}

}  // namespace

class FollowAcrossJackRestartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (ServerControl() <= 0) QSKIP("run through scripts/with-jack.sh");
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void init() { nubi::testing::UseTemporarySettings(); }

    // The server goes away under the listening input: both say the port is
    // gone, stay so while the server is back without the device, and hear
    // the device again once its ports return, with no command and no search.
    void listeningComesBackAfterTheServerRestarted() {
        const WorkingFolder folder;
        QVERIFY(folder.IsValid());
        RtMidiSystem midi(RtMidiSystem::Api::Jack);
        QCOMPARE(midi.CurrentApi(), RtMidiSystem::Api::Jack);
        ScriptedPrompts prompts;
        TFormMain window(ScriptedOptions(prompts, &midi, NUBI_ASSETS_DIR));
        QVERIFY(Shown(window));
        auto device = std::make_unique<e2e::VirtualDeviceProcess>();
        StartDevice(*device);

        // A read finds the device and remembers its ports; window and device
        // then hold the same scenes.
        prompts.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
        Ui(window).ReadSceneData1->trigger();
        QCOMPARE(prompts.Texts().join(" / "), QStringLiteral("Are you sure to read data from device? / Read data OK."));
        Ui(window).FollowDevice1->trigger();
        Ui(window).MIDIMonitor1->trigger();
        DeviceInput& input = Probe(window).Follow().Input();
        MidiMonitor* monitor = Probe(window).Follow().Monitor();
        QCOMPARE(input.CurrentState(), DeviceInput::State::Listening);
        const QString listening = monitor->Status();

        QVERIFY(SetServerRunning(false));
        QTRY_COMPARE_WITH_TIMEOUT(input.CurrentState(), DeviceInput::State::PortGone, PatienceMs);
        QCOMPARE(monitor->Status(), QStringLiteral("Not listening: the device's port is gone."));
        device.reset();

        QVERIFY(SetServerRunning(true));
        QTest::qWait(DeviceInput::RetryIntervalMs + DeviceInput::WatchIntervalMs);
        QCOMPARE(input.CurrentState(), DeviceInput::State::PortGone);

        device = std::make_unique<e2e::VirtualDeviceProcess>();
        StartDevice(*device);
        QTRY_COMPARE_WITH_TIMEOUT(input.CurrentState(), DeviceInput::State::Listening, PatienceMs);
        QCOMPARE(monitor->Status(), listening);
        device->Play("knob 2 10");
        QTRY_COMPARE_WITH_TIMEOUT(monitor->Model().rowCount(), 1, PatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(window.SelectedEntry(), 6, PatienceMs);
        QCOMPARE(prompts.Texts().size(), 2);
        QVERIFY(!device->Log().contains("Answered an identify request."));
    }

    // The device stops and starts again while the window looks at nothing:
    // its ports are listed under the same names all along.
    void listeningComesBackAfterThePortsWentUnseen() {
        const WorkingFolder folder;
        QVERIFY(folder.IsValid());
        RtMidiSystem midi(RtMidiSystem::Api::Jack);
        ScriptedPrompts prompts;
        TFormMain window(ScriptedOptions(prompts, &midi, NUBI_ASSETS_DIR));
        QVERIFY(Shown(window));
        auto device = std::make_unique<e2e::VirtualDeviceProcess>();
        StartDevice(*device);
        prompts.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
        Ui(window).ReadSceneData1->trigger();
        QCOMPARE(prompts.Texts().join(" / "), QStringLiteral("Are you sure to read data from device? / Read data OK."));
        // A watcher of its own for each look: one kept across the restart
        // has kept the device from being heard.
        const auto deviceName = [] {
            RtMidiSystem watcher(RtMidiSystem::Api::Jack, "Nubi Test Watcher");
            return e2e::DeviceOutputName(watcher);
        };
        e2e::HearTheDeviceAfterAnUnseenRestart(window, midi, deviceName, [&]() -> e2e::VirtualDeviceProcess& {
            device.reset();
            device = std::make_unique<e2e::VirtualDeviceProcess>();
            StartDevice(*device, true);
            return *device;
        });
    }
};

QTEST_MAIN(FollowAcrossJackRestartTest)
#include "FollowAcrossJackRestartTest.moc"
