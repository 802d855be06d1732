// nubi-virtual-device: the simulated device behind a pair of virtual MIDI
// ports, so that the editor's Read and Send, and following the device's
// controls, can be tried without the hardware and the tests can go through a
// real MIDI system. Lines on standard input move its controls.
#include "NubiVersion.h"
#include "device/DeviceImage.h"
#include "device/ProtocolMessages.h"
#include "device/rtmidi/RtMidiSystem.h"
#include "device/sim/DeviceModel.h"
#include "scene/DefaultParams.h"
#include "scene/FileError.h"
#include "scene/MessageLookup.h"
#include "scene/SceneFile.h"
#include "scene/StartupFiles.h"
#include "tools/virtual-device/RawMidiPort.h"

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace {

using namespace nubi;

constexpr const char* ClientName = "Nubi Virtual Device";
constexpr const char* OutputPortName = "Nubi Out";
constexpr const char* InputPortName = "Nubi In";

constexpr const char* Usage =
    "usage: nubi-virtual-device [--api alsa|jack | --rawmidi DEVICE] [--load FILE] [--save FILE]\n"
    "                           [--fault corrupt-write|late-identify|deaf-after-write]\n"
    "       nubi-virtual-device --help | --version\n"
    "  --api alsa|jack  the MIDI system (default: the ALSA sequencer if there is one, else JACK)\n"
    "  --rawmidi DEVICE speak on the raw side of a kernel MIDI device instead, such as\n"
    "                   /dev/snd/midiC0D0 of snd-virmidi: the editor then meets the device as\n"
    "                   the sequencer client of that card, as it meets a USB device\n"
    "  --load FILE      start with the four scenes of a scene file (.nubi); without it, the\n"
    "                   scenes of DefPara.ini, as a device comes with factory scenes\n"
    "  --save FILE      write the four scenes to a scene file after every completed Send\n"
    "  --fault corrupt-write  store one byte of every Send wrongly (byte 100 with its low bit flipped)\n"
    "  --fault late-identify  answer each identify request 40 ms late, as a busy device does\n"
    "  --fault deaf-after-write  hear nothing for 600 ms after each Send, as a device storing it in flash does\n"
    "                         (given twice: for 10 s)\n"
    "Lines on standard input move the controls and send what the playing scene says they send:\n"
    "  knob N POSITION, slider N POSITION   N 1..4, POSITION 0..127 along the travel\n"
    "  pad N on [VELOCITY], pad N off       N 1..8\n"
    "  key N on, key N off                  N 1..25\n"
    "  scene N                              play scene N (1..4; 1 at start)\n";

// Set from a signal handler, where an atomic may be touched only if it is lock-free; hence the
// assertion.
std::atomic<bool> stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void RequestStop(int) { stopRequested = true; }

struct Options {
    RtMidiSystem::Api api = RtMidiSystem::Api::Automatic;
    // Tells a chosen API from the default, which the check against --rawmidi needs.
    bool apiGiven = false;
    std::string rawMidi;
    std::string load;
    std::string save;
    bool corruptWrite = false;
    bool lateIdentify = false;
    bool version = false;
    std::chrono::milliseconds deafAfterWrite{0};
};

// The byte that --fault corrupt-write spoils: Key-6's ON value in scene 1.
constexpr std::size_t CorruptedByte = 100;

// False with a message for what is not understood.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
    // Returns false both for help and for errors; an empty `error` marks help, which main turns
    // into exit code 0 instead of 2. --version returns at once, so later options are not looked
    // at.
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help" || option == "-h") {
            error.clear();
            return false;
        }
        if (option == "--version") {
            options.version = true;
            return true;
        }
        // Checked before the value is fetched, so that a misspelt last option is reported as
        // unknown and not as lacking a value.
        if (option != "--api" && option != "--load" && option != "--save" && option != "--fault" &&
            option != "--rawmidi") {
            error = "unknown option " + std::string(option);
            return false;
        }
        if (i + 1 >= argc) {
            error = std::string(option) + " needs a value";
            return false;
        }
        // The next argument is taken as it is, even when it looks like an option: --load --save
        // loads a file named --save.
        const std::string value = argv[++i];
        if (option == "--load") {
            options.load = value;
        } else if (option == "--rawmidi") {
            options.rawMidi = value;
        } else if (option == "--save") {
            options.save = value;
        } else if (option == "--fault") {
            if (value == "corrupt-write") {
                options.corruptWrite = true;
            } else if (value == "late-identify") {
                options.lateIdentify = true;
            } else if (value == "deaf-after-write") {
                // The first time the value is 0 and becomes 600 ms; the second time it is 600 and
                // becomes 10000. Further repeats leave it at 10000.
                options.deafAfterWrite = std::chrono::milliseconds(options.deafAfterWrite.count() == 0 ? 600 : 10000);
            } else {
                error = "--fault takes corrupt-write, late-identify or deaf-after-write, not " + value;
                return false;
            }
        } else if (value == "alsa") {
            // Only --api gets this far, since the other options that take a value were handled
            // above.
            options.api = RtMidiSystem::Api::Alsa;
            options.apiGiven = true;
        } else if (value == "jack") {
            options.api = RtMidiSystem::Api::Jack;
            options.apiGiven = true;
        } else {
            error = "--api takes alsa or jack, not " + value;
            return false;
        }
    }
    // Tested after the loop, so the order of the two options does not matter.
    if (options.apiGiven && !options.rawMidi.empty()) {
        error = "--api and --rawmidi exclude each other";
        return false;
    }
    return true;
}

using Image = std::array<std::uint8_t, DeviceImageSize>;

// With --fault late-identify every reply goes through this queue, from the
// MIDI thread to one sending thread, so that the replies keep their order
// and the output has one writer; the identify replies are due 40 ms late.
class LateReplies {
public:
    static constexpr auto Delay = std::chrono::milliseconds(40);

    // Fills the slot first and publishes it by raising written_. Calls must not overlap, as the
    // slot index is read and advanced in separate steps.
    void Put(PackedMessage message) {
        const bool identify = message == CmdIdentify || message == IdentifyAnswer;
        const auto due = Clock::now() + (identify ? Delay : Clock::duration::zero());
        const unsigned at = written_.load(std::memory_order_relaxed);
        // The difference of the two counters is the number of waiting messages, and it stays right
        // when the unsigned counters wrap around.
        if (at - sent_.load(std::memory_order_acquire) >= Slots) return;  // full: dropped, as a busy device may
        messages_[at % Slots] = message;
        due_[at % Slots] = due;
        // Pairs with the acquire in Run: whoever sees the new count also sees the message and its
        // due time.
        written_.store(at + 1, std::memory_order_release);
    }

    // Sends what is due until `stop` is set.
    void Run(const std::function<bool(PackedMessage)>& send, const std::atomic<bool>& stop) {
        while (!stop) {
            // Only the oldest message is looked at, which keeps the order: with an identify reply
            // queued at 0 ms and another reply at 5 ms, the second waits until the first has gone
            // at 40 ms or later. Messages still queued when `stop` is seen are not sent.
            const unsigned at = sent_.load(std::memory_order_relaxed);
            if (at == written_.load(std::memory_order_acquire) || Clock::now() < due_[at % Slots]) {
                std::this_thread::sleep_for(std::chrono::microseconds(50));
                continue;
            }
            send(messages_[at % Slots]);
            // Raised only after sending, so that Put cannot reuse the slot while it is still being
            // read.
            sent_.store(at + 1, std::memory_order_release);
        }
    }

private:
    using Clock = std::chrono::steady_clock;
    // A power of two, so that the slot index runs on without a jump when the counters wrap.
    static constexpr unsigned Slots = 1024;
    std::array<PackedMessage, Slots> messages_{};
    std::array<Clock::time_point, Slots> due_{};
    std::atomic<unsigned> written_{0};
    std::atomic<unsigned> sent_{0};
};

// What the MIDI thread tells the main thread. The MIDI thread only counts
// and copies into fixed buffers; the main thread prints and saves. A write
// takes seconds, so a snapshot is not rewritten until two writes later.
struct Happenings {
    std::atomic<unsigned> identified{0};
    std::atomic<unsigned> reads{0};
    std::atomic<unsigned> writes{0};
    // Write number n, counted from 0, lands in slot n % 2. The counter `writes` is raised
    // afterwards, so the newest complete snapshot is at (writes - 1) % 2.
    std::array<Image, 2> written{};
};

// The model is not thread-safe: the MIDI input thread and the reader of
// standard input take turns. Both live beyond main's locals, since the
// reader may still be waiting for a line when main returns.
std::mutex modelMutex;
DeviceModel* playingModel = nullptr;  // null once main has let the model go

std::mutex sayMutex;
// Called from several threads; the lock keeps lines whole, and endl flushes so that a program
// reading through a pipe gets each line at once.
void Say(const std::string& text) {
    const std::lock_guard lock(sayMutex);
    std::cout << text << std::endl;
}

// The status is the lowest byte of a packed message. Three bytes are passed on whatever the
// message's own length.
std::string Hex(PackedMessage message) {
    return MessageBytesText({static_cast<std::uint8_t>(message), static_cast<std::uint8_t>(message >> 8),
                             static_cast<std::uint8_t>(message >> 16)});
}

std::string ControlName(const ControlMove& move) {
    switch (move.What) {
    case ControlMove::Control::Knob: return "Knob-" + std::to_string(move.Number);
    case ControlMove::Control::Slider: return "Slider-" + std::to_string(move.Number);
    case ControlMove::Control::Pad: return "Pad-" + std::to_string(move.Number);
    case ControlMove::Control::Key: return "Key-" + std::to_string(move.Number);
    case ControlMove::Control::Scene: break;
    }
    return "Scene " + std::to_string(move.Number);
}

// Reads moves until standard input ends.
void PlayFromInput() {
    // Runs on a detached thread and ends at the end of input, or at the first valid move after
    // main has withdrawn the model.
    for (std::string line; std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::string error;
        const std::optional<ControlMove> move = ParseControlMove(line, error);
        if (!move) {
            Say("Not understood: " + error + ".");
            continue;
        }
        std::optional<PackedMessage> sent;
        int scene = 0;
        {
            // Results are copied out and printed after the lock is released, so slow output does
            // not keep the MIDI input thread waiting.
            const std::lock_guard lock(modelMutex);
            if (!playingModel) return;
            sent = playingModel->Play(*move);
            // Asked after the move, so a scene change reports the scene it led to.
            scene = playingModel->PlayingScene();
        }
        if (move->What == ControlMove::Control::Scene)
            Say("Playing scene " + std::to_string(scene) + ".");
        else if (sent)
            Say("Sent " + Hex(*sent) + " (" + ControlName(*move) + ").");
        else
            Say(ControlName(*move) + " sends nothing in scene " + std::to_string(scene) + ".");
    }
}

// A file that cannot be written is only reported; the device plays on and the next Send tries
// again.
void SaveImage(const Image& image, const std::string& file) {
    SceneBank bank;
    UnpackDeviceImage(image, bank);
    try {
        WriteBankToFile(bank, file);
        Say("Saved the scenes to " + file + ".");
    } catch (const FileError& failure) {
        Say("Could not save " + file + ": " + failure.Reason() + ".");
    }
}

}  // namespace

// Sets things up in dependency order: scenes, MIDI side, model, event handler, then the ports that
// deliver messages to it. The loop afterwards only reports and saves, and the shutdown takes the
// threads and ports down before the locals they refer to are destroyed.
int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!ParseOptions(argc, argv, options, error)) {
        if (!error.empty()) std::cerr << "nubi-virtual-device: " << error << "\n";
        std::cerr << Usage;
        return error.empty() ? 0 : 2;
    }
    if (options.version) {
        std::cout << "nubi-virtual-device " NUBI_VERSION "\n";
        return 0;
    }

    SceneBank bank;
    std::string startsWith;
    if (!options.load.empty()) {
        try {
            ReadBankFromFile(bank, options.load);
        } catch (const FileError& failure) {
            std::cerr << "nubi-virtual-device: cannot load " << options.load << ": " << failure.Reason() << ".\n";
            // A file the user asked for must load, whereas a missing DefPara.ini below only
            // changes the start message.
            return 1;
        }
        startsWith = "the scenes of " + options.load;
    } else {
        // Found as the editor finds it: the working directory, then the data folder.
        const std::filesystem::path defaults =
            FindStartupFile("DefPara.ini", ToolDataFolders(argv[0], NUBI_DATA_FROM_BIN));
        try {
            LoadDefaultScenes(bank, DefaultParams(LineList::FromFile(defaults)));
            startsWith = "the default scenes of " + Utf8Path(defaults);
        } catch (const FileError& failure) {
            startsWith = "all bytes 0 (no DefPara.ini: " + failure.Reason() + ")";
        }
    }

    // Either virtual ports of a MIDI system or the raw side of a kernel device.
    std::optional<RtMidiSystem> midi;
    // Exactly one of the two is filled, and the code below tells the cases apart by testing
    // `midi`.
    std::optional<RawMidiPort> raw;
    if (options.rawMidi.empty()) {
        midi.emplace(options.api, ClientName);
        if (midi->CurrentApi() == RtMidiSystem::Api::None) {
            std::cerr << "nubi-virtual-device: no MIDI system answers ("
                      << (options.api == RtMidiSystem::Api::Automatic ? "neither an ALSA sequencer nor a JACK server"
                                                                      : RtMidiSystem::ApiName(options.api))
                      << ").\n";
            return 1;
        }
    } else {
        raw.emplace(options.rawMidi);
        // The device has to be there at the start; only a later loss is waited out, by Run.
        if (!raw->Open(error)) {
            std::cerr << "nubi-virtual-device: cannot open " << options.rawMidi << ": " << error << ".\n";
            return 1;
        }
    }
    // Refers to `midi` and `raw` themselves, so both must outlive every thread that sends.
    const std::function<bool(PackedMessage)> send = [&](PackedMessage message) {
        return midi ? midi->Send(message) : raw->Send(message);
    };

    // Replies go out from the MIDI input thread itself, as the device would
    // answer: no queue, no hand-over.
    auto late = std::make_unique<LateReplies>();
    // With the late-identify fault every reply is queued, not just the identify ones; otherwise an
    // undelayed reply could overtake a delayed one.
    DeviceModel model([&](PackedMessage reply) {
        if (options.lateIdentify) {
            late->Put(reply);
        } else {
            send(reply);
        }
    });
    // Done before a port opens, so that even the first read finds the starting scenes.
    PackDeviceImage(bank, model.Image());
    model.Fault().DeafAfterWrite = options.deafAfterWrite;

    Happenings happenings;
    model.OnEvent = [&](DeviceModel::Event event) {
        switch (event) {
        case DeviceModel::Event::Identified: happenings.identified.fetch_add(1); break;
        case DeviceModel::Event::ReadDone: happenings.reads.fetch_add(1); break;
        case DeviceModel::Event::WriteDone: {
            // Flipped before the snapshot is taken, so the file written by --save holds the
            // spoiled byte as well. A sent 0x40, for example, is stored as 0x41.
            if (options.corruptWrite) model.Image()[CorruptedByte] ^= 0x01;
            const unsigned count = happenings.writes.load(std::memory_order_relaxed);
            happenings.written[count % 2] = model.Image();
            // The release makes the finished snapshot visible to the main loop, which reads the
            // counter with acquire. Raising it before the copy would let a half-filled image be
            // saved.
            happenings.writes.store(count + 1, std::memory_order_release);
            break;
        }
        }
    };

    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);

    // Runs on whichever thread reads MIDI input, so replies and events raised during the call also
    // happen under this lock.
    const auto receive = [&model](PackedMessage m) {
        const std::lock_guard lock(modelMutex);
        model.Receive(m);
    };
    std::atomic<bool> readerStop{false};
    std::thread reader;
    if (midi) {
        // Messages may arrive from here on, which is why the model and its event handler are
        // complete by now.
        if (!midi->OpenVirtualPorts(OutputPortName, InputPortName, receive)) {
            std::cerr << "nubi-virtual-device: cannot open virtual ports on "
                      << RtMidiSystem::ApiName(midi->CurrentApi()) << ".\n";
            return 1;
        }
        Say(std::string("Nubi virtual device on ") + RtMidiSystem::ApiName(midi->CurrentApi()) + ": clients \"" +
            ClientName + " In\" (port \"" + InputPortName + "\") and \"" + ClientName + " Out\" (port \"" +
            OutputPortName + "\").");
    } else {
        // Run blocks until told to stop, so the raw device needs a thread of its own. It captures
        // locals by reference and must be joined before main returns.
        reader = std::thread([&] {
            raw->Run(readerStop, receive, [](bool back) {
                Say(back ? "The raw MIDI device is back."
                         : "The raw MIDI device is gone; waiting for it to come back.");
            });
        });
        Say("Nubi virtual device on the raw MIDI device " + options.rawMidi + ".");
    }
    Say("Image: " + startsWith + ".");
    Say("Waiting for the editor; lines on standard input move the controls; Ctrl+C stops.");
    {
        const std::lock_guard lock(modelMutex);
        // Moves from standard input reach the model only from here on.
        playingModel = &model;
    }
    // Detached because a blocked getline cannot be told to stop, so joining could hang until
    // someone types a line.
    std::thread(PlayFromInput).detach();

    std::atomic<bool> senderStop{false};
    std::thread sender;
    // Replies queued before this thread starts simply wait in the ring.
    if (options.lateIdentify) sender = std::thread([&] { late->Run(send, senderStop); });

    unsigned identified = 0;
    unsigned reads = 0;
    unsigned writes = 0;
    // The counters are compared with the last values seen, so several events of one kind within 20
    // ms give a single line.
    while (!stopRequested) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (const unsigned now = happenings.identified.load(); now != identified) {
            identified = now;
            Say("Answered an identify request.");
        }
        if (const unsigned now = happenings.reads.load(); now != reads) {
            reads = now;
            Say("Read: the editor has read the image.");
        }
        if (const unsigned now = happenings.writes.load(std::memory_order_acquire); now != writes) {
            writes = now;
            // Copied out at once, since the slot is used again two writes later. For the third
            // write `now` is 3 and the slot is 0.
            const Image image = happenings.written[(now - 1) % 2];
            Say("Written: the editor has sent a new image.");
            // Saved on this thread, so that a slow disk does not delay the MIDI input thread.
            if (!options.save.empty()) SaveImage(image, options.save);
        }
    }

    // The ports close before the model they call into goes away, the input
    // first so that nothing more is queued for the sender.
    {
        // Taking the lock waits for a move in progress; after that the input reader finds null and
        // leaves the model alone.
        const std::lock_guard lock(modelMutex);
        playingModel = nullptr;
    }
    if (midi) midi->CloseInput();
    if (reader.joinable()) {
        // Run looks at this flag between polls, so the join normally takes about 100 ms at most.
        readerStop = true;
        reader.join();
    }
    if (sender.joinable()) {
        senderStop = true;
        // Joined before the output closes, because this thread sends through it.
        sender.join();
    }
    if (midi) midi->CloseOutput();
    Say("Stopped.");
    return 0;
}
