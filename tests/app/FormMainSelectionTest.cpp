// Selecting control-list entries: panels, loads, highlight, frame; a selection never sets Modified.
#include "tests/app/FormMainFixture.h"

#include <QApplication>
#include <QFrame>
#include <QImage>

using namespace nubi;
using namespace nubi::testing;

namespace {

// Only the visible one of the five panels, or "" for none.
QString VisiblePanel(TFormMain& form) {
    // The names are joined, so two panels visible at once give a text that equals no expected name
    // and fail the comparison. isVisible() also needs the window itself to be shown, which
    // StartedWindow has done.
    QString shown;
    for (QWidget* panel : Ui(form).Panels()) {
        if (panel->isVisible()) shown += panel->objectName();
    }
    return shown;
}

// Returns the names of all highlighted captions, so that a test also notices an old highlight that
// was not taken away.
QStringList Highlighted(TFormMain& form) {
    QStringList names;
    for (OverlayCaption* caption : Ui(form).OverlayLabels) {
        if (caption->IsHighlighted()) names << caption->objectName();
    }
    return names;
}

}  // namespace

// Most tests write values into the record first and then select, because a load reads the record
// at the moment of the selection. Each test has a window of its own, whose list starts at entry 0
// with scene 1 current.
class FormMainSelectionTest : public QObject {
    Q_OBJECT

private slots:
    void entries_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("kind");
        // Both ends belong to the range. The kind is passed on as an int because the column is
        // declared so.
        struct Range {
            int first, last;
            const char* panel;
            ControlKind kind;
        };
        // The ranges join without gaps and cover entries 0 to 45. Knobs and sliders share
        // PanelKonb, so for them the kind alone tells the two apart.
        const Range ranges[] = {{0, 0, "PanelCommon", KindCommon}, {1, 4, "PanelGroup", KindGroup},
                                {5, 8, "PanelKonb", KindKnob},     {9, 12, "PanelKonb", KindSlider},
                                {13, 20, "PanelPad", KindPad},     {21, 45, "PanelKey", KindKey}};
        for (const Range& range : ranges) {
            for (int entry = range.first; entry <= range.last; ++entry)
                QTest::addRow("%d", entry) << entry << QString::fromLatin1(range.panel) << int(range.kind);
        }
    }

    void entries() {
        QFETCH(int, entry);
        QFETCH(QString, panel);
        QFETCH(int, kind);
        StartedWindow window;
        TFormMain& form = *window;
        // Coming from elsewhere, so that the highlight has to move.
        window.Select(entry == 30 ? 31 : 30);
        // For entry 0 the stop before this was entry 30, which is why Label60 is the caption
        // expected below.
        window.Select(entry);
        QCOMPARE(VisiblePanel(form), panel);
        QCOMPARE(int(Probe(form).SelectedKind()), kind);
        QVERIFY(Ui(form).Panel2->isVisible());
        // The common entry has no caption on the picture. The highlight goes and the frame is
        // moved out of sight to the left, yet SelectedLabel keeps pointing to the last caption.
        if (entry == 0) {
            QVERIFY(Highlighted(form).isEmpty());
            QCOMPARE(Probe(form).SelectedLabel()->objectName(), QStringLiteral("Label60"));  // the last one highlighted
            QCOMPARE(Ui(form).Panel2->x(), -100);
        } else {
            // Caption names run 30 ahead of the entries: entry 1 is Label31 and entry 45 is
            // Label75.
            const QString caption = QStringLiteral("Label%1").arg(30 + entry);
            QCOMPARE(Highlighted(form), QStringList{caption});
            QCOMPARE(Probe(form).SelectedLabel()->objectName(), caption);
            // The frame stands one pixel outside the caption on each side.
            QCOMPARE(Ui(form).Panel2->geometry(), window.Caption(caption)->geometry().adjusted(-1, -1, 1, 1));
        }
        // This holds for entry 0 as well, because the hidden frame keeps the height it had around
        // Label60.
        QCOMPARE(Ui(form).Panel2->height(), Probe(form).SelectedLabel()->height() + 2);
    }

    void knobTwo() {
        StartedWindow window;
        window.Select(6);
        QCOMPARE(Probe(*window).SelectedKind(), KindKnob);
        QCOMPARE(Probe(*window).SelectedLabel()->geometry(), QRect(226, 40, 46, 36));
        // One pixel more on each side turns 226, 40, 46, 36 into 225, 39, 48, 38.
        QCOMPARE(Ui(*window).Panel2->geometry(), QRect(225, 39, 48, 38));
        QCOMPARE(Ui(*window).SelKonbEnable->Index(), 1);
        // The defaults number the knobs from CC 21 on, so knob 2 has 22.
        QCOMPARE(Ui(*window).EditKonbCCNumber->Text(), QStringLiteral("22"));
        QCOMPARE(Ui(*window).EditKonbURValue->Text(), QStringLiteral("120"));
        QCOMPARE(Ui(*window).EditKonbLLValue->Text(), QStringLiteral("5"));
        QVERIFY(Ui(*window).EditKonbCCNumber->isEnabled());
    }

    void sliderThree() {
        StartedWindow window;
        // Entry 11 is slider 3, index 2. It is switched off before the selection, so that the load
        // finds it off.
        window.Record().SliderEnable[2] = 0;
        window.Select(11);
        QCOMPARE(Probe(*window).SelectedKind(), KindSlider);
        QCOMPARE(Probe(*window).SelectedLabel()->objectName(), QStringLiteral("Label41"));
        QCOMPARE(Ui(*window).SelKonbEnable->Index(), 0);
        // Sliders are edited in the knob's fields. A slider that is off still shows its numbers,
        // here 30 + 3.
        QCOMPARE(Ui(*window).EditKonbCCNumber->Text(), QStringLiteral("33"));
        QCOMPARE(Ui(*window).EditKonbURValue->Text(), QStringLiteral("110"));
        QVERIFY(!Ui(*window).EditKonbCCNumber->isEnabled());
        QVERIFY(!Ui(*window).EditKonbLLValue->isEnabled());
        // The switch itself stays enabled, or the user could not turn the slider on again.
        QVERIFY(Ui(*window).SelKonbEnable->isEnabled());
    }

    void groupFour() {
        StartedWindow window;
        window.Record().MIDICh[3] = 5;
        // The direct write would count as an unsaved change. Once it is marked as saved,
        // Modified() below speaks for the selection alone.
        window->Document().MarkSaved();
        window.Select(4);
        QCOMPARE(Ui(*window).SelMIDICh->Index(), 5);
        // The list index is the stored value, and its text is one higher: 5 shows as channel 6.
        QCOMPARE(Ui(*window).SelMIDICh->currentText(), QStringLiteral("6"));
        QVERIFY(!window->Document().Modified());
    }

    void padAndKeyLoads() {
        StartedWindow window;
        // Entry 15 is pad 3, index 2. With type 2, Note, the number 60 has to show as a name: 60 /
        // 12 - 1 gives octave 4 and the remainder 0 gives C.
        window.Record().PadAssignType[2] = 2;
        window.Record().PadCCNumber[2] = 60;
        window.Select(13);  // a Control Change pad before, so the type must be in place first
        window.Select(15);
        QCOMPARE(Ui(*window).SelPadAssignType->Index(), 2);
        QCOMPARE(Ui(*window).EditPadCCNumber->Text(), QStringLiteral("C4"));
        QCOMPARE(Ui(*window).EditPadONValue->Text(), QStringLiteral("100"));
        QCOMPARE(Ui(*window).SelPadBehavior->Index(), 1);
        QCOMPARE(Ui(*window).SelPadMIDICh->Index(), 9);
        QCOMPARE(Ui(*window).SelPadCR->Index(), 10);
        QCOMPARE(Ui(*window).SelPadCG->Index(), 20);
        QCOMPARE(Ui(*window).SelPadCB->Index(), 30);
        // A Note pad has no ON value to edit, although the field still shows the stored 100. Its
        // channel can be edited.
        QVERIFY(!Ui(*window).EditPadONValue->isEnabled());
        QVERIFY(Ui(*window).SelPadMIDICh->isEnabled());
        // The entry's handler read the note name back with the new pad's type.
        QCOMPARE(window.Record().PadCCNumber[2], 60);

        // Entry 25 is key 5, index 4, with CC 59 + 5 = 64. A key that is off shows its values but
        // locks the fields.
        window.Record().KeyAssignType[4] = 0;
        window.Select(25);
        QCOMPARE(Ui(*window).SelKeyAssignType->Index(), 0);
        QCOMPARE(Ui(*window).EditKeyCCNumber->Text(), QStringLiteral("64"));
        QCOMPARE(Ui(*window).EditKeyONValue->Text(), QStringLiteral("127"));
        QCOMPARE(Ui(*window).SelKeyBehavior->Index(), 0);
        QVERIFY(!Ui(*window).EditKeyCCNumber->isEnabled());
        QVERIFY(!Ui(*window).SelKeyBehavior->isEnabled());
    }

    void padWithoutAssignKeepsText() {
        StartedWindow window;
        window.Record().PadAssignType[1] = 0;
        window.Record().PadCCNumber[1] = 99;
        window.Select(13);
        // Pad 1 leaves its CC 40 + 1 in the number field, a text that differs from the 99 stored
        // for pad 2.
        QCOMPARE(Ui(*window).EditPadCCNumber->Text(), QStringLiteral("41"));
        window.Select(14);
        // A pad without assignment does not load its number, so the text of pad 1 stays. It must
        // not be written back either, or pad 2 would lose its 99 for 41.
        QCOMPARE(Ui(*window).EditPadCCNumber->Text(), QStringLiteral("41"));
        QCOMPARE(window.Record().PadCCNumber[1], 99);
        QVERIFY(!Ui(*window).EditPadCCNumber->isEnabled());
        QVERIFY(!Ui(*window).RxSpinButton1->isEnabled());
    }

    void commonLoads_data() {
        QTest::addColumn<int>("bendSpeed");
        QTest::addColumn<int>("keyTrans");
        QTest::addColumn<QString>("speedShown");
        QTest::addColumn<int>("speedStored");
        QTest::addColumn<QString>("transShown");
        QTest::addColumn<int>("transStored");
        // clang-format off
        QTest::newRow("lowest") << 0 << 13 << "1" << 0 << "0" << 13;
        // The speed shows one above the stored value, so 0 to 3 read 1 to 4. The transposition
        // shows 13 below it, so 1 to 25 read -12 to 12.
        QTest::newRow("highest") << 3 << 25 << "4" << 3 << "12" << 25;
        // A stored 0 would read -13. The load raises it to 1, shows -12 and stores the 1.
        QTest::newRow("transpose clamped") << 1 << 0 << "2" << 1 << "-12" << 1;
        QTest::newRow("speed clamped") << 9 << 1 << "4" << 3 << "-12" << 1;
        QTest::newRow("speed below") << -3 << 13 << "1" << 0 << "0" << 13;
        // clang-format on
    }

    void commonLoads() {
        QFETCH(int, bendSpeed);
        QFETCH(int, keyTrans);
        QFETCH(QString, speedShown);
        QFETCH(int, speedStored);
        QFETCH(QString, transShown);
        QFETCH(int, transStored);
        StartedWindow window;
        window.Record().BendSpeed = bendSpeed;
        window.Record().KeyTrans = keyTrans;
        // The list already stands on entry 0, and setting the same row again sends no signal. The
        // way over entry 1 makes the common panel load the values just written.
        window.Select(1);
        window.Select(0);
        QCOMPARE(Ui(*window).EditBendSpeed->Text(), speedShown);
        QCOMPARE(Ui(*window).EditKeyTrans->Text(), transShown);
        // The load writes the corrected value back, so record and editor agree afterwards.
        QCOMPARE(window.Record().KeyTrans, transStored);
        QCOMPARE(window.Record().BendSpeed, speedStored);
    }

    // A stored value outside a list's items selects nothing; the enabling
    // routine then gets -1.
    void valueOutsideItems() {
        StartedWindow window;
        // Value 16 shows as "Global" on a group caption, but the scene's own channel list has no
        // item at that index.
        window.Record().SceneMIDICh = 16;
        window.Record().KeyVelocityCurve = 7;
        window.Select(1);
        window.Select(0);
        QCOMPARE(Ui(*window).SelSceneMIDICh->Index(), -1);
        QCOMPARE(Ui(*window).SelKeyVelocityCurve->Index(), -1);
        // With no curve selected the field for the constant velocity is locked.
        QVERIFY(!Ui(*window).EditKeyConstVelocity->isEnabled());
        window.Record().PadAssignType[0] = 9;
        window.Select(13);
        QCOMPARE(Ui(*window).SelPadAssignType->Index(), -1);
        // An unknown type leaves the number field open, unlike No Assign, but locks the ON value
        // as Note does.
        QVERIFY(Ui(*window).EditPadCCNumber->isEnabled());
        QVERIFY(!Ui(*window).EditPadONValue->isEnabled());
    }

    void noEntry() {
        StartedWindow window;
        window.Select(7);
        // Row -1 clears the current entry of the list. The panel is hidden and the kind falls back
        // to KindCommon, while highlight and frame stay on knob 3, the last caption chosen.
        window.Select(-1);
        QCOMPARE(VisiblePanel(*window), QString());
        QCOMPARE(Probe(*window).SelectedKind(), KindCommon);
        QCOMPARE(Highlighted(*window), QStringList{QStringLiteral("Label37")});
        QCOMPARE(Ui(*window).Panel2->geometry(),
                 window.Caption(QStringLiteral("Label37"))->geometry().adjusted(-1, -1, 1, 1));
    }

    void captionClick_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("entry");
        // The rows take the first and the last caption and two between them. The entry is the
        // number in the name less 30.
        QTest::newRow("Label31") << "Label31" << 1;
        QTest::newRow("Label36") << "Label36" << 6;
        QTest::newRow("Label50") << "Label50" << 20;
        QTest::newRow("Label75") << "Label75" << 45;
    }

    void captionClick() {
        QFETCH(QString, caption);
        QFETCH(int, entry);
        StartedWindow window;
        QTest::mouseClick(window.Caption(caption), Qt::LeftButton);
        // The click sets the row of the list, and the checks below expect the same state as after
        // a selection made there.
        QCOMPARE(Ui(*window).ControlList->currentRow(), entry);
        QCOMPARE(Probe(*window).SelectedLabel()->objectName(), caption);
        QCOMPARE(Highlighted(*window), QStringList{caption});
        QCOMPARE(Ui(*window).Panel2->geometry(), window.Caption(caption)->geometry().adjusted(-1, -1, 1, 1));
        // The expected kind comes from the program's own KindOfEntry; entries() is the test that
        // compares kinds with a table written by hand.
        QCOMPARE(int(Probe(*window).SelectedKind()), int(KindOfEntry(entry)));
    }

    // A selected pad is marked as strongly as a selected knob: the highlight
    // covers most of its caption, its light still shows as a ring, and an
    // unselected pad shows no highlight at all.
    void selectedPadStandsOut() {
        StartedWindow window;
        // As the window shows it, over the picture: a caption's own grab
        // would fill it with its background colour, highlighted or not.
        const auto share = [&window](QWidget* caption, const QColor& colour) {
            // The caption's geometry is taken as a part of the central widget, so the grab holds
            // the picture behind the caption as well as the caption.
            const QImage image = window->centralWidget()->grab(caption->geometry()).toImage();
            int count = 0;
            // Only pixels of exactly this colour count; blended ones at the edges do not.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) count += QColor(image.pixel(x, y)) == colour;
            // The cast comes before the division, which in integers would give 0 for any partly
            // covered caption. The size is the image's own, so the share also holds where the
            // display is scaled.
            return double(count) / (image.width() * image.height());
        };
        const QColor highlight = OverlayCaption::HighlightColour();
        OverlayCaption* knob = window.Caption(QStringLiteral("Label35"));
        OverlayCaption* pad = window.Caption(QStringLiteral("Label43"));
        OverlayCaption* otherPad = window.Caption(QStringLiteral("Label44"));
        QTest::mouseClick(knob, Qt::LeftButton);
        // This has to be measured before the pad is clicked, since the click takes the highlight
        // from the knob.
        const double knobShare = share(knob, highlight);
        QTest::mouseClick(pad, Qt::LeftButton);
        QCOMPARE(Probe(*window).SelectedLabel(), pad);
        const double padShare = share(pad, highlight);
        QVERIFY2(knobShare > 0.6, qPrintable(QString::number(knobShare)));
        // The pad is judged against the knob: with a knob share of 0.8 it needs more than 0.48.
        // The lower bar leaves room for the ring of light.
        QVERIFY2(padShare > 0.6 * knobShare, qPrintable(QStringLiteral("%1 of %2").arg(padShare).arg(knobShare)));
        QVERIFY(share(pad, pad->Light()) > 0.05);
        // Not a single pixel may have the highlight colour, neither on a pad never selected nor on
        // the knob that has just lost the selection.
        QCOMPARE(share(otherPad, highlight), 0.0);
        QCOMPARE(share(knob, highlight), 0.0);
    }

    // A caption whose name holds no number at characters 6 and 7 selects entry 1.
    void captionWithoutNumber() {
        StartedWindow window;
        // Starting from entry 9 makes the move to entry 1 visible.
        window.Select(9);
        // The caption is a child of the central widget but lives on the stack. Declared after the
        // window, it is destroyed first and leaves its parent before the window deletes its
        // children.
        OverlayCaption stray(window->centralWidget());
        stray.setObjectName(QStringLiteral("LabelXY"));
        // The handler is called directly with the caption as sender. The highlight then goes to
        // Label31, which belongs to the entry, and not to the sender.
        Probe(*window).Label31Click(&stray);
        QCOMPARE(Ui(*window).ControlList->currentRow(), 1);
        QCOMPARE(Probe(*window).SelectedLabel()->objectName(), QStringLiteral("Label31"));
        QVERIFY(!stray.IsHighlighted());
    }

    // Tab reaches the scene button that is down after the display selector,
    // as with any group of exclusive buttons; the arrow keys move along the
    // group and Space presses the button.
    void sceneButtonsFromTheKeyboard() {
        StartedWindow window;
        // Without an active window no widget gets the keyboard focus, and the keys below would
        // have no target.
        QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
        Ui(*window).SelDisp->setFocus();
        QTRY_VERIFY(Ui(*window).SelDisp->hasFocus());
        // Each key goes to the widget that has the focus at that moment, so the test follows the
        // focus as a user would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // QCOMPARE wants the same type on both sides, hence the cast to QWidget*.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Ui(*window).SceneButton1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Ui(*window).SceneButton3));
        // The list is moved away from entry 0, so that the return to it after Space can be seen.
        window.Select(8);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(window->Document().CurrentScene, 3);
        QVERIFY(Ui(*window).SceneButton3->isChecked());
        QCOMPARE(Ui(*window).ControlList->currentRow(), 0);
        // One Tab leaves the whole group and goes on to the control list, without stopping at the
        // other scene buttons.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Ui(*window).ControlList));
    }

    void sceneShortcuts_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("scene");
        QTest::newRow("Ctrl+1") << int(Qt::Key_1) << 1;
        QTest::newRow("Ctrl+2") << int(Qt::Key_2) << 2;
        QTest::newRow("Ctrl+3") << int(Qt::Key_3) << 3;
        QTest::newRow("Ctrl+4") << int(Qt::Key_4) << 4;
    }

    // From anywhere in the window, a number field included.
    void sceneShortcuts() {
        QFETCH(int, key);
        QFETCH(int, scene);
        StartedWindow window;
        QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
        // Scene 2 is current at first, so three of the rows have to change the scene, and Ctrl+2
        // covers the choice of the current one. The click comes before the selection because it
        // sets the list back to entry 0.
        Ui(*window).SceneButton2->click();
        window.Select(5);
        // The field can take the focus only now that entry 5 has made its panel visible.
        Ui(*window).EditKonbCCNumber->setFocus();
        QTRY_VERIFY(Ui(*window).EditKonbCCNumber->hasFocus());
        const QString shown = Ui(*window).EditKonbCCNumber->Text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(window->Document().CurrentScene, scene);
        // Scenes count from 1 and the buttons from 0, so scene 4 is at index 3.
        QVERIFY(Ui(*window).SceneButtons[static_cast<std::size_t>(scene - 1)]->isChecked());
        QCOMPARE(Ui(*window).ControlList->currentRow(), 0);
        QCOMPARE(Ui(*window).EditKonbCCNumber->Text(), shown);  // the digit typed nothing
    }

    void sceneButtons() {
        StartedWindow window;
        window.Select(8);
        // The value is placed in scene 3 before the click, as the captions are redrawn when the
        // scene changes.
        window->Document().Bank[3].KonbCCNumber[0] = 77;
        QTest::mouseClick(Ui(*window).SceneButton3, Qt::LeftButton);
        QCOMPARE(window->Document().CurrentScene, 3);
        QCOMPARE(Ui(*window).ControlList->currentRow(), 0);
        QCOMPARE(VisiblePanel(*window), QStringLiteral("PanelCommon"));
        QCOMPARE(Ui(*window).EditSceneName->Text(), QStringLiteral("THIRD SCENE "));
        QCOMPARE(Ui(*window).Panel2->x(), -100);
        QVERIFY(Highlighted(*window).isEmpty());
        // The window starts in the display mode for CC and note numbers, so the new number shows
        // without a choice in SelDisp.
        QCOMPARE(window.Caption(QStringLiteral("Label35"))->Caption(), QStringLiteral("CC#\r77"));

        // The second click hits the button that is already down. It stays down and the scene
        // stays, yet the list goes back to entry 0 all the same.
        window.Select(5);
        QTest::mouseClick(Ui(*window).SceneButton3, Qt::LeftButton);
        QVERIFY(Ui(*window).SceneButton3->isChecked());
        QVERIFY(!Ui(*window).SceneButton1->isChecked());
        QCOMPARE(window->Document().CurrentScene, 3);
        QCOMPARE(Ui(*window).ControlList->currentRow(), 0);
        QCOMPARE(VisiblePanel(*window), QStringLiteral("PanelCommon"));
    }

    void keyboardMovesLoad() {
        StartedWindow window;
        QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
        Ui(*window).ControlList->setFocus();
        // The list starts at entry 0, so five steps down lead past the four groups to knob 1. Each
        // step has to select at once, without Enter or a click.
        for (int entry = 1; entry <= 5; ++entry) {
            QTest::keyClick(Ui(*window).ControlList, Qt::Key_Down);
            QCOMPARE(Ui(*window).ControlList->currentRow(), entry);
            QCOMPARE(int(Probe(*window).SelectedKind()), int(KindOfEntry(entry)));
        }
        QCOMPARE(VisiblePanel(*window), QStringLiteral("PanelKonb"));
        QCOMPARE(Ui(*window).EditKonbCCNumber->Text(), QStringLiteral("21"));
    }

    void clickOnSelectedEntryReloads() {
        StartedWindow window;
        window.Select(5);
        // The record changes behind the editor, which still shows 21. A click on the current row
        // does not change the row, so the reload has to come from the click itself.
        window.Record().KonbCCNumber[0] = 99;
        QListWidget* list = Ui(*window).ControlList;
        // The rectangle of an item is given in viewport coordinates, and a click reaches it only
        // if it is scrolled into view. Mouse events of an item view go to its viewport, not to the
        // list.
        list->scrollToItem(list->item(5));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(5)).center());
        QCOMPARE(list->currentRow(), 5);
        QCOMPARE(Ui(*window).EditKonbCCNumber->Text(), QStringLiteral("99"));
    }

    void clickOnAnotherEntry() {
        StartedWindow window;
        QListWidget* list = Ui(*window).ControlList;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(6)).center());
        QCOMPARE(list->currentRow(), 6);
        QCOMPARE(Probe(*window).SelectedKind(), KindKnob);
        QCOMPARE(Ui(*window).EditKonbCCNumber->Text(), QStringLiteral("22"));
    }

    // A selection changes no setting, whether or not the editors' texts
    // change on the way: it neither sets Modified nor leaves an undo step.
    void selectionIsNoChange_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // If true, the target entry gets the values of the first one, so that the editors' texts
        // stay the same on the way. Otherwise the defaults stand.
        QTest::addColumn<bool>("sameValues");
        QTest::newRow("knob to a knob with other numbers") << 5 << 6 << false;
        QTest::newRow("knob to a knob with the same numbers") << 5 << 6 << true;
        // Knobs and sliders keep their values in different fields of the record but share the
        // editors, so this switch changes the target without changing a text.
        QTest::newRow("knob to the slider with the same numbers") << 5 << 9 << true;
        QTest::newRow("group to group") << 1 << 2 << false;
        QTest::newRow("key to a key with another number") << 21 << 22 << false;
        QTest::newRow("key to a key with the same numbers") << 21 << 22 << true;
        QTest::newRow("pad to a pad with another number") << 13 << 14 << false;
        QTest::newRow("pad to a pad with the same numbers") << 13 << 14 << true;
        // Setting the current row again sends no signal, so nothing is loaded here.
        QTest::newRow("entry to itself") << 7 << 7 << false;
        QTest::newRow("key to common") << 21 << 0 << false;
    }

    void selectionIsNoChange() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, sameValues);
        StartedWindow window;
        if (sameValues) {
            SceneRecord& record = window.Record();
            // The pointers are used without a check, so a row with sameValues needs entries that
            // belong to a range.
            const ControlRange& range = *RangeOfEntry(from);
            const ControlRange& target = *RangeOfEntry(to);
            // Fields are paired by position. Both ranges must therefore list them in the same
            // order, and the target must have at least as many as the source.
            for (std::size_t f = 0; f < range.fields.size(); ++f)
                *ControlValue(record, to, target.fields[f]) = *ControlValue(record, from, range.fields[f]);
        }
        window.Select(from);
        // The copied values and the first load belong to the preparation. Marking after them
        // leaves the second selection as the one step under test.
        window->Document().MarkSaved();
        const SceneBank before = window->Document().Bank;
        window.Select(to);
        QVERIFY(!window->Document().Modified());
        QVERIFY(!window->History().Stack().canUndo());
        // A load writes back what it shows, which here is what was stored.
        QVERIFY(window->Document().Bank == before);
    }

    // A clamped load is written back; the correction is the editor's, not
    // the user's, so it is no unsaved change and no step. A value the user
    // changed and the load then corrects stays a change.
    void clampedLoadStores() {
        StartedWindow window;
        // Both values of knob 2 lie above 127 and will be clamped by the load. MarkSaved() then
        // makes the saved state hold the same 300 and 200.
        window.Record().KonbCCNumber[1] = 300;
        window.Record().KonbURValue[1] = 200;
        window->Document().MarkSaved();
        // Now U/R differs from its saved value, as if the user had changed it from 100 to 200. The
        // CC number still equals its saved value.
        window->Document().Saved[1].KonbURValue[1] = 100;
        window.Select(5);
        window.Select(6);
        QCOMPARE(Ui(*window).EditKonbCCNumber->Text(), QStringLiteral("127"));
        QCOMPARE(window.Record().KonbCCNumber[1], 127);
        QCOMPARE(window.Record().KonbURValue[1], 127);
        // The number was no change before the load, so the saved side follows the correction from
        // 300 to 127 and no difference appears.
        QCOMPARE(window->Document().Saved[1].KonbCCNumber[1], 127);
        // U/R was a change already, so its saved 100 stays, and 127 against 100 still counts as
        // modified.
        QCOMPARE(window->Document().Saved[1].KonbURValue[1], 100);
        QVERIFY(window->Document().Modified());
        QVERIFY(!window->History().Stack().canUndo());
        // With this one value made equal the document is unmodified, which proves that U/R was the
        // only difference left.
        window->Document().Saved[1].KonbURValue[1] = 127;
        QVERIFY(!window->Document().Modified());
    }
};

// QTEST_MAIN creates the application object before the tests run. The moc file below it belongs to
// the Q_OBJECT class defined in this source file.
QTEST_MAIN(FormMainSelectionTest)
#include "FormMainSelectionTest.moc"
