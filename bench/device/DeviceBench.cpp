// The device link against the in-process device: a write with its real
// pauses, a read beside the bare round trips it is made of, one busy wait
// that runs out, and how long a dead device takes to be reported.
#include "device/DeviceLink.h"
#include "device/ProtocolMessages.h"
#include "device/ReplyRing.h"
#include "device/Transfers.h"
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

// The floor of a read: its 1014 requests, each sent once its reply is in,
// with nothing looked at. Against it the link's read, run in turn with it
// so that both see the same machine.
void ReadAgainstBareRoundTrips(benchmark::State& state) {
    InProcessMidi midi({.ThreadedReplies = true});
    DeviceLink link(midi);
    if (link.DetectDevice(static_cast<std::int32_t>(IdentifyAnswer)) != 0) {
        state.SkipWithError("in-process device not found");
        return;
    }
    TransferBuffer buffer{};
    Clock::duration bare{};
    Clock::duration read{};
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        std::uint32_t seen = link.Ring().Arrivals();
        midi.Send(CmdBeginRead);
        while (link.Ring().Arrivals() - seen < 2) {}
        for (std::size_t i = 0; i < DeviceImageSize; ++i) {
            seen = link.Ring().Arrivals();
            midi.Send(CmdNextByte);
            while (link.Ring().Arrivals() == seen) {}
        }
        midi.Send(CmdEnd);
        bare += Clock::now() - start;

        start = Clock::now();
        if (link.ReadDeviceData(static_cast<std::int32_t>(DeviceImageSize), buffer) != 0) {
            state.SkipWithError("read failed");
            return;
        }
        read += Clock::now() - start;
    }
    const auto ms = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(state.iterations());
    };
    state.counters["bare_ms"] = ms(bare);
    state.counters["read_ms"] = ms(read);
    state.counters["ratio_to_bare"] = ms(read) / ms(bare);
}
BENCHMARK(ReadAgainstBareRoundTrips)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// How long until a device that has stopped answering is reported: a read
// (tried twice) of a device that answered the search and then fell silent,
// a send's check of one that never listens again, and a search with a
// silent pair and nothing else.
void DeadDeviceReported(benchmark::State& state, int what) {
    for (auto _ : state) {
        InProcessMidi midi(InProcessMidi::Layout{});
        DeviceLink link(midi);
        link.Sleep = [](int) {};
        if (what != 2 && link.DetectDevice(static_cast<std::int32_t>(IdentifyAnswer)) != 0) {
            state.SkipWithError("in-process device not found");
            return;
        }
        TransferBuffer buffer{};
        midi.Model().Fault().NoAnswer = true;
        const Clock::time_point start = Clock::now();
        bool reported = false;
        if (what == 0) reported = ReadImage(link, DefaultSceneDataLen, buffer) != 0;
        if (what == 1)
            reported =
                CheckSend(link, DefaultSceneDataLen, buffer, NoteNames{}).Result == SendCheck::Outcome::NotReadBack;
        if (what == 2) reported = link.DetectDevice(static_cast<std::int32_t>(IdentifyAnswer)) != 0;
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (!reported) {
            state.SkipWithError("the dead device was not reported");
            return;
        }
    }
}
BENCHMARK_CAPTURE(DeadDeviceReported, Read, 0)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DeadDeviceReported, CheckAfterSend, 1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DeadDeviceReported, Search, 2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first search (nothing remembered) with an echoing and a silent pair
// listed before the device, and with the same two and no device; replies
// come from a second thread, 0.2 ms after each message. Counts what each
// bystander output was sent per search, Note Offs included.
void FindDevice(benchmark::State& state, bool present, bool oneInputOnly) {
    const InProcessMidi::Layout layout{.Outputs = present ? 3 : 2,
                                       .Inputs = present ? 3 : 2,
                                       .DeviceOutput = present ? 2 : -1,
                                       .DeviceInput = present ? 2 : -1,
                                       .ThreadedReplies = true,
                                       .ReplyDelay = std::chrono::microseconds(200),
                                       .EchoPairs = {{0, 0}},
                                       .OneInputOnly = oneInputOnly};
    double echoMessages = 0;
    double silentMessages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        InProcessMidi midi(layout);
        DeviceLink link(midi);
        state.ResumeTiming();
        if ((link.DetectDevice(static_cast<std::int32_t>(IdentifyAnswer)) == 0) != present) {
            state.SkipWithError("the search did not end as it should");
            return;
        }
        state.PauseTiming();
        echoMessages += midi.SentOn(0);
        silentMessages += midi.SentOn(1);
        state.ResumeTiming();
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["echo_msgs"] = echoMessages / runs;
    state.counters["silent_msgs"] = silentMessages / runs;
}
BENCHMARK_CAPTURE(FindDevice, BehindTwoPairs, true, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(FindDevice, NotThere, false, false)->Unit(benchmark::kMillisecond)->UseRealTime();
// The same, trying one pair at a time, as where the MIDI layer holds one input.
BENCHMARK_CAPTURE(FindDevice, BehindTwoPairsOnePairAtATime, true, true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FindDevice, NotThereOnePairAtATime, false, true)
    ->Iterations(1)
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
