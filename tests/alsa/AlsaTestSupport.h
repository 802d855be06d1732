#pragma once

// What the tests over the kernel's ALSA sequencer share. They run inside the
// virtual machine of scripts/with-alsa-vm.sh: Midi Through is client 14, the
// VirMIDI card's first device client 16 ("VirMIDI 0-0"), and a root helper
// plugs and unplugs the card on request.
#include "tests/device/WaitFor.h"

#include <alsa/asoundlib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include <poll.h>

namespace nubi::alsatest {

namespace fs = std::filesystem;

inline bool InsideVm() {
    const char* vm = std::getenv("NUBI_ALSA_VM");
    return vm != nullptr && std::string(vm) == "1" && std::getenv("NUBI_VM_CONTROL") != nullptr &&
           fs::exists("/dev/snd/seq");
}

constexpr const char* SkipReason = "runs inside scripts/with-alsa-vm.sh (the kernel's ALSA sequencer and VirMIDI)";

// The raw side of the VirMIDI device that card `card` shows as "VirMIDI C-0".
inline std::string RawDevice(int card = 0) { return "/dev/snd/midiC" + std::to_string(card) + "D0"; }

// Asks the root helper: "unplug", "plug" or "reload INDEX". True when it
// reports success.
inline bool Control(const std::string& request) {
    const fs::path folder = std::getenv("NUBI_VM_CONTROL");
    {
        std::ofstream out(folder / "request");
        out << request << "\n";
        if (!out.flush()) return false;
    }
    std::ifstream in(folder / "reply");
    std::string status;
    std::getline(in, status);
    return status == "0";
}

using testsupport::WaitFor;

// Counts what a sequencer port sends to its subscribers, Midi Through's by
// default. Its own port may be written only by its owner, so no MIDI program
// lists it and the search never sends to it.
class PortListener {
public:
    explicit PortListener(int client = 14, int port = 0) {
        if (snd_seq_open(&seq_, "default", SND_SEQ_OPEN_INPUT, SND_SEQ_NONBLOCK) < 0) {
            seq_ = nullptr;
            return;
        }
        snd_seq_set_client_name(seq_, "Nubi Test Listener");
        const int own = snd_seq_create_simple_port(seq_, "Listener", SND_SEQ_PORT_CAP_WRITE,
                                                   SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
        connected_ = own >= 0 && snd_seq_connect_from(seq_, own, client, port) >= 0;
        if (connected_) reader_ = std::thread([this] { Read(); });
    }
    ~PortListener() {
        stop_ = true;
        if (reader_.joinable()) reader_.join();
        if (seq_ != nullptr) snd_seq_close(seq_);
    }
    PortListener(const PortListener&) = delete;
    PortListener& operator=(const PortListener&) = delete;

    bool Connected() const { return connected_; }
    int Received() const { return received_.load(); }
    void Clear() { received_ = 0; }

private:
    void Read() {
        const int count = snd_seq_poll_descriptors_count(seq_, POLLIN);
        std::vector<pollfd> fds(static_cast<std::size_t>(count));
        snd_seq_poll_descriptors(seq_, fds.data(), static_cast<unsigned>(count), POLLIN);
        while (!stop_) {
            if (poll(fds.data(), fds.size(), 50) <= 0) continue;
            snd_seq_event_t* event = nullptr;
            while (snd_seq_event_input(seq_, &event) >= 0 && event != nullptr) {
                if (event->type == SND_SEQ_EVENT_NOTEON || event->type == SND_SEQ_EVENT_NOTEOFF ||
                    event->type == SND_SEQ_EVENT_CONTROLLER)
                    received_.fetch_add(1);
                event = nullptr;
            }
        }
    }

    snd_seq_t* seq_ = nullptr;
    bool connected_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<int> received_{0};
    std::thread reader_;
};

}  // namespace nubi::alsatest
