// The editor window, offscreen, on the kernel's ALSA sequencer against
// nubi-virtual-device behind the VirMIDI card: Read and Send from the menu,
// Follow Device and the MIDI Monitor, the card pulled out and put back while
// the editor runs, and the device restarted as a sequencer client while the
// window looks away.
#include "app/TFormMain.h"
#include "app/commands/DeviceFollow.h"
#include "device/rtmidi/RtMidiSystem.h"
#include "scene/SceneFile.h"
#include "tests/alsa/AlsaTestSupport.h"
#include "tests/app/FormMainFixture.h"
#include "tests/app/FormMainProbe.h"
#include "tests/app/ScriptedPrompts.h"
#include "tests/app/TemporarySettings.h"
#include "tests/app/commands/TestScenes.h"
#include "tests/e2e/EditorOverMidi.h"

#include <QApplication>
#include <QtTest/QTest>

#include <iostream>
#include <memory>
#include <optional>

using namespace nubi;
using namespace nubi::e2e;
using nubi::testing::ScriptedOptions;
using nubi::testing::Shown;

namespace {

// nubi-virtual-device on the raw side of the card; it says when it has the
// device file open.
class RawDevice : public VirtualDeviceProcess {
public:
    void Start(const QStringList& arguments) {
        VirtualDeviceProcess::Start(
            QStringList{"--rawmidi", QString::fromStdString(alsatest::RawDevice(0))} + arguments,
            [this] { return Log().contains("Waiting"); });
    }
};

// nubi-virtual-device as a client of the sequencer with ports of its own,
// reachable once `watcher` lists them; with `holdTheWindow` the window's
// timers do not run meanwhile.
void StartClientDevice(VirtualDeviceProcess& device, MidiSystem& watcher, bool holdTheWindow = false) {
    device.Start({"--api", "alsa"}, [] { return true; });
    if (!QTest::currentTestFailed()) WaitForDevicePorts(watcher, device, holdTheWindow);
}

}  // namespace

class EditorOverAlsaTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() {
        nubi::testing::UseTemporarySettings();
        if (!std::filesystem::exists(alsatest::RawDevice(0))) QVERIFY(alsatest::Control("reload 0"));
    }

    void readAndSendFromTheMenu() {
        const WorkingFolder folder;
        QVERIFY(folder.IsValid());
        const QString loaded = folder.FilePath("loaded.nubi");
        const QString sent = folder.FilePath("sent.nubi");
        const SceneBank onDevice = DeviceScenes("ALSASCENE");
        WriteBankToFile(onDevice, PathOf(loaded));
        RawDevice device;
        device.Start({"--load", loaded, "--save", sent});

        RtMidiSystem midi(RtMidiSystem::Api::Alsa);
        QCOMPARE(midi.CurrentApi(), RtMidiSystem::Api::Alsa);
        ScriptedPrompts prompts;
        TFormMain window(ScriptedOptions(prompts, &midi, NUBI_ASSETS_DIR));
        QVERIFY(Shown(window));

        prompts.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
        Ui(window).ReadSceneData1->trigger();
        QCOMPARE(prompts.Texts(), (QStringList{"Are you sure to read data from device?", "Read data OK."}));
        QVERIFY(window.Document().Bank == onDevice);
        QCOMPARE(Ui(window).EditSceneName->Text(), QStringLiteral("ALSASCENE1AB"));

        // Pulled out and put back: the window goes on without a restart.
        QVERIFY(alsatest::Control("unplug"));
        prompts.asked.clear();
        prompts.answers = {Prompts::Answer::Ok};
        Ui(window).ReadSceneData1->trigger();
        QCOMPARE(prompts.Texts(), (QStringList{"Pavox Nubi Device is not exist."}));
        QVERIFY(window.Document().Bank == onDevice);
        QVERIFY(alsatest::Control("plug"));
        QTRY_VERIFY_WITH_TIMEOUT(device.Log().contains("is back"), PatienceMs);

        SceneBank edited = onDevice;
        edited[3].PadCR[2] = 77;
        window.Document().Bank = edited;
        prompts.asked.clear();
        prompts.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
        Ui(window).SendSceneData1->trigger();
        QCOMPARE(prompts.Texts(), (QStringList{"Are you sure to send data?", "Send data OK."}));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(sent), PatienceMs);
        SceneBank saved;
        ReadBankFromFile(saved, PathOf(sent));
        QVERIFY(saved == edited);
        device.Stop();
    }

    void followTheDevicePlaying() {
        const WorkingFolder folder;
        QVERIFY(folder.IsValid());
        RawDevice device;
        device.Start({});
        RtMidiSystem midi(RtMidiSystem::Api::Alsa);
        ScriptedPrompts prompts;
        TFormMain window(ScriptedOptions(prompts, &midi, NUBI_ASSETS_DIR));
        QVERIFY(Shown(window));

        // Listening from after the send on: following sends nothing to Midi Through either.
        std::optional<alsatest::PortListener> through;
        FollowTheDevicePlaying(window, prompts, device, [&] {
            through.emplace();
            QVERIFY(through->Connected());
        });
        QVERIFY(through.has_value());
        QCOMPARE(through->Received(), 0);
        device.Stop();
    }

    // The sequencer gives a new client the lowest free number, so a device
    // that restarts quickly comes back under the same port names, while the
    // editor's connection to it went with the old client.
    void listeningComesBackAfterTheDeviceRestartedUnseen() {
        const WorkingFolder folder;
        QVERIFY(folder.IsValid());
        RtMidiSystem midi(RtMidiSystem::Api::Alsa);
        ScriptedPrompts prompts;
        TFormMain window(ScriptedOptions(prompts, &midi, NUBI_ASSETS_DIR));
        QVERIFY(Shown(window));
        // Made before the device, so that it takes no number the device frees.
        RtMidiSystem watcher(RtMidiSystem::Api::Alsa, "Nubi Test Watcher");
        auto device = std::make_unique<VirtualDeviceProcess>();
        StartClientDevice(*device, watcher);
        prompts.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
        Ui(window).ReadSceneData1->trigger();
        QCOMPARE(prompts.Texts(), (QStringList{"Are you sure to read data from device?", "Read data OK."}));
        HearTheDeviceAfterAnUnseenRestart(
            window, midi, [&] { return DeviceOutputName(watcher); },
            [&]() -> VirtualDeviceProcess& {
                device.reset();
                device = std::make_unique<VirtualDeviceProcess>();
                StartClientDevice(*device, watcher, true);
                return *device;
            });
    }
};

int main(int argc, char** argv) {
    if (!alsatest::InsideVm()) {
        std::cout << "Skipped: " << alsatest::SkipReason << ".\n";
        return 77;
    }
    QApplication app(argc, argv);
    EditorOverAlsaTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "EditorOverAlsaTest.moc"
