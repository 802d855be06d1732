// A read over JACK against nubi-virtual-device, through RtMidiSystem and
// DeviceLink, beside the same request/reply exchange made with bare RtMidi on
// the same server in the same run. Run it through scripts/with-jack.sh.
#include "bench/JackBenchSupport.h"
#include "device/DeviceImage.h"
#include "device/DeviceLink.h"
#include "device/ProtocolMessages.h"
#include "device/rtmidi/RtMidiSystem.h"
#include "tests/device/JackBystander.h"

#include <RtMidi.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace nubi;
using namespace nubi::jackbench;

constexpr int ReadBytes = static_cast<int>(DeviceImageSize);

// The read protocol made with nothing but RtMidi and one atomic counter: the
// cost of the MIDI system and the virtual device alone.
class BareLink {
public:
    BareLink() : in_(RtMidi::UNIX_JACK, "Bench Bare In"), out_(RtMidi::UNIX_JACK, "Bench Bare Out") {
        in_.setErrorCallback(&Ignore);
        out_.setErrorCallback(&Ignore);
        in_.setCallback(&Arrived, this);
    }
    ~BareLink() {
        in_.closePort();
        out_.closePort();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    bool Open() {
        const int output = Find(out_);
        const int input = Find(in_);
        if (output < 0 || input < 0) return false;
        out_.openPort(static_cast<unsigned>(output));
        in_.openPort(static_cast<unsigned>(input));
        return out_.isPortOpen() && in_.isPortOpen();
    }

    bool Read(std::array<std::uint8_t, DeviceImageSize>& image) {
        if (!Exchange(CmdBeginRead, 2)) return false;
        for (auto& byte : image) {
            if (!Exchange(CmdNextByte, 1)) return false;
            byte = DecodeReply(last_.load(std::memory_order_acquire));
        }
        Send(CmdEnd);
        return true;
    }

private:
    static void Ignore(RtMidiError::Type, const std::string&, void*) {}
    static void Arrived(double, std::vector<unsigned char>* message, void* self) {
        auto& link = *static_cast<BareLink*>(self);
        const auto& bytes = *message;
        if (bytes.size() != 3) return;
        link.last_.store(Pack(bytes[0], bytes[1], bytes[2]), std::memory_order_relaxed);
        link.arrivals_.fetch_add(1, std::memory_order_release);
    }

    static int Find(RtMidi& midi) {
        for (unsigned i = 0; i < midi.getPortCount(); ++i)
            if (midi.getPortName(i).rfind(DeviceClient, 0) == 0) return static_cast<int>(i);
        return -1;
    }

    void Send(PackedMessage message) {
        const unsigned char bytes[3] = {static_cast<unsigned char>(message), static_cast<unsigned char>(message >> 8),
                                        static_cast<unsigned char>(message >> 16)};
        out_.sendMessage(bytes, 3);
    }

    bool Exchange(PackedMessage request, unsigned replies) {
        const unsigned target = arrivals_.load(std::memory_order_acquire) + replies;
        Send(request);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        for (std::uint32_t poll = 1; arrivals_.load(std::memory_order_acquire) < target; ++poll) {
            if (poll % 65536 == 0 && std::chrono::steady_clock::now() > giveUp) return false;
        }
        return true;
    }

    RtMidiIn in_;
    RtMidiOut out_;
    std::atomic<unsigned> arrivals_{0};
    std::atomic<PackedMessage> last_{0};
};

void PerByte(benchmark::State& state) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * ReadBytes);
    state.counters["per_byte"] = benchmark::Counter(static_cast<double>(state.iterations()) * ReadBytes,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BareRtMidiRead(benchmark::State& state) {
    BareLink link;
    if (!link.Open()) {
        state.SkipWithError("the virtual device's ports are not there");
        return;
    }
    std::array<std::uint8_t, DeviceImageSize> image{};
    for (auto _ : state) {
        if (!link.Read(image)) {
            state.SkipWithError("the bare read got no reply");
            return;
        }
        benchmark::DoNotOptimize(image);
    }
    PerByte(state);
}

void BM_DeviceLinkRead(benchmark::State& state) {
    RtMidiSystem midi(RtMidiSystem::Api::Jack, "Bench Editor");
    DeviceLink link(midi);
    if (link.DetectDevice(IdentifyAnswer) != 0) {
        state.SkipWithError("DetectDevice did not find the virtual device");
        return;
    }
    TransferBuffer buffer{};
    for (auto _ : state) {
        if (link.ReadDeviceData(ReadBytes, buffer) != 0) {
            state.SkipWithError("ReadDeviceData failed");
            return;
        }
        benchmark::DoNotOptimize(buffer);
    }
    PerByte(state);
}

// The two bystanders of main, for counting what the search sent them.
nubi::jacktest::Bystander* echoBystander = nullptr;
nubi::jacktest::Bystander* silentBystander = nullptr;

// The system's ports without the virtual device's: a machine where the
// device is unplugged but the other programs run.
class WithoutDevice : public MidiSystem {
public:
    explicit WithoutDevice(MidiSystem& midi) : midi_(midi) {}
    int OutputCount() override { return Select(true); }
    int InputCount() override { return Select(false); }
    std::string OutputName(int port) override { return Name(outputs_, port); }
    std::string InputName(int port) override { return Name(inputs_, port); }
    bool OpenOutput(int port) override { return Valid(outputs_, port) && midi_.OpenOutput(outputs_[At(port)]); }
    bool OpenInput(int port, InputCallback callback) override {
        return Valid(inputs_, port) && midi_.OpenInput(inputs_[At(port)], std::move(callback));
    }
    void CloseOutput() override { midi_.CloseOutput(); }
    void CloseInput() override { midi_.CloseInput(); }
    bool IsOutputOpen() const override { return midi_.IsOutputOpen(); }
    bool IsInputOpen() const override { return midi_.IsInputOpen(); }
    bool Send(PackedMessage message) override { return midi_.Send(message); }
    bool ListensToMany() const override { return midi_.ListensToMany(); }
    bool OpenListener(int port, InputCallback callback) override {
        return Valid(inputs_, port) && midi_.OpenListener(inputs_[At(port)], std::move(callback));
    }
    void CloseListeners() override { midi_.CloseListeners(); }

private:
    static std::size_t At(int port) { return static_cast<std::size_t>(port); }
    static bool Valid(const std::vector<int>& ports, int port) {
        return port >= 0 && port < static_cast<int>(ports.size());
    }
    int Select(bool outputs) {
        std::vector<int>& ports = outputs ? outputs_ : inputs_;
        ports.clear();
        const int count = outputs ? midi_.OutputCount() : midi_.InputCount();
        for (int i = 0; i < count; ++i) {
            const std::string name = outputs ? midi_.OutputName(i) : midi_.InputName(i);
            if (name.rfind(DeviceClient, 0) != 0) ports.push_back(i);
        }
        return static_cast<int>(ports.size());
    }
    std::string Name(const std::vector<int>& ports, int port) {
        if (!Valid(ports, port)) return {};
        return &ports == &outputs_ ? midi_.OutputName(ports[At(port)]) : midi_.InputName(ports[At(port)]);
    }

    MidiSystem& midi_;
    std::vector<int> outputs_;
    std::vector<int> inputs_;
};

// What the bystanders got during the timed runs, per run: the search's
// Note Ons, and the Note Offs after it.
void CountBystanders(benchmark::State& state, int runs) {
    // Messages still on their way are let in first.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    state.counters["echo_msgs"] = static_cast<double>(echoBystander->Received()) / runs;
    state.counters["silent_msgs"] = static_cast<double>(silentBystander->Received()) / runs;
}

// From the command to the confirmation question the editor spends its time
// finding the device: here behind an echoing and a silent bystander pair
// listed before it (see main), with a fresh link each time, as a new run of
// the editor has. The first time nothing is remembered and every pair before
// the device's is probed; then the link is given the pair that answered.
void BM_FindDevice(benchmark::State& state) {
    const bool remembered = state.range(0) != 0;
    std::optional<PortPair> pair;
    {
        RtMidiSystem midi(RtMidiSystem::Api::Jack, "Bench Editor");
        DeviceLink link(midi);
        link.SavePair = [&pair](const PortPair& found) { pair = found; };
        if (remembered && link.DetectDevice(IdentifyAnswer) != 0) {
            state.SkipWithError("DetectDevice did not find the virtual device");
            return;
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    echoBystander->Clear();
    silentBystander->Clear();
    int runs = 0;
    for (auto _ : state) {
        ++runs;
        RtMidiSystem midi(RtMidiSystem::Api::Jack, "Bench Editor");
        DeviceLink link(midi);
        link.LoadPair = [&] { return remembered ? pair : std::nullopt; };
        const auto start = std::chrono::steady_clock::now();
        const int found = link.DetectDevice(IdentifyAnswer);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (found != 0) {
            state.SkipWithError("DetectDevice did not find the virtual device");
            return;
        }
    }
    CountBystanders(state, runs);
}

// "Pavox Nubi Device is not exist." with the two bystanders and no device.
void BM_DeviceNotThere(benchmark::State& state) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    echoBystander->Clear();
    silentBystander->Clear();
    int runs = 0;
    for (auto _ : state) {
        ++runs;
        RtMidiSystem midi(RtMidiSystem::Api::Jack, "Bench Editor");
        WithoutDevice ports(midi);
        DeviceLink link(ports);
        const auto start = std::chrono::steady_clock::now();
        const int found = link.DetectDevice(IdentifyAnswer);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (found == 0) {
            state.SkipWithError("DetectDevice found a device that is not there");
            return;
        }
    }
    CountBystanders(state, runs);
}
BENCHMARK(BM_DeviceNotThere)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_FindDevice)->ArgName("remembered")->Arg(0)->Iterations(5)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_FindDevice)->ArgName("remembered")->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond)->UseManualTime();

// Each read is over a second of JACK periods; a few of each are enough.
// Both wait on JACK periods, so rates are taken over wall time, not CPU time.
BENCHMARK(BM_BareRtMidiRead)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_DeviceLinkRead)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->UseRealTime();

// The console report, then the ratio of the two mean times per read.
class RatioReporter : public MeansReporter {
public:
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto bare = means_.find("BM_BareRtMidiRead");
        const auto link = means_.find("BM_DeviceLinkRead");
        if (bare == means_.end() || link == means_.end() || bare->second <= 0) return;
        char line[120];
        std::snprintf(line, sizeof line, "per byte: bare RtMidi %.1f us, DeviceLink %.1f us, ratio %.3f",
                      bare->second * 1000.0 / ReadBytes, link->second * 1000.0 / ReadBytes,
                      link->second / bare->second);
        GetOutputStream() << line << std::endl;
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!RtMidiSystem::JackAnswers()) {
        std::fprintf(stderr, "no JACK server: run this through scripts/with-jack.sh\n");
        return 1;
    }

    // Listed before the device's ports, since they come first.
    nubi::jacktest::Bystander echo("Bench Echo", true);
    nubi::jacktest::Bystander silent("Bench Silent", false);
    echoBystander = &echo;
    silentBystander = &silent;

    const pid_t device = StartVirtualDevice();
    if (device < 0) return 1;
    const bool listed = WaitForDevice();

    int result = 1;
    if (listed) {
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        result = 0;
    } else {
        std::fprintf(stderr, "the virtual device's ports did not appear\n");
    }
    kill(device, SIGTERM);
    waitpid(device, nullptr, 0);
    benchmark::Shutdown();
    return result;
}
