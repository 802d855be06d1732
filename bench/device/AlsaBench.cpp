// The device link over the kernel's ALSA sequencer, against
// nubi-virtual-device on the raw side of the VirMIDI card (client 16) with
// Midi Through (client 14) listed first: finding the device, a read beside
// the same exchange made with bare RtMidi, and a write beside its pauses.
// Run it in the virtual machine:
//   scripts/with-alsa-vm.sh <build>/bench/device/alsa_bench
#include "device/DeviceImage.h"
#include "device/DeviceLink.h"
#include "device/ProtocolMessages.h"
#include "device/rtmidi/RtMidiSystem.h"
#include "tests/alsa/AlsaTestSupport.h"

#include <RtMidi.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace nubi;

constexpr int ReadBytes = static_cast<int>(DeviceImageSize);
constexpr const char* DevicePort = "Virtual Raw MIDI 0-0:VirMIDI 0-0";
// The write's own pauses: 2 ms after each of its 1024 messages and 1 s once.
constexpr double WritePauseFloorSeconds = (1024 * 2 + 1000) / 1000.0;

// The read protocol with nothing but RtMidi and one atomic counter: what the
// sequencer and the device cost alone.
class BareLink {
public:
    BareLink() : in_(RtMidi::LINUX_ALSA, "Bench Bare In"), out_(RtMidi::LINUX_ALSA, "Bench Bare Out") {
        in_.setErrorCallback(&Ignore);
        out_.setErrorCallback(&Ignore);
        in_.setCallback(&Arrived, this);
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
            if (midi.getPortName(i).rfind(DevicePort, 0) == 0) return static_cast<int>(i);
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
    state.counters["per_byte"] = benchmark::Counter(static_cast<double>(state.iterations()) * ReadBytes,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BareRtMidiRead(benchmark::State& state) {
    BareLink link;
    if (!link.Open()) {
        state.SkipWithError("the VirMIDI port is not there");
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
    RtMidiSystem midi(RtMidiSystem::Api::Alsa, "Bench Editor");
    DeviceLink link(midi);
    if (link.DetectDevice(IdentifyAnswer) != 0) {
        state.SkipWithError("DetectDevice did not find the device");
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

void BM_DeviceLinkWrite(benchmark::State& state) {
    RtMidiSystem midi(RtMidiSystem::Api::Alsa, "Bench Editor");
    DeviceLink link(midi);
    if (link.DetectDevice(IdentifyAnswer) != 0) {
        state.SkipWithError("DetectDevice did not find the device");
        return;
    }
    TransferBuffer buffer{};
    for (std::size_t i = 0; i < DeviceImageSize; ++i) buffer[i] = static_cast<std::uint8_t>(i * 7);
    for (auto _ : state) {
        if (link.WriteDeviceData(ReadBytes, buffer) != 0) {
            state.SkipWithError("WriteDeviceData failed");
            return;
        }
    }
    state.counters["floor_s"] = WritePauseFloorSeconds;
}

// A new run of the editor: a fresh link, nothing remembered (every pair
// before the device's is probed, Midi Through first), or the pair that
// answered last. "through" counts the messages Midi Through passed on.
void BM_FindDevice(benchmark::State& state) {
    const bool remembered = state.range(0) != 0;
    std::optional<PortPair> pair;
    {
        RtMidiSystem midi(RtMidiSystem::Api::Alsa, "Bench Editor");
        DeviceLink link(midi);
        link.SavePair = [&pair](const PortPair& found) { pair = found; };
        if (link.DetectDevice(IdentifyAnswer) != 0) {
            state.SkipWithError("DetectDevice did not find the device");
            return;
        }
    }
    alsatest::PortListener through;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    through.Clear();
    for (auto _ : state) {
        RtMidiSystem midi(RtMidiSystem::Api::Alsa, "Bench Editor");
        DeviceLink link(midi);
        link.LoadPair = [&] { return remembered ? pair : std::nullopt; };
        const auto start = std::chrono::steady_clock::now();
        const int found = link.DetectDevice(IdentifyAnswer);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (found != 0) {
            state.SkipWithError("DetectDevice did not find the device");
            return;
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    state.counters["through"] = benchmark::Counter(through.Received(), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_FindDevice)->ArgName("remembered")->Arg(0)->Iterations(5)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_FindDevice)->ArgName("remembered")->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_BareRtMidiRead)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_DeviceLinkRead)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_DeviceLinkWrite)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!alsatest::InsideVm()) {
        std::fprintf(stderr, "run this through scripts/with-alsa-vm.sh\n");
        return 1;
    }
    char program[] = NUBI_VIRTUAL_DEVICE;
    char option[] = "--rawmidi";
    std::string raw = alsatest::RawDevice(0);
    char* deviceArgs[] = {program, option, raw.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t device = -1;
    const int spawned = posix_spawn(&device, program, &actions, nullptr, deviceArgs, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s\n", program);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    benchmark::RunSpecifiedBenchmarks();
    kill(device, SIGTERM);
    waitpid(device, nullptr, 0);
    benchmark::Shutdown();
    return 0;
}
