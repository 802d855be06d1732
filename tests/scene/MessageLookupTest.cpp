/*
 * Checks the way back from a MIDI message to the control that sends it, and the texts built from
 * the result. ControlOfMessage gets a scene record and the three message bytes and is expected to
 * return a list entry or nothing; DescribeMessage takes such an entry, the scene number and the
 * bytes. The tables test the two separately, so the description cases pass their control in
 * directly. In a status byte the high half is the kind of message and the low half the channel
 * index, so B3 is a control change on index 3.
 */
#include "scene/MessageLookup.h"
#include "scene/SettingTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace nubi {
namespace {

constexpr int Knob1 = 5, Knob4 = 8, Slider2 = 10, Pad1 = 13, Pad3 = 15, Key1 = 21, Key12 = 32;

// Scene on channel 3 (index 2); every control enabled with a number of its
// own; groups on their own channels 1..4, pads and keys on "Global";
// pads 1..4 send CC, pads 5..8 notes.
SceneRecord Playing() {
    SceneRecord r;
    r.SceneMIDICh = 2;
    r.PianoKeyCh = GlobalChannel;
    // Each group's channel index equals its own index, so knob 1 sends on status B0 and knob 4 on
    // B3; the knob and slider of one position share the entry.
    r.MIDICh = {0, 1, 2, 3};
    r.KonbEnable.fill(1);
    r.SliderEnable.fill(1);
    r.KonbCCNumber = {20, 21, 22, 23};
    r.SliderCCNumber = {30, 31, 32, 33};
    r.PadMIDICh.fill(GlobalChannel);
    for (int i = 0; i < 8; ++i) {
        // With the numbers set below, pad 3 sends CC 42 and pad 5 note 44.
        r.PadAssignType[static_cast<std::size_t>(i)] = i < 4 ? PadTypeControlChange : PadTypeNote;
        r.PadCCNumber[static_cast<std::size_t>(i)] = 40 + i;
    }
    r.KeyAssignType.fill(1);
    // Keys get 60..84, so key 12, element 11, sends CC 71.
    for (int i = 0; i < 25; ++i) r.KeyCCNumber[static_cast<std::size_t>(i)] = 60 + i;
    return r;
}

struct LookupCase {
    const char* name;
    std::function<void(SceneRecord&)> setUp;
    MessageBytes message;
    std::optional<int> control;
};

class Lookup : public testing::TestWithParam<LookupCase> {};

TEST_P(Lookup, FindsTheControlThatSendsTheMessage) {
    SceneRecord record = Playing();
    GetParam().setUp(record);
    EXPECT_EQ(ControlOfMessage(record, GetParam().message), GetParam().control);
}

const auto Unchanged = [](SceneRecord&) {};

// A match needs kind, channel and number to agree; the third byte does not count, as the 63, 1 and
// 0 in the first rows show. A note pad answers to note on (9x) and note off (8x) alike. Global is
// resolved first, so pad 3 is found on B2. When two controls send one message, the lower list
// entry wins: CC 42 on B2 gives pad 3 (15), not key 1 (21).
INSTANTIATE_TEST_SUITE_P(
    Table, Lookup,
    testing::Values(
        LookupCase{"KnobOnItsGroupChannel", Unchanged, {0xB0, 20, 63}, Knob1},
        LookupCase{"KnobOnAnotherChannelIsNotIt", Unchanged, {0xB1, 20, 63}, std::nullopt},
        LookupCase{"FourthKnobOnFourthGroupChannel", Unchanged, {0xB3, 23, 1}, Knob4},
        LookupCase{"SliderOnItsGroupChannel", Unchanged, {0xB1, 31, 0}, Slider2},
        LookupCase{"GroupOnGlobalTakesTheSceneChannel",
                   [](SceneRecord& r) { r.MIDICh[0] = GlobalChannel; },
                   {0xB2, 20, 5},
                   Knob1},
        LookupCase{"GroupOnGlobalNoLongerOnChannelOne",
                   [](SceneRecord& r) { r.MIDICh[0] = GlobalChannel; },
                   {0xB0, 20, 5},
                   std::nullopt},
        LookupCase{
            "DisabledKnobSendsNothing", [](SceneRecord& r) { r.KonbEnable[0] = 0; }, {0xB0, 20, 63}, std::nullopt},
        LookupCase{"CcPadOnGlobalChannel", Unchanged, {0xB2, 42, 127}, Pad3},
        LookupCase{"CcPadOnItsOwnChannel", [](SceneRecord& r) { r.PadMIDICh[2] = 9; }, {0xB9, 42, 127}, Pad3},
        LookupCase{"CcPadIsNotANote", Unchanged, {0x92, 42, 100}, std::nullopt},
        LookupCase{"NotePadNoteOn", [](SceneRecord& r) { r.PadAssignType[2] = PadTypeNote; }, {0x92, 42, 100}, Pad3},
        LookupCase{"NotePadNoteOff", [](SceneRecord& r) { r.PadAssignType[2] = PadTypeNote; }, {0x82, 42, 0}, Pad3},
        LookupCase{
            "NotePadIsNotACc", [](SceneRecord& r) { r.PadAssignType[2] = PadTypeNote; }, {0xB2, 42, 0}, std::nullopt},
        LookupCase{"NoAssignPadSendsNothing",
                   [](SceneRecord& r) { r.PadAssignType[2] = PadTypeNoAssign; },
                   {0xB2, 42, 127},
                   std::nullopt},
        LookupCase{"KeyOnThePianoKeyChannel", [](SceneRecord& r) { r.PianoKeyCh = 0; }, {0xB0, 71, 127}, Key12},
        LookupCase{"KeyOnGlobal", Unchanged, {0xB2, 71, 127}, Key12},
        LookupCase{"KeysSendNoNotes", Unchanged, {0x92, 71, 127}, std::nullopt},
        LookupCase{
            "DisabledKeySendsNothing", [](SceneRecord& r) { r.KeyAssignType[11] = 0; }, {0xB2, 71, 127}, std::nullopt},
        LookupCase{"FirstOfTwoInListOrderWins", [](SceneRecord& r) { r.KeyCCNumber[0] = 42; }, {0xB2, 42, 1}, Pad3},
        LookupCase{"KnobBeforeKeyOnTheSameMessage",
                   [](SceneRecord& r) {
                       r.PianoKeyCh = 0;
                       // Key 1 now sends CC 20 on index 0 exactly as knob 1 does; entry 5 comes
                       // before 21, so the knob is the answer.
                       r.KeyCCNumber[0] = 20;
                   },
                   {0xB0, 20, 1},
                   Knob1},
        LookupCase{"ChannelOutsideTheListMatchesNothing",
                   [](SceneRecord& r) { r.MIDICh[0] = 17; },
                   {0xB0, 20, 1},
                   std::nullopt},
        LookupCase{"PitchBendMatchesNothing", Unchanged, {0xE0, 20, 64}, std::nullopt},
        LookupCase{"ProgramChangeMatchesNothing", Unchanged, {0xC0, 20, 0}, std::nullopt}),
    [](const testing::TestParamInfo<LookupCase>& info) { return info.param.name; });

// Names only notes 0..2, so that note 60 shows the fallback to the bare number.
NoteNames Notes() { return NoteNames(std::vector<std::string>{"C-1", "C#-1", "D-1"}); }

struct DescribeCase {
    const char* name;
    std::optional<int> control;
    int scene;
    MessageBytes message;
    const char* text;
};

class Describe : public testing::TestWithParam<DescribeCase> {};

TEST_P(Describe, TellsWhatTheMessageMeans) {
    const DescribeCase& c = GetParam();
    EXPECT_EQ(DescribeMessage(c.control, c.scene, c.message, Notes()), c.text);
}

// A note on with velocity 0 is described as off, as MIDI defines it, while its velocity is still
// shown. The note name comes from the first data byte: 2 gives D-1.
INSTANTIATE_TEST_SUITE_P(
    Table, Describe,
    testing::Values(DescribeCase{"Knob", Knob1, 1, {0xB0, 74, 63}, "Knob-1 · CC 74 · value 63"},
                    DescribeCase{"Slider", Slider2, 1, {0xB1, 31, 0}, "Slider-2 · CC 31 · value 0"},
                    DescribeCase{"Key", Key12, 2, {0xB2, 71, 127}, "Key-12 · CC 71 · value 127"},
                    DescribeCase{"PadNoteOn", Pad3, 1, {0x92, 2, 100}, "Pad-3 · Note D-1 on · velocity 100"},
                    DescribeCase{"PadNoteOff", Pad1, 1, {0x82, 0, 64}, "Pad-1 · Note C-1 off · velocity 64"},
                    DescribeCase{
                        "NoteOnWithoutVelocityEnds", Pad1, 1, {0x92, 1, 0}, "Pad-1 · Note C#-1 off · velocity 0"},
                    DescribeCase{"NoteWithoutAName", Pad1, 1, {0x92, 60, 1}, "Pad-1 · Note 60 on · velocity 1"},
                    DescribeCase{"Nobody", std::nullopt, 3, {0xB0, 1, 2}, "not sent by any control of scene 3"}),
    [](const testing::TestParamInfo<DescribeCase>& info) { return info.param.name; });

TEST(MessageBytesText, TwoOrThreeBytesInHex) {
    EXPECT_EQ(MessageBytesText({0xB0, 0x4A, 0x3F}), "B0 4A 3F");
    EXPECT_EQ(MessageBytesText({0x9F, 0x00, 0x7F}), "9F 00 7F");
    // Program change has one data byte, so the third byte of the array is padding and is left out.
    EXPECT_EQ(MessageBytesText({0xC3, 0x05, 0x00}), "C3 05");
}

TEST(ShortControlName, PadsLoseTheirLongPrefix) {
    EXPECT_EQ(ShortControlName(Pad1), "Pad-1");
    EXPECT_EQ(ShortControlName(Knob4), "Knob-4");
    EXPECT_EQ(ShortControlName(Key1), "Key-1");
}

}  // namespace
}  // namespace nubi
