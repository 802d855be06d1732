#include "device/ProtocolMessages.h"
#include "device/sim/DeviceModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace nubi {
namespace {

using testing::ElementsAre;
using Event = DeviceModel::Event;

TEST(CommandsTest, ReplyDecodingLooksOnlyAtTheLowNibbles) {
    EXPECT_EQ(DecodeReply(Pack(0x9C, 0x1A, 0x35)), 0xA5);
    for (int byte = 0; byte < 256; ++byte) {
        const PackedMessage plain = DataMessage(static_cast<std::uint8_t>(byte));
        ASSERT_EQ(DecodeReply(plain), byte);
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
    DeviceModel model{[this](PackedMessage m) { replies.push_back(m); }};
};

TEST_F(DeviceModelTest, AnswersTheIdentifyOnlyAfterTheChallenge) {
    model.Receive(CmdIdentify);
    EXPECT_TRUE(replies.empty());
    model.Receive(IdentifyChallenge);
    EXPECT_THAT(replies, ElementsAre(CmdIdentify, IdentifyAnswer));
    EXPECT_THAT(events, ElementsAre(Event::Identified));
}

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
    for (int i = 0; i < 1012; ++i) model.Receive(CmdNextByte);
    ASSERT_EQ(replies.size(), 1012u);
    EXPECT_EQ(replies.front(), Pack(0x90, 0x0A, 0x05));
    EXPECT_EQ(replies.back(), DataMessage(0x0F));
    EXPECT_TRUE(events.empty());
    model.Receive(CmdEnd);
    EXPECT_THAT(events, ElementsAre(Event::ReadDone));
}

TEST_F(DeviceModelTest, LearnsTheBlockCountAndAcknowledgesEachBlock) {
    model.Receive(CmdBeginWrite);
    model.Receive(BlockCountMessage(3));
    EXPECT_THAT(replies, ElementsAre(CmdBeginWrite));
    for (int p = 0; p < 3 * 512; ++p) model.Receive(DataMessage(static_cast<std::uint8_t>(p)));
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
    for (int p = 0; p < 512; ++p) model.Receive(DataMessage(0x22));
    EXPECT_THAT(replies, ElementsAre(CmdBeginWrite, CmdIdentify, IdentifyAnswer));
    EXPECT_EQ(model.Image()[0], 0x11);
    EXPECT_EQ(model.Image()[100], 0);
}

}  // namespace
}  // namespace nubi
