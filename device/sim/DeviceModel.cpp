/*
 * Simulates the device's side of the transfer protocol as a state machine, with faults that can be
 * switched on to test the editor's handling. Receive takes one message at a time and hands it to
 * the handler for a command or for the current state. Handlers answer through Send, which counts
 * replies and slips in configured stray messages, while strays and played controls go straight to
 * reply_ uncounted. Reads and writes work on the same image_, which Play also unpacks to find the
 * scene settings.
 */
#include "device/sim/DeviceModel.h"

#include "device/ProtocolMessages.h"

namespace nubi {

namespace {

constexpr int BlockMessages = 512;
constexpr PackedMessage WrongIdentifyAnswerValue = Pack(0x9C, 0x55, 0x2B);

// Compares only the status and first data byte, as the command itself sits in the third byte.
bool IsCommand(PackedMessage message) { return (message & 0xFFFF) == (CommandMessage(0) & 0xFFFF); }
bool IsDataMessage(PackedMessage message) { return (message & 0xFF) == 0x90; }
bool IsBlockCount(PackedMessage message) { return (message & 0xFFFF) == (BlockCountMessage(0) & 0xFFFF); }

// What a device with a broken echo sends instead.
PackedMessage Garbled(PackedMessage command) { return command == CmdEnd ? CmdNextByte : CmdEnd; }

}  // namespace

DeviceModel::DeviceModel(Reply reply) : reply_(std::move(reply)) {}

void DeviceModel::Receive(PackedMessage fromEditor) {
    // Replies held back by a late identify go out before the new message is looked at, whatever it
    // is. The swap empties held_ first, so a nested Receive from within reply_ cannot send them
    // twice.
    if (!held_.empty()) {
        std::vector<PackedMessage> late;
        late.swap(held_);
        for (PackedMessage message : late) Send(message);
    }
    if (silent_ || faults_.NoAnswer) return;
    // Messages arriving in this time are dropped, not queued.
    if (std::chrono::steady_clock::now() < deafUntil_) return;

    // A command starts over whatever was going on; so does a stray message
    // where a challenge or a block count was due.
    if (IsCommand(fromEditor)) {
        HandleCommand(fromEditor);
        return;
    }
    switch (state_) {
    case State::ChallengeExpected: HandleChallenge(fromEditor); break;
    case State::BlockCountExpected: HandleBlockCount(fromEditor); break;
    case State::Writing:
        if (IsDataMessage(fromEditor)) HandleWriteByte(fromEditor);
        break;
    case State::Idle:
    case State::Reading: break;
    }
}

void DeviceModel::HandleCommand(PackedMessage command) {
    const PackedMessage echo = faults_.WrongEcho ? Garbled(command) : command;
    // Identify is not echoed here; its echo waits for the right challenge and goes out with the
    // answer.
    if (command == CmdIdentify) {
        state_ = State::ChallengeExpected;
    } else if (command == CmdBeginRead) {
        // The state is set before the echo, so a reply handler that calls Receive at once finds
        // the read already begun.
        state_ = State::Reading;
        readPosition_ = 0;
        Send(echo);
        Send(faults_.ReadExtra);
    } else if (command == CmdBeginWrite) {
        state_ = State::BlockCountExpected;
        Send(echo);
    } else if (command == CmdNextByte) {
        if (state_ == State::Reading) HandleNextByte();
    } else if (command == CmdEnd) {
        // An end before the last byte was fetched just stops the read, without an event.
        if (state_ == State::Reading && readPosition_ == static_cast<int>(DeviceImageSize)) Notify(Event::ReadDone);
        state_ = State::Idle;
    }
}

void DeviceModel::HandleChallenge(PackedMessage challenge) {
    state_ = State::Idle;
    if (challenge != IdentifyChallenge) return;
    // Only correct challenges count. With IdentifyFromTry at 3, the first two get no answer.
    ++identifyTries_;
    if (identifyTries_ < faults_.IdentifyFromTry) return;
    const PackedMessage echo = faults_.WrongEcho ? Garbled(CmdIdentify) : CmdIdentify;
    const PackedMessage answer = faults_.WrongIdentifyAnswer ? WrongIdentifyAnswerValue : IdentifyAnswer;
    if (faults_.LateFirstIdentify && identifyTries_ == 1) {
        held_ = {echo, answer};
        return;
    }
    Send(echo);
    Send(answer);
    if (echo == CmdIdentify && answer == IdentifyAnswer) Notify(Event::Identified);
}

void DeviceModel::HandleBlockCount(PackedMessage message) {
    // The count is seven bits wide, so a write covers 1 to 127 blocks; zero ends the attempt
    // without a reply.
    const int blocks = static_cast<int>((message >> 16) & 0x7F);
    if (!IsBlockCount(message) || blocks == 0) {
        state_ = State::Idle;
        return;
    }
    state_ = State::Writing;
    writeBlocks_ = blocks;
    writePosition_ = 0;
}

void DeviceModel::HandleNextByte() {
    if (readPosition_ >= static_cast<int>(DeviceImageSize)) return;
    if (readPosition_ == faults_.SilentAfterReadBytes) {
        silent_ = true;
        return;
    }
    if (readPosition_ == faults_.LostReplyAtByte) {
        // The position moves on although the byte was never sent, so the next request gets the
        // following byte.
        ++readPosition_;
        if (const std::optional<PackedMessage> standIn = PackEvent(faults_.LostReplyStandIn)) reply_(*standIn);
        return;
    }
    // Replaces the status byte of the data message and leaves its data bytes alone.
    const PackedMessage reply =
        (DataMessage(image_[static_cast<std::size_t>(readPosition_++)]) & ~0xFFu) | faults_.ReplyStatus;
    // The decoration sets bits 2 and 3 of the status and bits 4 to 6 of both data bytes.
    Send(faults_.DecoratedReplies ? (reply | 0x0C | 0x00707000u) : reply);
}

void DeviceModel::HandleWriteByte(PackedMessage message) {
    if (writePosition_ == faults_.SilentAfterWriteMessages) {
        silent_ = true;
        return;
    }
    // Padding reads as a zero byte; the device cannot tell the two apart.
    if (writePosition_ < static_cast<int>(DeviceImageSize)) {
        std::uint8_t byte = DecodeReply(message);
        if (writePosition_ == faults_.SpoiledWriteByte) byte ^= 0x01;
        // Bytes land in the image as they arrive, so a write that breaks off leaves the earlier
        // ones changed.
        image_[static_cast<std::size_t>(writePosition_)] = byte;
    }
    // Counts padding too, since blocks are measured in messages and not in image bytes.
    ++writePosition_;
    // Testing every > 0 first avoids a modulo by zero. A stray due on a block's last message
    // precedes the acknowledgement.
    if (const auto [every, stray] = faults_.StrayEveryWriteMessages; every > 0 && writePosition_ % every == 0)
        reply_(stray);
    if (writePosition_ % BlockMessages != 0) return;
    // With two blocks, message 512 is acknowledged with CmdBeginRead and message 1024 with CmdEnd.
    const bool last = writePosition_ == BlockMessages * writeBlocks_;
    const PackedMessage acknowledgement = last ? CmdEnd : CmdBeginRead;
    Send(faults_.WrongAcknowledgement ? Garbled(acknowledgement) : acknowledgement);
    if (last) {
        state_ = State::Idle;
        deafUntil_ = std::chrono::steady_clock::now() + faults_.DeafAfterWrite;
        Notify(Event::WriteDone);
    }
}

void DeviceModel::Send(PackedMessage message) {
    // Replies are numbered from 1, and the strays set for a number go out just before that reply.
    ++replies_;
    if (replies_ == faults_.StrayNoteBeforeReply) reply_(StrayNote);
    for (const auto& [before, stray] : faults_.StraysBeforeReply) {
        if (before == replies_) reply_(stray);
    }
    for (const auto& [before, event] : faults_.EventsBeforeReply) {
        if (before != replies_) continue;
        if (const std::optional<PackedMessage> packed = PackEvent(event)) reply_(*packed);
    }
    reply_(message);
}

void DeviceModel::Notify(Event event) {
    if (OnEvent) OnEvent(event);
}

std::optional<PackedMessage> DeviceModel::Play(const ControlMove& move) {
    if (move.What == ControlMove::Control::Scene) {
        playingScene_ = move.Number;
        player_.ReleaseToggles();
        return std::nullopt;
    }
    SceneBank bank;
    // Unpacked afresh for each move, so settings just written take effect at once.
    UnpackDeviceImage(image_, bank);
    const std::optional<PackedMessage> message = player_.Play(bank[playingScene_], move);
    if (message) reply_(*message);
    return message;
}

}  // namespace nubi
