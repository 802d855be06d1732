#include "scene/CaptionText.h"

#include "scene/ControlMap.h"

#include <gtest/gtest.h>

namespace nubi {
namespace {

// Entries of the control list the cases below use.
constexpr int Group1 = 1, Group3 = 3;
constexpr int Knob1 = 5, Knob2 = 6;
constexpr int Slider1 = 9, Slider2 = 10;
constexpr int Pad1 = 13, Pad2 = 14, Pad3 = 15, Pad4 = 16, Pad5 = 17;
constexpr int Key1 = 21, Key2 = 22, Key3 = 23, Key4 = 24;

SceneRecord Scene() {
    SceneRecord r{};
    r.MIDICh = {0, 16, 20, 15};
    r.KonbEnable = {1, 0, 1, 1};
    r.KonbCCNumber[0] = 21;
    r.KonbURValue[0] = 120;
    r.KonbLLValue[0] = 5;
    r.SliderEnable = {1, 0, 1, 1};
    r.SliderCCNumber[0] = 31;
    r.SliderLLValue[0] = -3;
    r.PadAssignType = {0, 1, 2, 2, 5, 1, 1, 1};
    r.PadCCNumber = {0, 36, 1, 130, 0, 0, 0, 0};
    r.PadONValue[1] = 100;
    r.PadOFFValue[1] = 2;
    r.PadMIDICh = {9, 16, 9, 20, 9, 9, 9, 9};
    r.PadBehavior = {1, 0, 1, 0, 1, 0, 0, 0};
    r.KeyAssignType.fill(1);
    r.KeyAssignType[1] = 0;
    r.KeyCCNumber[0] = 60;
    r.KeyONValue[0] = 127;
    r.KeyBehavior = {0, 0, 1, 5};
    return r;
}

const NoteNames& Notes() {
    static const NoteNames notes(LineList({"C-1", "C#-1"}));
    return notes;
}

struct CaptionCase {
    int entry;
    int mode;
    const char* text;
};

void PrintTo(const CaptionCase& c, std::ostream* out) { *out << EntryText(c.entry) << " in mode " << c.mode; }

class CaptionModes : public testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionModes, ShowTheModesSetting) {
    const std::optional<std::string> text = CaptionText(Scene(), GetParam().entry, GetParam().mode, Notes());
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CaptionModes,
    testing::Values(
        // Groups show their channel in every mode, an unknown one as nothing.
        CaptionCase{Group1, 0, "1"}, CaptionCase{Group1, 5, "1"}, CaptionCase{Group1 + 1, 2, "Global"},
        CaptionCase{Group3, 2, ""},
        // 0: only the pads, whatever their type.
        CaptionCase{Knob1, 0, "---"}, CaptionCase{Slider1, 0, "---"}, CaptionCase{Key1, 0, "---"},
        CaptionCase{Pad1, 0, "10"}, CaptionCase{Pad2, 0, "Global"}, CaptionCase{Pad4, 0, ""},
        // 1: the enable and type items; a pad's type even when it is 0.
        CaptionCase{Knob1, 1, "Enable"}, CaptionCase{Knob2, 1, "---"}, CaptionCase{Slider1, 1, "Enable"},
        CaptionCase{Pad1, 1, "No Assign"}, CaptionCase{Pad2, 1, "Control Change"}, CaptionCase{Pad5, 1, ""},
        CaptionCase{Key1, 1, "CC"}, CaptionCase{Key2, 1, "---"},
        // 2: numbers after their prefix; a Note pad's name, or its number without one.
        CaptionCase{Knob1, 2, "CC#\r21"}, CaptionCase{Slider1, 2, "CC#\r31"}, CaptionCase{Slider2, 2, "---"},
        CaptionCase{Pad1, 2, "---"}, CaptionCase{Pad2, 2, "CC#\r36"}, CaptionCase{Pad3, 2, "Note\rC#-1"},
        CaptionCase{Pad4, 2, "Note\r130"}, CaptionCase{Pad5, 2, "---"}, CaptionCase{Key1, 2, "CC#\r60"},
        // 3 and 4: knobs and sliders only; a negative number keeps its sign.
        CaptionCase{Knob1, 3, "L/L\r5"}, CaptionCase{Slider1, 3, "L/L\r-3"}, CaptionCase{Pad2, 3, "---"},
        CaptionCase{Key1, 3, "---"}, CaptionCase{Knob1, 4, "U/R\r120"}, CaptionCase{Key1, 4, "---"},
        // 5: the behaviour cut to six characters for pads, four for keys.
        CaptionCase{Knob1, 5, "---"}, CaptionCase{Pad1, 5, "---"}, CaptionCase{Pad2, 5, "Moment"},
        CaptionCase{Pad3, 5, "Toggle"}, CaptionCase{Pad5, 5, "Toggle"}, CaptionCase{Key1, 5, "Mome"},
        CaptionCase{Key3, 5, "Togg"}, CaptionCase{Key4, 5, ""}, CaptionCase{Key2, 5, "---"},
        // 6 and 7: Control Change pads and keys.
        CaptionCase{Pad2, 6, "OFF\r2"}, CaptionCase{Pad3, 6, "---"}, CaptionCase{Key1, 6, "OFF\r0"},
        CaptionCase{Pad2, 7, "ON\r100"}, CaptionCase{Pad3, 7, "---"}, CaptionCase{Key1, 7, "ON\r127"},
        CaptionCase{Knob1, 7, "---"}));

TEST(CaptionText, ModesOutsideTheTableLeaveTheControlsCaptions) {
    const SceneRecord record = Scene();
    for (const int mode : {-1, DisplayModeCount, 1000}) {
        for (const int entry : {Knob1, Knob2, Slider1, Pad1, Pad3, Key1, Key2})
            EXPECT_FALSE(CaptionText(record, entry, mode, Notes())) << EntryText(entry) << " in mode " << mode;
        EXPECT_EQ(CaptionText(record, Group1, mode, Notes()), "1");
    }
}

TEST(CaptionText, EntriesWithoutACaption) {
    for (const int entry : {0, -1, ControlListCount}) EXPECT_FALSE(CaptionText(Scene(), entry, 2, Notes())) << entry;
}

// Every control has a caption in every mode.
TEST(CaptionText, EveryControlInEveryMode) {
    const SceneRecord record = Scene();
    for (int mode = 0; mode < DisplayModeCount; ++mode) {
        for (int entry = 1; entry < ControlListCount; ++entry)
            EXPECT_TRUE(CaptionText(record, entry, mode, Notes())) << EntryText(entry) << " in mode " << mode;
    }
}

}  // namespace
}  // namespace nubi
