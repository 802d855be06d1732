#pragma once

#include "app/Prompts.h"
#include "app/commands/DeviceInput.h"
#include "app/windows/MidiMonitor.h"
#include "scene/NoteNames.h"
#include "scene/SceneRecord.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QWidget;

namespace nubi {

// Follow Device and the MIDI Monitor: while either wants it and no transfer
// runs, the device's input is listened to. Following selects the control of
// the current scene that sent a message; the monitor shows every message and
// what it means. Nothing is sent to the device.
class DeviceFollow : public QObject {
    Q_OBJECT

public:
    struct Hooks {
        std::function<MidiSystem&()> midi;              // made at the first listen
        std::function<std::optional<PortPair>()> pair;  // the remembered device pair
        std::function<int()> selectedEntry;             // the control list's entry
        std::function<void(int entry)> selectEntry;     // as a click on its caption
    };

    DeviceFollow(const SceneDocument& document, const NoteNames& notes, Prompts& prompts, QWidget* window, Hooks hooks);
    ~DeviceFollow() override;

    // `tell`: the user turned it on, so a device that cannot be listened to
    // is reported (at start-up it just waits for one).
    void SetFollowing(bool on, bool tell);
    bool Following() const { return following_; }

    void ShowMonitor();
    MidiMonitor* Monitor() const { return monitor_.get(); }
    DeviceInput& Input() { return input_; }

    // Around a transfer.
    void Suspend() { input_.Suspend(); }
    void Resume() { input_.Resume(); }

    // One batch from the input: described for the monitor, and the last
    // control that sent one of them selected when following.
    void Take(std::span<const TimedMessage> messages);

    // The monitor's line about the input.
    QString StatusText() const;

    // A selection follows the device at once, and then at most this often:
    // loading a panel a hundred times a second shows nobody anything.
    static constexpr int SelectIntervalMs = 100;

private:
    void UpdateWanted();
    void ShowStatus();
    void Select(int entry);
    void SelectWaiting();

    const SceneDocument& document_;
    const NoteNames& notes_;
    Prompts& prompts_;
    QWidget* window_;
    Hooks hooks_;
    DeviceInput input_;
    std::unique_ptr<MidiMonitor> monitor_;
    std::vector<MonitorEntry> entries_;
    QTimer selectPause_;
    std::optional<int> waitingEntry_;
    bool following_ = false;
    bool monitorShown_ = false;
    std::uint64_t droppedShown_ = 0;
};

// Following lets the device's input go while a transfer has the ports, and
// takes it again afterwards, however the transfer ends.
class TransferRuns {
public:
    explicit TransferRuns(DeviceFollow& follow) : follow_(follow) { follow_.Suspend(); }
    ~TransferRuns() { follow_.Resume(); }
    TransferRuns(const TransferRuns&) = delete;
    TransferRuns& operator=(const TransferRuns&) = delete;

private:
    DeviceFollow& follow_;
};

}  // namespace nubi
