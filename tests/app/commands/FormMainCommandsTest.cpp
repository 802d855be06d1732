// The menu commands on a real editor window: the File menu and the close
// button, the error report, copy and paste through the panels and the
// keyboard, the device commands against the in-process device, and About.
#include "app/PadNumberText.h"
#include "app/TFormMain.h"
#include "app/windows/About.h"
#include "device/sim/InProcessMidi.h"
#include "scene/SceneFile.h"
#include "tests/app/FormMainFixture.h"
#include "tests/app/FormMainProbe.h"
#include "tests/app/ScriptedPrompts.h"
#include "tests/app/TemporarySettings.h"
#include "tests/app/commands/TestScenes.h"

#include <QMenu>

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

using namespace nubi;
using nubi::testing::ScriptedOptions;
using nubi::testing::Shown;

// Answer lists and field ids are columns of the tables below, which Qt stores through its meta
// type system.
Q_DECLARE_METATYPE(nubi::Prompts::Answer)
Q_DECLARE_METATYPE(nubi::FieldId)

namespace {

// Gives the name in the form in which the name field and the scene buttons show it, for direct
// comparison.
QString SceneName(const SceneRecord& record) { return QString::fromLatin1(NameOf(record)); }

// Every field of one kind's controls set to `value`, in one scene.
void SetKind(SceneRecord& record, ControlKind kind, std::int32_t value) {
    // Writes straight into the record, past the panel, which keeps showing the old values until it
    // is loaded again.
    for (FieldId field : RangeOfKind(kind).fields)
        for (std::int32_t& element : Elements(record, field)) element = value;
}

}  // namespace

// Each test gets a new window, an in-process device and a working folder. Commands are started
// through the window's actions, and the results are read from the document, the widgets, the
// device's memory and the scripted prompts. The window is declared last because it uses the
// members before it.
class FormMainCommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WorkingFolder> folder;
    // The window gets a plain pointer to this, so the window has to be gone before it is replaced
    // or freed.
    std::unique_ptr<InProcessMidi> midi;
    ScriptedPrompts prompts;
    std::unique_ptr<TFormMain> window;

    FormMainProbe State() { return Probe(*window); }
    // The document belongs to the window. Fetching it anew on each use keeps tests that replace
    // the window from holding a dead reference.
    SceneDocument& Document() { return window->Document(); }
    QString InFolder(const QString& name) const { return folder->FilePath(name); }

    // Setting the row that is already current emits no signal, so the click handler is called
    // instead. Either way the panel is loaded, which tests need after changing the bank directly.
    void Select(int entry) {
        if (Ui(*window).ControlList->currentRow() != entry)
            Ui(*window).ControlList->setCurrentRow(entry);
        else
            window->ControlListClick();
        QCOMPARE(window->SelectedEntry(), entry);
    }

    void SwitchToScene(int scene) {
        // Scenes count from 1 and the buttons from 0, so scene 2 is button 1.
        Ui(*window).SceneButtons[static_cast<std::size_t>(scene - 1)]->click();
        QCOMPARE(Document().CurrentScene, scene);
    }

    // Scenes that a panel load writes back unchanged: every field within its
    // editor's range, so a reload changes nothing by itself.
    static SceneBank QuietBank(int salt) {
        // The salt tells banks apart, the scene number tells scenes apart. Scene 2 with salt 5 is
        // named SCENE2S5, has key velocity 27 (2 * 11 + 5) and 5 as its first knob number.
        SceneBank bank;
        for (int scene = 1; scene <= SceneCount; ++scene) {
            SceneRecord& record = bank[scene];
            SetName(record, "SCENE" + std::to_string(scene) + "S" + std::to_string(salt));
            for (const FieldInfo& field : SceneFields)
                for (std::int32_t& element : Elements(record, field.id)) element = 1;
            // These follow the loop, which would otherwise set them back to 1. The remainder by
            // 128 keeps the salted values within 0 to 127.
            record.KeyTrans = 13;
            record.KeyConstVelocity = (scene * 11 + salt) % 128;
            record.KonbCCNumber = {salt % 128, scene, 3, 4};
        }
        return bank;
    }
    // Changes the bank without the window's knowledge: the panel is not loaded again, and the
    // difference from the saved state counts as a modification until MarkSaved or a command clears
    // it.
    void LoadQuietScenes(int salt) { Document().Bank = QuietBank(salt); }

    // Compares the whole list, so a missing, additional or reordered question fails too.
    void ExpectOnly(const QStringList& texts) { QCOMPARE(prompts.Texts(), texts); }

private slots:
    // The closing tests close the only window, and the application would otherwise take that as
    // its signal to quit in the middle of the run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void init() {
        // Has to come before the window is built, so that the window starts with the temporary
        // settings in place.
        nubi::testing::UseTemporarySettings();
        folder = std::make_unique<WorkingFolder>();
        QVERIFY(folder->IsValid());
        prompts = ScriptedPrompts{};
        midi = std::make_unique<InProcessMidi>();
        window = std::make_unique<TFormMain>(ScriptedOptions(prompts, midi.get(), NUBI_ASSETS_DIR));
        QVERIFY(Shown(*window));
        // Fixes the preset name of Save as to scene2403051407.nubi.
        State().Files().Clock = [] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7)); };
        // The device link's waits return at once, which keeps the device tests short.
        State().Devices().Link().Sleep = [](int) {};
        // Building and showing the window must neither change the document nor ask anything; the
        // tests count questions from here.
        QVERIFY(!Document().Modified());
        QVERIFY(prompts.asked.isEmpty());
    }
    void cleanup() {
        // The window goes first because it still points to the MIDI system.
        window.reset();
        midi.reset();
        folder.reset();
    }

    void newAndOpenAskNothing() {
        // Unsaved changes are present on purpose: Open and New must replace them without the save
        // question.
        SetModified(Document(), true);
        const SceneBank stored = QuietBank(2);
        const QString path = InFolder("stored.nubi");
        WriteBytes(path, BankBytes(stored));

        prompts.fileAnswers = {path};
        Ui(*window).Open1->trigger();
        QVERIFY(Document().Bank == stored);
        // Comparing the fields as well shows that the panel was loaded again, not just the bank
        // exchanged.
        QCOMPARE(Ui(*window).EditSceneName->Text(), SceneName(stored[1]));
        QCOMPARE(Ui(*window).EditKeyConstVelocity->Value(), stored[1].KeyConstVelocity);

        Ui(*window).New1->trigger();
        // New writes the defaults over the bank that was just opened, so the expectation starts
        // from that bank too.
        SceneBank defaults = stored;
        LoadDefaultScenes(defaults, window->Defaults());
        QVERIFY(Document().Bank == defaults);
        QCOMPARE(Ui(*window).EditSceneName->Text(), SceneName(defaults[1]));
        QVERIFY(State().Files().CurrentFileName.isEmpty());
        ExpectOnly({});
        QVERIFY(!Document().Modified());  // New is a fresh start
    }

    // The title names the file Save writes to, with the place for the
    // modified mark. What the window system shows is the title of the window
    // handle.
    void titleNamesTheCurrentFile() {
        const QString path = InFolder("stored.nubi");
        WriteBytes(path, BankBytes(QuietBank(3)));
        // Qt puts the modified mark in place of [*] and drops the placeholder when there is
        // nothing to mark, hence two different texts for one title.
        const auto expectTitle = [this](const QString& widgetTitle, const QString& shown) {
            QCOMPARE(window->windowTitle(), widgetTitle);
            QCOMPARE(window->windowHandle()->title(), shown);
        };
        expectTitle("Untitled[*] - Pavox Nubi", "Untitled - Pavox Nubi");

        prompts.fileAnswers = {path};
        Ui(*window).Open1->trigger();
        QCOMPARE(window->windowFilePath(), path);
        expectTitle("stored.nubi[*] - Pavox Nubi", "stored.nubi - Pavox Nubi");

        // The file path does not change here, and an unchanged path must not cost the window its
        // title.
        prompts.fileAnswers = {path};  // the same file again
        Ui(*window).Open1->trigger();
        expectTitle("stored.nubi[*] - Pavox Nubi", "stored.nubi - Pavox Nubi");

        prompts.fileAnswers = {InFolder("copy.nubi")};
        Ui(*window).Saveas1->trigger();
        expectTitle("copy.nubi[*] - Pavox Nubi", "copy.nubi - Pavox Nubi");

        // New has no file, so both the title and the file path have to be cleared.
        Ui(*window).New1->trigger();
        expectTitle("Untitled[*] - Pavox Nubi", "Untitled - Pavox Nubi");
        QVERIFY(window->windowFilePath().isEmpty());

        // The file that was current before New is named again when it is opened again.
        prompts.fileAnswers = {InFolder("copy.nubi")};
        Ui(*window).Open1->trigger();
        expectTitle("copy.nubi[*] - Pavox Nubi", "copy.nubi - Pavox Nubi");
        ExpectOnly({});
    }

    // The file of the command line: read as Open reads it, or reported as
    // Open's failure, leaving the window as it was.
    void openFileNamedAtStart_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("reason");
        QTest::newRow("readable") << true << QString();
        QTest::newRow("missing") << false << "File not found";
    }
    void openFileNamedAtStart() {
        QFETCH(bool, exists);
        QFETCH(QString, reason);
        const SceneBank stored = QuietBank(4);
        const QString path = InFolder("given.nubi");
        // A readable file is reported with nothing, a missing one with a single message.
        const QStringList reported = exists ? QStringList() : QStringList{FileErrorMessage(reason, path)};
        if (exists) WriteBytes(path, BankBytes(stored));
        const SceneBank before = Document().Bank;
        // Answers the error report. The readable row queues nothing, so it expects no question at
        // all.
        if (!exists) prompts.answers = {Prompts::Answer::Ok};

        // Unlike the command object's function of this name, the window's does not let a file
        // error out: it shows the error as a message.
        window->OpenFile(path);

        ExpectOnly(reported);
        QVERIFY(Document().Bank == (exists ? stored : before));
        QCOMPARE(Ui(*window).EditSceneName->Text(), SceneName(exists ? stored[1] : before[1]));
        QCOMPARE(State().Files().CurrentFileName, exists ? path : QString());
        QCOMPARE(window->windowHandle()->title(),
                 exists ? QStringLiteral("given.nubi - Pavox Nubi") : QStringLiteral("Untitled - Pavox Nubi"));
        QVERIFY(!Document().Modified());
        // A bank that was read is a step that can be undone; a failed open must not leave an empty
        // step behind.
        QCOMPARE(Ui(*window).Undo1->isEnabled(), exists);
    }

    void saveAsCancelledThenSaveThenSaveAsBesideAnotherFile() {
        prompts.fileAnswers = {QString()};
        Ui(*window).Save1->trigger();  // no file name yet: Save as
        QCOMPARE(prompts.filesAsked.size(), 1);
        QCOMPARE(prompts.filesAsked[0].dialog.fileName, QStringLiteral("scene2403051407.nubi"));
        // Cancelling keeps the proposed name as the current file, which is why the next Save asks
        // for nothing.
        QCOMPARE(State().Files().CurrentFileName, QStringLiteral("scene2403051407.nubi"));

        Ui(*window).Save1->trigger();  // the preset name, in the working directory, no dialog
        QCOMPARE(prompts.filesAsked.size(), 1);
        QCOMPARE(FileBytes(InFolder("scene2403051407.nubi")), BankBytes(Document().Bank));

        QVERIFY(QDir().mkpath(InFolder("songs")));
        const QString songs = InFolder("songs/live.nubi");
        WriteBytes(songs, "older");
        prompts.fileAnswers = {songs};
        Ui(*window).Saveas1->trigger();
        QCOMPARE(FileBytes(songs), BankBytes(Document().Bank));
        QCOMPARE(FileBytes(InFolder("songs/live.BAK")), QByteArray("older"));
        // The backup belongs beside the file in songs, not in the folder that was current when the
        // command began.
        QVERIFY(!QFileInfo::exists(InFolder("live.BAK")));
        QCOMPARE(State().Files().CurrentFileName, songs);
        ExpectOnly({});
    }

    // Quit from the menu and the title bar's close button ask the same.
    void closing_data() {
        QTest::addColumn<bool>("byQuit");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QList<Prompts::Answer>>("answers");
        QTest::addColumn<QString>("saveAs");  // "-": no dialog; "": cancelled
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("modifiedAfter");
        QTest::addColumn<QStringList>("texts");
        using A = Prompts::Answer;
        const QString save = "Do you want to save changes?";
        // Each case is run through the menu and through the close button with the same
        // expectations, so the two ways cannot drift apart.
        for (const bool byQuit : {true, false}) {
            const char* how = byQuit ? "quit: " : "close button: ";
            QTest::addRow("%sunmodified", how)
                << byQuit << false << QList<A>{} << "-" << true << false << QStringList{};
            QTest::addRow("%syes, saved", how)
                << byQuit << true << QList<A>{A::Yes} << "kept.nubi" << true << false << QStringList{save};
            QTest::addRow("%syes, save as cancelled", how)
                << byQuit << true << QList<A>{A::Yes} << "" << false << true << QStringList{save};
            // Two answers are needed: Yes to the question, then Ok to the error report. The text
            // column holds just the reason, because the folder and so the full path do not exist
            // yet while the table is built.
            QTest::addRow("%syes, save fails", how) << byQuit << true << QList<A>{A::Yes, A::Ok} << "missing/kept.nubi"
                                                    << false << true << QStringList{save, "File not found"};
            // No closes the window with the document still modified: the changes are given up, not
            // marked as saved.
            QTest::addRow("%sno", how) << byQuit << true << QList<A>{A::No} << "-" << true << true << QStringList{save};
            QTest::addRow("%scancel", how)
                << byQuit << true << QList<A>{A::Cancel} << "-" << false << true << QStringList{save};
        }
    }
    void closing() {
        QFETCH(bool, byQuit);
        QFETCH(bool, modified);
        QFETCH(QList<Prompts::Answer>, answers);
        QFETCH(QString, saveAs);
        QFETCH(bool, closed);
        QFETCH(bool, modifiedAfter);
        QFETCH(QStringList, texts);
        SetModified(Document(), modified);
        prompts.answers = answers;
        if (saveAs != "-") prompts.fileAnswers = {saveAs.isEmpty() ? QString() : InFolder(saveAs)};
        // Completes the bare reason from the table to the full message, now that the folder is
        // known.
        if (texts.size() > 1) texts[1] = FileErrorMessage(texts[1], InFolder(saveAs));

        if (byQuit)
            Ui(*window).Quit1->trigger();
        else
            window->close();

        // A refused close leaves the window on screen, which also covers the failed save: the user
        // must not lose the scenes.
        QCOMPARE(window->isVisible(), !closed);
        QCOMPARE(Document().Modified(), modifiedAfter);
        ExpectOnly(texts);
        QVERIFY(prompts.fileAnswers.isEmpty());
        QCOMPARE(QFileInfo::exists(InFolder("kept.nubi")), saveAs == "kept.nubi");
        if (texts.size() > 1) QCOMPARE(prompts.asked.last().kind, Prompts::Kind::Error);
    }

    // A file error ends the command and reaches the user once, full stop added.
    void fileErrorsAreReported_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("open") << "Open1";
        QTest::newRow("save") << "Save1";
        QTest::newRow("save as") << "Saveas1";
        QTest::newRow("read scene data, saving first") << "ReadSceneData1";
    }
    void fileErrorsAreReported() {
        QFETCH(QString, command);
        const QString bad = InFolder("no/such/folder/x.nubi");
        // Save goes straight to this name without a dialog, while Open and Save as get the same
        // path from the queued dialog answer. So each command fails on the same file.
        State().Files().CurrentFileName = bad;
        prompts.fileAnswers = {bad};
        // Reading from the device offers to save first, but only with unsaved changes. Yes then
        // leads into the failing save.
        if (command == "ReadSceneData1") {
            SetModified(Document(), true);
            prompts.answers = {Prompts::Answer::Yes};
        }
        // Comes last in the queue, since the error report follows any question of the command.
        prompts.answers << Prompts::Answer::Ok;
        // The table's names are the object names of the actions.
        window->findChild<QAction*>(command)->trigger();
        QCOMPARE(prompts.asked.last().text, FileErrorMessage("File not found", bad));
        QCOMPARE(prompts.asked.last().kind, Prompts::Kind::Error);
        // The failed save has to stop the read before the device is approached.
        QCOMPARE(midi->Model().IdentifyTries(), 0);
        // An answer left over would mean that the error report, or the question before it, did not
        // appear.
        QVERIFY(prompts.answers.isEmpty());
    }

    void failingOpenChangesNothing() {
        SceneBank stored;
        FillDistinct(stored, 6);
        const QString path = InFolder("short.nubi");
        // One byte less than a full bank of 3920, with distinct values in all the rest, so a
        // partial read would be noticed.
        WriteBytes(path, BankBytes(stored).left(3919));
        const SceneBank before = Document().Bank;
        const QString shownName = Ui(*window).EditSceneName->Text();
        // Without this difference the last check could not tell a refreshed panel from an
        // untouched one.
        QVERIFY(shownName != SceneName(stored[1]));

        prompts.fileAnswers = {path};
        prompts.answers = {Prompts::Answer::Ok};
        Ui(*window).Open1->trigger();

        ExpectOnly({FileErrorMessage("Read beyond end of file", path)});
        QCOMPARE(prompts.asked[0].kind, Prompts::Kind::Error);
        QVERIFY(Document().Bank == before);
        QCOMPARE(Ui(*window).EditSceneName->Text(), shownName);  // not refreshed
    }

    // source and target are list entries; the copy is taken in scene 1 and
    // pasted in scene 2. `field` of the source differs from the target's, so
    // every paste is a change, also one of drop-down fields only; undoing it
    // is back at the saved state.
    void pasteAndModified_data() {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("sourceValue");
        QTest::addColumn<int>("assignType");  // pads only
        // The field column is a plain int, so the enumerators are converted here and cast back in
        // the test.
        const auto f = [](FieldId id) { return static_cast<int>(id); };
        // In the control list, entries 5 to 8 are knobs, 9 to 12 sliders, 13 to 20 pads and 21 to
        // 45 keys. Source and target are of one kind in each row, as a paste onto another kind
        // does nothing.
        QTest::newRow("knob CC number") << 5 << 7 << f(FieldId::KonbCCNumber) << 10 << 0;
        QTest::newRow("knob enable only") << 5 << 8 << f(FieldId::KonbEnable) << 0 << 0;
        QTest::newRow("group channel") << 1 << 4 << f(FieldId::MIDICh) << 5 << 0;
        QTest::newRow("slider lower value") << 12 << 9 << f(FieldId::SliderLLValue) << 2 << 0;
        QTest::newRow("pad colour only") << 13 << 20 << f(FieldId::PadCG) << 99 << 1;
        QTest::newRow("pad note number") << 14 << 15 << f(FieldId::PadCCNumber) << 60 << 2;
        QTest::newRow("pad off value") << 20 << 13 << f(FieldId::PadOFFValue) << 0 << 1;
        QTest::newRow("key 1 to key 25, on value") << 21 << 45 << f(FieldId::KeyONValue) << 100 << 0;
        QTest::newRow("key behaviour only") << 30 << 31 << f(FieldId::KeyBehavior) << 0 << 0;
    }
    void pasteAndModified() {
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(int, field);
        QFETCH(int, sourceValue);
        QFETCH(int, assignType);
        LoadQuietScenes(1);
        const ControlKind kind = KindOfEntry(source);
        for (int scene = 1; scene <= SceneCount; ++scene) {
            // Puts source and target on equal values in all scenes. The one field set afterwards
            // is then the only difference a paste can make.
            SetKind(Document().Bank[scene], kind, 1);
            // The assign type is the same for all pads, so it adds no second difference.
            if (kind == KindPad)
                for (auto& type : Document().Bank[scene].PadAssignType) type = assignType;
        }
        *ControlValue(Document().Bank[1], source, static_cast<FieldId>(field)) = sourceValue;
        // Taken after the source value is set, so it serves both as the expected paste and as
        // proof that scene 1 stays untouched.
        const SceneRecord scene1 = Document().Bank[1];

        Select(source);
        Ui(*window).Copy1->trigger();
        SwitchToScene(2);
        Select(target);
        // Marked as saved only after the scene switch and selection, so that Modified afterwards
        // reflects the paste alone.
        Document().MarkSaved();
        const SceneBank before = Document().Bank;
        Ui(*window).Peast1->trigger();

        // Paste carries over all fields of the kind, not just the one that differs.
        for (FieldId id : RangeOfKind(kind).fields)
            QCOMPARE(*ControlValue(Document().Bank[2], target, id), *ControlValue(scene1, source, id));
        QVERIFY(Document().Bank[1] == scene1);
        QVERIFY(Document().Modified());
        QCOMPARE(Ui(*window).Undo1->text(),
                 QStringLiteral("&Undo Paste onto %1").arg(QString::fromStdString(EntryText(target))));
        // A pad of assign type 2 shows its number as a note, so 60 is compared in the form the
        // window's note table gives it.
        if (kind == KindPad && assignType == 2)
            QCOMPARE(Ui(*window).EditPadCCNumber->Text(), PadNumberText(window->Notes()).NoteText(sourceValue));
        if (kind == KindKnob) QCOMPARE(Ui(*window).EditKonbCCNumber->Value(), scene1.KonbCCNumber[0]);
        ExpectOnly({});
        // Undo brings back exactly the bank that was marked as saved, and Modified turns false
        // again without another save.
        Ui(*window).Undo1->trigger();
        QVERIFY(Document().Bank == before);
        QVERIFY(!Document().Modified());
    }

    void pasteOntoAnotherKindDoesNothing() {
        LoadQuietScenes(2);
        // A value of its own for the copied knob, so that a wrong paste would show as 50.
        Document().Bank[1].KonbCCNumber[0] = 50;
        Select(5);
        Ui(*window).Copy1->trigger();
        Select(9);  // Slider-1
        // The record changes behind the panel's back; a reload would show it.
        Document().Bank[1].SliderCCNumber[0] = 77;
        const SceneBank before = Document().Bank;
        Document().MarkSaved();
        Ui(*window).Peast1->trigger();
        QVERIFY(Document().Bank == before);
        // The same editor serves knobs and sliders. It shows 1, the slider's value when it was
        // loaded; 77 would mean that the panel was loaded again, and 50 that the knob was pasted.
        QCOMPARE(Ui(*window).EditKonbCCNumber->Value(), 1);
        QVERIFY(!Document().Modified());
    }

    // Ctrl+C and Ctrl+V are the menu's, also inside the panel's fields.
    void shortcutsWinInsideTheFields() {
        LoadQuietScenes(3);
        Document().Bank[1].KonbCCNumber[0] = 42;
        // Shortcuts and focus work only in the active window, so the test waits until it is.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // A marker: if a text field handled Ctrl+C itself, this text would be replaced by the
        // selection.
        QApplication::clipboard()->setText(QStringLiteral("SYSTEM"));
        // The spies count how often the menu actions ran, to tell them from a field's own copy and
        // paste.
        QSignalSpy copies(Ui(*window).Copy1, &QAction::triggered);
        QSignalSpy pastes(Ui(*window).Peast1, &QAction::triggered);

        Select(5);  // Knob-1
        Ui(*window).EditKonbCCNumber->setFocus();
        QTest::keyClick(Ui(*window).EditKonbCCNumber, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(State().Clipboard().ClipboardKind, static_cast<std::int32_t>(KindKnob));
        Select(6);  // Knob-2
        Ui(*window).EditKonbCCNumber->setFocus();
        QTest::keyClick(Ui(*window).EditKonbCCNumber, Qt::Key_V, Qt::ControlModifier);
        // Index 1 is Knob-2: the paste went to the selected control, with the 42 copied from
        // Knob-1.
        QCOMPARE(Document().Bank[1].KonbCCNumber[1], 42);
        QCOMPARE(Ui(*window).EditKonbCCNumber->Value(), 42);

        // Entry 0 is the panel with the scene name, where the field has selected text that it
        // could copy itself.
        Select(0);
        Ui(*window).EditSceneName->setFocus();
        QTest::keyClicks(Ui(*window).EditSceneName, QStringLiteral("ab"));
        Ui(*window).EditSceneName->selectAll();
        const QString typed = Ui(*window).EditSceneName->Text();
        QTest::keyClick(Ui(*window).EditSceneName, Qt::Key_C, Qt::ControlModifier);
        // Copying at entry 0 replaces the knob kind from before by 0, so the paste that follows
        // cannot bring the knob back.
        QCOMPARE(State().Clipboard().ClipboardKind, 0);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("SYSTEM"));
        QTest::keyClick(Ui(*window).EditSceneName, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Ui(*window).EditSceneName->Text(), typed);  // reloaded, not pasted into
        QCOMPARE(SceneName(Document().Bank[1]), typed);
        // Two of each: both key presses in the number fields and both in the name field reached
        // the menu.
        QCOMPARE(copies.size(), 2);
        QCOMPARE(pastes.size(), 2);
        ExpectOnly({});
    }

    void readThroughTheWindow() {
        SceneBank onDevice = QuietBank(4);
        // Twelve characters fill the name area completely, so no padding marks the end of the
        // name.
        SetName(onDevice[1], "FROMDEVICE12");
        PackDeviceImage(onDevice, midi->Model().Image());
        LoadQuietScenes(5);
        SetModified(Document(), true);
        // In order: do not save the changes, do read from the device, close the success message.
        prompts.answers = {Prompts::Answer::No, Prompts::Answer::Yes, Prompts::Answer::Ok};
        Ui(*window).ReadSceneData1->trigger();
        ExpectOnly({"Do you want to save changes?", "Are you sure to read data from device?", "Read data OK."});
        // Compares in the device's own form, by packing the document's bank again.
        QVERIFY(ImageOf(Document().Bank) == midi->Model().Image());
        QCOMPARE(Ui(*window).EditSceneName->Text(), QStringLiteral("FROMDEVICE12"));
        // The changes were given up with No, and the bank now equals the device, so nothing counts
        // as unsaved.
        QVERIFY(!Document().Modified());
        QVERIFY(Ui(*window).ProgressBar1->isHidden());
    }

    // New, Open and Read Scene Data replace the bank as one step each; undoing
    // one gives back the bank from before, which is then unsaved, since what
    // was dealt with last is the defaults, the file or the device.
    void bankCommandsAreUndoable_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        QTest::newRow("new") << "New1"
                             << "New";
        QTest::newRow("open") << "Open1"
                              << "Open";
        QTest::newRow("read") << "ReadSceneData1"
                              << "Read Scene Data";
    }
    void bankCommandsAreUndoable() {
        QFETCH(QString, command);
        QFETCH(QString, name);
        // File and device hold different banks and are prepared for every row, though a command
        // uses at most one of them. Prompt answers a command does not need stay in the queue.
        const QString path = InFolder("other.nubi");
        WriteBytes(path, BankBytes(QuietBank(7)));
        PackDeviceImage(QuietBank(8), midi->Model().Image());
        LoadQuietScenes(5);
        // Without this the direct change of the bank would count as unsaved, and the read would
        // begin with the save question.
        Document().MarkSaved();
        const SceneBank before = Document().Bank;
        prompts.fileAnswers = {path};
        prompts.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};

        window->findChild<QAction*>(command)->trigger();
        const SceneBank after = Document().Bank;
        // Guards the test: if the command changed nothing, undo and redo would pass without doing
        // anything.
        QVERIFY(!(after == before));
        QVERIFY(!Document().Modified());
        QCOMPARE(Ui(*window).Undo1->text(), "&Undo " + name);

        Ui(*window).Undo1->trigger();
        QVERIFY(Document().Bank == before);
        QCOMPARE(Ui(*window).EditSceneName->Text(), SceneName(before[1]));
        // The command's result is the state counted as saved, so going back from it is a change
        // and redoing it is none.
        QVERIFY(Document().Modified());
        Ui(*window).Redo1->trigger();
        QVERIFY(Document().Bank == after);
        QVERIFY(!Document().Modified());
    }

    void readWithoutTheDeviceKeepsModified() {
        // Copied while the window still exists, since the new window is built from the same
        // options.
        FormMainOptions options = window->Options();
        window.reset();  // before the MIDI system it uses
        InProcessMidi::Layout none;
        // No ports in either direction, so the search for the device finds nothing.
        none.Outputs = none.Inputs = 0;
        midi = std::make_unique<InProcessMidi>(none);
        options.midi = midi.get();
        window = std::make_unique<TFormMain>(options);
        window->show();
        SetModified(Document(), true);
        prompts.answers = {Prompts::Answer::No, Prompts::Answer::Ok};
        Ui(*window).ReadSceneData1->trigger();
        // The missing device is reported before the question whether to read, so that question
        // does not appear.
        ExpectOnly({"Do you want to save changes?", "Pavox Nubi Device is not exist."});
        // No to saving does not give the changes up by itself; without a completed read they stay
        // unsaved.
        QVERIFY(Document().Modified());
    }

    // The window makes its MIDI system only when a device command first
    // needs it, and once; without one it finds no device.
    void midiSystemMadeAtTheFirstDeviceCommand() {
        // The options are copied first, then the window is released and rebuilt without a ready
        // MIDI system, which leaves the factory as the only source.
        FormMainOptions options = window->Options();
        window.reset();
        options.midi = nullptr;
        int made = 0;
        // Counts its calls and delivers nothing, like a computer without a usable MIDI system.
        options.midiFactory = [&made]() -> std::unique_ptr<MidiSystem> {
            ++made;
            return nullptr;
        };
        window = std::make_unique<TFormMain>(options);
        window->show();
        // Building and showing the window must not touch MIDI yet.
        QCOMPARE(made, 0);
        prompts.answers = {Prompts::Answer::Ok, Prompts::Answer::Ok};
        Ui(*window).SendSceneData1->trigger();
        Ui(*window).SendSceneData1->trigger();
        // The second command does not call the factory again, although the first call returned
        // nothing: having tried is remembered, not just having succeeded.
        QCOMPARE(made, 1);
        ExpectOnly({"Pavox Nubi Device is not exist.", "Pavox Nubi Device is not exist."});
    }

    void sendThroughTheWindow() {
        FillDistinct(Document().Bank, 7);
        SetModified(Document(), true);
        prompts.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
        Ui(*window).SendSceneData1->trigger();
        ExpectOnly({"Are you sure to send data?", "Send data OK."});
        // Compares the device's whole memory with the packed bank, not just the success message.
        QVERIFY(midi->Model().Image() == ImageOf(Document().Bank));
        // Sending is not saving: no file holds the changes, so they still count as unsaved.
        QVERIFY(Document().Modified());
        QVERIFY(Ui(*window).ProgressBar1->isHidden());
    }

    // A device that stores what it got before it listens again, and a knob
    // turned all through the send: the send and its check still succeed.
    void sendThroughTheWindowToABusyDevice_data() {
        QTest::addColumn<int>("deafMilliseconds");
        QTest::addColumn<int>("knobEvery");  // a control change after every so many messages; 0: none
        QTest::newRow("deaf after writing") << 600 << 0;
        QTest::newRow("knob moved during the send") << 0 << 8;
        QTest::newRow("both") << 400 << 3;
    }
    void sendThroughTheWindowToABusyDevice() {
        QFETCH(int, deafMilliseconds);
        QFETCH(int, knobEvery);
        // After a write the simulated device hears nothing for this long, so the check that
        // follows must cope with a device that does not answer at once.
        midi->Model().Fault().DeafAfterWrite = std::chrono::milliseconds(deafMilliseconds);
        // 0xB0 is the MIDI status of a control change on the first channel. Such a message turns
        // up among the device's replies and must not be taken for one.
        midi->Model().Fault().StrayEveryWriteMessages = {knobEvery, Pack(0xB0, 0x4A, 0x40)};
        FillDistinct(Document().Bank, 9);
        prompts.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
        // Starts Send by its shortcut Ctrl+T rather than through the action.
        QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
        ExpectOnly({"Are you sure to send data?", "Send data OK."});
        // No additional remark may accompany the success message: the disturbance is handled
        // without the user noticing.
        QCOMPARE(prompts.asked.last().informative, QString());
        QVERIFY(midi->Model().Image() == ImageOf(Document().Bank));
        QVERIFY(Ui(*window).ProgressBar1->isHidden());
    }

    // What the user typed goes to the device within the field's range, also
    // when Send comes before the field is left.
    void typedValuesReachTheDeviceInRange_data() {
        // The element is the index within the field's values: entry 10 is the second slider and so
        // element 1.
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<FieldId>("field");
        QTest::addColumn<int>("element");
        QTest::addColumn<int>("sent");
        using F = FieldId;
        // clang-format off
        QTest::newRow("knob CC 200") << 5 << "EditKonbCCNumber" << "200" << F::KonbCCNumber << 0 << 127;
        // Values above the range end at its upper limit. In the next row $80 is read as
        // hexadecimal 128 and becomes 127 in the same way.
        QTest::newRow("slider lower 999") << 10 << "EditKonbLLValue" << "999" << F::SliderLLValue << 1 << 127;
        QTest::newRow("key on, hex beyond") << 21 << "EditKeyONValue" << "$80" << F::KeyONValue << 0 << 127;
        // A transpose below the range ends at the lowest stored value, 1.
        QTest::newRow("transpose -15") << 0 << "EditKeyTrans" << "-15" << F::KeyTrans << 0 << 1;
        QTest::newRow("bend speed 7") << 0 << "EditBendSpeed" << "7" << F::BendSpeed << 0 << 3;
        QTest::newRow("pad number 200") << 13 << "EditPadCCNumber" << "200" << F::PadCCNumber << 0 << 127;
        // The pad number does not take the minus sign, so -5 arrives as 5 and not as 0.
        QTest::newRow("pad number -5") << 13 << "EditPadCCNumber" << "-5" << F::PadCCNumber << 0 << 5;
        // clang-format on
    }

    void typedValuesReachTheDeviceInRange() {
        QFETCH(int, entry);
        QFETCH(QString, editor);
        QFETCH(QString, typed);
        QFETCH(FieldId, field);
        QFETCH(int, element);
        QFETCH(int, sent);
        LoadQuietScenes(6);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        Select(entry);
        // Looked up by object name as a plain widget, because the editors are of different
        // classes.
        auto* target = window->findChild<QWidget*>(editor);
        QVERIFY(target);
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());
        // Selecting all makes the typed text replace the old value. The keys go to the widget that
        // really has the focus, which may be one inside the editor.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);  // select all
        QTest::keyClicks(QApplication::focusWidget(), typed);

        prompts.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
        // The field still has the focus here, so Send itself has to take over the typed text
        // before it packs the bank.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
        ExpectOnly({"Are you sure to send data?", "Send data OK."});
        // The offset counts from the start of the image, where scene 1 lies, so no scene offset is
        // added.
        const std::size_t at = ImageOffsetOf(field) + static_cast<std::size_t>(element);
        QCOMPARE(int(midi->Model().Image()[at]), sent);
        // The document must hold the limited value as well; otherwise the window and the device
        // would disagree after the send.
        QCOMPARE(Elements(Document().Bank[1], field)[static_cast<std::size_t>(element)], sent);
    }

    // A read name ends where the device's padding starts; renamed, it goes
    // back with zero bytes behind it and nothing of the old name.
    void readRenameSend() {
        SceneBank onDevice = QuietBank(4);
        SetName(onDevice[1], "DEVICE A");
        // An empty name is the edge case: its area starts with padding, and the button has to show
        // nothing.
        SetName(onDevice[2], "");
        PackDeviceImage(onDevice, midi->Model().Image());
        prompts.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
        Ui(*window).ReadSceneData1->trigger();
        ExpectOnly({"Are you sure to read data from device?", "Read data OK."});
        // Eight characters including the space inside the name, which must not be taken for its
        // end.
        QCOMPARE(int(Document().Bank[1].NameLength), 8);
        QCOMPARE(Ui(*window).EditSceneName->Text(), QStringLiteral("DEVICE A"));
        QCOMPARE(Ui(*window).SceneButton1->text(), QStringLiteral("DEVICE A"));
        QCOMPARE(Ui(*window).SceneButton2->text(), QString());

        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        Ui(*window).EditSceneName->setFocus();
        Ui(*window).EditSceneName->selectAll();
        // Typed in small letters and expected in capitals on the device.
        QTest::keyClicks(Ui(*window).EditSceneName, QStringLiteral("edited"));
        prompts.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
        Ui(*window).SendSceneData1->trigger();
        const auto& image = midi->Model().Image();
        // The length is given because the text contains zero bytes. The old name was two
        // characters longer, so a leftover of it would show at the seventh and eighth byte.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(image.data()), 12), QByteArray("EDITED\0\0\0\0\0\0", 12));
    }

    // Bytes a file keeps behind a name go through Open, Send and Save untouched.
    void nameTailSurvivesOpenSendAndSave() {
        SceneBank stored = QuietBank(7);
        // Twelve characters without a terminating zero, exactly the size of the name area.
        const char area[12] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L'};
        std::memcpy(stored[3].SceneName.data(), area, sizeof area);
        // With length 2 the name is AB, and CDEFGHIJKL are the bytes behind it that have to
        // survive.
        stored[3].NameLength = 2;
        const QString path = InFolder("tail.nubi");
        const QByteArray bytes = BankBytes(stored);
        WriteBytes(path, bytes);
        prompts.fileAnswers = {path};
        Ui(*window).Open1->trigger();
        // Showing the scene loads its panel, which could write the shorter name back and clear the
        // bytes behind it.
        SwitchToScene(3);
        QCOMPARE(Ui(*window).EditSceneName->Text(), QStringLiteral("AB"));

        prompts.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
        Ui(*window).SendSceneData1->trigger();
        const auto& image = midi->Model().Image();
        // The third scene starts after two whole scene images.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(image.data() + 2 * SceneImageSize), 12),
                 QByteArray(area, 12));
        Ui(*window).Save1->trigger();
        // The whole file is compared, so any byte changed by opening, showing, sending or saving
        // is found.
        QCOMPARE(FileBytes(path), bytes);
    }

    // Alt and the marked letter open a menu; the item's letter runs it.
    void accessKeys_data() {
        QTest::addColumn<int>("menuKey");
        QTest::addColumn<int>("itemKey");
        QTest::addColumn<QString>("action");
        QTest::newRow("File, New") << int(Qt::Key_F) << int(Qt::Key_N) << "New1";
        QTest::newRow("File, Save as") << int(Qt::Key_F) << int(Qt::Key_A) << "Saveas1";
        QTest::newRow("Edit, Copy") << int(Qt::Key_E) << int(Qt::Key_C) << "Copy1";
        QTest::newRow("Edit, Paste") << int(Qt::Key_E) << int(Qt::Key_P) << "Peast1";
        QTest::newRow("Communication, Send") << int(Qt::Key_C) << int(Qt::Key_S) << "SendSceneData1";
        QTest::newRow("Help, About") << int(Qt::Key_H) << int(Qt::Key_A) << "About1";
    }

    void accessKeys() {
        QFETCH(int, menuKey);
        QFETCH(int, itemKey);
        QFETCH(QString, action);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Covers the rows that would open a dialog or ask something: Save as is cancelled and Send
        // is declined. The other rows leave these answers unused.
        prompts.fileAnswers = {QString()};  // Save as is cancelled
        prompts.answers = {Prompts::Answer::No};
        QSignalSpy triggered(window->findChild<QAction*>(action), &QAction::triggered);
        // About is modal and keeps the key press from returning until it closes, so a timer has to
        // close it from inside its event loop. For the other rows the timer finds no such window.
        QTimer closeAbout;
        connect(&closeAbout, &QTimer::timeout, [] {
            if (auto* about = qobject_cast<TFormAbout*>(QApplication::activeModalWidget())) about->FormClick();
        });
        closeAbout.start(20);

        QTest::keyClick(window.get(), Qt::Key(menuKey), Qt::AltModifier);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        // The open menu gets the plain letter; Alt was needed only to open it.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key(itemKey));
        QTRY_COMPARE(triggered.count(), 1);
        // The menu must be closed at the end, or it would still hold the keyboard when the next
        // row starts.
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    void aboutFromTheHelpMenu() {
        int shown = 0;
        QList<QRect> geometries;
        for (int i = 0; i < 2; ++i) {
            // trigger does not return while the dialog is open, so the checks are queued first and
            // run inside the dialog's own event loop.
            QTimer::singleShot(0, [&] {
                auto* about = qobject_cast<TFormAbout*>(QApplication::activeModalWidget());
                QVERIFY(about);
                ++shown;
                QCOMPARE(about->parentWidget(), window.get());
                // A click on the label has to close the dialog like one on the form; otherwise
                // trigger would never return.
                QTest::mouseClick(about->Label1, Qt::LeftButton);
            });
            Ui(*window).About1->trigger();
            QCOMPARE(QApplication::activeModalWidget(), nullptr);
        }
        // Proves that the queued checks ran both times; had no dialog appeared, they would not
        // have got this far.
        QCOMPARE(shown, 2);
        // Each dialog is destroyed after use, so repeated calls do not collect windows under the
        // main window.
        QVERIFY(window->findChildren<TFormAbout*>().isEmpty());
    }

private:
    // Packs a bank as the device stores it, so that two images can be compared byte by byte. It
    // stands outside the private slots because QtTest runs those as tests.
    static std::array<std::uint8_t, DeviceImageSize> ImageOf(const SceneBank& bank) {
        std::array<std::uint8_t, DeviceImageSize> image{};
        PackDeviceImage(bank, image);
        return image;
    }
};

// The generated meta-object code is included below because the test class is defined in this
// source file.
QTEST_MAIN(FormMainCommandsTest)
#include "FormMainCommandsTest.moc"
#include "scene/DefaultParams.h"
