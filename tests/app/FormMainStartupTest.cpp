// The window as it starts: controls, looks, menu, centring, start-up files.
#include "app/ErrorReport.h"
#include "app/FormMainParts.h"
#include "scene/CaptionText.h"
#include "scene/SceneFile.h"
#include "scene/SettingTexts.h"
#include "tests/app/FormMainFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QSignalSpy>

using namespace nubi;
using namespace nubi::testing;

// Checks the main window in the state a user meets it, along with the helpers that stretch the
// picture, centre the frame, finish messages and report errors. Qt Test runs the private slots,
// and a slot whose name ends in _data fills the table that its partner reads with QFETCH, once per
// row. Tests that need a window build their own on the stack, so no test inherits edits from
// another. StartedWindow serves the checks that depend on start-up and its files, BareWindow those
// on fixed geometry, lists and ranges. The one setting they share is the application display name.
class FormMainStartupTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the tests. The window title and the caption of the error
    // prompt are both compared with this name, so it has to be set before the first window or
    // prompt appears.
    void initTestCase() { QApplication::setApplicationDisplayName(QStringLiteral("Pavox Nubi")); }

    void startState() {
        StartedWindow window;
        TFormMain& form = *window;
        // A prompt is recorded in asked, so an empty list means that start-up read its files
        // without having to tell the user anything.
        QVERIFY(window.prompts.asked.isEmpty());
        QVERIFY(Ui(form).PanelCommon->isVisible());
        // isHidden() is true only for a widget hidden itself, not for one that is merely inside an
        // invisible parent, so this shows that the four panels were really switched off.
        for (QWidget* panel : {Ui(form).PanelGroup, Ui(form).PanelKonb, Ui(form).PanelPad, Ui(form).PanelKey})
            QVERIFY(panel->isHidden());
        QCOMPARE(Ui(form).SceneButton1->text(), QStringLiteral("FIRST"));
        QCOMPARE(Ui(form).SceneButton2->text(), QStringLiteral("SECOND"));
        // The trailing blank belongs to the name and has to survive the way from the defaults file
        // to the button.
        QCOMPARE(Ui(form).SceneButton3->text(), QStringLiteral("THIRD SCENE "));
        QCOMPARE(Ui(form).SceneButton4->text(), QString());
        QVERIFY(Ui(form).SceneButton1->isChecked());
        QVERIFY(!Ui(form).SceneButton2->isChecked() && !Ui(form).SceneButton3->isChecked() &&
                !Ui(form).SceneButton4->isChecked());
        // Index 2 counts from zero, so it is the third display mode.
        QCOMPARE(Ui(form).SelDisp->Index(), 2);
        QCOMPARE(Ui(form).SelDisp->currentText(), QStringLiteral("CC/Note Number"));
        for (OverlayCaption* caption : Ui(form).OverlayLabels) QVERIFY(!caption->IsHighlighted());
        // Label31 counts as the selected caption although no caption is highlighted yet. The
        // comparison is between pointers, so it has to be the very same widget.
        QCOMPARE(Probe(form).SelectedLabel(), window.Caption(QStringLiteral("Label31")));
        QVERIFY(!form.Document().Modified());
        // Scenes count from 1 here and in Bank, while the arrays inside a scene record count from
        // 0: KonbCCNumber[3] belongs to the fourth knob, whose 24 follows from 21 for the first.
        QCOMPARE(form.Document().CurrentScene, 1);
        QCOMPARE(Ui(form).ControlList->currentRow(), 0);
        QCOMPARE(Probe(form).SelectedKind(), KindCommon);
        QCOMPARE(Ui(form).Panel2->x(), -100);
        QVERIFY(Ui(form).ProgressBar1->isHidden());
        // The Common panel shows scene 1 and the captions show the default numbers.
        QCOMPARE(Ui(form).EditSceneName->Text(), QStringLiteral("FIRST"));
        QCOMPARE(Ui(form).EditBendSpeed->Text(), QStringLiteral("3"));
        QCOMPARE(Ui(form).EditKeyTrans->Text(), QStringLiteral("2"));
        QCOMPARE(Ui(form).SelPianoKeyCh->currentText(), QStringLiteral("Global"));
        QVERIFY(Ui(form).EditKeyConstVelocity->isEnabled());
        QVERIFY(!Ui(form).EditPadConstVelocity->isEnabled());
        // A carriage return splits the caption into two lines, the kind of number above and the
        // number below.
        QCOMPARE(window.Caption(QStringLiteral("Label35"))->Caption(), QStringLiteral("CC#\r21"));
        QCOMPARE(window.Caption(QStringLiteral("Label31"))->Caption(), QStringLiteral("Global"));
        QCOMPARE(window.Caption(QStringLiteral("Label75"))->Caption(), QStringLiteral("CC#\r84"));
        // All four scenes hold the defaults.
        QCOMPARE(form.Document().Bank[4].KonbCCNumber[3], 24);
    }

    void window() {
        StartedWindow started;
        TFormMain& form = *started;
        // windowTitle() returns the text with its [*] placeholder. Qt draws an asterisk there only
        // while the window is marked as modified, so the placeholder must stay in the title.
        QCOMPARE(form.windowTitle(), QStringLiteral("Untitled[*] - Pavox Nubi"));
        QVERIFY(!form.isWindowModified());
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(form.windowFlags() & Qt::WindowSystemMenuHint);
        QCOMPARE(form.centralWidget()->size(), QSize(ClientWidth, ClientHeight));
        // Equal minimum and maximum sizes are what keep the user from resizing the window, which
        // suits the fixed pixel positions of the controls.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        // size() leaves out the window frame, so the menu bar is the only height added to the
        // client area.
        QCOMPARE(form.size().height(), ClientHeight + form.menuBar()->height());
        QCOMPARE(form.centralWidget()->palette().color(QPalette::Window), QColor(0, 128, 192));
        QVERIFY(form.centralWidget()->autoFillBackground());
        // family() gives the family that was asked for, not the one the system found, so this also
        // holds where Arial is not installed.
        QCOMPARE(form.font().family(), QStringLiteral("Arial"));
        // pixelSize() is -1 for a font set in points, so this also proves that the size was given
        // in pixels and does not follow the screen's DPI.
        QCOMPARE(form.font().pixelSize(), 14);
        QCOMPARE(Ui(form).Label2->text(), QStringLiteral("CONTROL"));
        QCOMPARE(Ui(form).Label2->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(Ui(form).Label2->font().pixelSize(), 20);
        QVERIFY(Ui(form).Label2->font().bold());
        QCOMPARE(Ui(form).StaticText1->text(), QStringLiteral("Display Select"));
        QVERIFY(Ui(form).StaticText1->alignment() & Qt::AlignRight);
        QCOMPARE(Ui(form).Panel2->frameShape(), QFrame::Box);
        QCOMPARE(Ui(form).Panel2->frameShadow(), QFrame::Raised);
        // The selection frame lies above the picture. Filled with a background it would cover the
        // very control it is meant to mark.
        QVERIFY(!Ui(form).Panel2->autoFillBackground());
        QCOMPARE(Ui(form).Shape1->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Inactive, QPalette::Window));
        for (QFrame* shape : {Ui(form).Shape2, Ui(form).Shape3, Ui(form).Shape4, Ui(form).Shape5}) {
            QCOMPARE(shape->palette().color(QPalette::Window), QColor(Qt::white));
            QCOMPARE(shape->frameShape(), QFrame::Box);
        }
        QVERIFY(Ui(form).Image1->hasScaledContents());
        QVERIFY(!Ui(form).Image1->pixmap().isNull());
        // The size is compared in logical pixels, so the check holds on screens of any density. At
        // a ratio of 2 the pixmap itself has 1426 by 612 pixels.
        QCOMPARE(Ui(form).Image1->pixmap().deviceIndependentSize().toSize(), QSize(713, 306));
        QCOMPARE(Ui(form).ControlList->count(), ControlListCount);
        QCOMPARE(Ui(form).ControlList->item(0)->text(), QStringLiteral("Common"));
        // Row 0 is Common, and the rows after it follow the captions: row r stands for Label(30 +
        // r). Row 13 is therefore Label43, the first pad, and row 45 is Label75, the last key.
        QCOMPARE(Ui(form).ControlList->item(13)->text(), QStringLiteral("Trigger Pad-1"));
        QCOMPARE(Ui(form).ControlList->item(45)->text(), QStringLiteral("Key-25"));
        QCOMPARE(Ui(form).ControlList->visualItemRect(Ui(form).ControlList->item(1)).height(), 16);
        QCOMPARE(Ui(form).SceneButton1->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(Ui(form).EditPadCCNumber->cursor().shape(), Qt::SizeVerCursor);
        // No pad has been selected yet, so the field still shows a plain 0 and not a number from
        // the scene.
        QCOMPARE(Ui(form).EditPadCCNumber->Text(), QStringLiteral("0"));
    }

    void geometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        // The name is used twice, as the tag that the test log prints and as the value that the
        // test looks the widget up by.
        const auto row = [](const char* name, int left, int top, int width, int height) {
            QTest::newRow(name) << QString::fromLatin1(name) << QRect(left, top, width, height);
        };
        // Positions are relative to each widget's own parent, which is why Shape2 can start at 0,
        // 0 while Panel1 starts at 43, 0.
        row("Image1", 38, 26, 713, 306);
        row("Shape1", 25, 333, 742, 209);
        row("Label2", 46, 334, 100, 23);
        row("ProgressBar1", 46, 173, 697, 16);
        row("ControlList", 25, 356, 145, 166);
        row("StaticText1", 517, 4, 96, 20);
        row("SelDisp", 616, 1, 137, 24);
        row("Panel1", 43, 0, 361, 27);
        // Each of these frames stands out one pixel round its scene button: 91 by 27 at 0, 0
        // against 89 by 25 at 1, 1. The step is 90 pixels, so the fourth frame starts at 3 * 90 =
        // 270 and its button at 271.
        row("Shape2", 0, 0, 91, 27);
        row("Shape5", 270, 0, 91, 27);
        row("SceneButton1", 1, 1, 89, 25);
        row("SceneButton2", 91, 1, 89, 25);
        row("SceneButton4", 271, 1, 89, 25);
        // The five panels share one rectangle, so showing two at once would let one cover the
        // other.
        for (const char* panel : {"PanelCommon", "PanelGroup", "PanelKonb", "PanelPad", "PanelKey"})
            row(panel, 175, 356, 583, 166);
        row("EditSceneName", 136, 8, 145, 24);
        row("EditBendSpeed", 136, 104, 145, 24);
        row("EditKeyTrans", 418, 8, 145, 24);
        row("EditPadConstVelocity", 418, 136, 145, 24);
        row("SelMIDICh", 136, 8, 145, 24);
        row("EditKonbLLValue", 136, 104, 145, 24);
        // This field is 124 pixels wide where its neighbours have 145, which leaves room for the
        // spin button that starts at 259.
        row("EditPadCCNumber", 136, 40, 124, 24);
        row("RxSpinButton1", 259, 41, 21, 23);
        row("SelPadBehavior", 392, 8, 145, 24);
        row("SelPadCG", 392, 106, 145, 24);
        row("SelPadCB", 392, 138, 145, 24);
        row("SelKeyBehavior", 392, 40, 145, 24);
    }

    void geometry() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        BareWindow bare;
        QWidget* widget = bare.window.findChild<QWidget*>(name);
        // QVERIFY2 leaves the test on failure, so a renamed widget is reported by name and never
        // reaches the access through a null pointer below.
        QVERIFY2(widget, qPrintable(name));
        QCOMPARE(widget->geometry(), rect);
    }

    // Right after start the selection frame is parked, sized around Label31.
    void frameParkedAtStart() {
        StartedWindow window;
        // The frame goes one pixel beyond Label31 on each side. The label is 46 by 36 at top 139,
        // which gives 48 by 38 at top 138. With its left edge at -100 the frame ends at -52,
        // outside the visible area.
        QCOMPARE(Ui(*window).Panel2->geometry(), QRect(-100, 138, 48, 38));
    }

    // The window's lists hold the items of the panels' table, whole and in order.
    void editorItems_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("items");
        // The expected items come from the settings table itself, so a list in the window that
        // drifts away from the table fails here.
        const auto row = [](const char* name, FieldId field) {
            QStringList items;
            for (const std::string& item : ListItems(SettingOf(field).Editor)) items << QString::fromStdString(item);
            QTest::newRow(name) << QString::fromLatin1(name) << items;
        };
        row("SelSceneMIDICh", FieldId::SceneMIDICh);
        row("SelPianoKeyCh", FieldId::PianoKeyCh);
        row("SelKeyVelocityCurve", FieldId::KeyVelocityCurve);
        row("SelPadVelocityCurve", FieldId::PadVelocityCurve);
        row("SelMIDICh", FieldId::MIDICh);
        row("SelKonbEnable", FieldId::KonbEnable);
        row("SelPadAssignType", FieldId::PadAssignType);
        row("SelPadBehavior", FieldId::PadBehavior);
        row("SelPadMIDICh", FieldId::PadMIDICh);
        row("SelPadCR", FieldId::PadCR);
        row("SelPadCG", FieldId::PadCG);
        row("SelPadCB", FieldId::PadCB);
        row("SelKeyAssignType", FieldId::KeyAssignType);
        row("SelKeyBehavior", FieldId::KeyBehavior);
        QStringList modes;
        // A string_view need not end in a null character, so its length is passed along with the
        // pointer.
        for (const std::string_view mode : DisplayModeItems)
            modes << QString::fromLatin1(mode.data(), static_cast<qsizetype>(mode.size()));
        QTest::newRow("SelDisp") << QStringLiteral("SelDisp") << modes;
    }

    void editorItems() {
        QFETCH(QString, name);
        QFETCH(QStringList, items);
        BareWindow bare;
        auto* list = bare.window.findChild<DropDownList*>(name);
        QVERIFY(list);
        // Without this check an empty table and an empty list would agree with each other and the
        // test would pass having compared nothing.
        QVERIFY(!items.isEmpty());
        // Comparing the counts first keeps the loop below from asking the list for an item it does
        // not have.
        QCOMPARE(list->count(), items.size());
        for (int i = 0; i < items.size(); ++i) QCOMPARE(list->ItemText(i), items[i]);
    }

    // What the display selector offers, as the user reads it.
    void displayModes() {
        BareWindow bare;
        // The texts are spelt out here because the SelDisp row of editorItems takes its
        // expectation from the same table as the window, so it would not notice a wrong word in
        // that table.
        QCOMPARE(bare.ui.SelDisp->count(), 8);
        QCOMPARE(bare.ui.SelDisp->ItemText(0), QStringLiteral("MIDI Channel"));
        QCOMPARE(bare.ui.SelDisp->ItemText(2), QStringLiteral("CC/Note Number"));
        QCOMPARE(bare.ui.SelDisp->ItemText(7), QStringLiteral("On Value"));
    }

    void numberRanges_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        // Qt Test turns a plain character literal into a QString when it is streamed into a row,
        // so it fits the QString column.
        QTest::newRow("EditBendSpeed") << "EditBendSpeed" << 1 << 4;
        // The only range here that reaches below zero, with as many steps down as up.
        QTest::newRow("EditKeyTrans") << "EditKeyTrans" << -12 << 12;
        QTest::newRow("EditKeyConstVelocity") << "EditKeyConstVelocity" << 0 << 127;
        QTest::newRow("EditKonbCCNumber") << "EditKonbCCNumber" << 0 << 127;
        QTest::newRow("EditPadOFFValue") << "EditPadOFFValue" << 0 << 127;
        QTest::newRow("EditKeyONValue") << "EditKeyONValue" << 0 << 127;
    }

    void numberRanges() {
        QFETCH(QString, name);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        BareWindow bare;
        auto* field = bare.window.findChild<NumberField*>(name);
        QVERIFY(field);
        // Both limits are inclusive values that the field may hold, so 0 to 127 covers the 128
        // values of a MIDI data byte.
        QCOMPARE(field->Minimum(), minimum);
        QCOMPARE(field->Maximum(), maximum);
        QCOMPARE(field->cursor().shape(), Qt::SizeVerCursor);
    }

    void captions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("lime");
        // The last argument picks the text colour, true for lime and false for black. The rows are
        // a sample, chosen to touch every kind of control.
        const auto row = [](int number, int left, int top, int width, int height, bool lime) {
            const QString name = QStringLiteral("Label%1").arg(number);
            QTest::newRow(qPrintable(name)) << name << QRect(left, top, width, height) << lime;
        };
        row(31, 168, 139, 46, 36, true);   // group 1
        row(34, 343, 139, 46, 36, true);   // group 4
        row(35, 168, 40, 46, 36, true);    // knob 1
        row(36, 226, 40, 46, 36, true);    // knob 2
        row(40, 226, 96, 46, 36, true);    // slider 2
        row(42, 343, 96, 46, 36, true);    // slider 4
        // Pad p is Label(42 + p), so pad 8 is Label50.
        row(43, 404, 43, 65, 46, false);   // pad 1
        row(45, 573, 43, 66, 46, false);   // pad 3
        row(47, 404, 104, 65, 46, false);  // pad 5
        row(50, 658, 104, 65, 46, false);  // pad 8
        // Key n is Label(50 + n). White keys carry black text at top 279, black keys lime text
        // higher up at top 202, so a key given the wrong colour also shows up as a wrong position.
        row(51, 71, 279, 39, 49, false);   // key 1, white
        row(52, 88, 202, 42, 48, true);    // key 2, black
        row(56, 201, 279, 39, 49, false);  // key 6, white
        row(57, 217, 202, 42, 48, true);   // key 7, black
        row(63, 375, 279, 39, 49, false);  // key 13, white
        row(68, 505, 279, 39, 49, false);  // key 18, white
        row(73, 619, 202, 42, 48, true);   // key 23, black
        row(74, 635, 279, 39, 49, false);  // key 24, white
        row(75, 679, 279, 39, 49, false);  // key 25, white
    }

    void captions() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(bool, lime);
        BareWindow bare;
        auto* caption = bare.window.findChild<OverlayCaption*>(name);
        QVERIFY(caption);
        QCOMPARE(caption->geometry(), rect);
        QCOMPARE(caption->palette().color(QPalette::WindowText), lime ? QColor(0, 255, 0) : QColor(Qt::black));
        QCOMPARE(caption->font().pixelSize(), 14);
        QCOMPARE(caption->cursor().shape(), Qt::PointingHandCursor);
    }

    void captionArrays() {
        StartedWindow window;
        TFormMain& form = *window;
        // OverlayLabels runs through the captions without a gap, so index i is Label(31 + i). Code
        // that turns an index into a caption relies on this order.
        for (int i = 0; i < OverlayLabelCount; ++i)
            QCOMPARE(Ui(form).OverlayLabels[i]->objectName(), QStringLiteral("Label%1").arg(31 + i));
        // The arrays for each kind are consecutive stretches of the same captions: groups from
        // Label31, knobs from 35, sliders up to 42, pads from 43 and keys from 51 to 75. Checking
        // first or last entries pins down where a stretch lies.
        QCOMPARE(Ui(form).GroupLabels[0]->objectName(), QStringLiteral("Label31"));
        QCOMPARE(Ui(form).KnobLabels[0]->objectName(), QStringLiteral("Label35"));
        QCOMPARE(Ui(form).SliderLabels[3]->objectName(), QStringLiteral("Label42"));
        QCOMPARE(Ui(form).PadLabels[0]->objectName(), QStringLiteral("Label43"));
        QCOMPARE(Ui(form).KeyLabels[0]->objectName(), QStringLiteral("Label51"));
        QCOMPARE(Ui(form).KeyLabels[24]->objectName(), QStringLiteral("Label75"));
        for (int n = 0; n < SceneCount; ++n)
            QCOMPARE(Ui(form).SceneButtons[n]->objectName(), QStringLiteral("SceneButton%1").arg(n + 1));
    }

    // Later in the list is higher on the screen; the inputs lie above every graphic item.
    void stacking() {
        StartedWindow window;
        // Qt paints sibling widgets in the order of the parent's child list, so a position in this
        // list is also a position in the stack.
        const QObjectList children = window->centralWidget()->children();
        const auto place = [&](const char* name) {
            return children.indexOf(window->findChild<QWidget*>(QLatin1String(name)));
        };
        const char* order[] = {"Image1", "Panel2", "Shape1", "Label2", "Label31", "Label75", "ProgressBar1"};
        // Comparing neighbours is enough, because a chain of smaller-than relations fixes the
        // whole order. The loop starts at 1 so that order[i - 1] exists.
        for (std::size_t i = 1; i < std::size(order); ++i) QVERIFY2(place(order[i - 1]) < place(order[i]), order[i]);
        // ProgressBar1 ends the chain above, so an input that lies above it lies above everything
        // in the chain.
        for (const char* input : {"ControlList", "SelDisp", "Panel1", "PanelCommon", "PanelKey"})
            QVERIFY2(place(input) > place("ProgressBar1"), input);
    }

    void tabOrder() {
        StartedWindow window;
        TFormMain& form = *window;
        // The next widget that Tab can reach, panels shown or not.
        const auto nextStop = [](QWidget* widget) {
            // Steps along Qt's focus chain, passing widgets that Tab does not stop at and those
            // that hand their focus to a proxy. Visibility is ignored on purpose: real Tab presses
            // skip hidden widgets and could not show the order inside the panels that are not on
            // screen.
            do widget = widget->nextInFocusChain();
            while (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy());
            return widget;
        };
        // The order forms a ring: the list, the editors panel by panel, the display selector, the
        // four scene buttons and back to the list. The casts give both sides of the comparison the
        // same type.
        QCOMPARE(nextStop(Ui(form).ControlList), static_cast<QWidget*>(Ui(form).EditSceneName));
        QCOMPARE(nextStop(Ui(form).EditSceneName), static_cast<QWidget*>(Ui(form).SelSceneMIDICh));
        QCOMPARE(nextStop(Ui(form).EditPadConstVelocity), static_cast<QWidget*>(Ui(form).SelMIDICh));
        // The spin button beside this field has no focus policy, so Tab goes straight on to the
        // next editor.
        QCOMPARE(nextStop(Ui(form).EditPadCCNumber), static_cast<QWidget*>(Ui(form).EditPadONValue));
        QCOMPARE(nextStop(Ui(form).SelKeyBehavior), static_cast<QWidget*>(Ui(form).SelDisp));
        QWidget* previous = Ui(form).SelDisp;
        for (SceneButton* button : Ui(form).SceneButtons) {
            QCOMPARE(nextStop(previous), static_cast<QWidget*>(button));
            previous = button;
        }
        // After the loop previous is the last scene button, and this step closes the ring.
        QCOMPARE(nextStop(previous), static_cast<QWidget*>(Ui(form).ControlList));
        QCOMPARE(Ui(form).RxSpinButton1->focusPolicy(), Qt::NoFocus);
    }

    // A screen reader names each editor by the caption beside it.
    void editorsNamedByTheirCaptions() {
        StartedWindow window;
        int named = 0;
        for (QWidget* panel : Ui(*window).Panels()) {
            // Only direct children are wanted, so that labels and inner widgets inside a composite
            // editor are not taken for captions or editors of the panel.
            for (auto* caption : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                QVERIFY2(caption->buddy(), qPrintable(caption->text()));
                QCOMPARE(caption->buddy()->accessibleName(), caption->text());
                ++named;
            }
            // The loop over the captions cannot notice an editor that has no caption at all. This
            // one starts from the editors, so such an editor fails for want of a name.
            for (QWidget* editor : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!qobject_cast<QLabel*>(editor))
                    QVERIFY2(!editor->accessibleName().isEmpty(), qPrintable(editor->objectName()));
            }
        }
        // Guards against a pass without work: if the panels had no captions, the loop above would
        // have checked nothing.
        QVERIFY(named > 0);
        QCOMPARE(Ui(*window).EditKonbCCNumber->accessibleName(), QStringLiteral("CC Number"));
        // The display selector and the control list lie outside the panels, so the loops do not
        // reach them. Their names match the texts of StaticText1 and Label2.
        QCOMPARE(Ui(*window).SelDisp->accessibleName(), QStringLiteral("Display Select"));
        QCOMPARE(Ui(*window).ControlList->accessibleName(), QStringLiteral("CONTROL"));
    }

    void accessibleCaptions_data() {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("name");
        // clang-format off
        QTest::newRow("knob") << "Label35" << "Knob-1: CC 21";
        // The spoken name joins the control's name from the list and its caption. The caption's
        // two lines become one, so "CC#" above "34" is read as "CC 34".
        QTest::newRow("slider") << "Label42" << "Slider-4: CC 34";
        QTest::newRow("group") << "Label31" << "Group Common-1: Global";
        QTest::newRow("pad") << "Label43" << "Trigger Pad-1: CC 41";
        QTest::newRow("key") << "Label75" << "Key-25: CC 84";
        QTest::newRow("scene button") << "SceneButton1" << "Scene 1: FIRST";
        // A scene without a name leaves out the colon as well, so nothing is left dangling after
        // the number.
        QTest::newRow("scene button without a name") << "SceneButton4" << "Scene 4";
        // clang-format on
    }

    void accessibleCaptions() {
        QFETCH(QString, widget);
        QFETCH(QString, name);
        // The numbers and scene names in these texts come from the defaults file, so the window
        // has to have gone through its start.
        StartedWindow window;
        auto* target = window->findChild<QWidget*>(widget);
        QVERIFY(target);
        QCOMPARE(target->accessibleName(), name);
    }

    void picture_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("read");
        QTest::newRow("device picture") << ":/pictures/device.jpg" << 1.0 << true;
        QTest::newRow("device picture, high density") << ":/pictures/device.jpg" << 2.0 << true;
        QTest::newRow("missing") << ":/pictures/none.jpg" << 1.0 << false;
    }

    // Stretched into the frame whatever its own proportions; none when missing.
    void picture() {
        QFETCH(QString, file);
        QFETCH(qreal, ratio);
        QFETCH(bool, read);
        const QPixmap picture = StretchedPicture(file, QSize(713, 306), ratio);
        QCOMPARE(!picture.isNull(), read);
        // A missing file gives a null pixmap, which has no size worth comparing, so the row ends
        // here as passed.
        if (!read) return;
        // The pixmap holds the frame's size times the ratio in real pixels: 713 by 306 at ratio 2
        // is 1426 by 612. The next line checks that it still counts as 713 by 306 when laid out.
        QCOMPARE(picture.size(), QSize(713, 306) * ratio);
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(713, 306));
    }

    void centring_data() {
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("expected");
        // Half of the free space goes before the frame: (1920 - 800) / 2 = 560 and (1040 - 600) /
        // 2 = 220.
        QTest::newRow("centred") << QRect(0, 0, 1920, 1040) << QSize(800, 600) << QPoint(560, 220);
        // 201 and 101 pixels are left over, and integer halves give 100 and 50.
        QTest::newRow("odd rest rounds down") << QRect(0, 0, 1001, 701) << QSize(800, 600) << QPoint(100, 50);
        // The origin of the work area is added to the halves: 100 + 100 = 200 and 40 + 100 = 140.
        QTest::newRow("work area offset") << QRect(100, 40, 1000, 800) << QSize(800, 600) << QPoint(200, 140);
        // The two axes are settled separately. The width lacks 100 pixels, so the left edge stays
        // at the area's 10 and the title bar's start remains reachable, while the height is still
        // centred at 200.
        QTest::newRow("too narrow") << QRect(10, 0, 700, 1000) << QSize(800, 600) << QPoint(10, 200);
        QTest::newRow("too low") << QRect(0, 30, 1000, 500) << QSize(800, 600) << QPoint(100, 30);
        QTest::newRow("exact fit") << QRect(5, 6, 800, 600) << QSize(800, 600) << QPoint(5, 6);
    }

    void centring() {
        QFETCH(QRect, workArea);
        QFETCH(QSize, frame);
        QFETCH(QPoint, expected);
        QCOMPARE(CentredPosition(workArea, frame), expected);
    }

    void centredOnScreen() {
        StartedWindow window;
        // A window manager may place and frame the window only some time after it is shown, so the
        // comparison is repeated until it holds or times out. Both sides are evaluated anew each
        // time, since the frame's size can still change.
        QTRY_COMPARE(window->frameGeometry().topLeft(),
                     CentredPosition(window->screen()->availableGeometry(), window->frameGeometry().size()));
    }

    void menu_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        // clang-format off
        QTest::newRow("New1") << "New1" << "&File" << "&New" << "Ctrl+N";
        QTest::newRow("Open1") << "Open1" << "&File" << "&Open" << "Ctrl+O";
        QTest::newRow("Save1") << "Save1" << "&File" << "&Save" << "Ctrl+S";
        QTest::newRow("Saveas1") << "Saveas1" << "&File" << "Save &as" << "Ctrl+Alt+S";
        QTest::newRow("Quit1") << "Quit1" << "&File" << "&Quit" << "Ctrl+Q";
        QTest::newRow("Copy1") << "Copy1" << "&Edit" << "&Copy" << "Ctrl+C";
        QTest::newRow("Peast1") << "Peast1" << "&Edit" << "&Paste" << "Ctrl+V";
        QTest::newRow("ReadSceneData1") << "ReadSceneData1" << "&Communication" << "&Read Scene Data" << "Ctrl+L";
        QTest::newRow("SendSceneData1") << "SendSceneData1" << "&Communication" << "&Send Scene Data" << "Ctrl+T";
        QTest::newRow("About1") << "About1" << "&Help" << "&About" << "Ctrl+H";
        // clang-format on
    }

    void menu() {
        QFETCH(QString, name);
        QFETCH(QString, menu);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        StartedWindow window;
        auto* action = window->findChild<QAction*>(name);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        // PortableText gives the same spelling on every platform and in every language, where the
        // native form would differ.
        QCOMPARE(action->shortcut().toString(QKeySequence::PortableText), shortcut);
        bool inMenu = false;
        for (QAction* top : window->menuBar()->actions()) {
            // An action found by name could still be missing from the menu, so its place is
            // checked as well. The caption is compared first, and only the matching entry is asked
            // for its menu.
            if (top->text() == menu && top->menu()->actions().contains(action)) inMenu = true;
        }
        QVERIFY(inMenu);
    }

    // The File menu keeps its items in their order, the separator right
    // before Quit; the newer items sit between them.
    void separatorBeforeQuit() {
        StartedWindow window;
        FormMainUi& ui = Ui(*window);
        const QList<QAction*> items = ui.File1->actions();
        // Four file actions, the separator and Quit make six. The check also keeps the index
        // size() - 2 within the list.
        QVERIFY(items.size() >= 6);
        QVERIFY(items[items.size() - 2]->isSeparator());
        QCOMPARE(items[items.size() - 2], ui.N1);
        QCOMPARE(items.last(), ui.Quit1);
        QList<QAction*> original;
        // Picks out the four named actions in the order they have in the menu, so other items may
        // stand among them without failing the test.
        for (QAction* item : items)
            if (item == ui.New1 || item == ui.Open1 || item == ui.Save1 || item == ui.Saveas1) original << item;
        QCOMPARE(original, (QList<QAction*>{ui.New1, ui.Open1, ui.Save1, ui.Saveas1}));
    }

    // Ctrl+C and Ctrl+V are the menu's, also inside the editors, which then
    // neither copy nor paste text.
    void shortcutsWinOverEditors_data() {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("key");
        // clang-format off
        QTest::newRow("paste in the scene name") << "EditSceneName" << "Peast1" << int(Qt::Key_V);
        QTest::newRow("copy in the scene name") << "EditSceneName" << "Copy1" << int(Qt::Key_C);
        QTest::newRow("paste in a number field") << "EditKeyTrans" << "Peast1" << int(Qt::Key_V);
        QTest::newRow("copy in a number field") << "EditBendSpeed" << "Copy1" << int(Qt::Key_C);
        QTest::newRow("copy in the list") << "ControlList" << "Copy1" << int(Qt::Key_C);
        // clang-format on
    }

    void shortcutsWinOverEditors() {
        QFETCH(QString, editor);
        QFETCH(QString, action);
        QFETCH(int, key);
        StartedWindow window;
        // A known text on the clipboard reveals both mistakes: an editor that pastes would take in
        // "pasted", and one that copies would replace it.
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        // Shortcuts and keyboard focus work only in the active window, so the key must not be sent
        // before the window is active.
        QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
        QWidget* target = window->findChild<QWidget*>(editor);
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());
        const QString before = Ui(*window).EditSceneName->Text() + Ui(*window).EditKeyTrans->Text();
        QSignalSpy triggered(window->findChild<QAction*>(action), &QAction::triggered);
        // The key goes to the widget that really holds the focus. hasFocus() also answers for a
        // focus proxy, so this may be another widget than target.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
        // Exactly one trigger: none would mean that the editor swallowed the key.
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(Ui(*window).EditSceneName->Text() + Ui(*window).EditKeyTrans->Text(), before);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("pasted"));
    }

    void fullStop_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("letter") << "File not found" << "File not found.";
        QTest::newRow("digit") << "I/O error 5" << "I/O error 5.";
        QTest::newRow("full stop") << "Done." << "Done.";
        // The exclamation mark and the bracket have smaller character codes than the full stop,
        // the typographic quotation mark a larger one, and all three are kept. The rule therefore
        // cannot rest on comparing codes with the letters' range alone.
        QTest::newRow("exclamation mark sorts before") << "Stop!" << "Stop!";
        QTest::newRow("bracket sorts before") << "(none)" << "(none)";
        QTest::newRow("a translation's closing quotation mark") << "Datei nicht gefunden.\n\u201e/a\u201c"
                                                                << "Datei nicht gefunden.\n\u201e/a\u201c";
        QTest::newRow("a full-width full stop") << "\u898b\u3064\u304b\u308a\u307e\u305b\u3093\u3002"
                                                << "\u898b\u3064\u304b\u308a\u307e\u305b\u3093\u3002";
        QTest::newRow("a letter of another script") << "\u30d5\u30a1\u30a4\u30eb" << "\u30d5\u30a1\u30a4\u30eb.";
        // An empty message has no last character to look at and stays empty, so no lone full stop
        // appears.
        QTest::newRow("empty") << "" << "";
        // clang-format on
    }

    void fullStop() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(WithFullStop(message), shown);
    }

    // An error ends the handler; what it did before stays done.
    void errorReport() {
        ScriptedPrompts prompts;
        // The scripted answer that closes the one prompt expected.
        prompts.answers << Prompts::Answer::Ok;
        int done = 0;
        RunReported(nullptr, prompts, [&] {
            done = 1;
            // Thrown after done is set, so the test can tell work kept from work undone. The
            // exception must not leave RunReported, or the checks below would not be reached.
            throw FileError("File access denied", 13);
        });
        QCOMPARE(done, 1);
        // Checked before asked[0] is read, and it also rules out a second report of the same
        // error.
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].kind, Prompts::Kind::Error);
        QCOMPARE(prompts.asked[0].caption, QStringLiteral("Pavox Nubi"));
        // The message gains its full stop on the way to the prompt, and the number 13 passed with
        // the error does not appear in it.
        QCOMPARE(prompts.asked[0].text, QStringLiteral("File access denied."));
        QCOMPARE(prompts.asked[0].buttons, Prompts::Buttons::Ok);
    }

    void filesFromDataFolder() {
        StartedWindow window({.inDataFolder = true});
        QVERIFY(window.prompts.asked.isEmpty());
        QCOMPARE(Ui(*window).SceneButton2->text(), QStringLiteral("SECOND"));
        // One name for each MIDI note from 0 to 127.
        QCOMPARE(window->Notes().Count(), 128);
    }

    // Without DefPara.ini the user is told, NotePara.ini is not read, and the
    // editor works on zero defaults.
    void missingDefaults() {
        // Only the defaults file is left out. The single scripted answer fits the single prompt,
        // although two files are normally read.
        StartedWindow window({.defaults = std::nullopt, .answers = {Prompts::Answer::Ok}});
        QCOMPARE(window.prompts.asked.size(), 1);
        QCOMPARE(window.prompts.asked[0].kind, Prompts::Kind::Error);
        const QString path = QDir(window.folder.path()).absoluteFilePath(QStringLiteral("DefPara.ini"));
        QCOMPARE(window.prompts.asked[0].text, QStringLiteral("Cannot open file \"%1\". File not found.").arg(path));
        QCOMPARE(window->Notes().Count(), 0);
        QVERIFY(Ui(*window).PanelCommon->isVisible());
        QVERIFY(!window->Document().Modified());
        QCOMPARE(Ui(*window).SceneButton1->text(), QString());
        // A zero default lies below this field's range of 1 to 4, and the field shows 1.
        QCOMPARE(Ui(*window).EditBendSpeed->Text(), QStringLiteral("1"));
        QCOMPARE(window.Caption(QStringLiteral("Label35"))->Caption(), QStringLiteral("---"));
        QCOMPARE(window.Caption(QStringLiteral("Label43"))->Caption(), QStringLiteral("---"));

        // Still an editor: a pad switched to "Note" shows its number, as no name exists.
        window.Select(13);
        // Index 2 of the assign type is "Note", the same value that the tests below write straight
        // into the record.
        Pick(Ui(*window).SelPadAssignType, 2);
        QCOMPARE(Ui(*window).EditPadCCNumber->Text(), QStringLiteral("0"));
        QCOMPARE(window.Caption(QStringLiteral("Label43"))->Caption(), QStringLiteral("Note\r0"));
        // A text set in the field reaches both the scene record and the caption, even with no note
        // names to look it up in.
        Ui(*window).EditPadCCNumber->SetText(QStringLiteral("7"));
        QCOMPARE(window.Record().PadCCNumber[0], 7);
        QCOMPARE(window.Caption(QStringLiteral("Label43"))->Caption(), QStringLiteral("Note\r7"));
        // With an empty name list the spin button has no name to step to: the field goes from "7"
        // to empty text and the record to 0.
        emit Ui(*window).RxSpinButton1->TopClick();
        QCOMPARE(Ui(*window).EditPadCCNumber->Text(), QString());
        QCOMPARE(window.Record().PadCCNumber[0], 0);
    }

    void missingNotes() {
        StartedWindow window({.notes = std::nullopt, .answers = {Prompts::Answer::Ok}});
        QCOMPARE(window.prompts.asked.size(), 1);
        const QString path = QDir(window.folder.path()).absoluteFilePath(QStringLiteral("NotePara.ini"));
        QCOMPARE(window.prompts.asked[0].text, QStringLiteral("Cannot open file \"%1\". File not found.").arg(path));
        // The defaults were read all the same, so the failure with the notes does not cost the
        // scene names.
        QCOMPARE(Ui(*window).SceneButton1->text(), QStringLiteral("FIRST"));
        // The record is written directly, past the panel's editor, so the captions have to be
        // refreshed by hand. Index 2 is the third pad, whose default number is 41 + 2 = 43.
        window.Record().PadAssignType[2] = 2;
        window->RefreshOverlay(2);
        QCOMPARE(window.Caption(QStringLiteral("Label45"))->Caption(), QStringLiteral("Note\r43"));
    }

    // A note without a name is shown as its number and kept as it is.
    void shortNoteFile() {
        // The file names the notes 0 to 41 only, which puts the end of the names right between the
        // first pad's 41 and the second pad's 42.
        StartedWindow window({.notes = NoteFile(42)});
        QVERIFY(window.prompts.asked.isEmpty());
        // Pad p holds 41 + p, so the eight pads cover 41 to 48, and only the first of them has a
        // name to show.
        for (int p = 0; p < 8; ++p) window.Record().PadAssignType[p] = 2;
        window->RefreshOverlay(2);
        QCOMPARE(window.Caption(QStringLiteral("Label43"))->Caption(), QStringLiteral("Note\rF2"));  // 41
        QCOMPARE(window.Caption(QStringLiteral("Label44"))->Caption(), QStringLiteral("Note\r42"));
        QCOMPARE(window.Caption(QStringLiteral("Label50"))->Caption(), QStringLiteral("Note\r48"));
        // Row 20 is the eighth pad, 13 + 7. Showing a note without a name in the panel must not
        // change it, which the record's 48 confirms.
        window.Select(20);
        QCOMPARE(Ui(*window).EditPadCCNumber->Text(), QStringLiteral("48"));
        QCOMPARE(window.Record().PadCCNumber[7], 48);
        window.Select(13);
        QCOMPARE(Ui(*window).EditPadCCNumber->Text(), QStringLiteral("F2"));
        QCOMPARE(window.Record().PadCCNumber[0], 41);
    }
};

// Supplies main() with a QApplication and runs the class. The .moc include below is needed because
// the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(FormMainStartupTest)
#include "FormMainStartupTest.moc"
