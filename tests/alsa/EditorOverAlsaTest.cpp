// The editor window, offscreen, on the kernel's ALSA sequencer against
// nubi-virtual-device behind the VirMIDI card: Read and Send from the menu,
// Follow Device and the MIDI Monitor, and the card pulled out and put back
// while the editor runs.
#include "app/TFormMain.h"
#include "app/commands/DeviceFollow.h"
#include "device/DeviceImage.h"
#include "device/rtmidi/RtMidiSystem.h"
#include "scene/SceneFile.h"
#include "tests/alsa/AlsaTestSupport.h"
#include "tests/app/FormMainFixture.h"
#include "tests/app/FormMainProbe.h"
#include "tests/app/ScriptedPrompts.h"
#include "tests/app/TemporarySettings.h"
#include "tests/app/commands/TestScenes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest/QTest>

#include <iostream>

using namespace nubi;
using nubi::testing::ScriptedOptions;
using nubi::testing::Shown;

namespace {

constexpr int PatienceMs = 20'000;  // a hung peer, not a measure of speed

std::filesystem::path PathOf(const QString& name) { return QFileInfo(name).filesystemFilePath(); }

int Count(const QString& text, const QString& part) { return static_cast<int>(text.count(part)); }

// nubi-virtual-device on the raw side of the card, stopped by its id.
class RawDevice {
public:
    ~RawDevice() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    void Start(const QStringList& arguments) {
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(QStringLiteral(NUBI_VIRTUAL_DEVICE),
                       QStringList{"--rawmidi", QString::fromStdString(alsatest::RawDevice(0))} + arguments);
        QVERIFY2(process_.waitForStarted(), qPrintable(process_.errorString()));
        QTRY_VERIFY2_WITH_TIMEOUT(Log().contains("Waiting"), qPrintable(Log()), PatienceMs);
    }

    void Play(const QByteArray& line) {
        QCOMPARE(process_.write(line + "\n"), line.size() + 1);
        QVERIFY(process_.waitForBytesWritten(PatienceMs));
    }

    void Stop() {
        process_.terminate();
        QVERIFY2(process_.waitForFinished(PatienceMs), qPrintable(Log()));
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

SceneBank DeviceScenes() {
    SceneBank bank;
    for (int scene = 1; scene <= SceneCount; ++scene) {
        SceneRecord& record = bank[scene];
        SetName(record, "ALSASCENE" + std::to_string(scene) + "AB");
        for (std::size_t field = 0; field < SceneFields.size(); ++field) {
            auto elements = Elements(record, SceneFields[field].id);
            for (std::size_t e = 0; e < elements.size(); ++e)
                elements[e] = static_cast<std::int32_t>((scene * 29 + field * 5 + e * 7) % 128);
        }
        record.BendSpeed = scene - 1;
        record.KeyTrans = 13 + scene;
    }
    return bank;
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
        const SceneBank onDevice = DeviceScenes();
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

        // The shipped keys play notes, which a scene does not describe: key 12
        // is switched to its controller, CC 31.
        window.Document().Bank[1].KeyAssignType[11] = 1;
        prompts.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
        Ui(window).SendSceneData1->trigger();
        QCOMPARE(prompts.Texts(), (QStringList{"Are you sure to send data?", "Send data OK."}));
        QTRY_VERIFY_WITH_TIMEOUT(device.Log().contains("Written: the editor has sent a new image."), PatienceMs);
        const int identifies = Count(device.Log(), "Answered an identify request.");

        alsatest::PortListener through;
        QVERIFY(through.Connected());
        Ui(window).FollowDevice1->trigger();
        Ui(window).MIDIMonitor1->trigger();
        QCOMPARE(Probe(window).Follow().Input().CurrentState(), DeviceInput::State::Listening);
        const MonitorModel& rows = Probe(window).Follow().Monitor()->Model();

        // The shipped defaults, as the JACK test plays them.
        struct Played {
            QByteArray line;
            int entry;
            QString meaning;
        };
        const Played played[] = {
            {"knob 1 63", 5, "B0 4A 3F  Knob-1 · CC 74 · value 63"},
            {"pad 3 on", 15, "99 26 64  Pad-3 · Note D2 on · velocity 100"},
            {"key 12 on", 32, "B0 1F 7F  Key-12 · CC 31 · value 127"},
        };
        int row = 0;
        for (const Played& each : played) {
            device.Play(each.line);
            QTRY_COMPARE_WITH_TIMEOUT(window.SelectedEntry(), each.entry, PatienceMs);
            QTRY_COMPARE_WITH_TIMEOUT(rows.rowCount(), row + 1, PatienceMs);
            QVERIFY2(rows.Text(row).endsWith(each.meaning), qPrintable(rows.Text(row)));
            ++row;
        }

        // A burst through the kernel's buffers: every message arrives, in order.
        QByteArray burst;
        for (int i = 0; i < 300; ++i) burst += "knob 4 " + QByteArray::number(i % 128) + "\n";
        burst += "knob 3 5";
        device.Play(burst);
        QTRY_COMPARE_WITH_TIMEOUT(rows.rowCount(), row + 301, PatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(window.SelectedEntry(), 7, PatienceMs);
        QCOMPARE(Probe(window).Follow().Input().Dropped(), 0u);

        // Following sent nothing: no identify request, nothing to Midi Through.
        QCOMPARE(Count(device.Log(), "Answered an identify request."), identifies);
        QCOMPARE(through.Received(), 0);
        device.Stop();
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
