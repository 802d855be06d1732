#pragma once

#include "device/MidiSystem.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class RtMidiIn;
class RtMidiOut;

namespace nubi {

// The system's MIDI ports through RtMidi. On Linux the ALSA sequencer when
// one answers, else a running JACK server; on Windows the multimedia MIDI
// functions; on macOS CoreMIDI. With no MIDI at all it has no ports, prints
// nothing and throws nothing. No RtMidi exception leaves this class.
class RtMidiSystem : public MidiSystem {
public:
    enum class Api { Automatic, Alsa, Jack, WindowsMM, CoreMidi, None };

    // `clientName` names our clients; ports whose client name starts with it
    // are our own and are left out of the port lists.
    explicit RtMidiSystem(Api api = Api::Automatic, std::string clientName = "Nubi Editor");
    ~RtMidiSystem() override;

    RtMidiSystem(const RtMidiSystem&) = delete;
    RtMidiSystem& operator=(const RtMidiSystem&) = delete;

    // The API in use; None when the wanted one did not answer.
    Api CurrentApi() const { return api_; }
    static const char* ApiName(Api api);

    // Quiet probes: true when the ALSA sequencer opens / a JACK server runs
    // (never starts one).
    static bool AlsaAnswers();
    static bool JackAnswers();

    // The counts enumerate the ports afresh and remember their names; the
    // opens look the remembered name up again, since port numbers shift when
    // other clients come and go.
    int OutputCount() override;
    int InputCount() override;
    std::string OutputName(int port) override;
    std::string InputName(int port) override;

    bool OpenOutput(int port) override;
    bool OpenInput(int port, InputCallback callback) override;
    void CloseOutput() override;
    // Waits for a callback that is running to return: never call it from
    // the callback.
    void CloseInput() override;
    bool IsOutputOpen() const override;
    bool IsInputOpen() const override;
    // On JACK and ALSA: whether our input is still among the connections
    // (on ALSA the read subscribers) of the port it was opened on. Elsewhere,
    // and whenever that cannot be asked, true.
    bool InputConnected() override;

    bool Send(PackedMessage message) override;

    // One more client per listener, each with its own input port.
    bool ListensToMany() const override { return api_ != Api::None; }
    bool OpenListener(int port, InputCallback callback) override;
    void CloseListeners() override;

    bool Available() const override { return api_ != Api::None; }
    // The API asked for, or on Linux "ALSA or JACK" when chosen automatically.
    std::string SystemName() const override;

    // Closes both clients and opens new ones with the API asked for at
    // construction, chosen afresh. False when no MIDI system answers.
    bool Reopen() override;

    // Opens a virtual output and input port that other programs connect to
    // (ALSA, JACK, CoreMIDI; not the Windows multimedia functions).
    bool OpenVirtualPorts(const std::string& outputName, const std::string& inputName, InputCallback callback);

private:
    struct Listener;
    static void DeliverToListener(double timeStamp, std::vector<unsigned char>* message, void* listener);
    static void Deliver(double timeStamp, std::vector<unsigned char>* message, void* self);
    std::vector<std::string> ListPorts(bool outputs) const;
    int FindPort(bool outputs, const std::string& name) const;
    bool IsOwnPort(const std::string& name) const;
    bool JackInputConnected();
    bool AlsaInputConnected();
    void CloseAlsaWatch();
    void Connect();
    void Disconnect();

    Api api_ = Api::None;
    std::string clientName_;
    Api wanted_;
    std::unique_ptr<RtMidiOut> out_;
    std::unique_ptr<RtMidiIn> in_;
    std::vector<std::string> outputNames_;
    std::vector<std::string> inputNames_;
    // RtMidi does not count a virtual port as open on every API.
    bool virtualOutput_ = false;
    bool virtualInput_ = false;

    InputCallback callback_;
    // The name of the port the input was opened on.
    std::string inputPort_;
    // Deliver runs callback_ only while inputLive_ is set; CloseInput clears
    // it and waits until no delivery is inside, so callback_ can be replaced.
    std::atomic<bool> inputLive_{false};
    std::atomic<int> delivering_{0};
    std::atomic<bool> outputFailed_{false};
    // On JACK a client of our own (jack_client_t*) that sets jackLost_ when
    // the server shuts down; RtMidi's clients are then dead and must not be
    // touched again.
    std::vector<std::unique_ptr<Listener>> listeners_;
    void* jackWatch_ = nullptr;
    std::atomic<bool> jackLost_{false};
    // On ALSA a sequencer handle of our own (snd_seq_t*) for asking who is
    // subscribed to the input's port; opened at the first look, kept while
    // the input stays open.
    void* alsaWatch_ = nullptr;
};

}  // namespace nubi
