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

bool DeviceLink::Identified(std::int32_t saved, std::int32_t expectedAnswer) const {
    return ring_.WaitForArrivals(saved, 2, DetectWaitAtLeast) && ring_.Slot(saved) == CmdIdentify &&
           ring_.Slot(saved + 1) == static_cast<PackedMessage>(expectedAnswer);
}

int DeviceLink::DetectDevice(std::int32_t expectedAnswer) {
    if (std::optional<PortPair> stored = LoadPair()) remembered_ = std::move(stored);
    const Search search = SearchPorts(expectedAnswer);
    if (search.Found) return 0;
    midi_.Send(CmdEnd);
    // A MIDI server that was restarted, or a sequencer connection that was
    // lost, leaves the old connection without working ports until it is
    // opened afresh. Search again only if that could have changed anything.
    if (!midi_.Reopen()) return 1;
    std::vector<std::string> outputs(static_cast<std::size_t>(std::max(0, midi_.OutputCount())));
    std::vector<std::string> inputs(static_cast<std::size_t>(std::max(0, midi_.InputCount())));
    for (std::size_t i = 0; i < outputs.size(); ++i) outputs[i] = midi_.OutputName(static_cast<int>(i));
    for (std::size_t i = 0; i < inputs.size(); ++i) inputs[i] = midi_.InputName(static_cast<int>(i));
    if (!search.PortFailed && outputs == search.Outputs && inputs == search.Inputs) return 1;
    if (SearchPorts(expectedAnswer).Found) return 0;
    midi_.Send(CmdEnd);
    return 1;
}

DeviceLink::Search DeviceLink::SearchPorts(std::int32_t expectedAnswer) {
    Search search;
    const int outputCount = std::max(0, midi_.OutputCount());
    const int inputCount = std::max(0, midi_.InputCount());
    for (int o = 0; o < outputCount; ++o) search.Outputs.push_back(midi_.OutputName(o));
    for (int i = 0; i < inputCount; ++i) search.Inputs.push_back(midi_.InputName(i));

    if (inputCount == 0) {
        // Nothing to pair with; the outputs are still opened in turn, so the
        // closing CmdEnd goes where it always went.
        for (int o = 0; o < outputCount; ++o) {
            if (midi_.IsOutputOpen()) midi_.CloseOutput();
            if (!midi_.OpenOutput(o)) search.PortFailed = true;
        }
        return search;
    }

    std::vector<bool> outputFailed(static_cast<std::size_t>(outputCount), false);
    std::vector<bool> outputProbed(static_cast<std::size_t>(outputCount), false);
    int openOutput = -1;
    for (const auto& [output, input] : ProbeOrder(search)) {
        const auto o = static_cast<std::size_t>(output);
        if (outputFailed[o]) continue;
        if (output != openOutput) {
            if (midi_.IsOutputOpen()) midi_.CloseOutput();
            openOutput = -1;
            if (!midi_.OpenOutput(output)) {
                outputFailed[o] = true;
                search.PortFailed = true;
                continue;
            }
            openOutput = output;
        }
        if (midi_.IsInputOpen()) midi_.CloseInput();
        if (!midi_.OpenInput(input, [this](PackedMessage message) { ring_.MidiInCallback(message); })) {
            search.PortFailed = true;
            continue;
        }
        const bool firstOnThisOutput = !outputProbed[o];
        outputProbed[o] = true;
        const Probe probe = ProbePair(expectedAnswer);
        if (probe == Probe::SendFailed) search.PortFailed = true;
        if (probe != Probe::FoundAtFirstTry && probe != Probe::FoundOnRetry) continue;

        // Requests this output got before the one that was answered may
        // still be answered; the next transfer lets those replies go by.
        settle_ = probe == Probe::FoundOnRetry || !firstOnThisOutput;
        // Every try is owed its echo and its answer.
        const std::uint32_t arrived = ring_.Arrivals() - arrivalsBeforeProbe_;
        const auto expected = static_cast<std::uint32_t>(2 * tries_);
        owed_ = arrived < expected ? expected - arrived : 0;
        owedFrom_ = ring_.Arrivals();
        PortPair found{search.Outputs[o], search.Inputs[static_cast<std::size_t>(input)]};
        if (!found.Output.empty() && !found.Input.empty() && found != remembered_) {
            remembered_ = found;
            SavePair(found);
        }
        search.Found = true;
        return search;
    }
    return search;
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

DeviceLink::Probe DeviceLink::ProbePair(std::int32_t expectedAnswer) {
    arrivalsBeforeProbe_ = ring_.Arrivals();
    tries_ = 1;
    if (!midi_.Send(CmdIdentify)) return Probe::SendFailed;
    const std::int32_t saved = ring_.ReplyIndex();
    if (!midi_.Send(IdentifyChallenge)) return Probe::SendFailed;
    if (Identified(saved, expectedAnswer)) return Probe::FoundAtFirstTry;
    // A device that is still busy gets more chances, but one that only
    // answers after many of them is not trusted on this pair.
    for (int retry = 0; retry < RetryCount; ++retry) {
        ++tries_;
        if (!midi_.Send(CmdIdentify) || !midi_.Send(IdentifyChallenge)) continue;
        if (!Identified(saved, expectedAnswer)) continue;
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
    Clock::time_point quietSince = Now();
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
    Clock::time_point quietSince = start;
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
