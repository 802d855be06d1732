#pragma once

#include "device/DeviceImage.h"
#include "device/MidiSystem.h"
#include "device/sim/ControlPlayer.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace nubi {

// The device's side of the protocol, simulated: it holds a 1012-byte image,
// answers the identify exchange, serves reads byte by byte and stores what a
// write sends. Fault switches make it misbehave in the ways the editor must
// survive. Not thread-safe: Receive is called on one thread.
class DeviceModel {
public:
    using Reply = std::function<void(PackedMessage)>;

    explicit DeviceModel(Reply reply);

    // Handles one message from the editor; its replies (if any) go out
    // through `reply` before Receive returns.
    void Receive(PackedMessage fromEditor);

    std::array<std::uint8_t, DeviceImageSize>& Image() { return image_; }
    const std::array<std::uint8_t, DeviceImageSize>& Image() const { return image_; }

    struct Faults {
        // Answers nothing at all.
        bool NoAnswer = false;
        // Echoes the identify request but answers with another value.
        bool WrongIdentifyAnswer = false;
        // Stays silent on the identify exchanges before this one (counted from 1).
        int IdentifyFromTry = 1;
        // Holds the replies of the first identify exchange back until the
        // next message from the editor comes in.
        bool LateFirstIdentify = false;
        // Echoes CmdIdentify, CmdBeginRead and CmdBeginWrite as a different command.
        bool WrongEcho = false;
        // Acknowledges a write block, and ends a write, with a wrong message.
        bool WrongAcknowledgement = false;
        // Falls silent for good after this many bytes of a read (-1: never).
        int SilentAfterReadBytes = -1;
        // Falls silent for good after this many data messages of a write (-1: never).
        int SilentAfterWriteMessages = -1;
        // Stores byte N of every write with its low bit flipped (-1: never).
        int SpoiledWriteByte = -1;
        // Sends StrayNote just before its reply number N, counted from 1 over
        // all replies since the model was made (-1: never).
        int StrayNoteBeforeReply = -1;
        // Sends each image byte of a read on channel 13 with the upper bits of
        // both data bytes set, as some devices do.
        bool DecoratedReplies = false;
        // Other messages the device's input passes on among its replies (a
        // knob turned, the bender moved during a read): each is sent just
        // before reply number `first`, counted as above.
        std::vector<std::pair<int, PackedMessage>> StraysBeforeReply{};
        // The same for events as a MIDI layer hands them on, bytes and all;
        // they go through PackEvent, as the system's events do, so an event
        // cut short is dropped there.
        std::vector<std::pair<int, std::vector<std::uint8_t>>> EventsBeforeReply{};
        // The status byte of the byte replies of a read (any channel message
        // with two data bytes will do).
        std::uint8_t ReplyStatus = 0x90;
        // The one message after the read echo.
        PackedMessage ReadExtra = ReadAnnouncement;
        // Never answers the request for this image byte of a read (-1: none);
        // the next request gets the byte after it.
        int LostReplyAtByte = -1;
        // An event that comes in where the lost reply would have (through
        // PackEvent, as above); empty: nothing.
        std::vector<std::uint8_t> LostReplyStandIn{};
        // A control moved during a write: this message goes out after every
        // `first` data messages received (0: never).
        std::pair<int, PackedMessage> StrayEveryWriteMessages{0, 0};
        // Hears nothing for this long after the end of a write, as a device
        // storing what it got in flash memory.
        std::chrono::milliseconds DeafAfterWrite{0};
    };
    Faults& Fault() { return faults_; }

    // A note played on the keys, as it would come in between replies.
    static constexpr PackedMessage StrayNote = Pack(0x90, 0x3C, 0x40);

    // The one message after the read echo, whose content the editor ignores:
    // the number of scene blocks the read will deliver.
    static constexpr PackedMessage ReadAnnouncement = Pack(0x9C, 0x00, 0x04);

    enum class Event { Identified, ReadDone, WriteDone };
    std::function<void(Event)> OnEvent;

    // Moves a control: sends what the playing scene of the image says it
    // sends, through the same way out as the replies, and returns it;
    // nullopt when it sends nothing. "scene N" changes the playing scene.
    std::optional<PackedMessage> Play(const ControlMove& move);
    int PlayingScene() const { return playingScene_; }

    // Identify exchanges completed so far (challenge received after CmdIdentify).
    int IdentifyTries() const { return identifyTries_; }

private:
    enum class State { Idle, ChallengeExpected, BlockCountExpected, Reading, Writing };

    void HandleCommand(PackedMessage command);
    void HandleChallenge(PackedMessage challenge);
    void HandleBlockCount(PackedMessage message);
    void HandleNextByte();
    void HandleWriteByte(PackedMessage message);
    void Send(PackedMessage message);
    void Notify(Event event);

    Reply reply_;
    std::array<std::uint8_t, DeviceImageSize> image_{};
    Faults faults_;
    State state_ = State::Idle;
    bool silent_ = false;
    int identifyTries_ = 0;
    int replies_ = 0;
    int readPosition_ = 0;
    int writePosition_ = 0;
    int writeBlocks_ = 0;
    std::vector<PackedMessage> held_;
    std::chrono::steady_clock::time_point deafUntil_{};
    int playingScene_ = 1;
    ControlPlayer player_;
};

}  // namespace nubi
