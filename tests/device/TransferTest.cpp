#include "tests/device/LinkFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <ostream>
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

class TransferTest : public testing::Test, public ConnectedLink {
protected:
    void SetUp() override { Connect(); }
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
    std::vector<Progress> progress;
    for (int p = 0; p < messages; ++p) {
        expected.push_back(p < length ? DataMessage(buffer[static_cast<std::size_t>(p)]) : PaddingMessage);
        if (p == 510 && p < length) sleeps.push_back(1000);
        sleeps.push_back(2);
        progress.emplace_back(true, p * 100 / messages + 1);
    }
    progress.emplace_back(false, 100);
    EXPECT_THAT(Midi.SentToDevice(), ElementsAreArray(expected));
    EXPECT_THAT(Recorder.Sleeps, ElementsAreArray(sleeps));
    EXPECT_THAT(Recorder.Progress, ElementsAreArray(progress));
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
    EXPECT_EQ(Recorder.SleepsOf(1000), 1);
    const auto second = std::find(Recorder.Sleeps.begin(), Recorder.Sleeps.end(), 1000);
    EXPECT_EQ(second - Recorder.Sleeps.begin(), 510);
    EXPECT_EQ(Recorder.Progress[512], Progress(true, 51));
    EXPECT_EQ(Recorder.Progress[1023], Progress(true, 100));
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
    std::vector<Progress> progress;
    for (int p = 0; p < 1012; ++p) {
        expected.push_back(CmdNextByte);
        progress.emplace_back(true, p * 100 / 1012 + 1);
    }
    expected.push_back(CmdEnd);
    progress.emplace_back(false, 100);
    EXPECT_THAT(Midi.SentToDevice(), ElementsAreArray(expected));
    EXPECT_THAT(Recorder.Progress, ElementsAreArray(progress));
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
        FaultCase{"ReadStrayBeforeEcho", Direction::Read, 1012, [](auto& f, auto&) { f.StrayNoteBeforeReply = 3; }, 1,
                  0},
        FaultCase{"ReadStopsAfter100Bytes", Direction::Read, 1012, [](auto& f, auto&) { f.SilentAfterReadBytes = 100; },
                  102, 0},
        FaultCase{"ReadSendFailsAtOnce", Direction::Read, 1012, [](auto&, auto& m) { m.FailSendsAfter(0); }, 1, 0},
        FaultCase{"ReadSendFailsAtByte50", Direction::Read, 1012, [](auto&, auto& m) { m.FailSendsAfter(51); }, 52, 0},
        FaultCase{"ReadSendFailsAtTheEnd", Direction::Read, 1012, [](auto&, auto& m) { m.FailSendsAfter(1013); }, 1014,
                  0},
        FaultCase{"WriteNoAnswer", Direction::Write, 1012, [](auto& f, auto&) { f.NoAnswer = true; }, 2, 0},
        FaultCase{"WriteWrongEcho", Direction::Write, 1012, [](auto& f, auto&) { f.WrongEcho = true; }, 2, 0},
        FaultCase{"WriteStrayBeforeEcho", Direction::Write, 1012, [](auto& f, auto&) { f.StrayNoteBeforeReply = 3; }, 2,
                  0},
        FaultCase{"WriteStopsAfter100Messages", Direction::Write, 1012,
                  [](auto& f, auto&) { f.SilentAfterWriteMessages = 100; }, 514, 512},
        FaultCase{"WriteStopsAfter600Messages", Direction::Write, 1012,
                  [](auto& f, auto&) { f.SilentAfterWriteMessages = 600; }, 1026, 1024},
        FaultCase{"WriteWrongBlockAcknowledgement", Direction::Write, 1012,
                  [](auto& f, auto&) { f.WrongAcknowledgement = true; }, 514, 512},
        FaultCase{"WriteWrongEndOfOneBlock", Direction::Write, 512,
                  [](auto& f, auto&) { f.WrongAcknowledgement = true; }, 514, 512},
        FaultCase{"WriteStrayBeforeBlockAcknowledgement", Direction::Write, 1012,
                  [](auto& f, auto&) { f.StrayNoteBeforeReply = 4; }, 514, 512},
        FaultCase{"WriteStrayBeforeEnd", Direction::Write, 1012, [](auto& f, auto&) { f.StrayNoteBeforeReply = 5; },
                  1026, 1024},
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
// reply 3, its announcement reply 4 and image byte p reply 5 + p.
constexpr int ReplyOfByte(int position) { return 5 + position; }

constexpr PackedMessage ControlChange = Pack(0xB0, 0x4A, 0x40);
constexpr PackedMessage PitchBend = Pack(0xE0, 0x00, 0x50);
constexpr PackedMessage NoteOff = Pack(0x80, 0x3C, 0x40);
constexpr PackedMessage DataByte = 0x3C;  // a byte without a status
constexpr PackedMessage NoteOnChannel5 = Pack(0x94, 0x24, 0x7F);

struct StrayCase {
    const char* name;
    std::vector<std::pair<int, PackedMessage>> strays;
    int result;
};

void PrintTo(const StrayCase& stray, std::ostream* out) { *out << stray.name; }

class TransferReadStrays : public TransferTest, public testing::WithParamInterface<StrayCase> {};

// A stray that cannot be a reply is passed over; one that can (a Note On)
// leaves a reply too many, and the read fails rather than shift the bytes.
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
        EXPECT_NE(Midi.SentToDevice().back(), CmdEnd);
    }
}

INSTANTIATE_TEST_SUITE_P(
    TransferTest, TransferReadStrays,
    testing::Values(
        StrayCase{"ControlChangeBeforeTheEcho", {{3, ControlChange}}, 0},
        StrayCase{"PitchBendBeforeTheAnnouncement", {{4, PitchBend}}, 0},
        StrayCase{"ControlChangeBeforeByte10", {{ReplyOfByte(10), ControlChange}}, 0},
        StrayCase{"NoteOffBeforeByte300", {{ReplyOfByte(300), NoteOff}}, 0},
        StrayCase{"DataByteBeforeByte500", {{ReplyOfByte(500), DataByte}}, 0},
        StrayCase{"SeveralBeforeTheLastByte",
                  {{ReplyOfByte(1011), ControlChange}, {ReplyOfByte(1011), PitchBend}, {ReplyOfByte(1011), DataByte}},
                  0},
        StrayCase{"NoteOnBeforeByte10", {{ReplyOfByte(10), DeviceModel::StrayNote}}, 1},
        StrayCase{"NoteOnOfAnotherChannelBeforeTheLastByte", {{ReplyOfByte(1011), NoteOnChannel5}}, 1},
        StrayCase{"NoteOnBeforeTheAnnouncement", {{4, DeviceModel::StrayNote}}, 1},
        // More than the ring holds between two looks: what was lost is unknown.
        StrayCase{"BurstThatOverrunsTheRing",
                  std::vector<std::pair<int, PackedMessage>>(20, {ReplyOfByte(7), PitchBend}), 1}),
    [](const testing::TestParamInfo<StrayCase>& info) { return std::string(info.param.name); });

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

TEST_F(TransferTest, WritePassesOverStraysThatAreNoAcknowledgement) {
    Midi.Model().Fault().StraysBeforeReply = {{3, ControlChange}, {4, PitchBend}, {5, DataByte}};
    const TransferBuffer written = Pattern();
    ASSERT_EQ(Link.WriteDeviceData(1012, written), 0);
    EXPECT_TRUE(std::equal(Midi.Model().Image().begin(), Midi.Model().Image().end(), written.begin()));
}

// With replies from another thread a stray Note On is taken for a byte,
// and the real reply then answers the next request: everything after is
// one byte late, and only the reply left over after the last one shows it.
class TransferThreadedStrays : public testing::Test, public ConnectedLink {
protected:
    TransferThreadedStrays() : ConnectedLink({.ThreadedReplies = true, .ReplyDelay = std::chrono::microseconds(50)}) {}
    void SetUp() override { Connect(); }
};

class TransferThreadedStrayNote : public TransferThreadedStrays, public testing::WithParamInterface<int> {};

TEST_P(TransferThreadedStrayNote, FailsTheRead) {
    std::copy_n(Pattern().begin(), DeviceImageSize, Midi.Model().Image().begin());
    Midi.Model().Fault().StraysBeforeReply = {{ReplyOfByte(GetParam()), DeviceModel::StrayNote}};
    TransferBuffer buffer{};
    EXPECT_EQ(Link.ReadDeviceData(1012, buffer), 1);
    EXPECT_NE(Midi.SentToDevice().back(), CmdEnd);
}

INSTANTIATE_TEST_SUITE_P(TransferTest, TransferThreadedStrayNote, testing::Values(0, 200, 1011),
                         [](const testing::TestParamInfo<int>& info) {
                             return "BeforeByte" + std::to_string(info.param);
                         });

TEST_F(TransferThreadedStrays, ReadWithStraysThatAreNoRepliesSucceeds) {
    const TransferBuffer image = Pattern();
    std::copy_n(image.begin(), DeviceImageSize, Midi.Model().Image().begin());
    Midi.Model().Fault().StraysBeforeReply = {{ReplyOfByte(0), ControlChange}, {ReplyOfByte(600), PitchBend}};
    TransferBuffer buffer{};
    ASSERT_EQ(Link.ReadDeviceData(1012, buffer), 0);
    EXPECT_EQ(buffer, image);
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
