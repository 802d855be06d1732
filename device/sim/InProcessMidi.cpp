/*
 * Carries each message from Send to a simulated device, an echo input or a wrong-answer pair, and
 * brings what comes back to the open input and its listeners. Deliver either calls Hand at once
 * or, with threaded replies, sorts the message into pending_ by due time for DeliverLoop to hand
 * over. Ports are plain indices, and -1 means none. The input side is shared with the delivering
 * thread under mutex_, which is held while callbacks run there, so a threaded callback must not
 * call a method that locks it.
 */
#include "device/sim/InProcessMidi.h"

#include "device/ProtocolMessages.h"

#include <algorithm>

namespace nubi {

namespace {

bool Contains(const std::vector<int>& ports, int port) {
    return std::find(ports.begin(), ports.end(), port) != ports.end();
}

}  // namespace

// The initializers read layout_, not the moved-from parameter; this works because layout_ is
// declared before the models and random_. The thread starts in the body, once the queue, mutex and
// flags it uses exist.
InProcessMidi::InProcessMidi(Layout layout)
    : layout_(std::move(layout)),
      model_([this](PackedMessage message) { Deliver(message, layout_.DeviceInput); }),
      second_([this](PackedMessage message) { Deliver(message, layout_.SecondDeviceInput); }),
      random_(layout_.LoadSeed) {
    if (layout_.ThreadedReplies) deliverer_ = std::thread([this] { DeliverLoop(); });
}

// Replies still queued are dropped. The flag is set under the mutex so that the thread cannot miss
// it between testing its condition and going to sleep, and the join comes before the members it
// uses are destroyed.
InProcessMidi::~InProcessMidi() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (deliverer_.joinable()) deliverer_.join();
}

int InProcessMidi::OutputCount() {
    if (lost_) return 0;
    // Unplugging takes the port away only when it is the last one, so the remaining ports keep
    // their numbers: with 3 outputs and the device on 2, the count drops to 2 and port 2 is out of
    // range.
    return layout_.Outputs - (unplugged_ && layout_.DeviceOutput == layout_.Outputs - 1 ? 1 : 0);
}
int InProcessMidi::InputCount() {
    if (lost_) return 0;
    return layout_.Inputs - (unplugged_ && layout_.DeviceInput == layout_.Inputs - 1 ? 1 : 0);
}

void InProcessMidi::Unplug() {
    const std::lock_guard lock(mutex_);
    unplugged_ = true;
    // Plug leaves this flag set; only a successful OpenInput clears it.
    if (input_ == layout_.DeviceInput) staleInput_ = true;
}

void InProcessMidi::Plug() {
    const std::lock_guard lock(mutex_);
    unplugged_ = false;
}

int InProcessMidi::EchoInputOf(int output) const {
    for (const auto& [out, in] : layout_.EchoPairs) {
        if (out == output) return in;
    }
    return -1;
}

std::string InProcessMidi::OutputName(int port) {
    if (lost_ || port < 0 || port >= OutputCount()) return {};
    if (port < static_cast<int>(layout_.OutputNames.size())) return layout_.OutputNames[static_cast<std::size_t>(port)];
    if (port == layout_.DeviceOutput) return "Nubi Device:Nubi Device MIDI 1";
    if (port == layout_.SecondDeviceOutput) return "Nubi Device 2:Nubi Device MIDI 1";
    if (EchoInputOf(port) >= 0) return "Midi Through:Midi Through Port-" + std::to_string(port);
    for (const auto& [out, in] : layout_.WrongAnswerPairs) {
        if (out == port) return "Other Synth " + std::to_string(port) + ":Port";
    }
    return "Silent Out " + std::to_string(port) + ":Port";
}

std::string InProcessMidi::InputName(int port) {
    if (lost_ || port < 0 || port >= InputCount()) return {};
    if (port < static_cast<int>(layout_.InputNames.size())) return layout_.InputNames[static_cast<std::size_t>(port)];
    if (port == layout_.DeviceInput) return "Nubi Device:Nubi Device MIDI 1";
    if (port == layout_.SecondDeviceInput) return "Nubi Device 2:Nubi Device MIDI 1";
    for (const auto& [out, in] : layout_.EchoPairs) {
        // Named after the output number, so both ends of a pair match: for the pair 2/3, output 2
        // and input 3 are both "Port-2".
        if (in == port) return "Midi Through:Midi Through Port-" + std::to_string(out);
    }
    for (const auto& [out, in] : layout_.WrongAnswerPairs) {
        if (in == port) return "Other Synth " + std::to_string(out) + ":Port";
    }
    return "Silent In " + std::to_string(port) + ":Port";
}

bool InProcessMidi::OpenOutput(int port) {
    // The old port is closed before the new one is checked, so a failed open leaves no output
    // open.
    if (output_ >= 0) CloseOutput();
    const std::string name = "open out " + std::to_string(port);
    if (lost_ || port < 0 || port >= OutputCount() || Contains(layout_.UnopenableOutputs, port)) {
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
    if (lost_ || port < 0 || port >= InputCount() || Contains(layout_.UnopenableInputs, port)) {
        portLog_.push_back(name + " failed");
        return false;
    }
    portLog_.push_back(name);
    // Locked only here because IsInputOpen and CloseInput lock the same non-recursive mutex
    // themselves.
    const std::lock_guard lock(mutex_);
    input_ = port;
    callback_ = std::move(callback);
    staleInput_ = false;
    return true;
}

bool InProcessMidi::OpenListener(int port, InputCallback callback) {
    const std::string name = "listen in " + std::to_string(port);
    // An empty callback is refused because Hand calls listeners without testing them. Listeners
    // add up: two on one port each get the message.
    if (layout_.OneInputOnly || lost_ || port < 0 || port >= layout_.Inputs ||
        Contains(layout_.UnopenableInputs, port) || !callback) {
        portLog_.push_back(name + " failed");
        return false;
    }
    portLog_.push_back(name);
    const std::lock_guard lock(mutex_);
    listeners_.emplace_back(port, std::move(callback));
    return true;
}

void InProcessMidi::CloseListeners() {
    const std::lock_guard lock(mutex_);
    if (listeners_.empty()) return;
    portLog_.push_back("close listeners");
    listeners_.clear();
}

void InProcessMidi::CloseOutput() {
    if (output_ < 0) return;
    portLog_.push_back("close out " + std::to_string(output_));
    output_ = -1;
}

// With threaded replies, Hand runs under this mutex, so the callback is not running once the lock
// is held here. Queued replies stay in pending_ and go to whoever has the port open when they fall
// due.
void InProcessMidi::CloseInput() {
    const std::lock_guard lock(mutex_);
    if (input_ < 0) return;
    portLog_.push_back("close in " + std::to_string(input_));
    input_ = -1;
    callback_ = nullptr;
}

bool InProcessMidi::InputConnected() {
    const std::lock_guard lock(mutex_);
    return !(staleInput_ && input_ == layout_.DeviceInput);
}

bool InProcessMidi::IsInputOpen() const {
    const std::lock_guard lock(mutex_);
    return input_ >= 0;
}

int InProcessMidi::OpenInputPort() const {
    const std::lock_guard lock(mutex_);
    return input_;
}

void InProcessMidi::LoseConnection() {
    const std::lock_guard lock(mutex_);
    // output_ and input_ keep their numbers until Reopen; it is this flag that makes Send and Hand
    // refuse messages.
    lost_ = true;
}

void InProcessMidi::StopServer() {
    LoseConnection();
    serverDown_ = true;
}

bool InProcessMidi::Reopen() {
    if (!lost_ || serverDown_) return false;
    portLog_.push_back("reopen");
    {
        const std::lock_guard lock(mutex_);
        lost_ = false;
        input_ = -1;
        callback_ = nullptr;
        listeners_.clear();
    }
    output_ = -1;
    ++reopens_;
    return true;
}

bool InProcessMidi::Send(PackedMessage message) {
    // With sendsLeft_ at 2, two messages are accepted and the third fails at 0; a negative value
    // is never counted down.
    const bool accepted = !lost_ && output_ >= 0 && !Contains(layout_.BrokenOutputs, output_) && sendsLeft_ != 0;
    sent_.push_back({output_, message, accepted});
    if (!accepted) return false;
    if (sendsLeft_ > 0) --sendsLeft_;
    // The challenge is what the device answers; replies it held back go out
    // on whatever message comes next, without the extra delay.
    extraDelay_ = message == IdentifyChallenge ? layout_.IdentifyReplyDelay : std::chrono::microseconds(0);
    if (output_ == layout_.DeviceOutput) {
        model_.Receive(message);
    } else if (output_ == layout_.SecondDeviceOutput) {
        second_.Receive(message);
    } else if (const int echo = EchoInputOf(output_); echo >= 0) {
        Deliver(message, echo);
    } else if (message == IdentifyChallenge) {
        // Only the challenge gets a reaction, and the flipped bit guarantees that the answer
        // differs from IdentifyAnswer. The loop goes on after a match, so one output may answer on
        // several inputs.
        for (const auto& [out, in] : layout_.WrongAnswerPairs) {
            if (out != output_) continue;
            Deliver(CmdIdentify, in);
            Deliver(IdentifyAnswer ^ 0x010000, in);
        }
    }
    return true;
}

std::vector<PackedMessage> InProcessMidi::SentToDevice() const {
    std::vector<PackedMessage> messages;
    for (const SentMessage& sent : sent_) {
        if (sent.Accepted && sent.Output == layout_.DeviceOutput) messages.push_back(sent.Message);
    }
    return messages;
}

int InProcessMidi::SentOn(int output) const {
    return static_cast<int>(std::count_if(sent_.begin(), sent_.end(), [output](const SentMessage& sent) {
        return sent.Accepted && sent.Output == output;
    }));
}

int InProcessMidi::SentOn(int output, std::uint8_t status) const {
    return static_cast<int>(std::count_if(sent_.begin(), sent_.end(), [output, status](const SentMessage& sent) {
        return sent.Accepted && sent.Output == output && (sent.Message & 0xFF) == status;
    }));
}

void InProcessMidi::ClearLogs() {
    sent_.clear();
    portLog_.clear();
}

void InProcessMidi::Deliver(PackedMessage message, int input) {
    if (!layout_.ThreadedReplies) {
        // Called from Send, on the only thread that touches the input side.
        Hand(message, input);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        Pending pending{std::chrono::steady_clock::now() + layout_.ReplyDelay + extraDelay_, message, input};
        if (layout_.LoadDelayUpTo.count() > 0) {
            const auto most = std::chrono::duration_cast<std::chrono::microseconds>(layout_.LoadDelayUpTo);
            // With LoadDelayUpTo at 32 ms, a long delay is drawn from 0 to 32000 microseconds and
            // a short one from 0 to 32. The max keeps the distribution's upper bound from falling
            // below 1.
            const bool long_ = std::uniform_int_distribution<int>(1, std::max(1, layout_.LoadDelayOneIn))(random_) == 1;
            const auto upTo = long_ ? most.count() : most.count() / 1000;
            pending.due += std::chrono::microseconds(std::uniform_int_distribution<long long>(0, upTo)(random_));
            // A short delay after a long one must not overtake it: if the last reply is due at 30
            // ms and this one would be at 5, it moves to 30 and is queued behind.
            pending.due = std::max(pending.due, lastDue_);
            lastDue_ = pending.due;
        }
        // Later than every reply due at the same time, so that order holds.
        const auto at = std::upper_bound(pending_.begin(), pending_.end(), pending.due,
                                         [](auto due, const Pending& other) { return due < other.due; });
        pending_.insert(at, pending);
    }
    wake_.notify_all();
}

void InProcessMidi::DeliverLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        if (stopping_) return;
        const auto due = pending_.front().due;
        // A reply due earlier may come in meanwhile; look again then.
        if (wake_.wait_until(lock, due, [this, due] { return stopping_ || pending_.front().due < due; })) {
            if (stopping_) return;
            continue;
        }
        const Pending pending = pending_.front();
        pending_.pop_front();
        Hand(pending.message, pending.input);
    }
}

void InProcessMidi::Hand(PackedMessage message, int input) {
    // Tested at delivery, not at sending, so a reply queued before the connection was lost is
    // dropped if it falls due meanwhile. A negative input must stop here, or it would match a
    // closed input_.
    if (lost_ || input < 0) return;
    if (input == layout_.DeviceInput && unplugged_) return;
    // A stale input stays deaf after Plug, while listeners on the same port hear the device again.
    if (input_ == input && callback_ && !(staleInput_ && input == layout_.DeviceInput)) callback_(message);
    for (const auto& [port, callback] : listeners_) {
        if (port == input) callback(message);
    }
}

}  // namespace nubi
