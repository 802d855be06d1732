/*
 * Runs the read and send commands of DeviceCommands against a simulated MIDI device and checks
 * everything a user would meet: the messages, the scenes on both sides, the progress bar and the
 * remembered ports. A test calls Make() to build the simulator, the window and the commands,
 * queues the answers in the scripted prompts, runs a command, then compares what was asked, sent
 * and painted with what it expects. One fixture object serves all tests, so init() must put its
 * shared state back. The commands hold a reference to the MIDI system, which therefore has to be
 * replaced or destroyed after them.
 */
#include "app/EditorSettings.h"
#include "app/commands/DeviceCommands.h"
#include "app/commands/FileCommands.h"
#include "app/windows/TransferProgress.h"
#include "device/DeviceLock.h"
#include "device/PairStore.h"
#include "device/ProtocolMessages.h"
#include "device/sim/InProcessMidi.h"
#include "scene/SceneFile.h"
#include "tests/app/ScriptedPrompts.h"
#include "tests/app/commands/TestScenes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QSettings>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

using namespace nubi;

// The macro has to stand at global scope, outside the anonymous namespace. It makes the type known
// to QVariant, which addColumn and QFETCH use to carry the columns of answers.
Q_DECLARE_METATYPE(nubi::Prompts::Answer)

namespace {

// Forwards to a script and lets a test look at the document while a
// message is up.
class WatchedPrompts final : public Prompts {
public:
    // Holds the queued answers and records what was asked. Tests check afterwards that the queue
    // is empty: a leftover answer means the command asked fewer questions than expected.
    ScriptedPrompts script;
    // May be empty. Tests install lambdas that capture their own locals by reference, so init()
    // clears it before the next test can call into a dead stack frame.
    std::function<void(const QString&)> onMessage;

    Answer Message(QWidget* parent, Kind kind, const QString& caption, const QString& text, Buttons buttons,
                   const QString& informative = {}) override {
        // The callback comes before the scripted answer, so it sees the state in which a real
        // message box would still be open: the command is waiting inside this call and has not
        // acted on the answer.
        if (onMessage) onMessage(text);
        return script.Message(parent, kind, caption, text, buttons, informative);
    }
    int Ask(QWidget* parent, Kind kind, const QString& caption, const QString& text, const QString& informative,
            const QStringList& buttons) override {
        if (onMessage) onMessage(text);
        return script.Ask(parent, kind, caption, text, informative, buttons);
    }
    QString OpenFile(QWidget* parent, const FileDialog& dialog) override { return script.OpenFile(parent, dialog); }
    QString SaveFile(QWidget* parent, const FileDialog& dialog) override { return script.SaveFile(parent, dialog); }
};

// The look that belongs to one message text: icon kind, caption and button set.
struct Expected {
    Prompts::Kind kind;
    QString caption;
    Prompts::Buttons buttons;
};

// Every message of the two commands and how it is shown.
Expected HowShown(const QString& text) {
    using K = Prompts::Kind;
    using B = Prompts::Buttons;
    // The texts are matched from the particular to the general. "Read data OK." stops at the "OK."
    // line, while "Read data failed." and "Pavox Nubi Device is not exist." fall through to the
    // plain warning at the end. A new message shown in another way needs its own line above that
    // one.
    if (text == "Do you want to save changes?") return {K::Warning, "Warning", B::YesNoCancel};
    if (text.startsWith("Are you sure")) return {K::Confirmation, "Confirm", B::YesNoCancel};
    if (text.endsWith("OK.")) return {K::Information, "Information", B::Ok};
    if (text.endsWith("Show them?")) return {K::Warning, "Warning", B::YesNo};
    return {K::Warning, "Warning", B::Ok};
}

// The window: records its own paints and the progress bar's, in order.
class PaintLog : public QWidget {
public:
    // Shared with the LoggedBar, which appends to this same list. That makes the order of entries
    // the true order of paints across both widgets.
    QStringList log;

protected:
    void paintEvent(QPaintEvent*) override { log << "window"; }
};

class LoggedBar : public QProgressBar {
public:
    // Keeps a reference to the list, not a copy, so the list's owner must be alive whenever the
    // bar paints. Here that owner is the window the bar is a child of.
    explicit LoggedBar(QStringList& log, QWidget* parent) : QProgressBar(parent), log_(log) {}
    std::function<void()> onPaint;

protected:
    void paintEvent(QPaintEvent* event) override {
        // Logs the value at the moment of painting, so a value that was set but not painted leaves
        // no entry. The entry is made before onPaint runs, so anything the callback logs comes
        // after it.
        log_ << QStringLiteral("bar %1").arg(value());
        if (onPaint) onPaint();
        QProgressBar::paintEvent(event);
    }

private:
    QStringList& log_;
};

// SpoilsWrite stores one byte of a send wrongly; MuteReadBack writes
// well but falls silent during the read that checks the write.
// Deaf hears nothing for 600 ms after a write, as a device storing it in
// flash; KnobMoved sends a control change every 20 messages of a write.
enum class Device { Present, Absent, Failing, Threaded, SpoilsWrite, MuteReadBack, Deaf, KnobMoved };

// Only Absent and Threaded change the port layout. The other kinds of device use the default ports
// and get their behaviour from the fault settings in Make().
InProcessMidi::Layout LayoutFor(Device device) {
    InProcessMidi::Layout layout;
    if (device == Device::Absent) layout.Outputs = layout.Inputs = 0;
    if (device == Device::Threaded) layout.ThreadedReplies = true;
    return layout;
}

// Scene 1's byte 100: Key-6's ON value.
constexpr int SpoiledByte = 100;

// Packs a bank into the form the device stores, so that scenes and device memory can be compared
// byte by byte. The array starts zeroed, so a byte the packing did not touch would still compare
// equal between two images.
std::array<std::uint8_t, DeviceImageSize> ImageOf(const SceneBank& bank) {
    std::array<std::uint8_t, DeviceImageSize> image{};
    PackDeviceImage(bank, image);
    return image;
}

}  // namespace

Q_DECLARE_METATYPE(Device)
using Strays = std::vector<std::pair<int, nubi::PackedMessage>>;
// The alias is needed because the comma inside std::pair would otherwise split the type into two
// macro arguments.
Q_DECLARE_METATYPE(Strays)

class DeviceCommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WorkingFolder> folder;
    // Must outlive the commands, which are given a reference to it. A test that swaps the MIDI
    // system resets the commands first.
    std::unique_ptr<InProcessMidi> midi;
    std::unique_ptr<PaintLog> window;
    // Owned by the window as its Qt child and deleted with it, so the pointer is valid only from
    // Make() until cleanup().
    LoggedBar* bar = nullptr;
    DefaultParams defaults;
    SceneDocument document;
    WatchedPrompts prompts;
    // Raised by the hooks of both the file commands and the device commands. A read that saves
    // first must still end at 1, so a refresh caused by the save would show up as 2.
    int refreshes = 0;
    // Counts the calls to the link's Sleep, which is replaced so that tests do not really wait.
    int pauses = 0;
    std::unique_ptr<FileCommands> files;
    std::unique_ptr<DeviceCommands> commands;
    SceneBank deviceScenes;
    bool verifying = true;
    std::function<void(const SceneBank&)> showDifferences;

    // The first three hooks look at the fixture when they are called, so changing verifying takes
    // effect at once. showDifferences is handed over as it stands now, so a test that sets it
    // later has to call Remake().
    DeviceCommands::Hooks Hooks() {
        return {[this] { ++refreshes; }, [this] { return files->OfferToSave(); }, [this] { return verifying; },
                showDifferences};
    }

    // The commands made anew with the hooks as they are now, over the same MIDI system.
    void Remake() {
        // Without this reset the assignment below would build the new object while the old one
        // still existed, with both working on the same bar and window.
        commands.reset();
        commands = std::make_unique<DeviceCommands>(document, defaults, prompts, *midi, window.get(), bar, Hooks());
        // The link belongs to the new object, so the replacement for Sleep has to be installed
        // again. ReplyWait is not set here and keeps the link's own value, unlike after Make().
        commands->Link().Sleep = [this](int) { ++pauses; };
    }

    // Builds the whole setup for one kind of device. It replaces midi before commands, so no
    // commands from an earlier setup may exist; cleanup() sees to that. A sceneDataLen of "-"
    // leaves the key out, and other text goes into the defaults unchanged, spaces and non-numbers
    // included.
    void Make(Device device, const QString& sceneDataLen) {
        verifying = true;
        showDifferences = nullptr;
        midi = std::make_unique<InProcessMidi>(LayoutFor(device));
        // The device is filled from 40 and the document from 1 in init(), so the two sides differ
        // and a transfer in either direction leaves a visible change.
        FillDistinct(deviceScenes, 40);
        midi->Model().Image() = ImageOf(deviceScenes);
        // Two faults together let one kind of device fail both commands: the read stops after 300
        // bytes, and the send gets a wrong acknowledgement.
        if (device == Device::Failing) {
            midi->Model().Fault().SilentAfterReadBytes = 300;
            midi->Model().Fault().WrongAcknowledgement = true;
        }
        if (device == Device::SpoilsWrite) midi->Model().Fault().SpoiledWriteByte = SpoiledByte;
        // The same silence as for Failing, but without the wrong acknowledgement, so the write
        // itself succeeds and only the read that follows it fails.
        if (device == Device::MuteReadBack) midi->Model().Fault().SilentAfterReadBytes = 300;
        if (device == Device::Deaf) midi->Model().Fault().DeafAfterWrite = std::chrono::milliseconds(600);
        if (device == Device::KnobMoved) midi->Model().Fault().StrayEveryWriteMessages = {20, Pack(0xB0, 0x4A, 0x40)};
        // Without the key the defaults still hold an unrelated line, so the case tested is a
        // missing key and not an empty file.
        defaults = DefaultParams(LineList::FromText(
            sceneDataLen == "-" ? std::string("PadCR=1\n") : "SceneDataLen=" + sceneDataLen.toStdString() + "\n"));
        window = std::make_unique<PaintLog>();
        window->resize(400, 200);
        bar = new LoggedBar(window->log, window.get());
        bar->setGeometry(10, 80, 380, 16);
        // Starts hidden, so a bar seen during a transfer was shown by the command, and a hidden
        // one afterwards was put away by it.
        bar->hide();
        window->show();
        // Paint events come only once the window is exposed. Without the wait, the paints that
        // tests look for might not happen, or the first ones could land in the middle of a test.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Must exist before a command runs, because the hook that offers to save calls through
        // this pointer.
        files = std::make_unique<FileCommands>(document, defaults, prompts, window.get(),
                                               FileCommands::Hooks{[this] { ++refreshes; }});
        commands = std::make_unique<DeviceCommands>(document, defaults, prompts, *midi, window.get(), bar, Hooks());
        commands->Link().Sleep = [this](int) { ++pauses; };
        // Replies come at once; a device that has fallen silent is known by then.
        commands->Link().ReplyWait = std::chrono::milliseconds(100);
        // Drops the paints made while the window came up, so the log begins with what the test
        // itself causes.
        window->log.clear();
    }

    // Checks kind, caption and buttons of each recorded message. It passes when nothing was asked,
    // so callers compare the texts as well. A failed QCOMPARE returns from this helper only, yet
    // the test is still marked as failed.
    void CheckHowShown() {
        for (const auto& asked : prompts.script.asked) {
            const Expected expected = HowShown(asked.text);
            QCOMPARE(asked.kind, expected.kind);
            QCOMPARE(asked.caption, expected.caption);
            QCOMPARE(asked.buttons, expected.buttons);
        }
    }

private slots:
    // Qt Test runs this before each test function and again before each data row, so rows do not
    // see one another's changes.
    void init() {
        // A pair remembered by an earlier test would change every search.
        std::filesystem::remove(PairStore::DefaultFile());
        // The pair may also lie in the user settings, where a command would take it over into the
        // store, so both places have to be emptied.
        UserSettings().remove("Device");
        folder = std::make_unique<WorkingFolder>();
        QVERIFY(folder->IsValid());
        document = SceneDocument{};
        FillDistinct(document.Bank, 1);
        // Comes after the filling, so the distinct scenes count as the saved state and a test
        // starts with an unmodified document.
        document.MarkSaved();
        prompts.script = ScriptedPrompts{};
        prompts.onMessage = nullptr;
        refreshes = 0;
        pauses = 0;
    }
    // The order matters: the commands go first because they refer to the MIDI system, the window
    // and its bar, and reach the file commands through a hook. The window follows the file
    // commands, which were given a pointer to it.
    void cleanup() {
        commands.reset();
        files.reset();
        window.reset();
        midi.reset();
        folder.reset();
    }

    // Each row lists the answers in the order of the questions. Read together, the rows fix the
    // order of steps: offer to save, check the length, search for the device, ask for
    // confirmation, transfer.
    void read_data() {
        QTest::addColumn<Device>("device");
        QTest::addColumn<QString>("sceneDataLen");  // "-": no key
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QList<Prompts::Answer>>("answers");
        QTest::addColumn<QString>("saveAs");  // "-": no dialog, "": cancelled
        QTest::addColumn<QStringList>("texts");
        // Whether the simulated device was asked to identify itself. It stays false when the
        // command stops before the search, and also for the absent device, since with no ports
        // there is nothing to ask on.
        QTest::addColumn<bool>("probed");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("modifiedAfter");
        using A = Prompts::Answer;
        const QString save = "Do you want to save changes?";
        const QString sure = "Are you sure to read data from device?";
        const QString ok = "Read data OK.";
        const QString absent = "Pavox Nubi Device is not exist.";
        const QString range = "SceneDataLen must lie between 1 and 1024.";
        QTest::newRow("found") << Device::Present << "1012" << false << QList<A>{A::Yes, A::Ok} << "-"
                               << QStringList{sure, ok} << true << true << false;
        QTest::newRow("threaded replies, no key") << Device::Threaded << "-" << false << QList<A>{A::Yes, A::Ok} << "-"
                                                  << QStringList{sure, ok} << true << true << false;
        // A value that is not a number is no error: the command goes on and reads the usual
        // length, whereas a number out of range is refused in the rows further down.
        QTest::newRow("not a number reads 1012") << Device::Present << "lots" << false << QList<A>{A::Yes, A::Ok} << "-"
                                                 << QStringList{sure, ok} << true << true << false;
        QTest::newRow("modified, not saved") << Device::Present << "1012" << true << QList<A>{A::No, A::Yes, A::Ok}
                                             << "-" << QStringList{save, sure, ok} << true << true << false;
        QTest::newRow("modified, saved first") << Device::Present << "1012" << true << QList<A>{A::Yes, A::Yes, A::Ok}
                                               << "before.nubi" << QStringList{save, sure, ok} << true << true << false;
        // Yes to saving followed by a cancelled file dialog stops the whole command. The device is
        // not even searched, and the document stays modified, so no unsaved work is lost.
        QTest::newRow("modified, save as cancelled") << Device::Present << "1012" << true << QList<A>{A::Yes} << ""
                                                     << QStringList{save} << false << false << true;
        QTest::newRow("modified, cancelled") << Device::Present << "1012" << true << QList<A>{A::Cancel} << "-"
                                             << QStringList{save} << false << false << true;
        QTest::newRow("not found") << Device::Absent << "1012" << true << QList<A>{A::No, A::Ok} << "-"
                                   << QStringList{save, absent} << false << false << true;
        // Probed but not replaced: the question comes only after the device has been found, so
        // declining it leaves a device that was already asked for its identity.
        QTest::newRow("declined no") << Device::Present << "1012" << false << QList<A>{A::No} << "-"
                                     << QStringList{sure} << true << false << false;
        QTest::newRow("declined cancel, modified") << Device::Present << "1012" << true << QList<A>{A::No, A::Cancel}
                                                   << "-" << QStringList{save, sure} << true << false << true;
        // The document keeps both its scenes and its modified mark, because a read that breaks off
        // halfway must not leave a mixture of old and new scenes.
        QTest::newRow("failed") << Device::Failing << "1012" << true << QList<A>{A::No, A::Yes, A::Ok} << "-"
                                << QStringList{save, sure, "Read data failed."} << true << false << true;
        QTest::newRow("length 0") << Device::Present << "0" << false << QList<A>{A::Ok} << "-" << QStringList{range}
                                  << false << false << false;
        // One above the upper limit, with spaces around it. The range message shows that the
        // spaces are ignored; if they made the text "not a number", the command would go on and
        // read 1012 bytes instead.
        QTest::newRow("length 1025") << Device::Present << " 1025 " << true << QList<A>{A::No, A::Ok} << "-"
                                     << QStringList{save, range} << false << false << true;
        QTest::newRow("length -5") << Device::Present << "-5" << false << QList<A>{A::Ok} << "-" << QStringList{range}
                                   << false << false << false;
    }
    void read() {
        QFETCH(Device, device);
        QFETCH(QString, sceneDataLen);
        QFETCH(bool, modified);
        QFETCH(QList<Prompts::Answer>, answers);
        QFETCH(QString, saveAs);
        QFETCH(QStringList, texts);
        QFETCH(bool, probed);
        QFETCH(bool, replaced);
        QFETCH(bool, modifiedAfter);
        Make(device, sceneDataLen);
        SetModified(document, modified);
        // A value other than the first scene, so that a read which reset the selection would be
        // noticed.
        document.CurrentScene = 3;
        prompts.script.answers = answers;
        // Three cases: "-" queues nothing, so no dialog may open; an empty text queues an empty
        // path, which stands for a cancelled dialog; otherwise the name is placed in the test's
        // own folder.
        if (saveAs != "-") prompts.script.fileAnswers = {saveAs.isEmpty() ? QString() : folder->FilePath(saveAs)};
        const SceneBank before = document.Bank;
        // The scenes change only once "Read data OK." has been closed.
        bool unchangedWhileTold = false;
        prompts.onMessage = [&](const QString& text) {
            if (text == "Read data OK.") unchangedWhileTold = document.Bank == before;
        };

        commands->ReadSceneData1Click();

        QCOMPARE(prompts.script.Texts(), texts);
        CheckHowShown();
        QVERIFY(prompts.script.answers.isEmpty());
        QVERIFY(prompts.script.fileAnswers.isEmpty());
        QCOMPARE(midi->Model().IdentifyTries() > 0, probed);
        // The expected bank starts as a copy of the old one and the device image is unpacked over
        // it, so anything the image does not carry must keep its old value.
        SceneBank expected = before;
        if (replaced) UnpackDeviceImage(midi->Model().Image(), expected);
        QVERIFY(document.Bank == expected);
        QCOMPARE(refreshes, replaced ? 1 : 0);
        // Stays false where "Read data OK." never came up, so it has to match replaced in both
        // directions.
        QCOMPARE(unchangedWhileTold, replaced);
        QCOMPARE(document.Modified(), modifiedAfter);
        QCOMPARE(document.CurrentScene, 3);
        QVERIFY(bar->isHidden());
        // The file must hold the scenes from before the read. A save that ran after the
        // replacement would have written the device's scenes instead.
        if (!saveAs.isEmpty() && saveAs != "-") {
            SceneBank saved;
            ReadBankFromFile(saved, QFileInfo(folder->FilePath(saveAs)).filesystemFilePath());
            QVERIFY(saved == before);
        }
    }

    // A read shorter than the image takes only its first bytes from the
    // device; the rest of the scenes keep their own settings.
    void shortReadKeepsTheRestOfTheScenes() {
        Make(Device::Present, "100");
        const SceneBank before = document.Bank;
        prompts.script.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
        commands->ReadSceneData1Click();
        auto expected = ImageOf(before);
        // Bytes 0 to 99 come from the device and byte 100 onwards from the document, which is what
        // a SceneDataLen of 100 must give.
        std::copy_n(midi->Model().Image().begin(), 100, expected.begin());
        // Guards the test itself: if the first 100 bytes were the same on both sides, the
        // comparison below would pass even when nothing had been read.
        QVERIFY(expected != ImageOf(before));
        QVERIFY(ImageOf(document.Bank) == expected);
    }

    // No row has an offer to save, because a send leaves the document as it is. The length is
    // again checked before the search, so the rows with a bad length are not probed.
    void send_data() {
        QTest::addColumn<Device>("device");
        QTest::addColumn<QString>("sceneDataLen");
        QTest::addColumn<QList<Prompts::Answer>>("answers");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("probed");
        QTest::addColumn<bool>("written");
        using A = Prompts::Answer;
        const QString sure = "Are you sure to send data?";
        const QString ok = "Send data OK.";
        const QString range = "SceneDataLen must lie between 1 and 1024.";
        QTest::newRow("found") << Device::Present << "1012" << QList<A>{A::Yes, A::Ok} << QStringList{sure, ok} << true
                               << true;
        QTest::newRow("threaded replies, no key")
            << Device::Threaded << "-" << QList<A>{A::Yes, A::Ok} << QStringList{sure, ok} << true << true;
        // 1024 is the upper limit and must still be accepted.
        QTest::newRow("whole buffer") << Device::Present << "1024" << QList<A>{A::Yes, A::Ok} << QStringList{sure, ok}
                                      << true << true;
        QTest::newRow("not found") << Device::Absent << "1012" << QList<A>{A::Ok}
                                   << QStringList{"Pavox Nubi Device is not exist."} << false << false;
        QTest::newRow("declined no") << Device::Present << "1012" << QList<A>{A::No} << QStringList{sure} << true
                                     << false;
        QTest::newRow("declined cancel") << Device::Present << "1012" << QList<A>{A::Cancel} << QStringList{sure}
                                         << true << false;
        QTest::newRow("failed") << Device::Failing << "1012" << QList<A>{A::Yes, A::Ok}
                                << QStringList{sure, "Send data failed."} << true << false;
        QTest::newRow("length 0") << Device::Present << "0" << QList<A>{A::Ok} << QStringList{range} << false << false;
        QTest::newRow("length 2000") << Device::Present << "2000" << QList<A>{A::Ok} << QStringList{range} << false
                                     << false;
    }
    void send() {
        QFETCH(Device, device);
        QFETCH(QString, sceneDataLen);
        QFETCH(QList<Prompts::Answer>, answers);
        QFETCH(QStringList, texts);
        QFETCH(bool, probed);
        QFETCH(bool, written);
        Make(device, sceneDataLen);
        // Marked as modified in all rows, so the check at the end can tell whether a send cleared
        // the mark.
        SetModified(document, true);
        const SceneBank before = document.Bank;
        const auto deviceBefore = midi->Model().Image();
        prompts.script.answers = answers;

        commands->SendSceneData1Click();

        QCOMPARE(prompts.script.Texts(), texts);
        CheckHowShown();
        QVERIFY(prompts.script.answers.isEmpty());
        QCOMPARE(midi->Model().IdentifyTries() > 0, probed);
        // What a failed send leaves in the device is not checked: for Failing neither comparison
        // is made. In the other rows without a write, the device must hold exactly what it held
        // before.
        if (written)
            QVERIFY(midi->Model().Image() == ImageOf(before));
        else if (device != Device::Failing)
            QVERIFY(midi->Model().Image() == deviceBefore);
        QVERIFY(document.Bank == before);
        QVERIFY(document.Modified());  // a send never clears it
        QCOMPARE(refreshes, 0);
        QVERIFY(bar->isHidden());
        // After each of 1024 messages, and the second before byte 510 in 100 steps.
        if (written) QCOMPARE(pauses, 1124);
    }

    // The window system catches up before the detection and again once the
    // question is answered, then the window paints once; from there to the
    // end of the transfer only the bar paints and no queued event runs.
    void transferPaintsOnlyTheProgressBar_data() {
        QTest::addColumn<bool>("sending");
        QTest::newRow("read") << false;
        QTest::newRow("send") << true;
    }
    void transferPaintsOnlyTheProgressBar() {
        QFETCH(bool, sending);
        Make(Device::Present, "1012");
        prompts.script.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
        QStringList& log = window->log;
        // A timer of 0 ms fires only when events are processed. Its entry in the log therefore
        // proves that the command let the event queue run before anything else was painted.
        QTimer::singleShot(0, [&log] { log << "queued before"; });
        // Starts as true, so the test also fails if the message ending in "OK." never comes.
        bool barShownWhileTold = true;
        prompts.onMessage = [&](const QString& text) {
            if (text.startsWith("Are you sure")) QTimer::singleShot(0, [&log] { log << "queued at the question"; });
            if (text.endsWith("OK.")) barShownWhileTold = bar->isVisible();
        };
        bool posted = false;
        bar->onPaint = [&] {
            // Only the first paint of the bar queues the event. It then waits through the rest of
            // the transfer, and any processing of events in that time would put it in the log too
            // early.
            if (!std::exchange(posted, true)) QTimer::singleShot(0, [&log] { log << "queued during"; });
        };
        if (sending)
            commands->SendSceneData1Click();
        else
            commands->ReadSceneData1Click();
        QVERIFY(!barShownWhileTold);
        QVERIFY(posted);
        QVERIFY(!log.contains("queued during"));
        // Delivers the waiting event now. Its entry also marks the end of the part of the log that
        // is looked at below.
        QCoreApplication::processEvents();
        QVERIFY(log.contains("queued during"));

        QCOMPARE(log.indexOf("queued before"), 0);
        const int question = log.indexOf("queued at the question");
        QVERIFY(question > 0);
        QCOMPARE(log.value(question + 1), QStringLiteral("window"));
        // Takes what lies between the window's paint and the late event. With the question at
        // index 2 and "queued during" at 110, it starts at 4 and takes 106 entries, up to index
        // 109.
        QStringList bars = log.mid(question + 2, log.indexOf("queued during") - question - 2);
        bars.removeAll("window");  // the repaint after the bar hid itself
        QVERIFY(bars.size() > 2);
        QCOMPARE(bars.first(), QStringLiteral("bar 1"));
        QVERIFY(bars.contains("bar 50"));
        QVERIFY(bars.contains("bar 100"));
        // A send runs the bar twice: the write, then the read that checks it.
        int last = 0;
        int runs = 1;
        for (const QString& entry : bars) {
            QVERIFY2(entry.startsWith("bar "), qPrintable(entry));
            const int value = entry.mid(4).toInt();
            // A smaller value than the one before means the bar began again, which is allowed only
            // after it reached 100. Values 1 to 100 and then 1 to 100 count as 2 runs; painting
            // the same value twice does not count.
            if (value < last) {
                QCOMPARE(last, 100);
                ++runs;
            }
            last = value;
        }
        QCOMPARE(runs, sending ? 2 : 1);
        QVERIFY(bar->isHidden());
    }

    // After the write the scenes are read back on the same pair, and only a
    // device that holds what was sent gets "Send data OK.".
    void verifyAfterSend_data() {
        QTest::addColumn<Device>("device");
        QTest::addColumn<bool>("verify");
        QTest::addColumn<bool>("offered");  // a way to show the differences is there
        QTest::addColumn<QList<Prompts::Answer>>("answers");
        // Indexes into the buttons on offer, so their meaning depends on offered. With three
        // buttons, 0 is Send Again, 1 is Show Differences and 2 is Close; with nowhere to show the
        // differences, 1 is Close.
        QTest::addColumn<QList<int>>("picks");  // buttons pressed in "Send data failed."
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("informative");
        QTest::addColumn<bool>("shown");
        // -1 stands for "more than one", for the row where the number of requests depends on
        // timing.
        QTest::addColumn<int>("reads");  // read requests sent
        using A = Prompts::Answer;
        const QString sure = "Are you sure to send data?";
        const QString ok = "Send data OK.";
        const QString failed = "Send data failed.";
        // One stored byte is wrong and exactly one setting is reported, so the text counts
        // differing settings.
        const QString differs =
            "1 setting differs on the device: it did not store what was sent. Sending again often helps.";
        const QList<int> none;
        QTest::newRow("holds it") << Device::Present << true << true << QList<A>{A::Yes, A::Ok} << none
                                  << QStringList{sure, ok} << "" << false << 1;
        QTest::newRow("threaded replies") << Device::Threaded << true << true << QList<A>{A::Yes, A::Ok} << none
                                          << QStringList{sure, ok} << "" << false << 1;
        QTest::newRow("byte spoiled, shown") << Device::SpoilsWrite << true << true << QList<A>{A::Yes} << QList<int>{1}
                                             << QStringList{sure, failed} << differs << true << 1;
        QTest::newRow("byte spoiled, closed") << Device::SpoilsWrite << true << true << QList<A>{A::Yes}
                                              << QList<int>{2} << QStringList{sure, failed} << differs << false << 1;
        // Send Again sends without asking once more, and checks again.
        QTest::newRow("byte spoiled, sent again")
            << Device::SpoilsWrite << true << true << QList<A>{A::Yes} << QList<int>{0, 2}
            << QStringList{sure, failed, failed} << differs << false << 2;
        QTest::newRow("byte spoiled, nowhere to show")
            << Device::SpoilsWrite << true << false << QList<A>{A::Yes} << QList<int>{1} << QStringList{sure, failed}
            << differs << false << 1;
        // The device took the write; only the check could not be had, after a second try.
        QTest::newRow("read back fails") << Device::MuteReadBack << true << true << QList<A>{A::Yes, A::Ok} << none
                                         << QStringList{sure, ok} << "The scenes could not be read back for checking."
                                         << false << 2;
        QTest::newRow("deaf for a while after writing") << Device::Deaf << true << true << QList<A>{A::Yes, A::Ok}
                                                        << none << QStringList{sure, ok} << "" << false << -1;
        QTest::newRow("knob moved during the send") << Device::KnobMoved << true << true << QList<A>{A::Yes, A::Ok}
                                                    << none << QStringList{sure, ok} << "" << false << 1;
        // With the check switched off no read is sent, so the command reports success although the
        // stored byte is wrong.
        QTest::newRow("switched off, spoiled unnoticed")
            << Device::SpoilsWrite << false << true << QList<A>{A::Yes, A::Ok} << none << QStringList{sure, ok} << ""
            << false << 0;
    }
    void verifyAfterSend() {
        QFETCH(Device, device);
        QFETCH(bool, verify);
        QFETCH(bool, offered);
        QFETCH(QList<Prompts::Answer>, answers);
        QFETCH(QList<int>, picks);
        QFETCH(QStringList, texts);
        QFETCH(QString, informative);
        QFETCH(bool, shown);
        QFETCH(int, reads);
        Make(device, "1012");
        prompts.script.answers = answers;
        prompts.script.picks = picks;
        // Has to follow Make(), which sets verifying back to true and clears showDifferences.
        verifying = verify;
        std::optional<SceneBank> shownDevice;
        if (offered) showDifferences = [&](const SceneBank& held) { shownDevice = held; };
        Remake();
        const SceneBank before = document.Bank;

        commands->SendSceneData1Click();

        QCOMPARE(prompts.script.Texts(), texts);
        QCOMPARE(prompts.script.asked.last().informative, informative);
        // Covers only the messages asked with named buttons, so the loop has nothing to do in the
        // rows where the send succeeds.
        for (const QStringList& buttons : prompts.script.buttonsAsked)
            QCOMPARE(buttons, offered ? QStringList({"Send Again", "Show Differences", "Close"})
                                      : QStringList({"Send Again", "Close"}));
        CheckHowShown();
        QVERIFY(prompts.script.answers.isEmpty());
        QVERIFY(prompts.script.picks.isEmpty());
        QCOMPARE(shownDevice.has_value(), shown);
        // The bank handed over must be what the device really holds: the sent image with the
        // lowest bit of byte 100 flipped. Passing on the document's own scenes would fail here.
        if (shownDevice) {
            auto spoiled = ImageOf(before);
            spoiled[SpoiledByte] ^= 0x01;
            QVERIFY(ImageOf(*shownDevice) == spoiled);
        }
        // One detection (a try heard on every input, then the single try that
        // confirms the pair) and, when verifying, reads only; a second send
        // finds the pair it remembers at the first try.
        QCOMPARE(midi->Model().IdentifyTries(), 2 + picks.count(0));
        const auto sent = midi->SentToDevice();
        // Each read opens with one such request, so counting them gives the number of reads tried.
        const auto readsSent = std::count(sent.begin(), sent.end(), CmdBeginRead);
        if (reads < 0)
            QVERIFY2(readsSent > 1, "asked again once the device listened");
        else
            QCOMPARE(readsSent, reads);
        QVERIFY(document.Bank == before);
        QVERIFY(bar->isHidden());
    }

    // A read that fails is tried once more by itself, and the bar says so;
    // a second failure says why.
    void readTriedAgain_data() {
        QTest::addColumn<Strays>("strays");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("replaced");
        // Replies 1 and 2 answered the detection; the first read's byte 10 is
        // reply 15, and the second read's byte 10, after the 13 replies the
        // first one had, reply 28.
        const PackedMessage note = Pack(0x90, 0x3C, 0x64);
        // One disturbed reply spoils only the first read, and the second one succeeds. The next
        // row disturbs both reads, after which the command gives up.
        QTest::newRow("once") << Strays{{15, note}} << "Read data OK." << true;
        QTest::newRow("twice") << Strays{{15, note}, {28, note}} << "Read data failed." << false;
    }
    void readTriedAgain() {
        QFETCH(Strays, strays);
        QFETCH(QString, text);
        QFETCH(bool, replaced);
        Make(Device::Present, "1012");
        // Set before the command runs, so the replies are counted from the start of the detection.
        // This is why the first two numbers are already used up when the read begins.
        midi->Model().Fault().StraysBeforeReply = strays;
        prompts.script.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
        QStringList formats;
        bar->onPaint = [&] {
            // Notes a format only when it changes, so the many paints of one read make a single
            // entry and the list shows the order of the phases.
            if (formats.isEmpty() || formats.last() != bar->format()) formats << bar->format();
        };
        const SceneBank before = document.Bank;
        commands->ReadSceneData1Click();
        QCOMPARE(prompts.script.Texts(), (QStringList{"Are you sure to read data from device?", text}));
        CheckHowShown();
        QCOMPARE(formats, (QStringList{"%p%", "Reading again: %p%"}));
        const auto sent = midi->SentToDevice();
        // Two in both rows: the second read is the last one, even when it fails as well.
        QCOMPARE(std::count(sent.begin(), sent.end(), CmdBeginRead), 2);
        const QString informative = prompts.script.asked.last().informative;
        if (replaced) {
            QVERIFY(ImageOf(document.Bank) == midi->Model().Image());
            QVERIFY(informative.isEmpty());
        } else {
            QVERIFY(document.Bank == before);
            QVERIFY2(informative.contains("Other MIDI messages arrived during the read"), qPrintable(informative));
            QVERIFY(informative.contains("Trying again without touching the device"));
        }
    }

    // A window over the main one says in words what the transfer does and
    // how far it has got, the read-back after a send included, and is gone
    // before the outcome is told.
    void progressInWords_data() {
        QTest::addColumn<bool>("sending");
        QTest::addColumn<QStringList>("phases");
        QTest::newRow("read") << false << QStringList{"Reading the scenes from the device…"};
        QTest::newRow("send") << true
                              << QStringList{"Sending scenes to the device…", "Checking what the device holds…"};
    }
    void progressInWords() {
        QFETCH(bool, sending);
        QFETCH(QStringList, phases);
        Make(Device::Present, "1012");
        prompts.script.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
        // Looked up before any command has run, so this window must already exist, hidden, below
        // the main one once Make() is done.
        auto* progress = window->findChild<TransferProgress*>();
        QVERIFY(progress);
        QStringList seen;
        QStringList texts;
        bool cut = false;
        bar->onPaint = [&] {
            QVERIFY(progress->isVisible());
            const QString text = progress->Text();
            texts << text;
            // Cuts the text at the ellipsis and puts the ellipsis back, which removes the
            // percentage. "Sending scenes to the device… 44 %" becomes "Sending scenes to the
            // device…", so one phase counts once however often it is painted.
            const QString phase = text.section(QChar(0x2026), 0, 0) + QChar(0x2026);
            if (seen.isEmpty() || seen.last() != phase) seen << phase;
            const auto* label = progress->findChild<QLabel*>(QStringLiteral("TransferProgressText"));
            // Once set it stays set, so a single text too wide for its label at any moment fails
            // the test.
            cut = cut || label->fontMetrics().horizontalAdvance(text) > label->contentsRect().width();
        };
        bool shownAtTheEnd = true;
        prompts.onMessage = [&](const QString& text) {
            if (text.endsWith("OK.")) shownAtTheEnd = progress->isVisible();
        };
        if (sending)
            commands->SendSceneData1Click();
        else
            commands->ReadSceneData1Click();
        QCOMPARE(seen, phases);
        QVERIFY(texts.contains(phases.last() + " 100 %"));
        // A value from the middle shows that the figure follows the transfer and does not merely
        // jump to the end.
        QVERIFY(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.endsWith(" 44 %"); }));
        QVERIFY2(!cut, "the words do not fit their window");
        QVERIFY(!shownAtTheEnd);
        QVERIFY(progress->isHidden());
    }

    // A device that stops in the middle of a read is named with the byte it stopped at.
    void readSaysWhereTheDeviceStopped() {
        Make(Device::Present, "1012");
        // The bytes before position 400 arrive, which makes 400 of them, so the message has to
        // name the next one, byte 401.
        midi->Model().Fault().LostReplyAtByte = 400;
        prompts.script.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
        commands->ReadSceneData1Click();
        // value(1) gives an empty text when there was no second message, so the comparison fails
        // cleanly instead of reading past the end of the list.
        QCOMPARE(prompts.script.Texts().value(1), QStringLiteral("Read data failed."));
        const QString informative = prompts.script.asked.last().informative;
        QVERIFY2(informative.startsWith("The device stopped answering at byte 401 of 1012."), qPrintable(informative));
    }

    // The cursor says "busy" while the ports are searched, and only then.
    void busyCursorDuringDetection() {
        Make(Device::Present, "1012");
        // Declining the question keeps the transfer from starting, so the device events seen below
        // come from the search alone.
        prompts.script.answers = {Prompts::Answer::No};
        bool busyWhileSearched = false;
        midi->Model().OnEvent = [&](DeviceModel::Event) {
            busyWhileSearched =
                QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        };
        // Starts as true, so the test fails as well when no question is asked at all.
        bool busyAtTheQuestion = true;
        prompts.onMessage = [&](const QString&) { busyAtTheQuestion = QApplication::overrideCursor() != nullptr; };
        commands->ReadSceneData1Click();
        QVERIFY(busyWhileSearched);
        QVERIFY(!busyAtTheQuestion);
        // Override cursors form a stack in Qt. A null pointer here means that each one set during
        // the search was also restored.
        QVERIFY(!QApplication::overrideCursor());
    }

    void notFoundSaysWhy_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no ports") << "no ports"
                                  << "No port answered: the MIDI system lists no output and input to try.";
        // 2 outputs times 3 inputs make the 6 pairs named in the text.
        QTest::newRow("silent ports")
            << "silent ports"
            << "No port answered: 6 output/input pairs were tried. Check that the device is connected by USB.";
        QTest::newRow("no MIDI system") << "no MIDI system"
                                        << "No MIDI system could be opened (none).";
        QTest::newRow("in use") << "in use"
                                << "The device is in use by another program.";
    }

    void notFoundSaysWhy() {
        QFETCH(QString, where);
        QFETCH(QString, reason);
        Make(Device::Absent, "1012");
        // A local object that the commands may refer to, which is why they are reset by hand
        // before the function returns instead of being left to cleanup().
        NoMidiSystem none;
        // For "no ports" the setup from Make() already fits. In the other cases the commands go
        // first, since the MIDI system below them may be replaced.
        if (where != "no ports") {
            commands.reset();
            if (where == "silent ports")
                midi = std::make_unique<InProcessMidi>(
                    InProcessMidi::Layout{.Outputs = 2, .Inputs = 3, .DeviceOutput = -1, .DeviceInput = -1});
            commands = std::make_unique<DeviceCommands>(
                document, defaults, prompts, where == "no MIDI system" ? static_cast<MidiSystem&>(none) : *midi,
                window.get(), bar, Hooks());
        }
        // Another program holds the device: the lock file of this user.
        DeviceLock other;
        // The MIDI system has no ports in this row either, yet the reason given is the lock. The
        // lock is therefore tried before the ports are looked at.
        if (where == "in use") QVERIFY(other.Acquire(std::chrono::milliseconds(0)));
        prompts.script.answers = {Prompts::Answer::Ok};
        commands->SendSceneData1Click();
        QCOMPARE(prompts.script.Texts(), QStringList{"Pavox Nubi Device is not exist."});
        QCOMPARE(prompts.script.asked.first().informative, reason);
        QVERIFY(!QApplication::overrideCursor());
        if (where == "in use") QVERIFY(midi->Sent().empty());
        // The command let the device go.
        other.Release();
        // Succeeds only if the command released its own lock. The test's lock has to be released
        // first, or it would be the one standing in the way.
        QVERIFY(DeviceLock().Acquire(std::chrono::milliseconds(0)));
        commands.reset();  // before the MIDI system it uses
    }

    // The device found elsewhere than it was remembered: the outcome says where.
    void transferSaysWhereTheDeviceAnsweredWhenNotWhereRemembered() {
        Make(Device::Present, "1012");
        // Names a pair that the simulated system does not list, so the search has to go on to the
        // other ports and finds the device there.
        commands->Link().LoadPair = [] { return PortPair{"Gone:Out", "Gone:In"}; };
        prompts.script.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
        commands->SendSceneData1Click();
        QCOMPARE(prompts.script.Texts(), (QStringList{"Are you sure to send data?", "Send data OK."}));
        QCOMPARE(prompts.script.asked.last().informative,
                 QStringLiteral("The device answered on \"Nubi Device:Nubi Device MIDI 1\"; \"Gone:Out\", where it "
                                "answered before, did not."));
        // Found where remembered: nothing more is said.
        commands->Link().LoadPair = [] { return std::optional<PortPair>(); };
        // A fresh script also empties the list of recorded messages. The loader now returns no
        // pair, so there is no earlier port to name and the outcome must come without further
        // text.
        prompts.script = ScriptedPrompts{};
        prompts.script.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
        commands->SendSceneData1Click();
        QCOMPARE(prompts.script.asked.last().text, QStringLiteral("Send data OK."));
        QCOMPARE(prompts.script.asked.last().informative, QString());
    }

    // The pair that answered is kept in the store nubi shares, and a new
    // window's first command tries it before every other port.
    void remembersTheDevicesPortsInTheSharedStore() {
        // The device sits on the last of three ports, and port 0 sends back what it receives. A
        // search from the front would touch ports 0 and 1 first, which is what makes the
        // remembered pair visible in the counts below.
        InProcessMidi::Layout layout{
            .Outputs = 3, .Inputs = 3, .DeviceOutput = 2, .DeviceInput = 2, .EchoPairs = {{0, 0}}};
        Make(Device::Present, "1012");
        commands.reset();  // before the MIDI system it uses
        midi = std::make_unique<InProcessMidi>(layout);
        commands = std::make_unique<DeviceCommands>(document, defaults, prompts, *midi, window.get(), bar, Hooks());
        // The transfer is declined, so the pair must be stored as soon as the device has been
        // found, not after a successful send.
        prompts.script.answers = {Prompts::Answer::No};
        commands->SendSceneData1Click();
        const std::optional<PortPair> stored = PairStore().Load();
        QVERIFY(stored.has_value());
        QCOMPARE(stored->Output, std::string("Nubi Device:Nubi Device MIDI 1"));
        QCOMPARE(stored->Input, std::string("Nubi Device:Nubi Device MIDI 1"));

        // New commands over a new MIDI system share nothing in memory with the first ones. Only
        // the store can tell them where the device is.
        commands.reset();
        midi = std::make_unique<InProcessMidi>(layout);
        commands = std::make_unique<DeviceCommands>(document, defaults, prompts, *midi, window.get(), bar, Hooks());
        prompts.script.answers = {Prompts::Answer::No};
        commands->SendSceneData1Click();
        // Nothing at all may go to the two ports before the device's own, not even a single try.
        QCOMPARE(midi->SentOn(0) + midi->SentOn(1), 0);
        QCOMPARE(midi->SentOn(2), 2);
    }

    // The pair an older editor kept in its settings is moved to the store
    // at the first command, and gone from the settings.
    void takesOverThePairKeptInTheSettingsOnce() {
        InProcessMidi::Layout layout{
            .Outputs = 3, .Inputs = 3, .DeviceOutput = 2, .DeviceInput = 2, .EchoPairs = {{0, 0}}};
        // Written after init() has cleared both places, so the settings are the only source of the
        // pair when the command starts.
        UserSettings().setValue("Device/Output", "Nubi Device:Nubi Device MIDI 1");
        UserSettings().setValue("Device/Input", "Nubi Device:Nubi Device MIDI 1");
        Make(Device::Present, "1012");
        commands.reset();
        midi = std::make_unique<InProcessMidi>(layout);
        commands = std::make_unique<DeviceCommands>(document, defaults, prompts, *midi, window.get(), bar, Hooks());
        prompts.script.answers = {Prompts::Answer::No};
        commands->SendSceneData1Click();
        // No message on the first two ports shows that the pair from the settings was used for
        // this very search, and not just copied for the next one.
        QCOMPARE(midi->SentOn(0) + midi->SentOn(1), 0);
        QVERIFY(!UserSettings().contains("Device/Output"));
        QVERIFY(!UserSettings().contains("Device/Input"));
        QVERIFY(PairStore().Load().has_value());
    }

    // The window draws bar and text in one colour; the percentage must
    // still show where the bar has reached it.
    void progressPercentageIsReadableOverTheBar() {
        Make(Device::Present, "1012");
        const QColor colour(0x00, 0x66, 0xCC);
        // Text and filled part get the same colour, the case in which the percentage would vanish
        // where the bar lies behind it.
        bar->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: transparent; color: %1; }"
                                          "QProgressBar::chunk { background: %1; }")
                               .arg(colour.name()));
        bar->setAlignment(Qt::AlignCenter);
        // The commands are made anew so that they take over the bar with this style sheet and
        // alignment already set.
        commands.reset();
        commands = std::make_unique<DeviceCommands>(document, defaults, prompts, *midi, window.get(), bar, Hooks());
        bar->setRange(0, 100);
        // A full bar, so the filled part lies behind the whole percentage text.
        bar->setValue(100);
        bar->show();
        const QImage image = bar->grab().toImage();
        const int width = bar->fontMetrics().horizontalAdvance(bar->text());
        int text = 0;
        int other = 0;
        // Looks only at the strip where the centred text lies. For a bar 380 wide and a text 40
        // wide, x runs from 170 to 209. Of the image's height only the upper three quarters are
        // searched.
        for (int x = (bar->width() - width) / 2; x < (bar->width() + width) / 2; ++x) {
            for (int y = 0; y < image.height() * 3 / 4; ++y) {
                const QColor pixel = image.pixelColor(x, y);
                // Sums the differences of red, green and blue. White is 255 + 153 + 51 = 459 away
                // from this blue, far above the limit of 48, which leaves room for slightly
                // blended edges. Here text counts pixels close to the shared colour, the filled
                // part's included.
                const int distance = std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                                     std::abs(pixel.blue() - colour.blue());
                (distance < 48 ? text : other) += 1;
            }
        }
        // Both colours must occur in the strip. Text drawn in the bar's own colour over a full bar
        // would leave one solid area and other at 0.
        QVERIFY(text > 0);
        QVERIFY(other > 0);
    }
};

// Widgets need the QApplication that this macro creates. The class with Q_OBJECT is defined in a
// .cpp file, so the code moc generates for it has to be included after it.
QTEST_MAIN(DeviceCommandsTest)
#include "DeviceCommandsTest.moc"
#include "scene/DefaultParams.h"
#include "scene/LineList.h"
