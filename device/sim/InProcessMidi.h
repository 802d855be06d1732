#pragma once

#include "device/MidiSystem.h"
#include "device/sim/DeviceModel.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace nubi {

// A MIDI system with a simulated device behind one output/input pair, and
// optionally a second device and pairs that echo everything back, as a MIDI
// through port does; nothing answers on the other ports. Replies come back
// either at once on the sending thread, or from a second thread after a
// delay, as a real MIDI layer would deliver them. Records what was sent and
// which ports were opened, for tests.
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
        // Added to ReplyDelay for the answers to an identify challenge.
        std::chrono::microseconds IdentifyReplyDelay{0};
        // A loaded computer: one reply in LoadDelayOneIn is held back a
        // random time up to LoadDelayUpTo, the others up to a thousandth of it;
        // the order of the replies holds. Needs ThreadedReplies.
        std::chrono::milliseconds LoadDelayUpTo{0};
        int LoadDelayOneIn = 32;
        unsigned LoadSeed = 1;
        // Output/input pairs that send every message straight back.
        std::vector<std::pair<int, int>> EchoPairs{};
        // Output/input pairs that echo the identify request but answer it
        // with something else, as another vendor's instrument might.
        std::vector<std::pair<int, int>> WrongAnswerPairs{};
        // A second device, which answers as the first one does (-1: none).
        int SecondDeviceOutput = -1;
        int SecondDeviceInput = -1;
        // Port names; ports beyond these are named after what is behind them
        // ("Nubi Device:...", "Midi Through:...", "Silent Out 2:..."), the two
        // ports of a device or an echo pair in one client.
        std::vector<std::string> OutputNames{};
        std::vector<std::string> InputNames{};
        // A MIDI layer that holds only one input at a time.
        bool OneInputOnly = false;
    };

    InProcessMidi() : InProcessMidi(Layout{}) {}
    explicit InProcessMidi(Layout layout);
    ~InProcessMidi() override;
    InProcessMidi(const InProcessMidi&) = delete;
    InProcessMidi& operator=(const InProcessMidi&) = delete;

    DeviceModel& Model() { return model_; }

    int OutputCount() override;
    int InputCount() override;
    std::string OutputName(int port) override;
    std::string InputName(int port) override;
    bool OpenOutput(int port) override;
    bool OpenInput(int port, InputCallback callback) override;
    void CloseOutput() override;
    void CloseInput() override;
    bool IsOutputOpen() const override { return output_ >= 0; }
    bool IsInputOpen() const override;
    bool InputConnected() override;
    bool Send(PackedMessage message) override;
    bool ListensToMany() const override { return !layout_.OneInputOnly; }
    bool OpenListener(int port, InputCallback callback) override;
    void CloseListeners() override;
    // Comes back from LoseConnection with no port open; false, doing
    // nothing, while the connection is whole.
    bool Reopen() override;

    // After `count` more accepted messages every send fails (-1: never).
    void FailSendsAfter(int count) { sendsLeft_ = count; }

    // As when the device is unplugged and plugged in again: its ports (the
    // last output and input) are not listed meanwhile, and an input that was
    // open on it hears nothing more until it is opened again.
    void Unplug();
    void Plug();

    // As when the MIDI server restarts: the open ports stop working and no
    // ports are listed or open until Reopen.
    void LoseConnection();
    // The server stopped: lost as above, and Reopen fails until it starts.
    void StopServer();
    void StartServer() { serverDown_ = false; }
    int Reopens() const { return reopens_; }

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
    // Accepted messages sent on this output.
    int SentOn(int output) const;
    // Accepted messages on this output whose status byte is `status`.
    int SentOn(int output, std::uint8_t status) const;
    // Opens and closes in order: "open out 1", "open in 0 failed", "close in 0", ...
    const std::vector<std::string>& PortLog() const { return portLog_; }
    void ClearLogs();

    int OpenOutputPort() const { return output_; }
    int OpenInputPort() const;

private:
    struct Pending {
        std::chrono::steady_clock::time_point due;
        PackedMessage message;
        int input;
    };

    void Deliver(PackedMessage message, int input);
    // To the open input and every listener on `input`; under mutex_ when threaded.
    void Hand(PackedMessage message, int input);
    void DeliverLoop();
    int EchoInputOf(int output) const;

    Layout layout_;
    DeviceModel model_;
    DeviceModel second_;
    int output_ = -1;
    int sendsLeft_ = -1;
    bool lost_ = false;
    bool unplugged_ = false;
    bool serverDown_ = false;
    bool staleInput_ = false;
    int reopens_ = 0;
    std::chrono::microseconds extraDelay_{0};
    std::vector<SentMessage> sent_;
    std::vector<std::string> portLog_;

    // The input side is shared with the delivering thread.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    int input_ = -1;
    InputCallback callback_;
    std::vector<std::pair<int, InputCallback>> listeners_;
    std::deque<Pending> pending_;
    std::minstd_rand random_;
    std::chrono::steady_clock::time_point lastDue_{};
    bool stopping_ = false;
    std::thread deliverer_;
};

}  // namespace nubi
