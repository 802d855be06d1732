// The change handlers: field written, conversion, enabling, the pad number entry.
#include "app/FormMainParts.h"
#include "app/PadNumberText.h"
#include "app/widgets/ColourSwatch.h"
#include "app/widgets/PadPalette.h"
#include "tests/app/FormMainFixture.h"

#include <QPushButton>
#include <QWheelEvent>

using namespace nubi;
using namespace nubi::testing;

// QTest columns travel in a QVariant, so addColumn<FieldId> and QFETCH need the enum known as a
// metatype. The macro specialises a template at global scope, so it stands outside the namespaces.
Q_DECLARE_METATYPE(nubi::FieldId)

namespace {

// Puts `input` into the editor as the user would: a pick by index for a
// drop-down list, the text for a field.
void Enter(TFormMain& form, const QString& editor, const QString& input) {
    // The first widget type that matches the name decides how the input is read: for a list "15"
    // is the index 15, for the two field types it is the text itself. QFAIL leaves just this
    // helper. The failure is recorded, but the calling test runs on to its own comparisons.
    if (auto* list = form.findChild<DropDownList*>(editor))
        Pick(list, input.toInt());
    else if (auto* number = form.findChild<NumberField*>(editor))
        number->SetText(input);
    else if (auto* text = form.findChild<TextField*>(editor))
        text->SetText(input);
    else
        QFAIL(qPrintable("no editor " + editor));
}

QString NameAt(int line) { return QString::fromLatin1(NoteFile().split('\r').at(line).trimmed()); }

}  // namespace

// Each slot that needs a window builds its own StartedWindow, so no edit carries over to the next
// test or data row. A slot ending in _data fills the rows for the slot of the same name. The tests
// act on the widgets and then compare the stored record, so the whole way from editor to document
// is covered.
class FormMainEditingTest : public QObject {
    Q_OBJECT

private slots:
    // `entry` is the line chosen in the control list and `element` the position in the field's
    // array. The rows show the offsets: group 3 is entry 3, element 2; knob 2 is entry 6 and
    // slider 2 entry 10, both element 1; pads start at entry 13 and keys at 21, so key 25 is entry
    // 45, element 24.
    void edits_data() {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("input");
        QTest::addColumn<FieldId>("field");
        QTest::addColumn<int>("element");
        QTest::addColumn<int>("stored");
        // Streams the values in the order in which the columns were added. QTest checks type and
        // order at run time, so a new column has to be added in both places.
        const auto row = [](const char* name, const char* editor, int entry, const char* input, FieldId field,
                            int element, int stored) {
            QTest::newRow(name) << QString::fromLatin1(editor) << entry << QString::fromLatin1(input) << field
                                << element << stored;
        };
        using F = FieldId;
        row("scene channel", "SelSceneMIDICh", 0, "15", F::SceneMIDICh, 0, 15);
        row("piano key channel", "SelPianoKeyCh", 0, "3", F::PianoKeyCh, 0, 3);
        // The speed is shown from 1 and stored from 0, so 4 becomes 3. Empty text or text that is
        // no number gives 0, the lowest speed, surrounding blanks are ignored, and "$3" is read as
        // hexadecimal 3, stored as 2.
        row("bend speed 4", "EditBendSpeed", 0, "4", F::BendSpeed, 0, 3);
        row("bend speed empty", "EditBendSpeed", 0, "", F::BendSpeed, 0, 0);
        row("bend speed with blanks", "EditBendSpeed", 0, " 2\t", F::BendSpeed, 0, 1);
        row("bend speed no number", "EditBendSpeed", 0, "x", F::BendSpeed, 0, 0);
        row("bend speed hexadecimal", "EditBendSpeed", 0, "$3", F::BendSpeed, 0, 2);
        // Transpose is stored 13 above the number shown: -12 + 13 = 1, 0 + 13 = 13, 12 + 13 = 25.
        // Text that is no number stores 1, the same as -12, and not the 13 that stands for no
        // transposition.
        row("transpose -12", "EditKeyTrans", 0, "-12", F::KeyTrans, 0, 1);
        row("transpose 0", "EditKeyTrans", 0, "0", F::KeyTrans, 0, 13);
        row("transpose 12", "EditKeyTrans", 0, "12", F::KeyTrans, 0, 25);
        row("transpose no number", "EditKeyTrans", 0, "abc", F::KeyTrans, 0, 1);
        row("key curve", "SelKeyVelocityCurve", 0, "2", F::KeyVelocityCurve, 0, 2);
        row("key const velocity", "EditKeyConstVelocity", 0, "77", F::KeyConstVelocity, 0, 77);
        row("pad curve", "SelPadVelocityCurve", 0, "3", F::PadVelocityCurve, 0, 3);
        row("pad const velocity", "EditPadConstVelocity", 0, "5", F::PadConstVelocity, 0, 5);
        row("group 3 channel", "SelMIDICh", 3, "4", F::MIDICh, 2, 4);
        // Knobs and sliders share one set of editors, and the selected entry decides which field
        // is written: the same input goes to KonbEnable for entry 6 and to SliderEnable for entry
        // 10. The pairs below check the same split for the CC number and the two limits.
        row("knob 2 enable", "SelKonbEnable", 6, "0", F::KonbEnable, 1, 0);
        row("slider 2 enable", "SelKonbEnable", 10, "0", F::SliderEnable, 1, 0);
        row("knob 2 CC", "EditKonbCCNumber", 6, "64", F::KonbCCNumber, 1, 64);
        row("slider 2 CC", "EditKonbCCNumber", 10, "64", F::SliderCCNumber, 1, 64);
        // Numbers outside the range are brought to its nearest end and not refused: 200 is stored
        // as 127, -3 as 0, and a bend speed of 9 as speed 4, which is 3 in the record.
        row("knob CC beyond the range", "EditKonbCCNumber", 5, "200", F::KonbCCNumber, 0, 127);
        row("key on below the range", "EditKeyONValue", 21, "-3", F::KeyONValue, 0, 0);
        row("bend speed beyond the range", "EditBendSpeed", 0, "9", F::BendSpeed, 0, 3);
        row("knob 4 upper", "EditKonbURValue", 8, "100", F::KonbURValue, 3, 100);
        row("slider 4 upper", "EditKonbURValue", 12, "100", F::SliderURValue, 3, 100);
        row("knob 1 lower", "EditKonbLLValue", 5, "3", F::KonbLLValue, 0, 3);
        row("slider 1 lower", "EditKonbLLValue", 9, "3", F::SliderLLValue, 0, 3);
        // These rows set the whole text at once, so they reach the conversion without the filter
        // on single keys. "1x" therefore arrives as it is, counts as no number and stores 0, and
        // "-5" is limited to 0. Typed by key, the minus sign would be refused, as typedPadNumbers
        // shows.
        row("pad 1 CC hexadecimal", "EditPadCCNumber", 13, "$7F", F::PadCCNumber, 0, 127);
        row("pad 1 CC trimmed", "EditPadCCNumber", 13, " 12 ", F::PadCCNumber, 0, 12);
        row("pad 1 CC no number", "EditPadCCNumber", 13, "1x", F::PadCCNumber, 0, 0);
        row("pad 1 CC beyond the range", "EditPadCCNumber", 13, "200", F::PadCCNumber, 0, 127);
        row("pad 1 CC below the range", "EditPadCCNumber", 13, "-5", F::PadCCNumber, 0, 0);
        row("pad 2 on", "EditPadONValue", 14, "90", F::PadONValue, 1, 90);
        row("pad 8 off", "EditPadOFFValue", 20, "7", F::PadOFFValue, 7, 7);
        row("pad 1 behaviour", "SelPadBehavior", 13, "0", F::PadBehavior, 0, 0);
        row("pad 3 channel", "SelPadMIDICh", 15, "16", F::PadMIDICh, 2, 16);
        row("pad 4 red", "SelPadCR", 16, "127", F::PadCR, 3, 127);
        row("pad 5 green", "SelPadCG", 17, "64", F::PadCG, 4, 64);
        row("pad 6 blue", "SelPadCB", 18, "1", F::PadCB, 5, 1);
        row("key 1 assign", "SelKeyAssignType", 21, "0", F::KeyAssignType, 0, 0);
        row("key 25 CC", "EditKeyCCNumber", 45, "50", F::KeyCCNumber, 24, 50);
        row("key 10 on", "EditKeyONValue", 30, "99", F::KeyONValue, 9, 99);
        row("key 2 off", "EditKeyOFFValue", 22, "1", F::KeyOFFValue, 1, 1);
        row("key 24 behaviour", "SelKeyBehavior", 44, "1", F::KeyBehavior, 23, 1);
    }

    void edits() {
        QFETCH(QString, editor);
        QFETCH(int, entry);
        QFETCH(QString, input);
        QFETCH(FieldId, field);
        QFETCH(int, element);
        QFETCH(int, stored);
        StartedWindow window;
        window.Select(entry);
        // Comes after the selection because loading an entry can itself write a number back into
        // the record. From here on the modified flag answers for the edit alone.
        window->Document().MarkSaved();
        // A full copy of the record with one element changed. Comparing it as a whole afterwards
        // shows not only that the right element was written but also that no other field was
        // touched.
        SceneRecord expected = window.Record();
        Elements(expected, field)[element] = stored;
        const SceneBank before = window->Document().Bank;
        // Plants a wrong caption so that a refresh can be seen. The last check expects the label
        // to be rewritten after the edit in each row, including those whose field has nothing to
        // do with the group's channel.
        Ui(*window).GroupLabels[0]->SetCaption(QStringLiteral("stale"));

        Enter(*window, editor, input);

        QVERIFY(window.Record() == expected);
        // The bank counts its scenes from 1 and the window edits scene 1, so scenes 2 to 4 have to
        // stay as they were.
        for (int scene = 2; scene <= 4; ++scene) QVERIFY(window->Document().Bank[scene] == before[scene]);
        // Unsaved exactly when the typing changed what was stored.
        QCOMPARE(window->Document().Modified(), !(expected == before[1]));
        QCOMPARE(Ui(*window).GroupLabels[0]->Caption(), Ui(*window).SelMIDICh->ItemText(window.Record().MIDICh[0]));
    }

    // The field takes no more than the device holds.
    void sceneNameTyped() {
        StartedWindow window;
        // With the old name selected the first key replaces it. Without this the letters would be
        // added to the existing name and the limit of 12 would be reached too early.
        Ui(*window).EditSceneName->selectAll();
        // Sixteen letters are typed: the first 12 are kept in upper case and the last four are
        // dropped. Entry, record and scene button have to agree on the result.
        QTest::keyClicks(Ui(*window).EditSceneName, QStringLiteral("abcdefghijklmnop"));
        QCOMPARE(Ui(*window).EditSceneName->Text(), QStringLiteral("ABCDEFGHIJKL"));
        QCOMPARE(QString::fromLatin1(NameOf(window.Record()).data(), 12), QStringLiteral("ABCDEFGHIJKL"));
        QCOMPARE(Ui(*window).SceneButton1->text(), QStringLiteral("ABCDEFGHIJKL"));
        QCOMPARE(Ui(*window).SceneButton2->text(), QStringLiteral("SECOND"));
        QVERIFY(window->Document().Modified());
    }

    // Nothing of the longer name is left behind the new one.
    void sceneNameShortened() {
        StartedWindow window;
        // The first name has six letters and the second two, so the bytes at positions 2 to 5 hold
        // old letters unless the handler clears them.
        Ui(*window).EditSceneName->SetText(QStringLiteral("SCENE1"));
        Ui(*window).EditSceneName->selectAll();
        QTest::keyClicks(Ui(*window).EditSceneName, QStringLiteral("ab"));
        const SceneRecord& record = window.Record();
        QCOMPARE(int(record.NameLength), 2);
        // The explicit length of 12 makes the comparison cover the zero bytes as well: "AB"
        // followed by ten zeros. A comparison as a C string would stop at the first zero and miss
        // leftovers.
        QCOMPARE(QByteArray(record.SceneName.data(), 12), QByteArray(12, '\0').replace(0, 2, "AB"));
        QCOMPARE(Ui(*window).SceneButton1->text(), QStringLiteral("AB"));
    }

    // The knob panel's handlers write nothing for an entry that is no knob or slider.
    void knobHandlerOnOtherEntry() {
        StartedWindow window;
        window.Select(2);
        window->Document().MarkSaved();
        const SceneBank before = window->Document().Bank;
        // Entry 2 is a group, so there is no knob or slider element for the handlers to write to.
        // Setting the text covers the field's handler, and the list's handler is called directly
        // on the next line. The whole bank is compared because a wrong offset could land in
        // another field.
        Ui(*window).EditKonbCCNumber->SetText(QStringLiteral("9"));
        Probe(*window).SelKonbEnableChange();
        QVERIFY(window->Document().Bank == before);
        QVERIFY(!window->Document().Modified());
    }

    // `from` is picked first to give a known start, then `to` is the change under test. Each row
    // names the editors that must be on and those that must be off afterwards; editors in neither
    // list are not checked.
    void enabling_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("disabled");
        // The pad editors fall into three groups: padFour is on for Control Change and for Note,
        // padValues for Control Change alone, and padLists for every type in the rows, so a pad
        // without an assignment can still be given a colour.
        const QStringList padFour{"RxSpinButton1", "EditPadCCNumber", "SelPadBehavior", "SelPadMIDICh"};
        const QStringList padValues{"EditPadONValue", "EditPadOFFValue"};
        const QStringList padLists{"SelPadAssignType", "SelPadCR", "SelPadCG", "SelPadCB"};
        const QStringList knob{"EditKonbCCNumber", "EditKonbURValue", "EditKonbLLValue"};
        const QStringList key{"EditKeyCCNumber", "EditKeyONValue", "EditKeyOFFValue", "SelKeyBehavior"};
        QTest::newRow("key curve to Const")
            << "SelKeyVelocityCurve" << 0 << 0 << 3 << QStringList{"EditKeyConstVelocity"}
            << QStringList{"EditPadConstVelocity"};
        QTest::newRow("key curve to Heavy") << "SelKeyVelocityCurve" << 0 << 3 << 2 << QStringList{}
                                            << QStringList{"EditKeyConstVelocity", "EditPadConstVelocity"};
        QTest::newRow("pad curve to Const")
            << "SelPadVelocityCurve" << 0 << 0 << 3 << QStringList{"EditKeyConstVelocity", "EditPadConstVelocity"}
            << QStringList{};
        // The selector itself has to stay enabled when it switches its knob off, or the user could
        // not switch the knob on again. The same holds for the key row further down.
        QTest::newRow("knob to Disable") << "SelKonbEnable" << 5 << 1 << 0 << QStringList{"SelKonbEnable"} << knob;
        QTest::newRow("slider to Enable") << "SelKonbEnable" << 9 << 0 << 1 << knob << QStringList{};
        QTest::newRow("pad to No Assign") << "SelPadAssignType" << 13 << 1 << 0 << padLists << padFour + padValues;
        QTest::newRow("pad to Control Change")
            << "SelPadAssignType" << 13 << 0 << 1 << padFour + padValues + padLists << QStringList{};
        // Note is reached from both other types, as the two starts differ: from No Assign the
        // value fields are already off and must stay off, from Control Change they are on and must
        // be switched off.
        QTest::newRow("pad from No Assign to Note")
            << "SelPadAssignType" << 13 << 0 << 2 << padFour + padLists << padValues;
        QTest::newRow("pad from Control Change to Note")
            << "SelPadAssignType" << 13 << 1 << 2 << padFour + padLists << padValues;
        QTest::newRow("key to Disable") << "SelKeyAssignType" << 21 << 1 << 0 << QStringList{"SelKeyAssignType"} << key;
        QTest::newRow("key to Enable") << "SelKeyAssignType" << 21 << 0 << 1 << key << QStringList{};
    }

    void enabling() {
        QFETCH(QString, list);
        QFETCH(int, entry);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, disabled);
        StartedWindow window;
        window.Select(entry);
        auto* selector = window->findChild<DropDownList*>(list);
        Pick(selector, from);
        // Taken after the first pick, so that the comparison at the end covers the second pick
        // alone. The two texts are joined because one string is enough to notice a change in
        // either.
        const QString texts = Ui(*window).EditKonbCCNumber->Text() + Ui(*window).EditKeyCCNumber->Text();
        window->Document().MarkSaved();
        Pick(selector, to);
        // QVERIFY2 prints the editor's name on failure. Otherwise the report would give the row
        // but not which widget of the list was wrong.
        for (const QString& name : enabled) QVERIFY2(window->findChild<QWidget*>(name)->isEnabled(), qPrintable(name));
        for (const QString& name : disabled)
            QVERIFY2(!window->findChild<QWidget*>(name)->isEnabled(), qPrintable(name));
        // Switching editors on and off changes nothing they show; the edit still counts.
        QCOMPARE(Ui(*window).EditKonbCCNumber->Text() + Ui(*window).EditKeyCCNumber->Text(), texts);
        QVERIFY(window->Document().Modified());
    }

    // A stored type beyond the list leaves the type list without a selection.
    void padEditorsWithoutType() {
        StartedWindow window;
        // Written straight into the record before the pad is selected, so the value comes in by
        // loading, as from a file, since the list offers no way to pick it.
        window.Record().PadAssignType[0] = 5;
        window.Select(13);
        QCOMPARE(Ui(*window).SelPadAssignType->Index(), -1);
        // With no type selected the pad is treated like Note here: the number and its spin button
        // can be used, the on and off values cannot. Only an index of 0 switches the number off.
        QVERIFY(Ui(*window).EditPadCCNumber->isEnabled());
        QVERIFY(Ui(*window).RxSpinButton1->isEnabled());
        QVERIFY(!Ui(*window).EditPadONValue->isEnabled());
        QVERIFY(!Ui(*window).EditPadOFFValue->isEnabled());
    }

    // `type` is the index in the type list: 1 steps a number, 2 a note name, and 0 or -1 gives
    // empty text whatever the entry held.
    void stepPadNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("result");
        QTest::newRow("CC up") << "41" << 1 << 1 << "42";
        QTest::newRow("CC down") << "41" << 1 << -1 << "40";
        QTest::newRow("CC at the top") << "127" << 1 << 1 << "127";
        QTest::newRow("CC at the bottom") << "0" << 1 << -1 << "0";
        // The limit applies after the step: 200 - 1 = 199 becomes 127, where limiting first would
        // give 126. In the same way -9 + 1 = -8 becomes 0 and not 1.
        QTest::newRow("CC beyond the range") << "200" << 1 << -1 << "127";
        QTest::newRow("CC below the range") << "-9" << 1 << 1 << "0";
        // Text that is no number counts as 0, so up gives 1, and down gives -1, limited to 0. A
        // leading blank is accepted but a trailing one is not: " 5" steps to 6, while "5 " counts
        // as 0 and steps to 1.
        QTest::newRow("CC no number up") << "abc" << 1 << 1 << "1";
        QTest::newRow("CC no number down") << "abc" << 1 << -1 << "0";
        QTest::newRow("CC leading blank") << " 5" << 1 << 1 << "6";
        QTest::newRow("CC trailing blank") << "5 " << 1 << 1 << "1";
        QTest::newRow("CC hexadecimal") << "0x10" << 1 << 1 << "17";
        // One more than this does not fit a 32-bit int. A sum that wrapped round to a negative
        // number would be limited to 0 instead of 127.
        QTest::newRow("CC largest integer") << "2147483647" << 1 << 1 << "127";
        QTest::newRow("note up") << "C4" << 2 << 1 << "c#4";
        QTest::newRow("note found ignoring case") << "C#4" << 2 << 1 << "D4";
        QTest::newRow("note down") << "D4" << 2 << -1 << "c#4";
        QTest::newRow("note at the top") << NameAt(119) << 2 << 1 << NameAt(119);
        QTest::newRow("note past the top") << NameAt(125) << 2 << 1 << NameAt(119);
        QTest::newRow("note up to the top") << NameAt(118) << 2 << 1 << NameAt(119);
        QTest::newRow("note at the bottom") << "C-1" << 2 << -1 << "C-1";
        QTest::newRow("note lower case") << "c-1" << 2 << 1 << "C#-1";
        QTest::newRow("unknown name up") << "H2" << 2 << 1 << "C-1";
        QTest::newRow("unknown name down") << "H2" << 2 << -1 << "C-1";
        // Stepping looks the name up with its blanks, unlike the storing of a typed name, which
        // trims it first.
        QTest::newRow("untrimmed name is unknown") << "D4 " << 2 << 1 << "C-1";
        QTest::newRow("no assign") << "41" << 0 << 1 << "";
        QTest::newRow("no type selected") << "41" << -1 << 1 << "";
    }

    void stepPadNumber() {
        QFETCH(QString, text);
        QFETCH(int, type);
        QFETCH(int, step);
        QFETCH(QString, result);
        // The stepping rules work on text alone, so these rows need no window, only the note names
        // from the fixture's list.
        const NoteNames notes(LineList::FromText(NoteFile().toStdString()));
        QCOMPARE(PadNumberText(notes).Step(text, type, step), result);
    }

    void stepEvents() {
        StartedWindow window;
        window.Select(13);
        QCOMPARE(Ui(*window).EditPadCCNumber->Text(), QStringLiteral("41"));
        // The signal is emitted directly in place of a click on the arrow. The step changes the
        // entry's text, and the record follows through the same change handling as typing.
        emit Ui(*window).RxSpinButton1->TopClick();
        QCOMPARE(Ui(*window).EditPadCCNumber->Text(), QStringLiteral("42"));
        QCOMPARE(window.Record().PadCCNumber[0], 42);
        emit Ui(*window).RxSpinButton1->BottomClick();
        emit Ui(*window).RxSpinButton1->BottomClick();
        QCOMPARE(window.Record().PadCCNumber[0], 40);
        QTest::keyClick(Ui(*window).EditPadCCNumber, Qt::Key_Up);
        QCOMPARE(Ui(*window).EditPadCCNumber->Text(), QStringLiteral("41"));
        // Shift makes no difference to the step: 41 goes to 42, one number as without it.
        QTest::keyClick(Ui(*window).EditPadCCNumber, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(window.Record().PadCCNumber[0], 42);
        QTest::keyClick(Ui(*window).EditPadCCNumber, Qt::Key_Down);
        QCOMPARE(window.Record().PadCCNumber[0], 41);
        // The pad's label has to follow the steps too. Label43 belongs to pad 1, and '\r'
        // separates its two lines.
        QCOMPARE(window.Caption(QStringLiteral("Label43"))->Caption(), QStringLiteral("CC#\r41"));
    }

    // Numbers count from C-1 as 0, twelve to an octave: c#4 is 5 * 12 + 1 = 61, d4 is 62 and e4 is
    // 64. Typed letters are shown in upper case, and case plays no part in the search.
    void typedNoteNames_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        // clang-format off
        QTest::newRow("line in lower case") << "c#4" << "C#4" << 61;
        QTest::newRow("line in upper case") << "d4" << "D4" << 62;
        // The blanks stay visible in the entry, and only the search leaves them out.
        QTest::newRow("blanks trimmed") << "  e4 " << "  E4 " << 64;
        QTest::newRow("unknown name") << "h9" << "H9" << 0;
        // clang-format on
    }

    void typedNoteNames() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        StartedWindow window;
        // The type has to be in the record before the pad is selected, because loading the entry
        // decides whether it accepts names or numbers.
        window.Record().PadAssignType[0] = 2;
        window.Select(13);
        Ui(*window).EditPadCCNumber->selectAll();
        QTest::keyClicks(Ui(*window).EditPadCCNumber, typed);
        QCOMPARE(Ui(*window).EditPadCCNumber->Text(), shown);
        QCOMPARE(window.Record().PadCCNumber[0], stored);
    }

    // In the controller form the entry keeps to numbers 0..127 as it is typed.
    void typedPadNumbers_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        // clang-format off
        QTest::newRow("beyond the range") << "200" << "127" << 127;
        // Refused keys are dropped one at a time and the rest goes on: "-" is ignored and 5
        // remains, and "1x5" leaves 15.
        QTest::newRow("no minus sign") << "-5" << "5" << 5;
        QTest::newRow("letters refused") << "1x5" << "15" << 15;
        // A leading "$" is accepted and the digits are read as hexadecimal. $7F is 127 and stays
        // as typed, but $80 is 128, so the entry is rewritten as the decimal 127.
        QTest::newRow("hexadecimal") << "$7f" << "$7F" << 127;
        QTest::newRow("hexadecimal beyond") << "$80" << "127" << 127;
        // clang-format on
    }

    void typedPadNumbers() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        StartedWindow window;
        window.Select(13);
        Ui(*window).EditPadCCNumber->selectAll();
        // Real key presses are needed here, since SetText hands over the complete text and gets
        // past the refusal of single keys.
        QTest::keyClicks(Ui(*window).EditPadCCNumber, typed);
        QCOMPARE(Ui(*window).EditPadCCNumber->Text(), shown);
        QCOMPARE(window.Record().PadCCNumber[0], stored);
    }

    // The note form takes names; switching back to numbers brings the rule back.
    void padNumberRuleFollowsTheType() {
        StartedWindow window;
        window.Select(13);
        Pick(Ui(*window).SelPadAssignType, 2);
        Ui(*window).EditPadCCNumber->selectAll();
        QTest::keyClicks(Ui(*window).EditPadCCNumber, QStringLiteral("c#4"));
        QCOMPARE(Ui(*window).EditPadCCNumber->Text(), QStringLiteral("C#4"));
        QCOMPARE(window.Record().PadCCNumber[0], 61);
        Pick(Ui(*window).SelPadAssignType, 1);
        // The switch converts the name to its number, so C#4 is shown as 61 and not left as text
        // that the number rule would refuse.
        QCOMPARE(Ui(*window).EditPadCCNumber->Text(), QStringLiteral("61"));
        // Nothing is selected this time, so the keys add to "61": "c" is refused, "9" makes 619,
        // and that is limited to 127. Both parts of the number rule are seen to be back.
        QTest::keyClicks(Ui(*window).EditPadCCNumber, QStringLiteral("c9"));
        QCOMPARE(Ui(*window).EditPadCCNumber->Text(), QStringLiteral("127"));
        QCOMPARE(window.Record().PadCCNumber[0], 127);
    }

    // Stored numbers beyond 0..127 (from a file) show, and are written back, within it.
    void padNumberLoadedWithinTheRange_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        QTest::newRow("number above") << 1 << 200 << "127" << 127;
        QTest::newRow("number below") << 1 << -5 << "0" << 0;
        QTest::newRow("note below") << 2 << -5 << "C-1" << 0;
        QTest::newRow("note above") << 2 << 300 << NameAt(127) << 127;
    }

    void padNumberLoadedWithinTheRange() {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        StartedWindow window;
        window.Record().PadAssignType[0] = type;
        window.Record().PadCCNumber[0] = number;
        window.Select(14);  // the entry shows another number first, so the load changes its text
        window.Select(13);
        QCOMPARE(Ui(*window).EditPadCCNumber->Text(), shown);
        QCOMPARE(window.Record().PadCCNumber[0], stored);
    }

    void assignTypeToNoteAndBack() {
        StartedWindow window;
        window.Record().PadCCNumber[0] = 125;
        window.Select(13);
        QCOMPARE(Ui(*window).EditPadCCNumber->Text(), QStringLiteral("125"));
        Pick(Ui(*window).SelPadAssignType, 2);
        // Switching to Note limits the number to 120, so 125 is changed in the record as well as
        // in the entry. Stepping and loading have other upper ends, 119 and 127, so the three
        // limits must not be merged.
        QCOMPARE(Ui(*window).EditPadCCNumber->Text(), NameAt(120));
        QCOMPARE(window.Record().PadCCNumber[0], 120);
        QCOMPARE(window.Record().PadAssignType[0], 2);
        QCOMPARE(window.Caption(QStringLiteral("Label43"))->Caption(), QStringLiteral("Note\r") + NameAt(120));
        // Going back does not restore the 125: the limited number is what was stored, so 120 is
        // shown.
        Pick(Ui(*window).SelPadAssignType, 1);
        QCOMPARE(Ui(*window).EditPadCCNumber->Text(), QStringLiteral("120"));
        QCOMPARE(window.Record().PadCCNumber[0], 120);
        QCOMPARE(window.Record().PadAssignType[0], 1);
    }

    void assignTypeToNoAssign() {
        StartedWindow window;
        window.Select(13);
        Pick(Ui(*window).SelPadAssignType, 0);
        // The number is kept in the entry and in the record, so it is still there when a type is
        // chosen again. Only the pad's label shows that nothing is assigned.
        QCOMPARE(Ui(*window).EditPadCCNumber->Text(), QStringLiteral("41"));
        QCOMPARE(window.Record().PadCCNumber[0], 41);
        QCOMPARE(window.Record().PadAssignType[0], 0);
        QCOMPARE(window.Caption(QStringLiteral("Label43"))->Caption(), QStringLiteral("---"));
    }

    // A number with no name in a short list is shown as the number and kept.
    void namelessNumberToNote() {
        // A list of 100 names ends at number 99, so 110 is a valid controller number without a
        // name.
        StartedWindow window({.notes = NoteFile(100)});
        window.Select(13);
        Ui(*window).EditPadCCNumber->SetText(QStringLiteral("110"));
        Pick(Ui(*window).SelPadAssignType, 2);
        QCOMPARE(Ui(*window).EditPadCCNumber->Text(), QStringLiteral("110"));
        // The text "110" is no note name, and looking it up would store 0, as numberTypedAsNote
        // shows. The switch therefore has to keep the number itself.
        QCOMPARE(window.Record().PadCCNumber[0], 110);
        QCOMPARE(window.Record().PadAssignType[0], 2);
        QVERIFY(window->Document().Modified());
    }

    // Scrolling over the panel changes no colour; a list with the focus takes the wheel.
    void wheelOnlyOverTheFocusedList() {
        StartedWindow window;
        // A widget only really gets the keyboard focus in an active window, and the test depends
        // on which widget has it.
        QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
        window.Select(16);
        window->Document().MarkSaved();
        // Takes the focus away from the colour list before the first turn of the wheel, which must
        // then have no effect.
        Ui(*window).ControlList->setFocus();
        DropDownList* red = Ui(*window).SelPadCR;
        // Sends one notch towards the user (-120) straight to the list, synchronously, so the
        // result can be checked right after the call.
        const auto wheel = [red] {
            const QPointF at = QRectF(red->rect()).center();
            QWheelEvent event(at, red->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(red, &event);
        };
        wheel();
        QCOMPARE(window.Record().PadCR[3], 10);
        QCOMPARE(red->Index(), 10);
        QVERIFY(!window->Document().Modified());

        red->setFocus();
        wheel();
        // The same turn now moves the list on by one, from 10 to 11. Only red changes; green and
        // blue keep their 20 and 30 in the swatch.
        QCOMPARE(window.Record().PadCR[3], 11);
        QCOMPARE(Ui(*window).PadColourSwatch->Colour(), PadLightColour(11, 20, 30));
        QVERIFY(window->Document().Modified());
    }

    // A number that names a note, typed in the note form, is no name: 0.
    void numberTypedAsNote() {
        StartedWindow window;
        window.Record().PadAssignType[0] = 2;
        window.Select(13);
        Ui(*window).EditPadCCNumber->SetText(QStringLiteral("60"));
        QCOMPARE(window.Record().PadCCNumber[0], 0);
    }

    // Stepping to a name the short list does not hold empties the entry.
    void steppingPastShortNoteList() {
        StartedWindow window({.notes = NoteFile(100)});
        window.Record().PadAssignType[0] = 2;
        window.Record().PadCCNumber[0] = 99;
        window.Select(13);
        QCOMPARE(Ui(*window).EditPadCCNumber->Text(), NameAt(99));
        emit Ui(*window).RxSpinButton1->TopClick();
        // Number 100 is below the stepping limit of 119 but has no line in the list, so the step
        // yields empty text, and that is stored as 0. The next step treats the empty text as an
        // unknown name and starts again at C-1.
        QCOMPARE(Ui(*window).EditPadCCNumber->Text(), QString());
        QCOMPARE(window.Record().PadCCNumber[0], 0);
        emit Ui(*window).RxSpinButton1->TopClick();
        QCOMPARE(Ui(*window).EditPadCCNumber->Text(), QStringLiteral("C-1"));
        QCOMPARE(window.Record().PadCCNumber[0], 0);
    }

    void noteStepsStore() {
        StartedWindow window;
        window.Record().PadAssignType[3] = 2;
        window.Record().PadCCNumber[3] = 60;
        window.Select(16);
        QTest::keyClick(Ui(*window).EditPadCCNumber, Qt::Key_Up);
        // A stepped name keeps the list's lower case, in the entry and in the pad's label. Only
        // typed letters are turned into upper case.
        QCOMPARE(Ui(*window).EditPadCCNumber->Text(), QStringLiteral("c#4"));
        QCOMPARE(window.Record().PadCCNumber[3], 61);
        QCOMPARE(window.Caption(QStringLiteral("Label46"))->Caption(), QStringLiteral("Note\rc#4"));
    }

    // A palette colour is a click (or the arrow keys and Space) away; its
    // three levels are one step, which one undo takes back, back on that pad.
    void paletteSetsThePadColourInOneStep_data() {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("click") << false;
        QTest::newRow("keys") << true;
    }
    void paletteSetsThePadColourInOneStep() {
        QFETCH(bool, byKeys);
        StartedWindow window;
        window.Select(15);  // Trigger Pad-3
        window->Document().MarkSaved();
        PadPalette* palette = Ui(*window).PadColourPalette;
        QVERIFY(palette->isVisible());
        constexpr int orange = 1;
        if (byKeys) {
            palette->setFocus();
            // The keyboard starts at the first colour, so one step to the right reaches index 1,
            // the same swatch that the mouse branch clicks.
            QTest::keyClick(palette, Qt::Key_Right);
            QTest::keyClick(palette, Qt::Key_Space);
        } else {
            QTest::mouseClick(palette, Qt::LeftButton, {}, palette->SwatchRect(orange).center());
        }
        const PadPalette::Entry& chosen = PadPalette::Colours[orange];
        QCOMPARE(window.Record().PadCR[2], chosen.red);
        QCOMPARE(window.Record().PadCG[2], chosen.green);
        QCOMPARE(window.Record().PadCB[2], chosen.blue);
        // The lists, the swatch and the pad's label are three separate displays of the same
        // levels, and each has to follow the palette.
        QCOMPARE(Ui(*window).SelPadCG->Index(), chosen.green);
        QCOMPARE(Ui(*window).PadColourSwatch->Colour(), PadLightColour(chosen.red, chosen.green, chosen.blue));
        QCOMPARE(Ui(*window).PadLabels[2]->Light(), PadLightColour(chosen.red, chosen.green, chosen.blue));
        QCOMPARE(window.Record().PadCR[1], 10);  // the other pads keep theirs
        QVERIFY(window->Document().Modified());
        QCOMPARE(Ui(*window).Undo1->text(), QStringLiteral("&Undo Trigger Pad-3 Colour"));

        window.Select(5);  // elsewhere: the undo goes back to the pad
        // Ctrl+Z is delivered as a shortcut, which needs the window to be active.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
        Ui(*window).ControlList->setFocus();
        QTest::keyClick(Ui(*window).ControlList, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window->SelectedEntry(), 15);
        QCOMPARE(window.Record().PadCR[2], 10);
        QCOMPARE(window.Record().PadCG[2], 20);
        QCOMPARE(window.Record().PadCB[2], 30);
        QCOMPARE(Ui(*window).SelPadCR->Index(), 10);
        // One undo leads back to the saved state and leaves nothing more to undo. Had the three
        // levels been three steps, two would remain and the document would still count as
        // modified.
        QVERIFY(!window->Document().Modified());
        QVERIFY(!Ui(*window).Undo1->isEnabled());
    }

    // "Choose…" opens the colour dialog at the pad's colour and maps the
    // choice to the device's 7-bit levels; Cancel changes nothing.
    void chooseMapsTheDialogsColour_data() {
        QTest::addColumn<QColor>("answer");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        // Each 8-bit channel is halved and the remainder dropped: 255 gives 127, 128 gives 64, and
        // in the next row 3 and 2 both give 1 while 1 gives 0.
        QTest::newRow("orange") << QColor(255, 128, 0) << 127 << 64 << 0;
        QTest::newRow("dark grey") << QColor(3, 2, 1) << 1 << 1 << 0;
        // A default-constructed QColor is invalid, which is how QColorDialog reports Cancel. The
        // expected levels are the ones the pad already had.
        QTest::newRow("cancel") << QColor() << 10 << 20 << 30;
    }
    void chooseMapsTheDialogsColour() {
        QFETCH(QColor, answer);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        StartedWindow window;
        window.Select(20);  // Trigger Pad-8
        window->Document().MarkSaved();
        // The prepared answer takes the place of the dialog, so the test does not wait for a user.
        // The prompt also records the colour it was opened with, and the comparison below requires
        // exactly one request.
        window.prompts.colours = {answer};
        QTest::mouseClick(Ui(*window).PadColourChoose, Qt::LeftButton);
        QCOMPARE(window.prompts.coloursAsked, QList<QColor>{PadLightColour(10, 20, 30)});
        QCOMPARE(window.Record().PadCR[7], red);
        QCOMPARE(window.Record().PadCG[7], green);
        QCOMPARE(window.Record().PadCB[7], blue);
        QCOMPARE(Ui(*window).SelPadCB->Index(), blue);
        QCOMPARE(window->Document().Modified(), answer.isValid());
        QCOMPARE(Ui(*window).Undo1->isEnabled(), answer.isValid());
    }

    // Every level survives the way to a colour and back.
    void padLevelsInvertTheLight() {
        for (int level = 0; level <= 127; ++level) {
            // The three channels mostly get different levels, for example 100, 27 and 50, so a
            // mix-up of red, green and blue would show.
            const std::array<int, 3> levels{level, 127 - level, level / 2};
            QCOMPARE(PadLevels(PadLightColour(levels[0], levels[1], levels[2])), levels);
        }
        // Full white must reach the top level in all channels. The extra parentheses keep the
        // macro from splitting its arguments at the commas of the braced array.
        QCOMPARE(PadLevels(QColor(255, 255, 255)), (std::array<int, 3>{127, 127, 127}));
    }
};

// Creates the application object and runs the slots. The moc output is included below because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(FormMainEditingTest)
#include "FormMainEditingTest.moc"
