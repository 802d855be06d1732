/*
 * Plays the editor's part against the simulated device: messages go in through Receive, and the
 * fixture's callbacks collect replies and events for comparison. The model carries its state from
 * one message to the next, so the order of the calls is what most tests are about. They cover
 * identifying, reading, writing in blocks, and the reply variants and faults that can be set on
 * the model.
 */
#include "device/ProtocolMessages.h"
#include "device/sim/DeviceModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace nubi {
namespace {

using testing::ElementsAre;
using Event = DeviceModel::Event;

TEST(CommandsTest, ReplyDecodingLooksOnlyAtTheLowNibbles) {
    // Each data byte carries half of the value, the high half first: 0x1A gives A and 0x35 gives
    // 5, so 0xA5.
    EXPECT_EQ(DecodeReply(Pack(0x9C, 0x1A, 0x35)), 0xA5);
    for (int byte = 0; byte < 256; ++byte) {
        const PackedMessage plain = DataMessage(static_cast<std::uint8_t>(byte));
        ASSERT_EQ(DecodeReply(plain), byte);
        // The masks set the upper bits of both data bytes and the channel bits of the status, none
        // of which may change the result.
        ASSERT_EQ(DecodeReply(plain | 0x00707000u | 0x0Fu), byte);
    }
}

class DeviceModelTest : public testing::Test {
protected:
    DeviceModelTest() {
        model.OnEvent = [this](Event event) { events.push_back(event); };
    }

    std::vector<PackedMessage> replies;
    std::vector<Event> events;
    // Declared after the vectors its callbacks write to, so it is built after them and destroyed
    // before them.
    DeviceModel model{[this](PackedMessage m) { replies.push_back(m); }};
};

TEST_F(DeviceModelTest, AnswersTheIdentifyOnlyAfterTheChallenge) {
    model.Receive(CmdIdentify);
    EXPECT_TRUE(replies.empty());
    model.Receive(IdentifyChallenge);
    EXPECT_THAT(replies, ElementsAre(CmdIdentify, IdentifyAnswer));
    EXPECT_THAT(events, ElementsAre(Event::Identified));
}

// The challenge counts only after an identify command; one sent earlier is not remembered. A wrong
// one gets no reply and is not counted as a try.
TEST_F(DeviceModelTest, IgnoresAWrongChallengeAndAChallengeAlone) {
    model.Receive(IdentifyChallenge);
    model.Receive(CmdIdentify);
    model.Receive(Pack(0x9C, 0x2A, 0x56));
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(model.IdentifyTries(), 0);
}

TEST_F(DeviceModelTest, ServesAReadByteByByteAndReportsItDone) {
    model.Image()[0] = 0xA5;
    model.Image()[1011] = 0x0F;
    model.Receive(CmdBeginRead);
    EXPECT_THAT(replies, ElementsAre(CmdBeginRead, DeviceModel::ReadAnnouncement));
    replies.clear();
    // One request for each of the 1012 image bytes, 4 * 253.
    for (int i = 0; i < 1012; ++i) model.Receive(CmdNextByte);
    ASSERT_EQ(replies.size(), 1012u);
    EXPECT_EQ(replies.front(), Pack(0x90, 0x0A, 0x05));
    EXPECT_EQ(replies.back(), DataMessage(0x0F));
    // The last byte does not finish the read; the event comes only with CmdEnd.
    EXPECT_TRUE(events.empty());
    model.Receive(CmdEnd);
    EXPECT_THAT(events, ElementsAre(Event::ReadDone));
}

TEST_F(DeviceModelTest, LearnsTheBlockCountAndAcknowledgesEachBlock) {
    model.Receive(CmdBeginWrite);
    model.Receive(BlockCountMessage(3));
    EXPECT_THAT(replies, ElementsAre(CmdBeginWrite));
    // Three blocks are 1536 bytes, 524 more than the image holds, so the model has to accept the
    // rest without storing it.
    for (int p = 0; p < 3 * 512; ++p) model.Receive(DataMessage(static_cast<std::uint8_t>(p)));
    // CmdBeginRead acknowledges a block when more are to come, and CmdEnd the last one.
    EXPECT_THAT(replies, ElementsAre(CmdBeginWrite, CmdBeginRead, CmdBeginRead, CmdEnd));
    EXPECT_THAT(events, ElementsAre(Event::WriteDone));
    EXPECT_EQ(model.Image()[300], 300 & 0xFF);
    EXPECT_EQ(model.Image()[1011], 1011 & 0xFF);
}

TEST_F(DeviceModelTest, ACommandInTheMiddleOfAWriteStartsOver) {
    model.Receive(CmdBeginWrite);
    model.Receive(BlockCountMessage(1));
    for (int p = 0; p < 100; ++p) model.Receive(DataMessage(0x11));
    model.Receive(CmdIdentify);
    model.Receive(IdentifyChallenge);
    // The identify dropped the write, so these bytes belong to nothing: no acknowledgement
    // follows, and the image keeps just the 100 bytes stored before.
    for (int p = 0; p < 512; ++p) model.Receive(DataMessage(0x22));
    EXPECT_THAT(replies, ElementsAre(CmdBeginWrite, CmdIdentify, IdentifyAnswer));
    EXPECT_EQ(model.Image()[0], 0x11);
    EXPECT_EQ(model.Image()[100], 0);
}

// The forms of reply a device may choose, and the faults of a busy one.
TEST_F(DeviceModelTest, AnswersAReadInTheFormItIsSetTo) {
    model.Image()[0] = 0xA5;
    model.Image()[1] = 0x3C;
    model.Image()[2] = 0x07;
    model.Fault().ReplyStatus = 0xB3;
    model.Fault().ReadExtra = 0xF8;
    // The reply for byte 1 is lost, yet the position moves on: the third request gets byte 2,
    // 0x07, and 0x3C never appears.
    model.Fault().LostReplyAtByte = 1;
    model.Fault().LostReplyStandIn = {0x90, 0x05};  // cut short: dropped as the system's events are
    model.Receive(CmdBeginRead);
    for (int i = 0; i < 3; ++i) model.Receive(CmdNextByte);
    EXPECT_THAT(replies,
                ElementsAre(CmdBeginRead, PackedMessage{0xF8}, Pack(0xB3, 0x0A, 0x05), Pack(0xB3, 0x00, 0x07)));
}

TEST_F(DeviceModelTest, HearsNothingForItsDeafTimeAfterAWrite) {
    model.Fault().DeafAfterWrite = std::chrono::milliseconds(150);
    model.Receive(CmdBeginWrite);
    model.Receive(BlockCountMessage(1));
    for (int i = 0; i < 512; ++i) model.Receive(PaddingMessage);
    ASSERT_EQ(replies.back(), CmdEnd);
    // Taken after the write has ended, so 160ms from here is past the 150ms of deafness.
    const auto ended = std::chrono::steady_clock::now();
    replies.clear();
    model.Receive(CmdBeginRead);
    // Only while the deaf time lasts; a loaded machine may have let it pass.
    if (std::chrono::steady_clock::now() - ended < std::chrono::milliseconds(150)) {
        EXPECT_TRUE(replies.empty());
    }
    std::this_thread::sleep_until(ended + std::chrono::milliseconds(160));
    // On a slow machine the first read may have been answered; its replies must not mix with those
    // of the second.
    replies.clear();
    model.Receive(CmdBeginRead);
    EXPECT_THAT(replies, ElementsAre(CmdBeginRead, DeviceModel::ReadAnnouncement));
}

}  // namespace
}  // namespace nubi
