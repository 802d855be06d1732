#include "tests/device/LinkFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <thread>

namespace nubi {
namespace {

using testing::ElementsAreArray;
using Progress = std::pair<bool, int>;

TransferBuffer Pattern() {
    TransferBuffer buffer{};
    for (std::size_t i = 0; i < DeviceImageSize; ++i) buffer[i] = static_cast<std::uint8_t>(i * 13 + 7);
    return buffer;
}

// A lower bound only: a pause may run long, never short.
TEST(DeviceLinkTest, DefaultSleepPausesAtLeastAsLongAsAsked) {
    InProcessMidi midi;
    DeviceLink link(midi);
    for (int milliseconds : {0, 1, 2, 5}) {
        const auto start = std::chrono::steady_clock::now();
        link.Sleep(milliseconds);
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(milliseconds));
    }
}

// The progress a transfer of `count` steps shows: each percent once, as it changes.
std::vector<Progress> ProgressOf(int count, int per) {
    std::vector<Progress> progress;
    for (int p = 0; p < count; ++p) {
        const int percent = p * 100 / per + 1;
        if (progress.empty() || progress.back().second != percent) progress.emplace_back(true, percent);
    }
    progress.emplace_back(false, 100);
    return progress;
}

// Replies come at once here, so a wait that has not seen one by 100 ms never will.
class TransferTest : public testing::Test, public ConnectedLink {
protected:
    void SetUp() override {
        Link.ReplyWait = std::chrono::milliseconds(100);
        Connect();
    }
};

struct WriteCase {
    std::int32_t length;
    int blocks;
};

void PrintTo(const WriteCase& write, std::ostream* out) { *out << "length " << write.length; }

class TransferWrite : public TransferTest, public testing::WithParamInterface<WriteCase> {};

TEST_P(TransferWrite, StreamsBlocksOfDataAndPadding) {
    const auto [length, blocks] = GetParam();
    const int messages = 512 * blocks;
    TransferBuffer buffer = Pattern();
    buffer[1012] = 0x3C;  // beyond the image: sent only by lengths above 1012
    Midi.Model().Image().fill(0x55);

    ASSERT_EQ(Link.WriteDeviceData(length, buffer), 0);

    std::vector<PackedMessage> expected{CmdBeginWrite, BlockCountMessage(static_cast<std::uint8_t>(blocks))};
    std::vector<int> sleeps;
    for (int p = 0; p < messages; ++p) {
        expected.push_back(p < length ? DataMessage(buffer[static_cast<std::size_t>(p)]) : PaddingMessage);
        // The second before position 510 is slept in steps, looking at the input after each.
        if (p == 510 && p < length) sleeps.insert(sleeps.end(), 100, 10);
        sleeps.push_back(2);
    }
    EXPECT_THAT(Midi.SentToDevice(), ElementsAreArray(expected));
    EXPECT_THAT(Recorder.Sleeps, ElementsAreArray(sleeps));
    EXPECT_THAT(Recorder.Progress, ElementsAreArray(ProgressOf(messages, messages)));
    EXPECT_EQ(Recorder.Progress.front(), Progress(true, 1));

    for (std::size_t p = 0; p < DeviceImageSize; ++p) {
        const int stored = static_cast<int>(p) < length ? buffer[p] : static_cast<int>(p) < messages ? 0 : 0x55;
        ASSERT_EQ(Midi.Model().Image()[p], stored) << "byte " << p;
    }
}

INSTANTIATE_TEST_SUITE_P(TransferTest, TransferWrite,
                         testing::Values(WriteCase{1012, 2}, WriteCase{512, 1}, WriteCase{513, 2}, WriteCase{300, 1},
                                         WriteCase{1024, 2}, WriteCase{511, 1}, WriteCase{1, 1}),
                         [](const testing::TestParamInfo<WriteCase>& info) {
                             return "Length" + std::to_string(info.param.length);
                         });

TEST_F(TransferTest, DefaultWritePausesOnceForASecondBeforePosition510) {
    ASSERT_EQ(Link.WriteDeviceData(1012, Pattern()), 0);
    EXPECT_EQ(Recorder.SleepsOf(2), 1024);
    EXPECT_EQ(Recorder.SleepsOf(10), 100);
    const auto second = std::find(Recorder.Sleeps.begin(), Recorder.Sleeps.end(), 10);
    EXPECT_EQ(second - Recorder.Sleeps.begin(), 510);
    EXPECT_EQ(*(second + 100), 2);
    // One progress step per percent: 100 of them and the hiding.
    ASSERT_EQ(Recorder.Progress.size(), 101u);
    EXPECT_EQ(Recorder.Progress[50], Progress(true, 51));
    EXPECT_EQ(Recorder.Progress[99], Progress(true, 100));
}

TEST_F(TransferTest, WriteStartingAtSlotFifteenFindsItsRepliesInFifteenZeroAndOne) {
    while (Link.Ring().ReplyIndex() != 15) Link.Ring().MidiInCallback(DeviceModel::StrayNote);
    ASSERT_EQ(Link.WriteDeviceData(1012, Pattern()), 0);
    EXPECT_EQ(Link.Ring().Slot(15), CmdBeginWrite);
    EXPECT_EQ(Link.Ring().Slot(0), CmdBeginRead);
    EXPECT_EQ(Link.Ring().Slot(1), CmdEnd);
}

class TransferRead : public TransferTest, public testing::WithParamInterface<std::int32_t> {};

TEST_P(TransferRead, RequestsTheWholeImageAndStoresBelowTheLength) {
    const std::int32_t length = GetParam();
    const TransferBuffer image = Pattern();
    std::copy_n(image.begin(), DeviceImageSize, Midi.Model().Image().begin());
    TransferBuffer buffer;
    buffer.fill(0xEE);

    ASSERT_EQ(Link.ReadDeviceData(length, buffer), 0);

    std::vector<PackedMessage> expected{CmdBeginRead};
    for (int p = 0; p < 1012; ++p) expected.push_back(CmdNextByte);
    expected.push_back(CmdEnd);
    EXPECT_THAT(Midi.SentToDevice(), ElementsAreArray(expected));
    EXPECT_THAT(Recorder.Progress, ElementsAreArray(ProgressOf(1012, 1012)));
    EXPECT_EQ(Recorder.Progress.front(), Progress(true, 1));
    EXPECT_TRUE(Recorder.Sleeps.empty());
    for (std::size_t p = 0; p < buffer.size(); ++p) {
        ASSERT_EQ(buffer[p], static_cast<int>(p) < std::min(length, 1012) ? image[p] : 0xEE) << "byte " << p;
    }
}

INSTANTIATE_TEST_SUITE_P(TransferTest, TransferRead, testing::Values(1012, 100, 1, 1024),
                         [](const testing::TestParamInfo<std::int32_t>& info) {
                             return "Length" + std::to_string(info.param);
                         });

class TransferLengthOutOfRange : public TransferTest, public testing::WithParamInterface<std::int32_t> {};

TEST_P(TransferLengthOutOfRange, IsRefusedWithoutSendingAnything) {
    TransferBuffer buffer;
    buffer.fill(0xEE);
    const TransferBuffer before = buffer;
    EXPECT_EQ(Link.ReadDeviceData(GetParam(), buffer), 1);
    EXPECT_EQ(Link.WriteDeviceData(GetParam(), buffer), 1);
    EXPECT_TRUE(Midi.Sent().empty());
    EXPECT_EQ(buffer, before);
    EXPECT_TRUE(Recorder.Sleeps.empty());
    EXPECT_TRUE(
        std::none_of(Recorder.Progress.begin(), Recorder.Progress.end(), [](const Progress& p) { return p.first; }));
}

INSTANTIATE_TEST_SUITE_P(TransferTest, TransferLengthOutOfRange,
                         testing::Values(0, -1, 1025, std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max()));

enum class Direction { Read, Write };

struct FaultCase {
    const char* name;
    Direction direction;
    std::int32_t length;
    std::function<void(DeviceModel::Faults&, InProcessMidi&)> set;
    int attempts;  // sends tried, the failing one included; nothing after
    int pauses;    // 2 ms pauses of a write
};

void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }

class TransferFault : public TransferTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(TransferFault, FailsAndSendsNothingMore) {
    const FaultCase& fault = GetParam();
    fault.set(Midi.Model().Fault(), Midi);
    TransferBuffer buffer = Pattern();
    const int result = fault.direction == Direction::Read ? Link.ReadDeviceData(fault.length, buffer)
                                                          : Link.WriteDeviceData(fault.length, buffer);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(static_cast<int>(Midi.Sent().size()), fault.attempts);
    EXPECT_EQ(Recorder.SleepsOf(2), fault.pauses);
    ASSERT_FALSE(Recorder.Progress.empty());
    EXPECT_FALSE(Recorder.Progress.back().first);
    EXPECT_TRUE(std::none_of(Midi.Sent().begin(), Midi.Sent().end(), [](const InProcessMidi::SentMessage& sent) {
        return sent.Accepted && sent.Message == CmdEnd;
    }));
}

INSTANTIATE_TEST_SUITE_P(
    TransferTest, TransferFault,
    testing::Values(
        // After the detection the device has sent two replies; a read's echo is its reply 3.
        FaultCase{"ReadNoAnswer", Direction::Read, 1012, [](auto& f, auto&) { f.NoAnswer = true; }, 1, 0},
        FaultCase{"ReadWrongEcho", Direction::Read, 1012, [](auto& f, auto&) { f.WrongEcho = true; }, 1, 0},
        FaultCase{"ReadEchoOfAnotherCommand", Direction::Read, 1012,
                  [](auto& f, auto&) {
                      f.StraysBeforeReply = {{3, CmdEnd}};
                  },
                  1, 0},
        FaultCase{"ReadStopsAfter100Bytes", Direction::Read, 1012, [](auto& f, auto&) { f.SilentAfterReadBytes = 100; },
                  102, 0},
        FaultCase{"ReadSendFailsAtOnce", Direction::Read, 1012, [](auto&, auto& m) { m.FailSendsAfter(0); }, 1, 0},
        FaultCase{"ReadSendFailsAtByte50", Direction::Read, 1012, [](auto&, auto& m) { m.FailSendsAfter(51); }, 52, 0},
        FaultCase{"ReadSendFailsAtTheEnd", Direction::Read, 1012, [](auto&, auto& m) { m.FailSendsAfter(1013); }, 1014,
                  0},
        FaultCase{"WriteNoAnswer", Direction::Write, 1012, [](auto& f, auto&) { f.NoAnswer = true; }, 2, 0},
        FaultCase{"WriteWrongEcho", Direction::Write, 1012, [](auto& f, auto&) { f.WrongEcho = true; }, 2, 0},
        FaultCase{"WriteCommandBeforeEcho", Direction::Write, 1012,
                  [](auto& f, auto&) {
                      f.StraysBeforeReply = {{3, CmdNextByte}};
                  },
                  2, 0},
        FaultCase{"WriteStopsAfter100Messages", Direction::Write, 1012,
                  [](auto& f, auto&) { f.SilentAfterWriteMessages = 100; }, 514, 512},
        FaultCase{"WriteStopsAfter600Messages", Direction::Write, 1012,
                  [](auto& f, auto&) { f.SilentAfterWriteMessages = 600; }, 1026, 1024},
        FaultCase{"WriteWrongBlockAcknowledgement", Direction::Write, 1012,
                  [](auto& f, auto&) { f.WrongAcknowledgement = true; }, 514, 512},
        FaultCase{"WriteWrongEndOfOneBlock", Direction::Write, 512,
                  [](auto& f, auto&) { f.WrongAcknowledgement = true; }, 514, 512},
        FaultCase{"WriteCommandBeforeBlockAcknowledgement", Direction::Write, 1012,
                  [](auto& f, auto&) {
                      f.StraysBeforeReply = {{4, CmdEnd}};
                  },
                  514, 512},
        FaultCase{"WriteCommandBeforeEnd", Direction::Write, 1012,
                  [](auto& f, auto&) {
                      f.StraysBeforeReply = {{5, CmdBeginRead}};
                  },
                  1026, 1024},
        // A command in the middle of a block: the device lost count.
        FaultCase{"WriteCommandWithinABlock", Direction::Write, 1012,
                  [](auto& f, auto&) {
                      f.StrayEveryWriteMessages = {300, CmdEnd};
                  },
                  302, 300},
        FaultCase{"WriteSendFailsAtOnce", Direction::Write, 1012, [](auto&, auto& m) { m.FailSendsAfter(0); }, 1, 0},
        FaultCase{"WriteSendFailsAtBlockCount", Direction::Write, 1012, [](auto&, auto& m) { m.FailSendsAfter(1); }, 2,
                  0},
        // The pause follows every message, the refused one included.
        FaultCase{"WriteSendFailsInTheFirstBlock", Direction::Write, 1012,
                  [](auto&, auto& m) { m.FailSendsAfter(302); }, 303, 301}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// Replies come from a second thread, as a MIDI layer delivers them.
class TransferThreaded : public testing::Test, public ConnectedLink {
protected:
    TransferThreaded() : ConnectedLink({.ThreadedReplies = true, .ReplyDelay = std::chrono::microseconds(20)}) {}
    void SetUp() override { Connect(); }
};

TEST_F(TransferThreaded, WritesAndReadsBackTheImage) {
    const TransferBuffer written = Pattern();
    ASSERT_EQ(Link.WriteDeviceData(1012, written), 0);
    EXPECT_TRUE(std::equal(Midi.Model().Image().begin(), Midi.Model().Image().end(), written.begin()));

    TransferBuffer read{};
    ASSERT_EQ(Link.ReadDeviceData(1012, read), 0);
    EXPECT_EQ(read, written);
}

TEST_F(TransferThreaded, ReadThatStopsInTheMiddleFailsAtThatByte) {
    Midi.Model().Fault().SilentAfterReadBytes = 500;
    TransferBuffer read{};
    EXPECT_EQ(Link.ReadDeviceData(1012, read), 1);
    EXPECT_EQ(Midi.Sent().size(), 502u);
    EXPECT_EQ(Midi.Sent().back().Message, CmdNextByte);
}

}  // namespace
}  // namespace nubi

namespace nubi {
namespace {

// After the detection the device has sent two replies: a read's echo is
// reply 3, the message after it reply 4 and image byte p reply 5 + p.
constexpr int ReplyOfByte(int position) { return 5 + position; }

// Messages that may come in on the device's input, by kind.
struct StrayKind {
    const char* name;
    PackedMessage message;
    bool canBeReply;  // a channel message with two data bytes
};

const StrayKind StrayKinds[] = {
    {"NoteOff", Pack(0x80, 0x3C, 0x40), true},
    {"NoteOn", DeviceModel::StrayNote, true},
    {"NoteOnChannel5", Pack(0x94, 0x24, 0x7F), true},
    {"PolyPressure", Pack(0xA0, 0x3C, 0x10), true},
    {"ControlChange", Pack(0xB0, 0x4A, 0x40), true},
    {"PitchBend", Pack(0xE0, 0x00, 0x50), true},
    {"ProgramChange", Pack(0xC0, 0x05, 0), false},
    {"ChannelPressure", Pack(0xD3, 0x40, 0), false},
    {"TimeCode", Pack(0xF1, 0x21, 0), false},
    {"SongPosition", Pack(0xF2, 0x10, 0x20), false},
    {"SongSelect", Pack(0xF3, 0x02, 0), false},
    {"TuneRequest", 0xF6, false},
    {"Clock", 0xF8, false},
    {"Start", 0xFA, false},
    {"ActiveSensing", 0xFE, false},
    {"Reset", 0xFF, false},
    {"DataByte", 0x3C, false},
};

void PrintTo(const StrayKind& kind, std::ostream* out) { *out << kind.name; }

// The read's echo is reply 3, the message after it reply 4.
enum class At { BeforeTheEcho, BeforeTheExtra, Byte0, Byte500, Byte1011 };

int ReplyAt(At at) {
    switch (at) {
    case At::BeforeTheEcho: return 3;
    case At::BeforeTheExtra: return 4;
    case At::Byte0: return ReplyOfByte(0);
    case At::Byte500: return ReplyOfByte(500);
    case At::Byte1011: return ReplyOfByte(1011);
    }
    return 0;
}

struct StrayCase {
    std::string name;
    std::vector<std::pair<int, PackedMessage>> strays;
    int result;
};

void PrintTo(const StrayCase& stray, std::ostream* out) { *out << stray.name; }

// Every kind at every place. Before the echo nothing is a reply yet; the
// message after the echo is taken by its place, so anything there leaves
// the real one over; among the bytes, what can be a reply is one too many.
std::vector<StrayCase> EveryKindAtEveryPlace() {
    const std::pair<At, const char*> places[] = {{At::BeforeTheEcho, "BeforeTheEcho"},
                                                 {At::BeforeTheExtra, "BeforeTheExtra"},
                                                 {At::Byte0, "BeforeByte0"},
                                                 {At::Byte500, "BeforeByte500"},
                                                 {At::Byte1011, "BeforeTheLastByte"}};
    std::vector<StrayCase> cases;
    for (const StrayKind& kind : StrayKinds) {
        for (const auto& [at, place] : places) {
            const bool fails = at == At::BeforeTheExtra || (kind.canBeReply && at != At::BeforeTheEcho);
            cases.push_back({std::string(kind.name) + place, {{ReplyAt(at), kind.message}}, fails ? 1 : 0});
        }
    }
    cases.push_back({"SeveralThatAreNoReplyBeforeTheLastByte",
                     {{ReplyOfByte(1011), 0xF8}, {ReplyOfByte(1011), Pack(0xC0, 1, 0)}, {ReplyOfByte(1011), 0x3C}},
                     0});
    // More than the ring holds between two looks: what was lost is unknown.
    cases.push_back(
        {"BurstThatOverrunsTheRing", std::vector<std::pair<int, PackedMessage>>(20, {ReplyOfByte(7), 0xF8}), 1});
    return cases;
}

class TransferReadStrays : public TransferTest, public testing::WithParamInterface<StrayCase> {};

TEST_P(TransferReadStrays, NeverStoresAStrayAsData) {
    const TransferBuffer image = Pattern();
    std::copy_n(image.begin(), DeviceImageSize, Midi.Model().Image().begin());
    Midi.Model().Fault().StraysBeforeReply = GetParam().strays;
    TransferBuffer buffer{};
    const int result = Link.ReadDeviceData(1012, buffer);
    EXPECT_EQ(result, GetParam().result);
    if (result == 0) {
        EXPECT_EQ(buffer, image);
        EXPECT_EQ(Midi.SentToDevice().size(), 1u + 1012u + 1u);
        EXPECT_EQ(Midi.SentToDevice().back(), CmdEnd);
    } else {
        EXPECT_EQ(Link.LastFailure(), DeviceLink::Failure::OtherMessages);
        EXPECT_NE(Midi.SentToDevice().back(), CmdEnd);
    }
}

INSTANTIATE_TEST_SUITE_P(TransferTest, TransferReadStrays, testing::ValuesIn(EveryKindAtEveryPlace()),
                         [](const testing::TestParamInfo<StrayCase>& info) { return info.param.name; });

// A device may answer with any channel message that has two data bytes, on
// any channel: the byte is in the low nibbles.
class TransferReplyStatus : public TransferTest, public testing::WithParamInterface<int> {};

TEST_P(TransferReplyStatus, DecodesEveryReplyOfTheRead) {
    const TransferBuffer image = Pattern();
    std::copy_n(image.begin(), DeviceImageSize, Midi.Model().Image().begin());
    Midi.Model().Fault().ReplyStatus = static_cast<std::uint8_t>(GetParam());
    TransferBuffer buffer{};
    ASSERT_EQ(Link.ReadDeviceData(1012, buffer), 0);
    EXPECT_EQ(buffer, image);
}

INSTANTIATE_TEST_SUITE_P(TransferTest, TransferReplyStatus,
                         testing::Values(0x80, 0x8C, 0x90, 0x9F, 0xA3, 0xB0, 0xBF, 0xE0, 0xEF),
                         [](const testing::TestParamInfo<int>& info) { return "Status" + std::to_string(info.param); });

TEST_F(TransferTest, RepliesThatCannotBeRepliesAreNoAnswer) {
    for (const std::uint8_t status : {0xC0, 0xD5}) {
        Midi.Model().Fault().ReplyStatus = status;
        TransferBuffer buffer{};
        EXPECT_EQ(Link.ReadDeviceData(1012, buffer), 1) << int(status);
        EXPECT_EQ(Link.LastFailure(), DeviceLink::Failure::NoAnswer);
        Link.LetArrivalsGoBy();
    }
}

TEST_F(TransferTest, TakesTheMessageAfterTheEchoWhateverItIs) {
    const TransferBuffer image = Pattern();
    std::copy_n(image.begin(), DeviceImageSize, Midi.Model().Image().begin());
    for (const PackedMessage extra :
         {Pack(0xB0, 0x00, 0x04), PackedMessage{0xF8}, Pack(0xC3, 0x01, 0), PackedMessage{0x3C}, DataMessage(0x42)}) {
        Midi.Model().Fault().ReadExtra = extra;
        TransferBuffer buffer{};
        ASSERT_EQ(Link.ReadDeviceData(1012, buffer), 0) << std::hex << extra;
        EXPECT_EQ(buffer, image);
    }
}

// Devices set other channels and upper bits in their replies; those still
// decode from the low nibbles.
TEST_F(TransferTest, ReadDecodesRepliesOfAnyChannelAndUpperBits) {
    const TransferBuffer image = Pattern();
    std::copy_n(image.begin(), DeviceImageSize, Midi.Model().Image().begin());
    Midi.Model().Fault().DecoratedReplies = true;
    TransferBuffer buffer{};
    ASSERT_EQ(Link.ReadDeviceData(1012, buffer), 0);
    EXPECT_EQ(buffer, image);
}

// A reply the device never sent, with something else in its place: the
// count stays balanced, so only the form of the replies (or, for an event
// cut short, its dropping) tells.
struct StandInCase {
    const char* name;
    std::vector<std::uint8_t> event;
    DeviceLink::Failure failure;
};

void PrintTo(const StandInCase& standIn, std::ostream* out) { *out << standIn.name; }

class TransferLostReply : public TransferTest, public testing::WithParamInterface<StandInCase> {};

TEST_P(TransferLostReply, FailsWhateverStandsInForIt) {
    std::copy_n(Pattern().begin(), DeviceImageSize, Midi.Model().Image().begin());
    Midi.Model().Fault().LostReplyAtByte = 400;
    Midi.Model().Fault().LostReplyStandIn = GetParam().event;
    TransferBuffer buffer{};
    EXPECT_EQ(Link.ReadDeviceData(1012, buffer), 1);
    EXPECT_EQ(Link.LastFailure(), GetParam().failure);
    EXPECT_NE(Midi.SentToDevice().back(), CmdEnd);
}

INSTANTIATE_TEST_SUITE_P(
    TransferTest, TransferLostReply,
    testing::Values(StandInCase{"Nothing", {}, DeviceLink::Failure::NoAnswer},
                    // Note 60, velocity 100 on the replies' own channel: would read as 0xC4.
                    StandInCase{"NoteOnOfTheRepliesChannel", {0x90, 0x3C, 0x64}, DeviceLink::Failure::OtherMessages},
                    StandInCase{"NoteOnOfAnotherChannel", {0x93, 0x05, 0x04}, DeviceLink::Failure::OtherMessages},
                    StandInCase{"ControlChange", {0xB0, 0x01, 0x02}, DeviceLink::Failure::OtherMessages},
                    StandInCase{"ProgramChange", {0xC0, 0x05}, DeviceLink::Failure::NoAnswer},
                    StandInCase{"NoteOnCutShort", {0x90, 0x05}, DeviceLink::Failure::NoAnswer},
                    StandInCase{"StatusAlone", {0x90}, DeviceLink::Failure::NoAnswer}),
    [](const testing::TestParamInfo<StandInCase>& info) { return std::string(info.param.name); });

// Events whose length does not fit their status byte are dropped before
// the ring; whole ones are messages like any other.
struct EventCase {
    const char* name;
    std::vector<std::uint8_t> event;
    int result;
};

void PrintTo(const EventCase& event, std::ostream* out) { *out << event.name; }

class TransferEvents : public TransferTest, public testing::WithParamInterface<EventCase> {};

TEST_P(TransferEvents, AmongTheReplies) {
    const TransferBuffer image = Pattern();
    std::copy_n(image.begin(), DeviceImageSize, Midi.Model().Image().begin());
    Midi.Model().Fault().EventsBeforeReply = {{ReplyOfByte(500), GetParam().event}};
    TransferBuffer buffer{};
    EXPECT_EQ(Link.ReadDeviceData(1012, buffer), GetParam().result);
    if (GetParam().result == 0) {
        EXPECT_EQ(buffer, image);
    }
}

INSTANTIATE_TEST_SUITE_P(
    TransferTest, TransferEvents,
    testing::Values(EventCase{"NoteOnOneDataByte", {0x90, 0x05}, 0}, EventCase{"NoteOnNoDataByte", {0x90}, 0},
                    EventCase{"ControlChangeOneDataByte", {0xB0, 0x4A}, 0},
                    EventCase{"PitchBendOneDataByte", {0xE0, 0x00}, 0}, EventCase{"ProgramChangeNoDataByte", {0xC0}, 0},
                    EventCase{"ProgramChangeTwoDataBytes", {0xC0, 0x05, 0x00}, 0},
                    EventCase{"ClockWithADataByte", {0xF8, 0x00}, 0},
                    EventCase{"DataBytesWithoutStatus", {0x3C, 0x40}, 0},
                    EventCase{"FourBytes", {0x90, 0x01, 0x02, 0x03}, 0}, EventCase{"Empty", {}, 0},
                    EventCase{"WholeClock", {0xF8}, 0}, EventCase{"WholeNoteOn", {0x90, 0x05, 0x0A}, 1}),
    [](const testing::TestParamInfo<EventCase>& info) { return std::string(info.param.name); });

TEST(PackEventTest, TakesOnlyEventsWhoseLengthFitsTheirStatusByte) {
    for (int status = 0; status < 256; ++status) {
        std::size_t expected = 3;
        if (status < 0x80 || status == 0xF0)
            expected = 0;
        else if ((status >= 0xC0 && status < 0xE0) || status == 0xF1 || status == 0xF3)
            expected = 2;
        else if (status > 0xF0 && status != 0xF2)
            expected = 1;
        ASSERT_EQ(ShortMessageLength(static_cast<std::uint8_t>(status)), expected) << status;
        const std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(status), 0x12, 0x34, 0x56};
        for (std::size_t size = 1; size <= bytes.size(); ++size) {
            const std::optional<PackedMessage> packed = PackEvent(std::span(bytes).first(size));
            ASSERT_EQ(packed.has_value(), size == expected) << status << " " << size;
            if (packed) {
                EXPECT_EQ(*packed, Pack(bytes[0], size > 1 ? bytes[1] : 0, size > 2 ? bytes[2] : 0)) << status;
            }
        }
    }
}

// Only commands are echoes and acknowledgements; a key, a knob or the clock
// during a write is passed over, however much of it comes.
class TransferWriteStrays : public TransferTest, public testing::WithParamInterface<StrayKind> {};

TEST_P(TransferWriteStrays, PassesOverWhatIsNoCommand) {
    const PackedMessage stray = GetParam().message;
    Midi.Model().Fault().StraysBeforeReply = {{3, stray}, {4, stray}, {5, stray}};
    Midi.Model().Fault().StrayEveryWriteMessages = {3, stray};
    const TransferBuffer written = Pattern();
    ASSERT_EQ(Link.WriteDeviceData(1012, written), 0);
    EXPECT_TRUE(std::equal(Midi.Model().Image().begin(), Midi.Model().Image().end(), written.begin()));
}

INSTANTIATE_TEST_SUITE_P(TransferTest, TransferWriteStrays, testing::ValuesIn(StrayKinds),
                         [](const testing::TestParamInfo<StrayKind>& info) { return std::string(info.param.name); });

// A steady stream of what is passed over (a MIDI clock from another
// program) keeps no wait alive: a device that does not answer is still
// reported once the wait is over.
TEST_F(TransferTest, AClockStreamDoesNotHideADeviceThatDoesNotAnswer) {
    Midi.Model().Fault().NoAnswer = true;
    std::atomic<bool> stop{false};
    std::thread clock([&] {
        while (!stop) {
            Link.Ring().MidiInCallback(0xF8);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    });
    TransferBuffer buffer{};
    for (const Direction direction : {Direction::Read, Direction::Write}) {
        const auto start = std::chrono::steady_clock::now();
        const int result =
            direction == Direction::Read ? Link.ReadDeviceData(1012, buffer) : Link.WriteDeviceData(1012, buffer);
        EXPECT_EQ(result, 1);
        // Where the clock outruns the ring (a coarse scheduler, as under
        // Wine) the overrun is what ends the wait; either way it ends.
        EXPECT_TRUE(Link.LastFailure() == DeviceLink::Failure::NoAnswer ||
                    Link.LastFailure() == DeviceLink::Failure::OtherMessages);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10 * Link.ReplyWait);
    }
    stop = true;
    clock.join();
}

// More than the ring holds before the echo: the echo is still among the
// messages it holds, and nothing else matters to a write.
TEST_F(TransferTest, WriteGoesOnPastABurstThatOverrunsTheRing) {
    Midi.Model().Fault().StraysBeforeReply =
        std::vector<std::pair<int, PackedMessage>>(20, {3, Pack(0xB0, 0x4A, 0x40)});
    const TransferBuffer written = Pattern();
    ASSERT_EQ(Link.WriteDeviceData(1012, written), 0);
    EXPECT_TRUE(std::equal(Midi.Model().Image().begin(), Midi.Model().Image().end(), written.begin()));
}

// With replies from another thread a stray is taken for a byte, and the
// real reply then answers the next request: everything after is one byte
// late, and only the reply left over after the last one shows it. The
// stray here has the replies' own form.
class TransferThreadedStrays : public testing::Test, public ConnectedLink {
protected:
    TransferThreadedStrays()
        : ConnectedLink({.ThreadedReplies = true, .ReplyDelay = std::chrono::microseconds(50), .OneInputOnly = true}) {}
    void SetUp() override { Connect(); }
};

class TransferThreadedStrayNote : public TransferThreadedStrays, public testing::WithParamInterface<int> {};

TEST_P(TransferThreadedStrayNote, FailsTheRead) {
    std::copy_n(Pattern().begin(), DeviceImageSize, Midi.Model().Image().begin());
    Midi.Model().Fault().StraysBeforeReply = {{ReplyOfByte(GetParam()), Pack(0x90, 0x05, 0x0A)}};
    TransferBuffer buffer{};
    EXPECT_EQ(Link.ReadDeviceData(1012, buffer), 1);
    EXPECT_EQ(Link.LastFailure(), DeviceLink::Failure::OtherMessages);
    EXPECT_NE(Midi.SentToDevice().back(), CmdEnd);
}

INSTANTIATE_TEST_SUITE_P(TransferTest, TransferThreadedStrayNote, testing::Values(0, 200, 1011),
                         [](const testing::TestParamInfo<int>& info) {
                             return "BeforeByte" + std::to_string(info.param);
                         });

TEST_F(TransferThreadedStrays, ReadWithStraysThatAreNoRepliesSucceeds) {
    const TransferBuffer image = Pattern();
    std::copy_n(image.begin(), DeviceImageSize, Midi.Model().Image().begin());
    Midi.Model().Fault().StraysBeforeReply = {{ReplyOfByte(0), Pack(0xC0, 0x05, 0)}, {ReplyOfByte(600), 0xF8}};
    TransferBuffer buffer{};
    ASSERT_EQ(Link.ReadDeviceData(1012, buffer), 0);
    EXPECT_EQ(buffer, image);
}

// A control moved all through a send: far more messages than the ring
// holds come in while the write looks out for its acknowledgements only,
// and on a loaded machine more than the ring holds between two looks.
TEST_F(TransferThreadedStrays, WriteSurvivesAKnobMovedAllThrough) {
    // Short pauses, but real ones: the replies' thread gets its turns.
    Link.Sleep = [](int) { std::this_thread::sleep_for(std::chrono::microseconds(100)); };
    Midi.Model().Fault().StrayEveryWriteMessages = {2, Pack(0xB0, 0x4A, 0x40)};
    const TransferBuffer written = Pattern();
    ASSERT_EQ(Link.WriteDeviceData(1012, written), 0) << static_cast<int>(Link.LastFailure());
    EXPECT_TRUE(std::equal(Midi.Model().Image().begin(), Midi.Model().Image().end(), written.begin()));
}

// A loaded computer: now and then a reply is held back up to 200 ms.
TEST(TransferUnderLoad, WritesAndReadsBack) {
    InProcessMidi midi(
        {.ThreadedReplies = true, .LoadDelayUpTo = std::chrono::milliseconds(200), .LoadDelayOneIn = 128});
    DeviceLink link(midi);
    link.Sleep = [](int) {};
    ASSERT_EQ(link.DetectDevice(static_cast<std::int32_t>(IdentifyAnswer)), 0);
    const TransferBuffer written = Pattern();
    ASSERT_EQ(link.WriteDeviceData(1012, written), 0);
    TransferBuffer read{};
    ASSERT_EQ(link.ReadDeviceData(1012, read), 0);
    EXPECT_EQ(read, written);
}

// A device slower to answer than one wait of the detection is found on a
// retry; the replies to the requests it had not answered yet come in later
// and must not be taken for the transfer's first replies. Here the first
// try is answered only when retry 0 starts, and retry 0 30 ms later.
class TransferAfterSlowDetection : public testing::TestWithParam<Direction> {};

TEST_P(TransferAfterSlowDetection, LetsTheLateIdentifyRepliesGoBy) {
    InProcessMidi midi({.ThreadedReplies = true,
                        .ReplyDelay = std::chrono::microseconds(20),
                        .IdentifyReplyDelay = std::chrono::milliseconds(30),
                        .OneInputOnly = true});
    midi.Model().Fault().LateFirstIdentify = true;
    DeviceLink link(midi);
    link.Sleep = [](int) {};
    ASSERT_EQ(link.DetectDevice(static_cast<std::int32_t>(IdentifyAnswer)), 0);
    ASSERT_EQ(midi.Model().IdentifyTries(), 2);  // found on retry 0

    const TransferBuffer image = Pattern();
    TransferBuffer buffer{};
    if (GetParam() == Direction::Read) {
        std::copy_n(image.begin(), DeviceImageSize, midi.Model().Image().begin());
        ASSERT_EQ(link.ReadDeviceData(1012, buffer), 0);
        EXPECT_EQ(buffer, image);
    } else {
        ASSERT_EQ(link.WriteDeviceData(1012, image), 0);
        EXPECT_TRUE(std::equal(midi.Model().Image().begin(), midi.Model().Image().end(), image.begin()));
    }
}

INSTANTIATE_TEST_SUITE_P(TransferTest, TransferAfterSlowDetection, testing::Values(Direction::Read, Direction::Write),
                         [](const testing::TestParamInfo<Direction>& info) {
                             return info.param == Direction::Read ? "Read" : "Write";
                         });

}  // namespace
}  // namespace nubi

#include "device/Transfers.h"

namespace nubi {
namespace {

using Step = DeviceLink::Step;

class TransferRetry : public TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        Link.Starting = [this](Step step) { Steps.push_back(step); };
        std::copy_n(Pattern().begin(), DeviceImageSize, Midi.Model().Image().begin());
    }
    long ReadsSent() const {
        const auto sent = Midi.SentToDevice();
        return std::count(sent.begin(), sent.end(), CmdBeginRead);
    }
    TransferBuffer Image() {
        TransferBuffer image{};
        std::copy_n(Midi.Model().Image().begin(), DeviceImageSize, image.begin());
        return image;
    }
    std::vector<Step> Steps;
};

// The first read's byte 10 is reply 15; the second read starts after the
// 13 replies the first one got, so its byte 10 is reply 28.
TEST_F(TransferRetry, AReadThatFailsIsTriedOnceMore) {
    Midi.Model().Fault().StraysBeforeReply = {{15, DeviceModel::StrayNote}};
    TransferBuffer buffer{};
    ASSERT_EQ(ReadImage(Link, 1012, buffer), 0);
    EXPECT_EQ(buffer, Image());
    EXPECT_EQ(ReadsSent(), 2);
    EXPECT_EQ(Steps, (std::vector<Step>{Step::Read, Step::ReadAgain}));
}

TEST_F(TransferRetry, ASecondFailureIsTheEnd) {
    Midi.Model().Fault().StraysBeforeReply = {{15, DeviceModel::StrayNote}, {28, DeviceModel::StrayNote}};
    TransferBuffer buffer{};
    EXPECT_EQ(ReadImage(Link, 1012, buffer), 1);
    EXPECT_EQ(Link.LastFailure(), DeviceLink::Failure::OtherMessages);
    EXPECT_EQ(ReadsSent(), 2);
}

TEST_F(TransferRetry, WhatNoSecondTryMendsIsNotTried) {
    TransferBuffer buffer{};
    EXPECT_EQ(ReadImage(Link, 0, buffer), 1);
    Midi.FailSendsAfter(0);
    EXPECT_EQ(ReadImage(Link, 1012, buffer), 1);
    EXPECT_EQ(Link.LastFailure(), DeviceLink::Failure::SendFailed);
    EXPECT_EQ(Midi.Sent().size(), 1u);
    EXPECT_EQ(Steps, (std::vector<Step>{Step::Read, Step::Read}));
}

// After a write, a device storing what it got hears nothing for a while;
// the check asks again until it listens, within its patience.
struct DeafCase {
    const char* name;
    int deafMilliseconds;
    int patienceMilliseconds;
    SendCheck::Outcome outcome;
};

void PrintTo(const DeafCase& deaf, std::ostream* out) { *out << deaf.name; }

class TransferCheckDeaf : public TransferRetry, public testing::WithParamInterface<DeafCase> {};

TEST_P(TransferCheckDeaf, WaitsForTheDeviceToListen) {
    const DeafCase& deaf = GetParam();
    Midi.Model().Fault().DeafAfterWrite = std::chrono::milliseconds(deaf.deafMilliseconds);
    const TransferBuffer sent = Pattern();
    ASSERT_EQ(Link.WriteDeviceData(1012, sent), 0);
    const auto start = std::chrono::steady_clock::now();
    const SendCheck check =
        CheckSend(Link, 1012, sent, NoteNames{}, std::chrono::milliseconds(deaf.patienceMilliseconds));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(check.Result, deaf.outcome);
    EXPECT_TRUE(check.Differences.empty());
    if (deaf.outcome == SendCheck::Outcome::Holds) {
        EXPECT_GE(took, std::chrono::milliseconds(deaf.deafMilliseconds));
        EXPECT_EQ(ReadsSent() > 1, deaf.deafMilliseconds > 0);
    } else {
        // Given up once the patience has passed, and not much later.
        EXPECT_GE(took, std::chrono::milliseconds(deaf.patienceMilliseconds));
        EXPECT_LT(took, std::chrono::milliseconds(deaf.patienceMilliseconds) + Link.ReadBackEchoWait +
                            DeviceLink::SettleLimit);
    }
    EXPECT_EQ(Steps.front(), Step::ReadBack);
}

INSTANTIATE_TEST_SUITE_P(TransferTest, TransferCheckDeaf,
                         testing::Values(DeafCase{"Listening", 0, 3000, SendCheck::Outcome::Holds},
                                         DeafCase{"DeafFor600ms", 600, 3000, SendCheck::Outcome::Holds},
                                         DeafCase{"DeafLongerThanThePatience", 2000, 500,
                                                  SendCheck::Outcome::NotReadBack}),
                         [](const testing::TestParamInfo<DeafCase>& info) { return std::string(info.param.name); });

TEST_F(TransferRetry, CheckFindsWhatTheDeviceStoredWrongly) {
    Midi.Model().Fault().SpoiledWriteByte = 100;
    const TransferBuffer sent = Pattern();
    ASSERT_EQ(Link.WriteDeviceData(1012, sent), 0);
    const SendCheck check = CheckSend(Link, 1012, sent, NoteNames{});
    EXPECT_EQ(check.Result, SendCheck::Outcome::Differs);
    ASSERT_EQ(check.Differences.size(), 1u);
    EXPECT_EQ(check.Differences[0].Scene, 1);
    TransferBuffer held{};
    PackDeviceImage(check.Held, std::span<std::uint8_t, DeviceImageSize>(held.data(), DeviceImageSize));
    EXPECT_EQ(held, Image());
}

// A read back that answered and then failed gets the second try any read gets.
TEST_F(TransferRetry, CheckTriesAFailedReadBackOnceMore) {
    const TransferBuffer sent = Pattern();
    ASSERT_EQ(Link.WriteDeviceData(1012, sent), 0);
    // The write had 3 replies after the detection's 2: the read back's byte 10 is reply 18.
    Midi.Model().Fault().StraysBeforeReply = {{18, DeviceModel::StrayNote}};
    const SendCheck check = CheckSend(Link, 1012, sent, NoteNames{});
    EXPECT_EQ(check.Result, SendCheck::Outcome::Holds);
    EXPECT_EQ(Steps, (std::vector<Step>{Step::ReadBack, Step::ReadBackAgain}));
}

// Bytes past the length are neither sent nor read, and count as equal.
TEST_F(TransferRetry, CheckOfAShortSendComparesWhatWasSent) {
    Midi.Model().Image().fill(0x33);
    TransferBuffer sent = Pattern();
    ASSERT_EQ(Link.WriteDeviceData(100, sent), 0);
    EXPECT_EQ(CheckSend(Link, 100, sent, NoteNames{}).Result, SendCheck::Outcome::Holds);
    sent[50] ^= 0x01;
    EXPECT_EQ(CheckSend(Link, 100, sent, NoteNames{}).Result, SendCheck::Outcome::Differs);
}

// The line beneath "Read data failed." or "Send data failed.", in the
// editor and in nubi alike.
struct FailureCase {
    const char* name;
    DeviceLink::Failure failure;
    int position;
    bool reading;
    const char* why;
};

class WhyTransferFailed : public ::testing::TestWithParam<FailureCase> {};

TEST_P(WhyTransferFailed, SaysWhatWentWrongAndWhatToTry) {
    const FailureCase& row = GetParam();
    EXPECT_EQ(DeviceLink::WhyTransferFailed(row.failure, row.position, row.reading), row.why);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WhyTransferFailed,
    ::testing::Values(
        FailureCase{"ReadAmongOtherMessages", DeviceLink::Failure::OtherMessages, 17, true,
                    "Other MIDI messages arrived during the read (a control was moved, or another program sent "
                    "MIDI). Trying again without touching the device helps."},
        FailureCase{"SendAmongOtherMessages", DeviceLink::Failure::OtherMessages, -1, false,
                    "Other MIDI messages arrived during the send (a control was moved, or another program sent "
                    "MIDI). Trying again without touching the device helps."},
        FailureCase{"SilentAtAByte", DeviceLink::Failure::NoAnswer, 0, true,
                    "The device stopped answering at byte 1 of 1012. Check the USB cable and try again; if it "
                    "happens again, unplug the device and plug it in again."},
        FailureCase{"SilentAfterTheBytes", DeviceLink::Failure::NoAnswer, -1, false,
                    "The device stopped answering. Check the USB cable and try again."},
        FailureCase{"OutOfTurn", DeviceLink::Failure::WrongReply, 3, false, "The device answered out of turn."},
        FailureCase{"Refused", DeviceLink::Failure::SendFailed, -1, false, "The MIDI system did not take a message."},
        FailureCase{"BadLengthHasNothingToAdd", DeviceLink::Failure::BadLength, -1, false, ""},
        FailureCase{"NoFailure", DeviceLink::Failure::None, -1, true, ""}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// A translation may put the parts in its own order.
TEST(WhyTransferFailedTranslated, FillsTheTranslationsPlaces) {
    const SceneTranslator words = [](const char* text) {
        return std::string(text).starts_with("The device stopped answering at") ? std::string("%2 > %1")
                                                                                : std::string(text);
    };
    EXPECT_EQ(DeviceLink::WhyTransferFailed(DeviceLink::Failure::NoAnswer, 400, true, words), "1012 > 401");
    EXPECT_EQ(DeviceLink::WhyTransferFailed(DeviceLink::Failure::WrongReply, 400, true, words),
              "The device answered out of turn.");
}

}  // namespace
}  // namespace nubi
