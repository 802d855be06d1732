// The bare RtMidi link the MIDI benchmarks measure the device link against.
#pragma once

#include "bench/MidiBenchSupport.h"
#include "device/DeviceImage.h"
#include "device/MidiSystem.h"
#include "device/ProtocolMessages.h"

#include <RtMidi.h>
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace nubi::bench {

// The read protocol made with nothing but RtMidi and one atomic counter: the
// cost of the MIDI system and the device alone, on the ports whose names
// begin with `devicePort`.
class BareLink {
public:
    // The callbacks are set before Open opens a port, so no message goes to RtMidi's own queue
    // instead of Arrived. RtMidi keeps the pointer to this object.
    BareLink(RtMidi::Api api, std::string devicePort)
        : in_(api, "Bench Bare In"), out_(api, "Bench Bare Out"), devicePort_(std::move(devicePort)) {
        // With an error callback set, RtMidi calls it instead of throwing; failures then show in
        // isPortOpen or as a reply that never comes.
        in_.setErrorCallback(&Ignore);
        out_.setErrorCallback(&Ignore);
        in_.setCallback(&Arrived, this);
    }
    // Closing here stops the input while the atomics still exist: members are destroyed in reverse
    // order, so they go before in_.
    ~BareLink() {
        in_.closePort();
        out_.closePort();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    // Both ports are looked up before either is opened, so a missing one leaves both closed.
    bool Open() {
        const int output = Find(out_);
        const int input = Find(in_);
        if (output < 0 || input < 0) return false;
        out_.openPort(static_cast<unsigned>(output));
        in_.openPort(static_cast<unsigned>(input));
        return out_.isPortOpen() && in_.isPortOpen();
    }

    bool Read(std::array<std::uint8_t, DeviceImageSize>& image) {
        // The two replies to this request are only counted; the image comes from the replies to
        // CmdNextByte.
        if (!Exchange(CmdBeginRead, 2)) return false;
        for (auto& byte : image) {
            if (!Exchange(CmdNextByte, 1)) return false;
            byte = DecodeReply(last_.load(std::memory_order_acquire));
        }
        Send(CmdEnd);
        return true;
    }

private:
    static void Ignore(RtMidiError::Type, const std::string&, void*) {}
    static void Arrived(double, std::vector<unsigned char>* message, void* self) {
        auto& link = *static_cast<BareLink*>(self);
        const auto& bytes = *message;
        if (bytes.size() != 3) return;
        // Stored before the count is raised with release, so a thread that sees the new count with
        // acquire also sees this message.
        link.last_.store(Pack(bytes[0], bytes[1], bytes[2]), std::memory_order_relaxed);
        link.arrivals_.fetch_add(1, std::memory_order_release);
    }

    int Find(RtMidi& midi) const {
        for (unsigned i = 0; i < midi.getPortCount(); ++i)
            if (midi.getPortName(i).rfind(devicePort_, 0) == 0) return static_cast<int>(i);
        return -1;
    }

    void Send(PackedMessage message) {
        // Lowest byte first: 0x403C90 goes out as 90 3C 40.
        const unsigned char bytes[3] = {static_cast<unsigned char>(message), static_cast<unsigned char>(message >> 8),
                                        static_cast<unsigned char>(message >> 16)};
        out_.sendMessage(bytes, 3);
    }

    bool Exchange(PackedMessage request, unsigned replies) {
        // Taken before sending, or a reply arriving during Send would be missed: at 10 arrivals
        // with 2 replies due, the wait ends at 12.
        const unsigned target = arrivals_.load(std::memory_order_acquire) + replies;
        Send(request);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        for (std::uint32_t poll = 1; arrivals_.load(std::memory_order_acquire) < target; ++poll) {
            // The clock is read once in 65536 polls, which keeps its cost out of the measured
            // exchange.
            if (poll % 65536 == 0 && std::chrono::steady_clock::now() > giveUp) return false;
        }
        return true;
    }

    RtMidiIn in_;
    RtMidiOut out_;
    std::string devicePort_;
    std::atomic<unsigned> arrivals_{0};
    std::atomic<PackedMessage> last_{0};
};

// Whole reads of the device's image through a BareLink.
inline void BareRead(benchmark::State& state, RtMidi::Api api, const std::string& devicePort) {
    // Opened outside the timed loop, so only the reads are measured.
    BareLink link(api, devicePort);
    if (!link.Open()) {
        state.SkipWithError("the device's ports are not there");
        return;
    }
    std::array<std::uint8_t, DeviceImageSize> image{};
    for (auto _ : state) {
        if (!link.Read(image)) {
            state.SkipWithError("the bare read got no reply");
            return;
        }
        benchmark::DoNotOptimize(image);
    }
    PerByte(state);
}

}  // namespace nubi::bench
