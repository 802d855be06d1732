#include "device/DeviceLink.h"

#include "device/ProtocolMessages.h"

#include <algorithm>
#include <cctype>
#include <optional>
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
// The long pause is slept in steps, taking what came in after each one.
constexpr int WriteLongPauseStep = 10;

// After the last reply of a read, how long a late extra reply is waited for:
// twice the slowest round trip of the read, within these bounds.
constexpr std::chrono::milliseconds LastReplyGraceMin{5};
constexpr std::chrono::milliseconds LastReplyGraceMax{250};

// A byte reply may come as any channel message with two data bytes (the
// status is not looked at); system messages, the one-data-byte program
// change and channel pressure, and a byte without a status cannot be one.
bool CanBeReply(PackedMessage message) {
    switch (message & 0xF0) {
    case 0x80:
    case 0x90:
    case 0xA0:
    case 0xB0:
    case 0xE0: return true;
    default: return false;
    }
}

// Echoes and acknowledgements: channel 13 Note Ons with first data byte 1.
bool IsCommand(PackedMessage message) { return (message & 0xFFFF) == (CommandMessage(0) & 0xFFFF); }

// What a device keeps alike over all replies of one read: the status byte and
// the bits above the high nibble. A key or a knob (note and controller
// numbers from 16 up, or another channel) differs there.
PackedMessage FormOf(PackedMessage reply) { return reply & 0x70FF; }

// An ALSA port's name without its trailing " <client>:<port>" numbers; the
// rest still holds the client's name and the port's, joined by a colon.
std::string WithoutAddress(const std::string& name) {
    const std::size_t space = name.find_last_of(' ');
    if (space == std::string::npos || name.find(':') >= space) return name;
    const std::string address = name.substr(space + 1);
    const std::size_t colon = address.find(':');
    const auto digits = [](const std::string& text) {
        return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
    };
    if (colon == std::string::npos || !digits(address.substr(0, colon)) || !digits(address.substr(colon + 1))) {
        return name;
    }
    return name.substr(0, space);
}

int FindPort(const std::vector<std::string>& names, const std::string& wanted) {
    if (wanted.empty()) return -1;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (pass == 0 ? names[i] == wanted : SamePort(wanted, names[i])) return static_cast<int>(i);
        }
    }
    return -1;
}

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

// A plain sleep overshoots by the timer slack and, on a loaded machine, by
// the wait for a processor: 50 us to several ms,
// which over the 1024 pauses of a write adds several percent to its three
// seconds. Sleep most of the pause, then yield until its end.
void PauseAtLeast(int milliseconds) {
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::microseconds WakeEarly{1000};
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);
    std::this_thread::sleep_until(end - WakeEarly);
    while (Clock::now() < end) std::this_thread::yield();
}

std::string ClientOfPort(const std::string& portName) { return portName.substr(0, portName.find(':')); }

bool SamePort(const std::string& remembered, const std::string& listed) {
    return remembered == listed || WithoutAddress(remembered) == WithoutAddress(listed);
}

DeviceLink::DeviceLink(MidiSystem& midi) : midi_(midi) {}

// The input callback refers to this link's ring, so the input must not
// outlive it.
DeviceLink::~DeviceLink() {
    if (midi_.IsInputOpen()) midi_.CloseInput();
}

bool DeviceLink::Identified(std::int32_t saved, std::int32_t expectedAnswer, std::chrono::milliseconds wait) const {
    return ring_.WaitForArrivals(saved, 2, wait) && ring_.Slot(saved) == CmdIdentify &&
           ring_.Slot(saved + 1) == static_cast<PackedMessage>(expectedAnswer);
}

int DeviceLink::DetectDevice(std::int32_t expectedAnswer) {
    report_ = {};
    tried_.clear();
    if (std::optional<PortPair> stored = LoadPair()) remembered_ = std::move(stored);
    const std::optional<PortPair> rememberedBefore = remembered_;
    const auto done = [&](const Search& search) {
        if (search.Found) {
            report_.Result = SearchReport::Outcome::Found;
            if (rememberedBefore && *rememberedBefore != report_.Used) report_.RememberedMissing = rememberedBefore;
        } else if (!midi_.Available()) {
            report_.Result = SearchReport::Outcome::NoMidiSystem;
            report_.System = midi_.SystemName();
        }
        report_.PairsTried = static_cast<int>(tried_.size());
        return search.Found ? 0 : 1;
    };
    const Search search = SearchPorts(expectedAnswer);
    if (search.Found) return done(search);
    ProbeSend(CmdEnd);
    ReleaseNotes(-1);
    // A MIDI server that was restarted, or a sequencer connection that was
    // lost, leaves the old connection without working ports until it is
    // opened afresh. Search again only if that could have changed anything.
    if (!midi_.Reopen()) return done(search);
    std::vector<std::string> outputs(static_cast<std::size_t>(std::max(0, midi_.OutputCount())));
    std::vector<std::string> inputs(static_cast<std::size_t>(std::max(0, midi_.InputCount())));
    for (std::size_t i = 0; i < outputs.size(); ++i) outputs[i] = midi_.OutputName(static_cast<int>(i));
    for (std::size_t i = 0; i < inputs.size(); ++i) inputs[i] = midi_.InputName(static_cast<int>(i));
    if (!search.PortFailed && outputs == search.Outputs && inputs == search.Inputs) return done(search);
    const Search again = SearchPorts(expectedAnswer);
    if (again.Found) return done(again);
    ProbeSend(CmdEnd);
    ReleaseNotes(-1);
    return done(again);
}

std::string DeviceLink::WhyNotFound(const SearchReport& search, SceneTranslator words) {
    if (search.Result == SearchReport::Outcome::NoMidiSystem) {
        if (search.System.empty())
            return Translated(words, NUBI_TRANSLATE_NOOP("nubi::Device", "No MIDI system could be opened (none)."));
        return FillIn(Translated(words, NUBI_TRANSLATE_NOOP("nubi::Device", "No MIDI system could be opened (%1).")),
                      {search.System});
    }
    if (search.PairsTried == 0)
        return Translated(words, NUBI_TRANSLATE_NOOP("nubi::Device",
                                                     "No port answered: the MIDI system lists no output and input "
                                                     "to try."));
    if (search.PairsTried == 1)
        return Translated(words, NUBI_TRANSLATE_NOOP("nubi::Device",
                                                     "No port answered: 1 output/input pair was tried. Check that "
                                                     "the device is connected by USB."));
    return FillIn(Translated(words, NUBI_TRANSLATE_NOOP("nubi::Device",
                                                        "No port answered: %1 output/input pairs were tried. Check "
                                                        "that the device is connected by USB.")),
                  {std::to_string(search.PairsTried)});
}

std::string DeviceLink::WhereFound(const SearchReport& search, SceneTranslator words) {
    if (search.Result != SearchReport::Outcome::Found || !search.RememberedMissing) return {};
    return FillIn(Translated(words, NUBI_TRANSLATE_NOOP("nubi::Device",
                                                        "The device answered on \"%1\"; \"%2\", where it answered "
                                                        "before, did not.")),
                  {search.Used.Output, search.RememberedMissing->Output});
}

std::string DeviceLink::WhyTransferFailed(Failure failure, int position, bool reading, SceneTranslator words) {
    switch (failure) {
    case Failure::OtherMessages:
        return reading ? Translated(words, NUBI_TRANSLATE_NOOP("nubi::Device",
                                                               "Other MIDI messages arrived during the read (a "
                                                               "control was moved, or another program sent MIDI). "
                                                               "Trying again without touching the device helps."))
                       : Translated(words, NUBI_TRANSLATE_NOOP("nubi::Device",
                                                               "Other MIDI messages arrived during the send (a "
                                                               "control was moved, or another program sent MIDI). "
                                                               "Trying again without touching the device helps."));
    case Failure::NoAnswer:
        if (position >= 0)
            return FillIn(Translated(words, NUBI_TRANSLATE_NOOP("nubi::Device",
                                                                "The device stopped answering at byte %1 of %2. "
                                                                "Check the USB cable and try again; if it happens "
                                                                "again, unplug the device and plug it in again.")),
                          {std::to_string(position + 1), std::to_string(DeviceImageSize)});
        return Translated(words, NUBI_TRANSLATE_NOOP("nubi::Device",
                                                     "The device stopped answering. Check the USB cable and try "
                                                     "again."));
    case Failure::WrongReply:
        return Translated(words, NUBI_TRANSLATE_NOOP("nubi::Device", "The device answered out of turn."));
    case Failure::SendFailed:
        return Translated(words, NUBI_TRANSLATE_NOOP("nubi::Device", "The MIDI system did not take a message."));
    case Failure::BadLength:
    case Failure::None: break;
    }
    return {};
}

DeviceLink::Search DeviceLink::SearchPorts(std::int32_t expectedAnswer) {
    Search search;
    const int outputCount = std::max(0, midi_.OutputCount());
    const int inputCount = std::max(0, midi_.InputCount());
    for (int o = 0; o < outputCount; ++o) search.Outputs.push_back(midi_.OutputName(o));
    for (int i = 0; i < inputCount; ++i) search.Inputs.push_back(midi_.InputName(i));
    sounding_.assign(static_cast<std::size_t>(outputCount), {});
    openOutput_ = -1;

    if (inputCount == 0) {
        // Nothing to pair with; the outputs are still opened in turn, so the
        // closing CmdEnd goes where it always went.
        for (int o = 0; o < outputCount; ++o)
            if (!UseOutput(o)) search.PortFailed = true;
        return search;
    }

    if (midi_.ListensToMany()) {
        SearchListening(search, expectedAnswer);
        return search;
    }

    std::vector<bool> outputFailed(static_cast<std::size_t>(outputCount), false);
    std::vector<bool> outputProbed(static_cast<std::size_t>(outputCount), false);
    for (const auto& [output, input] : ProbeOrder(search)) {
        const auto o = static_cast<std::size_t>(output);
        if (outputFailed[o]) continue;
        if (!UseOutput(output)) {
            outputFailed[o] = true;
            search.PortFailed = true;
            continue;
        }
        if (midi_.IsInputOpen()) midi_.CloseInput();
        if (!midi_.OpenInput(input, [this](PackedMessage message) { ring_.MidiInCallback(message); })) {
            search.PortFailed = true;
            continue;
        }
        const bool firstOnThisOutput = !outputProbed[o];
        outputProbed[o] = true;
        NoteTried(search, output, input);
        const Probe probe = ProbePair(expectedAnswer, RetryCount);
        if (probe == Probe::SendFailed) search.PortFailed = true;
        if (probe != Probe::FoundAtFirstTry && probe != Probe::FoundOnRetry) continue;

        OweProbeReplies();
        // Requests this output got before the one that was answered may
        // still be answered; the next transfer lets those replies go by.
        Accept(search, output, input, probe == Probe::FoundOnRetry || !firstOnThisOutput);
        return search;
    }
    return search;
}

bool DeviceLink::Accept(Search& search, int output, int input, bool settle) {
    settle_ = settle;
    ReleaseNotes(output);
    PortPair found{search.Outputs[static_cast<std::size_t>(output)], search.Inputs[static_cast<std::size_t>(input)]};
    report_.Used = found;
    if (!found.Output.empty() && !found.Input.empty() && found != remembered_) {
        remembered_ = found;
        SavePair(found);
    }
    search.Found = true;
    return true;
}

bool DeviceLink::UseOutput(int output) {
    if (output == openOutput_) return true;
    if (midi_.IsOutputOpen()) midi_.CloseOutput();
    openOutput_ = midi_.OpenOutput(output) ? output : -1;
    return openOutput_ == output;
}

// Every try of the probe just made is owed its echo and its answer.
void DeviceLink::OweProbeReplies() {
    const std::uint32_t arrived = ring_.Arrivals() - arrivalsBeforeProbe_;
    const auto expected = static_cast<std::uint32_t>(2 * tries_);
    owed_ = arrived < expected ? expected - arrived : 0;
    owedFrom_ = ring_.Arrivals();
}

void DeviceLink::NoteTried(const Search& search, int output, int input) {
    tried_.emplace(search.Outputs[static_cast<std::size_t>(output)], search.Inputs[static_cast<std::size_t>(input)]);
}

bool DeviceLink::ProbeSend(PackedMessage message) {
    const bool sent = midi_.Send(message);
    const std::uint8_t status = message & 0xFF;
    const std::uint8_t note = (message >> 8) & 0x7F;
    const std::uint8_t velocity = (message >> 16) & 0x7F;
    if (sent && (status & 0xF0) == 0x90 && velocity > 0 && openOutput_ >= 0 &&
        openOutput_ < static_cast<int>(sounding_.size()))
        sounding_[static_cast<std::size_t>(openOutput_)].set(static_cast<std::size_t>((status & 0x0F) * 128 + note));
    return sent;
}

void DeviceLink::ReleaseNotes(int device) {
    const int keep = openOutput_;
    const auto release = [&](int output) {
        auto& notes = sounding_[static_cast<std::size_t>(output)];
        for (std::size_t n = 0; n < notes.size(); ++n) {
            if (notes[n])
                midi_.Send(Pack(static_cast<std::uint8_t>(0x80 | n / 128), static_cast<std::uint8_t>(n % 128), 0));
        }
        notes.reset();
    };
    bool moved = false;
    for (int output = 0; output < static_cast<int>(sounding_.size()); ++output) {
        if (output == device || output == keep || sounding_[static_cast<std::size_t>(output)].none()) continue;
        if (midi_.IsOutputOpen()) midi_.CloseOutput();
        moved = true;
        if (midi_.OpenOutput(output)) release(output);
    }
    if (moved) {
        if (midi_.IsOutputOpen()) midi_.CloseOutput();
        openOutput_ = keep >= 0 && midi_.OpenOutput(keep) ? keep : -1;
    }
    if (keep >= 0 && keep != device && openOutput_ == keep) release(keep);
}

// An input heard while the search tries the outputs. It has a ring of its
// own: in some MIDI layers each input has a thread of its own, and a ring
// has one writer.
struct DeviceLink::Listener {
    int Input = 0;
    ReplyRing Ring;
    std::uint32_t From = 0;
    // The arrival count the try under way saved after its CmdIdentify.
    std::uint32_t Saved = 0;
    // Every try so far: the arrival count it saved, and its output.
    std::vector<std::pair<std::uint32_t, int>> Tries;

    // The device's echo and answer in the two slots from Saved on.
    bool AnsweredAtSaved(PackedMessage answer) const {
        const std::uint32_t arrivals = Ring.Arrivals();
        if (arrivals - Saved < 2 || arrivals - Saved > static_cast<std::uint32_t>(ReplyHistory)) return false;
        return Ring.Slot(static_cast<int>(Saved % ReplySlotCount)) == CmdIdentify &&
               Ring.Slot(static_cast<int>((Saved + 1) % ReplySlotCount)) == answer;
    }

    // The arrival number of the first echo followed by the device's answer
    // since From, among the messages still in the ring.
    std::optional<std::uint32_t> Answered(PackedMessage answer) const {
        const std::uint32_t arrivals = Ring.Arrivals();
        std::uint32_t first = arrivals - From > static_cast<std::uint32_t>(ReplyHistory)
                                  ? arrivals - static_cast<std::uint32_t>(ReplyHistory)
                                  : From;
        for (std::uint32_t n = first; n + 1 < arrivals; ++n) {
            if (Ring.Slot(static_cast<int>(n % ReplySlotCount)) == CmdIdentify &&
                Ring.Slot(static_cast<int>((n + 1) % ReplySlotCount)) == answer)
                return n;
        }
        return std::nullopt;
    }

    // The output of the last try made before arrival number `echo`.
    int OutputBefore(std::uint32_t echo) const {
        int output = -1;
        for (const auto& [saved, o] : Tries)
            if (echo - From >= saved - From) output = o;
        return output;
    }
};

bool DeviceLink::ProbeRemembered(Search& search, std::int32_t expectedAnswer) {
    if (!remembered_) return false;
    const int o = FindPort(search.Outputs, remembered_->Output);
    const int i = FindPort(search.Inputs, remembered_->Input);
    if (o < 0 || i < 0) return false;
    if (!UseOutput(o)) {
        search.PortFailed = true;
        return false;
    }
    if (midi_.IsInputOpen()) midi_.CloseInput();
    if (!midi_.OpenInput(i, [this](PackedMessage message) { ring_.MidiInCallback(message); })) {
        search.PortFailed = true;
        return false;
    }
    NoteTried(search, o, i);
    const Probe probe = ProbePair(expectedAnswer, RetryCount);
    if (probe == Probe::SendFailed) search.PortFailed = true;
    if (probe != Probe::FoundAtFirstTry && probe != Probe::FoundOnRetry) {
        midi_.CloseInput();
        return false;
    }
    OweProbeReplies();
    return Accept(search, o, i, probe == Probe::FoundOnRetry);
}

void DeviceLink::SearchListening(Search& search, std::int32_t expectedAnswer) {
    using SteadyClock = std::chrono::steady_clock;
    if (ProbeRemembered(search, expectedAnswer) || search.Outputs.empty()) return;
    const auto answer = static_cast<PackedMessage>(expectedAnswer);
    const int outputCount = static_cast<int>(search.Outputs.size());
    const int inputCount = static_cast<int>(search.Inputs.size());

    if (midi_.IsInputOpen()) midi_.CloseInput();
    std::vector<std::unique_ptr<Listener>> listeners;
    for (int i = 0; i < inputCount; ++i) {
        auto listener = std::make_unique<Listener>();
        listener->Input = i;
        ReplyRing* ring = &listener->Ring;
        if (!midi_.OpenListener(i, [ring](PackedMessage message) { ring->MidiInCallback(message); })) {
            search.PortFailed = true;
            continue;
        }
        listeners.push_back(std::move(listener));
    }
    // The input an answer came on, and the output of the try just before it.
    struct Heard {
        Listener* On = nullptr;
        int Output = -1;
    };
    const auto answering = [&]() -> Heard {
        for (const auto& listener : listeners) {
            if (const std::optional<std::uint32_t> echo = listener->Answered(answer))
                return {listener.get(), listener->OutputBefore(*echo)};
        }
        return {};
    };
    const auto waitForAnswer = [&](SteadyClock::time_point end) {
        for (;;) {
            if (const Heard heard = answering(); heard.On != nullptr) return heard;
            if (SteadyClock::now() >= end) return Heard{};
            std::this_thread::yield();
        }
    };

    // Rounds of one try per output: the first try and the retries that may
    // still be accepted, each round over every output. An answer in the two
    // slots a try saved on some input, as the one-pair check has it, names
    // the pair; an answer that came later than that leaves the input known
    // and its output to be found. No reply counts as missing before
    // SearchAnswerWait has passed since the first round's tries (a slow
    // device answers the first one), nor before LateAnswerWait since the
    // last try (a busy one may have answered only a retry).
    std::vector<bool> outputFailed(static_cast<std::size_t>(outputCount), false);
    Heard heard;
    bool atSaved = false;
    bool late = false;
    SteadyClock::time_point firstRoundDone{};
    SteadyClock::time_point lastTry = SteadyClock::now();
    for (int round = 0; round <= LastAcceptedRetry + 1 && heard.On == nullptr && !listeners.empty(); ++round) {
        for (int o = 0; o < outputCount && heard.On == nullptr; ++o) {
            if (outputFailed[static_cast<std::size_t>(o)]) continue;
            if (!UseOutput(o)) {
                outputFailed[static_cast<std::size_t>(o)] = true;
                search.PortFailed = true;
                continue;
            }
            for (const auto& listener : listeners) NoteTried(search, o, listener->Input);
            if (!ProbeSend(CmdIdentify)) {
                search.PortFailed = true;
                continue;
            }
            for (const auto& listener : listeners) {
                listener->Saved = listener->Ring.Arrivals();
                listener->Tries.emplace_back(listener->Saved, o);
            }
            if (!ProbeSend(IdentifyChallenge)) {
                search.PortFailed = true;
                continue;
            }
            lastTry = SteadyClock::now();
            const SteadyClock::time_point end = lastTry + ListenTryWait;
            for (;;) {
                for (const auto& listener : listeners) {
                    if (listener->AnsweredAtSaved(answer)) {
                        heard = {listener.get(), o};
                        atSaved = true;
                        break;
                    }
                }
                if (heard.On == nullptr) heard = answering();
                if (heard.On != nullptr || SteadyClock::now() >= end) break;
                std::this_thread::yield();
            }
            late = late || round > 0;
        }
        if (round == 0) firstRoundDone = SteadyClock::now();
        if (heard.On == nullptr && round == 0) heard = waitForAnswer(firstRoundDone + LateAnswerWait);
    }
    if (heard.On == nullptr && !listeners.empty())
        heard = waitForAnswer(std::max(firstRoundDone + SearchAnswerWait, lastTry + LateAnswerWait));
    if (heard.On != nullptr && late) {
        // After the first round a device that answers late may still be
        // answering the tries of later ones, and the first of those replies
        // lands in the slots of whatever try is under way; one landing in a
        // single try's slots would pair its input with the wrong output. They
        // come as far apart as the tries went out: a round apart, and the
        // first wait after round 0.
        const auto quietEnough = outputCount * ListenTryWait + LateAnswerWait + SettleQuiet;
        const SteadyClock::time_point limit = lastTry + SearchAnswerWait;
        std::uint32_t seen = heard.On->Ring.Arrivals();
        SteadyClock::time_point quietSince = SteadyClock::now();
        for (SteadyClock::time_point now = quietSince; now < limit && now - quietSince < quietEnough;
             now = SteadyClock::now()) {
            if (const std::uint32_t arrivals = heard.On->Ring.Arrivals(); arrivals != seen) {
                seen = arrivals;
                quietSince = now;
            }
            std::this_thread::yield();
        }
    }
    late = late || !atSaved;
    const int input = heard.On != nullptr ? heard.On->Input : -1;
    const int guess = heard.Output;
    midi_.CloseListeners();
    listeners.clear();
    if (input < 0) return;

    // The input is known. The output it was heard after gets the first
    // single try on that input (an answer in the saved slots may still be a
    // late one to an earlier output's try); if that does not pass, the
    // output is the first one whose single try the input answers. A single
    // try that is not answered in SingleTryWait is not the device's.
    if (!midi_.OpenInput(input, [this](PackedMessage message) { ring_.MidiInCallback(message); })) {
        search.PortFailed = true;
        return;
    }
    const auto singleTry = [&](int o) {
        if (!UseOutput(o) || !ProbeSend(CmdIdentify)) return false;
        const std::int32_t saved = ring_.ReplyIndex();
        if (!ProbeSend(IdentifyChallenge)) return false;
        return ring_.WaitForArrivals(saved, 2, SingleTryWait) && ring_.Slot(saved) == CmdIdentify &&
               ring_.Slot(saved + 1) == answer;
    };
    if (guess >= 0 && singleTry(guess)) {
        owed_ = 0;
        owedFrom_ = ring_.Arrivals();
        Accept(search, guess, input, late);
        return;
    }
    for (int o = 0; o < outputCount; ++o) {
        if (outputFailed[static_cast<std::size_t>(o)] || o == guess || !singleTry(o)) continue;
        owed_ = 0;
        owedFrom_ = ring_.Arrivals();
        Accept(search, o, input, true);
        return;
    }
}

std::vector<std::pair<int, int>> DeviceLink::ProbeOrder(const Search& search) const {
    const int outputs = static_cast<int>(search.Outputs.size());
    const int inputs = static_cast<int>(search.Inputs.size());
    std::vector<bool> taken(static_cast<std::size_t>(outputs * inputs), false);
    std::vector<std::pair<int, int>> order;
    const auto add = [&](int o, int i) {
        const auto at = static_cast<std::size_t>(o * inputs + i);
        if (taken[at]) return;
        taken[at] = true;
        order.emplace_back(o, i);
    };
    if (remembered_) {
        const int o = FindPort(search.Outputs, remembered_->Output);
        const int i = FindPort(search.Inputs, remembered_->Input);
        if (o >= 0 && i >= 0) add(o, i);
    }
    for (int o = 0; o < outputs; ++o) {
        for (int i = 0; i < inputs; ++i) {
            if (ClientOfPort(search.Outputs[static_cast<std::size_t>(o)]) ==
                ClientOfPort(search.Inputs[static_cast<std::size_t>(i)])) {
                add(o, i);
            }
        }
    }
    for (int o = 0; o < outputs; ++o) {
        for (int i = 0; i < inputs; ++i) add(o, i);
    }
    return order;
}

DeviceLink::Probe DeviceLink::ProbePair(std::int32_t expectedAnswer, int retries) {
    arrivalsBeforeProbe_ = ring_.Arrivals();
    tries_ = 1;
    if (!ProbeSend(CmdIdentify)) return Probe::SendFailed;
    const std::int32_t saved = ring_.ReplyIndex();
    if (!ProbeSend(IdentifyChallenge)) return Probe::SendFailed;
    // A slow device answers the first try in time; a busy one that missed
    // it gets more chances, but one that only answers after many of them is
    // not trusted on this pair.
    if (Identified(saved, expectedAnswer, SingleTryWait)) return Probe::FoundAtFirstTry;
    for (int retry = 0; retry < retries; ++retry) {
        ++tries_;
        if (!ProbeSend(CmdIdentify) || !ProbeSend(IdentifyChallenge)) continue;
        if (!Identified(saved, expectedAnswer, DetectWaitAtLeast)) continue;
        return retry <= LastAcceptedRetry ? Probe::FoundOnRetry : Probe::NotFound;
    }
    return Probe::NotFound;
}

void DeviceLink::Settle() {
    if (!settle_) return;
    settle_ = false;
    const Clock::time_point start = Now();
    // First the replies the answering pair still owes, then a quiet spell
    // for those of the requests other pairs sent to the same output.
    while (ring_.Arrivals() - owedFrom_ < owed_ && Now() - start < SettleLimit) std::this_thread::yield();
    WaitForQuiet(start, Now());
}

// Reads the message at next_, then checks that the callback has not since
// overwritten or cleared its slot. False when messages were lost that way,
// except in a write: there nothing lost can make a write succeed that should
// fail (an acknowledgement that went by unseen is waited for in vain), so it
// goes on from the oldest message still held.
bool DeviceLink::TakeMessage(PackedMessage& message) {
    for (;;) {
        message = ring_.Slot(static_cast<int>(next_ % ReplySlotCount));
        const std::uint32_t arrivals = ring_.Arrivals();
        if (arrivals - next_ <= static_cast<std::uint32_t>(ReplyHistory)) break;
        if (!writing_) {
            overrun_ = true;
            return false;
        }
        next_ = arrivals - static_cast<std::uint32_t>(ReplyHistory);
    }
    ++next_;
    return true;
}

// The next message, whatever it is, waiting for it until `deadline`. The
// deadline holds for a whole run of messages passed over, so that a steady
// stream of them (MIDI clock, active sensing) cannot keep a wait alive.
bool DeviceLink::TakeAny(PackedMessage& message, Clock::time_point deadline) {
    if (ring_.Arrivals() == next_) {
        // Past the deadline only what has come already is taken.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Now());
        if (left.count() <= 0 || !ring_.WaitBeyond(next_, left)) return false;
    }
    return TakeMessage(message);
}

bool DeviceLink::TakeReply(PackedMessage& reply, Clock::time_point deadline) {
    for (;;) {
        if (!TakeAny(reply, deadline)) return false;
        if (CanBeReply(reply)) return true;
    }
}

// The next command message: echoes and acknowledgements are commands, and
// whatever else comes in (a knob, a key, the clock) is passed over.
bool DeviceLink::TakeCommand(PackedMessage& command) {
    const Clock::time_point deadline = Now() + ReplyWait;
    for (;;) {
        if (!TakeAny(command, deadline)) return false;
        if (IsCommand(command)) return true;
    }
}

// True when a reply has come that nothing asked for (or messages were lost);
// what cannot be a reply is passed over.
bool DeviceLink::ReplyWaiting() {
    while (ring_.Arrivals() != next_) {
        PackedMessage message = 0;
        if (!TakeMessage(message) || CanBeReply(message)) return true;
    }
    return false;
}

bool DeviceLink::QuietFor(Clock::duration time) {
    const Clock::time_point end = Now() + time;
    do {
        if (ReplyWaiting()) return false;
        std::this_thread::yield();
    } while (Now() < end);
    return !ReplyWaiting();
}

// Within a write block the device says nothing; other messages (a knob
// moved during the send) are taken as they come, so that they never fill
// the ring, and only a command out of turn fails the write.
bool DeviceLink::NoCommandArrived() {
    while (ring_.Arrivals() != next_) {
        PackedMessage message = 0;
        if (!TakeMessage(message) || IsCommand(message)) return false;
    }
    return true;
}

bool DeviceLink::PauseTakingArrivals(int milliseconds) {
    for (int left = milliseconds; left > 0; left -= WriteLongPauseStep) {
        Pause(std::min(left, WriteLongPauseStep));
        if (!NoCommandArrived()) return false;
    }
    return true;
}

void DeviceLink::LetArrivalsGoBy() {
    const Clock::time_point start = Now();
    WaitForQuiet(start, start);
}

void DeviceLink::WaitForQuiet(Clock::time_point start, Clock::time_point quietSince) {
    std::uint32_t seen = ring_.Arrivals();
    for (;;) {
        const Clock::time_point now = Now();
        const std::uint32_t arrivals = ring_.Arrivals();
        if (arrivals != seen) {
            seen = arrivals;
            quietSince = now;
        } else if (now - quietSince >= SettleQuiet) {
            return;
        }
        if (now - start >= SettleLimit) return;
        std::this_thread::yield();
    }
}

void DeviceLink::ShowProgress(int percent) {
    if (shown_ && percent == percent_) return;
    shown_ = true;
    percent_ = percent;
    if (Progress) Progress(true, percent);
}

void DeviceLink::HideProgress() {
    shown_ = false;
    if (Progress) Progress(false, percent_);
}

void DeviceLink::Pause(int milliseconds) {
    if (Sleep) Sleep(milliseconds);
}

int DeviceLink::Fail(Failure failure) {
    failure_ = failure;
    return 1;
}

int DeviceLink::ReadDeviceData(std::int32_t length, TransferBuffer& buffer) { return Read(length, buffer, ReplyWait); }

int DeviceLink::ReadDeviceDataWhenListening(std::int32_t length, TransferBuffer& buffer, Clock::duration patience) {
    const Clock::time_point start = Now();
    for (;;) {
        if (Read(length, buffer, ReadBackEchoWait) == 0) return 0;
        if (echoed_ || failure_ == Failure::BadLength || Now() - start >= patience) return 1;
        LetArrivalsGoBy();
    }
}

int DeviceLink::Read(std::int32_t length, TransferBuffer& buffer, std::chrono::milliseconds echoWait) {
    const ProgressHider hider([this] { HideProgress(); });
    failure_ = Failure::None;
    failedAt_ = -1;
    echoed_ = false;
    overrun_ = false;
    if (!TransferLengthFits(length)) return Fail(Failure::BadLength);
    Settle();

    next_ = ring_.Arrivals();
    if (!midi_.Send(CmdBeginRead)) return Fail(Failure::SendFailed);
    // The echo is the first command to come back; after it, exactly one
    // message, taken by its place whatever it holds.
    PackedMessage reply = 0;
    const Clock::time_point echoDue = Now() + echoWait;
    for (;;) {
        if (!TakeAny(reply, echoDue)) return Fail(overrun_ ? Failure::OtherMessages : Failure::NoAnswer);
        if (IsCommand(reply)) break;
    }
    if (reply != CmdBeginRead) return Fail(Failure::WrongReply);
    echoed_ = true;
    if (!TakeAny(reply, Now() + ReplyWait)) return Fail(overrun_ ? Failure::OtherMessages : Failure::NoAnswer);

    // Each request must get exactly one reply, and a device answers one
    // read in one form. A reply that came before its request, one more
    // after the last, or one of another form is a message from elsewhere
    // taken for a byte (or standing in for a reply the device never sent):
    // the read fails rather than store it.
    Clock::duration slowest{};
    std::optional<PackedMessage> form;
    for (int position = 0; position < ReadRequestCount; ++position) {
        if (ReplyWaiting()) return Fail(Failure::OtherMessages);
        const Clock::time_point asked = Now();
        if (!midi_.Send(CmdNextByte)) return Fail(Failure::SendFailed);
        if (!TakeReply(reply, asked + ReplyWait)) {
            failedAt_ = position;
            return Fail(overrun_ ? Failure::OtherMessages : Failure::NoAnswer);
        }
        slowest = std::max(slowest, Now() - asked);
        if (!form) form = FormOf(reply);
        if (FormOf(reply) != *form) return Fail(Failure::OtherMessages);
        if (position < length) buffer[static_cast<std::size_t>(position)] = DecodeReply(reply);
        ShowProgress(position * 100 / ReadRequestCount + 1);
    }
    const Clock::duration grace = std::clamp<Clock::duration>(2 * slowest, LastReplyGraceMin, LastReplyGraceMax);
    if (!QuietFor(grace)) return Fail(Failure::OtherMessages);
    return midi_.Send(CmdEnd) ? 0 : Fail(Failure::SendFailed);
}

int DeviceLink::WriteDeviceData(std::int32_t length, const TransferBuffer& buffer) {
    const ProgressHider hider([this] {
        writing_ = false;
        HideProgress();
    });
    writing_ = true;
    failure_ = Failure::None;
    failedAt_ = -1;
    overrun_ = false;
    if (!TransferLengthFits(length)) return Fail(Failure::BadLength);
    Settle();

    next_ = ring_.Arrivals();
    const int blocks = (length + WriteBlockSize - 1) / WriteBlockSize;
    const int messages = WriteBlockSize * blocks;
    const auto replyIs = [this](PackedMessage expected) {
        PackedMessage reply = 0;
        if (!TakeCommand(reply)) return Fail(overrun_ ? Failure::OtherMessages : Failure::NoAnswer) == 0;
        return reply == expected || Fail(Failure::WrongReply) == 0;
    };

    if (!midi_.Send(CmdBeginWrite) || !midi_.Send(BlockCountMessage(static_cast<std::uint8_t>(blocks))))
        return Fail(Failure::SendFailed);
    if (!replyIs(CmdBeginWrite)) return 1;

    for (int position = 0; position < messages; ++position) {
        PackedMessage message = PaddingMessage;
        if (position < length) {
            if (position == WriteLongPausePosition && !PauseTakingArrivals(WriteLongPause))
                return Fail(overrun_ ? Failure::OtherMessages : Failure::WrongReply);
            message = DataMessage(buffer[static_cast<std::size_t>(position)]);
        }
        const bool sent = midi_.Send(message);
        Pause(WriteMessagePause);
        if (!sent) return Fail(Failure::SendFailed);
        ShowProgress(position * 100 / messages + 1);
        const bool blockDone = (position + 1) % WriteBlockSize == 0;
        if (!blockDone && !NoCommandArrived()) return Fail(overrun_ ? Failure::OtherMessages : Failure::WrongReply);
        if (blockDone && position + 1 < messages && !replyIs(CmdBeginRead)) {
            failedAt_ = std::min(position + 1, length);
            return 1;
        }
    }
    return replyIs(CmdEnd) ? 0 : 1;
}

}  // namespace nubi
