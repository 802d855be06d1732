// The device link over the kernel's ALSA sequencer, against
// nubi-virtual-device on the raw side of the VirMIDI card (client 16) with
// Midi Through (client 14) listed first: finding the device, a read beside
// the same exchange made with bare RtMidi, a write beside its pauses, and
// the look Follow Device takes four times a second.
// Run it in the virtual machine:
//   scripts/with-alsa-vm.sh <build>/bench/device/alsa_bench
#include "bench/MidiBenchSupport.h"
#include "bench/device/BareLink.h"
#include "tests/alsa/AlsaTestSupport.h"

#include <RtMidi.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using namespace nubi;
using namespace nubi::bench;

constexpr const char* DevicePort = "Virtual Raw MIDI 0-0:VirMIDI 0-0";

void BM_BareRtMidiRead(benchmark::State& state) { BareRead(state, RtMidi::LINUX_ALSA, DevicePort); }

void BM_DeviceLinkRead(benchmark::State& state) { LinkRead(state, RtMidiSystem::Api::Alsa, "Bench Editor"); }

void BM_DeviceLinkWrite(benchmark::State& state) {
    RtMidiSystem midi(RtMidiSystem::Api::Alsa, "Bench Editor");
    DeviceLink link(midi);
    if (!FoundDevice(state, link)) return;
    TransferBuffer buffer{};
    for (std::size_t i = 0; i < DeviceImageSize; ++i) buffer[i] = static_cast<std::uint8_t>(i * 7);
    for (auto _ : state) {
        if (link.WriteDeviceData(ReadBytes, buffer) != 0) {
            state.SkipWithError("WriteDeviceData failed");
            return;
        }
    }
    state.counters["floor_s"] = WritePausesSeconds;
}

// "through" counts the messages Midi Through passed on per search.
void BM_FindDevice(benchmark::State& state) {
    alsatest::PortListener through;
    if (!FindDevice(state, RtMidiSystem::Api::Alsa, [&] { through.Clear(); })) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    state.counters["through"] = benchmark::Counter(through.Received(), benchmark::Counter::kAvgIterations);
}

// The two parts of a listening input's look at its port: with "part" 0 the
// port list, with 1 whether the input is among the port's subscribers.
void BM_WatchLook(benchmark::State& state) {
    RtMidiSystem midi(RtMidiSystem::Api::Alsa, "Bench Editor");
    int port = -1;
    for (int i = 0, count = midi.InputCount(); i < count && port < 0; ++i)
        if (midi.InputName(i).rfind(DevicePort, 0) == 0) port = i;
    if (port < 0 || !midi.OpenInput(port, [](PackedMessage) {})) {
        state.SkipWithError("the card's port did not open");
        return;
    }
    const std::string name = midi.InputName(port);
    const bool list = state.range(0) == 0;
    for (auto _ : state) {
        bool listed = !list;
        for (int i = 0, count = list ? midi.InputCount() : 0; i < count && !listed; ++i)
            listed = midi.InputName(i) == name;
        const bool connected = list || midi.InputConnected();
        if (!listed || !connected) {
            state.SkipWithError("the input lost its port");
            return;
        }
    }
}

BENCHMARK(BM_WatchLook)->ArgName("part")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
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
    // The device has no ports of its own to wait for: the card's are there
    // from the start, and it answers once it has opened the raw side.
    const int result = RunWithVirtualDevice({"--rawmidi", alsatest::RawDevice(0)}, [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return true;
    });
    benchmark::Shutdown();
    return result;
}
