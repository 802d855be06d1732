// The device link against the in-process device: a write with its real
// pauses, a read, and one busy wait that runs out.
#include "device/DeviceLink.h"
#include "device/ProtocolMessages.h"
#include "device/ReplyRing.h"
#include "device/sim/InProcessMidi.h"
#include "scene/DefaultParams.h"
#include "scene/LineList.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace nubi;
using Clock = std::chrono::steady_clock;

TransferBuffer Pattern() {
    TransferBuffer buffer{};
    for (std::size_t i = 0; i < DeviceImageSize; ++i) buffer[i] = static_cast<std::uint8_t>(i * 13 + 7);
    return buffer;
}

// The pauses alone of a default write: 1024 of 2 ms and one of 1000 ms.
constexpr double WritePauseFloorSeconds = (1024 * 2 + 1000) / 1000.0;

void WriteDefaultLengthWithRealPauses(benchmark::State& state) {
    InProcessMidi midi;
    DeviceLink link(midi);
    if (link.DetectDevice(static_cast<std::int32_t>(IdentifyAnswer)) != 0) {
        state.SkipWithError("in-process device not found");
        return;
    }
    const TransferBuffer buffer = Pattern();
    Clock::duration total{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        if (link.WriteDeviceData(DefaultSceneDataLen, buffer) != 0) {
            state.SkipWithError("write failed");
            return;
        }
        total += Clock::now() - start;
    }
    const double perWrite = std::chrono::duration<double>(total).count() / static_cast<double>(state.iterations());
    state.counters["floor_s"] = WritePauseFloorSeconds;
    state.counters["ratio_to_floor"] = perWrite / WritePauseFloorSeconds;
}
BENCHMARK(WriteDefaultLengthWithRealPauses)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void ReadWholeImage(benchmark::State& state, InProcessMidi::Layout layout) {
    InProcessMidi midi(std::move(layout));
    DeviceLink link(midi);
    if (link.DetectDevice(static_cast<std::int32_t>(IdentifyAnswer)) != 0) {
        state.SkipWithError("in-process device not found");
        return;
    }
    const TransferBuffer image = Pattern();
    std::copy_n(image.begin(), DeviceImageSize, midi.Model().Image().begin());
    TransferBuffer buffer{};
    for (auto _ : state) {
        if (link.ReadDeviceData(static_cast<std::int32_t>(DeviceImageSize), buffer) != 0) {
            state.SkipWithError("read failed");
            return;
        }
        benchmark::DoNotOptimize(buffer);
    }
    state.counters["per_byte"] =
        benchmark::Counter(static_cast<double>(DeviceImageSize),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Replies stored while the request is being sent, on the same thread.
BENCHMARK_CAPTURE(ReadWholeImage, SameThread, InProcessMidi::Layout{})->Unit(benchmark::kMicrosecond)->UseRealTime();
// Replies handed to a second thread, as a MIDI layer delivers them.
BENCHMARK_CAPTURE(ReadWholeImage, SecondThread, InProcessMidi::Layout{.ThreadedReplies = true})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BusyWaitThatTimesOut(benchmark::State& state) {
    const ReplyRing ring;
    for (auto _ : state) benchmark::DoNotOptimize(ring.WaitForArrivals(0, 1));
    state.counters["per_poll"] =
        benchmark::Counter(static_cast<double>(ReplyPollLimit),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BusyWaitThatTimesOut)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
