// Follow Device and the MIDI Monitor on a real window, with the simulated
// device playing through the in-process MIDI system.
#include "app/EditorSettings.h"
#include "device/DeviceImage.h"
#include "device/sim/InProcessMidi.h"
#include "tests/app/FormMainFixture.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <memory>

using namespace nubi;
using namespace nubi::testing;

Q_DECLARE_METATYPE(nubi::ControlMove)

namespace {

constexpr const char* DevicePort = "Nubi Device:Nubi Device MIDI 1";

ControlMove Move(const char* line) {
    std::string error;
    const std::optional<ControlMove> move = ParseControlMove(line, error);
    if (!move) qFatal("bad move %s: %s", line, error.c_str());
    return *move;
}

QStringList Highlighted(TFormMain& form) {
    QStringList names;
    for (OverlayCaption* caption : Ui(form).OverlayLabels)
        if (caption->IsHighlighted()) names << caption->objectName();
    return names;
}

QWidget* VisiblePanel(TFormMain& form) {
    for (QWidget* panel : Ui(form).Panels())
        if (panel->isVisible()) return panel;
    return nullptr;
}

}  // namespace

class FollowDeviceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<InProcessMidi> midi;
    std::unique_ptr<StartedWindow> window;

    // The window with the test's defaults; the device holds the same scenes
    // and its ports are remembered (unless `remember` is false).
    void Start(bool remember = true, InProcessMidi::Layout layout = {}) {
        midi = std::make_unique<InProcessMidi>(layout);
        if (remember) {
            UserSettings().setValue("Device/Output", DevicePort);
            UserSettings().setValue("Device/Input", DevicePort);
        }
        StartFiles files;
        files.midi = midi.get();
        files.keepSettings = true;
        window = std::make_unique<StartedWindow>(files);
        QVERIFY(QTest::qWaitForWindowExposed(window->form.get()));
        PackDeviceImage((*window)->Document().Bank, midi->Model().Image());
    }

    TFormMain& Form() { return **window; }
    ScriptedPrompts& Prompts() { return window->prompts; }

private slots:
    void init() { UseTemporarySettings(); }
    void cleanup() {
        window.reset();
        midi.reset();
    }

    void touchingAControlSelectsIt_data() {
        QTest::addColumn<ControlMove>("move");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("panel");
        QTest::newRow("knob 2") << Move("knob 2 64") << 6 << "Label36"
                                << "PanelKonb";
        QTest::newRow("slider 3") << Move("slider 3 0") << 11 << "Label41"
                                  << "PanelKonb";
        QTest::newRow("pad 3") << Move("pad 3 on") << 15 << "Label45"
                               << "PanelPad";
        QTest::newRow("key 12") << Move("key 12 on") << 32 << "Label62"
                                << "PanelKey";
    }
    void touchingAControlSelectsIt() {
        QFETCH(ControlMove, move);
        QFETCH(int, entry);
        QFETCH(QString, caption);
        QFETCH(QString, panel);
        Start();
        Ui(Form()).FollowDevice1->trigger();
        QVERIFY(Ui(Form()).FollowDevice1->isChecked());
        QCOMPARE(midi->OpenInputPort(), 0);

        QVERIFY(midi->Model().Play(move).has_value());
        QTRY_COMPARE(Form().SelectedEntry(), entry);
        QCOMPARE(Highlighted(Form()), QStringList{caption});
        QCOMPARE(VisiblePanel(Form())->objectName(), panel);
        QVERIFY(Prompts().asked.isEmpty());
        QVERIFY2(midi->Sent().empty(), "following sends nothing to the device");
    }

    // Following shows on the menu bar, and the menu turns it on and off by its access keys.
    void theMenuShowsThatItFollows() {
        Start();
        QMenu* menu = Ui(Form()).Comminucation1;
        QCOMPARE(menu->title(), QStringLiteral("&Communication"));
        for (const bool on : {true, false}) {
            Form().activateWindow();
            QTest::keyClick(&Form(), Qt::Key_C, Qt::AltModifier);
            QTRY_COMPARE(QApplication::activePopupWidget(), menu);
            QTest::keyClick(menu, Qt::Key_F);
            QTRY_VERIFY(!menu->isVisible());
            QCOMPARE(Ui(Form()).FollowDevice1->isChecked(), on);
            QCOMPARE(midi->IsInputOpen(), on);
            QCOMPARE(menu->title(),
                     on ? QStringLiteral("&Communication (Following)") : QStringLiteral("&Communication"));
            QCOMPARE(menu->menuAction()->text(), menu->title());
        }
    }

    // Remembered from the last time, it shows at start too.
    void aRememberedFollowShowsAtStart() {
        UserSettings().setValue("Device/Follow", true);
        Start();
        QVERIFY(Ui(Form()).FollowDevice1->isChecked());
        QCOMPARE(Ui(Form()).Comminucation1->title(), QStringLiteral("&Communication (Following)"));
    }

    // A message that no control of the current scene sends leaves the
    // selection alone; switching the window's scene changes what matches.
    void messagesOfNoControlAreIgnored() {
        Start();
        SceneBank onDevice = Form().Document().Bank;
        onDevice[1].KonbCCNumber[0] = 99;
        onDevice[2].KonbCCNumber[0] = 99;
        PackDeviceImage(onDevice, midi->Model().Image());
        Ui(Form()).FollowDevice1->trigger();
        window->Select(9);

        midi->Model().Play(Move("knob 1 10"));
        QTest::qWait(5 * DeviceInput::DrainIntervalMs);
        Probe(Form()).Follow().Input().Drain();
        QCOMPARE(Form().SelectedEntry(), 9);

        midi->Model().Play(Move("scene 2"));
        QTest::mouseClick(Ui(Form()).SceneButton2, Qt::LeftButton);
        QCOMPARE(Form().Document().CurrentScene, 2);
        Form().Document().Current().KonbCCNumber[0] = 99;
        midi->Model().Play(Move("knob 1 10"));
        QTRY_COMPARE(Form().SelectedEntry(), 5);
    }

    // The first touch selects at once; a burst over several controls then
    // selects at most every SelectIntervalMs, ending on the last control.
    void aBurstSelectsItsLastControlAfterAPause() {
        Start();
        Ui(Form()).FollowDevice1->trigger();
        DeviceInput& input = Probe(Form()).Follow().Input();
        midi->Model().Play(Move("knob 1 1"));
        input.Drain();
        QCOMPARE(Form().SelectedEntry(), 5);
        midi->Model().Play(Move("knob 2 1"));
        midi->Model().Play(Move("knob 3 1"));
        input.Drain();
        QCOMPARE(Form().SelectedEntry(), 5);  // no event has run: the pause is not over
        QTRY_COMPARE(Form().SelectedEntry(), 7);
    }

    void followOffClosesTheInput() {
        Start();
        Ui(Form()).FollowDevice1->trigger();
        QVERIFY(midi->IsInputOpen());
        Ui(Form()).FollowDevice1->trigger();
        QVERIFY(!Ui(Form()).FollowDevice1->isChecked());
        QVERIFY(!midi->IsInputOpen());
        QCOMPARE(FollowDeviceSetting(), false);
        QVERIFY(midi->Sent().empty());
    }

    // A transfer takes the ports as it always did; following goes on after it.
    void aTransferClosesAndReopensTheInput() {
        Start(true, InProcessMidi::Layout{.ThreadedReplies = true});
        Ui(Form()).FollowDevice1->trigger();
        midi->ClearLogs();
        Prompts().answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
        Ui(Form()).SendSceneData1->trigger();
        QCOMPARE(Prompts().Texts(), (QStringList{"Are you sure to send data?", "Send data OK."}));
        const std::vector<std::string>& log = midi->PortLog();
        QVERIFY(!log.empty());
        QCOMPARE(log.front(), std::string("close in 0"));
        QCOMPARE(log.back(), std::string("open in 0"));
        QCOMPARE(Probe(Form()).Follow().Input().CurrentState(), DeviceInput::State::Listening);

        const std::size_t sent = midi->Sent().size();
        midi->Model().Play(Move("knob 4 127"));
        QTRY_COMPARE(Form().SelectedEntry(), 8);
        QCOMPARE(midi->Sent().size(), sent);
    }

    // Nothing is sent to find the device: without a remembered pair the
    // user is told, and following starts once a transfer found the device.
    void withoutARememberedDeviceItWaitsForATransfer() {
        Start(false);
        Prompts().answers = {Prompts::Answer::Ok};
        Ui(Form()).FollowDevice1->trigger();
        QCOMPARE(Prompts().Texts(),
                 QStringList{"No device has been found yet. Follow Device listens once Read or Send Scene Data "
                             "has found it."});
        QVERIFY(Ui(Form()).FollowDevice1->isChecked());
        QVERIFY(!midi->IsInputOpen());
        QVERIFY(midi->Sent().empty());

        Prompts().asked.clear();
        Prompts().answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
        Ui(Form()).SendSceneData1->trigger();
        QCOMPARE(Probe(Form()).Follow().Input().CurrentState(), DeviceInput::State::Listening);
        midi->Model().Play(Move("pad 1 on"));
        QTRY_COMPARE(Form().SelectedEntry(), 13);
    }

    // A remembered input that is not there or does not open is reported;
    // Follow Device stays on and is heard as soon as the port comes back.
    void aPortThatCannotBeHeardIsReported_data() {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<bool>("unopenable");
        QTest::addColumn<QString>("problem");
        QTest::newRow("gone") << "Gone:Port 1" << false << "The device's input \"Gone:Port 1\" is not there.";
        QTest::newRow("unopenable") << DevicePort << true
                                    << "The device's input \"Nubi Device:Nubi Device MIDI 1\" did not open.";
    }
    void aPortThatCannotBeHeardIsReported() {
        QFETCH(QString, remembered);
        QFETCH(bool, unopenable);
        QFETCH(QString, problem);
        UserSettings().setValue("Device/Output", remembered);
        UserSettings().setValue("Device/Input", remembered);
        InProcessMidi::Layout layout;
        if (unopenable) layout.UnopenableInputs = {0};
        Start(false, layout);
        Prompts().answers = {Prompts::Answer::Ok};
        Ui(Form()).FollowDevice1->trigger();
        QCOMPARE(Prompts().Texts(),
                 QStringList{problem + " Follow Device listens once Read or Send Scene Data has found it."});
        QVERIFY(Ui(Form()).FollowDevice1->isChecked());
        QVERIFY(!midi->IsInputOpen());
        QVERIFY(midi->Sent().empty());
    }

    // The MIDI server went away and came back: the input is tried again
    // now and then, without another command and without a word.
    void aPortThatComesBackIsHeard() {
        Start();
        midi->StopServer();
        Prompts().answers = {Prompts::Answer::Ok};
        Ui(Form()).FollowDevice1->trigger();
        QCOMPARE(Probe(Form()).Follow().Input().CurrentState(), DeviceInput::State::PortMissing);
        midi->StartServer();
        QTRY_COMPARE_WITH_TIMEOUT(Probe(Form()).Follow().Input().CurrentState(), DeviceInput::State::Listening,
                                  3 * DeviceInput::RetryIntervalMs);
        QCOMPARE(Prompts().asked.size(), 1);
        midi->Model().Play(Move("key 1 on"));
        QTRY_COMPARE(Form().SelectedEntry(), 21);
        QVERIFY(midi->Sent().empty());
    }

    // While listening, the device's port goes away and comes back (the
    // device unplugged, or the MIDI server restarted): meanwhile the monitor
    // says so, and then Follow Device and the monitor hear the device again
    // without another command.
    void listeningGoesOnWhenThePortComesBack_data() {
        QTest::addColumn<bool>("restart");
        QTest::newRow("unplugged and plugged in") << false;
        QTest::newRow("MIDI server restarted") << true;
    }
    void listeningGoesOnWhenThePortComesBack() {
        QFETCH(bool, restart);
        Start();
        Ui(Form()).FollowDevice1->trigger();
        Ui(Form()).MIDIMonitor1->trigger();
        MidiMonitor* monitor = Probe(Form()).Follow().Monitor();
        DeviceInput& input = Probe(Form()).Follow().Input();
        QCOMPARE(input.CurrentState(), DeviceInput::State::Listening);

        if (restart)
            midi->LoseConnection();
        else
            midi->Unplug();
        QTRY_COMPARE_WITH_TIMEOUT(input.CurrentState(), DeviceInput::State::PortGone, 4 * DeviceInput::WatchIntervalMs);
        QCOMPARE(monitor->Status(), QStringLiteral("Not listening: the device's port is gone."));
        if (!restart) {
            QTest::qWait(DeviceInput::RetryIntervalMs + DeviceInput::WatchIntervalMs);
            QCOMPARE(input.CurrentState(), DeviceInput::State::PortGone);
            midi->Plug();
        }
        QTRY_COMPARE_WITH_TIMEOUT(input.CurrentState(), DeviceInput::State::Listening,
                                  3 * DeviceInput::RetryIntervalMs);
        QCOMPARE(monitor->Status(), QStringLiteral("Listening to \"Nubi Device:Nubi Device MIDI 1\"."));
        midi->Model().Play(Move("knob 3 1"));
        QTRY_COMPARE(Form().SelectedEntry(), 7);
        QTRY_COMPARE(monitor->Model().rowCount(), 1);
        QVERIFY(Prompts().asked.isEmpty());
        QVERIFY(midi->Sent().empty());
    }

    // The device's port goes away and comes back between two looks at the
    // port list: its name is listed all along, but the connection went with
    // the port. The input is opened on it again, and nothing says otherwise.
    void aPortBackBeforeTheNextLookIsHeardAgain() {
        Start();
        Ui(Form()).FollowDevice1->trigger();
        Ui(Form()).MIDIMonitor1->trigger();
        MidiMonitor* monitor = Probe(Form()).Follow().Monitor();
        DeviceInput& input = Probe(Form()).Follow().Input();
        QCOMPARE(input.CurrentState(), DeviceInput::State::Listening);
        const QString listening = monitor->Status();
        int changes = 0;
        const auto told = input.OnStateChange;
        input.OnStateChange = [&] {
            ++changes;
            if (told) told();
        };

        midi->Unplug();
        midi->Plug();
        QTRY_VERIFY_WITH_TIMEOUT(midi->InputConnected(), 4 * DeviceInput::WatchIntervalMs);
        midi->Model().Play(Move("knob 3 1"));
        QTRY_COMPARE(Form().SelectedEntry(), 7);
        QTRY_COMPARE(monitor->Model().rowCount(), 1);
        QCOMPARE(input.CurrentState(), DeviceInput::State::Listening);
        QCOMPARE(monitor->Status(), listening);
        QCOMPARE(changes, 0);
        QVERIFY(midi->Sent().empty());
    }

    // Follow Device is remembered: the next window listens from the start.
    void theChoiceIsRemembered() {
        Start();
        Ui(Form()).FollowDevice1->trigger();
        window.reset();
        QCOMPARE(FollowDeviceSetting(), true);
        QVERIFY(!midi->IsInputOpen());

        StartFiles files;
        files.midi = midi.get();
        files.keepSettings = true;
        window = std::make_unique<StartedWindow>(files);
        QVERIFY(Ui(Form()).FollowDevice1->isChecked());
        QVERIFY(midi->IsInputOpen());
        QVERIFY(Prompts().asked.isEmpty());
        midi->Model().Play(Move("knob 1 1"));
        QTRY_COMPARE(Form().SelectedEntry(), 5);
    }

    // The monitor listens by itself, shows bytes and meaning, pauses and clears.
    void theMonitorShowsWhatCameIn() {
        Start();
        Ui(Form()).MIDIMonitor1->trigger();
        MidiMonitor* monitor = Probe(Form()).Follow().Monitor();
        QVERIFY(monitor && monitor->isVisible());
        QCOMPARE(monitor->windowTitle(), QStringLiteral("MIDI Monitor"));
        QVERIFY(midi->IsInputOpen());
        QCOMPARE(monitor->Status(), QStringLiteral("Listening to \"Nubi Device:Nubi Device MIDI 1\"."));

        // The test's defaults: knob 1 sends CC 21 on the scene's channel 4
        // from 5 to 120; pads send CC 41.. on channel 10; keys CC 60.. on channel 4.
        midi->Model().Play(Move("knob 1 127"));
        midi->Model().Play(Move("pad 1 on"));
        SceneBank onDevice = Form().Document().Bank;
        onDevice[1].KonbCCNumber[1] = 99;
        PackDeviceImage(onDevice, midi->Model().Image());
        midi->Model().Play(Move("knob 2 0"));
        QTRY_COMPARE(monitor->Model().rowCount(), 3);
        QVERIFY(monitor->Model().Text(0).endsWith("  B3 15 78  Knob-1 · CC 21 · value 120"));
        QVERIFY(monitor->Model().Text(1).endsWith("  B9 29 64  Pad-1 · CC 41 · value 100"));
        QVERIFY(monitor->Model().Text(2).endsWith("  B3 63 05  not sent by any control of scene 1"));
        QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d  ").match(monitor->Model().Text(0)).hasMatch());
        QCOMPARE(Form().SelectedEntry(), 0);  // the monitor alone selects nothing

        auto* pause = monitor->findChild<QPushButton*>("MonitorPause");
        auto* clear = monitor->findChild<QPushButton*>("MonitorClear");
        QVERIFY(pause && clear);
        // A pause holds what comes in; Resume shows it.
        QTest::mouseClick(pause, Qt::LeftButton);
        QVERIFY(monitor->Paused());
        QCOMPARE(pause->text(), QStringLiteral("Resume"));
        midi->Model().Play(Move("knob 1 0"));
        auto* held = monitor->findChild<QLabel*>("MonitorHeld");
        QVERIFY(held);
        QTRY_COMPARE(held->text(), QStringLiteral("Paused — 1 held"));
        QVERIFY(held->isVisible());
        QCOMPARE(monitor->Model().rowCount(), 3);
        QTest::mouseClick(pause, Qt::LeftButton);
        QCOMPARE(monitor->Model().rowCount(), 4);
        QVERIFY(monitor->Model().Text(3).endsWith("  B3 15 05  Knob-1 · CC 21 · value 5"));
        QVERIFY(!held->isVisible());
        QCOMPARE(pause->text(), QStringLiteral("Pause"));
        midi->Model().Play(Move("knob 1 0"));
        QTRY_COMPARE(monitor->Model().rowCount(), 5);
        QTest::mouseClick(clear, Qt::LeftButton);
        QCOMPARE(monitor->Model().rowCount(), 0);

        // Escape closes it, and with it the device's input.
        monitor->activateWindow();
        QTest::keyClick(monitor, Qt::Key_Escape);
        QVERIFY(!monitor->isVisible());
        QVERIFY(!midi->IsInputOpen());
        QVERIFY(midi->Sent().empty());
    }

    // A burst during a pause: the rows stand still, the count tells what is
    // held (the newest Capacity), and Resume shows them in order.
    void thePauseHoldsABurst_data() {
        QTest::addColumn<int>("burst");
        QTest::addColumn<QString>("heldText");
        QTest::newRow("eight") << 8 << QStringLiteral("Paused — 8 held");
        QTest::newRow("more than the monitor keeps")
            << MonitorModel::Capacity + 23 << QStringLiteral("Paused — 500 held, 23 older ones let go");
    }
    void thePauseHoldsABurst() {
        QFETCH(int, burst);
        QFETCH(QString, heldText);
        Start();
        Ui(Form()).MIDIMonitor1->trigger();
        MidiMonitor* monitor = Probe(Form()).Follow().Monitor();
        midi->Model().Play(Move("knob 1 127"));
        QTRY_COMPARE(monitor->Model().rowCount(), 1);
        QTest::mouseClick(monitor->findChild<QPushButton*>("MonitorPause"), Qt::LeftButton);
        for (int i = 0; i < burst; ++i) {
            midi->Model().Play(Move(i % 2 ? "key 1 on" : "key 1 off"));
            if (i % 100 == 99) Probe(Form()).Follow().Input().Drain();
        }
        Probe(Form()).Follow().Input().Drain();
        QTRY_COMPARE(monitor->findChild<QLabel*>("MonitorHeld")->text(), heldText);
        QCOMPARE(monitor->Model().rowCount(), 1);

        QTest::mouseClick(monitor->findChild<QPushButton*>("MonitorPause"), Qt::LeftButton);
        const int shown = std::min(1 + burst, MonitorModel::Capacity);
        QCOMPARE(monitor->Model().rowCount(), shown);
        QVERIFY(monitor->Model().Text(shown - 1).endsWith(burst % 2 ? "B3 3C 00  Key-1 · CC 60 · value 0"
                                                                    : "B3 3C 7F  Key-1 · CC 60 · value 127"));
        if (burst < MonitorModel::Capacity)
            QVERIFY(monitor->Model().Text(0).endsWith("B3 15 78  Knob-1 · CC 21 · value 120"));
        else
            QVERIFY(monitor->Model().Text(0).endsWith("B3 3C 7F  Key-1 · CC 60 · value 127"));
        QCOMPARE(monitor->HeldText(), QString());
    }

    // A burst larger than the monitor keeps: the newest rows stay, in order,
    // whether it comes in one batch or in several, drawn once or each time.
    void theMonitorKeepsTheLastMessages_data() {
        QTest::addColumn<int>("batch");
        QTest::addColumn<bool>("drawEach");
        QTest::newRow("one batch") << 623 << false;
        QTest::newRow("batches drawn once") << 100 << false;
        QTest::newRow("batches drawn each") << 100 << true;
    }
    void theMonitorKeepsTheLastMessages() {
        QFETCH(int, batch);
        QFETCH(bool, drawEach);
        Start();
        Ui(Form()).MIDIMonitor1->trigger();
        MidiMonitor* monitor = Probe(Form()).Follow().Monitor();
        const int burst = MonitorModel::Capacity + 123;
        for (int i = 0; i < burst; ++i) {
            midi->Model().Play(Move(i % 2 ? "key 1 on" : "key 1 off"));
            if ((i + 1) % batch != 0 && i + 1 != burst) continue;
            Probe(Form()).Follow().Input().Drain();
            if (drawEach) monitor->Flush();
        }
        monitor->Flush();
        QCOMPARE(monitor->Model().rowCount(), MonitorModel::Capacity);
        // The test's key 1 sends CC 60 on channel 4: ON 127, OFF 0; the last
        // one (an even number) was off.
        QVERIFY(monitor->Model().Text(MonitorModel::Capacity - 1).endsWith("B3 3C 00  Key-1 · CC 60 · value 0"));
        QVERIFY(monitor->Model().Text(MonitorModel::Capacity - 2).endsWith("B3 3C 7F  Key-1 · CC 60 · value 127"));
        QVERIFY(monitor->Model().Text(0).endsWith("B3 3C 7F  Key-1 · CC 60 · value 127"));
    }
};

QTEST_MAIN(FollowDeviceTest)
#include "FollowDeviceTest.moc"
