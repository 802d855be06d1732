// The menu commands on a real editor window: the File menu and the close
// button, the error report, copy and paste through the panels and the
// keyboard, the device commands against the in-process device, and About.
#include "app/TFormMain.h"
#include "app/commands/About.h"
#include "device/sim/InProcessMidi.h"
#include "scene/SceneFile.h"
#include "tests/app/FormMainProbe.h"
#include "tests/app/ScriptedPrompts.h"
#include "tests/app/commands/TestScenes.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include <memory>
#include <vector>

using namespace nubi;

Q_DECLARE_METATYPE(nubi::Prompts::Answer)

namespace {

QString SceneName(const SceneRecord& record) { return QString::fromLatin1(NameOf(record)); }

// Every field of one kind's controls set to `value`, in one scene.
void SetKind(SceneRecord& record, ControlKind kind, std::int32_t value) {
    for (FieldId field : RangeOfKind(kind).fields)
        for (std::int32_t& element : Elements(record, field)) element = value;
}

}  // namespace

class FormMainCommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WorkingFolder> folder;
    std::unique_ptr<InProcessMidi> midi;
    ScriptedPrompts prompts;
    std::unique_ptr<TFormMain> window;

    FormMainProbe State() { return Probe(*window); }
    SceneDocument& Document() { return window->Document(); }
    QString InFolder(const QString& name) const { return folder->FilePath(name); }

    void Select(int entry) {
        if (Ui(*window).ControlList->currentRow() != entry)
            Ui(*window).ControlList->setCurrentRow(entry);
        else
            window->ControlListClick();
        QCOMPARE(window->SelectedEntry(), entry);
    }

    void SwitchToScene(int scene) {
        Ui(*window).SceneButtons[static_cast<std::size_t>(scene - 1)]->click();
        QCOMPARE(Document().CurrentScene, scene);
    }

    // Scenes that a panel load writes back unchanged: every field within its
    // editor's range, so a reload changes nothing by itself.
    static SceneBank QuietBank(int salt) {
        SceneBank bank;
        for (int scene = 1; scene <= SceneCount; ++scene) {
            SceneRecord& record = bank[scene];
            SetName(record, "SCENE" + std::to_string(scene) + "S" + std::to_string(salt));
            for (const FieldInfo& field : SceneFields)
                for (std::int32_t& element : Elements(record, field.id)) element = 1;
            record.KeyTrans = 13;
            record.KeyConstVelocity = (scene * 11 + salt) % 128;
            record.KonbCCNumber = {salt % 128, scene, 3, 4};
        }
        return bank;
    }
    void LoadQuietScenes(int salt) { Document().Bank = QuietBank(salt); }

    void ExpectOnly(const QStringList& texts) { QCOMPARE(prompts.Texts(), texts); }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void init() {
        folder = std::make_unique<WorkingFolder>();
        QVERIFY(folder->IsValid());
        prompts = ScriptedPrompts{};
        midi = std::make_unique<InProcessMidi>();
        FormMainOptions options;
        options.prompts = &prompts;
        options.dataFolders = {NUBI_ASSETS_DIR};
        options.midi = midi.get();
        window = std::make_unique<TFormMain>(options);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        State().Files().Clock = [] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7)); };
        State().Devices().Link().Sleep = [](int) {};
        QVERIFY(!Document().Modified);
        QVERIFY(prompts.asked.isEmpty());
    }
    void cleanup() {
        window.reset();
        midi.reset();
        folder.reset();
    }

    void newAndOpenAskNothing() {
        Document().Modified = true;
        const SceneBank stored = QuietBank(2);
        const QString path = InFolder("stored.nubi");
        WriteBytes(path, BankBytes(stored));

        prompts.fileAnswers = {path};
        Ui(*window).Open1->trigger();
        QVERIFY(Document().Bank == stored);
        QCOMPARE(Ui(*window).EditSceneName->Text(), SceneName(stored[1]));
        QCOMPARE(Ui(*window).EditKeyConstVelocity->Value(), stored[1].KeyConstVelocity);

        Ui(*window).New1->trigger();
        SceneBank defaults = stored;
        LoadDefaultScenes(defaults, window->Defaults());
        QVERIFY(Document().Bank == defaults);
        QCOMPARE(Ui(*window).EditSceneName->Text(), SceneName(defaults[1]));
        QVERIFY(State().Files().CurrentFileName.isEmpty());
        ExpectOnly({});
        QVERIFY(Document().Modified);
    }

    // The title names the file Save writes to; Qt makes it from the file
    // path, with the place for the modified mark. What the window system
    // shows is the title of the window handle.
    void titleNamesTheCurrentFile() {
        const QString path = InFolder("stored.nubi");
        WriteBytes(path, BankBytes(QuietBank(3)));
        const auto expectTitle = [this](const QString& widgetTitle, const QString& shown) {
            QCOMPARE(window->windowTitle(), widgetTitle);
            QCOMPARE(window->windowHandle()->title(), shown);
        };
        expectTitle("Pavox Nubi", "Pavox Nubi");

        prompts.fileAnswers = {path};
        Ui(*window).Open1->trigger();
        QCOMPARE(window->windowFilePath(), path);
        expectTitle("stored.nubi[*]", "stored.nubi");

        prompts.fileAnswers = {path};  // the same file again
        Ui(*window).Open1->trigger();
        expectTitle("stored.nubi[*]", "stored.nubi");

        prompts.fileAnswers = {InFolder("copy.nubi")};
        Ui(*window).Saveas1->trigger();
        expectTitle("copy.nubi[*]", "copy.nubi");

        Ui(*window).New1->trigger();
        expectTitle("Pavox Nubi", "Pavox Nubi");
        QVERIFY(window->windowFilePath().isEmpty());

        prompts.fileAnswers = {InFolder("copy.nubi")};
        Ui(*window).Open1->trigger();
        expectTitle("copy.nubi[*]", "copy.nubi");
        ExpectOnly({});
    }

    // The file of the command line: read as Open reads it, or reported as
    // Open's failure, leaving the window as it was.
    void openFileNamedAtStart_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QStringList>("reported");
        QTest::newRow("readable") << true << QStringList();
        QTest::newRow("missing") << false << QStringList{"File not found."};
    }
    void openFileNamedAtStart() {
        QFETCH(bool, exists);
        QFETCH(QStringList, reported);
        const SceneBank stored = QuietBank(4);
        const QString path = InFolder("given.nubi");
        if (exists) WriteBytes(path, BankBytes(stored));
        const SceneBank before = Document().Bank;
        if (!exists) prompts.answers = {Prompts::Answer::Ok};

        window->OpenFile(path);

        ExpectOnly(reported);
        QVERIFY(Document().Bank == (exists ? stored : before));
        QCOMPARE(Ui(*window).EditSceneName->Text(), SceneName(exists ? stored[1] : before[1]));
        QCOMPARE(State().Files().CurrentFileName, exists ? path : QString());
        QCOMPARE(window->windowHandle()->title(), exists ? QStringLiteral("given.nubi") : QStringLiteral("Pavox Nubi"));
    }

    void saveAsCancelledThenSaveThenSaveAsBesideAnotherFile() {
        prompts.fileAnswers = {QString()};
        Ui(*window).Save1->trigger();  // no file name yet: Save as
        QCOMPARE(prompts.filesAsked.size(), 1);
        QCOMPARE(prompts.filesAsked[0].dialog.fileName, QStringLiteral("scene2403051407.nubi"));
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
        for (const bool byQuit : {true, false}) {
            const char* how = byQuit ? "quit: " : "close button: ";
            QTest::addRow("%sunmodified", how)
                << byQuit << false << QList<A>{} << "-" << true << false << QStringList{};
            QTest::addRow("%syes, saved", how)
                << byQuit << true << QList<A>{A::Yes} << "kept.nubi" << true << false << QStringList{save};
            QTest::addRow("%syes, save as cancelled", how)
                << byQuit << true << QList<A>{A::Yes} << "" << false << true << QStringList{save};
            QTest::addRow("%syes, save fails", how) << byQuit << true << QList<A>{A::Yes, A::Ok} << "missing/kept.nubi"
                                                    << false << true << QStringList{save, "File not found."};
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
        Document().Modified = modified;
        prompts.answers = answers;
        if (saveAs != "-") prompts.fileAnswers = {saveAs.isEmpty() ? QString() : InFolder(saveAs)};

        if (byQuit)
            Ui(*window).Quit1->trigger();
        else
            window->close();

        QCOMPARE(window->isVisible(), !closed);
        QCOMPARE(Document().Modified, modifiedAfter);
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
        State().Files().CurrentFileName = bad;
        prompts.fileAnswers = {bad};
        if (command == "ReadSceneData1") {
            Document().Modified = true;
            prompts.answers = {Prompts::Answer::Yes};
        }
        prompts.answers << Prompts::Answer::Ok;
        window->findChild<QAction*>(command)->trigger();
        QCOMPARE(prompts.asked.last().text, QStringLiteral("File not found."));
        QCOMPARE(prompts.asked.last().kind, Prompts::Kind::Error);
        QCOMPARE(midi->Model().IdentifyTries(), 0);
        QVERIFY(prompts.answers.isEmpty());
    }

    void failingOpenKeepsWhatWasReadAndLeavesThePanel() {
        SceneBank stored;
        FillDistinct(stored, 6);
        const QString path = InFolder("short.nubi");
        WriteBytes(path, BankBytes(stored).left(3919));
        const SceneBank before = Document().Bank;
        const QString shownName = Ui(*window).EditSceneName->Text();
        QVERIFY(shownName != SceneName(stored[1]));

        prompts.fileAnswers = {path};
        prompts.answers = {Prompts::Answer::Ok};
        Ui(*window).Open1->trigger();

        ExpectOnly({"Read beyond end of file."});
        QCOMPARE(prompts.asked[0].kind, Prompts::Kind::Error);
        for (int scene = 1; scene <= 3; ++scene) QVERIFY(Document().Bank[scene] == stored[scene]);
        QVERIFY(Document().Bank[4] == before[4]);
        QCOMPARE(Ui(*window).EditSceneName->Text(), shownName);  // not refreshed
    }

    // source and target are list entries; the copy is taken in scene 1 and
    // pasted in scene 2. `field` of the source differs from the target's.
    void pasteAndModified_data() {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("sourceValue");
        QTest::addColumn<int>("assignType");  // pads only
        QTest::addColumn<bool>("modifiedAfter");
        const auto f = [](FieldId id) { return static_cast<int>(id); };
        QTest::newRow("knob CC number") << 5 << 7 << f(FieldId::KonbCCNumber) << 10 << 0 << true;
        QTest::newRow("knob enable only") << 5 << 8 << f(FieldId::KonbEnable) << 0 << 0 << false;
        QTest::newRow("group channel") << 1 << 4 << f(FieldId::MIDICh) << 5 << 0 << false;
        QTest::newRow("slider lower value") << 12 << 9 << f(FieldId::SliderLLValue) << 2 << 0 << true;
        QTest::newRow("pad colour only") << 13 << 20 << f(FieldId::PadCG) << 99 << 1 << false;
        QTest::newRow("pad note number") << 14 << 15 << f(FieldId::PadCCNumber) << 60 << 2 << true;
        QTest::newRow("pad off value") << 20 << 13 << f(FieldId::PadOFFValue) << 0 << 1 << true;
        QTest::newRow("key 1 to key 25, on value") << 21 << 45 << f(FieldId::KeyONValue) << 100 << 0 << true;
        QTest::newRow("key behaviour only") << 30 << 31 << f(FieldId::KeyBehavior) << 0 << 0 << false;
    }
    void pasteAndModified() {
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(int, field);
        QFETCH(int, sourceValue);
        QFETCH(int, assignType);
        QFETCH(bool, modifiedAfter);
        LoadQuietScenes(1);
        const ControlKind kind = KindOfEntry(source);
        for (int scene = 1; scene <= SceneCount; ++scene) {
            SetKind(Document().Bank[scene], kind, 1);
            if (kind == KindPad)
                for (auto& type : Document().Bank[scene].PadAssignType) type = assignType;
        }
        *ControlValue(Document().Bank[1], source, static_cast<FieldId>(field)) = sourceValue;
        const SceneRecord scene1 = Document().Bank[1];

        Select(source);
        Ui(*window).Copy1->trigger();
        SwitchToScene(2);
        Select(target);
        Document().Modified = false;
        Ui(*window).Peast1->trigger();

        for (FieldId id : RangeOfKind(kind).fields)
            QCOMPARE(*ControlValue(Document().Bank[2], target, id), *ControlValue(scene1, source, id));
        QVERIFY(Document().Bank[1] == scene1);
        QCOMPARE(Document().Modified, modifiedAfter);
        if (kind == KindPad && assignType == 2)
            QCOMPARE(Ui(*window).EditPadCCNumber->Text(), Probe(*window).NoteText(sourceValue));
        if (kind == KindKnob) QCOMPARE(Ui(*window).EditKonbCCNumber->Value(), scene1.KonbCCNumber[0]);
        ExpectOnly({});
    }

    void pasteOntoAnotherKindDoesNothing() {
        LoadQuietScenes(2);
        Document().Bank[1].KonbCCNumber[0] = 50;
        Select(5);
        Ui(*window).Copy1->trigger();
        Select(9);  // Slider-1
        // The record changes behind the panel's back; a reload would show it.
        Document().Bank[1].SliderCCNumber[0] = 77;
        const SceneBank before = Document().Bank;
        Document().Modified = false;
        Ui(*window).Peast1->trigger();
        QVERIFY(Document().Bank == before);
        QCOMPARE(Ui(*window).EditKonbCCNumber->Value(), 1);
        QVERIFY(!Document().Modified);
    }

    // Ctrl+C and Ctrl+V are the menu's, also inside the panel's fields.
    void shortcutsWinInsideTheFields() {
        LoadQuietScenes(3);
        Document().Bank[1].KonbCCNumber[0] = 42;
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QApplication::clipboard()->setText(QStringLiteral("SYSTEM"));
        QSignalSpy copies(Ui(*window).Copy1, &QAction::triggered);
        QSignalSpy pastes(Ui(*window).Peast1, &QAction::triggered);

        Select(5);  // Knob-1
        Ui(*window).EditKonbCCNumber->setFocus();
        QTest::keyClick(Ui(*window).EditKonbCCNumber, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(State().Clipboard().ClipboardKind, static_cast<std::int32_t>(KindKnob));
        Select(6);  // Knob-2
        Ui(*window).EditKonbCCNumber->setFocus();
        QTest::keyClick(Ui(*window).EditKonbCCNumber, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Document().Bank[1].KonbCCNumber[1], 42);
        QCOMPARE(Ui(*window).EditKonbCCNumber->Value(), 42);

        Select(0);
        Ui(*window).EditSceneName->setFocus();
        QTest::keyClicks(Ui(*window).EditSceneName, QStringLiteral("ab"));
        Ui(*window).EditSceneName->selectAll();
        const QString typed = Ui(*window).EditSceneName->Text();
        QTest::keyClick(Ui(*window).EditSceneName, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(State().Clipboard().ClipboardKind, 0);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("SYSTEM"));
        QTest::keyClick(Ui(*window).EditSceneName, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Ui(*window).EditSceneName->Text(), typed);  // reloaded, not pasted into
        QCOMPARE(SceneName(Document().Bank[1]), typed);
        QCOMPARE(copies.size(), 2);
        QCOMPARE(pastes.size(), 2);
        ExpectOnly({});
    }

    void readThroughTheWindow() {
        SceneBank onDevice = QuietBank(4);
        SetName(onDevice[1], "FROMDEVICE12");
        PackDeviceImage(onDevice, midi->Model().Image());
        LoadQuietScenes(5);
        Document().Modified = true;
        prompts.answers = {Prompts::Answer::No, Prompts::Answer::Yes, Prompts::Answer::Ok};
        Ui(*window).ReadSceneData1->trigger();
        ExpectOnly({"Do you want to save changes?", "Are you sure to read data from device?", "Read data OK."});
        QVERIFY(ImageOf(Document().Bank) == midi->Model().Image());
        QCOMPARE(Ui(*window).EditSceneName->Text(), QStringLiteral("FROMDEVICE12"));
        QVERIFY(!Document().Modified);
        QVERIFY(Ui(*window).ProgressBar1->isHidden());
    }

    void readWithoutTheDeviceKeepsModified() {
        FormMainOptions options = window->Options();
        window.reset();  // before the MIDI system it uses
        InProcessMidi::Layout none;
        none.Outputs = none.Inputs = 0;
        midi = std::make_unique<InProcessMidi>(none);
        options.midi = midi.get();
        window = std::make_unique<TFormMain>(options);
        window->show();
        Document().Modified = true;
        prompts.answers = {Prompts::Answer::No, Prompts::Answer::Ok};
        Ui(*window).ReadSceneData1->trigger();
        ExpectOnly({"Do you want to save changes?", "Pavox Nubi Device is not exist."});
        QVERIFY(Document().Modified);
    }

    // The window makes its MIDI system only when a device command first
    // needs it, and once; without one it finds no device.
    void midiSystemMadeAtTheFirstDeviceCommand() {
        FormMainOptions options = window->Options();
        window.reset();
        options.midi = nullptr;
        int made = 0;
        options.midiFactory = [&made]() -> std::unique_ptr<MidiSystem> {
            ++made;
            return nullptr;
        };
        window = std::make_unique<TFormMain>(options);
        window->show();
        QCOMPARE(made, 0);
        prompts.answers = {Prompts::Answer::Ok, Prompts::Answer::Ok};
        Ui(*window).SendSceneData1->trigger();
        Ui(*window).SendSceneData1->trigger();
        QCOMPARE(made, 1);
        ExpectOnly({"Pavox Nubi Device is not exist.", "Pavox Nubi Device is not exist."});
    }

    void sendThroughTheWindow() {
        FillDistinct(Document().Bank, 7);
        Document().Modified = true;
        prompts.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
        Ui(*window).SendSceneData1->trigger();
        ExpectOnly({"Are you sure to send data?", "Send data OK."});
        QVERIFY(midi->Model().Image() == ImageOf(Document().Bank));
        QVERIFY(Document().Modified);
        QVERIFY(Ui(*window).ProgressBar1->isHidden());
    }

    void aboutFromTheHelpMenu() {
        int shown = 0;
        QList<QRect> geometries;
        for (int i = 0; i < 2; ++i) {
            QTimer::singleShot(0, [&] {
                auto* about = qobject_cast<TFormAbout*>(QApplication::activeModalWidget());
                QVERIFY(about);
                ++shown;
                QCOMPARE(about->parentWidget(), window.get());
                QTest::mouseClick(about->Label1, Qt::LeftButton);
            });
            Ui(*window).About1->trigger();
            QCOMPARE(QApplication::activeModalWidget(), nullptr);
        }
        QCOMPARE(shown, 2);
        QVERIFY(window->findChildren<TFormAbout*>().isEmpty());
    }

private:
    static std::array<std::uint8_t, DeviceImageSize> ImageOf(const SceneBank& bank) {
        std::array<std::uint8_t, DeviceImageSize> image{};
        PackDeviceImage(bank, image);
        return image;
    }
};

QTEST_MAIN(FormMainCommandsTest)
#include "FormMainCommandsTest.moc"
#include "scene/DefaultParams.h"
