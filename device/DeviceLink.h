#pragma once

#include "device/DeviceImage.h"
#include "device/MidiSystem.h"
#include "device/ReplyRing.h"
#include "scene/Translatable.h"

#include <bitset>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace nubi {

// Sleeps for at least `milliseconds`, and not much longer: the write's pacing.
void PauseAtLeast(int milliseconds);

// An output and an input port by the names the MIDI system lists them under.
struct PortPair {
    std::string Output;
    std::string Input;
    bool operator==(const PortPair&) const = default;
};

// The client a port belongs to: its name up to the first ':' ("Midi
// Through:Midi Through Port-0 14:0"), or the whole name when it has none.
std::string ClientOfPort(const std::string& portName);

// True when a listed port is the one remembered by this name. An ALSA port
// name ends in the client and port numbers ("... 24:0"), which change when
// the device is plugged in again; the rest of the name must match.
bool SamePort(const std::string& remembered, const std::string& listed);

// The editor's side of the device protocol: finding the device among the
// MIDI ports, then reading or writing its image. Every operation runs to the
// end on the calling thread and returns 0 for success, 1 for failure.
class DeviceLink {
public:
    using Clock = std::chrono::steady_clock;

    explicit DeviceLink(MidiSystem& midi);
    ~DeviceLink();
    DeviceLink(const DeviceLink&) = delete;
    DeviceLink& operator=(const DeviceLink&) = delete;

    ReplyRing& Ring() { return ring_; }

    // Tries output/input pairs with the identify exchange: first the pair
    // that answered last time, then the others. Where the MIDI system holds
    // many inputs, all of them listen while each output is tried in turn, so
    // a try ends as soon as the device answers anywhere; the answering input
    // is then paired with its output by single tries, output-major, so the
    // result is the first answering pair in that order. Elsewhere one pair
    // is tried at a time: pairs whose two ports belong to one client first,
    // then every other pair, output-major. When nothing answers the MIDI
    // system is opened afresh and, if that brought other ports or a port had
    // failed, searched once more. Outputs that are not the device get a Note
    // Off for every note the search sent them. On 0 the answering pair stays
    // open for the transfers and is remembered.
    int DetectDevice(std::int32_t expectedAnswer);

    // What the last DetectDevice found, for telling the user why not.
    struct SearchReport {
        enum class Outcome { Found, NoMidiSystem, NoAnswer };
        Outcome Result = Outcome::NoAnswer;
        // Output/input pairs an identify exchange was tried on.
        int PairsTried = 0;
        // The MIDI system that could not be opened.
        std::string System;
        // The pair used, and the remembered one when it was not listed or
        // did not answer and another pair did.
        PortPair Used;
        std::optional<PortPair> RememberedMissing;
    };
    const SearchReport& LastSearch() const { return report_; }

    // The words below are English unless `words` is given: the window's
    // lookup of texts marked under "nubi::Device" (the command line passes none).

    // The line beneath "Pavox Nubi Device is not exist." that says why.
    static std::string WhyNotFound(const SearchReport& search, SceneTranslator words = nullptr);
    static constexpr const char* InUseText =
        NUBI_TRANSLATE_NOOP("nubi::Device", "The device is in use by another program.");
    // The line beneath a transfer's outcome when the device answered on
    // other ports than the remembered ones; empty otherwise.
    static std::string WhereFound(const SearchReport& search, SceneTranslator words = nullptr);

    // Requests all 1012 image bytes and stores those below `length`.
    int ReadDeviceData(std::int32_t length, TransferBuffer& buffer);

    // A read for a device that may not listen yet (it is still storing what
    // it was sent): while the echo does not come, waits for a quiet input
    // and asks again, for up to `patience`.
    int ReadDeviceDataWhenListening(std::int32_t length, TransferBuffer& buffer, Clock::duration patience);

    // Sends buffer positions 0..length-1 in 512-message blocks.
    int WriteDeviceData(std::int32_t length, const TransferBuffer& buffer);

    // Why the last transfer failed.
    enum class Failure {
        None,
        BadLength,      // outside 1..1024; nothing was sent
        SendFailed,     // the MIDI system refused a message
        NoAnswer,       // a reply did not come in time
        WrongReply,     // an echo or acknowledgement that is not the one due
        OtherMessages,  // more replies than requests, or replies of two forms:
                        // messages from elsewhere came in among them
    };
    Failure LastFailure() const { return failure_; }
    // The image byte (from 0) at which the last transfer failed, or -1 when
    // it failed before or after its bytes.
    int LastFailurePosition() const { return failedAt_; }
    // False when the last read failed before the device had echoed it.
    bool LastReadEchoed() const { return echoed_; }
    // The line beneath "Read data failed." or "Send data failed." that says
    // what went wrong and what to try, from LastFailure and
    // LastFailurePosition; empty when there is nothing to add.
    static std::string WhyTransferFailed(Failure failure, int position, bool reading, SceneTranslator words = nullptr);

    // Lets whatever is still coming in go by, until the input has been
    // quiet for SettleQuiet (at most SettleLimit): before a second try.
    void LetArrivalsGoBy();

    // The pair that answered last, loaded from LoadPair or found since.
    const std::optional<PortPair>& RememberedPair() const { return remembered_; }

    // The progress bar: shown with a percent 1..100, told again only when
    // the percent changes, and hidden (visible false, the last percent) when
    // a transfer returns.
    std::function<void(bool visible, int percent)> Progress = [](bool, int) {};

    // What the transfers of device/Transfers.h are about to do, for the
    // progress bar's words.
    enum class Step { Read, ReadAgain, Write, ReadBack, ReadBackAgain };
    std::function<void(Step)> Starting = [](Step) {};

    // The write's pacing.
    std::function<void(int milliseconds)> Sleep = &PauseAtLeast;

    // The clock of the waits for a quiet input.
    std::function<Clock::time_point()> Now = &Clock::now;

    // Where the answering pair is kept from one run to the next. LoadPair is
    // asked at every detection, SavePair told when another pair answered;
    // the defaults keep nothing beyond this link's life.
    std::function<std::optional<PortPair>()> LoadPair = [] { return std::optional<PortPair>(); };
    std::function<void(const PortPair&)> SavePair = [](const PortPair&) {};

    // A transfer's wait for a reply times out only after ReplyPollLimit
    // polls and at least this long, by the clock: longer than any healthy
    // device takes on a loaded computer, so a busy machine slows a transfer
    // down but does not fail it.
    static constexpr std::chrono::milliseconds TransferWaitAtLeast{1000};
    std::chrono::milliseconds ReplyWait = TransferWaitAtLeast;
    // How long a read back waits for an echo before it asks again.
    std::chrono::milliseconds ReadBackEchoWait{250};
    // The floor of each retry's wait in the identify exchange.
    static constexpr std::chrono::milliseconds DetectWaitAtLeast{10};
    // The search's reply that has not come counts as missing only after
    // this long, as a transfer's does: the first try on a pair waits for
    // it, and so does each single try that pairs the answering input with
    // its output; each ends as soon as the answer is in.
    static constexpr std::chrono::milliseconds SearchAnswerWait = TransferWaitAtLeast;
    static constexpr std::chrono::milliseconds SingleTryWait = SearchAnswerWait;
    // Before a transfer whose detection left identify requests unanswered,
    // their late replies are let in and dropped: those the answering pair
    // still owes, then whatever comes until the input has been quiet this
    // long; all within SettleLimit.
    static constexpr std::chrono::milliseconds SettleQuiet{50};
    static constexpr std::chrono::milliseconds SettleLimit{1000};
    // While all inputs listen, one try on an output waits this long for an
    // answer before the next output's try; it paces the rounds. After the
    // first round, and after the last try, late answers are waited for at
    // least LateAnswerWait, and nothing is missing before SearchAnswerWait
    // has passed since the first round.
    static constexpr std::chrono::milliseconds ListenTryWait{20};
    static constexpr std::chrono::milliseconds LateAnswerWait{300};

private:
    enum class Probe { FoundAtFirstTry, FoundOnRetry, NotFound, SendFailed };
    struct Search {
        bool Found = false;
        bool PortFailed = false;
        std::vector<std::string> Outputs;
        std::vector<std::string> Inputs;
    };

    struct Listener;

    Search SearchPorts(std::int32_t expectedAnswer);
    void SearchListening(Search& search, std::int32_t expectedAnswer);
    bool ProbeRemembered(Search& search, std::int32_t expectedAnswer);
    bool Accept(Search& search, int output, int input, bool settle);
    std::vector<std::pair<int, int>> ProbeOrder(const Search& search) const;
    Probe ProbePair(std::int32_t expectedAnswer, int retries);
    // Sends on the open output, keeping count of the notes left sounding there.
    bool ProbeSend(PackedMessage message);
    void NoteTried(const Search& search, int output, int input);
    // Opens `output` unless it is the one open; false when it does not open.
    bool UseOutput(int output);
    void OweProbeReplies();
    // Note Offs for every note sent during the search to the outputs other
    // than `device` (-1: all of them); the output open before stays open.
    void ReleaseNotes(int device);
    bool Identified(std::int32_t saved, std::int32_t expectedAnswer, std::chrono::milliseconds wait) const;

    void Settle();
    // Until the input has been quiet for SettleQuiet since `quietSince` (or
    // its last arrival), at most until SettleLimit after `start`.
    void WaitForQuiet(Clock::time_point start, Clock::time_point quietSince);
    int Fail(Failure failure);
    int Read(std::int32_t length, TransferBuffer& buffer, std::chrono::milliseconds echoWait);
    bool TakeMessage(PackedMessage& message);
    bool TakeAny(PackedMessage& message, Clock::time_point deadline);
    bool TakeReply(PackedMessage& reply, Clock::time_point deadline);
    bool TakeCommand(PackedMessage& command);
    bool ReplyWaiting();
    bool QuietFor(Clock::duration time);
    bool NoCommandArrived();
    bool PauseTakingArrivals(int milliseconds);

    void ShowProgress(int percent);
    void HideProgress();
    void Pause(int milliseconds);

    MidiSystem& midi_;
    ReplyRing ring_;
    int percent_ = 0;
    bool shown_ = false;
    std::optional<PortPair> remembered_;
    bool settle_ = false;
    // The identify exchange on the pair being probed, and the replies the
    // answering pair still owed when it was accepted.
    std::uint32_t arrivalsBeforeProbe_ = 0;
    int tries_ = 0;
    std::uint32_t owed_ = 0;
    std::uint32_t owedFrom_ = 0;
    // The arrival number of the next message a transfer looks at.
    std::uint32_t next_ = 0;
    Failure failure_ = Failure::None;
    int failedAt_ = -1;
    bool echoed_ = false;
    bool overrun_ = false;
    bool writing_ = false;
    // The search under way: the output open, the notes each output was sent
    // (channel * 128 + note), and the pairs tried.
    int openOutput_ = -1;
    std::vector<std::bitset<16 * 128>> sounding_;
    std::set<std::pair<std::string, std::string>> tried_;
    SearchReport report_;
};

}  // namespace nubi
