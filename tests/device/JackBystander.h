#pragma once

#include "device/rtmidi/RtMidiSystem.h"

#include <atomic>
#include <string>

namespace nubi::jacktest {

// Another MIDI program on the JACK server, with a pair of ports: it counts
// what it receives and, when it echoes, sends it straight back, as a MIDI
// through port does.
class Bystander {
public:
    Bystander(const std::string& client, bool echoes) : midi_(RtMidiSystem::Api::Jack, client) {
        opened_ = midi_.OpenVirtualPorts("Out", "In", [this, echoes](PackedMessage message) {
            received_.fetch_add(1);
            if (echoes) midi_.Send(message);
        });
    }

    bool Opened() const { return opened_; }
    int Received() const { return received_.load(); }
    void Clear() { received_.store(0); }

private:
    RtMidiSystem midi_;
    std::atomic<int> received_{0};
    bool opened_ = false;
};

}  // namespace nubi::jacktest
