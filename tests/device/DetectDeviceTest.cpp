#include "tests/device/LinkFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace nubi {
namespace {

using testing::ElementsAre;
using Sent = InProcessMidi::SentMessage;

constexpr auto Answer = static_cast<std::int32_t>(IdentifyAnswer);

int SentOn(const InProcessMidi& midi, int output) {
    int count = 0;
    for (const Sent& sent : midi.Sent()) count += sent.Output == output ? 1 : 0;
    return count;
}

TEST(DetectDeviceTest, FindsTheDeviceOnTheFirstTryAndLeavesItsPortsOpen) {
    InProcessMidi midi;
    DeviceLink link(midi);
    EXPECT_EQ(link.DetectDevice(Answer), 0);
    EXPECT_THAT(midi.SentToDevice(), ElementsAre(CmdIdentify, IdentifyChallenge));
    EXPECT_EQ(midi.OpenOutputPort(), 0);
    EXPECT_EQ(midi.OpenInputPort(), 0);
    EXPECT_EQ(link.Ring().Slot(0), CmdIdentify);
    EXPECT_EQ(link.Ring().Slot(1), IdentifyAnswer);
}

TEST(DetectDeviceTest, WithoutOutputsOpensNothingAndTriesTheEndOnTheClosedPort) {
    InProcessMidi midi({.Outputs = 0, .Inputs = 2});
    DeviceLink link(midi);
    EXPECT_EQ(link.DetectDevice(Answer), 1);
    EXPECT_TRUE(midi.PortLog().empty());
    EXPECT_THAT(midi.Sent(), ElementsAre(Sent{-1, CmdEnd, false}));
}

TEST(DetectDeviceTest, WithoutInputsOpensEachOutputInTurnAndKeepsTheLast) {
    InProcessMidi midi({.Outputs = 2, .Inputs = 0});
    DeviceLink link(midi);
    EXPECT_EQ(link.DetectDevice(Answer), 1);
    EXPECT_THAT(midi.PortLog(), ElementsAre("open out 0", "close out 0", "open out 1"));
    EXPECT_THAT(midi.Sent(), ElementsAre(Sent{1, CmdEnd, true}));
    EXPECT_EQ(midi.OpenOutputPort(), 1);
}

// Output 0 refuses every message, so each of its pairs fails at the first
// send, without retries, and the order of the search shows in the port log.
TEST(DetectDeviceTest, SearchesOutputMajorAndMovesOnWhenTheFirstSendFails) {
    InProcessMidi midi({.Outputs = 2, .Inputs = 2, .DeviceOutput = 1, .DeviceInput = 0, .BrokenOutputs = {0}});
    DeviceLink link(midi);
    EXPECT_EQ(link.DetectDevice(Answer), 0);
    EXPECT_THAT(midi.PortLog(), ElementsAre("open out 0", "open in 0", "close in 0", "open in 1", "close out 0",
                                            "open out 1", "close in 1", "open in 0"));
    EXPECT_THAT(midi.Sent(), ElementsAre(Sent{0, CmdIdentify, false}, Sent{0, CmdIdentify, false},
                                         Sent{1, CmdIdentify, true}, Sent{1, IdentifyChallenge, true}));
}

TEST(DetectDeviceTest, SkipsPortsThatFailToOpenAndFindsTheSamePairAgain) {
    InProcessMidi midi({.Outputs = 2,
                        .Inputs = 2,
                        .DeviceOutput = 1,
                        .DeviceInput = 1,
                        .UnopenableOutputs = {0},
                        .UnopenableInputs = {0}});
    DeviceLink link(midi);
    ASSERT_EQ(link.DetectDevice(Answer), 0);
    EXPECT_THAT(midi.PortLog(), ElementsAre("open out 0 failed", "open out 1", "open in 0 failed", "open in 1"));

    midi.ClearLogs();
    EXPECT_EQ(link.DetectDevice(Answer), 0);
    EXPECT_THAT(midi.PortLog(), ElementsAre("close out 1", "open out 0 failed", "open out 1", "close in 1",
                                            "open in 0 failed", "open in 1"));
    EXPECT_THAT(midi.SentToDevice(), ElementsAre(CmdIdentify, IdentifyChallenge));
}

// A pair on which nothing answers gets the first try and 101 retries.
TEST(DetectDeviceTest, GivesASilentPairOneTryAndAHundredAndOneRetries) {
    InProcessMidi midi({.Outputs = 2, .Inputs = 1, .DeviceOutput = 1});
    DeviceLink link(midi);
    EXPECT_EQ(link.DetectDevice(Answer), 0);
    EXPECT_EQ(SentOn(midi, 0), 2 * 102);
    EXPECT_EQ(midi.OpenOutputPort(), 1);
}

struct TryCase {
    int answersFromTry;
    int result;
};

void PrintTo(const TryCase& tries, std::ostream* out) { *out << "answers from try " << tries.answersFromTry; }

class DetectDeviceRetries : public testing::TestWithParam<TryCase> {};

// Try 1 is the first try, try 2 retry 0, try 11 retry 9, try 12 retry 10.
TEST_P(DetectDeviceRetries, AcceptsAnAnswerOnlyUpToRetryNine) {
    InProcessMidi midi;
    midi.Model().Fault().IdentifyFromTry = GetParam().answersFromTry;
    DeviceLink link(midi);
    EXPECT_EQ(link.DetectDevice(Answer), GetParam().result);
    // The first passing check ends the retries, accepted or not.
    EXPECT_EQ(midi.Model().IdentifyTries(), GetParam().answersFromTry);
    const bool endSent = !midi.Sent().empty() && midi.Sent().back().Message == CmdEnd;
    EXPECT_EQ(endSent, GetParam().result == 1);
}

INSTANTIATE_TEST_SUITE_P(DetectDeviceTest, DetectDeviceRetries,
                         testing::Values(TryCase{1, 0}, TryCase{2, 0}, TryCase{11, 0}, TryCase{12, 1}));

struct BadAnswerCase {
    const char* name;
    std::function<void(DeviceModel::Faults&)> set;
};

void PrintTo(const BadAnswerCase& bad, std::ostream* out) { *out << bad.name; }

class DetectDeviceBadAnswers : public testing::TestWithParam<BadAnswerCase> {};

TEST_P(DetectDeviceBadAnswers, AreNeverAccepted) {
    InProcessMidi midi;
    GetParam().set(midi.Model().Fault());
    DeviceLink link(midi);
    EXPECT_EQ(link.DetectDevice(Answer), 1);
    EXPECT_EQ(midi.Model().IdentifyTries(), 102);
    EXPECT_EQ(midi.Sent().back(), (Sent{0, CmdEnd, true}));
}

INSTANTIATE_TEST_SUITE_P(
    DetectDeviceTest, DetectDeviceBadAnswers,
    testing::Values(BadAnswerCase{"WrongAnswer", [](DeviceModel::Faults& f) { f.WrongIdentifyAnswer = true; }},
                    BadAnswerCase{"WrongEcho", [](DeviceModel::Faults& f) { f.WrongEcho = true; }},
                    BadAnswerCase{"StrayNoteBeforeTheAnswer",
                                  [](DeviceModel::Faults& f) { f.StrayNoteBeforeReply = 2; }}),
    [](const testing::TestParamInfo<BadAnswerCase>& info) { return std::string(info.param.name); });

TEST(DetectDeviceTest, ComparesAgainstTheAnswerItIsGiven) {
    InProcessMidi midi;
    DeviceLink link(midi);
    EXPECT_EQ(link.DetectDevice(Answer + 1), 1);
}

// The first try's replies come only after its wait has given up; retry 0
// then finds them in slots W and W+1 at once.
TEST(DetectDeviceTest, AcceptsALateAnswerOnRetryZero) {
    InProcessMidi midi;
    midi.Model().Fault().LateFirstIdentify = true;
    DeviceLink link(midi);
    EXPECT_EQ(link.DetectDevice(Answer), 0);
    EXPECT_EQ(midi.Model().IdentifyTries(), 2);
    EXPECT_EQ(link.Ring().Slot(0), CmdIdentify);
    EXPECT_EQ(link.Ring().Slot(1), IdentifyAnswer);
}

TEST(DetectDeviceTest, ReadsTheAnswerFromSlotZeroWhenTheEchoIsInSlotFifteen) {
    InProcessMidi midi;
    DeviceLink link(midi);
    for (int i = 0; i < 15; ++i) link.Ring().MidiInCallback(DeviceModel::StrayNote);
    EXPECT_EQ(link.DetectDevice(Answer), 0);
    EXPECT_EQ(midi.Model().IdentifyTries(), 1);
    EXPECT_EQ(link.Ring().Slot(15), CmdIdentify);
    EXPECT_EQ(link.Ring().Slot(0), IdentifyAnswer);
}

}  // namespace
}  // namespace nubi
