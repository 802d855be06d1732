// The virtual device's reading of a raw MIDI byte stream, as the kernel's
// sequencer writes it to the raw side of a VirMIDI device.
#include "tools/virtual-device/RawMidiPort.h"

#include <gtest/gtest.h>

#include <vector>

namespace nubi {
namespace {

struct StreamCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::vector<PackedMessage> messages;
};

class MidiByteParserTest : public testing::TestWithParam<StreamCase> {};

TEST_P(MidiByteParserTest, GivesTheShortMessagesOfAStream) {
    MidiByteParser parser;
    std::vector<PackedMessage> got;
    for (const std::uint8_t byte : GetParam().bytes)
        if (const auto message = parser.Take(byte)) got.push_back(*message);
    EXPECT_EQ(got, GetParam().messages);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, MidiByteParserTest,
    testing::Values(
        StreamCase{"Whole", {0x9C, 0x01, 0x02, 0x90, 0x0A, 0x05}, {Pack(0x9C, 0x01, 0x02), Pack(0x90, 0x0A, 0x05)}},
        // Running status: the status byte is left out while it stays the same.
        StreamCase{"RunningStatus",
                   {0x90, 0x00, 0x00, 0x0F, 0x0F, 0x01, 0x02},
                   {Pack(0x90, 0x00, 0x00), Pack(0x90, 0x0F, 0x0F), Pack(0x90, 0x01, 0x02)}},
        // A clock between the bytes of a message is delivered and changes nothing.
        StreamCase{"RealTimeInside", {0x9C, 0x01, 0xF8, 0x04}, {Pack(0xF8, 0, 0), Pack(0x9C, 0x01, 0x04)}},
        StreamCase{"TwoByteMessages",
                   {0xC0, 0x05, 0x06, 0xD1, 0x40},
                   {Pack(0xC0, 0x05, 0), Pack(0xC0, 0x06, 0), Pack(0xD1, 0x40, 0)}},
        // System exclusive data and data bytes with no status before them are skipped.
        StreamCase{"SysExSkipped", {0xF0, 0x7E, 0x01, 0xF7, 0x01, 0x9C, 0x01, 0x05}, {Pack(0x9C, 0x01, 0x05)}},
        StreamCase{"StrayDataFirst", {0x30, 0x40, 0xB0, 0x4A, 0x3F}, {Pack(0xB0, 0x4A, 0x3F)}},
        // A new status byte in the middle of a message drops what came before.
        StreamCase{"CutShort", {0x90, 0x01, 0x9C, 0x01, 0x06}, {Pack(0x9C, 0x01, 0x06)}},
        // System common messages end running status.
        StreamCase{"SystemCommonEndsRunningStatus",
                   {0xB0, 0x01, 0x02, 0xF3, 0x04, 0x05, 0x06},
                   {Pack(0xB0, 0x01, 0x02), Pack(0xF3, 0x04, 0)}}),
    [](const testing::TestParamInfo<StreamCase>& info) { return info.param.name; });

}  // namespace
}  // namespace nubi
