#pragma once

#include "device/DeviceLink.h"
#include "device/InputQueue.h"
#include "device/MidiSystem.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace nubi {

// The device's input port held open between transfers, for listening only:
// nothing is ever sent. The MIDI thread stores each message in a lock-free
// queue; a timer on the GUI thread hands what came in to OnBatch in one go.
class DeviceInput : public QObject {
    Q_OBJECT

public:
    enum class State {
        Closed,       // nobody listens
        Listening,    // open on the remembered input
        NotFound,     // no device found yet: nothing remembered
        PortMissing,  // the remembered input is not listed
        OpenFailed,   // listed, but it did not open
        Suspended,    // a transfer has the ports
        PortGone,     // was listening, and the port went away
    };

    // `midi` is asked for at the first open; `pair` gives the remembered pair.
    DeviceInput(std::function<MidiSystem&()> midi, std::function<std::optional<PortPair>()> pair,
                QObject* parent = nullptr);
    ~DeviceInput() override;

    // Someone wants to listen (or no longer): opens or closes the port.
    void SetWanted(bool wanted);

    // Around a transfer, which opens and closes the ports itself: the input
    // is let go before and taken again after, if still wanted.
    void Suspend();
    void Resume();

    State CurrentState() const { return state_; }
    // The input's name while listening, else the remembered one (or empty).
    const std::string& PortName() const { return portName_; }
    std::uint64_t Dropped() const { return queue_->Dropped(); }

    // Hands everything that came in to OnBatch; the timer's work, also
    // callable directly.
    void Drain();

    // What came in since the last batch, oldest first; the span lives until
    // the handler returns.
    std::function<void(std::span<const TimedMessage>)> OnBatch;
    // After every change of CurrentState().
    std::function<void()> OnStateChange;

    // How often the GUI thread looks into the queue while listening.
    static constexpr int DrainIntervalMs = 10;
    // How often a wanted input that could not be opened is tried again, so
    // that a device plugged in later is heard without another command.
    static constexpr int RetryIntervalMs = 2000;
    // How often, while listening, the port list is looked at for the port
    // going away (unplugged, the MIDI server restarted), and the input for
    // a connection lost to a port that went and came back in between.
    // RtMidi tells no port changes, so the list is polled.
    static constexpr int WatchIntervalMs = 250;

private:
    void Open();
    void Close();
    // Where the input that is open is listed under its name; -1 once it is not.
    int ListedPort();
    void Watch();
    void Reconnect(int port);
    void SetState(State state);

    std::function<MidiSystem&()> midiSource_;
    std::function<std::optional<PortPair>()> pair_;
    MidiSystem* midi_ = nullptr;
    std::unique_ptr<InputQueue> queue_;
    std::vector<TimedMessage> batch_;
    QTimer timer_;
    QTimer retry_;
    QTimer watch_;
    bool wanted_ = false;
    bool suspended_ = false;
    bool open_ = false;
    State state_ = State::Closed;
    std::string portName_;
};

}  // namespace nubi
