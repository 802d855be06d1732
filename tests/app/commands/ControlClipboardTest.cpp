/*
 * Checks that copying one control and pasting it onto another moves exactly that control's values
 * and nothing else. The tests address controls by list entry and turn an entry into an array
 * element by subtracting the first entry of its kind. Expected results come from a field list kept
 * here and from a copy of the bank made before the test. Comparing whole banks then also catches a
 * stray write to another field, control or scene.
 */
#include "app/commands/ControlClipboard.h"
#include "tests/app/commands/TestScenes.h"

#include <QtTest/QTest>

#include <vector>

using namespace nubi;

// QFETCH and addColumn carry the kind through QVariant, which needs this declaration at global
// scope and ahead of its first use.
Q_DECLARE_METATYPE(nubi::ControlKind)

namespace {

// The fields of each kind, written out by hand so that a wrong table in the
// control map cannot hide behind itself.
std::vector<FieldId> FieldsByHand(ControlKind kind) {
    // The order within each list matters: the snapshot test expects the values in this sequence.
    switch (kind) {
    case KindGroup: return {FieldId::MIDICh};
    case KindKnob: return {FieldId::KonbEnable, FieldId::KonbCCNumber, FieldId::KonbURValue, FieldId::KonbLLValue};
    case KindSlider:
        return {FieldId::SliderEnable, FieldId::SliderCCNumber, FieldId::SliderURValue, FieldId::SliderLLValue};
    case KindPad:
        return {FieldId::PadAssignType, FieldId::PadCCNumber, FieldId::PadONValue,
                FieldId::PadOFFValue,   FieldId::PadBehavior, FieldId::PadMIDICh,
                FieldId::PadCR,         FieldId::PadCG,       FieldId::PadCB};
    case KindKey:
        return {FieldId::KeyAssignType, FieldId::KeyCCNumber, FieldId::KeyONValue, FieldId::KeyOFFValue,
                FieldId::KeyBehavior};
    case KindCommon: break;
    }
    return {};
}

// Entry minus this value is the zero-based element: pad 8 is entry 20, so 20 - 13 = 7.
int FirstEntry(ControlKind kind) {
    switch (kind) {
    case KindGroup: return 1;
    case KindKnob: return 5;
    case KindSlider: return 9;
    case KindPad: return 13;
    case KindKey: return 21;
    case KindCommon: break;
    }
    return 0;
}

}  // namespace

class ControlClipboardTest : public QObject {
    Q_OBJECT

    SceneBank bank;    // every value distinct
    SceneBank before;  // the bank as it was before the test touched it
    ControlClipboard clip;

private slots:
    // Qt Test calls this before each test function and each data row, so no row sees the edits or
    // the clipboard of an earlier one. The reference copy has to follow the fill, or the
    // comparisons with it would fail.
    void init() {
        bank = SceneBank{};
        FillDistinct(bank);
        before = bank;
        clip = ControlClipboard{};
    }

    void startsEmpty() {
        QCOMPARE(clip.ClipboardKind, 0);
        QCOMPARE(clip.ClipboardIndex, 0);
        for (int kind = KindGroup; kind <= KindKey; ++kind)
            for (std::int32_t value : clip.Area(static_cast<ControlKind>(kind))) QCOMPARE(value, 0);
    }

    void snapshotHoldsTheKindsArraysInRecordOrder_data() {
        QTest::addColumn<ControlKind>("kind");
        QTest::newRow("group") << KindGroup;
        QTest::newRow("knob") << KindKnob;
        QTest::newRow("slider") << KindSlider;
        QTest::newRow("pad") << KindPad;
        QTest::newRow("key") << KindKey;
    }
    void snapshotHoldsTheKindsArraysInRecordOrder() {
        QFETCH(ControlKind, kind);
        // The second control is copied, yet the area must hold the values of all controls of the
        // kind; the entry only sets the index, which counts from 1.
        clip.Copy(kind, FirstEntry(kind) + 1, bank[2]);

        // Values are grouped by field, not by control: all KonbEnable values come before the first
        // KonbCCNumber.
        std::vector<std::int32_t> expected;
        for (FieldId field : FieldsByHand(kind))
            for (std::int32_t value : Elements(bank[2], field)) expected.push_back(value);
        const auto area = clip.Area(kind);
        QCOMPARE(std::vector<std::int32_t>(area.begin(), area.end()), expected);
        QCOMPARE(clip.ClipboardKind, static_cast<std::int32_t>(kind));
        QCOMPARE(clip.ClipboardIndex, 2);
    }

    // source and target are list indexes; the copy is taken from scene 1
    // and pasted into scene `targetScene`.
    void pasteWritesTheCopiedControlIntoTheSelectedOne_data() {
        QTest::addColumn<ControlKind>("kind");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("targetScene");
        QTest::newRow("group 1 to group 4") << KindGroup << 1 << 4 << 1;
        QTest::newRow("knob 1 of scene 1 to knob 3 of scene 2") << KindKnob << 5 << 7 << 2;
        QTest::newRow("slider 4 to slider 2") << KindSlider << 12 << 10 << 1;
        QTest::newRow("pad 8 to pad 1 of scene 3") << KindPad << 20 << 13 << 3;
        QTest::newRow("key 1 to key 25 of scene 4") << KindKey << 21 << 45 << 4;
        // Element 1 is overwritten with -5 after the copy, so this paste must bring the old value
        // back.
        QTest::newRow("knob 2 onto itself") << KindKnob << 6 << 6 << 1;
    }
    void pasteWritesTheCopiedControlIntoTheSelectedOne() {
        QFETCH(ControlKind, kind);
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(int, targetScene);
        clip.Copy(kind, source, bank[1]);

        // Later edits of the copied control do not reach the snapshot.
        for (FieldId field : FieldsByHand(kind))
            Elements(bank[1], field)[static_cast<std::size_t>(source - FirstEntry(kind))] = -5;
        // Taken after the -5 edits and before the paste, so the expected bank keeps those edits
        // wherever the paste does not write.
        SceneBank edited = bank;

        QVERIFY(clip.Paste(kind, target, bank[targetScene]));

        const auto from = static_cast<std::size_t>(source - FirstEntry(kind));
        const auto to = static_cast<std::size_t>(target - FirstEntry(kind));
        SceneBank expected = edited;
        for (FieldId field : FieldsByHand(kind))
            Elements(expected[targetScene], field)[to] = Elements(before[1], field)[from];
        QVERIFY(bank == expected);
    }

    void pasteOntoAnotherKindChangesNothing_data() {
        QTest::addColumn<ControlKind>("copied");
        QTest::addColumn<int>("target");
        // Entry 9 directly follows the last knob, entry 8, so a range that is off by one would
        // show here.
        QTest::newRow("knob onto slider 1") << KindKnob << 9;
        QTest::newRow("knob onto common") << KindKnob << 0;
        QTest::newRow("pad onto key 1") << KindPad << 21;
        QTest::newRow("slider onto knob 4") << KindSlider << 8;
    }
    void pasteOntoAnotherKindChangesNothing() {
        QFETCH(ControlKind, copied);
        QFETCH(int, target);
        clip.Copy(copied, FirstEntry(copied), bank[1]);
        QVERIFY(!clip.Paste(KindOfEntry(target), target, bank[1]));
        QVERIFY(bank == before);
    }

    void copyOfCommonDisablesPasteButKeepsTheSnapshots() {
        clip.Copy(KindKnob, 5, bank[1]);
        const auto knobs = clip.ClipKnobs;
        clip.Copy(KindCommon, 0, bank[1]);
        QCOMPARE(clip.ClipboardKind, 0);
        QCOMPARE(clip.ClipboardIndex, 1);  // unchanged by a Copy of Common
        QVERIFY(clip.ClipKnobs == knobs);
        // The knob values are still held, but the recorded kind decides whether a paste is
        // accepted.
        QVERIFY(!clip.Paste(KindKnob, 6, bank[1]));
        QVERIFY(clip.Paste(KindCommon, 0, bank[1]));  // only the reload
        QVERIFY(bank == before);
    }

    void pasteBeforeAnyCopy() {
        // True means that the kinds match, not that a value was written: an empty clipboard has
        // kind 0, the same as after copying Common.
        QVERIFY(clip.Paste(KindCommon, 0, bank[1]));
        QVERIFY(!clip.Paste(KindKnob, 5, bank[1]));
        QVERIFY(!clip.Paste(KindKey, 45, bank[1]));
        QVERIFY(bank == before);
    }

    void copyOverwritesOnlyItsOwnArea() {
        clip.Copy(KindPad, 13, bank[1]);
        const auto pads = clip.ClipPads;
        // Entry 30 is key 10, from 30 - 21 + 1.
        clip.Copy(KindKey, 30, bank[2]);
        QVERIFY(clip.ClipPads == pads);
        QVERIFY(clip.ClipKnobs == decltype(clip.ClipKnobs){});
        QCOMPARE(clip.ClipboardKind, static_cast<std::int32_t>(KindKey));
        QCOMPARE(clip.ClipboardIndex, 10);
    }
};

// No application object is created, so tests added here cannot rely on one.
QTEST_APPLESS_MAIN(ControlClipboardTest)
#include "ControlClipboardTest.moc"
