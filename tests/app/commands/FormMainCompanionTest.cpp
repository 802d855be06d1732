// The window's companions of the device and the files: Compare with Device
// and with File, Verify After Send, the mapping outlines and Check Mappings,
// whole-scene copy, paste and swap, dropped files and Open Recent.
#include "app/EditorSettings.h"
#include "app/TFormMain.h"
#include "app/windows/CompareDialog.h"
#include "app/windows/MappingsDialog.h"
#include "device/ProtocolMessages.h"
#include "device/sim/InProcessMidi.h"
#include "scene/ControlMap.h"
#include "scene/SceneFile.h"
#include "tests/app/FormMainFixture.h"
#include "tests/app/FormMainProbe.h"
#include "tests/app/ScriptedPrompts.h"
#include "tests/app/TemporarySettings.h"
#include "tests/app/commands/TestScenes.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryFile>
#include <QUrl>
#include <QtTest/QTest>

#include <cstdio>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace nubi;
using nubi::testing::ScriptedOptions;
using nubi::testing::Shown;
using nubi::testing::UseTemporarySettings;

namespace {

std::array<std::uint8_t, DeviceImageSize> ImageOf(const SceneBank& bank) {
    std::array<std::uint8_t, DeviceImageSize> image{};
    PackDeviceImage(bank, image);
    return image;
}

QStringList RowTexts(const QTableWidget* table, int row) {
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column) cells << table->item(row, column)->text();
    return cells;
}

// The device's scenes: the editor's defaults with four changes.
SceneBank DeviceChanges(SceneBank bank) {
    bank[1].SceneName.fill('\0');  // the device holds all 12 name bytes
    SetName(bank[1], "LIVE");
    bank[1].SceneMIDICh = 1;       // "1" -> "2"
    bank[1].PadCCNumber[2] = 50;   // Note D2 -> D3
    bank[2].KonbCCNumber[2] = 20;  // Knob-3
    return bank;
}

// A scene of the shipped defaults in which nothing clashes.
enum class Mapping {
    Clean,
    TwoKnobs,
    KnobAndGlobalPad,
    KnobAndOtherChannelPad,
    DisabledKnob,
    KeyAndCcPad,
    KeyAndNotePad
};

}  // namespace

Q_DECLARE_METATYPE(Mapping)

class FormMainCompanionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WorkingFolder> folder;
    std::unique_ptr<InProcessMidi> midi;
    ScriptedPrompts prompts;
    std::unique_ptr<TFormMain> window;

    FormMainProbe State() { return Probe(*window); }
    FormMainUi& Widgets() { return Ui(*window); }
    SceneDocument& Document() { return window->Document(); }
    QString InFolder(const QString& name) const { return folder->FilePath(name); }
    OverlayCaption* CaptionOf(int entry) { return Widgets().OverlayLabels[static_cast<std::size_t>(entry - 1)]; }

    void MakeWindow(InProcessMidi::Layout layout = {}) {
        window.reset();
        midi = std::make_unique<InProcessMidi>(layout);
        window = std::make_unique<TFormMain>(ScriptedOptions(prompts, midi.get(), NUBI_ASSETS_DIR));
        QVERIFY(Shown(*window));
        State().Devices().Link().Sleep = [](int) {};
    }

    // Scenes that open without the panel load changing them: the editor's own
    // with a few values of `salt`.
    SceneBank InRangeBank(int salt) {
        SceneBank bank = Document().Bank;
        for (int scene = 1; scene <= SceneCount; ++scene) {
            bank[scene].KonbCCNumber = {salt, salt + 1, salt + 2, salt + 3};
            bank[scene].PadCR[scene] = salt;
        }
        return bank;
    }

    CompareDialog* CompareWithDevice() {
        QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
        return State().Comparison();
    }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void init() {
        UseTemporarySettings();
        folder = std::make_unique<WorkingFolder>();
        QVERIFY(folder->IsValid());
        prompts = ScriptedPrompts{};
        MakeWindow();
        QVERIFY(!Document().Modified());
    }
    void cleanup() {
        window.reset();
        midi.reset();
        folder.reset();
    }

    // Ctrl+D reads the device into a bank of its own and lists every
    // difference as the panels show it; the editor's scenes stay as they were.
    void compareWithDeviceListsDifferences() {
        const SceneBank editor = Document().Bank;
        midi->Model().Image() = ImageOf(DeviceChanges(editor));

        CompareDialog* dialog = CompareWithDevice();

        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(prompts.asked.isEmpty());  // reading for a comparison changes nothing: no question
        QVERIFY(Document().Bank == editor);
        QVERIFY(!Document().Modified());
        const QTableWidget* table = dialog->Table();
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(RowTexts(table, 0), (QStringList{"1", "Common", "Scene Name", "\"SCENE 1\"", "\"LIVE\""}));
        QCOMPARE(RowTexts(table, 1), (QStringList{"1", "Common", "Global MIDI Ch", "1", "2"}));
        QCOMPARE(RowTexts(table, 2), (QStringList{"1", "Trigger Pad-3", "CC/Note Number", "D2", "D3"}));
        QCOMPARE(RowTexts(table, 3), (QStringList{"2", "Knob-3", "CC Number", "73", "20"}));
        QCOMPARE(table->horizontalHeaderItem(4)->text(), QStringLiteral("Device"));
        QCOMPARE(dialog->UseButton()->text(), QStringLiteral("Use Device Values"));

        // The picture marks scene 1's differing control, and only that one,
        // and the scene buttons of the scenes that differ.
        for (int entry = 1; entry <= OverlayLabelCount; ++entry) QCOMPARE(CaptionOf(entry)->Differs(), entry == 15);
        for (int n = 1; n <= SceneCount; ++n) QCOMPARE(Widgets().SceneButtons[n - 1]->Differs(), n <= 2);
    }

    // The comparison opens beside the window where there is room, else over
    // the panels below the picture, and always on the work area.
    void placeBeside_data() {
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<QRect>("expected");
        // The window's frame at 100,50 800x600, its picture 140,100 713x306; the dialog 640x360.
        QTest::newRow("room on the right") << QRect(0, 0, 1920, 1080) << QRect(900, 50, 640, 360);
        QTest::newRow("room only on the left") << QRect(-700, 0, 1600, 1080) << QRect(-540, 50, 640, 360);
        QTest::newRow("low work area lifts it") << QRect(0, 0, 1920, 300) << QRect(900, 0, 640, 360);
        QTest::newRow("no room beside") << QRect(0, 0, 1000, 800) << QRect(100, 406, 640, 360);
        QTest::newRow("no room beside, cut") << QRect(0, 0, 1000, 700) << QRect(100, 406, 640, 294);
        QTest::newRow("narrow screen") << QRect(0, 0, 800, 700) << QRect(100, 406, 640, 294);
        QTest::newRow("narrower than the dialog's right") << QRect(0, 0, 700, 700) << QRect(60, 406, 640, 294);
    }
    void placeBeside() {
        QFETCH(QRect, workArea);
        QFETCH(QRect, expected);
        QCOMPARE(PlaceBeside(QRect(100, 50, 800, 600), QRect(140, 100, 713, 306), QSize(640, 360), workArea), expected);
    }

    // On the window's own screen the comparison leaves the picture free.
    void comparisonLeavesThePictureFree() {
        midi->Model().Image() = ImageOf(DeviceChanges(Document().Bank));
        CompareDialog* dialog = CompareWithDevice();
        QVERIFY(dialog && dialog->isVisible());
        const QRect picture(Widgets().Image1->mapToGlobal(QPoint(0, 0)), Widgets().Image1->size());
        QVERIFY2(!dialog->frameGeometry().intersects(picture), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                              .arg(dialog->frameGeometry().x())
                                                                              .arg(dialog->frameGeometry().y())
                                                                              .arg(dialog->frameGeometry().width())
                                                                              .arg(dialog->frameGeometry().height())));
        QVERIFY(window->screen()->availableGeometry().contains(dialog->frameGeometry()));
    }

    // Selecting a row selects its control, in its scene, and the outlines
    // follow the scene; closing the dialog removes them.
    void selectingARowSelectsTheControl() {
        midi->Model().Image() = ImageOf(DeviceChanges(Document().Bank));
        CompareDialog* dialog = CompareWithDevice();
        QVERIFY(dialog);
        QTableWidget* table = dialog->Table();

        const QRect knobRow = table->visualItemRect(table->item(3, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, knobRow.center());

        QCOMPARE(Document().CurrentScene, 2);
        QCOMPARE(window->SelectedEntry(), 7);  // Knob-3
        QCOMPARE(State().SelectedKind(), KindKnob);
        QVERIFY(CaptionOf(7)->Differs());
        QVERIFY(!CaptionOf(15)->Differs());                           // scene 1's pad
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);  // the window's refresh kept the row

        QTest::mouseClick(dialog->CloseButton(), Qt::LeftButton);
        QVERIFY(!State().Comparison() || !State().Comparison()->isVisible());
        QVERIFY(!CaptionOf(7)->Differs());
        QVERIFY(!Widgets().SceneButtons[1]->Differs());
    }

    // An edit in the panel that makes the editor agree with the device
    // takes its row out of the open list, and its outline off the picture.
    void editingToTheDeviceValueEndsTheRow() {
        midi->Model().Image() = ImageOf(DeviceChanges(Document().Bank));
        CompareDialog* dialog = CompareWithDevice();
        QVERIFY(dialog);
        dialog->Table()->selectRow(3);  // Knob-3 of scene 2
        QCOMPARE(window->SelectedEntry(), 7);
        NumberField* field = Widgets().EditKonbCCNumber;
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QStringLiteral("20"));
        QCOMPARE(Document().Current().KonbCCNumber[2], 20);
        QCOMPARE(dialog->Table()->rowCount(), 3);
        QVERIFY(!CaptionOf(7)->Differs());
    }

    // "Use Device Values" takes the selected rows, or all when none is selected.
    void useDeviceValues() {
        const SceneBank editor = Document().Bank;
        const SceneBank device = DeviceChanges(editor);
        midi->Model().Image() = ImageOf(device);
        CompareDialog* dialog = CompareWithDevice();
        QVERIFY(dialog);
        QTableWidget* table = dialog->Table();

        table->selectRow(3);  // Knob-3 of scene 2
        QTest::mouseClick(dialog->UseButton(), Qt::LeftButton);
        QCOMPARE(Document().Bank[2].KonbCCNumber[2], 20);
        QCOMPARE(Document().Bank[1].SceneMIDICh, editor[1].SceneMIDICh);
        QVERIFY(Document().Modified());
        QCOMPARE(table->rowCount(), 3);

        table->clearSelection();
        QTest::mouseClick(dialog->UseButton(), Qt::LeftButton);
        QCOMPARE(table->rowCount(), 0);
        QVERIFY(dialog->Summary()->text().contains("same settings"));
        QVERIFY(!dialog->UseButton()->isEnabled());
        QCOMPARE(QString::fromLatin1(NameOf(Document().Bank[1])), QStringLiteral("LIVE"));  // padding not taken
        QVERIFY(AsDeviceHoldsIt(Document().Bank) == AsDeviceHoldsIt(device));
        // The panel shows the taken values.
        QCOMPARE(Ui(*window).EditKonbCCNumber->Value(), 20);
        for (int entry = 1; entry <= OverlayLabelCount; ++entry) QVERIFY(!CaptionOf(entry)->Differs());

        // Each use is a step; undoing both brings the rows back.
        QCOMPARE(Widgets().Undo1->text(), QStringLiteral("&Undo Use Device Values"));
        Widgets().Undo1->trigger();
        Widgets().Undo1->trigger();
        QVERIFY(Document().Bank == editor);
        QCOMPARE(table->rowCount(), 4);
    }

    void compareWithoutDifferenceOrDevice_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("text");
        QTest::newRow("same scenes") << true << "The editor and the device hold the same scenes.";
        QTest::newRow("no device") << false << "Pavox Nubi Device is not exist.";
    }
    void compareWithoutDifferenceOrDevice() {
        QFETCH(bool, present);
        QFETCH(QString, text);
        InProcessMidi::Layout layout;
        if (!present) layout.Outputs = layout.Inputs = 0;
        MakeWindow(layout);
        midi->Model().Image() = ImageOf(Document().Bank);
        prompts.answers = {Prompts::Answer::Ok};
        QVERIFY(!CompareWithDevice());
        QCOMPARE(prompts.Texts(), QStringList{text});
    }

    // With a SceneDataLen below the image, what was not read is not the
    // device's: it is left out of the comparison, and the window says so.
    void compareWithDeviceOfAShortLength_data() {
        QTest::addColumn<bool>("differsWithin");  // a difference among the bytes read
        QTest::newRow("differs within and beyond") << true;
        QTest::newRow("differs beyond only") << false;
    }
    void compareWithDeviceOfAShortLength() {
        QFETCH(bool, differsWithin);
        QFile defaults(InFolder("DefPara.ini"));
        QVERIFY(defaults.open(QIODevice::WriteOnly));
        defaults.write("SceneDataLen=300\n");
        defaults.close();
        MakeWindow();
        const SceneBank editor = Document().Bank;
        SceneBank device = editor;
        device[2].KonbCCNumber[2] = 20;                                               // image byte 408
        if (differsWithin) device[1].SceneMIDICh = (editor[1].SceneMIDICh + 1) % 16;  // byte 12
        midi->Model().Image() = ImageOf(device);
        const QString note =
            "Only the first 300 of the device's 1012 bytes were read (SceneDataLen); the settings "
            "after them were not compared.";
        prompts.answers = {Prompts::Answer::Ok};
        CompareDialog* dialog = CompareWithDevice();
        if (!differsWithin) {
            QVERIFY(!dialog);
            QCOMPARE(prompts.Texts(), QStringList{"The editor and the device hold the same scenes."});
            QCOMPARE(prompts.asked.last().informative, note);
            return;
        }
        QVERIFY(dialog);
        QCOMPARE(dialog->Table()->rowCount(), 1);
        QCOMPARE(RowTexts(dialog->Table(), 0).mid(0, 3), (QStringList{"1", "Common", "Global MIDI Ch"}));
        QVERIFY2(dialog->Summary()->text().endsWith("\n" + note), qPrintable(dialog->Summary()->text()));
    }

    // File -> Compare with File... compares the editor with a scene file as it stands.
    void compareWithFile() {
        SceneBank stored = Document().Bank;
        stored[4].KeyBehavior[24] = 1;
        stored[3].KonbCCNumber[0] = 300;  // beyond what the device holds: a file keeps it
        const QString path = InFolder("other.nubi");
        WriteBytes(path, BankBytes(stored));
        const SceneBank editor = Document().Bank;

        prompts.fileAnswers = {path};
        Widgets().CompareWithFile1->trigger();

        CompareDialog* dialog = State().Comparison();
        QVERIFY(dialog);
        QCOMPARE(prompts.filesAsked.size(), 1);
        QCOMPARE(prompts.filesAsked[0].dialog.title, QStringLiteral("Compare with File"));
        QCOMPARE(dialog->Table()->rowCount(), 2);
        QCOMPARE(RowTexts(dialog->Table(), 0), (QStringList{"3", "Knob-1", "CC Number", "74", "300"}));
        QCOMPARE(RowTexts(dialog->Table(), 1), (QStringList{"4", "Key-25", "Key Behavior", "Momentary", "Toggle"}));
        QCOMPARE(dialog->UseButton()->text(), QStringLiteral("Use File Values"));
        QVERIFY(Document().Bank == editor);
        QVERIFY(State().Files().CurrentFileName.isEmpty());  // Save still writes where it did

        QTest::mouseClick(dialog->UseButton(), Qt::LeftButton);
        QVERIFY(Document().Bank == stored);
    }

    void compareWithAShortFileReportsIt() {
        const QString path = InFolder("short.nubi");
        WriteBytes(path, BankBytes(Document().Bank).left(3919));
        prompts.fileAnswers = {path};
        prompts.answers = {Prompts::Answer::Ok};
        Widgets().CompareWithFile1->trigger();
        QCOMPARE(prompts.Texts(), QStringList{FileErrorMessage("Read beyond end of file", path)});
        QVERIFY(!State().Comparison());
    }

    // A send that the device stores wrongly ends in "Send data failed." and
    // offers the differences; the editor's scenes are not touched.
    void verifyAfterSendShowsWhatDiffers() {
        midi->Model().Fault().SpoiledWriteByte = 100;  // scene 1, Key-6's ON value
        const SceneBank editor = Document().Bank;
        prompts.answers = {Prompts::Answer::Yes};
        prompts.picks = {1};  // Show Differences
        QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);

        QCOMPARE(prompts.Texts(), (QStringList{"Are you sure to send data?", "Send data failed."}));
        QCOMPARE(prompts.buttonsAsked.value(0), (QStringList{"Send Again", "Show Differences", "Close"}));
        CompareDialog* dialog = State().Comparison();
        QVERIFY(dialog);
        QCOMPARE(dialog->Table()->rowCount(), 1);
        QCOMPARE(RowTexts(dialog->Table(), 0), (QStringList{"1", "Key-6", "ON Value", "127", "126"}));
        QVERIFY(Document().Bank == editor);
        QVERIFY(CaptionOf(26)->Differs());
    }

    // The check item is on at first, and what the user makes it is remembered.
    void verifyAfterSendIsRemembered() {
        QAction* verify = Widgets().VerifyAfterSend1;
        QVERIFY(verify->isCheckable());
        QVERIFY(verify->isChecked());
        verify->trigger();
        QVERIFY(!VerifyAfterSendSetting());

        MakeWindow();
        QVERIFY(!Widgets().VerifyAfterSend1->isChecked());
        midi->Model().Fault().SpoiledWriteByte = 100;
        prompts.answers = {Prompts::Answer::Yes, Prompts::Answer::Ok};
        Widgets().SendSceneData1->trigger();
        QCOMPARE(prompts.Texts(), (QStringList{"Are you sure to send data?", "Send data OK."}));
        const auto sent = midi->SentToDevice();
        QCOMPARE(std::count(sent.begin(), sent.end(), CmdBeginRead), 0);
    }

    // Controls of the current scene that send the same message get a red
    // outline and a tooltip naming the clash; their caption texts stay.
    void mappingClashesOutlineCaptions_data() {
        QTest::addColumn<Mapping>("mapping");
        QTest::addColumn<QList<int>>("clashing");  // list entries
        QTest::newRow("clean defaults") << Mapping::Clean << QList<int>{};
        QTest::newRow("two knobs, one CC") << Mapping::TwoKnobs << QList<int>{5, 6};
        QTest::newRow("Global pad on the knob's channel") << Mapping::KnobAndGlobalPad << QList<int>{5, 13};
        QTest::newRow("pad on another channel") << Mapping::KnobAndOtherChannelPad << QList<int>{};
        QTest::newRow("disabled knob") << Mapping::DisabledKnob << QList<int>{};
        QTest::newRow("key and CC pad") << Mapping::KeyAndCcPad << QList<int>{13, 21};
        QTest::newRow("key and note pad") << Mapping::KeyAndNotePad << QList<int>{};
    }
    void mappingClashesOutlineCaptions() {
        QFETCH(Mapping, mapping);
        QFETCH(QList<int>, clashing);
        SceneRecord& r = Document().Bank[1];
        // The shipped defaults: knobs CC 74, 71, 73, 72 and sliders CC 7, 1, 11, 10 on their
        // group's channel (Global = scene channel 1), pads notes 36.. on channel 10, keys
        // playing notes ("Disable"), with CC 20.. for when they are switched to controllers.
        switch (mapping) {
        case Mapping::Clean: break;
        case Mapping::TwoKnobs: r.KonbCCNumber[1] = r.KonbCCNumber[0]; break;
        case Mapping::KnobAndGlobalPad:
        case Mapping::KnobAndOtherChannelPad:
            r.MIDICh[0] = 0;  // knob 1 on channel 1, explicitly
            r.PadAssignType[0] = 1;
            r.PadCCNumber[0] = r.KonbCCNumber[0];
            r.PadMIDICh[0] = mapping == Mapping::KnobAndGlobalPad ? 16 : 1;
            break;
        case Mapping::DisabledKnob:
            r.KonbCCNumber[1] = r.KonbCCNumber[0];
            r.KonbEnable[1] = 0;
            break;
        case Mapping::KeyAndCcPad:
        case Mapping::KeyAndNotePad:
            r.KeyAssignType[0] = 1;
            r.PianoKeyCh = 5;
            r.PadAssignType[0] = mapping == Mapping::KeyAndCcPad ? 1 : 2;
            r.PadCCNumber[0] = r.KeyCCNumber[0];
            r.PadMIDICh[0] = 5;
            break;
        }
        // The other scenes clash the same way: only scene 1's are marked.
        Document().Bank[2] = r;
        Document().Bank[2].KonbCCNumber[3] = Document().Bank[2].KonbCCNumber[2];
        window->ControlListClick();

        for (int entry = 1; entry <= OverlayLabelCount; ++entry) {
            const bool expected = clashing.contains(entry);
            QCOMPARE(CaptionOf(entry)->Clashes(), expected);
            QCOMPARE(CaptionOf(entry)->toolTip().isEmpty(), !expected);
            if (expected) QVERIFY(CaptionOf(entry)->toolTip().startsWith("Scene 1: "));
        }
        if (mapping == Mapping::TwoKnobs) {  // the texts stay the display mode's
            QCOMPARE(CaptionOf(5)->Caption(), QStringLiteral("CC#\r74"));
            QCOMPARE(CaptionOf(6)->Caption(), QStringLiteral("CC#\r74"));
        }
    }

    // The outline shows on the picture in every display mode.
    void clashOutlineIsDrawn() {
        SceneRecord& r = Document().Bank[1];
        r.KonbCCNumber[1] = r.KonbCCNumber[0];
        window->ControlListClick();
        for (int mode = 0; mode < 8; ++mode) {
            Ui(*window).SelDisp->SetIndex(mode);
            emit Ui(*window).SelDisp->Picked();
            const QImage shot = CaptionOf(5)->grab().toImage();
            QCOMPARE(shot.pixelColor(1, shot.height() / 2), OverlayCaption::ClashColour());
        }
    }

    // Edit -> Check Mappings... (by its access keys) says so when all is well,
    // and otherwise lists the clashes and the values out of range; a click on
    // a row selects its control, in its scene.
    void checkMappingsListsClashesAndRanges() {
        const auto openByKeys = [this] {
            window->activateWindow();
            QTest::keyClick(window.get(), Qt::Key_E, Qt::AltModifier);
            QTRY_COMPARE(QApplication::activePopupWidget(), Widgets().Edit1);
            QTest::keyClick(Widgets().Edit1, Qt::Key_M);
        };
        for (int scene = 1; scene <= SceneCount; ++scene) Document().Bank[scene].PianoKeyCh = 5;
        prompts.answers = {Prompts::Answer::Ok};
        openByKeys();
        QTRY_COMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].kind, Prompts::Kind::Information);
        QCOMPARE(prompts.asked[0].caption, QStringLiteral("Check Mappings"));
        QVERIFY(prompts.asked[0].text.startsWith("No two controls"));

        Document().Bank[3].KonbCCNumber[1] = Document().Bank[3].KonbCCNumber[0];
        Document().Bank[4].PadCR[7] = 200;
        openByKeys();
        auto* dialog = window->findChild<MappingsDialog*>();
        QTRY_VERIFY(dialog && dialog->isVisible());
        QCOMPARE(prompts.asked.size(), 1);
        QListWidget* list = dialog->List();
        QCOMPARE(list->count(), 2);
        QVERIFY2(list->item(0)->text().startsWith("Scene 3: Knob-1, Knob-2"), qPrintable(list->item(0)->text()));
        QVERIFY2(list->item(1)->text().startsWith("Scene 4: Trigger Pad-8") && list->item(1)->text().contains("200"),
                 qPrintable(list->item(1)->text()));
        const QRect picture(Widgets().Image1->mapToGlobal(QPoint(0, 0)), Widgets().Image1->size());
        QVERIFY(!dialog->frameGeometry().intersects(picture));

        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QCOMPARE(Document().CurrentScene, 4);
        QCOMPARE(window->SelectedEntry(), 20);  // Trigger Pad-8
        QVERIFY(Widgets().SceneButton4->isChecked());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QCOMPARE(Document().CurrentScene, 3);
        QCOMPARE(window->SelectedEntry(), 5);  // Knob-1, the first of the clash
        QVERIFY(CaptionOf(5)->Clashes());
        QCOMPARE(list->selectedItems().size(), 1);  // the window's refresh kept the row

        // An edit that mends the clash takes its row away while the list is open.
        NumberField* field = Widgets().EditKonbCCNumber;
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QStringLiteral("90"));
        QCOMPARE(Document().Current().KonbCCNumber[0], 90);
        QCOMPARE(list->count(), 1);
        QVERIFY(!CaptionOf(5)->Clashes());
    }

    void copyAndPasteScene() {
        // In range, so that showing another scene corrects nothing.
        Document().Bank = InRangeBank(7);
        QVERIFY(!Widgets().PasteScene1->isEnabled());  // nothing copied yet
        const SceneBank before = Document().Bank;

        QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Widgets().PasteScene1->isEnabled());
        Ui(*window).SceneButtons[2]->click();
        Document().MarkSaved();
        QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);

        QVERIFY(Document().Bank[3] == before[1]);
        QVERIFY(Document().Bank[1] == before[1]);
        QVERIFY(Document().Bank[2] == before[2]);
        QVERIFY(Document().Bank[4] == before[4]);
        QVERIFY(Document().Modified());
        QCOMPARE(Document().CurrentScene, 3);
        QCOMPARE(Widgets().SceneButtons[2]->text(), QString::fromLatin1(NameOf(before[1])));
        QCOMPARE(Widgets().EditSceneName->Text(), QString::fromLatin1(NameOf(before[1])));
        // The control clipboard is another one.
        QCOMPARE(State().Clipboard().ClipboardKind, 0);

        // One step, undone and redone with the keys.
        QCOMPARE(Widgets().Undo1->text(), QStringLiteral("&Undo Paste Scene"));
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(Document().Bank == before);
        QVERIFY(!Document().Modified());
        QCOMPARE(Widgets().EditSceneName->Text(), QString::fromLatin1(NameOf(before[3])));
        QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(Document().Bank[3] == before[1]);
    }

    void swapScenes_data() {
        QTest::addColumn<int>("choice");  // among the other three scenes; -1 cancels
        QTest::addColumn<int>("with");    // 0: nothing swapped
        QTest::newRow("with scene 4") << 2 << 4;
        QTest::newRow("with scene 1") << 0 << 1;
        QTest::newRow("cancelled") << -1 << 0;
    }
    void swapScenes() {
        QFETCH(int, choice);
        QFETCH(int, with);
        FillDistinct(Document().Bank, 3);
        Ui(*window).SceneButtons[1]->click();
        Document().MarkSaved();
        const SceneBank before = Document().Bank;

        prompts.choices = {choice};
        Widgets().SwapScenes1->trigger();

        QCOMPARE(prompts.choicesAsked, QStringList{"Swap scene 2 with:"});
        SceneBank expected = before;
        if (with) std::swap(expected[2], expected[with]);
        QVERIFY(Document().Bank == expected);
        QCOMPARE(Document().Modified(), with != 0);
        QCOMPARE(Document().CurrentScene, 2);
        QCOMPARE(Widgets().Undo1->isEnabled(), with != 0);
        if (with) {
            Widgets().Undo1->trigger();
            QVERIFY(Document().Bank == before);
        }
    }

    // A file dropped on the window opens as by Open, with its checks, and
    // joins Open Recent. The drop is answered first (what is no regular file
    // refused) and the file opened or reported after it, so that the program
    // it came from is not kept waiting behind an error box.
    void droppedFileOpens_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("error");
        QTest::newRow("scene file") << "3920" << true << "";
        QTest::newRow("too short") << "3919" << true << "Read beyond end of file";
        QTest::newRow("fifo") << "fifo" << false << "Not a regular file";
        QTest::newRow("folder") << "folder" << false << "Is a folder, not a file";
        QTest::newRow("missing") << "missing" << false << "File not found";
    }
    void droppedFileOpens() {
        QFETCH(QString, kind);
        QFETCH(bool, accepted);
        QFETCH(QString, error);
        const SceneBank stored = InRangeBank(5);
        const QString path = InFolder("dropped.nubi");
        if (kind == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        } else if (kind == "folder") {
            QVERIFY(QDir().mkdir(path));
        } else if (kind != "missing") {
            WriteBytes(path, BankBytes(stored).left(kind.toInt()));
        }
        const SceneBank before = Document().Bank;

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint centre = window->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        drop.setAccepted(!accepted);
        if (!error.isEmpty()) prompts.answers = {Prompts::Answer::Ok};
        QApplication::sendEvent(window.get(), &drop);
        QCOMPARE(drop.isAccepted(), accepted);
        QVERIFY2(prompts.asked.isEmpty(), "nothing is shown while the drop is being answered");
        QVERIFY(Document().Bank == before);
        QCoreApplication::processEvents();

        if (error.isEmpty()) {
            QVERIFY(prompts.asked.isEmpty());
            QVERIFY(Document().Bank == stored);
            QCOMPARE(State().Files().CurrentFileName, path);
            QCOMPARE(RecentFiles(), QStringList{path});
        } else {
            QCOMPARE(prompts.Texts(), QStringList{FileErrorMessage(error, path)});
            QVERIFY(Document().Bank[4] == before[4]);
            QVERIFY(State().Files().CurrentFileName.isEmpty());
            QVERIFY(RecentFiles().isEmpty());
        }
    }

    // Qt would wait for ever on a settings file that is a FIFO: the editor
    // starts with the defaults, keeps nothing, and says so in one line.
    void settingsFileThatIsAFifo() {
        const QString file =
            QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pavox"), QStringLiteral("Pavox Nubi"))
                .fileName();
        QVERIFY(!file.isEmpty());
        QFile::remove(file);
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
        const auto removeFifo = qScopeGuard([&] { QFile::remove(file); });

        QTemporaryFile log;
        QVERIFY(log.open());
        std::fflush(stderr);
        const int saved = ::dup(STDERR_FILENO);
        ::dup2(log.handle(), STDERR_FILENO);
        MakeWindow();
        SetVerifyAfterSendSetting(false);
        const bool verify = VerifyAfterSendSetting();
        const QStringList recent = RecentFiles();
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);

        QVERIFY(Widgets().VerifyAfterSend1->isChecked());
        QVERIFY2(verify, "nothing is kept in a file that is not one");
        QVERIFY(recent.isEmpty());
        QCOMPARE(QFileInfo(file).isFile(), false);
        log.seek(0);
        const QString text = QString::fromLocal8Bit(log.readAll());
        QCOMPARE(text, QStringLiteral("pavox-nubi: %1 is a FIFO, not a settings file; the default settings are used.\n")
                           .arg(QDir::toNativeSeparators(file)));
    }

    // Dropped on an editor, a file is opened too, not typed into the field.
    void fileDroppedOnAnEditorOpens() {
        const SceneBank stored = InRangeBank(9);
        const QString path = InFolder("onfield.nubi");
        WriteBytes(path, BankBytes(stored));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QWidget* field = Widgets().EditSceneName->findChild<QLineEdit*>();
        if (!field) field = Widgets().EditSceneName;
        const QPoint centre = field->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &drop);
        QCoreApplication::processEvents();
        QVERIFY(Document().Bank == stored);
        QCOMPARE(Widgets().EditSceneName->Text(), QString::fromLatin1(NameOf(stored[1])));
    }

    void dropOfTextIsRefused() {
        QMimeData data;
        data.setText(QStringLiteral("not a file"));
        QDragEnterEvent enter(window->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        enter.setAccepted(false);
        QApplication::sendEvent(window.get(), &enter);
        QVERIFY(!enter.isAccepted());
    }

    // Open Recent lists the files opened and saved, newest first, and opens them.
    void openRecent() {
        QVERIFY(!Widgets().OpenRecent1->isEnabled());
        const SceneBank first = InRangeBank(1);
        const SceneBank second = InRangeBank(2);
        WriteBytes(InFolder("first.nubi"), BankBytes(first));
        WriteBytes(InFolder("second.nubi"), BankBytes(second));
        prompts.fileAnswers = {InFolder("first.nubi"), InFolder("second.nubi"), InFolder("saved.nubi")};
        Widgets().Open1->trigger();
        Widgets().Open1->trigger();
        Widgets().Saveas1->trigger();

        const QList<QAction*> items = Widgets().OpenRecent1->actions();
        QVERIFY(Widgets().OpenRecent1->isEnabled());
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0]->text(), "&1 " + InFolder("saved.nubi"));
        QCOMPARE(items[1]->text(), "&2 " + InFolder("second.nubi"));
        QCOMPARE(items[2]->text(), "&3 " + InFolder("first.nubi"));

        items[2]->trigger();
        QVERIFY(Document().Bank == first);
        QCOMPARE(Widgets().OpenRecent1->actions()[0]->text(), "&1 " + InFolder("first.nubi"));

        // A file that has gone is reported and leaves the list.
        QVERIFY(QFile::remove(InFolder("second.nubi")));
        prompts.answers = {Prompts::Answer::Ok};
        Widgets().OpenRecent1->actions()[2]->trigger();
        QCOMPARE(prompts.Texts(), QStringList{FileErrorMessage("File not found", InFolder("second.nubi"))});
        QCOMPARE(RecentFiles(), (QStringList{InFolder("first.nubi"), InFolder("saved.nubi")}));
        QVERIFY(Document().Bank == first);
    }
};

QTEST_MAIN(FormMainCompanionTest)
#include "FormMainCompanionTest.moc"
