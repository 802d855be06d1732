#pragma once

#include "device/rtmidi/RtMidiSystem.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace nubi::jacktest {

// Another MIDI program on the JACK server, with a pair of ports: it counts
// what it receives and, when it echoes, sends it straight back, as a MIDI
// through port does. The echo goes out from a thread of its own: sending
// from inside JACK's process callback can stall a synchronous server.
class Bystander {
public:
    Bystander(const std::string& client, bool echoes) : midi_(RtMidiSystem::Api::Jack, client) {
        if (echoes) sender_ = std::thread([this] { SendLoop(); });
        opened_ = midi_.OpenVirtualPorts("Out", "In", [this, echoes](PackedMessage message) {
            received_.fetch_add(1);
            if (!echoes) return;
            const std::lock_guard lock(mutex_);
            echoes_.push_back(message);
            wake_.notify_one();
        });
    }
    ~Bystander() {
        midi_.CloseInput();
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        if (sender_.joinable()) sender_.join();
    }
    Bystander(const Bystander&) = delete;
    Bystander& operator=(const Bystander&) = delete;

    bool Opened() const { return opened_; }
    int Received() const { return received_.load(); }
    void Clear() { received_.store(0); }

private:
    void SendLoop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !echoes_.empty(); });
            if (stopping_) return;
            const PackedMessage message = echoes_.front();
            echoes_.pop_front();
            lock.unlock();
            midi_.Send(message);
            lock.lock();
        }
    }

    RtMidiSystem midi_;
    std::atomic<int> received_{0};
    bool opened_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<PackedMessage> echoes_;
    bool stopping_ = false;
    std::thread sender_;
};

}  // namespace nubi::jacktest
