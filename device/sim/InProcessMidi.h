#pragma once

#include "device/MidiSystem.h"
#include "device/sim/DeviceModel.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nubi {

// A MIDI system with a simulated device behind one output/input pair and
// nothing behind the other ports. Replies come back either at once on the
// sending thread, or from a second thread after a delay, as a real MIDI
// layer would deliver them. Records what was sent and which ports were
// opened, for tests.
class InProcessMidi : public MidiSystem {
public:
    struct Layout {
        int Outputs = 1;
        int Inputs = 1;
        int DeviceOutput = 0;
        int DeviceInput = 0;
        std::vector<int> UnopenableOutputs{};
        std::vector<int> UnopenableInputs{};
        // Outputs that open but refuse every message.
        std::vector<int> BrokenOutputs{};
        // Replies go out from a second thread, each this long after the
        // device made it.
        bool ThreadedReplies = false;
        std::chrono::microseconds ReplyDelay{0};
    };

    InProcessMidi() : InProcessMidi(Layout{}) {}
    explicit InProcessMidi(Layout layout);
    ~InProcessMidi() override;
    InProcessMidi(const InProcessMidi&) = delete;
    InProcessMidi& operator=(const InProcessMidi&) = delete;

    DeviceModel& Model() { return model_; }

    int OutputCount() override { return layout_.Outputs; }
    int InputCount() override { return layout_.Inputs; }
    std::string OutputName(int port) override;
    std::string InputName(int port) override;
    bool OpenOutput(int port) override;
    bool OpenInput(int port, InputCallback callback) override;
    void CloseOutput() override;
    void CloseInput() override;
    bool IsOutputOpen() const override { return output_ >= 0; }
    bool IsInputOpen() const override;
    bool Send(PackedMessage message) override;

    // After `count` more accepted messages every send fails (-1: never).
    void FailSendsAfter(int count) { sendsLeft_ = count; }

    struct SentMessage {
        int Output;
        PackedMessage Message;
        bool Accepted;
        bool operator==(const SentMessage&) const = default;
    };
    // Every send attempt, accepted or not, on whatever output was open (-1: none).
    const std::vector<SentMessage>& Sent() const { return sent_; }
    // The messages that reached the device, in order.
    std::vector<PackedMessage> SentToDevice() const;
    // Opens and closes in order: "open out 1", "open in 0 failed", "close in 0", ...
    const std::vector<std::string>& PortLog() const { return portLog_; }
    void ClearLogs();

    int OpenOutputPort() const { return output_; }
    int OpenInputPort() const;

private:
    struct Pending {
        std::chrono::steady_clock::time_point due;
        PackedMessage message;
    };

    void Deliver(PackedMessage message);
    void DeliverLoop();
    bool DeviceListening() const { return input_ == layout_.DeviceInput && callback_; }

    Layout layout_;
    DeviceModel model_;
    int output_ = -1;
    int sendsLeft_ = -1;
    std::vector<SentMessage> sent_;
    std::vector<std::string> portLog_;

    // The input side is shared with the delivering thread.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    int input_ = -1;
    InputCallback callback_;
    std::deque<Pending> pending_;
    bool stopping_ = false;
    std::thread deliverer_;
};

}  // namespace nubi
