/*
 * Pins down the byte layout of a scene record, the rules for its name, the numbering of scenes and
 * control list entries, and how a document knows that it has unsaved changes. FromImage and
 * ToImage turn a record's bytes into fields and back without losing any. The name lives in a fixed
 * area with a separate length, which is why the name tests look at both. KindOfEntry,
 * ElementOfEntry and ControlValue lead from a list entry to the field it stands for, and
 * SceneDocument compares its bank with a saved copy.
 */
#include "scene/ControlMap.h"
#include "scene/SceneRecord.h"

#include <gtest/gtest.h>

#include <numeric>

namespace nubi {
namespace {

RecordImage CountingImage() {
    RecordImage image;
    // Counts up from 7 and wraps to 0 after 255, so neighbouring bytes differ and a field read
    // from a shifted offset shows. Byte 0, the name length, becomes 7.
    std::iota(image.begin(), image.end(), std::uint8_t{7});
    return image;
}

TEST(SceneRecord, ImageRoundTripKeepsEveryByte) {
    const RecordImage image = CountingImage();
    const SceneRecord record = FromImage(image);
    EXPECT_EQ(ToImage(record), image);
    // The name tail and the alignment bytes are part of the image too.
    EXPECT_EQ(record.SceneName[11], static_cast<char>(image[12]));
    EXPECT_EQ(record.Alignment[2], image[15]);
}

TEST(SceneRecord, IntegersAreLittleEndianAtTheirOffsets) {
    SceneRecord record;
    // Four different bytes make the order visible: the lowest, 04, must come first, at 84. Element
    // 1 lies 4 bytes into the array, which therefore starts at 80.
    record.KonbCCNumber[1] = 0x01020304;
    record.PadCB[7] = -2;
    record.SceneMIDICh = 0x7F;
    const RecordImage image = ToImage(record);
    EXPECT_EQ(image[84], 0x04);
    EXPECT_EQ(image[85], 0x03);
    EXPECT_EQ(image[86], 0x02);
    EXPECT_EQ(image[87], 0x01);
    EXPECT_EQ(image[976], 0xFE);
    EXPECT_EQ(image[979], 0xFF);
    EXPECT_EQ(image[16], 0x7F);
}

TEST(SceneRecord, NewNameClearsTheRestOfTheArea) {
    SceneRecord record;
    SetName(record, "DEVICE A");
    // The shorter name would leave a blank and an A in places 6 and 7 if the rest were not
    // cleared.
    SetName(record, "EDITED");
    EXPECT_EQ(record.NameLength, 6);
    EXPECT_EQ(NameOf(record), "EDITED");
    EXPECT_EQ(std::string(record.SceneName.data(), 12), std::string("EDITED\0\0\0\0\0\0", 12));
}

// A file may carry bytes behind its name; writing the same name back keeps them.
TEST(SceneRecord, SameNameKeepsTheArea) {
    SceneRecord record;
    const std::string area = "AB" + std::string(1, '\0') + "TAILBYTES";
    std::copy(area.begin(), area.end(), record.SceneName.begin());
    record.NameLength = 2;
    SetName(record, "AB");
    EXPECT_EQ(std::string(record.SceneName.data(), 12), area);
    SetName(record, "ABC");
    EXPECT_EQ(std::string(record.SceneName.data(), 12), std::string("ABC\0\0\0\0\0\0\0\0\0", 12));
}

TEST(SceneRecord, NameLengthOfStopsAtTheFirstZeroByte) {
    const auto length = [](std::string_view bytes) {
        std::array<char, SceneNameCapacity> area{};
        std::copy(bytes.begin(), bytes.end(), area.begin());
        return NameLengthOf(area);
    };
    EXPECT_EQ(length(""), 0u);
    EXPECT_EQ(length("DEVICE A"), 8u);
    // A full area has no zero byte to stop at; the capacity ends the count.
    EXPECT_EQ(length("ABCDEFGHIJKL"), 12u);
    EXPECT_EQ(length(std::string_view("AB\0CD", 5)), 2u);
    EXPECT_EQ(length("  "), 2u);  // blanks belong to the name
}

TEST(SceneRecord, LongNameIsCutToTwelve) {
    SceneRecord record;
    SetName(record, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(record.NameLength, 12);
    EXPECT_EQ(NameOf(record), "ABCDEFGHIJKL");
}

TEST(SceneRecord, NameLengthAboveTwelveReadsAsTwelveAndIsKept) {
    RecordImage image{};
    image[0] = 200;
    for (int i = 0; i < 12; ++i) image[1 + i] = static_cast<std::uint8_t>('A' + i);
    const SceneRecord record = FromImage(image);
    EXPECT_EQ(NameOf(record), "ABCDEFGHIJKL");
    EXPECT_EQ(ToImage(record)[0], 200);
}

TEST(SceneBank, ScenesAreNumberedFromOne) {
    SceneBank bank;
    bank[1].KeyTrans = 1;
    bank[4].KeyTrans = 4;
    EXPECT_EQ(bank[1].KeyTrans, 1);
    EXPECT_EQ(bank[4].KeyTrans, 4);
    EXPECT_THROW(bank[5], std::out_of_range);
}

struct EntryCase {
    int index;
    ControlKind kind;
    int element;
    const char* text;
};

class ControlMapEntries : public testing::TestWithParam<EntryCase> {};

TEST_P(ControlMapEntries, KindElementAndText) {
    const EntryCase& c = GetParam();
    EXPECT_EQ(KindOfEntry(c.index), c.kind);
    EXPECT_EQ(ElementOfEntry(c.index), c.element);
    EXPECT_EQ(EntryText(c.index), c.text);
}

// First and last entry of each kind, then one step outside either end. Outside the list the kind
// is KindCommon as for entry 0, so the kind alone cannot tell the two apart; the empty text can.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, ControlMapEntries,
    testing::Values(EntryCase{0, KindCommon, 0, "Common"}, EntryCase{1, KindGroup, 0, "Group Common-1"},
                    EntryCase{4, KindGroup, 3, "Group Common-4"}, EntryCase{5, KindKnob, 0, "Knob-1"},
                    EntryCase{8, KindKnob, 3, "Knob-4"}, EntryCase{9, KindSlider, 0, "Slider-1"},
                    EntryCase{12, KindSlider, 3, "Slider-4"}, EntryCase{13, KindPad, 0, "Trigger Pad-1"},
                    EntryCase{20, KindPad, 7, "Trigger Pad-8"}, EntryCase{21, KindKey, 0, "Key-1"},
                    EntryCase{45, KindKey, 24, "Key-25"}, EntryCase{46, KindCommon, 0, ""},
                    EntryCase{-1, KindCommon, 0, ""}));

TEST(ControlMap, ValueAddressesTheEntrysElement) {
    SceneRecord record;
    // Addresses are compared, so the pointer must lead into this record: entry 6 is knob 2, thus
    // element 6 - 5 = 1.
    EXPECT_EQ(ControlValue(record, 6, FieldId::KonbCCNumber), &record.KonbCCNumber[1]);
    EXPECT_EQ(ControlValue(record, 10, FieldId::SliderCCNumber), &record.SliderCCNumber[1]);
    EXPECT_EQ(ControlValue(record, 20, FieldId::PadCB), &record.PadCB[7]);
    EXPECT_EQ(ControlValue(record, 45, FieldId::KeyBehavior), &record.KeyBehavior[24]);
    EXPECT_EQ(ControlValue(record, 4, FieldId::MIDICh), &record.MIDICh[3]);
    EXPECT_EQ(ControlValue(record, 0, FieldId::KeyTrans), &record.KeyTrans);
    // A knob has no slider fields, and no entry has fields outside the list.
    EXPECT_EQ(ControlValue(record, 6, FieldId::SliderCCNumber), nullptr);
    EXPECT_EQ(ControlValue(record, 46, FieldId::KeyBehavior), nullptr);
}

TEST(ControlMap, EveryEntryHasExactlyOneRangeAndEveryFieldOneKind) {
    for (int i = 0; i < ControlListCount; ++i) EXPECT_NE(RangeOfEntry(i), nullptr) << i;
    int fields = 0;
    for (const ControlRange& range : ControlMap) {
        for (FieldId field : range.fields) {
            ++fields;
            if (range.kind != KindCommon) {
                // The element of an entry runs up to range.count - 1, so an array of another
                // length would be read past its end or have elements no entry reaches.
                EXPECT_EQ(InfoOf(field).count, range.count) << InfoOf(field).name;
            }
        }
    }
    EXPECT_EQ(fields, static_cast<int>(SceneFields.size()));
}

TEST(SceneDocument, ModifiedIsTheBankDifferingFromWhatWasSaved) {
    SceneDocument document;
    document.Bank[2].KeyTrans = 13;
    EXPECT_TRUE(document.Modified());
    document.MarkSaved();
    EXPECT_FALSE(document.Modified());
    document.Bank[4].SceneName[11] = 'x';  // a byte beyond the name counts too
    EXPECT_TRUE(document.Modified());
    document.Bank[4].SceneName[11] = 0;
    EXPECT_FALSE(document.Modified());
}

// A correction is taken into the saved copy only where that copy still held
// the corrected value; a change of the user's stays one.
TEST(SceneDocument, KeepCorrectionsTakesOnlyCorrectionsOfUnchangedValues) {
    SceneDocument document;
    document.Bank[1].KonbCCNumber[0] = 300;
    document.Bank[1].KeyCCNumber[3] = 500;
    document.Bank[1].NameLength = 14;
    document.MarkSaved();
    document.Bank[1].KeyCCNumber[3] = 200;  // the user's change
    // The state just before the corrections. For the knob it holds 300 as the saved copy does, so
    // 127 is taken over; for the key it holds 200 against a saved 500, so the saved value stays.
    const SceneBank before = document.Bank;

    document.Bank[1].KonbCCNumber[0] = 127;
    document.Bank[1].KeyCCNumber[3] = 127;
    document.Bank[1].NameLength = 12;
    document.KeepCorrections(before);

    EXPECT_EQ(document.Saved[1].KonbCCNumber[0], 127);
    EXPECT_EQ(document.Saved[1].NameLength, 12);
    EXPECT_EQ(document.Saved[1].KeyCCNumber[3], 500);
    EXPECT_TRUE(document.Modified());
    // Only the key still differs, 127 against 500; with it put back, the corrected knob and name
    // length do not count as changes.
    document.Bank[1].KeyCCNumber[3] = 500;
    EXPECT_FALSE(document.Modified());
}

}  // namespace
}  // namespace nubi
