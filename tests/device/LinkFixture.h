#pragma once

#include "device/DeviceLink.h"
#include "device/ProtocolMessages.h"
#include "device/sim/InProcessMidi.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace nubi {

// What a transfer did to the progress bar and how long it meant to sleep.
struct LinkRecorder {
    std::vector<int> Sleeps;
    std::vector<std::pair<bool, int>> Progress;

    void Attach(DeviceLink& link) {
        link.Sleep = [this](int milliseconds) { Sleeps.push_back(milliseconds); };
        link.Progress = [this](bool visible, int percent) { Progress.emplace_back(visible, percent); };
    }
    void Clear() {
        Sleeps.clear();
        Progress.clear();
    }
    int SleepsOf(int milliseconds) const {
        int count = 0;
        for (int sleep : Sleeps) count += sleep == milliseconds ? 1 : 0;
        return count;
    }
};

// A link that has found the in-process device, with its logs cleared. The
// search tries one pair at a time, so that the device's reply count at the
// start of a transfer is the same whatever the search does.
class ConnectedLink {
public:
    explicit ConnectedLink(InProcessMidi::Layout layout = {.OneInputOnly = true})
        : Midi(std::move(layout)), Link(Midi) {
        Recorder.Attach(Link);
    }

    void Connect() {
        ASSERT_EQ(Link.DetectDevice(static_cast<std::int32_t>(IdentifyAnswer)), 0);
        Midi.ClearLogs();
        Recorder.Clear();
    }

    InProcessMidi Midi;
    DeviceLink Link;
    LinkRecorder Recorder;
};

}  // namespace nubi
