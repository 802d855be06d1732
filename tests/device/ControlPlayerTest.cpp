/*
 * Follows the simulated device's controls from a typed line to the MIDI message they send.
 * ParseControlMove() turns text into a ControlMove, ControlPlayer turns a move and a scene's
 * settings into at most one message, and DeviceModel does the same for the scene chosen from its
 * packed image. The first two are driven by tables of cases. The play cases share the base record
 * from Settings(), which each case may alter before its moves run in order through one player.
 */
#include "device/DeviceImage.h"
#include "device/sim/ControlPlayer.h"
#include "device/sim/DeviceModel.h"
#include "scene/SettingTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace nubi {
namespace {

using Control = ControlMove::Control;

struct ParseCase {
    const char* line;
    std::optional<ControlMove> move;  // nullopt: refused
};

class ParseMove : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseMove, ReadsALineOrSaysWhatIsWrong) {
    std::string error;
    const std::optional<ControlMove> move = ParseControlMove(GetParam().line, error);
    const std::optional<ControlMove>& expected = GetParam().move;
    // This has to be fatal, because the comparisons below dereference `move`.
    ASSERT_EQ(move.has_value(), expected.has_value()) << error;
    if (!expected) {
        // A refused line must come with a reason, and an accepted one must leave the text empty.
        EXPECT_FALSE(error.empty());
        return;
    }
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(move->What, expected->What);
    EXPECT_EQ(move->Number, expected->Number);
    EXPECT_EQ(move->Position, expected->Position);
    EXPECT_EQ(move->On, expected->On);
    EXPECT_EQ(move->Velocity, expected->Velocity);
}

// The cases sit on both sides of the limits: knobs 1 to 4, positions 0 to 127, pads 1 to 8, keys 1
// to 25, scenes 1 to 4. A pad pressed without a velocity gets 100. Velocity 0 is refused; in MIDI
// a note-on with 0 counts as a note-off. Keys take no velocity, and surplus words are refused as
// well.
INSTANTIATE_TEST_SUITE_P(Lines, ParseMove,
                         testing::Values(ParseCase{"knob 1 64", ControlMove{Control::Knob, 1, 64}},
                                         ParseCase{"  slider 4   127 ", ControlMove{Control::Slider, 4, 127}},
                                         ParseCase{"pad 3 on", ControlMove{Control::Pad, 3, 0, true, 100}},
                                         ParseCase{"pad 8 on 5", ControlMove{Control::Pad, 8, 0, true, 5}},
                                         ParseCase{"pad 1 off", ControlMove{Control::Pad, 1, 0, false}},
                                         ParseCase{"key 25 off", ControlMove{Control::Key, 25, 0, false}},
                                         ParseCase{"key 12 on", ControlMove{Control::Key, 12, 0, true}},
                                         ParseCase{"scene 4", ControlMove{Control::Scene, 4}},
                                         ParseCase{"", std::nullopt}, ParseCase{"knob", std::nullopt},
                                         ParseCase{"knob 5 1", std::nullopt}, ParseCase{"knob 0 1", std::nullopt},
                                         ParseCase{"knob 1 128", std::nullopt}, ParseCase{"knob 1 -1", std::nullopt},
                                         ParseCase{"knob 1", std::nullopt}, ParseCase{"knob 1 2 3", std::nullopt},
                                         ParseCase{"pad 9 on", std::nullopt}, ParseCase{"pad 1 up", std::nullopt},
                                         ParseCase{"pad 1 on 0", std::nullopt}, ParseCase{"pad 1 off 3", std::nullopt},
                                         ParseCase{"key 26 on", std::nullopt}, ParseCase{"key 1 on 9", std::nullopt},
                                         ParseCase{"scene 5", std::nullopt}, ParseCase{"scene 1 2", std::nullopt},
                                         ParseCase{"bender 1 2", std::nullopt}));

// Channel 3 (index 2) for the scene; knob 1 on group 1's channel 1 with a
// range of 10..110; pads 1 CC and 2 note on "Global"; key 1 on channel 5.
SceneRecord Settings() {
    SceneRecord r;
    // Channels are stored from 0 and go straight into the low half of the status byte: 2 here
    // gives 0xB2 for a controller and 0x92 for a note-on.
    r.SceneMIDICh = 2;
    r.MIDICh = {0, 1, 2, 3};
    r.KonbEnable = {1, 0, 0, 0};
    r.KonbCCNumber = {74, 0, 0, 0};
    r.KonbLLValue = {10, 0, 0, 0};
    r.KonbURValue = {110, 0, 0, 0};
    r.SliderEnable = {0, 1, 0, 0};
    r.SliderCCNumber = {0, 7, 0, 0};
    r.SliderLLValue = {0, 127, 0, 0};  // reversed travel
    r.SliderURValue = {0, 0, 0, 0};
    r.PadMIDICh.fill(GlobalChannel);
    // The braces set pads 1 and 2, and the remaining pads become 0, which is no assignment. The
    // silent pad 3 case relies on that.
    r.PadAssignType = {PadTypeControlChange, PadTypeNote};
    r.PadCCNumber = {40, 38};
    // For the note pad, 99 and the 98 below are decoys: its messages must carry the played
    // velocity on press and 0 on release, not these values.
    r.PadONValue = {120, 99};
    r.PadOFFValue = {3, 98};
    r.PadBehavior = {0, 0};
    r.PianoKeyCh = 4;
    r.KeyAssignType.fill(1);
    r.KeyCCNumber.fill(60);
    // Key 1 differs from the other keys, so an index that is off by one sends 60 instead of 50.
    r.KeyCCNumber[0] = 50;
    r.KeyONValue.fill(127);
    r.KeyOFFValue.fill(1);
    return r;
}

struct PlayCase {
    const char* name;
    std::function<void(SceneRecord&)> setUp;
    std::vector<ControlMove> moves;
    // A move that sends nothing still takes a place here as nullopt, so silence is checked at the
    // exact step where it belongs.
    std::vector<std::optional<PackedMessage>> sent;  // one per move
};

class Play : public testing::TestWithParam<PlayCase> {};

TEST_P(Play, SendsWhatTheSceneSays) {
    SceneRecord record = Settings();
    GetParam().setUp(record);
    // One player serves all moves of a case, because a toggle pad has to remember its state
    // between presses.
    ControlPlayer player;
    std::vector<std::optional<PackedMessage>> sent;
    for (const ControlMove& move : GetParam().moves) sent.push_back(player.Play(record, move));
    EXPECT_EQ(sent, GetParam().sent);
}

const auto Same = [](SceneRecord&) {};
// These helpers fill a ControlMove in member order. Pads and keys have no position, so theirs is
// 0.
ControlMove Knob(int n, int position) { return {Control::Knob, n, position}; }
ControlMove Slider(int n, int position) { return {Control::Slider, n, position}; }
ControlMove Pad(int n, bool on, int velocity = 100) { return {Control::Pad, n, 0, on, velocity}; }
ControlMove Key(int n, bool on) { return {Control::Key, n, 0, on}; }

// Travel 0 to 127 is scaled onto the range: knob 1 at 64 gives 10 + 100 * 64 / 127, about 60.4,
// sent as 60. With a reversed range the same rule runs from 127 down to 0. A momentary pad sends
// on press and release. A toggle pad sends only on presses, 120 and then 3, and its releases are
// silent.
INSTANTIATE_TEST_SUITE_P(
    Table, Play,
    testing::Values(
        PlayCase{"KnobAlongItsRange",
                 Same,
                 {Knob(1, 0), Knob(1, 64), Knob(1, 127)},
                 {Pack(0xB0, 74, 10), Pack(0xB0, 74, 60), Pack(0xB0, 74, 110)}},
        PlayCase{"DisabledKnobIsSilent", Same, {Knob(2, 64)}, {std::nullopt}},
        PlayCase{
            "SliderWithAReversedRange", Same, {Slider(2, 0), Slider(2, 127)}, {Pack(0xB1, 7, 127), Pack(0xB1, 7, 0)}},
        PlayCase{"CcPadMomentary", Same, {Pad(1, true), Pad(1, false)}, {Pack(0xB2, 40, 120), Pack(0xB2, 40, 3)}},
        PlayCase{"CcPadToggleFlipsOnEachPress",
                 [](SceneRecord& r) { r.PadBehavior[0] = 1; },
                 {Pad(1, true), Pad(1, false), Pad(1, true), Pad(1, false)},
                 {Pack(0xB2, 40, 120), std::nullopt, Pack(0xB2, 40, 3), std::nullopt}},
        PlayCase{
            "NotePadWithVelocity", Same, {Pad(2, true, 90), Pad(2, false)}, {Pack(0x92, 38, 90), Pack(0x82, 38, 0)}},
        PlayCase{"NotePadConstVelocity",
                 [](SceneRecord& r) {
                     // Curve 3 selects the constant velocity, so the press at 90 goes out as 64.
                     r.PadVelocityCurve = 3;
                     r.PadConstVelocity = 64;
                 },
                 {Pad(2, true, 90)},
                 {Pack(0x92, 38, 64)}},
        PlayCase{"NoAssignPadIsSilent", Same, {Pad(3, true)}, {std::nullopt}},
        PlayCase{"KeyOnItsChannel", Same, {Key(1, true), Key(1, false)}, {Pack(0xB4, 50, 127), Pack(0xB4, 50, 1)}},
        PlayCase{"KeyOnGlobalTakesTheSceneChannel",
                 [](SceneRecord& r) { r.PianoKeyCh = GlobalChannel; },
                 {Key(12, true)},
                 {Pack(0xB2, 60, 127)}},
        PlayCase{
            "DisabledKeyIsSilent", [](SceneRecord& r) { r.KeyAssignType[11] = 0; }, {Key(12, true)}, {std::nullopt}}),
    [](const testing::TestParamInfo<PlayCase>& info) { return info.param.name; });

// The device model plays the scene it has chosen, out where its replies go.
TEST(DeviceModelPlays, TheChosenSceneOfItsImage) {
    std::vector<PackedMessage> out;
    DeviceModel model([&](PackedMessage m) { out.push_back(m); });
    SceneBank bank;
    for (int scene = 1; scene <= SceneCount; ++scene) {
        bank[scene] = Settings();
        // Each scene gets its own controller number, 71 for scene 1 up to 74 for scene 4, so a
        // message tells which scene it was played from.
        bank[scene].KonbCCNumber[0] = 70 + scene;
    }
    // The scenes are put straight into the model's image, with no transfer, so `out` holds nothing
    // but played messages.
    PackDeviceImage(bank, model.Image());

    // Scene 1 plays until another is chosen.
    EXPECT_EQ(model.Play(Knob(1, 127)), Pack(0xB0, 71, 110));
    EXPECT_EQ(model.Play({Control::Scene, 3}), std::nullopt);
    EXPECT_EQ(model.PlayingScene(), 3);
    EXPECT_EQ(model.Play(Knob(1, 127)), Pack(0xB0, 73, 110));
    EXPECT_EQ(model.Play(Knob(2, 127)), std::nullopt);
    // Choosing a scene and turning a disabled knob leave no entry here. The messages that Play()
    // returned also went to the callback, once each and in order.
    EXPECT_EQ(out, (std::vector<PackedMessage>{Pack(0xB0, 71, 110), Pack(0xB0, 73, 110)}));
}

}  // namespace
}  // namespace nubi
