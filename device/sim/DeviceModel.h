#pragma once

#include "device/DeviceImage.h"
#include "device/MidiSystem.h"
#include "device/sim/ControlPlayer.h"

#include <array>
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
    int playingScene_ = 1;
    ControlPlayer player_;
};

}  // namespace nubi
