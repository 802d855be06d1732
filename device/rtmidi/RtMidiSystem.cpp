/*
 * Connects to one MIDI layer through RtMidi and passes packed short messages in and out. Connect
 * picks a layer that answers and makes one output and one input client; Reopen drops them and
 * connects anew. Port numbers refer to the filtered name lists that OutputCount and InputCount
 * store, so a count has to come before a name lookup or an open. Messages arrive on the library's
 * thread, and closing an input waits for a running callback. Once a JACK server is lost, jackLost_
 * makes listing, sending and closing leave its clients alone.
 */
#include "device/rtmidi/RtMidiSystem.h"

#include <RtMidi.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <alsa/asoundlib.h>
#include <jack/jack.h>
#include <unistd.h>
#endif

namespace nubi {
namespace {

// Clients of a JACK server that went away cannot be destroyed (see
// Disconnect). They stay reachable here for the rest of the run, so that a
// leak checker tells them from real leaks.
void KeepForever(RtMidi* client) {
    static std::mutex guard;
    static auto* kept = new std::vector<RtMidi*>();
    const std::lock_guard lock(guard);
    if (client != nullptr) kept->push_back(client);
}

#if defined(__linux__)
void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}
void SilentJackMessage(const char*) {}

// Both libraries print to stderr by default (a missing sequencer, a server
// that is not running). The editor reports MIDI trouble only as "not found",
// so their messages are turned off for the whole program, once.
void SilenceMidiLibraries() {
    static std::once_flag once;
    std::call_once(once, [] {
        snd_lib_error_set_handler(&SilentAlsaError);
        jack_set_error_function(&SilentJackMessage);
        jack_set_info_function(&SilentJackMessage);
    });
}
#endif

#if defined(__linux__)
// Runs on a thread of the JACK library, so it does no more than set the flag; the cleanup is left
// to Disconnect.
void NoteJackShutdown(void* lost) { static_cast<std::atomic<bool>*>(lost)->store(true); }
#endif

// RtMidi prints its errors and warnings unless a callback takes them; with
// one set it no longer throws either, so the flag is how a failure shows.
void NoteError(RtMidiError::Type, const std::string&, void* flag) {
    // The input clients pass no flag: their errors end here, and OpenInput and OpenListener ask
    // isPortOpen instead.
    if (flag != nullptr) static_cast<std::atomic<bool>*>(flag)->store(true);
}

RtMidi::Api ToRtMidi(RtMidiSystem::Api api) {
    switch (api) {
    case RtMidiSystem::Api::Alsa: return RtMidi::LINUX_ALSA;
    case RtMidiSystem::Api::Jack: return RtMidi::UNIX_JACK;
    case RtMidiSystem::Api::WindowsMM: return RtMidi::WINDOWS_MM;
    case RtMidiSystem::Api::CoreMidi: return RtMidi::MACOSX_CORE;
    default: return RtMidi::RTMIDI_DUMMY;
    }
}

bool Compiled(RtMidiSystem::Api api) {
    // RtMidi prints a warning when asked for an API it was built without.
    std::vector<RtMidi::Api> apis;
    RtMidi::getCompiledApi(apis);
    return std::find(apis.begin(), apis.end(), ToRtMidi(api)) != apis.end();
}

bool Answers(RtMidiSystem::Api api) {
    switch (api) {
    case RtMidiSystem::Api::Alsa: return RtMidiSystem::AlsaAnswers();
    case RtMidiSystem::Api::Jack: return RtMidiSystem::JackAnswers();
#if defined(_WIN32)
    case RtMidiSystem::Api::WindowsMM: return true;
#endif
#if defined(__APPLE__)
    case RtMidiSystem::Api::CoreMidi: return true;
#endif
    default: return false;
    }
}

RtMidiSystem::Api Choose(RtMidiSystem::Api wanted) {
    using Api = RtMidiSystem::Api;
    if (wanted == Api::Automatic) {
#if defined(_WIN32)
        wanted = Api::WindowsMM;
#elif defined(__APPLE__)
        wanted = Api::CoreMidi;
#else
        // ALSA goes first; JACK is taken only when ALSA is not built in or its sequencer cannot be
        // opened. The check below also covers this choice, so Automatic can still end as None.
        wanted = Compiled(Api::Alsa) && Answers(Api::Alsa) ? Api::Alsa : Api::Jack;
#endif
    }
    if (wanted == Api::None || !Compiled(wanted) || !Answers(wanted)) return Api::None;
    return wanted;
}

// Bytes in a short message with this status byte; 0 for what is not one.
std::size_t ShortLength(std::uint8_t status) {
    if (status < 0x80) return 0;
    // The mask puts 0xC0 to 0xDF together: 0xC5 & 0xE0 is 0xC0, two bytes, while 0x9C gives 0x80
    // and 0xE0 gives 0xE0, three bytes each.
    if (status < 0xF0) return (status & 0xE0) == 0xC0 ? 2 : 3;
    switch (status) {
    case 0xF0:
    // Send relies on this zero to refuse a lone 0xF7, for which ShortMessageLength gives 1.
    case 0xF7: return 0;
    case 0xF1:
    case 0xF3: return 2;
    case 0xF2: return 3;
    default: return 1;
    }
}

// Closing a JACK client's port does not wait for its process thread; tearing
// the client down right after has crashed RtMidi, so give the thread time.
constexpr auto JackSettleTime = std::chrono::milliseconds(20);

}  // namespace

// One input held open during a search, with a live flag and a delivery counter of its own. It
// lives on the heap because its address is handed to RtMidi as callback data and must not move
// when listeners_ grows.
struct RtMidiSystem::Listener {
    std::unique_ptr<RtMidiIn> in;
    InputCallback callback;
    std::atomic<bool> live{false};
    std::atomic<int> delivering{0};
};

RtMidiSystem::RtMidiSystem(Api api, std::string clientName) : clientName_(std::move(clientName)), wanted_(api) {
    Connect();
}

RtMidiSystem::~RtMidiSystem() { Disconnect(); }

void RtMidiSystem::Connect() {
    const Api chosen = Choose(wanted_);
    if (chosen == Api::None) return;
    api_ = chosen;
#if defined(__linux__)
    if (chosen == Api::Jack) {
        // A client of our own beside RtMidi's, told when the server shuts down.
        jack_status_t status{};
        // JackNoStartServer keeps this from launching a server. Without the watch the ports still
        // work, but a shutdown goes unnoticed and JackInputConnected cannot tell.
        jack_client_t* watch = jack_client_open((clientName_ + " Watch").c_str(), JackNoStartServer, &status);
        if (watch != nullptr) {
            jack_on_shutdown(watch, &NoteJackShutdown, &jackLost_);
            jackWatch_ = watch;
        }
    }
#endif
    try {
        out_ = std::make_unique<RtMidiOut>(ToRtMidi(chosen), clientName_ + " Out");
        // The constructor runs before a callback is set, so it can still throw, which the handler
        // below catches; from here on the output's errors show in the flag.
        out_->setErrorCallback(&NoteError, &outputFailed_);
        in_ = std::make_unique<RtMidiIn>(ToRtMidi(chosen), clientName_ + " In");
        in_->setErrorCallback(&NoteError, nullptr);
        in_->ignoreTypes(true, true, true);
        // Set once for the life of the client; what arrives while no input is open is stopped by
        // inputLive_ in Deliver.
        in_->setCallback(&Deliver, this);
    } catch (const std::exception&) {
        if (api_ == Api::Jack) std::this_thread::sleep_for(JackSettleTime);
        in_.reset();
        out_.reset();
        api_ = Api::None;
    }
}

void RtMidiSystem::Disconnect() {
    if (jackLost_) {
        // Closing a client of a server that went away crashes in libjack
        // (it unregisters the ports on a dead connection): they are left
        // behind, a few hundred bytes per lost server.
        inputLive_ = false;
        while (delivering_.load() != 0) std::this_thread::yield();
        callback_ = nullptr;
        KeepForever(in_.release());
        KeepForever(out_.release());
        for (auto& listener : listeners_) {
            listener->live = false;
            while (listener->delivering.load() != 0) std::this_thread::yield();
            KeepForever(listener->in.release());
        }
        listeners_.clear();
        jackWatch_ = nullptr;
    } else {
        CloseListeners();
        CloseInput();
        CloseOutput();
        // The ports have to be closed before this wait, which covers process threads that may
        // still be running when the clients are destroyed.
        if (api_ == Api::Jack) std::this_thread::sleep_for(JackSettleTime);
        in_.reset();
        out_.reset();
#if defined(__linux__)
        if (jackWatch_ != nullptr) jack_client_close(static_cast<jack_client_t*>(jackWatch_));
        jackWatch_ = nullptr;
#endif
    }
    api_ = Api::None;
    jackLost_ = false;
    outputNames_.clear();
    inputNames_.clear();
}

// The layer is chosen anew, so with Automatic a program that started on ALSA can come back on
// JACK. No port is opened here; the caller has to count and open them again.
bool RtMidiSystem::Reopen() {
    Disconnect();
    Connect();
    return api_ != Api::None;
}

const char* RtMidiSystem::ApiName(Api api) {
    switch (api) {
    case Api::Automatic: return "automatic";
    case Api::Alsa: return "ALSA";
    case Api::Jack: return "JACK";
    case Api::WindowsMM: return "Windows MM";
    case Api::CoreMidi: return "CoreMIDI";
    case Api::None: break;
    }
    return "none";
}

std::string RtMidiSystem::SystemName() const {
    if (api_ != Api::None) return ApiName(api_);
    if (wanted_ != Api::Automatic) return ApiName(wanted_);
#if defined(_WIN32)
    return ApiName(Api::WindowsMM);
#elif defined(__APPLE__)
    return ApiName(Api::CoreMidi);
#else
    return "ALSA or JACK";
#endif
}

bool RtMidiSystem::AlsaAnswers() {
#if defined(__linux__)
    SilenceMidiLibraries();
    snd_seq_t* seq = nullptr;
    if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0) return false;
    snd_seq_close(seq);
    return true;
#else
    return false;
#endif
}

bool RtMidiSystem::JackAnswers() {
#if defined(__linux__)
    SilenceMidiLibraries();
    jack_status_t status{};
    jack_client_t* client = jack_client_open("Nubi Probe", JackNoStartServer, &status);
    if (client == nullptr) return false;
    jack_client_close(client);
    return true;
#else
    return false;
#endif
}

// Runs on RtMidi's thread. The counter goes up before the flag is read, and CloseInput clears the
// flag before it reads the counter, so either this call sees the flag down or CloseInput sees the
// call and waits. The callback must therefore not close its own input: it would wait for itself
// without end.
void RtMidiSystem::Deliver(double, std::vector<unsigned char>* message, void* self) {
    auto& system = *static_cast<RtMidiSystem*>(self);
    if (message == nullptr) return;
    const std::optional<PackedMessage> packed = PackEvent(*message);
    if (!packed) return;
    system.delivering_.fetch_add(1);
    if (system.inputLive_.load()) system.callback_(*packed);
    system.delivering_.fetch_sub(1);
}

// The same order of counter and flag as in Deliver, kept per listener so that CloseListeners can
// wait for each one.
void RtMidiSystem::DeliverToListener(double, std::vector<unsigned char>* message, void* self) {
    auto& listener = *static_cast<Listener*>(self);
    if (message == nullptr) return;
    const std::optional<PackedMessage> packed = PackEvent(*message);
    if (!packed) return;
    listener.delivering.fetch_add(1);
    if (listener.live.load()) listener.callback(*packed);
    listener.delivering.fetch_sub(1);
}

bool RtMidiSystem::OpenListener(int port, InputCallback callback) {
    if (api_ == Api::None || jackLost_ || !callback) return false;
    const int index = FindPort(false, InputName(port));
    // A number outside the list yields an empty name, which must not match a port that has no
    // name.
    if (index < 0 || InputName(port).empty()) return false;
    auto listener = std::make_unique<Listener>();
    try {
        listener->in = std::make_unique<RtMidiIn>(ToRtMidi(api_), clientName_ + " Listen");
        listener->in->setErrorCallback(&NoteError, nullptr);
        listener->in->ignoreTypes(true, true, true);
        listener->callback = std::move(callback);
        listener->in->setCallback(&DeliverToListener, listener.get());
        // Live before the port opens, so that a message arriving right away is not dropped.
        listener->live = true;
        listener->in->openPort(static_cast<unsigned>(index), "In");
        if (listener->in->isPortOpen()) {
            listeners_.push_back(std::move(listener));
            return true;
        }
    } catch (const std::exception&) {}
    listener->live = false;
    if (api_ == Api::Jack) std::this_thread::sleep_for(JackSettleTime);
    return false;
}

void RtMidiSystem::CloseListeners() {
    if (listeners_.empty()) return;
    for (auto& listener : listeners_) {
        // Each listener is stopped and its running callback waited out before its port closes.
        listener->live = false;
        while (listener->delivering.load() != 0) std::this_thread::yield();
        if (jackLost_) continue;
        try {
            listener->in->closePort();
        } catch (const std::exception&) {}
    }
    if (jackLost_) {
        for (auto& listener : listeners_) KeepForever(listener->in.release());
    } else if (api_ == Api::Jack) {
        std::this_thread::sleep_for(JackSettleTime);
    }
    listeners_.clear();
}

// With the client name Ed, "Ed", "Ed Out:Out" and "Ed-1:In" are own ports, while "Editor:In" is
// not, because the prefix must end the name or be followed by a space, colon or hyphen. Only the
// name counts, so another program under the same name is hidden too.
bool RtMidiSystem::IsOwnPort(const std::string& name) const {
    if (name.compare(0, clientName_.size(), clientName_) != 0) return false;
    if (name.size() == clientName_.size()) return true;
    const char next = name[clientName_.size()];
    return next == ' ' || next == ':' || next == '-';
}

// The raw list, own ports included, in RtMidi's order, since openPort expects a position in it. An
// exception gives an empty list rather than part of one.
std::vector<std::string> RtMidiSystem::ListPorts(bool outputs) const {
    std::vector<std::string> names;
    if (jackLost_) return names;
    try {
        RtMidi* midi = outputs ? static_cast<RtMidi*>(out_.get()) : static_cast<RtMidi*>(in_.get());
        if (midi == nullptr) return names;
        const unsigned count = midi->getPortCount();
        for (unsigned i = 0; i < count; ++i) names.push_back(midi->getPortName(i));
    } catch (const std::exception&) {
        names.clear();
    }
    return names;
}

// Ports can come and go after the count, so the stored name is looked up afresh to get RtMidi's
// index. With the raw list "Ed Out:Out", "Synth", the caller's port 0 is index 1 here. Equal names
// lead to the first, a vanished one to -1.
int RtMidiSystem::FindPort(bool outputs, const std::string& name) const {
    const auto names = ListPorts(outputs);
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// Replaces the names that OutputName and OpenOutput go by, so a number from an earlier count may
// now mean another port.
int RtMidiSystem::OutputCount() {
    outputNames_ = jackLost_ ? std::vector<std::string>() : ListPorts(true);
    std::erase_if(outputNames_, [this](const std::string& name) { return IsOwnPort(name); });
    return static_cast<int>(outputNames_.size());
}

int RtMidiSystem::InputCount() {
    inputNames_ = jackLost_ ? std::vector<std::string>() : ListPorts(false);
    std::erase_if(inputNames_, [this](const std::string& name) { return IsOwnPort(name); });
    return static_cast<int>(inputNames_.size());
}

std::string RtMidiSystem::OutputName(int port) {
    return port >= 0 && port < static_cast<int>(outputNames_.size()) ? outputNames_[static_cast<std::size_t>(port)]
                                                                     : std::string();
}

std::string RtMidiSystem::InputName(int port) {
    return port >= 0 && port < static_cast<int>(inputNames_.size()) ? inputNames_[static_cast<std::size_t>(port)]
                                                                    : std::string();
}

bool RtMidiSystem::OpenOutput(int port) {
    CloseOutput();
    if (!out_) return false;
    const int index = FindPort(true, OutputName(port));
    if (index < 0 || OutputName(port).empty()) return false;
    try {
        // NoteError only sets the flag, so an earlier failure has to be cleared before the call it
        // is meant to judge.
        outputFailed_ = false;
        out_->openPort(static_cast<unsigned>(index), "Out");
        return out_->isPortOpen() && !outputFailed_;
    } catch (const std::exception&) {
        return false;
    }
}

bool RtMidiSystem::OpenInput(int port, InputCallback callback) {
    CloseInput();
    if (!in_ || !callback) return false;
    const int index = FindPort(false, InputName(port));
    if (index < 0 || InputName(port).empty()) return false;
    try {
        // The order matters: the callback is in place before the flag lets Deliver use it, and
        // both before the port can deliver.
        callback_ = std::move(callback);
        inputLive_ = true;
        in_->openPort(static_cast<unsigned>(index), "In");
        inputPort_ = InputName(port);
        if (in_->isPortOpen()) return true;
    } catch (const std::exception&) {}
    CloseInput();
    return false;
}

bool RtMidiSystem::OpenVirtualPorts(const std::string& outputName, const std::string& inputName,
                                    InputCallback callback) {
    CloseInput();
    CloseOutput();
    if (!out_ || !in_ || !callback || api_ == Api::WindowsMM) return false;
    try {
        outputFailed_ = false;
        out_->openVirtualPort(outputName);
        if (outputFailed_) return false;
        // isPortOpen does not cover virtual ports, so this flag and virtualInput_ stand in for it
        // in IsOutputOpen and IsInputOpen.
        virtualOutput_ = true;
        callback_ = std::move(callback);
        inputLive_ = true;
        in_->openVirtualPort(inputName);
        virtualInput_ = true;
        return true;
    } catch (const std::exception&) {
        CloseInput();
        CloseOutput();
        return false;
    }
}

void RtMidiSystem::CloseOutput() {
    if (!out_ || jackLost_) return;
    virtualOutput_ = false;
    try {
        out_->closePort();
    } catch (const std::exception&) {}
}

// The flag goes down first, then running deliveries are waited out, and only then is the callback
// dropped; in another order Deliver could call an empty function. It also runs with no port open:
// OpenInput uses it to start afresh.
void RtMidiSystem::CloseInput() {
    CloseAlsaWatch();
    inputLive_ = false;
    while (delivering_.load() != 0) std::this_thread::yield();
    callback_ = nullptr;
    if (!in_ || jackLost_) return;
    virtualInput_ = false;
    try {
        in_->closePort();
    } catch (const std::exception&) {}
}

bool RtMidiSystem::InputConnected() {
    // True where there is no connection to judge: a lost server, a virtual port or no open input.
    if (jackLost_ || virtualInput_ || !IsInputOpen()) return true;
    if (api_ == Api::Jack) return JackInputConnected();
    if (api_ == Api::Alsa) return AlsaInputConnected();
    return true;
}

bool RtMidiSystem::JackInputConnected() {
#if defined(__linux__)
    if (jackWatch_ == nullptr) return true;
    auto* client = static_cast<jack_client_t*>(jackWatch_);
    const jack_port_t* port = jack_port_by_name(client, inputPort_.c_str());
    // A port that is not listed is the port list's to tell.
    if (port == nullptr) return true;
    // Null when the port has no connections; the loop then does not run and the answer is false.
    const char** connections = jack_port_get_all_connections(client, port);
    bool connected = false;
    for (const char** name = connections; name != nullptr && *name != nullptr && !connected; ++name)
        connected = IsOwnPort(*name);
    jack_free(static_cast<void*>(connections));
    return connected;
#else
    return true;
#endif
}

#if defined(__linux__)
namespace {

// The sequencer address RtMidi puts at the end of an ALSA port's name
// ("Client:Port 130:0").
std::optional<snd_seq_addr_t> AddressInName(const std::string& name) {
    const std::size_t space = name.rfind(' ');
    const std::size_t colon = name.rfind(':');
    // "Client:Port" has no space and is refused here; "My Synth:Port" passes but fails below, as
    // Synth is not a number.
    if (space == std::string::npos || colon == std::string::npos || colon < space) return std::nullopt;
    const auto number = [](std::string_view digits) -> std::optional<int> {
        // At most three digits keep the value below 1000, so it cannot overflow; the limit of 255
        // is checked later because both parts go into an unsigned char.
        if (digits.empty() || digits.size() > 3) return std::nullopt;
        int value = 0;
        for (const char c : digits) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        return value;
    };
    const std::string_view text(name);
    const auto client = number(text.substr(space + 1, colon - space - 1));
    const auto port = number(text.substr(colon + 1));
    if (!client || !port || *client > 255 || *port > 255) return std::nullopt;
    snd_seq_addr_t address{};
    address.client = static_cast<unsigned char>(*client);
    address.port = static_cast<unsigned char>(*port);
    return address;
}

}  // namespace
#endif

bool RtMidiSystem::AlsaInputConnected() {
#if defined(__linux__)
    const std::optional<snd_seq_addr_t> address = AddressInName(inputPort_);
    if (!address) return true;
    // Opened at the first check and kept until CloseInput, so that repeated checks share one
    // client. If it cannot be opened, the answer is true, since nothing is known to be lost.
    if (alsaWatch_ == nullptr) {
        SilenceMidiLibraries();
        snd_seq_t* seq = nullptr;
        if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_OUTPUT, SND_SEQ_NONBLOCK) < 0) return true;
        snd_seq_set_client_name(seq, (clientName_ + " Watch").c_str());
        alsaWatch_ = seq;
    }
    auto* seq = static_cast<snd_seq_t*>(alsaWatch_);
    // RtMidi's input is a client of its own, named as we named it; the pid
    // tells it from another editor's (the kernel gives -1 where it does not).
    const std::string inputClient = clientName_ + " In";
    const int ownPid = static_cast<int>(getpid());
    snd_seq_query_subscribe_t* query = nullptr;
    snd_seq_client_info_t* info = nullptr;
    snd_seq_query_subscribe_alloca(&query);
    snd_seq_client_info_alloca(&info);
    snd_seq_query_subscribe_set_root(query, &*address);
    // Asks for those who read from the device's port, which is where our input appears.
    snd_seq_query_subscribe_set_type(query, SND_SEQ_QUERY_SUBS_READ);
    snd_seq_query_subscribe_set_index(query, 0);
    bool asked = false;
    // The index walks through the subscribers one by one; the call fails past the last one, which
    // ends the loop.
    while (snd_seq_query_port_subscribers(seq, query) >= 0) {
        asked = true;
        const snd_seq_addr_t* subscriber = snd_seq_query_subscribe_get_addr(query);
        if (snd_seq_get_any_client_info(seq, subscriber->client, info) >= 0 &&
            inputClient == snd_seq_client_info_get_name(info)) {
            const int pid = snd_seq_client_info_get_pid(info);
            // Without a usable pid the name alone decides.
            if (pid <= 0 || pid == ownPid) return true;
        }
        snd_seq_query_subscribe_set_index(query, snd_seq_query_subscribe_get_index(query) + 1);
    }
    if (asked) return false;
    // No subscriber at all, or a port that is not there: which of the two,
    // the port's own info says (a vanished port is the port list's to tell).
    snd_seq_port_info_t* port = nullptr;
    snd_seq_port_info_alloca(&port);
    // Failing here means the port is gone, which gives true; a port that is there without
    // subscribers gives false.
    return snd_seq_get_any_port_info(seq, address->client, address->port, port) < 0;
#else
    return true;
#endif
}

void RtMidiSystem::CloseAlsaWatch() {
#if defined(__linux__)
    if (alsaWatch_ != nullptr) snd_seq_close(static_cast<snd_seq_t*>(alsaWatch_));
#endif
    alsaWatch_ = nullptr;
}

bool RtMidiSystem::IsOutputOpen() const { return out_ && (virtualOutput_ || out_->isPortOpen()); }

bool RtMidiSystem::IsInputOpen() const { return in_ && (virtualInput_ || in_->isPortOpen()); }

bool RtMidiSystem::Send(PackedMessage message) {
    // The status is in the low byte: 0x0002019C goes out as 9C 01 02.
    const std::uint8_t bytes[3] = {static_cast<std::uint8_t>(message), static_cast<std::uint8_t>(message >> 8),
                                   static_cast<std::uint8_t>(message >> 16)};
    const std::size_t length = ShortLength(bytes[0]);
    if (length == 0 || jackLost_ || !IsOutputOpen()) return false;
    try {
        outputFailed_ = false;
        out_->sendMessage(bytes, length);
        return !outputFailed_;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace nubi
