/*
 * Checks the comparison of two banks and the reduction of a bank to what a device keeps.
 * CompareBanks returns one Difference for each compared setting that differs, with both values
 * written as text, and takes the note names because a pad set to Note shows its number as a name.
 * The table makes one change to a copy of Base() and expects one row; the later tests cover equal
 * banks, the order of rows and AsDeviceHoldsIt. Scenes count from 1, array elements from 0.
 */
#include "scene/SceneCompare.h"
#include "scene/SettingTexts.h"

#include <gtest/gtest.h>

#include <functional>

namespace nubi {
namespace {

NoteNames SomeNotes() {
    std::vector<std::string> names;
    // Names carry their number, N60 for note 60, and end at 127, so 300 is a note without a name.
    for (int n = 0; n < 128; ++n) names.push_back("N" + std::to_string(n));
    return NoteNames(LineList(names));
}

SceneBank Base() {
    SceneBank bank;
    for (int scene = 1; scene <= SceneCount; ++scene) {
        SetName(bank[scene], "SCENE" + std::to_string(scene));
        bank[scene].KeyTrans = 13;
        bank[scene].KeyVelocityCurve = 1;
        bank[scene].KonbCCNumber = {10, 11, 12, 13};
        bank[scene].PadAssignType.fill(PadTypeNote);
        bank[scene].PadCCNumber.fill(60);
    }
    return bank;
}

struct DiffCase {
    const char* name;
    std::function<void(SceneBank&)> change;
    Difference expected;
};

class CompareRow : public testing::TestWithParam<DiffCase> {};

TEST_P(CompareRow, OneChangeGivesOneRowAsThePanelsShowIt) {
    const SceneBank a = Base();
    SceneBank b = a;
    GetParam().change(b);
    const std::vector<Difference> rows = CompareBanks(a, b, SomeNotes());
    // More than one row means that a change spilled into another setting; the test stops before
    // reading rows[0].
    ASSERT_EQ(rows.size(), 1u);
    const Difference& want = GetParam().expected;
    EXPECT_EQ(rows[0].Scene, want.Scene);
    EXPECT_EQ(rows[0].ListIndex, want.ListIndex);
    EXPECT_EQ(rows[0].Field, want.Field);
    EXPECT_EQ(rows[0].Control, want.Control);
    EXPECT_EQ(rows[0].Setting, want.Setting);
    EXPECT_EQ(rows[0].ValueA, want.ValueA);
    EXPECT_EQ(rows[0].ValueB, want.ValueB);
}

// Values are the shown ones, not the stored: bend speed 3 reads 4, transpose 1 reads 1 - 13 = -12,
// channel 0 reads 1 and 16 reads Global. A value with no text is given as stored, such as (stored
// 5) or (note 300). Changing a pad's type gives one row although the form of its number changes
// too, as the stored 60 is equal. If just the bytes behind a name differ, the names would look
// alike, so the row shows all 12 bytes in hex.
INSTANTIATE_TEST_SUITE_P(
    FieldKinds, CompareRow,
    testing::Values(DiffCase{"Number",
                             [](SceneBank& b) { b[1].KonbCCNumber[2] = 74; },
                             {1, 7, FieldId::KonbCCNumber, "Knob-3", "CC Number", "12", "74"}},
                    DiffCase{"ShownWithOffset",
                             [](SceneBank& b) { b[2].BendSpeed = 3; },
                             {2, 0, FieldId::BendSpeed, "Common", "Pitch Bend Speed", "1", "4"}},
                    DiffCase{"Transpose",
                             [](SceneBank& b) { b[1].KeyTrans = 1; },
                             {1, 0, FieldId::KeyTrans, "Common", "Key Transpose", "0", "-12"}},
                    DiffCase{"GlobalChannel",
                             [](SceneBank& b) { b[3].MIDICh[3] = 16; },
                             {3, 4, FieldId::MIDICh, "Group Common-4", "MIDI Channel", "1", "Global"}},
                    DiffCase{"DropDown",
                             [](SceneBank& b) { b[1].KeyVelocityCurve = 3; },
                             {1, 0, FieldId::KeyVelocityCurve, "Common", "Key Velocity Curve", "Normal", "Const"}},
                    DiffCase{"ColourLevel",
                             [](SceneBank& b) { b[1].PadCG[7] = 127; },
                             {1, 20, FieldId::PadCG, "Trigger Pad-8", "CG", "0", "127"}},
                    DiffCase{"NoItemForTheValue",
                             [](SceneBank& b) { b[1].PadBehavior[0] = 5; },
                             {1, 13, FieldId::PadBehavior, "Trigger Pad-1", "Pad Behavior", "Momentary", "(stored 5)"}},
                    DiffCase{"PadNoteForm",
                             [](SceneBank& b) { b[1].PadCCNumber[1] = 61; },
                             {1, 14, FieldId::PadCCNumber, "Trigger Pad-2", "CC/Note Number", "N60", "N61"}},
                    DiffCase{"PadNoteBeyondTheNames",
                             [](SceneBank& b) { b[1].PadCCNumber[1] = 300; },
                             {1, 14, FieldId::PadCCNumber, "Trigger Pad-2", "CC/Note Number", "N60", "(note 300)"}},
                    DiffCase{"PadTypeOnlyKeepsTheNumber",
                             [](SceneBank& b) { b[4].PadAssignType[2] = PadTypeControlChange; },
                             {4, 15, FieldId::PadAssignType, "Trigger Pad-3", "Assign Type", "Note", "Control Change"}},
                    DiffCase{"LastKey",
                             [](SceneBank& b) { b[4].KeyBehavior[24] = 1; },
                             {4, 45, FieldId::KeyBehavior, "Key-25", "Key Behavior", "Momentary", "Toggle"}},
                    DiffCase{"Name",
                             [](SceneBank& b) { SetName(b[2], "LIVE\x01"); },
                             {2, 0, std::nullopt, "Common", "Scene Name", "\"SCENE2\"", "\"LIVE\\x01\""}},
                    DiffCase{"NameTailOnly",
                             [](SceneBank& b) { b[1].SceneName[11] = 'Z'; },
                             {1, 0, std::nullopt, "Common", "Scene Name bytes", "53 43 45 4E 45 31 00 00 00 00 00 00",
                              "53 43 45 4E 45 31 00 00 00 00 00 5A"}}),
    [](const testing::TestParamInfo<DiffCase>& info) { return info.param.name; });

TEST(CompareBanks, EqualBanksHaveNoRowsAndAlignmentIsNotCompared) {
    const SceneBank a = Base();
    SceneBank b = a;
    b[2].Alignment[1] = 9;
    EXPECT_TRUE(CompareBanks(a, b, SomeNotes()).empty());
}

TEST(CompareBanks, RowsComeByScenesThenControlListThenRecordOrder) {
    const SceneBank a = Base();
    SceneBank b = a;
    // The changes are made in the exact reverse of the expected order, so rows in order of change
    // would fail. In scene 1 the entries are 0, 13, 13 and 21; the two rows of pad 1 follow the
    // record, the assign type before CB.
    b[2].KonbEnable[0] = 1;
    b[1].KeyONValue[0] = 5;
    b[1].PadCB[0] = 5;
    b[1].PadAssignType[0] = 0;
    b[1].SceneMIDICh = 2;
    const std::vector<Difference> rows = CompareBanks(a, b, SomeNotes());
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].Setting, "Global MIDI Ch");
    EXPECT_EQ(rows[1].Setting, "Assign Type");
    EXPECT_EQ(rows[2].Setting, "CB");
    EXPECT_EQ(rows[3].Control, "Key-1");
    EXPECT_EQ(rows[4].Scene, 2);
    EXPECT_EQ(rows[4].Control, "Knob-1");
}

TEST(AsDeviceHoldsIt, KeepsLowBytesAndTwelveNameCharacters) {
    SceneBank bank = Base();
    // 256 is 0x100 and loses all but its low byte 00; -1 ends in FF and becomes 255.
    bank[1].KonbCCNumber[0] = 256;
    bank[1].PadCR[0] = -1;
    const SceneBank held = AsDeviceHoldsIt(bank);
    EXPECT_EQ(held[1].KonbCCNumber[0], 0);
    EXPECT_EQ(held[1].PadCR[0], 255);
    // The length becomes the full 12, so the zero bytes after SCENE1 count as part of the name.
    EXPECT_EQ(held[1].NameLength, 12);
    EXPECT_EQ(std::string(NameOf(held[1])), std::string("SCENE1\0\0\0\0\0\0", 12));
    EXPECT_EQ(held[3].KonbCCNumber, bank[3].KonbCCNumber);
}

}  // namespace
}  // namespace nubi
