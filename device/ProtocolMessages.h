#pragma once

#include "device/MidiSystem.h"

#include <cstdint>

namespace nubi {

// Every command is a Note On on MIDI channel 13 with first data byte 1 and
// the opcode as second data byte; both sides send the same set.
constexpr PackedMessage CommandMessage(std::uint8_t opcode) { return Pack(0x9C, 0x01, opcode); }

constexpr PackedMessage CmdIdentify = CommandMessage(0x02);
constexpr PackedMessage CmdBeginWrite = CommandMessage(0x03);
constexpr PackedMessage CmdBeginRead = CommandMessage(0x04);
constexpr PackedMessage CmdEnd = CommandMessage(0x05);
constexpr PackedMessage CmdNextByte = CommandMessage(0x06);

static_assert(CmdIdentify == 0x0002019C && CmdBeginWrite == 0x0003019C && CmdBeginRead == 0x0004019C &&
              CmdEnd == 0x0005019C && CmdNextByte == 0x0006019C);

// The identification constants the device expects and sends back: the
// challenge follows CmdIdentify, the answer follows the device's echo.
constexpr PackedMessage IdentifyChallenge = Pack(0x9C, 0x2A, 0x55);
constexpr PackedMessage IdentifyAnswer = Pack(0x9C, 0x55, 0x2A);

static_assert(IdentifyChallenge == 0x00552A9C && IdentifyAnswer == 0x002A559C);

// One image byte on the wire: Note On, channel 1, high nibble then low nibble.
constexpr PackedMessage DataMessage(std::uint8_t byte) {
    return Pack(0x90, static_cast<std::uint8_t>(byte >> 4), static_cast<std::uint8_t>(byte & 0x0F));
}

// Fills a write block beyond the transfer length.
constexpr PackedMessage PaddingMessage = Pack(0x90, 0x00, 0x00);

// Announces how many 512-message blocks a write sends.
constexpr PackedMessage BlockCountMessage(std::uint8_t blocks) { return Pack(0x9C, 0x00, blocks); }

// The byte a read reply carries in the low nibbles of its data bytes; the
// status byte and the upper bits are not looked at.
constexpr std::uint8_t DecodeReply(PackedMessage reply) {
    return static_cast<std::uint8_t>(((reply >> 8) & 0x0F) << 4 | ((reply >> 16) & 0x0F));
}

static_assert(DataMessage(0xA5) == Pack(0x90, 0x0A, 0x05));
static_assert(DecodeReply(Pack(0x9C, 0x1A, 0x35)) == 0xA5);
static_assert(BlockCountMessage(2) == (0x9Cu | 2u << 16));

}  // namespace nubi
