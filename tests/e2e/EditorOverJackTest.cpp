// The editor window, offscreen, against nubi-virtual-device over JACK: Send
// the start-up scenes, let the device start again with other scenes, Read
// them back, Save, and compare the files byte for byte. Runs through
// scripts/with-jack.sh, which serves a private JACK server.
#include "app/TFormMain.h"
#include "app/commands/DeviceFollow.h"
#include "app/windows/CompareDialog.h"
#include "device/DeviceImage.h"
#include "device/DeviceLock.h"
#include "device/rtmidi/RtMidiSystem.h"
#include "scene/SceneFile.h"
#include "tests/app/FormMainFixture.h"
#include "tests/app/FormMainProbe.h"
#include "tests/app/ScriptedPrompts.h"
#include "tests/app/TemporarySettings.h"
#include "tests/app/commands/TestScenes.h"
#include "tests/device/JackBystander.h"
#include "tests/e2e/EditorOverMidi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QTest>

#include <cstdlib>
#include <memory>

using namespace nubi;
using namespace nubi::e2e;
using nubi::testing::ScriptedOptions;
using nubi::testing::Shown;

namespace {

// Both variables must be there: the first names the server that JACK clients connect to, the
// second keeps the JACK library from launching one itself. An empty server name counts as unset,
// while for the second its presence alone is enough.
bool UnderHarness() {
    const char* server = std::getenv("JACK_DEFAULT_SERVER");
    return server && *server && std::getenv("JACK_NO_START_SERVER");
}

// True only while both directions are listed, so a device whose ports appear one after the other
// is not taken as ready too early. Names are looked up afresh on each call, which lets callers
// poll it.
bool DevicePortsListed(RtMidiSystem& midi) {
    // rfind with position 0 can match at the very start only, so this is a prefix test; whatever
    // the MIDI system appends to the name does not matter.
    const auto listed = [](int count, const auto& name) {
        for (int i = 0; i < count; ++i)
            if (name(i).rfind("Nubi Virtual Device", 0) == 0) return true;
        return false;
    };
    return listed(midi.OutputCount(), [&](int i) { return midi.OutputName(i); }) &&
           listed(midi.InputCount(), [&](int i) { return midi.InputName(i); });
}

// nubi-virtual-device on JACK: there once the editor's side lists its
// ports, gone once it lists them no more.
class VirtualDevice : public VirtualDeviceProcess {
public:
    void Start(const QStringList& arguments, RtMidiSystem& midi) {
        VirtualDeviceProcess::Start(QStringList{"--api", "jack"} + arguments,
                                    [&midi] { return DevicePortsListed(midi); });
    }

    void Stop(RtMidiSystem& midi) {
        VirtualDeviceProcess::Stop();
        // A failed check in the base Stop returns from that function alone. Without this look at
        // the test's state, a device that did not exit would cost a second full wait below.
        if (QTest::currentTestFailed()) return;
        // The process has ended, but the editor's side may still list its ports. A second device
        // started in the same test would then count as reachable before its own ports exist.
        QTRY_VERIFY_WITH_TIMEOUT(!DevicePortsListed(midi), PatienceMs);
    }
};

}  // namespace

// Qt Test runs the private slots in the order they are declared, and each test builds its own
// window, MIDI system and device. The MIDI system is declared before the window that gets its
// address, so it is destroyed after it.
class EditorOverJackTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // A skip in initTestCase skips every test of the class, so no window or device is started
        // outside the harness.
        if (!UnderHarness()) QSKIP("run through scripts/with-jack.sh");
        // Closing the last visible window would otherwise ask the application to quit, while the
        // tests go on opening windows in the same process.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    // Runs before each test, not before each window, so two windows made within one test work with
    // the same settings.
    void init() { nubi::testing::UseTemporarySettings(); }

    void sendReadAndSave() {
        const WorkingFolder folder;
        QVERIFY(folder.IsValid());
        const QString sent = folder.FilePath("sent.nubi");
        const QString loaded = folder.FilePath("loaded.nubi");
        const QString saved = folder.FilePath("saved.nubi");
        // The final byte comparison rests on these scenes: their values are bytes and scene 1's
        // name, JACKSCENE1AB, has 9 + 1 + 2 = 12 characters, so the way through the device loses
        // nothing.
        const SceneBank onDevice = DeviceScenes("JACKSCENE");
        WriteBankToFile(onDevice, PathOf(loaded));

        RtMidiSystem midi(RtMidiSystem::Api::Jack);
        QCOMPARE(midi.CurrentApi(), RtMidiSystem::Api::Jack);
        ScriptedPrompts prompts;
        TFormMain window(ScriptedOptions(prompts, &midi, NUBI_ASSETS_DIR));
        QVERIFY(Shown(window));
        // A copy, not a reference, so that the check after the Send can tell whether sending
        // changed the document.
        const SceneBank startScenes = window.Document().Bank;

        {
            // Each device lives in a block of its own, so the first is stopped and gone before the
            // second starts with other scenes.
            VirtualDevice device;
            device.Start({"--save", sent}, midi);
            // Answers are queued before the trigger, because the command asks its questions and
            // finishes before trigger() returns.
            prompts.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
            Ui(window).SendSceneData1->trigger();
            QCOMPARE(prompts.Texts(), (QStringList{"Are you sure to send data?", "Send data OK."}));

            // What the device saved is the window's scenes as the device stores them.
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(sent), PatienceMs);
            std::array<std::uint8_t, DeviceImageSize> image{};
            // Packing and unpacking drops from the expectation whatever the device's image cannot
            // hold; the window's scenes themselves need not survive that unchanged.
            PackDeviceImage(startScenes, image);
            SceneBank asStored;
            UnpackDeviceImage(image, asStored);
            const QString expected = folder.FilePath("expected-sent.nubi");
            WriteBankToFile(asStored, PathOf(expected));
            QCOMPARE(FileBytes(sent), FileBytes(expected));
            QVERIFY(window.Document().Bank == startScenes);
            device.Stop(midi);
            // Looked at after Stop, which collects the rest of the output once the process has
            // ended.
            QVERIFY2(device.Log().contains("Written: the editor has sent a new image."), qPrintable(device.Log()));
        }

        {
            VirtualDevice device;
            device.Start({"--load", loaded}, midi);
            prompts.asked.clear();
            prompts.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
            Ui(window).ReadSceneData1->trigger();
            QCOMPARE(prompts.Texts(), (QStringList{"Are you sure to read data from device?", "Read data OK."}));
            QVERIFY(window.Document().Bank == onDevice);
            QCOMPARE(Ui(window).EditSceneName->Text(), QStringLiteral("JACKSCENE1AB"));
            // A Read replaces the scenes without counting as an edit, and reloading the panels
            // must not write anything back either.
            QVERIFY(!window.Document().Modified());
            QVERIFY(Ui(window).ProgressBar1->isHidden());
            device.Stop(midi);
            QVERIFY2(device.Log().contains("Read: the editor has read the image."), qPrintable(device.Log()));
        }

        prompts.asked.clear();
        prompts.fileAnswers = {saved};
        Ui(window).Save1->trigger();  // no file yet: Save as
        QVERIFY(prompts.asked.isEmpty());
        // Pins the size as well, since two equally short files would pass the comparison that
        // follows.
        QCOMPARE(FileBytes(saved).size(), qsizetype(SceneFileSize));
        QCOMPARE(FileBytes(saved), FileBytes(loaded));
    }

    // nubi sends while the editor reads: the editor waits a moment, says the
    // device is in use and sends nothing, and nubi's send succeeds.
    void theEditorLeavesTheDeviceToNubiWhileItSends() {
        const WorkingFolder folder;
        QVERIFY(folder.IsValid());
        const QString file = folder.FilePath("nubi.nubi");
        const QString saved = folder.FilePath("saved.nubi");
        WriteBankToFile(DeviceScenes("JACKSCENE"), PathOf(file));
        RtMidiSystem midi(RtMidiSystem::Api::Jack);
        VirtualDevice device;
        device.Start({"--save", saved}, midi);
        ScriptedPrompts prompts;
        TFormMain window(ScriptedOptions(prompts, &midi, NUBI_ASSETS_DIR));
        QVERIFY(Shown(window));

        QProcess nubi;
        nubi.setProcessChannelMode(QProcess::MergedChannels);
        nubi.start(QStringLiteral(NUBI_PROGRAM), {"send", "--no-verify", file});
        QVERIFY(nubi.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        // Waits for the moment nubi holds the device lock: a zero-wait Acquire that fails means
        // somebody else has it. When the probe does get the lock, it gives it back at once so that
        // nubi can take it.
        for (;;) {
            DeviceLock probe;
            if (!probe.Acquire(std::chrono::milliseconds(0))) break;
            probe.Release();
            QVERIFY2(nubi.state() == QProcess::Running, nubi.readAll().constData());
            QVERIFY(waited.elapsed() < PatienceMs);
            // Runs the event loop, through which QProcess learns that its program has ended; a
            // plain sleep would leave state() at Running.
            QTest::qWait(5);
        }

        // One answer is enough, as the Read has to give up before it asks for confirmation.
        prompts.answers = {Prompts::Answer::Ok};
        Ui(window).ReadSceneData1->trigger();
        QCOMPARE(prompts.Texts(), QStringList{"Pavox Nubi Device is not exist."});
        QCOMPARE(prompts.asked.first().informative, QStringLiteral("The device is in use by another program."));

        QVERIFY(nubi.waitForFinished(PatienceMs));
        // Comes before the exit code, which means something only after a normal exit.
        QCOMPARE(nubi.exitStatus(), QProcess::NormalExit);
        QVERIFY2(nubi.exitCode() == 0, nubi.readAll().constData());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(saved), PatienceMs);
        QCOMPARE(FileBytes(saved), FileBytes(file));
        device.Stop(midi);
    }

    // A through port that echoes and a program that stays silent are listed
    // before the device. The first command goes past them; after that, and
    // after a restart of the editor, they get no message at all.
    void bystandersHearNothingOnceTheDeviceWasFound() {
        const WorkingFolder folder;  // also holds the user's settings
        QVERIFY(folder.IsValid());
        jacktest::Bystander echo("Nubi Test Echo", true);
        jacktest::Bystander silent("Nubi Test Silent", false);
        QVERIFY(echo.Opened() && silent.Opened());
        // Outlives both rounds of the loop, so the device can be started before them and stopped
        // after them, while each window gets a MIDI system of its own.
        RtMidiSystem watcher(RtMidiSystem::Api::Jack);
        VirtualDevice device;
        device.Start({}, watcher);
        ScriptedPrompts prompts;

        // The second round stands for a restarted editor: a new window and a new MIDI system, with
        // the settings left by the first.
        for (const bool restarted : {false, true}) {
            RtMidiSystem midi(RtMidiSystem::Api::Jack);
            TFormMain window(ScriptedOptions(prompts, &midi, NUBI_ASSETS_DIR));
            QVERIFY(Shown(window));

            prompts.asked.clear();
            prompts.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
            Ui(window).SendSceneData1->trigger();
            QCOMPARE(prompts.Texts(), (QStringList{"Are you sure to send data?", "Send data OK."}));
            // Shows that the bystanders are reachable and do count messages; otherwise the zeros
            // below would prove nothing.
            if (!restarted) QVERIFY(echo.Received() + silent.Received() > 0);

            // Lets late messages from the Send arrive before the counters are cleared, so they are
            // not blamed on the Read.
            QTest::qWait(100);
            echo.Clear();
            silent.Clear();
            prompts.asked.clear();
            prompts.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
            Ui(window).ReadSceneData1->trigger();
            QCOMPARE(prompts.Texts(), (QStringList{"Are you sure to read data from device?", "Read data OK."}));
            // Gives a stray message time to arrive, so that a zero is not just a look taken too
            // early.
            QTest::qWait(100);
            QCOMPARE(echo.Received(), 0);
            QCOMPARE(silent.Received(), 0);
        }
        device.Stop(watcher);
    }

    // Compare with Device lists what the device holds otherwise, "Use Device
    // Values" takes it; a Send that the device stores wrongly then fails its
    // check and shows the one setting that differs.
    void compareAndVerify() {
        const WorkingFolder folder;
        QVERIFY(folder.IsValid());
        const QString loaded = folder.FilePath("loaded.nubi");
        const SceneBank onDevice = DeviceScenes("JACKSCENE");
        WriteBankToFile(onDevice, PathOf(loaded));

        RtMidiSystem midi(RtMidiSystem::Api::Jack);
        ScriptedPrompts prompts;
        TFormMain window(ScriptedOptions(prompts, &midi, NUBI_ASSETS_DIR));
        QVERIFY(Shown(window));
        const SceneBank startScenes = window.Document().Bank;

        VirtualDevice device;
        // The fault concerns writes, so the comparison still reads the loaded scenes as they are;
        // it shows only at the Send further down.
        device.Start({"--load", loaded, "--fault", "corrupt-write"}, midi);
        Ui(window).CompareWithDevice1->trigger();
        QVERIFY(prompts.asked.isEmpty());
        CompareDialog* dialog = Probe(window).Comparison();
        QVERIFY2(dialog, qPrintable(prompts.Texts().join('|')));
        // The start-up scenes are first brought into the form the device holds, so that
        // differences the image cannot carry are not expected as rows.
        QCOMPARE(dialog->Rows().size(), CompareBanks(AsDeviceHoldsIt(startScenes), onDevice, window.Notes()).size());
        // Guards against an agreement of two empty or nearly empty lists.
        QVERIFY(dialog->Table()->rowCount() > 100);
        QVERIFY(window.Document().Bank == startScenes);

        QTest::mouseClick(dialog->UseButton(), Qt::LeftButton);
        QCOMPARE(dialog->Table()->rowCount(), 0);
        // Compared in the device's form, because the document may keep details that the image has
        // no room for.
        QVERIFY(AsDeviceHoldsIt(window.Document().Bank) == onDevice);
        dialog->close();

        prompts.answers = {Prompts::Answer::Yes};
        prompts.picks = {1};  // Show Differences
        Ui(window).SendSceneData1->trigger();
        QCOMPARE(prompts.Texts(), (QStringList{"Are you sure to send data?", "Send data failed."}));
        // Fetched again, since the earlier dialog was closed and the failed Send opens its own
        // comparison.
        dialog = Probe(window).Comparison();
        QVERIFY(dialog);
        // Window and device agreed before the Send, so the only row is the setting that the fault
        // changed.
        QCOMPARE(dialog->Table()->rowCount(), 1);
        QCOMPARE(dialog->Table()->item(0, 1)->text(), QStringLiteral("Key-6"));
        QCOMPARE(dialog->Table()->item(0, 2)->text(), QStringLiteral("ON Value"));
        QVERIFY(Ui(window).ProgressBar1->isHidden());
        device.Stop(midi);
    }

    // Send the start-up scenes, so that the device is found and plays what
    // the window shows; then follow it while it plays, and watch the monitor.
    void followTheDevicePlaying() {
        const WorkingFolder folder;
        QVERIFY(folder.IsValid());
        RtMidiSystem midi(RtMidiSystem::Api::Jack);
        QCOMPARE(midi.CurrentApi(), RtMidiSystem::Api::Jack);
        ScriptedPrompts prompts;
        TFormMain window(ScriptedOptions(prompts, &midi, NUBI_ASSETS_DIR));
        QVERIFY(Shown(window));
        VirtualDevice device;
        device.Start({}, midi);

        FollowTheDevicePlaying(window, prompts, device);
        // Both prompts belong to the Send at the start; following and the monitor ask the user
        // nothing.
        QVERIFY(prompts.Texts().size() == 2);
        device.Stop(midi);
    }

    // The device's ports go away (the program behind them stops) and come
    // back: meanwhile the monitor says so, then both listen again by
    // themselves, without a search.
    void followAndTheMonitorHearTheDeviceAgainWhenItsPortsReturn() {
        const WorkingFolder folder;
        QVERIFY(folder.IsValid());
        RtMidiSystem midi(RtMidiSystem::Api::Jack);
        ScriptedPrompts prompts;
        TFormMain window(ScriptedOptions(prompts, &midi, NUBI_ASSETS_DIR));
        QVERIFY(Shown(window));
        // Held by pointer, because the process is replaced halfway through the test while window
        // and input stay the same.
        auto device = std::make_unique<VirtualDevice>();
        device->Start({}, midi);
        // The Send makes the editor find the device, so that Follow Device can listen at once.
        prompts.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
        Ui(window).SendSceneData1->trigger();
        QCOMPARE(prompts.Texts(), (QStringList{"Are you sure to send data?", "Send data OK."}));

        Ui(window).FollowDevice1->trigger();
        Ui(window).MIDIMonitor1->trigger();
        DeviceInput& input = Probe(window).Follow().Input();
        MidiMonitor* monitor = Probe(window).Follow().Monitor();
        QCOMPARE(input.CurrentState(), DeviceInput::State::Listening);

        device->Stop(midi);
        device.reset();
        QTRY_COMPARE_WITH_TIMEOUT(input.CurrentState(), DeviceInput::State::PortGone, PatienceMs);
        QCOMPARE(monitor->Status(), QStringLiteral("Not listening: the device's port is gone."));

        // It comes back holding what it was sent.
        std::array<std::uint8_t, DeviceImageSize> image{};
        // The document has not been edited since the Send, so this rebuilds what the device was
        // holding. With the same scenes on both sides, a moved knob can be matched to its entry in
        // the window.
        PackDeviceImage(window.Document().Bank, image);
        SceneBank held;
        UnpackDeviceImage(image, held);
        const QString file = folder.FilePath("held.nubi");
        WriteBankToFile(held, PathOf(file));
        device = std::make_unique<VirtualDevice>();
        device->Start({"--load", file}, midi);
        QTRY_COMPARE_WITH_TIMEOUT(input.CurrentState(), DeviceInput::State::Listening, PatienceMs);
        device->Play("knob 2 10");
        QTRY_COMPARE_WITH_TIMEOUT(monitor->Model().rowCount(), 1, PatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(window.SelectedEntry(), 6, PatienceMs);
        // The new process has a fresh log, so a missing identify line covers its whole life: the
        // input reopened the ports without searching.
        QVERIFY(!device->Log().contains("Answered an identify request."));
        device->Stop(midi);
    }
};

// Creates the QApplication that the widgets need and runs the tests; the moc include below is
// needed because a Q_OBJECT class is defined in a source file.
QTEST_MAIN(EditorOverJackTest)
#include "EditorOverJackTest.moc"
