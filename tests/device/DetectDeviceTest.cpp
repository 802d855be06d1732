#include "tests/device/LinkFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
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

// Port names with no output and input of one client, so that nothing but
// the index order decides the search.
InProcessMidi::Layout IndexOrdered(InProcessMidi::Layout layout) {
    for (int o = 0; o < layout.Outputs; ++o) layout.OutputNames.push_back("Out " + std::to_string(o) + ":0");
    for (int i = 0; i < layout.Inputs; ++i) layout.InputNames.push_back("In " + std::to_string(i) + ":0");
    return layout;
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
    InProcessMidi midi(
        IndexOrdered({.Outputs = 2, .Inputs = 2, .DeviceOutput = 1, .DeviceInput = 0, .BrokenOutputs = {0}}));
    DeviceLink link(midi);
    EXPECT_EQ(link.DetectDevice(Answer), 0);
    EXPECT_THAT(midi.PortLog(), ElementsAre("open out 0", "open in 0", "close in 0", "open in 1", "close out 0",
                                            "open out 1", "close in 1", "open in 0"));
    EXPECT_THAT(midi.Sent(), ElementsAre(Sent{0, CmdIdentify, false}, Sent{0, CmdIdentify, false},
                                         Sent{1, CmdIdentify, true}, Sent{1, IdentifyChallenge, true}));
}

// The second search starts with the pair that answered, so the ports that
// fail are not tried again.
TEST(DetectDeviceTest, SkipsPortsThatFailToOpenAndFindsTheSamePairFirstNextTime) {
    InProcessMidi midi(IndexOrdered({.Outputs = 2,
                                     .Inputs = 2,
                                     .DeviceOutput = 1,
                                     .DeviceInput = 1,
                                     .UnopenableOutputs = {0},
                                     .UnopenableInputs = {0}}));
    DeviceLink link(midi);
    ASSERT_EQ(link.DetectDevice(Answer), 0);
    EXPECT_THAT(midi.PortLog(), ElementsAre("open out 0 failed", "open out 1", "open in 0 failed", "open in 1"));

    midi.ClearLogs();
    EXPECT_EQ(link.DetectDevice(Answer), 0);
    EXPECT_THAT(midi.PortLog(), ElementsAre("close out 1", "open out 1", "close in 1", "open in 1"));
    EXPECT_THAT(midi.SentToDevice(), ElementsAre(CmdIdentify, IdentifyChallenge));
}

// A pair on which nothing answers gets the first try and 101 retries.
TEST(DetectDeviceTest, GivesASilentPairOneTryAndAHundredAndOneRetries) {
    InProcessMidi midi(IndexOrdered({.Outputs = 2, .Inputs = 1, .DeviceOutput = 1}));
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

namespace nubi {
namespace {

struct OrderCase {
    const char* name;
    InProcessMidi::Layout layout;
    std::optional<PortPair> remembered;
    std::pair<int, int> found;
    std::vector<int> untouchedOutputs;  // outputs that must get no message at all
};

void PrintTo(const OrderCase& order, std::ostream* out) { *out << order.name; }

class DetectDeviceOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(DetectDeviceOrder, TriesTheRememberedPairThenOneClientPairsThenTheRest) {
    const OrderCase& order = GetParam();
    InProcessMidi midi(order.layout);
    DeviceLink link(midi);
    link.LoadPair = [&] { return order.remembered; };
    ASSERT_EQ(link.DetectDevice(Answer), 0);
    EXPECT_EQ(midi.OpenOutputPort(), order.found.first);
    EXPECT_EQ(midi.OpenInputPort(), order.found.second);
    for (int output : order.untouchedOutputs) EXPECT_EQ(midi.SentOn(output), 0) << "output " << output;
}

const PortPair DevicePorts{"Nubi Device:Nubi Device MIDI 1", "Nubi Device:Nubi Device MIDI 1"};

INSTANTIATE_TEST_SUITE_P(
    DetectDeviceTest, DetectDeviceOrder,
    testing::Values(OrderCase{"OneClientPairBeforeSilentPorts",
                              {.Outputs = 3, .Inputs = 3, .DeviceOutput = 2, .DeviceInput = 2},
                              std::nullopt,
                              {2, 2},
                              {0, 1}},
                    // A through port is one client too and echoes the request; it is
                    // probed, but never taken for the device.
                    OrderCase{"ThroughPortBeforeTheDevice",
                              {.Outputs = 3, .Inputs = 3, .DeviceOutput = 2, .DeviceInput = 2, .EchoPairs = {{0, 0}}},
                              std::nullopt,
                              {2, 2},
                              {1}},
                    OrderCase{"RememberedPairBeforeEverything",
                              {.Outputs = 3, .Inputs = 3, .DeviceOutput = 2, .DeviceInput = 2, .EchoPairs = {{0, 0}}},
                              DevicePorts,
                              {2, 2},
                              {0, 1}},
                    OrderCase{"RememberedSecondDevice",
                              {.Outputs = 2, .Inputs = 2, .SecondDeviceOutput = 1, .SecondDeviceInput = 1},
                              PortPair{"Nubi Device 2:Nubi Device MIDI 1", "Nubi Device 2:Nubi Device MIDI 1"},
                              {1, 1},
                              {0}},
                    // A remembered pair that is not listed any more is passed over.
                    OrderCase{"RememberedPairGone",
                              {.Outputs = 2, .Inputs = 2, .DeviceOutput = 1, .DeviceInput = 1},
                              PortPair{"Gone:Out", "Gone:In"},
                              {1, 1},
                              {0}},
                    OrderCase{"RememberedUnderANewAlsaAddress",
                              {.Outputs = 2,
                               .Inputs = 2,
                               .DeviceOutput = 1,
                               .DeviceInput = 0,
                               .OutputNames = {"Midi Through:Midi Through Port-0 14:0", "Nubi:Nubi MIDI 1 28:0"},
                               .InputNames = {"Nubi:Nubi MIDI 1 28:0", "Midi Through:Midi Through Port-0 14:0"}},
                              PortPair{"Nubi:Nubi MIDI 1 24:0", "Nubi:Nubi MIDI 1 24:0"},
                              {1, 0},
                              {0}}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// Once found, the pair is saved; a later run that loads it sends nothing to
// the ports listed before the device.
TEST(DetectDeviceTest, RemembersTheAnsweringPairForTheNextRun) {
    const InProcessMidi::Layout layout{
        .Outputs = 3, .Inputs = 3, .DeviceOutput = 2, .DeviceInput = 1, .EchoPairs = {{0, 0}}};
    std::vector<PortPair> saved;
    {
        InProcessMidi midi(layout);
        DeviceLink link(midi);
        link.SavePair = [&](const PortPair& pair) { saved.push_back(pair); };
        ASSERT_EQ(link.DetectDevice(Answer), 0);
        ASSERT_EQ(link.DetectDevice(Answer), 0);  // the same pair: saved once
    }
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], (PortPair{"Nubi Device:Nubi Device MIDI 1", "Nubi Device:Nubi Device MIDI 1"}));

    InProcessMidi midi(layout);
    DeviceLink link(midi);
    link.LoadPair = [&] { return std::optional<PortPair>(saved[0]); };
    ASSERT_EQ(link.DetectDevice(Answer), 0);
    EXPECT_EQ(midi.SentOn(0) + midi.SentOn(1), 0);
    EXPECT_THAT(midi.PortLog(), ElementsAre("open out 2", "open in 1"));
}

struct PortNameCase {
    const char* remembered;
    const char* listed;
    bool same;
};

class DetectDevicePortNames : public testing::TestWithParam<PortNameCase> {};

TEST_P(DetectDevicePortNames, MatchAsTheSamePortOrNot) {
    EXPECT_EQ(SamePort(GetParam().remembered, GetParam().listed), GetParam().same);
}

INSTANTIATE_TEST_SUITE_P(DetectDeviceTest, DetectDevicePortNames,
                         testing::Values(PortNameCase{"Nubi:Nubi MIDI 1 24:0", "Nubi:Nubi MIDI 1 24:0", true},
                                         PortNameCase{"Nubi:Nubi MIDI 1 24:0", "Nubi:Nubi MIDI 1 28:0", true},
                                         PortNameCase{"Nubi:Nubi MIDI 1 24:0", "Nubi:Nubi MIDI 2 24:0", false},
                                         PortNameCase{"system:midi_capture_1", "system:midi_capture_1", true},
                                         PortNameCase{"system:midi_capture_1", "system:midi_capture_2", false},
                                         PortNameCase{"Synth 1:0", "Synth 2:0", false}));

TEST(DetectDeviceTest, TakesThePortsClientFromItsNameUpToTheColon) {
    EXPECT_EQ(ClientOfPort("Midi Through:Midi Through Port-0 14:0"), "Midi Through");
    EXPECT_EQ(ClientOfPort("system:midi_playback_1"), "system");
    EXPECT_EQ(ClientOfPort("Pavox Nubi"), "Pavox Nubi");
}

// Not a speed check: each of the 102 waits on a silent pair lasts at least
// its floor, however fast the processor polls.
TEST(DetectDeviceTest, ASilentPairTakesAtLeastItsWaitsFloors) {
    InProcessMidi midi({.DeviceOutput = -1, .DeviceInput = -1});
    DeviceLink link(midi);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(link.DetectDevice(Answer), 1);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 102 * DeviceLink::DetectWaitAtLeast);
}

// After the MIDI server restarted the old connection lists no ports; the
// search opens the system afresh and finds the device on the pair it knew.
TEST(DetectDeviceTest, OpensTheMidiSystemAfreshWhenItLostItsPorts) {
    InProcessMidi midi({.Outputs = 2, .Inputs = 2, .DeviceOutput = 1, .DeviceInput = 1});
    DeviceLink link(midi);
    ASSERT_EQ(link.DetectDevice(Answer), 0);
    midi.LoseConnection();
    midi.ClearLogs();
    EXPECT_EQ(link.DetectDevice(Answer), 0);
    EXPECT_EQ(midi.Reopens(), 1);
    EXPECT_THAT(midi.PortLog(), ElementsAre("reopen", "open out 1", "open in 1"));
    EXPECT_EQ(midi.SentOn(0), 0);
    TransferBuffer buffer{};
    EXPECT_EQ(link.ReadDeviceData(1012, buffer), 0);
}

TEST(DetectDeviceTest, ReportsNothingFoundWhenTheFreshSystemHasNoDeviceEither) {
    InProcessMidi midi({.DeviceOutput = -1, .DeviceInput = -1});
    DeviceLink link(midi);
    midi.LoseConnection();
    EXPECT_EQ(link.DetectDevice(Answer), 1);
    EXPECT_EQ(midi.Reopens(), 1);
    // The search after the reopen found a silent pair and ended with CmdEnd.
    EXPECT_EQ(midi.SentOn(0), 2 * 102 + 1);
    EXPECT_EQ(midi.Sent().back(), (Sent{0, CmdEnd, true}));
}

}  // namespace
}  // namespace nubi
