/*
 * Exercises the editor's small input and display widgets with synthetic keys, clicks, wheel turns,
 * focus changes and pastes, and checks the text shown, the value held and the number of signals
 * sent. The helpers at the top supply a window with a second focus target and some hand-made
 * events, and functions ending in _data feed rows to the test of the same name. Tests that need
 * real focus build the widget on the heap, give it to a parent window and wait for that to become
 * active before they send input. Where set-up would emit signals of its own, the spy is made after
 * it.
 */
#include "app/widgets/ColourSwatch.h"
#include "app/widgets/DropDownList.h"
#include "app/widgets/IntegerInput.h"
#include "app/widgets/NumberField.h"
#include "app/widgets/OverlayCaption.h"
#include "app/widgets/SceneButton.h"
#include "app/widgets/SpinButton.h"
#include "app/widgets/TextField.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStyleOptionSpinBox>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <climits>
#include <memory>

using nubi::ColourSwatch;
using nubi::DropDownList;
using nubi::IntegerInput;
using nubi::NumberField;
using nubi::OverlayCaption;
using nubi::SceneButton;
using nubi::SpinButton;
using nubi::TextField;

// Lets the enum travel in a test data column, which stores its values as QVariant. The macro has
// to stand at global scope, ahead of the first addColumn that uses the type.
Q_DECLARE_METATYPE(SpinButton::Half)

namespace {

// A shown, active window holding the widget under test and a plain line edit
// that can take the focus away from it.
struct Window {
    QWidget top;
    QLineEdit* other;

    explicit Window(QWidget* widget) {
        auto* layout = new QVBoxLayout(&top);
        // The layout makes the widget a child of top, which deletes it. Pass one made with new,
        // never a local.
        layout->addWidget(widget);
        other = new QLineEdit(&top);
        layout->addWidget(other);
        top.show();
        QApplication::setActiveWindow(&top);
        top.activateWindow();
    }
    // Activation is asynchronous on many systems, and a widget gets the focus only in the active
    // window, so callers wait here before they test focus or send keys.
    bool Ready() { return QTest::qWaitForWindowActive(&top); }
};

// Without a parent the caller owns the list; the tests hand it to a unique_ptr or to Window.
DropDownList* ThreeItems(QWidget* parent = nullptr) {
    auto* list = new DropDownList(parent);
    list->addItems({"Light", "Normal", "Heavy"});
    return list;
}

QRect ArrowRect(NumberField& field, QStyle::SubControl arrow) {
    QStyleOptionSpinBox option;
    // The style works out the arrows from the field's current size, which this copies, so the
    // field must be laid out before the call. Asking the style keeps the clicks on the arrows
    // whatever style the test runs with.
    option.initFrom(&field);
    option.subControls =
        QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
    option.buttonSymbols = QAbstractSpinBox::UpDownArrows;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.frame = true;
    return field.style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, &field);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // False lets the event go on to the widget, so counting does not stop the painting.
        return false;
    }
};

void SendMouseMove(QWidget& widget, QPoint pos) {
    QMouseEvent move(QEvent::MouseMove, pos, widget.mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

// A key that types `text`, for characters QTest::keyClicks cannot spell.
void TypeKey(QWidget& widget, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &release);
}

// One notch of the mouse wheel over the middle of `widget`, turned away from the user.
void WheelDown(QWidget& widget) {
    const QPointF at = QRectF(widget.rect()).center();
    // Qt measures wheel turns in eighths of a degree, so 120 is the usual 15-degree notch. The
    // minus sign takes a number down by one, 64 to 63, and a list on by one entry, 0 to 1.
    QWheelEvent wheel(at, widget.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
}

void FireRepeatTimer(SpinButton& button) {
    auto* timer = button.findChild<QTimer*>();
    QVERIFY(timer);
    // Runs whatever is connected to the timer at once, without the 400 or 100 ms wait. It works on
    // a stopped timer too, which lets the tests show that a late timeout does nothing.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

}  // namespace

class EditorWidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void dropDownListProgramIndex_data();
    void dropDownListProgramIndex();
    void dropDownListUserPicks();
    void dropDownListLooks();
    void dropDownListWheelOnlyWithFocus();
    void numberFieldWheelOnlyWithFocus();

    void numberFieldSetValue_data();
    void numberFieldSetValue();
    void numberFieldSameTextEmitsNothing();
    void numberFieldSetText_data();
    void numberFieldSetText();
    void numberFieldKeySteps_data();
    void numberFieldKeySteps();
    void numberFieldArrowsStep();
    void numberFieldTyping_data();
    void numberFieldTyping();
    void numberFieldPasteKeepsToNumbers();
    void numberFieldKeepsTextWhileWindowInactive();
    void numberFieldTypingEmitsEachChange();
    void retypingTheShownTextEmitsNothing();

    void upperCaseLetters_data();
    void upperCaseLetters();
    void textFieldTyping_data();
    void textFieldTyping();
    void textFieldSetTextAsGiven();
    void textFieldPasteUpperCases();
    void textFieldInputRule();
    void textFieldPrintableAscii();

    void captionBreaksAtCarriageReturn_data();
    void captionBreaksAtCarriageReturn();
    void captionSameTextNoRedraw();
    void captionHighlightBackground();
    void captionClicks();
    void spokenCaption_data();
    void spokenCaption();
    void captionAccessibleName();
    void captionLight();
    void colourSwatch();

    void sceneButtonsStayDown();
    void sceneButtonFromTheKeyboard();

    void spinButtonHalves_data();
    void spinButtonHalves();
    void spinButtonHalfAtEdges_data();
    void spinButtonHalfAtEdges();
    void spinButtonFocusesBuddy();
    void spinButtonRepeats();
    void spinButtonStopsWhenDisabled();

    // The clipboard is shared by the tests and outlives each one, so pasted text must not be left
    // for the next.
    void cleanup() { QApplication::clipboard()->clear(); }
};

void EditorWidgetsTest::dropDownListProgramIndex_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("shown");
    QTest::newRow("first") << 0 << 0 << "Light";
    QTest::newRow("last") << 2 << 2 << "Heavy";
    // The list has entries 0 to 2, so 3 is the first index past the end. An index without an entry
    // selects nothing and reads back as -1.
    QTest::newRow("past the end") << 3 << -1 << "";
    QTest::newRow("far past") << 128 << -1 << "";
    QTest::newRow("negative") << -1 << -1 << "";
    QTest::newRow("very negative") << INT_MIN << -1 << "";
}

void EditorWidgetsTest::dropDownListProgramIndex() {
    QFETCH(int, index);
    QFETCH(int, expected);
    QFETCH(QString, shown);
    std::unique_ptr<DropDownList> list(ThreeItems());
    // Starting at 1 makes every row move the selection, since the expected results are 0, 2 and
    // -1.
    list->SetIndex(1);
    QSignalSpy picked(list.get(), &DropDownList::Picked);

    list->SetIndex(index);

    QCOMPARE(list->Index(), expected);
    QCOMPARE(list->currentText(), shown);
    // Picked reports the user's choices; a program's change stays silent, even one that clears the
    // selection.
    QCOMPARE(picked.count(), 0);
}

void EditorWidgetsTest::dropDownListUserPicks() {
    auto* list = ThreeItems();
    Window window(list);
    QVERIFY(window.Ready());
    list->SetIndex(0);
    QSignalSpy picked(list, &DropDownList::Picked);

    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->Index(), 1);
    QCOMPARE(picked.count(), 1);

    // Through the pop-up: move down one row and take it.
    list->showPopup();
    QTRY_VERIFY(list->view()->isVisible());
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Return);
    QTRY_VERIFY(!list->view()->isVisible());
    QCOMPARE(list->Index(), 2);
    QCOMPARE(picked.count(), 2);

    // Taking the item already shown is a pick as well.
    list->showPopup();
    QTRY_VERIFY(list->view()->isVisible());
    QTest::keyClick(list->view(), Qt::Key_Return);
    QTRY_VERIFY(!list->view()->isVisible());
    QCOMPARE(list->Index(), 2);
    // The index stays at 2 while the count goes from 2 to 3, so Picked cannot be read as a change
    // of index.
    QCOMPARE(picked.count(), 3);
}

void EditorWidgetsTest::dropDownListLooks() {
    std::unique_ptr<DropDownList> list(ThreeItems());
    QVERIFY(!list->isEditable());
    QCOMPARE(list->view()->sizeHintForRow(0), DropDownList::ItemHeight);
    QCOMPARE(list->ItemText(1), QString("Normal"));
    // -1 is what Index() gives with nothing selected, so passing it straight on must give an empty
    // text.
    QCOMPARE(list->ItemText(-1), QString());
    QCOMPARE(list->ItemText(3), QString());
}

void EditorWidgetsTest::numberFieldWheelOnlyWithFocus() {
    auto* field = new NumberField(0, 127);
    Window window(field);
    QVERIFY(window.Ready());
    field->SetValue(64);
    window.other->setFocus();

    // The pointer is over the field but the focus is elsewhere, so the turn must neither change
    // the value nor take the focus. Otherwise scrolling across the window could alter numbers.
    WheelDown(*field);
    QCOMPARE(field->Value(), 64);
    QVERIFY(!field->hasFocus());

    field->setFocus();
    WheelDown(*field);
    QCOMPARE(field->Value(), 63);
}

void EditorWidgetsTest::dropDownListWheelOnlyWithFocus() {
    auto* list = ThreeItems();
    Window window(list);
    QVERIFY(window.Ready());
    list->SetIndex(0);
    QSignalSpy picked(list, &DropDownList::Picked);
    window.other->setFocus();
    QVERIFY(!list->hasFocus());

    WheelDown(*list);
    QCOMPARE(list->Index(), 0);
    QCOMPARE(picked.count(), 0);
    QVERIFY(!list->hasFocus());  // the wheel gives no focus either

    list->setFocus();
    WheelDown(*list);
    QCOMPARE(list->Index(), 1);
    QCOMPARE(picked.count(), 1);
}

void EditorWidgetsTest::numberFieldSetValue_data() {
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("changes");
    QTest::newRow("inside") << 0 << 127 << 64 << "64" << 1;
    QTest::newRow("at the top") << 0 << 127 << 127 << "127" << 1;
    QTest::newRow("above") << 0 << 127 << 200 << "127" << 1;
    QTest::newRow("below") << 0 << 127 << -5 << "0" << 0;  // "0" is shown from the start
    QTest::newRow("negative range, below") << -12 << 12 << -13 << "-12" << 1;
    // In these rows a new field shows 0 or, where the range starts above 0, its minimum. That is
    // why 0 in -12..12 and the minimum in 1..4 count no change.
    QTest::newRow("negative range, zero") << -12 << 12 << 0 << "0" << 0;
    // The int limits catch a range check that overflows, such as one that subtracts the bounds
    // from the value.
    QTest::newRow("largest int") << 1 << 4 << INT_MAX << "4" << 1;
    QTest::newRow("smallest int") << 1 << 4 << INT_MIN << "1" << 0;
}

void EditorWidgetsTest::numberFieldSetValue() {
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(QString, shown);
    QFETCH(int, changes);
    NumberField field(minimum, maximum);
    QSignalSpy changed(&field, &NumberField::Changed);

    field.SetValue(value);

    QCOMPARE(field.Text(), shown);
    QCOMPARE(field.Value(), shown.toInt());
    QCOMPARE(changed.count(), changes);
}

void EditorWidgetsTest::numberFieldSameTextEmitsNothing() {
    NumberField field(0, 127);
    QSignalSpy changed(&field, &NumberField::Changed);

    field.SetText("12");
    QCOMPARE(changed.count(), 1);
    field.SetText("12");
    field.SetValue(12);
    QCOMPARE(changed.count(), 1);
    // Changed follows the text, not the number: 12 to 012 counts, and so does SetValue(12) turning
    // 012 back into 12.
    field.SetText("012");  // the same value, another text
    QCOMPARE(changed.count(), 2);
    field.SetValue(12);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(field.Text(), QString("12"));
}

void EditorWidgetsTest::numberFieldSetText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");
    QTest::newRow("above the range") << "200"
                                     << "20" << 20;
    QTest::newRow("below the range") << "-5"
                                     << "10" << 10;
    // $10 is 16 and 0x14 is 20, both within 10..20, so they keep their spelling. $FF is 255, and
    // the bound that replaces it is written in decimal as 20.
    QTest::newRow("hex") << "$10"
                         << "$10" << 16;
    QTest::newRow("0x") << "0x14"
                        << "0x14" << 20;
    QTest::newRow("hex above") << "$FF"
                               << "20" << 20;
    QTest::newRow("leading blank") << " 17"
                                   << " 17" << 17;
    // A trailing blank makes the text no number, unlike a leading one. The text stays and the
    // value falls back to the minimum, 10, not to 17.
    QTest::newRow("trailing blank") << "17 "
                                    << "17 " << 10;
    QTest::newRow("empty") << ""
                           << "" << 10;
    QTest::newRow("letters") << "abc"
                             << "abc" << 10;
    // A number too large for an int still counts as above the range, so it becomes 20 and is not
    // treated as text without a number.
    QTest::newRow("beyond 32 bits") << "99999999999"
                                    << "20" << 20;
}

// A program's text is shown as given, except that a number never shows
// beyond the range; whatever is shown, the value lies within it.
void EditorWidgetsTest::numberFieldSetText() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, value);
    NumberField field(10, 20);

    field.SetText(text);

    QCOMPARE(field.Text(), shown);
    QCOMPARE(field.Value(), value);
    QCOMPARE(field.Minimum(), 10);
    QCOMPARE(field.Maximum(), 20);
}

void EditorWidgetsTest::numberFieldKeySteps_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("changes");
    QTest::newRow("up") << "15" << int(Qt::Key_Up) << "16" << 1;
    QTest::newRow("down") << "15" << int(Qt::Key_Down) << "14" << 1;
    QTest::newRow("up at the top") << "20" << int(Qt::Key_Up) << "20" << 0;
    QTest::newRow("down at the bottom") << "10" << int(Qt::Key_Down) << "10" << 0;
    QTest::newRow("up from a set 200") << "200" << int(Qt::Key_Up) << "20" << 0;  // shown as 20 already
    QTest::newRow("down from a set 200") << "200" << int(Qt::Key_Down) << "19" << 1;
    QTest::newRow("up from below") << "-5" << int(Qt::Key_Up) << "11" << 1;
    // Text without a number counts as the minimum, so up gives 11. Down cannot go below 10, yet it
    // replaces the text abc with 10, and that is one change.
    QTest::newRow("up from no number") << "abc" << int(Qt::Key_Up) << "11" << 1;
    QTest::newRow("down from no number") << "abc" << int(Qt::Key_Down) << "10" << 1;
}

void EditorWidgetsTest::numberFieldKeySteps() {
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, shown);
    QFETCH(int, changes);
    NumberField field(10, 20);
    field.SetText(start);
    QSignalSpy changed(&field, &NumberField::Changed);

    QTest::keyClick(&field, Qt::Key(key));

    QCOMPARE(field.Text(), shown);
    QCOMPARE(changed.count(), changes);
}

void EditorWidgetsTest::numberFieldArrowsStep() {
    auto* field = new NumberField(0, 127);
    Window window(field);
    QVERIFY(window.Ready());
    // From 126 the first click reaches 127, the second stops at the maximum and sends nothing, and
    // the click down returns to 126: two changes for three clicks.
    field->SetValue(126);
    QSignalSpy changed(field, &NumberField::Changed);
    const QPoint up = ArrowRect(*field, QStyle::SC_SpinBoxUp).center();
    const QPoint down = ArrowRect(*field, QStyle::SC_SpinBoxDown).center();

    QTest::mouseClick(field, Qt::LeftButton, {}, up);
    QCOMPARE(field->Text(), QString("127"));
    QTest::mouseClick(field, Qt::LeftButton, {}, up);
    QCOMPARE(field->Text(), QString("127"));
    QCOMPARE(changed.count(), 1);
    QTest::mouseClick(field, Qt::LeftButton, {}, down);
    QCOMPARE(field->Text(), QString("126"));
    QCOMPARE(changed.count(), 2);
}

void EditorWidgetsTest::numberFieldTyping_data() {
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("whileTyping");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("afterwards");
    // clang-format off
    QTest::newRow("above") << 0 << 127 << "200" << "127" << 127 << "127";
    // The bound applies after each key, not at the end: 1, 10 and 100 pass, and the last 0 makes
    // 1000, which turns into 127.
    QTest::newRow("far above") << 0 << 127 << "1000" << "127" << 127 << "127";
    // With no negative number in range the minus is refused as it is typed, and the 5 stands
    // alone.
    QTest::newRow("no minus where none fits") << 0 << 127 << "-5" << "5" << 5 << "5";
    QTest::newRow("inside") << 0 << 127 << "64" << "64" << 64 << "64";
    QTest::newRow("leading blank") << 0 << 127 << " 64" << " 64" << 64 << " 64";
    QTest::newRow("hex inside") << 0 << 127 << "$7F" << "$7F" << 127 << "$7F";
    QTest::newRow("0x inside") << 0 << 127 << "0x7f" << "0x7f" << 127 << "0x7f";
    // The field passes through $ and $8 before $80, which is 128 and becomes a decimal 127. Such
    // half-typed text must be let through or no hex number could be typed.
    QTest::newRow("hex above") << 0 << 127 << "$80" << "127" << 127 << "127";
    QTest::newRow("letters refused") << 0 << 127 << "abc" << "" << 0 << "0";
    // An x passes after a single 0, as in 0x7f, but not after 1.
    QTest::newRow("letter after a digit refused") << 0 << 127 << "1x2" << "12" << 12 << "12";
    QTest::newRow("trailing blank refused") << 0 << 127 << "12 " << "12" << 12 << "12";
    QTest::newRow("negative range, below") << -12 << 12 << "-15" << "-12" << -12 << "-12";
    // A lone minus may still become a number, so it stays while the typing lasts. Its value is
    // already the minimum, and leaving the field writes -12 in its place.
    QTest::newRow("negative range, sign alone") << -12 << 12 << "-" << "-" << -12 << "-12";
    // 0 lies below the minimum 1 but stays while typing and becomes 1 on leaving, whereas the 9 in
    // the next row is cut to 4 at once.
    QTest::newRow("below a positive minimum") << 1 << 4 << "0" << "0" << 1 << "1";
    QTest::newRow("above a small maximum") << 1 << 4 << "9" << "4" << 4 << "4";
    // clang-format on
}

// Typed text keeps to numbers; a number beyond the range becomes the bound
// at once, and what is left of the typing shows as the value on leaving.
void EditorWidgetsTest::numberFieldTyping() {
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, typed);
    QFETCH(QString, whileTyping);
    QFETCH(int, value);
    QFETCH(QString, afterwards);
    auto* field = new NumberField(minimum, maximum);
    Window window(field);
    QVERIFY(window.Ready());
    field->setFocus();
    QVERIFY(field->hasFocus());
    // A new field already shows a number, which the typed keys would otherwise join.
    field->SetText("");

    QTest::keyClicks(field, typed);
    QCOMPARE(field->Text(), whileTyping);
    QCOMPARE(field->Value(), value);

    window.other->setFocus();
    QVERIFY(!field->hasFocus());
    QCOMPARE(field->Text(), afterwards);
    QCOMPARE(field->Value(), value);
}

void EditorWidgetsTest::numberFieldPasteKeepsToNumbers() {
    auto* field = new NumberField(0, 127);
    Window window(field);
    QVERIFY(window.Ready());
    field->setFocus();
    field->SetText("");
    // The text is edited in the spin box's inner line edit, so the paste goes to that.
    auto* edit = field->findChild<QLineEdit*>();
    QVERIFY(edit);
    QApplication::clipboard()->setText("abc");
    edit->paste();
    QCOMPARE(field->Text(), QString());
    QApplication::clipboard()->setText("99999999999");
    edit->paste();
    QCOMPARE(field->Text(), QString("127"));
}

void EditorWidgetsTest::numberFieldKeepsTextWhileWindowInactive() {
    // A message box or a menu takes the focus for a while; the typing is not over.
    NumberField field(-12, 12);
    // An unfinished minus shows whether the field takes the typing as over, since it would then
    // turn into -12.
    field.SetText("-");
    for (const Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent focusOut(QEvent::FocusOut, reason);
        QApplication::sendEvent(&field, &focusOut);
        QCOMPARE(field.Text(), QString("-"));
    }
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&field, &focusOut);
    QCOMPARE(field.Text(), QString("-12"));
}

void EditorWidgetsTest::numberFieldTypingEmitsEachChange() {
    auto* field = new NumberField(0, 127);
    Window window(field);
    QVERIFY(window.Ready());
    field->setFocus();
    field->SetText("");
    QSignalSpy changed(field, &NumberField::Changed);

    QTest::keyClicks(field, "123");
    // The text goes through 1, 12 and 123, and the backspace makes it 12 again, so four keys give
    // four changes.
    QCOMPARE(changed.count(), 3);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(changed.count(), 4);
    QCOMPARE(field->Value(), 12);

    // The inner line edit has a cursor of its own, which would show over most of the field if just
    // the outer one were set.
    QCOMPARE(field->cursor().shape(), Qt::SizeVerCursor);
    auto* edit = field->findChild<QLineEdit*>();
    QVERIFY(edit);
    QCOMPARE(edit->cursor().shape(), Qt::SizeVerCursor);
}

void EditorWidgetsTest::retypingTheShownTextEmitsNothing() {
    // QLineEdit reports a typed character that replaces the same selected
    // character as a change; the text did not change.
    NumberField number(0, 127);
    number.SetText("5");
    TextField text;
    text.SetText("A");
    QSignalSpy numberChanged(&number, &NumberField::Changed);
    QSignalSpy textChanged(&text, &TextField::Changed);

    number.selectAll();
    QTest::keyClicks(&number, "5");
    text.selectAll();
    // The small a is turned into A before it is compared with the text shown, so it too changes
    // nothing.
    QTest::keyClicks(&text, "a");

    QCOMPARE(number.Text(), QString("5"));
    QCOMPARE(text.Text(), QString("A"));
    QCOMPARE(numberChanged.count(), 0);
    QCOMPARE(textChanged.count(), 0);
}

void EditorWidgetsTest::upperCaseLetters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");
    // clang-format off
    QTest::newRow("letters") << "abcxyz" << "ABCXYZ";
    QTest::newRow("mixed") << "Scene 1a" << "SCENE 1A";
    QTest::newRow("note name") << "c#-1" << "C#-1";
    // Just a to z change. Full Unicode upper-casing would turn ß into SS and make the text longer,
    // while here ä and ß stay as they are.
    QTest::newRow("other letters kept") << QString::fromUtf8("äbß") << QString::fromUtf8("äBß");
    QTest::newRow("controls kept") << "a\rb" << "A\rB";
    // clang-format on
}

void EditorWidgetsTest::upperCaseLetters() {
    QFETCH(QString, text);
    QFETCH(QString, upper);
    QCOMPARE(nubi::UpperCaseLetters(text), upper);
}

void EditorWidgetsTest::textFieldTyping_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("a to p") << "abcdefghijklmnop" << "ABCDEFGHIJKLMNOP";
    QTest::newRow("mixed with blank") << "Scene 2" << "SCENE 2";
    QTest::newRow("note name") << "c#4" << "C#4";
    QTest::newRow("capitals and signs") << "X-1+" << "X-1+";
    // clang-format on
}

void EditorWidgetsTest::textFieldTyping() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    TextField field;
    QSignalSpy changed(&field, &TextField::Changed);

    QTest::keyClicks(&field, typed);

    QCOMPARE(field.Text(), shown);
    QCOMPARE(changed.count(), typed.size());
}

void EditorWidgetsTest::textFieldSetTextAsGiven() {
    TextField field;
    QSignalSpy changed(&field, &TextField::Changed);

    // A program's text is not upper-cased, unlike typed text. The comparison with the old text
    // minds case, so scene1 to SCENE1 is a change.
    field.SetText("scene1");
    QCOMPARE(field.Text(), QString("scene1"));
    QCOMPARE(changed.count(), 1);
    field.SetText("scene1");
    QCOMPARE(changed.count(), 1);
    field.SetText("SCENE1");
    QCOMPARE(changed.count(), 2);
    field.SetText("");
    QCOMPARE(changed.count(), 3);
}

void EditorWidgetsTest::textFieldPasteUpperCases() {
    auto* field = new TextField;
    Window window(field);
    QVERIFY(window.Ready());
    field->setFocus();
    QApplication::clipboard()->setText("c#4");
    QSignalSpy changed(field, &TextField::Changed);

    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->Text(), QString("C#4"));
    // A paste is one change however many characters it brings.
    QCOMPARE(changed.count(), 1);

    field->selectAll();
    QApplication::clipboard()->setText("d5");
    // The menu's paste is a second way in and must upper-case as well. The menu has to open
    // without blocking, since the test looks for it as the active pop-up right after the event.
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(field, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    auto* paste = menu->findChild<QAction*>("edit-paste");
    QVERIFY(paste);
    paste->trigger();
    menu->close();
    QCOMPARE(field->Text(), QString("D5"));
    QCOMPARE(changed.count(), 2);
}

// Typing keeps to the rule; the program's text does not have to.
void EditorWidgetsTest::textFieldInputRule() {
    auto* field = new TextField;
    Window window(field);
    QVERIFY(window.Ready());
    IntegerInput rule(0, 127);
    // The rule is a local passed by address, so the field must not delete it, and it is taken out
    // again with nullptr below.
    field->SetInputRule(&rule);
    field->setFocus();
    field->SetText("C#4");
    QCOMPARE(field->Text(), QString("C#4"));

    field->selectAll();
    // The x is refused and 20 remains; the next 0 would make 200, which the rule turns into 127.
    QTest::keyClicks(field, "2x0");
    QCOMPARE(field->Text(), QString("20"));
    QTest::keyClicks(field, "0");
    QCOMPARE(field->Text(), QString("127"));
    // Left with no number, it shows what it holds.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->Text(), QString());
    window.other->setFocus();
    // Empty text counts as the minimum of the rule's range, 0, and leaving the field writes it
    // out.
    QCOMPARE(field->Text(), QString("0"));

    field->setFocus();
    field->SetInputRule(nullptr);
    field->selectAll();
    QTest::keyClicks(field, "c#4");
    QCOMPARE(field->Text(), QString("C#4"));
}

void EditorWidgetsTest::textFieldPrintableAscii() {
    auto* field = new TextField;
    Window window(field);
    QVERIFY(window.Ready());
    field->SetPrintableAsciiOnly();
    field->setFocus();
    field->SetText("");

    QTest::keyClicks(field, "a");
    TypeKey(*field, Qt::Key_Eacute, QString::fromUtf8("\u00e9"));
    // Blank and tilde are the first and last printable ASCII characters, so both ends of the range
    // are tried; the é before them must leave no trace.
    QTest::keyClicks(field, " ~");
    QCOMPARE(field->Text(), QString("A ~"));
    QApplication::clipboard()->setText(QString::fromLatin1("x\ty"));
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    // The tab in the middle makes the field refuse the whole paste, not drop one character.
    QCOMPARE(field->Text(), QString("A ~"));

    // A name from a file may hold such bytes: typing beside them and deleting them still work.
    field->SetText(QString::fromLatin1("AB\x01"));
    field->end(false);
    QTest::keyClicks(field, "c");
    // The literal is split because C is a hex digit: written together, \x01C would be read as one
    // escape.
    QCOMPARE(field->Text(), QString::fromLatin1("AB\x01"
                                                "C"));
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->Text(), QString("AB"));
    TypeKey(*field, Qt::Key_Eacute, QString::fromUtf8("\u00e9"));
    QCOMPARE(field->Text(), QString("AB"));
}

void EditorWidgetsTest::captionBreaksAtCarriageReturn_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("lines");
    // clang-format off
    QTest::newRow("prefixed value") << "CC#\r74" << "CC#\n74" << 2;
    QTest::newRow("CR LF is one break") << "ON\r\n127" << "ON\n127" << 2;
    QTest::newRow("one line") << "---" << "---" << 1;
    QTest::newRow("two breaks") << "a\rb\rc" << "a\nb\nc" << 3;
    // clang-format on
}

void EditorWidgetsTest::captionBreaksAtCarriageReturn() {
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QFETCH(int, lines);
    OverlayCaption label;
    label.resize(46, 60);

    label.SetCaption(caption);

    // Caption() returns the text as given, with its carriage returns; text() holds the line feeds
    // that break the shown lines.
    QCOMPARE(label.Caption(), caption);
    QCOMPARE(label.text(), shown);
    const int lineHeight = QFontMetrics(label.font()).lineSpacing();
    const int height = label.heightForWidth(46);
    // The height must fit the expected lines and not one more. With a line spacing of 16, two
    // lines allow 32 to 47. Another line would mean that a break was doubled or a word wrapped.
    QVERIFY2(height >= lines * lineHeight && height < (lines + 1) * lineHeight,
             qPrintable(QString("height %1 for %2 lines of %3").arg(height).arg(lines).arg(lineHeight)));
    QCOMPARE(label.font().family(), QString("Arial"));
    QCOMPARE(label.font().pixelSize(), 14);
    QVERIFY(label.wordWrap());
    QCOMPARE(label.alignment(), Qt::AlignCenter);
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
}

void EditorWidgetsTest::captionSameTextNoRedraw() {
    QWidget top;
    top.resize(100, 100);
    auto* label = new OverlayCaption(&top);
    label->setGeometry(10, 10, 46, 36);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    PaintCounter counter;
    label->installEventFilter(&counter);

    label->SetCaption("CC#\r74");
    QTRY_VERIFY(counter.paints > 0);
    QCOMPARE(label->TextChanges(), 1);

    counter.paints = 0;
    label->SetCaption("CC#\r74");
    // A repaint would be pending by now, so the events are run first; without that the count of 0
    // would prove nothing.
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);
    QCOMPARE(label->TextChanges(), 1);

    label->SetCaption("CC#\r75");
    QTRY_VERIFY(counter.paints > 0);
    QCOMPARE(label->TextChanges(), 2);
}

void EditorWidgetsTest::captionHighlightBackground() {
    QWidget top;
    top.resize(100, 100);
    // An opaque black parent shows through wherever the caption paints no background of its own.
    QPalette black = top.palette();
    black.setColor(QPalette::Window, Qt::black);
    top.setPalette(black);
    top.setAutoFillBackground(true);
    auto* label = new OverlayCaption(&top);
    label->setGeometry(10, 10, 46, 36);
    label->SetCaption("x");
    const QPoint corner(11, 11);  // inside the caption, away from its text

    QCOMPARE(top.grab().toImage().pixelColor(corner), QColor(Qt::black));
    QVERIFY(!label->autoFillBackground());

    label->SetHighlighted(true);
    QVERIFY(label->IsHighlighted());
    QCOMPARE(top.grab().toImage().pixelColor(corner), QColor(0, 128, 255));

    label->SetHighlighted(false);
    QVERIFY(!label->IsHighlighted());
    QCOMPARE(top.grab().toImage().pixelColor(corner), QColor(Qt::black));
}

void EditorWidgetsTest::captionClicks() {
    OverlayCaption label;
    label.resize(46, 36);
    QSignalSpy clicked(&label, &OverlayCaption::Clicked);

    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QTest::mouseClick(&label, Qt::RightButton);
    QCOMPARE(clicked.count(), 1);
    // Pressed on the caption and let go elsewhere: no click.
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(80, 20));
    QCOMPARE(clicked.count(), 1);
}

void EditorWidgetsTest::spokenCaption_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("spoken");
    // clang-format off
    QTest::newRow("CC number") << "CC#\r74" << "CC 74";
    // The # after CC is dropped, but the one in C#4 is part of the note and stays.
    QTest::newRow("note") << "Note\rC#4" << "Note C#4";
    QTest::newRow("lower/left") << "L/L\r5" << "L/L 5";
    QTest::newRow("carriage return and line feed") << "ON\r\n100" << "ON 100";
    QTest::newRow("dash") << "---" << "none";
    QTest::newRow("one line") << "Moment" << "Moment";
    // An empty caption stays empty; just the dashes are spoken as none.
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void EditorWidgetsTest::spokenCaption() {
    QFETCH(QString, caption);
    QFETCH(QString, spoken);
    QCOMPARE(nubi::SpokenCaption(caption), spoken);
}

void EditorWidgetsTest::captionAccessibleName() {
    OverlayCaption label;
    label.SetCaption("CC#\r74");
    label.SetSubject("Knob-1");
    QCOMPARE(label.accessibleName(), QString("Knob-1: CC 74"));
    // A new caption must renew the name and keep the subject, with no second SetSubject call.
    label.SetCaption("---");
    QCOMPARE(label.accessibleName(), QString("Knob-1: none"));
}

// The light shows as a pale face inside a rim of its colour.
void EditorWidgetsTest::captionLight() {
    QWidget top;
    top.resize(100, 100);
    QPalette black = top.palette();
    black.setColor(QPalette::Window, Qt::black);
    top.setPalette(black);
    top.setAutoFillBackground(true);
    auto* label = new OverlayCaption(&top);
    label->setGeometry(10, 10, 65, 46);
    label->SetCaption("x");
    // In the caption's own coordinates the rim point is 2 pixels from the left edge and the face
    // point 8 pixels in.
    const QPoint rim(12, 30);   // on the rim, away from the text
    const QPoint face(18, 18);  // inside it

    QCOMPARE(top.grab().toImage().pixelColor(face), QColor(Qt::black));
    label->SetLight(QColor(255, 0, 0));
    QCOMPARE(label->Light(), QColor(255, 0, 0));
    QImage lit = top.grab().toImage();
    // The face is the light's colour mixed half and half with white: green and blue go from 0 to
    // 127, red stays at 255.
    QCOMPARE(lit.pixelColor(face), QColor(255, 127, 127));
    QCOMPARE(lit.pixelColor(rim), QColor(255, 0, 0));

    // Selected, the highlight fills the caption as a knob's and the light is a ring inside it.
    label->SetHighlighted(true);
    lit = top.grab().toImage();
    QCOMPARE(lit.pixelColor(QPoint(11, 11)), QColor(0, 128, 255));
    // Points 1, 6 and 12 pixels from the left edge lie on the highlight, the ring and the
    // highlight again, so the ring has moved inwards from the 2 pixels where it lay before.
    QCOMPARE(lit.pixelColor(QPoint(16, 30)), QColor(255, 0, 0));
    QCOMPARE(lit.pixelColor(QPoint(22, 40)), QColor(0, 128, 255));

    // An invalid colour switches the light off; the highlight is a separate state and stays.
    label->SetLight(QColor());
    QCOMPARE(top.grab().toImage().pixelColor(face), QColor(0, 128, 255));
}

void EditorWidgetsTest::colourSwatch() {
    ColourSwatch swatch;
    swatch.resize(28, 90);
    swatch.SetColour(QColor(0, 96, 255));
    const QImage shown = swatch.grab().toImage();
    QCOMPARE(shown.pixelColor(14, 45), QColor(0, 96, 255));
    QCOMPARE(swatch.Colour(), QColor(0, 96, 255));
    QCOMPARE(swatch.focusPolicy(), Qt::NoFocus);
}

void EditorWidgetsTest::sceneButtonFromTheKeyboard() {
    auto* button = new SceneButton;
    Window window(button);
    QVERIFY(window.Ready());
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QCOMPARE(button->focusPolicy(), Qt::TabFocus);
    window.other->setFocus();
    // This click already counts as one and checks the button, so Space brings the count to 2 and
    // must leave the button down.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(window.other->hasFocus());  // a click leaves the focus where it was

    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(clicked.count(), 2);
    QVERIFY(button->isChecked());
}

void EditorWidgetsTest::sceneButtonsStayDown() {
    QWidget panel;
    QButtonGroup group;
    group.setExclusive(true);
    SceneButton* buttons[4];
    for (int n = 0; n < 4; ++n) {
        buttons[n] = new SceneButton(&panel);
        buttons[n]->setGeometry(1 + 90 * n, 1, 89, 25);
        // Group ids count from 1, so button 0 reports 1 and button 2 reports 3.
        group.addButton(buttons[n], n + 1);
    }
    buttons[0]->setChecked(true);
    QSignalSpy clicked(&group, &QButtonGroup::idClicked);

    // The button is down already: the click must not raise it, yet it is still reported.
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    QVERIFY(buttons[0]->isChecked());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 1);

    QTest::mouseClick(buttons[2], Qt::LeftButton);
    QVERIFY(buttons[2]->isChecked());
    QVERIFY(!buttons[0]->isChecked());
    QCOMPARE(group.checkedId(), 3);
    QCOMPARE(clicked.count(), 2);

    // Alone, outside any group, the button still cannot be clicked up.
    SceneButton single;
    single.setChecked(true);
    // An exclusive group keeps its checked button down by itself, so just a button without one
    // shows that the button does this too.
    QTest::mouseClick(&single, Qt::LeftButton);
    QVERIFY(single.isChecked());

    QVERIFY(single.autoRaise());
    QVERIFY(single.autoFillBackground());
    QCOMPARE(single.cursor().shape(), Qt::PointingHandCursor);
}

void EditorWidgetsTest::spinButtonHalves_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("top");
    QTest::newRow("upper-left corner") << QPoint(0, 0) << true;
    QTest::newRow("near upper-left") << QPoint(3, 3) << true;
    QTest::newRow("lower-right corner") << QPoint(20, 22) << false;
    QTest::newRow("near lower-right") << QPoint(17, 19) << false;
    QTest::newRow("centre, just above") << QPoint(10, 10) << true;
    QTest::newRow("centre, just below") << QPoint(11, 12) << false;
    // The button is 21 by 23 and is split along the line from its lower-left to its upper-right
    // corner. A point belongs to the top half while 23 * x + 21 * y is below 21 * 23 = 483: (20,
    // 1) gives 481 and (20, 2) gives 502, (0, 22) gives 462 and (1, 22) gives 485.
    QTest::newRow("right edge, top row") << QPoint(20, 1) << true;
    QTest::newRow("right edge, second row") << QPoint(20, 2) << false;
    QTest::newRow("left edge, bottom row") << QPoint(0, 22) << true;
    QTest::newRow("bottom row, second column") << QPoint(1, 22) << false;
    QTest::newRow("lower-left quarter") << QPoint(4, 16) << true;
    QTest::newRow("upper-right quarter") << QPoint(16, 6) << false;
}

void EditorWidgetsTest::spinButtonHalves() {
    QFETCH(QPoint, point);
    QFETCH(bool, top);
    SpinButton button;
    QSignalSpy topClicks(&button, &SpinButton::TopClick);
    QSignalSpy bottomClicks(&button, &SpinButton::BottomClick);

    QTest::mouseClick(&button, Qt::LeftButton, {}, point);

    QCOMPARE(topClicks.count(), top ? 1 : 0);
    QCOMPARE(bottomClicks.count(), top ? 0 : 1);
    // The click is sent on the press; the release just ends the hold and must not send a second
    // one.
    QCOMPARE(button.PressedHalf(), SpinButton::Half::None);
    QVERIFY(!button.RepeatTimer().isActive());
}

void EditorWidgetsTest::spinButtonHalfAtEdges_data() {
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<SpinButton::Half>("half");
    // The middle of a 21 by 23 button lies on the line itself, which belongs to the bottom half.
    QTest::newRow("on the diagonal") << QPointF(10.5, 11.5) << SpinButton::Half::Bottom;
    QTest::newRow("a hair above it") << QPointF(10.5, 11.49) << SpinButton::Half::Top;
    QTest::newRow("left of the button") << QPointF(-1, 5) << SpinButton::Half::None;
    QTest::newRow("below the button") << QPointF(5, 23) << SpinButton::Half::None;
    // x = 21 equals the width and is already outside; the last column is 20.
    QTest::newRow("right of the button") << QPointF(21, 5) << SpinButton::Half::None;
}

void EditorWidgetsTest::spinButtonHalfAtEdges() {
    QFETCH(QPointF, point);
    QFETCH(SpinButton::Half, half);
    SpinButton button;
    QCOMPARE(button.size(), QSize(SpinButton::Width, SpinButton::Height));
    QCOMPARE(button.HalfAt(point), half);
}

void EditorWidgetsTest::spinButtonFocusesBuddy() {
    QWidget top;
    auto* layout = new QVBoxLayout(&top);
    auto* buddy = new QLineEdit;
    auto* other = new QLineEdit;
    auto* button = new SpinButton;
    layout->addWidget(buddy);
    layout->addWidget(other);
    layout->addWidget(button);
    button->SetBuddy(buddy);
    top.show();
    QApplication::setActiveWindow(&top);
    QVERIFY(QTest::qWaitForWindowActive(&top));
    // The focus starts elsewhere, so finding it in the buddy shows that the click moved it.
    other->setFocus();
    QVERIFY(other->hasFocus());
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);

    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(3, 3));

    QVERIFY(buddy->hasFocus());
}

void EditorWidgetsTest::spinButtonRepeats() {
    SpinButton button;
    QSignalSpy topClicks(&button, &SpinButton::TopClick);
    QSignalSpy bottomClicks(&button, &SpinButton::BottomClick);
    const QPoint topPoint(3, 3);
    const QPoint bottomPoint(17, 19);

    QTest::mousePress(&button, Qt::LeftButton, {}, topPoint);
    QCOMPARE(topClicks.count(), 1);
    QCOMPARE(button.PressedHalf(), SpinButton::Half::Top);
    QVERIFY(button.RepeatTimer().isActive());
    QCOMPARE(button.RepeatTimer().interval(), SpinButton::FirstRepeatDelay);
    QCOMPARE(SpinButton::FirstRepeatDelay, 400);

    FireRepeatTimer(button);
    QCOMPARE(topClicks.count(), 2);
    // The long first delay of 400 ms applies once; from the first repeat on the timer runs every
    // 100 ms.
    QCOMPARE(button.RepeatTimer().interval(), SpinButton::RepeatInterval);
    QCOMPARE(SpinButton::RepeatInterval, 100);
    FireRepeatTimer(button);
    FireRepeatTimer(button);
    QCOMPARE(topClicks.count(), 4);

    // Slid off the held half: the repeat pauses until the pointer comes back.
    SendMouseMove(button, bottomPoint);
    // The timeout still comes, but with the pointer over the other half neither signal may be
    // sent; bottomClicks stays at 0 to the end of the hold.
    FireRepeatTimer(button);
    QCOMPARE(topClicks.count(), 4);
    SendMouseMove(button, topPoint);
    FireRepeatTimer(button);
    QCOMPARE(topClicks.count(), 5);
    QCOMPARE(bottomClicks.count(), 0);

    QTest::mouseRelease(&button, Qt::LeftButton, {}, topPoint);
    QVERIFY(!button.RepeatTimer().isActive());
    QCOMPARE(button.PressedHalf(), SpinButton::Half::None);
    // A timeout that arrives after the release must not click.
    FireRepeatTimer(button);
    QCOMPARE(topClicks.count(), 5);

    QTest::mousePress(&button, Qt::LeftButton, {}, bottomPoint);
    FireRepeatTimer(button);
    QCOMPARE(bottomClicks.count(), 2);
    QCOMPARE(topClicks.count(), 5);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, bottomPoint);
}

void EditorWidgetsTest::spinButtonStopsWhenDisabled() {
    // The handler may switch the button off (a pad set to "No Assign").
    SpinButton button;
    QSignalSpy topClicks(&button, &SpinButton::TopClick);
    // The handler runs inside the press, so the button is disabled before mousePress returns and
    // must not be left with a running timer or a held half.
    connect(&button, &SpinButton::TopClick, &button, [&button] { button.setEnabled(false); });

    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(3, 3));

    QCOMPARE(topClicks.count(), 1);
    QVERIFY(!button.RepeatTimer().isActive());
    QCOMPARE(button.PressedHalf(), SpinButton::Half::None);
    FireRepeatTimer(button);
    QCOMPARE(topClicks.count(), 1);
}

// QTEST_MAIN makes the application object the widgets need. The include that follows holds the
// code moc generates, needed here because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(EditorWidgetsTest)
#include "EditorWidgetsTest.moc"
