// The undo history on a document of its own, without a window.
#include "app/BankHistory.h"

#include <QtTest/QTest>

#include <stdexcept>

using namespace nubi;

// Drives a BankHistory over a plain SceneDocument: edits go in through Record or Apply, and the
// tests then count steps, undo and redo them and compare the bank. One test object serves all the
// slots, so init puts back the document, the history and the list of shown places before each. It
// also marks its starting bank as saved, which lets a test check for a complete undo by comparing
// Bank with Saved.
class BankHistoryTest : public QObject {
    Q_OBJECT

    SceneDocument document;
    std::unique_ptr<BankHistory> history;
    QList<StepPlace> shown;

    // One keystroke in the field with `key`: the field's value becomes `value`.
    void Type(int key, std::int32_t value, StepPlace place = {1, 5}) {
        history->Record(
            QStringLiteral("Knob-1 CC Number"), [&] { document.Bank[1].KonbCCNumber[0] = value; }, place, key);
    }

private slots:
    void init() {
        document = SceneDocument{};
        document.Bank[1].KonbCCNumber[0] = 21;
        // Has to follow the edit above, so that Saved holds the 21 too and equals the bank at the
        // start of each test.
        document.MarkSaved();
        history = std::make_unique<BankHistory>(document,
                                                BankHistory::Hooks{[this](const StepPlace& place) { shown << place; }});
        shown.clear();
    }

    void aStepIsRecordedOnlyWhenTheBankChanges() {
        QVERIFY(!history->Record(QStringLiteral("nothing"), [] {}));
        // The function does assign, but 21 is what init put there, so the bank compares equal and
        // no step is made.
        QVERIFY(!history->Record(QStringLiteral("same value"), [&] { document.Bank[1].KonbCCNumber[0] = 21; }));
        QCOMPARE(history->Stack().count(), 0);
    }

    void undoAndRedoPutTheRecordsBackAndShowThePlace() {
        QVERIFY(history->Record(QStringLiteral("Paste onto Knob-3"),
                                [&] {
                                    document.Bank[2].KonbCCNumber[2] = 7;
                                    document.Bank[4].PadCR[0] = 9;
                                },
                                {2, 7}));
        const SceneBank after = document.Bank;
        QCOMPARE(history->Stack().undoText(), QStringLiteral("Paste onto Knob-3"));
        history->Stack().undo();
        QVERIFY(document.Bank == document.Saved);
        QCOMPARE(history->Stack().redoText(), QStringLiteral("Paste onto Knob-3"));
        history->Stack().redo();
        QVERIFY(document.Bank == after);
        // One entry comes from the undo and one from the redo; recording the step reports no
        // place.
        QCOMPARE(shown, (QList<StepPlace>{{2, 7}, {2, 7}}));
    }

    void typingInOneFieldIsOneStepUntilTheEditEnds() {
        Type(3, 6);
        Type(3, 64);
        // The 6 and the 64 share key and place, so they form one step from 21 to 64. The undos
        // below therefore give 64 and then 21, never 6.
        QCOMPARE(history->Stack().count(), 1);
        history->EndTyping();
        Type(3, 65);
        QCOMPARE(history->Stack().count(), 2);
        history->Stack().undo();
        QCOMPARE(document.Bank[1].KonbCCNumber[0], 64);
        history->Stack().undo();
        QCOMPARE(document.Bank[1].KonbCCNumber[0], 21);
    }

    void anotherFieldOrPlaceIsAnotherStep() {
        // Each call differs from the one before in a single thing: the key, then the second number
        // of the place, then the first. That gives four steps, although the label and the changed
        // value's field stay the same.
        Type(3, 6);
        Type(4, 7);
        Type(4, 8, {1, 6});
        Type(4, 9, {2, 6});
        QCOMPARE(history->Stack().count(), 4);
        // A pick from a list never joins.
        history->Record(QStringLiteral("pick"), [&] { document.Bank[1].PadCR[0] = 1; });
        history->Record(QStringLiteral("pick"), [&] { document.Bank[1].PadCR[0] = 2; });
        QCOMPARE(history->Stack().count(), 6);
    }

    void typingBackToTheOldValueLeavesNoStep() {
        Type(3, 2);
        // This joins the step of the 2, which then leads from 21 to 21 and is taken away.
        Type(3, 21);
        QVERIFY(!history->Stack().canUndo());
    }

    // After an undo, typing in the same field starts a step of its own
    // instead of joining the step below the undone one.
    void typingAfterAnUndoIsANewStep() {
        Type(3, 6);
        history->EndTyping();
        Type(3, 60);
        history->Stack().undo();
        Type(3, 7);
        // The 7 replaces the undone 60 as second step. Had it joined the first one, the count
        // would be 1 and the undo below would give 21 instead of 6.
        QCOMPARE(history->Stack().count(), 2);
        history->Stack().undo();
        QCOMPARE(document.Bank[1].KonbCCNumber[0], 6);
    }

    void changesInsideAChangeBelongToIt() {
        history->Record(QStringLiteral("Paste"), [&] {
            document.Bank[1].PadCR[0] = 1;
            QVERIFY(history->Busy());
            // While an outer change runs, Record returns false and adds no step; the single undo
            // below must still bring back the whole saved bank.
            QVERIFY(!history->Record(QStringLiteral("write-back"), [&] { document.Bank[1].PadCG[0] = 2; }));
        });
        QCOMPARE(history->Stack().count(), 1);
        history->Stack().undo();
        QVERIFY(document.Bank == document.Saved);
        QVERIFY(!history->Busy());
    }

    // A command that fails half-way keeps what it did, and that can be undone.
    void aFailedChangeIsRecordedAsFarAsItGot() {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, history->Record(QStringLiteral("Open"), [&] {
            document.Bank[1].KeyTrans = 5;
            throw std::runtime_error("Read beyond end of file");
        }));
        // The exception reaches the caller, but the busy state must end with it, or later changes
        // would be taken for parts of this one.
        QVERIFY(!history->Busy());
        QCOMPARE(history->Stack().undoText(), QStringLiteral("Open"));
        history->Stack().undo();
        QVERIFY(document.Bank == document.Saved);
    }

    void applyReplacesTheBank() {
        // A fresh bank without the edit from init, so Apply has to replace the whole bank and not
        // only scene 3.
        SceneBank bank;
        bank[3].KeyTrans = 25;
        QVERIFY(history->Apply(QStringLiteral("Use Device Values"), bank));
        QVERIFY(document.Bank == bank);
        history->Stack().undo();
        QVERIFY(document.Bank == document.Saved);
    }
};

QTEST_MAIN(BankHistoryTest)
#include "BankHistoryTest.moc"
