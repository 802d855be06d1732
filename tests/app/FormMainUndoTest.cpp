// Undo, redo, the unsaved-changes mark and the title, through the keys and
// clicks a user makes.
#include "tests/app/FormMainFixture.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QUndoStack>
#include <QWindow>

using namespace nubi;
using namespace nubi::testing;

namespace {

// Drives the main window with simulated keys and clicks and compares the views of one change: the
// record, the field's text, the Undo1 and Redo1 items and the title. Each test builds its own
// StartedWindow and calls Activate first, because Press sends its key to whatever widget has the
// focus. ClickEntry then picks a control and TypeInto edits a field. Answers to questions and file
// dialogs are queued in window.prompts before the key that raises them, and prompts.asked shows
// afterwards what was asked.
void Activate(StartedWindow& window) {
    window->activateWindow();
    // QVERIFY leaves only the function it stands in: after a failure here the calling test still
    // runs on, already marked as failed.
    QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
}

// A key as the user presses it, wherever the focus is.
void Press(StartedWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // focusWidget() is null while no widget of the application has the focus, and keyClick needs a
    // target, so the form itself takes the key then.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : window.form.get(), key, modifiers);
}

// Selects by a real click, so the selection runs through the list's own mouse handling. `entry` is
// a row counted from 0 and must exist, since its item is used unchecked.
void ClickEntry(StartedWindow& window, int entry) {
    QListWidget* list = Ui(*window).ControlList;
    // visualItemRect is in viewport coordinates: without scrolling first, the centre of a row
    // further down would lie outside the visible part and the click would miss it.
    list->scrollToItem(list->item(entry));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(entry)).center());
    QCOMPARE(list->currentRow(), entry);
}

// Clicks into the field, selects what it shows and types `text` over it.
void TypeInto(StartedWindow& window, QWidget* field, const QString& text) {
    // The click only asks for the focus. The wait matters because the keys below go to the focus
    // widget, and would land in the previous one if sent too early.
    QTest::mouseClick(field, Qt::LeftButton);
    QTRY_VERIFY(field->hasFocus());
    // With the old text selected the first character replaces it: "64" typed over "21" gives "64",
    // not "2164". The characters arrive one by one, so the field passes through "6" on the way.
    Press(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), text);
}

// The title as the window system shows it, the mark put in.
QString ShownTitle(StartedWindow& window) { return window->windowHandle()->title(); }

void Quit(StartedWindow& window) { Press(window, Qt::Key_Q, Qt::ControlModifier); }

// Compared as a whole list, this checks the number and order of the questions as well as their
// wording.
QStringList Asked(const ScriptedPrompts& prompts) { return prompts.Texts(); }

const QString SaveQuestion = QStringLiteral("Do you want to save changes?");

}  // namespace

// Qt Test runs each private slot as a test, apart from initTestCase, which runs once before them,
// and stepNames_data, which supplies the rows for stepNames.
class FormMainUndoTest : public QObject {
    Q_OBJECT

private slots:
    // Several tests close their only window with Ctrl+Q. By default that would also tell the
    // application to quit while other tests still have to run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Selecting an entry fills the fields from the program's side. If such a load counted as an
    // edit, Undo1 would be enabled and the quit would ask.
    void browsingThenQuitAsksNothing() {
        StartedWindow window;
        Activate(window);
        // Entries whose numbers differ, so every load changes the fields' texts.
        for (int entry : {5, 6, 10, 21, 22, 13, 14, 1, 4, 0}) ClickEntry(window, entry);
        // Entries can be picked by their caption in the picture too; Label36 is the one that goes
        // with entry 6.
        QTest::mouseClick(window.Caption(QStringLiteral("Label36")), Qt::LeftButton);
        QTest::mouseClick(Ui(*window).SceneButton3, Qt::LeftButton);
        QTest::mouseClick(Ui(*window).SceneButton1, Qt::LeftButton);
        Ui(*window).SelDisp->setFocus();
        Press(window, Qt::Key_Down);
        // Shows that the key really moved the list, so the checks below prove that a change of
        // SelDisp is no change to the document.
        QCOMPARE(Ui(*window).SelDisp->Index(), 3);

        QVERIFY(!window->Document().Modified());
        QVERIFY(!Ui(*window).Undo1->isEnabled());
        QCOMPARE(ShownTitle(window), QStringLiteral("Untitled - Pavox Nubi"));
        Quit(window);
        QVERIFY(window.prompts.asked.isEmpty());
        QVERIFY(!window->isVisible());
    }

    // Group 1's channel pasted onto group 4 changes only a drop-down field.
    void dropDownPasteThenQuitAsks() {
        StartedWindow window;
        // Written straight into the record, past the fields. MarkSaved then makes this the saved
        // state, so that the paste is the only change left to detect.
        window.Record().MIDICh[0] = 3;
        window->Document().MarkSaved();
        Activate(window);
        ClickEntry(window, 1);
        Press(window, Qt::Key_C, Qt::ControlModifier);
        ClickEntry(window, 4);
        Press(window, Qt::Key_V, Qt::ControlModifier);
        // Entry 4 is group 4, which is index 3 in MIDICh. The value 3 is the channel copied from
        // index 0.
        QCOMPARE(window.Record().MIDICh[3], 3);
        QCOMPARE(Ui(*window).SelMIDICh->Index(), 3);
        QCOMPARE(ShownTitle(window), QStringLiteral("Untitled* - Pavox Nubi"));

        // Cancel must stop the closing, which is why the window is still visible at the end.
        window.prompts.answers = {Prompts::Answer::Cancel};
        Quit(window);
        QCOMPARE(Asked(window.prompts), QStringList{SaveQuestion});
        QVERIFY(window->isVisible());
    }

    void saveThenQuitAsksNothing() {
        StartedWindow window;
        Activate(window);
        ClickEntry(window, 5);
        TypeInto(window, Ui(*window).EditKonbCCNumber, QStringLiteral("64"));
        QVERIFY(window->Document().Modified());
        const QString path = window.folder.filePath(QStringLiteral("songs.nubi"));
        // Queued before Ctrl+S, because the file dialog is answered from this list while the key
        // is being handled.
        window.prompts.fileAnswers = {path};
        Press(window, Qt::Key_S, Qt::ControlModifier);  // no file yet: Save as
        QCOMPARE(window.prompts.filesAsked.size(), 1);
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(ShownTitle(window), QStringLiteral("songs.nubi - Pavox Nubi"));

        Quit(window);
        QVERIFY(window.prompts.asked.isEmpty());
        QVERIFY(!window->isVisible());
    }

    void typingThenUndoRestoresTheOldValueInOneStep() {
        StartedWindow window;
        Activate(window);
        ClickEntry(window, 5);
        TypeInto(window, Ui(*window).EditKonbCCNumber, QStringLiteral("64"));
        QCOMPARE(window.Record().KonbCCNumber[0], 64);
        QCOMPARE(Ui(*window).Undo1->text(), QStringLiteral("&Undo Knob-1 CC Number"));
        // The caption in the picture shows the value as well, after a carriage return, so it has
        // to follow both the typing and the undo.
        QCOMPARE(window.Caption(QStringLiteral("Label35"))->Caption(), QStringLiteral("CC#\r64"));

        Press(window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.Record().KonbCCNumber[0], 21);
        QCOMPARE(Ui(*window).EditKonbCCNumber->Text(), QStringLiteral("21"));
        QCOMPARE(window.Caption(QStringLiteral("Label35"))->Caption(), QStringLiteral("CC#\r21"));
        // Tells one step from two: had "6" and "4" been recorded separately, the record would now
        // hold 6 and Undo1 would still be enabled.
        QVERIFY(!Ui(*window).Undo1->isEnabled());
        QVERIFY(!window->Document().Modified());
        QCOMPARE(ShownTitle(window), QStringLiteral("Untitled - Pavox Nubi"));
        QCOMPARE(Ui(*window).Redo1->text(), QStringLiteral("&Redo Knob-1 CC Number"));

        // Both redo keys.
        Press(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Ui(*window).EditKonbCCNumber->Text(), QStringLiteral("64"));
        Press(window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.Record().KonbCCNumber[0], 21);
        Press(window, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(window.Record().KonbCCNumber[0], 64);
        QCOMPARE(ShownTitle(window), QStringLiteral("Untitled* - Pavox Nubi"));
    }

    // One undo takes back one field edit, and its menu item names it.
    void stepNames_data() {
        // `entry` is the row for ClickEntry, `editor` the object name that findChild looks up, and
        // `name` the text expected after "&Undo ".
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("typed");  // "Up", "Down": that key on a drop-down list
        QTest::addColumn<QString>("name");
        QTest::newRow("scene-wide number") << 0 << "EditKeyTrans"
                                           << "5"
                                           << "Key Transpose";
        QTest::newRow("scene name") << 0 << "EditSceneName"
                                    << "ab"
                                    << "Scene Name";
        QTest::newRow("slider value") << 10 << "EditKonbURValue"
                                      << "99"
                                      << "Slider-2 Upper/Right Value";
        // The number in a step's name counts within its kind, not down the list: entry 45 is
        // Key-25, entry 15 is Trigger Pad-3 and entry 8 is Knob-4.
        QTest::newRow("key number") << 45 << "EditKeyCCNumber"
                                    << "50"
                                    << "Key-25 CC/Note Number";
        QTest::newRow("pad number") << 15 << "EditPadCCNumber"
                                    << "7"
                                    << "Trigger Pad-3 CC/Note Number";
        QTest::newRow("pad colour list") << 15 << "SelPadCR"
                                         << "Down"
                                         << "Trigger Pad-3 CR";
        // The arrow has to point to where the list still has a choice. At the end of a list the
        // key would change nothing, and the check that the bank differs would fail.
        QTest::newRow("knob enable list") << 8 << "SelKonbEnable"
                                          << "Up"
                                          << "Knob-4 Enable";
        QTest::newRow("group channel list") << 4 << "SelMIDICh"
                                            << "Up"
                                            << "Group Common-4 MIDI Channel";
    }
    void stepNames() {
        QFETCH(int, entry);
        QFETCH(QString, editor);
        QFETCH(QString, typed);
        QFETCH(QString, name);
        StartedWindow window;
        Activate(window);
        ClickEntry(window, entry);
        // A copy of the whole bank, so the comparison after the undo also notices a change left
        // behind in another field or scene.
        const SceneBank before = window->Document().Bank;
        auto* field = window->findChild<QWidget*>(editor);
        if (qobject_cast<DropDownList*>(field)) {
            field->setFocus();
            QTRY_VERIFY(field->hasFocus());
            Press(window, typed == "Up" ? Qt::Key_Up : Qt::Key_Down);
        } else {
            TypeInto(window, field, typed);
        }
        // Guards the row itself: typing the value already there would leave nothing to undo.
        QVERIFY(!(window->Document().Bank == before));
        QCOMPARE(Ui(*window).Undo1->text(), "&Undo " + name);
        Press(window, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(window->Document().Bank == before);
        QVERIFY(!Ui(*window).Undo1->isEnabled());
    }

    // Leaving a field ends its edit; coming back starts another.
    void eachFieldEditIsAStep() {
        // Makes four steps in two fields: 21 to 6, 120 to 9, 6 to 7 and 7 to 70. Tab, a click
        // elsewhere and Return each end an edit.
        StartedWindow window;
        Activate(window);
        ClickEntry(window, 5);
        TypeInto(window, Ui(*window).EditKonbCCNumber, QStringLiteral("6"));
        Press(window, Qt::Key_Tab);
        QVERIFY(Ui(*window).EditKonbURValue->hasFocus());
        // Typed without Ctrl+A: arriving by Tab selects the field's text, so 120 becomes 9.
        QTest::keyClicks(Ui(*window).EditKonbURValue, QStringLiteral("9"));
        TypeInto(window, Ui(*window).EditKonbCCNumber, QStringLiteral("7"));
        // Return ends the edit though the focus stays. End then puts the cursor behind the 7, so
        // "0" makes 70 as a step of its own.
        Press(window, Qt::Key_Return);
        Press(window, Qt::Key_End);
        QTest::keyClicks(Ui(*window).EditKonbCCNumber, QStringLiteral("0"));
        // Read again after each undo below, so it relies on the undo writing into this same
        // record.
        const SceneRecord& knob = window.Record();
        QCOMPARE(knob.KonbCCNumber[0], 70);
        QCOMPARE(knob.KonbURValue[0], 9);

        // The pair of values expected after each Ctrl+Z, newest step first: 70 goes back to 7, 7
        // to 6, then 9 to 120, and last 6 to 21.
        const QList<std::pair<int, int>> undone{{7, 9}, {6, 9}, {6, 120}, {21, 120}};
        for (const auto& [cc, upper] : undone) {
            Press(window, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(knob.KonbCCNumber[0], cc);
            QCOMPARE(knob.KonbURValue[0], upper);
        }
        QVERIFY(!Ui(*window).Undo1->isEnabled());
    }

    // An undo in another scene or at another control goes back to where the
    // change was made, so the user sees what it undid.
    void undoShowsWhereTheStepWasMade() {
        StartedWindow window;
        Activate(window);
        ClickEntry(window, 6);
        TypeInto(window, Ui(*window).EditKonbCCNumber, QStringLiteral("99"));
        QTest::mouseClick(Ui(*window).SceneButton3, Qt::LeftButton);
        ClickEntry(window, 21);
        QCOMPARE(window->Document().CurrentScene, 3);

        // A single Ctrl+Z reaches the edit, so neither the change of scene nor the selection of
        // entry 21 was recorded as a step.
        Press(window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window->Document().CurrentScene, 1);
        QVERIFY(Ui(*window).SceneButton1->isChecked());
        QCOMPARE(window->SelectedEntry(), 6);
        QCOMPARE(Probe(*window).SelectedLabel(), window.Caption(QStringLiteral("Label36")));
        QCOMPARE(Ui(*window).EditKonbCCNumber->Text(), QStringLiteral("22"));
        // The panel has to change back too, as entry 21 is a key and entry 6 a knob.
        QVERIFY(Ui(*window).PanelKonb->isVisible());
    }

    void undoToTheSavedStateClearsTheMark() {
        StartedWindow window;
        Activate(window);
        ClickEntry(window, 5);
        TypeInto(window, Ui(*window).EditKonbCCNumber, QStringLiteral("64"));
        window.prompts.fileAnswers = {window.folder.filePath(QStringLiteral("songs.nubi"))};
        Press(window, Qt::Key_S, Qt::ControlModifier);
        // The stack now holds two steps with the saved state between them: 64 before the save, 9
        // after it.
        TypeInto(window, Ui(*window).EditKonbLLValue, QStringLiteral("9"));
        QCOMPARE(ShownTitle(window), QStringLiteral("songs.nubi* - Pavox Nubi"));

        Press(window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ShownTitle(window), QStringLiteral("songs.nubi - Pavox Nubi"));
        // Going back past the save differs from the file just as going beyond it does, so the mark
        // returns. The redo then lands on the saved state again.
        Press(window, Qt::Key_Z, Qt::ControlModifier);  // before the save
        QCOMPARE(ShownTitle(window), QStringLiteral("songs.nubi* - Pavox Nubi"));
        Press(window, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(ShownTitle(window), QStringLiteral("songs.nubi - Pavox Nubi"));
        Quit(window);
        QVERIFY(window.prompts.asked.isEmpty());
        QVERIFY(!window->isVisible());
    }

    // With nothing to undo, Ctrl+Z in a field does not fall through to the
    // field's own undo of its typing.
    void ctrlZWithNothingToUndoLeavesTheField() {
        StartedWindow window;
        Activate(window);
        TypeInto(window, Ui(*window).EditSceneName, QStringLiteral("x"));
        Press(window, Qt::Key_Backspace);
        QTest::keyClicks(Ui(*window).EditSceneName, QStringLiteral("first"));
        // "x", Backspace and "first" belong to one edit. As it ends on the old name, it must leave
        // no step.
        QVERIFY(!Ui(*window).Undo1->isEnabled());  // typed back to what it was
        Press(window, Qt::Key_Z, Qt::ControlModifier);
        // The field shows capitals for what was typed in small letters. Had it handled Ctrl+Z
        // itself, some of this text would be gone.
        QCOMPARE(Ui(*window).EditSceneName->Text(), QStringLiteral("FIRST"));
        QCOMPARE(NameOf(window.Record()), std::string_view("FIRST"));
        QVERIFY(!Ui(*window).Undo1->isEnabled());
    }

    void titleFollowsTheDocument() {
        StartedWindow window;
        Activate(window);
        QCOMPARE(ShownTitle(window), QStringLiteral("Untitled - Pavox Nubi"));
        QVERIFY(window->windowFilePath().isEmpty());
        TypeInto(window, Ui(*window).EditKeyTrans, QStringLiteral("3"));
        QVERIFY(window->isWindowModified());
        QCOMPARE(ShownTitle(window), QStringLiteral("Untitled* - Pavox Nubi"));

        const QString path = window.folder.filePath(QStringLiteral("live set.nubi"));
        window.prompts.fileAnswers = {path};
        Press(window, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(ShownTitle(window), QStringLiteral("live set.nubi - Pavox Nubi"));
        QCOMPARE(window->windowFilePath(), QFileInfo(path).absoluteFilePath());

        // New asks nothing, because the save just before left no changes. The last check of this
        // test covers that for New and Open together.
        Press(window, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(ShownTitle(window), QStringLiteral("Untitled - Pavox Nubi"));
        window.prompts.fileAnswers = {path};
        Press(window, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(ShownTitle(window), QStringLiteral("live set.nubi - Pavox Nubi"));
        // The bank from before the Open is not what the file holds.
        Press(window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ShownTitle(window), QStringLiteral("live set.nubi* - Pavox Nubi"));
        QVERIFY(window.prompts.asked.isEmpty());
    }
};

QTEST_MAIN(FormMainUndoTest)
#include "FormMainUndoTest.moc"
