#pragma once

#include "device/MidiSystem.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace nubi {

// Short messages out of a raw MIDI byte stream: running status, real-time
// bytes (F8..FF) between the bytes of a message, system-exclusive data and
// stray data bytes are dealt with as a MIDI input port does.
class MidiByteParser {
public:
    // The message that `byte` completes, if any.
    std::optional<PackedMessage> Take(std::uint8_t byte);

private:
    std::uint8_t status_ = 0;  // 0: no running status
    std::uint8_t data_[2] = {};
    int have_ = 0;
    bool sysex_ = false;
};

// The raw side of a kernel MIDI device (for example /dev/snd/midiC0D0 of
// snd-virmidi, whose other side is a sequencer client), read and written as
// a plain device file. When the device goes away (its card unbound or its
// module unloaded) the port waits for the file to come back and opens it
// again, as a device that stays powered while its cable is out.
class RawMidiPort {
public:
    explicit RawMidiPort(std::string path) : path_(std::move(path)) {}
    ~RawMidiPort();
    RawMidiPort(const RawMidiPort&) = delete;
    RawMidiPort& operator=(const RawMidiPort&) = delete;

    // False with the reason when the file does not open.
    bool Open(std::string& error);

    // Reads until `stop` is set, calling `received` for each short message
    // and `connected` when the device went away (false) or came back (true).
    void Run(const std::atomic<bool>& stop, const std::function<void(PackedMessage)>& received,
             const std::function<void(bool)>& connected);

    // False when the device is away or the write failed.
    bool Send(PackedMessage message);

private:
    std::string path_;
    // How much one read takes: the size of its buffer. Not a constant the
    // compiler sees, so the read is the checked (fortified) one.
    std::size_t readChunk_ = 256;
    std::mutex fdMutex_;
    int fd_ = -1;
};

}  // namespace nubi
