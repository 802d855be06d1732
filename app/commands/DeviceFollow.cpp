/*
 * Decides when the device's input is listened to and turns each batch of messages into monitor
 * entries and at most one selection. SetFollowing and the monitor's visibility both feed
 * UpdateWanted, which opens or closes the input. Batches come back through Take, which looks up
 * each message's control in the current scene, and Select then limits how often the selection
 * moves. State changes of the input reach the monitor through ShowStatus.
 */
#include "app/commands/DeviceFollow.h"

#include "scene/MessageLookup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>

#include <chrono>

namespace nubi {

DeviceFollow::DeviceFollow(const SceneDocument& document, const NoteNames& notes, Prompts& prompts, QWidget* window,
                           Hooks hooks)
    : document_(document),
      notes_(notes),
      prompts_(prompts),
      window_(window),
      hooks_(std::move(hooks)),
      input_(hooks_.midi, hooks_.pair) {
    entries_.reserve(InputQueue::Capacity);
    input_.OnBatch = [this](std::span<const TimedMessage> messages) { Take(messages); };
    input_.OnStateChange = [this] { ShowStatus(); };
    selectPause_.setInterval(SelectIntervalMs);
    selectPause_.setSingleShot(true);
    // Every selection starts this pause; when it ends, the entry that arrived last in the meantime
    // gets its turn.
    connect(&selectPause_, &QTimer::timeout, this, &DeviceFollow::SelectWaiting);
}

// The monitor goes first, while what it calls back into still exists.
DeviceFollow::~DeviceFollow() {
    if (monitor_) monitor_->OnVisibility = nullptr;
    monitor_.reset();
    // The input is destroyed after this body and after entries_ and monitor_, and closing it
    // drains the queue and changes its state. With the handlers still set, that would run Take and
    // ShowStatus on members already gone.
    input_.OnBatch = nullptr;
    input_.OnStateChange = nullptr;
}

void DeviceFollow::SetFollowing(bool on, bool tell) {
    following_ = on;
    // A leftover entry could otherwise be selected if following is turned on again before the
    // pause ends.
    if (!on) waitingEntry_.reset();
    // Opening happens within this call, so the state and port name read below already tell how it
    // went.
    UpdateWanted();
    if (!on || !tell) return;
    const QString port = QString::fromStdString(input_.PortName());
    QString problem;
    switch (input_.CurrentState()) {
    case DeviceInput::State::NotFound:
        problem = QCoreApplication::translate("nubi::DeviceFollow", "No device has been found yet.");
        break;
    case DeviceInput::State::PortMissing:
        problem =
            QCoreApplication::translate("nubi::DeviceFollow", "The device's input \"%1\" is not there.").arg(port);
        break;
    case DeviceInput::State::OpenFailed:
        problem =
            QCoreApplication::translate("nubi::DeviceFollow", "The device's input \"%1\" did not open.").arg(port);
        break;
    case DeviceInput::State::PortGone:
        problem = QCoreApplication::translate("nubi::DeviceFollow", "The device's port is gone.");
        break;
    // None of these is a failure to report: a suspended input opens again by itself on Resume.
    case DeviceInput::State::Closed:
    case DeviceInput::State::Listening:
    case DeviceInput::State::Suspended: return;
    }
    prompts_.Message(
        window_, Prompts::Kind::Information, QCoreApplication::translate("nubi::DeviceFollow", "Information"),
        problem + QCoreApplication::translate("nubi::DeviceFollow",
                                              " Follow Device listens once Read or Send Scene Data has found it."),
        Prompts::Buttons::Ok);
}

void DeviceFollow::ShowMonitor() {
    if (!monitor_) {
        monitor_ = std::make_unique<MidiMonitor>(notes_, window_);
        monitor_->OnVisibility = [this](bool visible) {
            monitorShown_ = visible;
            UpdateWanted();
        };
    }
    monitor_->show();
    monitor_->raise();
    monitor_->activateWindow();
    // If following already had the input open, its state does not change here and OnStateChange
    // stays silent, so a new monitor gets its status line from this call.
    ShowStatus();
}

void DeviceFollow::UpdateWanted() { input_.SetWanted(following_ || monitorShown_); }

void DeviceFollow::Take(std::span<const TimedMessage> messages) {
    const SceneRecord& record = document_.Current();
    const auto scene = static_cast<std::int8_t>(document_.CurrentScene);
    // Arrival times are on the steady clock; the monitor shows the wall clock.
    const qint64 wallNow = QDateTime::currentMSecsSinceEpoch();
    const std::int64_t steadyNow =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    std::optional<int> last;
    entries_.clear();
    for (const TimedMessage& message : messages) {
        // The first byte sits lowest: 0x403C90 gives 0x90, 0x3C, 0x40.
        const MessageBytes bytes{static_cast<std::uint8_t>(message.Message),
                                 static_cast<std::uint8_t>(message.Message >> 8),
                                 static_cast<std::uint8_t>(message.Message >> 16)};
        const std::optional<int> control = ControlOfMessage(record, bytes);
        if (control) last = control;
        // The message's age is taken off the wall time: one that arrived 25,000,000 ns ago is
        // stamped 25 ms before wallNow. A control of -1 marks a message that matches none in this
        // scene.
        entries_.push_back({wallNow - (steadyNow - message.Nanoseconds) / 1'000'000, message.Message, scene,
                            static_cast<std::int8_t>(control.value_or(-1))});
    }
    if (monitor_ && monitorShown_) {
        monitor_->Add(entries_);
        // A growing drop count is no state change, so it is looked for with each batch.
        if (input_.Dropped() != droppedShown_) ShowStatus();
    }
    // Only the last control of a batch counts.
    if (following_ && last) Select(*last);
}

void DeviceFollow::Select(int entry) {
    // The newest entry replaces the one waiting. If 3, 5 and 7 come within 100 ms, 3 is selected
    // at once, 5 is skipped and 7 follows when the pause ends.
    if (selectPause_.isActive()) {
        waitingEntry_ = entry;
        return;
    }
    // Cleared before the check below, so an entry turned away by a dialog is dropped, not tried
    // again later.
    waitingEntry_.reset();
    // Not under a modal dialog, whose question may be about the selection.
    if (QApplication::activeModalWidget() || entry == hooks_.selectedEntry()) return;
    hooks_.selectEntry(entry);
    selectPause_.start();
}

void DeviceFollow::SelectWaiting() {
    if (!following_ || !waitingEntry_) return;
    const int entry = *waitingEntry_;
    // The single-shot timer is no longer active here, so Select goes through and starts the next
    // pause.
    Select(entry);
}

QString DeviceFollow::StatusText() const {
    const QString port = QString::fromStdString(input_.PortName());
    QString text;
    switch (input_.CurrentState()) {
    case DeviceInput::State::Listening:
        text = QCoreApplication::translate("nubi::DeviceFollow", "Listening to \"%1\".").arg(port);
        break;
    case DeviceInput::State::Closed: text = QCoreApplication::translate("nubi::DeviceFollow", "Not listening."); break;
    case DeviceInput::State::NotFound:
        text = QCoreApplication::translate(
            "nubi::DeviceFollow", "Not listening: no device has been found yet; Read or Send Scene Data finds it.");
        break;
    case DeviceInput::State::PortMissing:
        text =
            QCoreApplication::translate("nubi::DeviceFollow", "Not listening: the device's input \"%1\" is not there.")
                .arg(port);
        break;
    case DeviceInput::State::OpenFailed:
        text =
            QCoreApplication::translate("nubi::DeviceFollow", "Not listening: the device's input \"%1\" did not open.")
                .arg(port);
        break;
    case DeviceInput::State::Suspended:
        text = QCoreApplication::translate("nubi::DeviceFollow", "Not listening while a transfer runs.");
        break;
    case DeviceInput::State::PortGone:
        text = QCoreApplication::translate("nubi::DeviceFollow", "Not listening: the device's port is gone.");
        break;
    }
    if (const std::uint64_t dropped = input_.Dropped(); dropped > 0)
        text += QCoreApplication::translate("nubi::DeviceFollow",
                                            " %1 messages came faster than the window could take them and were lost.")
                    .arg(dropped);
    return text;
}

void DeviceFollow::ShowStatus() {
    if (!monitor_) return;
    // Noted before the text is built: a message lost in between leaves the lower count here, and
    // the next batch shown refreshes the line.
    droppedShown_ = input_.Dropped();
    monitor_->SetStatus(StatusText());
}

}  // namespace nubi
