#include "app/commands/DeviceInput.h"

#include <chrono>

namespace nubi {
namespace {

std::int64_t SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

DeviceInput::DeviceInput(std::function<MidiSystem&()> midi, std::function<std::optional<PortPair>()> pair,
                         QObject* parent)
    : QObject(parent), midiSource_(std::move(midi)), pair_(std::move(pair)), queue_(std::make_unique<InputQueue>()) {
    batch_.reserve(InputQueue::Capacity);
    timer_.setInterval(DrainIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &DeviceInput::Drain);
    retry_.setInterval(RetryIntervalMs);
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, [this] {
        if (wanted_ && !suspended_) Open();
    });
    watch_.setInterval(WatchIntervalMs);
    connect(&watch_, &QTimer::timeout, this, &DeviceInput::Watch);
}

// The callback writes into the queue: the port closes before the queue goes.
DeviceInput::~DeviceInput() { Close(); }

void DeviceInput::SetWanted(bool wanted) {
    if (wanted == wanted_) return;
    wanted_ = wanted;
    if (suspended_) return;
    if (wanted_)
        Open();
    else
        Close();
}

void DeviceInput::Suspend() {
    if (suspended_) return;
    suspended_ = true;
    if (!wanted_) return;
    Close();
    SetState(State::Suspended);
}

void DeviceInput::Resume() {
    if (!suspended_) return;
    suspended_ = false;
    if (wanted_) Open();
}

void DeviceInput::Open() {
    // A port that went away is reported as gone until it is heard again.
    const bool gone = state_ == State::PortGone;
    Close();
    const std::optional<PortPair> pair = pair_();
    portName_ = pair ? pair->Input : std::string();
    if (!pair) {
        SetState(State::NotFound);
        return;
    }
    if (!midi_) midi_ = &midiSource_();
    const auto find = [&] {
        int port = -1;
        for (int i = 0, count = midi_->InputCount(); i < count && port < 0; ++i)
            if (SamePort(pair->Input, midi_->InputName(i))) port = i;
        return port;
    };
    int port = find();
    // No port at all: the connection to a MIDI server that was restarted is
    // dead until it is made afresh.
    if (port < 0 && midi_->InputCount() == 0 && midi_->Reopen()) port = find();
    if (port < 0) {
        SetState(gone ? State::PortGone : State::PortMissing);
        return;
    }
    portName_ = midi_->InputName(port);
    InputQueue* queue = queue_.get();
    // The MIDI thread's whole share: one store into a preallocated slot.
    if (!midi_->OpenInput(port, [queue](PackedMessage message) { queue->Push(message, SteadyNanoseconds()); })) {
        SetState(State::OpenFailed);
        return;
    }
    open_ = true;
    timer_.start();
    watch_.start();
    SetState(State::Listening);
}

int DeviceInput::ListedPort() {
    for (int i = 0, count = midi_->InputCount(); i < count; ++i)
        if (midi_->InputName(i) == portName_) return i;
    return -1;
}

void DeviceInput::Watch() {
    if (!open_) return;
    const int port = ListedPort();
    if (port < 0) {
        Close();
        SetState(State::PortGone);
        return;
    }
    if (!midi_->InputConnected()) Reconnect(port);
}

// The port went away and came back between two looks at the list: the same
// name, but the connection is gone. The input is opened on it again; what
// came in before still counts.
void DeviceInput::Reconnect(int port) {
    midi_->CloseInput();
    Drain();
    InputQueue* queue = queue_.get();
    if (midi_->OpenInput(port, [queue](PackedMessage message) { queue->Push(message, SteadyNanoseconds()); })) return;
    open_ = false;
    timer_.stop();
    watch_.stop();
    SetState(State::PortGone);
}

void DeviceInput::Close() {
    if (open_) {
        midi_->CloseInput();
        open_ = false;
        timer_.stop();
        watch_.stop();
        Drain();  // what came in before the close still counts
    }
    SetState(State::Closed);
}

void DeviceInput::Drain() {
    batch_.clear();
    queue_->Drain([this](const TimedMessage& message) { batch_.push_back(message); });
    if (!batch_.empty() && OnBatch) OnBatch(batch_);
}

void DeviceInput::SetState(State state) {
    const bool failed = state == State::NotFound || state == State::PortMissing || state == State::OpenFailed ||
                        state == State::PortGone;
    if (failed)
        retry_.start();
    else
        retry_.stop();
    if (state == state_) return;
    state_ = state;
    if (OnStateChange) OnStateChange();
}

}  // namespace nubi
