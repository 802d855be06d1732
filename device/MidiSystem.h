#pragma once

#include <cstdint>
#include <functional>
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

}  // namespace nubi
