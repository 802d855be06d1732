/*
 * Tests CheckMappings, which reports controls of one scene that send the same MIDI message and
 * stored values outside their range, and MessageOf, which gives the message one control sends.
 * Each test starts from the bank Quiet() builds, where no two controls of a scene hold the same
 * number, and changes just the values its case needs. Controls are named by their list entry,
 * while the record's arrays count from 0, so knob 1 is entry 5 and element 0. Channels are stored
 * as indexes from 0 and written from 1 in texts, so index 2 reads as channel 3.
 */
#include "scene/MappingCheck.h"
#include "scene/SettingTexts.h"

#include <gtest/gtest.h>

#include <functional>

namespace nubi {
namespace {

// List entries of the controls used below.
constexpr int Knob1 = 5, Knob2 = 6, Slider1 = 9, Pad1 = 13, Pad2 = 14, Key1 = 21, Key25 = 45;

// Everything switched off, the scene on channel 3 (index 2), every group,
// pad and key channel on "Global".
SceneBank Quiet() {
    SceneBank bank;
    for (int scene = 1; scene <= SceneCount; ++scene) {
        SceneRecord& r = bank[scene];
        r.SceneMIDICh = 2;
        r.PianoKeyCh = GlobalChannel;
        r.MIDICh.fill(GlobalChannel);
        r.PadMIDICh.fill(GlobalChannel);
        r.KeyTrans = 13;
        // The numbers from here on do not overlap: knobs 20..23, sliders 30..33, pads 40..47, keys
        // 50..74. A case can therefore make a clash only by moving a number on purpose, and a
        // number changed here must stay clear of the other ranges.
        r.KonbCCNumber = {20, 21, 22, 23};
        r.SliderCCNumber = {30, 31, 32, 33};
        for (int i = 0; i < 8; ++i) r.PadCCNumber[static_cast<std::size_t>(i)] = 40 + i;
        for (int i = 0; i < 25; ++i) r.KeyCCNumber[static_cast<std::size_t>(i)] = 50 + i;
    }
    return bank;
}

struct ClashCase {
    const char* name;
    std::function<void(SceneRecord&)> setUp;
    std::vector<int> clashing;  // empty: no clash
};

// Knob 1 on, its group on "Global" (the scene's channel, index 2), and pad 1
// sending knob 1's CC on the channel of index `padChannel`.
std::function<void(SceneRecord&)> KnobAndCcPadOn(int padChannel) {
    return [padChannel](SceneRecord& r) {
        r.KonbEnable[0] = 1;
        r.PadAssignType[0] = PadTypeControlChange;
        r.PadMIDICh[0] = padChannel;
        // 20 is what Quiet() gives knob 1, so kind and number agree and the channel alone decides:
        // index 2 equals the resolved Global and clashes, index 3 does not.
        r.PadCCNumber[0] = 20;
    };
}

// Pad 1 of `padOneType` and pad 2 a Note pad on pad 1's number, 40.
std::function<void(SceneRecord&)> NotePadOnPadOnesNumber(int padOneType) {
    return [padOneType](SceneRecord& r) {
        r.PadAssignType = {padOneType, PadTypeNote};
        r.PadCCNumber[1] = 40;
    };
}

class Clashes : public testing::TestWithParam<ClashCase> {};

TEST_P(Clashes, SameMessageInOneSceneClashes) {
    SceneBank bank = Quiet();
    GetParam().setUp(bank[2]);
    const MappingReport report = CheckMappings(bank);
    // Values out of range are kept out of the clash search, so a case that used one by mistake
    // could pass as free of clashes; this rules that out.
    EXPECT_TRUE(report.OutOfRangeValues.empty());
    if (GetParam().clashing.empty()) {
        // The text after << is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(report.Clashes.empty()) << ClashText(report.Clashes.front());
    } else {
        ASSERT_EQ(report.Clashes.size(), 1u);
        EXPECT_EQ(report.Clashes[0].Scene, 2);
        EXPECT_EQ(report.Clashes[0].ListIndexes, GetParam().clashing);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Clashes,
    testing::Values(ClashCase{"TwoKnobsInGroupsOnOneChannel",
                              [](SceneRecord& r) {
                                  // Groups 1 and 2 both resolve Global to index 2, so moving knob
                                  // 2 from 21 to 20 makes both knobs send CC 20 on channel 3.
                                  r.KonbEnable = {1, 1, 0, 0};
                                  r.KonbCCNumber[1] = 20;
                              },
                              {Knob1, Knob2}},
                    ClashCase{"KnobAndSliderOfOneGroup",
                              [](SceneRecord& r) {
                                  r.KonbEnable[0] = 1;
                                  r.SliderEnable[0] = 1;
                                  r.SliderCCNumber[0] = 20;
                              },
                              {Knob1, Slider1}},
                    ClashCase{"GlobalGroupAndPadOnTheScenesChannel", KnobAndCcPadOn(2), {Knob1, Pad1}},
                    ClashCase{"GlobalAgainstAnotherExplicitChannel", KnobAndCcPadOn(3), {}},
                    ClashCase{"ExplicitChannelsThatDiffer",
                              [](SceneRecord& r) {
                                  r.KonbEnable = {1, 1, 0, 0};
                                  r.MIDICh = {0, 1, 16, 16};
                                  r.KonbCCNumber[1] = 20;
                              },
                              {}},
                    ClashCase{"KeyAndPadSameCc",
                              [](SceneRecord& r) {
                                  r.KeyAssignType[24] = 1;
                                  r.PadAssignType[1] = PadTypeControlChange;
                                  // Key 25 is element 24 and has 50 + 24 = 74 from Quiet(), so pad
                                  // 2 is the one that moves.
                                  r.PadCCNumber[1] = 74;
                                  r.KeyCCNumber[24] = 74;
                              },
                              {Pad2, Key25}},
                    ClashCase{"PadCcAndPadNoteOfOneNumber", NotePadOnPadOnesNumber(PadTypeControlChange), {}},
                    ClashCase{"TwoPadsOnOneNote", NotePadOnPadOnesNumber(PadTypeNote), {Pad1, Pad2}},
                    ClashCase{"DisabledKnobDoesNotClash",
                              [](SceneRecord& r) {
                                  r.KonbEnable = {0, 1, 0, 0};
                                  r.KonbCCNumber[1] = 20;
                              },
                              {}},
                    ClashCase{"NoAssignPadDoesNotClash",
                              [](SceneRecord& r) {
                                  r.KeyAssignType[0] = 1;
                                  r.PadAssignType[0] = PadTypeNoAssign;
                                  // 50 is key 1's number and key 1 is on, so only the pad's type
                                  // keeps the two apart.
                                  r.PadCCNumber[0] = 50;
                              },
                              {}},
                    ClashCase{"DisabledKeyDoesNotClash",
                              [](SceneRecord& r) {
                                  r.KeyAssignType[1] = 1;
                                  r.KeyCCNumber[0] = 51;
                              },
                              {}},
                    ClashCase{"EnabledKeysOnOneNumber",
                              [](SceneRecord& r) {
                                  r.KeyAssignType[0] = 1;
                                  r.KeyAssignType[24] = 1;
                                  r.KeyCCNumber[24] = 50;
                              },
                              {Key1, Key25}}),
    [](const testing::TestParamInfo<ClashCase>& info) { return info.param.name; });

TEST(CheckMappings, ScenesDoNotClashWithEachOther) {
    SceneBank bank = Quiet();
    bank[1].KonbEnable[0] = 1;
    bank[2].KonbEnable[0] = 1;
    EXPECT_TRUE(CheckMappings(bank).Clean());
}

TEST(CheckMappings, ThreeControlsOnOneMessageAreOneClash) {
    SceneBank bank = Quiet();
    bank[4].KonbEnable = {1, 1, 1, 0};
    bank[4].KonbCCNumber = {7, 7, 7, 7};
    const MappingReport report = CheckMappings(bank);
    ASSERT_EQ(report.Clashes.size(), 1u);
    EXPECT_EQ(ClashText(report.Clashes[0]), "Scene 4: Knob-1, Knob-2, Knob-3 all send CC 7 on channel 3");
}

TEST(CheckMappings, OutOfRangeValuesAreListedAndNeverClash) {
    SceneBank bank = Quiet();
    bank[1].KonbEnable = {1, 1, 0, 0};
    // Equal numbers on one channel would clash if they were in range; at 200 they give two range
    // entries and no clash.
    bank[1].KonbCCNumber = {200, 200, 0, 0};
    // Shown values carry the field's offset of 1: stored 7 is reported as 8 against 1..4, with the
    // stored value added.
    bank[3].BendSpeed = 7;
    bank[3].NameLength = 13;
    bank[4].PadMIDICh[7] = 17;
    const MappingReport report = CheckMappings(bank);
    EXPECT_TRUE(report.Clashes.empty());
    std::vector<std::string> texts;
    for (const OutOfRange& value : report.OutOfRangeValues) texts.push_back(OutOfRangeText(value));
    // Order matters here: by scene, and in scene 3 the name length before the bend speed although
    // it was set after it.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Scene 1: Knob-1 CC Number 200 is outside 0..127",
                         "Scene 1: Knob-2 CC Number 200 is outside 0..127",
                         "Scene 3: Common Scene Name length 13 is outside 0..12",
                         "Scene 3: Common Pitch Bend Speed 8 is outside 1..4 (stored 7)",
                         "Scene 4: Trigger Pad-8 MIDI Channel 17 is outside 0..16",
                     }));
}

TEST(MessageOf, ResolvesGlobalAndNamesTheMessage) {
    SceneBank bank = Quiet();
    SceneRecord& r = bank[1];
    r.PadAssignType[0] = PadTypeNote;
    r.PadCCNumber[0] = 60;
    const auto message = MessageOf(r, Pad1);
    ASSERT_TRUE(message);
    // The message holds the channel as index 2, taken from the scene because the pad is on Global;
    // the text adds 1.
    EXPECT_EQ(*message, (ControlMessage{MessageKind::Note, 2, 60}));
    EXPECT_EQ(MessageText(*message), "note 60 on channel 3");
    // Entry 0 is Common and entry 1 a group: neither is a control that sends, so there is no
    // message.
    EXPECT_FALSE(MessageOf(r, 0));
    EXPECT_FALSE(MessageOf(r, 1));
    r.SceneMIDICh = 16;  // no channel for "Global" to stand for
    EXPECT_FALSE(MessageOf(r, Pad1));
}

}  // namespace
}  // namespace nubi
