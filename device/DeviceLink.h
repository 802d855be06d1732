#pragma once

#include "device/DeviceImage.h"
#include "device/MidiSystem.h"
#include "device/ReplyRing.h"

#include <chrono>
#include <cstdint>
#include <functional>

namespace nubi {

// Sleeps for at least `milliseconds`, and not much longer: the write's pacing.
void PauseAtLeast(int milliseconds);

// The editor's side of the device protocol: finding the device among the
// MIDI ports, then reading or writing its image. Every operation runs to the
// end on the calling thread and returns 0 for success, 1 for failure.
class DeviceLink {
public:
    explicit DeviceLink(MidiSystem& midi);
    ~DeviceLink();
    DeviceLink(const DeviceLink&) = delete;
    DeviceLink& operator=(const DeviceLink&) = delete;

    ReplyRing& Ring() { return ring_; }

    // Tries every output/input pair, output-major, with the identify
    // exchange. On 0 the answering pair stays open for the transfers.
    int DetectDevice(std::int32_t expectedAnswer);

    // Requests all 1012 image bytes and stores those below `length`.
    int ReadDeviceData(std::int32_t length, TransferBuffer& buffer);

    // Sends buffer positions 0..length-1 in 512-message blocks.
    int WriteDeviceData(std::int32_t length, const TransferBuffer& buffer);

    // The progress bar: shown with a percent 1..100 for every byte moved,
    // and hidden (visible false, the last percent) when a transfer returns.
    std::function<void(bool visible, int percent)> Progress = [](bool, int) {};

    // The write's pacing.
    std::function<void(int milliseconds)> Sleep = &PauseAtLeast;

    // A transfer's wait times out only after ReplyPollLimit polls and at
    // least this long, however fast the processor polls.
    static constexpr std::chrono::milliseconds TransferWaitAtLeast{250};

private:
    bool Identified(std::int32_t saved, std::int32_t expectedAnswer) const;
    bool AwaitTransferReply(std::int32_t saved, int count) const;
    void ShowProgress(int percent);
    void HideProgress();
    void Pause(int milliseconds);

    MidiSystem& midi_;
    ReplyRing ring_;
    int percent_ = 0;
};

}  // namespace nubi
