#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace nubi {

// A short message packed as status | data1 << 8 | data2 << 16.
using PackedMessage = std::uint32_t;

// What the device link needs of a MIDI layer, and nothing more: ports by
// number, one output and one input open at a time, short messages only.
class MidiSystem {
public:
    // Called for every short message received on the open input, on the MIDI
    // layer's own thread. It must not block.
    using InputCallback = std::function<void(PackedMessage)>;

    virtual ~MidiSystem() = default;

    virtual int OutputCount() = 0;
    virtual int InputCount() = 0;
    virtual std::string OutputName(int /*port*/) { return {}; }
    virtual std::string InputName(int /*port*/) { return {}; }

    // True when the port opened (and, for an input, started delivering).
    virtual bool OpenOutput(int port) = 0;
    virtual bool OpenInput(int port, InputCallback callback) = 0;
    virtual void CloseOutput() = 0;
    virtual void CloseInput() = 0;
    virtual bool IsOutputOpen() const = 0;
    virtual bool IsInputOpen() const = 0;
    // False when the open input is known to hear its port no more, though a
    // port of that name is listed: the port went away and came back between
    // two looks at the list, and the connection to it went with it. True
    // where the layer cannot tell.
    virtual bool InputConnected() { return true; }

    // True when the message went out; false also when no output is open.
    virtual bool Send(PackedMessage message) = 0;

    // Inputs held open beside the one above while a search listens for the
    // device's answer on all of them at once. Each delivers to a callback of
    // its own, on the MIDI layer's thread; CloseListeners closes them all and
    // returns when no callback runs any more. A layer without them returns
    // false from ListensToMany, and the search tries one pair at a time.
    virtual bool ListensToMany() const { return false; }
    virtual bool OpenListener(int /*port*/, InputCallback /*callback*/) { return false; }
    virtual void CloseListeners() {}

    // False when no MIDI layer could be opened at all; SystemName then says
    // which one was wanted ("ALSA or JACK").
    virtual bool Available() const { return true; }
    virtual std::string SystemName() const { return {}; }

    // Drops the connection to the MIDI layer and makes a new one, closing
    // both ports: how ports come back after the MIDI server was restarted.
    // False when there is nothing to open afresh.
    virtual bool Reopen() { return false; }
};

// A MIDI layer with no ports at all.
class NoMidiSystem final : public MidiSystem {
public:
    int OutputCount() override { return 0; }
    int InputCount() override { return 0; }
    bool OpenOutput(int) override { return false; }
    bool OpenInput(int, InputCallback) override { return false; }
    void CloseOutput() override {}
    void CloseInput() override {}
    bool IsOutputOpen() const override { return false; }
    bool IsInputOpen() const override { return false; }
    bool Send(PackedMessage) override { return false; }
    bool Available() const override { return false; }
};

constexpr PackedMessage Pack(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
    return static_cast<PackedMessage>(status) | static_cast<PackedMessage>(data1) << 8 |
           static_cast<PackedMessage>(data2) << 16;
}

// The number of bytes a short message starting with this byte has; 0 for a
// data byte (no status) and for system exclusive, which is no short message.
constexpr std::size_t ShortMessageLength(std::uint8_t status) {
    if (status < 0x80) return 0;
    switch (status & 0xF0) {
    case 0xC0:
    case 0xD0: return 2;
    case 0xF0: break;
    default: return 3;
    }
    switch (status) {
    case 0xF0: return 0;
    case 0xF1:
    case 0xF3: return 2;
    case 0xF2: return 3;
    default: return 1;
    }
}

// A MIDI layer's event as a packed short message; nullopt when its length
// does not fit its status byte (a truncated event would otherwise read as
// one whose missing data bytes are zero).
constexpr std::optional<PackedMessage> PackEvent(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() != ShortMessageLength(bytes[0])) return std::nullopt;
    return Pack(bytes[0], bytes.size() > 1 ? bytes[1] : 0, bytes.size() > 2 ? bytes[2] : 0);
}

}  // namespace nubi
