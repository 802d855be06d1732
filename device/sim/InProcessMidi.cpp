#include "device/sim/InProcessMidi.h"

#include <algorithm>

namespace nubi {

namespace {

bool Contains(const std::vector<int>& ports, int port) {
    return std::find(ports.begin(), ports.end(), port) != ports.end();
}

std::string PortName(int port, int devicePort) {
    return port == devicePort ? "In-process device" : "Silent port " + std::to_string(port);
}

}  // namespace

InProcessMidi::InProcessMidi(Layout layout)
    : layout_(std::move(layout)), model_([this](PackedMessage message) { Deliver(message); }) {
    if (layout_.ThreadedReplies) deliverer_ = std::thread([this] { DeliverLoop(); });
}

InProcessMidi::~InProcessMidi() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (deliverer_.joinable()) deliverer_.join();
}

std::string InProcessMidi::OutputName(int port) { return PortName(port, layout_.DeviceOutput); }
std::string InProcessMidi::InputName(int port) { return PortName(port, layout_.DeviceInput); }

bool InProcessMidi::OpenOutput(int port) {
    if (output_ >= 0) CloseOutput();
    const std::string name = "open out " + std::to_string(port);
    if (port < 0 || port >= layout_.Outputs || Contains(layout_.UnopenableOutputs, port)) {
        portLog_.push_back(name + " failed");
        return false;
    }
    portLog_.push_back(name);
    output_ = port;
    return true;
}

bool InProcessMidi::OpenInput(int port, InputCallback callback) {
    if (IsInputOpen()) CloseInput();
    const std::string name = "open in " + std::to_string(port);
    if (port < 0 || port >= layout_.Inputs || Contains(layout_.UnopenableInputs, port)) {
        portLog_.push_back(name + " failed");
        return false;
    }
    portLog_.push_back(name);
    const std::lock_guard lock(mutex_);
    input_ = port;
    callback_ = std::move(callback);
    return true;
}

void InProcessMidi::CloseOutput() {
    if (output_ < 0) return;
    portLog_.push_back("close out " + std::to_string(output_));
    output_ = -1;
}

void InProcessMidi::CloseInput() {
    const std::lock_guard lock(mutex_);
    if (input_ < 0) return;
    portLog_.push_back("close in " + std::to_string(input_));
    input_ = -1;
    callback_ = nullptr;
}

bool InProcessMidi::IsInputOpen() const {
    const std::lock_guard lock(mutex_);
    return input_ >= 0;
}

int InProcessMidi::OpenInputPort() const {
    const std::lock_guard lock(mutex_);
    return input_;
}

bool InProcessMidi::Send(PackedMessage message) {
    const bool accepted = output_ >= 0 && !Contains(layout_.BrokenOutputs, output_) && sendsLeft_ != 0;
    sent_.push_back({output_, message, accepted});
    if (!accepted) return false;
    if (sendsLeft_ > 0) --sendsLeft_;
    if (output_ == layout_.DeviceOutput) model_.Receive(message);
    return true;
}

std::vector<PackedMessage> InProcessMidi::SentToDevice() const {
    std::vector<PackedMessage> messages;
    for (const SentMessage& sent : sent_) {
        if (sent.Accepted && sent.Output == layout_.DeviceOutput) messages.push_back(sent.Message);
    }
    return messages;
}

void InProcessMidi::ClearLogs() {
    sent_.clear();
    portLog_.clear();
}

void InProcessMidi::Deliver(PackedMessage message) {
    if (!layout_.ThreadedReplies) {
        // Called from Send, on the only thread that touches the input side.
        if (DeviceListening()) callback_(message);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        pending_.push_back({std::chrono::steady_clock::now() + layout_.ReplyDelay, message});
    }
    wake_.notify_all();
}

void InProcessMidi::DeliverLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        if (stopping_) return;
        // Every reply has the same delay, so the front is always due first.
        if (wake_.wait_until(lock, pending_.front().due, [this] { return stopping_; })) return;
        const PackedMessage message = pending_.front().message;
        pending_.pop_front();
        if (DeviceListening()) callback_(message);
    }
}

}  // namespace nubi
