#include "tests/device/LinkFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace nubi {
namespace {

using testing::ElementsAre;
using Sent = InProcessMidi::SentMessage;

constexpr auto Answer = static_cast<std::int32_t>(IdentifyAnswer);

constexpr PackedMessage NoteOff(std::uint8_t note) { return Pack(0x8C, note, 0); }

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

// One try heard on every input, then the single try on the output it was
// heard during, whose replies the transfers find in the link's ring.
TEST(DetectDeviceTest, FindsTheDeviceOnTheFirstTryAndLeavesItsPortsOpen) {
    InProcessMidi midi;
    DeviceLink link(midi);
    EXPECT_EQ(link.DetectDevice(Answer), 0);
    EXPECT_THAT(midi.SentToDevice(), ElementsAre(CmdIdentify, IdentifyChallenge, CmdIdentify, IdentifyChallenge));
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
    EXPECT_THAT(midi.Sent(), ElementsAre(Sent{1, CmdEnd, true}, Sent{1, NoteOff(1), true}));
    EXPECT_EQ(midi.OpenOutputPort(), 1);
}

// Output 0 refuses every message, so each of its pairs fails at the first
// send, without retries, and the order of the search shows in the port log.
TEST(DetectDeviceTest, SearchesOutputMajorAndMovesOnWhenTheFirstSendFails) {
    InProcessMidi midi(IndexOrdered(
        {.Outputs = 2, .Inputs = 2, .DeviceOutput = 1, .DeviceInput = 0, .BrokenOutputs = {0}, .OneInputOnly = true}));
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
                                     .UnopenableInputs = {0},
                                     .OneInputOnly = true}));
    DeviceLink link(midi);
    ASSERT_EQ(link.DetectDevice(Answer), 0);
    EXPECT_THAT(midi.PortLog(), ElementsAre("open out 0 failed", "open out 1", "open in 0 failed", "open in 1"));

    midi.ClearLogs();
    EXPECT_EQ(link.DetectDevice(Answer), 0);
    EXPECT_THAT(midi.PortLog(), ElementsAre("close out 1", "open out 1", "close in 1", "open in 1"));
    EXPECT_THAT(midi.SentToDevice(), ElementsAre(CmdIdentify, IdentifyChallenge));
}

// One pair at a time, a pair on which nothing answers gets the first try
// and 101 retries, and then a Note Off for each of the two notes.
TEST(DetectDeviceTest, GivesASilentPairOneTryAndAHundredAndOneRetries) {
    InProcessMidi midi(IndexOrdered({.Outputs = 2, .Inputs = 1, .DeviceOutput = 1, .OneInputOnly = true}));
    DeviceLink link(midi);
    EXPECT_EQ(link.DetectDevice(Answer), 0);
    EXPECT_EQ(SentOn(midi, 0), 2 * 102 + 2);
    EXPECT_EQ(midi.SentOn(0, 0x8C), 2);
    EXPECT_EQ(midi.OpenOutputPort(), 1);
}

struct TryCase {
    int answersFromTry;
    bool oneInputOnly;
    int result;
    int tries;  // identify exchanges the device saw
};

void PrintTo(const TryCase& tries, std::ostream* out) {
    *out << "answers from try " << tries.answersFromTry << (tries.oneInputOnly ? ", one pair at a time" : "");
}

class DetectDeviceRetries : public testing::TestWithParam<TryCase> {};

// Try 1 is the first try, try 2 retry 0, try 11 retry 9, try 12 retry 10.
// One pair at a time, the first passing check ends the retries, accepted or
// not. Listening on every input, a round of tries ends at the first answer,
// which one single try then confirms; no round beyond retry 9 is made.
TEST_P(DetectDeviceRetries, AcceptsAnAnswerOnlyUpToRetryNine) {
    InProcessMidi midi({.OneInputOnly = GetParam().oneInputOnly});
    midi.Model().Fault().IdentifyFromTry = GetParam().answersFromTry;
    DeviceLink link(midi);
    EXPECT_EQ(link.DetectDevice(Answer), GetParam().result);
    EXPECT_EQ(midi.Model().IdentifyTries(), GetParam().tries);
    const std::vector<PackedMessage> sent = midi.SentToDevice();
    const bool endSent = std::find(sent.begin(), sent.end(), CmdEnd) != sent.end();
    EXPECT_EQ(endSent, GetParam().result == 1);
}

INSTANTIATE_TEST_SUITE_P(DetectDeviceTest, DetectDeviceRetries,
                         testing::Values(TryCase{1, true, 0, 1}, TryCase{2, true, 0, 2}, TryCase{11, true, 0, 11},
                                         TryCase{12, true, 1, 12}, TryCase{1, false, 0, 2}, TryCase{2, false, 0, 3},
                                         TryCase{11, false, 0, 12}, TryCase{12, false, 1, 11}));

struct BadAnswerCase {
    const char* name;
    std::function<void(DeviceModel::Faults&)> set;
};

void PrintTo(const BadAnswerCase& bad, std::ostream* out) { *out << bad.name; }

class DetectDeviceBadAnswers : public testing::TestWithParam<std::tuple<BadAnswerCase, bool>> {};

// Not accepted either way; the search ends with CmdEnd and the Note Offs of
// the two notes it left sounding.
TEST_P(DetectDeviceBadAnswers, AreNeverAccepted) {
    const auto& [bad, oneInputOnly] = GetParam();
    InProcessMidi midi({.OneInputOnly = oneInputOnly});
    bad.set(midi.Model().Fault());
    DeviceLink link(midi);
    EXPECT_EQ(link.DetectDevice(Answer), 1);
    EXPECT_EQ(midi.Model().IdentifyTries(), oneInputOnly ? 102 : 11);
    ASSERT_GE(midi.Sent().size(), 3u);
    EXPECT_THAT(std::vector<Sent>(midi.Sent().end() - 3, midi.Sent().end()),
                ElementsAre(Sent{0, CmdEnd, true}, Sent{0, NoteOff(1), true}, Sent{0, NoteOff(0x2A), true}));
}

const BadAnswerCase WrongAnswer{"WrongAnswer", [](DeviceModel::Faults& f) { f.WrongIdentifyAnswer = true; }};
const BadAnswerCase WrongEcho{"WrongEcho", [](DeviceModel::Faults& f) { f.WrongEcho = true; }};
const BadAnswerCase StrayNote{"StrayNoteBeforeTheAnswer", [](DeviceModel::Faults& f) { f.StrayNoteBeforeReply = 2; }};

std::string BadAnswerName(const testing::TestParamInfo<std::tuple<BadAnswerCase, bool>>& info) {
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "OnePairAtATime" : "Listening");
}

// One pair at a time the retries look at the slots the first try saved, so
// one stray note there spoils the pair for good.
INSTANTIATE_TEST_SUITE_P(DetectDeviceTest, DetectDeviceBadAnswers,
                         testing::Combine(testing::Values(WrongAnswer, WrongEcho, StrayNote), testing::Values(true)),
                         BadAnswerName);
INSTANTIATE_TEST_SUITE_P(Listening, DetectDeviceBadAnswers,
                         testing::Combine(testing::Values(WrongAnswer, WrongEcho), testing::Values(false)),
                         BadAnswerName);

// Listening, each round's try is judged by itself: a note played on the keys
// between the echo and the answer costs one more try, not the device.
TEST(DetectDeviceTest, ListeningTakesTheNextTryAfterAStrayNote) {
    InProcessMidi midi;
    StrayNote.set(midi.Model().Fault());
    DeviceLink link(midi);
    EXPECT_EQ(link.DetectDevice(Answer), 0);
    EXPECT_EQ(midi.Model().IdentifyTries(), 3);
}

TEST(DetectDeviceTest, ComparesAgainstTheAnswerItIsGiven) {
    InProcessMidi midi;
    DeviceLink link(midi);
    EXPECT_EQ(link.DetectDevice(Answer + 1), 1);
}

// The first try's replies come only after its wait has given up; retry 0
// then finds them in slots W and W+1 at once.
TEST(DetectDeviceTest, AcceptsALateAnswerOnRetryZero) {
    InProcessMidi midi({.OneInputOnly = true});
    midi.Model().Fault().LateFirstIdentify = true;
    DeviceLink link(midi);
    EXPECT_EQ(link.DetectDevice(Answer), 0);
    EXPECT_EQ(midi.Model().IdentifyTries(), 2);
    EXPECT_EQ(link.Ring().Slot(0), CmdIdentify);
    EXPECT_EQ(link.Ring().Slot(1), IdentifyAnswer);
}

TEST(DetectDeviceTest, ReadsTheAnswerFromSlotZeroWhenTheEchoIsInSlotFifteen) {
    InProcessMidi midi({.OneInputOnly = true});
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
    InProcessMidi::Layout layout = order.layout;
    layout.OneInputOnly = true;
    InProcessMidi midi(layout);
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
    InProcessMidi midi({.DeviceOutput = -1, .DeviceInput = -1, .OneInputOnly = true});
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
    // The search after the reopen found a silent pair and ended with CmdEnd
    // and the Note Offs.
    EXPECT_EQ(midi.SentOn(0, 0x9C), 2 * 11 + 1);
    EXPECT_EQ(midi.Sent().back(), (Sent{0, NoteOff(0x2A), true}));
    EXPECT_EQ(link.LastSearch().Result, DeviceLink::SearchReport::Outcome::NoAnswer);
    EXPECT_EQ(link.LastSearch().PairsTried, 1);
}

}  // namespace
}  // namespace nubi

namespace nubi {
namespace {

// Notes a Note On (velocity above 0) or a Note Off was sent for, on one output.
std::set<int> NotesOn(const InProcessMidi& midi, int output, bool on) {
    std::set<int> notes;
    for (const InProcessMidi::SentMessage& sent : midi.Sent()) {
        if (!sent.Accepted || sent.Output != output) continue;
        const PackedMessage status = sent.Message & 0xF0;
        const bool noteOn = status == 0x90 && (sent.Message >> 16 & 0x7F) != 0;
        if ((on && noteOn) || (!on && status == 0x80))
            notes.insert(static_cast<int>(sent.Message & 0x0F) * 128 + static_cast<int>(sent.Message >> 8 & 0x7F));
    }
    return notes;
}

struct ListenCase {
    const char* name;
    InProcessMidi::Layout layout;
    std::optional<std::pair<int, int>> found;  // none: the device is absent
    std::vector<int> probed;                   // outputs that are not the device and get tries
    std::vector<int> untouched;                // outputs that must get nothing
    int mostNoteOns = 4;                       // to each probed output, when found
};

void PrintTo(const ListenCase& listen, std::ostream* out) { *out << listen.name; }

class DetectDeviceListening : public testing::TestWithParam<ListenCase> {};

// Every input listens while each output gets one try: an output that is not
// the device gets at most two tries (one heard on every input and, when the
// answer came late, one single try on the input that answered; a device that
// answers only after several rounds costs each of them a try per round), and
// afterwards a Note Off for each note it was sent; the result is the first
// answering pair in output-major order.
TEST_P(DetectDeviceListening, FindsTheFirstAnsweringPairAndLeavesNoNoteSounding) {
    const ListenCase& row = GetParam();
    InProcessMidi midi(row.layout);
    DeviceLink link(midi);
    const int result = link.DetectDevice(Answer);
    ASSERT_EQ(result, row.found ? 0 : 1);
    for (int output : row.probed) {
        SCOPED_TRACE("output " + std::to_string(output));
        if (row.found) {
            EXPECT_LE(midi.SentOn(output, 0x9C), row.mostNoteOns);
        }
        EXPECT_FALSE(NotesOn(midi, output, true).empty());
        EXPECT_EQ(NotesOn(midi, output, false), NotesOn(midi, output, true));
        const auto last = std::find_if(midi.Sent().rbegin(), midi.Sent().rend(),
                                       [output](const Sent& sent) { return sent.Output == output && sent.Accepted; });
        ASSERT_NE(last, midi.Sent().rend());
        EXPECT_EQ(last->Message & 0xF0, 0x80u) << "a note is left sounding";
    }
    for (int output : row.untouched) EXPECT_EQ(midi.SentOn(output), 0) << "output " << output;
    if (!row.found) {
        EXPECT_EQ(link.LastSearch().Result, DeviceLink::SearchReport::Outcome::NoAnswer);
        EXPECT_EQ(link.LastSearch().PairsTried, row.layout.Outputs * row.layout.Inputs);
        return;
    }
    EXPECT_EQ(midi.OpenOutputPort(), row.found->first);
    EXPECT_EQ(midi.OpenInputPort(), row.found->second);
    EXPECT_EQ(midi.SentOn(row.found->first, 0x8C), 0) << "the device got a Note Off";
    EXPECT_EQ(link.LastSearch().Result, DeviceLink::SearchReport::Outcome::Found);
    link.Sleep = [](int) {};
    TransferBuffer buffer{};
    EXPECT_EQ(link.ReadDeviceData(1012, buffer), 0);
}

INSTANTIATE_TEST_SUITE_P(
    DetectDeviceTest, DetectDeviceListening,
    testing::Values(ListenCase{"EchoAndSilentBeforeTheDevice",
                               {.Outputs = 3, .Inputs = 3, .DeviceOutput = 2, .DeviceInput = 2, .EchoPairs = {{0, 0}}},
                               std::pair{2, 2},
                               {0, 1},
                               {}},
                    ListenCase{
                        "WrongAnswerBeforeTheDevice",
                        {.Outputs = 3, .Inputs = 3, .DeviceOutput = 2, .DeviceInput = 1, .WrongAnswerPairs = {{0, 2}}},
                        std::pair{2, 1},
                        {0, 1},
                        {}},
                    ListenCase{"BystandersAfterTheDevice",
                               {.Outputs = 3,
                                .Inputs = 3,
                                .DeviceOutput = 0,
                                .DeviceInput = 2,
                                .EchoPairs = {{1, 1}},
                                .WrongAnswerPairs = {{2, 0}}},
                               std::pair{0, 2},
                               {},
                               {1, 2}},
                    ListenCase{"DevicePortsOnTwoClients",
                               {.Outputs = 3,
                                .Inputs = 3,
                                .DeviceOutput = 2,
                                .DeviceInput = 0,
                                .EchoPairs = {{0, 2}},
                                .OutputNames = {"Midi Through:Port-0", "Synth:Synth input port", "Nubi Out:MIDI 1"},
                                .InputNames = {"Nubi In:MIDI 1", "Synth:Synth output", "Midi Through:Port-0"}},
                               std::pair{2, 0},
                               {0, 1},
                               {}},
                    // Two devices: the first in output-major order is taken, though the
                    // second one's input is listed first.
                    ListenCase{"TwoDevices",
                               {.Outputs = 2,
                                .Inputs = 2,
                                .DeviceOutput = 1,
                                .DeviceInput = 1,
                                .SecondDeviceOutput = 0,
                                .SecondDeviceInput = 0},
                               std::pair{0, 0},
                               {},
                               {1}},
                    // Its answer comes after the try on output 0 has given up, during the
                    // try on output 1; the single tries on its input find output 0.
                    ListenCase{"LateDeviceBeforeASilentOutput",
                               {.Outputs = 2,
                                .Inputs = 2,
                                .DeviceOutput = 0,
                                .DeviceInput = 0,
                                .ThreadedReplies = true,
                                .ReplyDelay = std::chrono::microseconds(50),
                                .IdentifyReplyDelay = DeviceLink::ListenTryWait + std::chrono::milliseconds(15)},
                               std::pair{0, 0},
                               {1},
                               {}},
                    // Answers long after every try has given up, while later rounds go
                    // to every output: still found, and the read after the search does
                    // not take the answers to those rounds for data.
                    ListenCase{"DeviceAnswering600MsLateBehindTwoPairs",
                               {.Outputs = 3,
                                .Inputs = 3,
                                .DeviceOutput = 2,
                                .DeviceInput = 2,
                                .ThreadedReplies = true,
                                .ReplyDelay = std::chrono::microseconds(50),
                                .IdentifyReplyDelay = std::chrono::milliseconds(600),
                                .EchoPairs = {{0, 0}}},
                               std::pair{2, 2},
                               {0, 1},
                               {},
                               2 * 12},
                    ListenCase{"DeviceAnswering900MsLateBeforeASilentOutput",
                               {.Outputs = 2,
                                .Inputs = 2,
                                .DeviceOutput = 0,
                                .DeviceInput = 0,
                                .ThreadedReplies = true,
                                .ReplyDelay = std::chrono::microseconds(50),
                                .IdentifyReplyDelay = std::chrono::milliseconds(900)},
                               std::pair{0, 0},
                               {1},
                               {},
                               2 * 12},
                    ListenCase{"DeviceAbsent",
                               {.Outputs = 3,
                                .Inputs = 2,
                                .DeviceOutput = -1,
                                .DeviceInput = -1,
                                .EchoPairs = {{0, 0}},
                                .WrongAnswerPairs = {{2, 1}}},
                               std::nullopt,
                               {0, 1, 2},
                               {}}),
    [](const testing::TestParamInfo<ListenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nubi

namespace nubi {
namespace {

struct LateCase {
    const char* name;
    bool oneInputOnly;
    bool remembered;
};

void PrintTo(const LateCase& late, std::ostream* out) { *out << late.name; }

class DetectDeviceLate : public testing::TestWithParam<LateCase> {};

// A device that answers the identify exchange 900 ms late is found one pair
// at a time and on the remembered pair too, where the first try waits for
// it; the transfers after each search find only their own replies.
TEST_P(DetectDeviceLate, FindsADeviceThatAnswersLate) {
    InProcessMidi midi({.Outputs = 2,
                        .Inputs = 2,
                        .DeviceOutput = 1,
                        .DeviceInput = 1,
                        .ThreadedReplies = true,
                        .ReplyDelay = std::chrono::microseconds(50),
                        .IdentifyReplyDelay = std::chrono::milliseconds(900),
                        .EchoPairs = {{0, 0}},
                        .OneInputOnly = GetParam().oneInputOnly});
    DeviceLink link(midi);
    link.Sleep = [](int) {};
    TransferBuffer buffer{};
    if (GetParam().remembered) {
        ASSERT_EQ(link.DetectDevice(Answer), 0);
        ASSERT_EQ(link.ReadDeviceData(1012, buffer), 0);
        midi.ClearLogs();
    }
    ASSERT_EQ(link.DetectDevice(Answer), 0);
    EXPECT_EQ(midi.OpenOutputPort(), 1);
    EXPECT_EQ(midi.OpenInputPort(), 1);
    if (GetParam().remembered) {
        EXPECT_EQ(midi.SentOn(0), 0);
    }
    EXPECT_EQ(link.ReadDeviceData(1012, buffer), 0);
}

INSTANTIATE_TEST_SUITE_P(DetectDeviceTest, DetectDeviceLate,
                         testing::Values(LateCase{"OnePairAtATime", true, false},
                                         LateCase{"RememberedPair", false, true}),
                         [](const testing::TestParamInfo<LateCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nubi
