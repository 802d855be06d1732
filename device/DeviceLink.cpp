#include "device/DeviceLink.h"

#include "device/ProtocolMessages.h"

#include <thread>

namespace nubi {

namespace {

constexpr int LastAcceptedRetry = 9;
constexpr int RetryCount = 101;
constexpr int ReadRequestCount = static_cast<int>(DeviceImageSize);
constexpr int WriteBlockSize = 512;
constexpr int WriteLongPausePosition = 510;
constexpr int WriteLongPause = 1000;
constexpr int WriteMessagePause = 2;

// Lengths beyond the transfer buffer would send or store bytes that are not
// there, and a length below 1 leaves the write no block to send.
bool LengthFits(std::int32_t length) { return length >= 1 && length <= static_cast<std::int32_t>(TransferBufferSize); }

// Hides the progress bar on every way out of a transfer.
class ProgressHider {
public:
    explicit ProgressHider(std::function<void()> hide) : hide_(std::move(hide)) {}
    ~ProgressHider() { hide_(); }
    ProgressHider(const ProgressHider&) = delete;
    ProgressHider& operator=(const ProgressHider&) = delete;

private:
    std::function<void()> hide_;
};

}  // namespace

// A plain sleep overshoots by the system's timer slack, some 50 to 100 us,
// which over the 1024 pauses of a write adds several percent to its three
// seconds. Sleep most of the pause, then yield until its end.
void PauseAtLeast(int milliseconds) {
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::microseconds WakeEarly{300};
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);
    std::this_thread::sleep_until(end - WakeEarly);
    while (Clock::now() < end) std::this_thread::yield();
}

DeviceLink::DeviceLink(MidiSystem& midi) : midi_(midi) {}

// The input callback refers to this link's ring, so the input must not
// outlive it.
DeviceLink::~DeviceLink() {
    if (midi_.IsInputOpen()) midi_.CloseInput();
}

bool DeviceLink::Identified(std::int32_t saved, std::int32_t expectedAnswer) const {
    return ring_.WaitForArrivals(saved, 2) && ring_.Slot(saved) == CmdIdentify &&
           ring_.Slot(saved + 1) == static_cast<PackedMessage>(expectedAnswer);
}

int DeviceLink::DetectDevice(std::int32_t expectedAnswer) {
    const int outputs = midi_.OutputCount();
    const int inputs = midi_.InputCount();
    for (int output = 0; output < outputs; ++output) {
        if (midi_.IsOutputOpen()) midi_.CloseOutput();
        if (!midi_.OpenOutput(output)) continue;
        for (int input = 0; input < inputs; ++input) {
            if (midi_.IsInputOpen()) midi_.CloseInput();
            if (!midi_.OpenInput(input, [this](PackedMessage message) { ring_.MidiInCallback(message); })) continue;
            if (!midi_.Send(CmdIdentify)) continue;
            const std::int32_t saved = ring_.ReplyIndex();
            if (!midi_.Send(IdentifyChallenge)) continue;
            if (Identified(saved, expectedAnswer)) return 0;
            // A device that is still busy gets more chances, but one that
            // only answers after many of them is not trusted on this pair.
            for (int retry = 0; retry < RetryCount; ++retry) {
                if (!midi_.Send(CmdIdentify) || !midi_.Send(IdentifyChallenge)) continue;
                if (!Identified(saved, expectedAnswer)) continue;
                if (retry <= LastAcceptedRetry) return 0;
                break;
            }
        }
    }
    midi_.Send(CmdEnd);
    return 1;
}

bool DeviceLink::AwaitTransferReply(std::int32_t saved, int count) const {
    return ring_.WaitForArrivals(saved, count, TransferWaitAtLeast);
}

void DeviceLink::ShowProgress(int percent) {
    percent_ = percent;
    if (Progress) Progress(true, percent);
}

void DeviceLink::HideProgress() {
    if (Progress) Progress(false, percent_);
}

void DeviceLink::Pause(int milliseconds) {
    if (Sleep) Sleep(milliseconds);
}

int DeviceLink::ReadDeviceData(std::int32_t length, TransferBuffer& buffer) {
    const ProgressHider hider([this] { HideProgress(); });
    if (!LengthFits(length)) return 1;

    const std::int32_t saved = ring_.ReplyIndex();
    if (!midi_.Send(CmdBeginRead)) return 1;
    // The echo and one more message; only the echo is looked at.
    if (!AwaitTransferReply(saved, 2) || ring_.Slot(saved) != CmdBeginRead) return 1;
    ring_.ResetIndex();

    for (int position = 0; position < ReadRequestCount; ++position) {
        if (!midi_.Send(CmdNextByte)) return 1;
        // With the index back at 0, one arrival is ReplyIndex >= 1.
        if (!AwaitTransferReply(0, 1)) return 1;
        ring_.ResetIndex();
        if (position < length) buffer[static_cast<std::size_t>(position)] = DecodeReply(ring_.Slot(0));
        ShowProgress(position * 100 / ReadRequestCount + 1);
    }
    return midi_.Send(CmdEnd) ? 0 : 1;
}

int DeviceLink::WriteDeviceData(std::int32_t length, const TransferBuffer& buffer) {
    const ProgressHider hider([this] { HideProgress(); });
    if (!LengthFits(length)) return 1;

    std::int32_t expected = ring_.ReplyIndex();
    const int blocks = (length + WriteBlockSize - 1) / WriteBlockSize;
    const int messages = WriteBlockSize * blocks;
    const auto replyIs = [&](PackedMessage reply) {
        if (!AwaitTransferReply(expected, 1) || ring_.Slot(expected) != reply) return false;
        expected = (expected + 1) % ReplySlotCount;
        return true;
    };

    if (!midi_.Send(CmdBeginWrite) || !midi_.Send(BlockCountMessage(static_cast<std::uint8_t>(blocks)))) return 1;
    if (!replyIs(CmdBeginWrite)) return 1;

    for (int position = 0; position < messages; ++position) {
        PackedMessage message = PaddingMessage;
        if (position < length) {
            if (position == WriteLongPausePosition) Pause(WriteLongPause);
            message = DataMessage(buffer[static_cast<std::size_t>(position)]);
        }
        const bool sent = midi_.Send(message);
        Pause(WriteMessagePause);
        if (!sent) return 1;
        ShowProgress(position * 100 / messages + 1);
        const bool blockDone = (position + 1) % WriteBlockSize == 0;
        if (blockDone && position + 1 < messages && !replyIs(CmdBeginRead)) return 1;
    }
    return replyIs(CmdEnd) ? 0 : 1;
}

}  // namespace nubi
