// The GUI thread's share of a burst from the device: draining the input
// queue, looking each message up in the current scene, the monitor's rows
// and their painting, and the one selection Follow Device makes per batch.
// The MIDI thread's stores are left out of the timing. Offscreen by default.
//
// SteadyBurst* play a thousand messages from another thread at a steady rate
// and report the GUI thread's CPU time for them (the figure to hold under
// 5 ms); the Batch* ones time the work of one batch, drawing included.
#include "app/EditorSettings.h"
#include "app/TFormMain.h"
#include "app/commands/DeviceFollow.h"
#include "bench/app/BenchMain.h"
#include "device/DeviceImage.h"
#include "device/PairStore.h"
#include "device/sim/InProcessMidi.h"
#include "tests/app/FormMainProbe.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <thread>

namespace {

using namespace nubi;

ControlMove Move(const std::string& line) {
    std::string error;
    return *ParseControlMove(line, error);
}

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A started editor whose device is remembered and plays the window's
// scenes, with the monitor open and/or Follow Device on.
struct Playing {
    QTemporaryDir settings;
    InProcessMidi midi;
    std::unique_ptr<TFormMain> form;

    Playing(bool monitor, bool follow) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        // The remembered ports, in the store the editor shares with nubi,
        // here of this run alone (not the user's own).
        qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
        PairStore().Save(PortPair{"Nubi Device:Nubi Device MIDI 1", "Nubi Device:Nubi Device MIDI 1"});
        FormMainOptions options;
        options.dataFolders = {NUBI_ASSETS_DIR};
        options.midi = &midi;
        form = std::make_unique<TFormMain>(options);
        form->show();
        // The device's pad 2 sends a note that no control of the window's
        // scene sends.
        SceneBank onDevice = form->Document().Bank;
        onDevice[1].PadCCNumber[1] = 100;
        PackDeviceImage(onDevice, midi.Model().Image());
        if (follow) Ui(*form).FollowDevice1->trigger();
        if (monitor) Ui(*form).MIDIMonitor1->trigger();
        QApplication::processEvents();
    }

    DeviceFollow& Follow() { return Probe(*form).Follow(); }

    // Knob 1 turned up and down: one control, as when a person plays.
    void PlayKnob(int i) { midi.Model().Play(ControlMove{ControlMove::Control::Knob, 1, std::abs(i % 254 - 127)}); }

    // Knobs, sliders, keys and pads, one message in four sent by no control;
    // the controls take turns, so that following loads a panel each batch.
    void Play(int i) {
        static const ControlMove moves[] = {Move("knob 1 10"), Move("slider 2 100"), Move("key 5 on"),
                                            Move("key 5 off"), Move("knob 3 64"),    Move("pad 2 on"),
                                            Move("knob 2 1"),  Move("pad 2 off")};
        midi.Model().Play(moves[i % 8]);
    }

    // What is still waiting, taken and drawn now.
    void Finish() {
        Follow().Input().Drain();
        if (MidiMonitor* monitor = Follow().Monitor()) monitor->Flush();
        QApplication::processEvents();
    }
};

// False, with the benchmark skipped, when the window does not listen to the
// device: it would then measure nothing.
bool Listens(benchmark::State& state, Playing& playing) {
    if (playing.Follow().Input().CurrentState() == DeviceInput::State::Listening) return true;
    state.SkipWithError("the window does not listen to the device");
    return false;
}

void Report(benchmark::State& state, Playing& playing, int messages) {
    if (playing.Follow().Input().Dropped() != 0) state.SkipWithError("messages were dropped");
    state.SetItemsProcessed(state.iterations() * messages);
    // Seconds of the GUI thread per thousand messages.
    state.counters["per_1000"] = benchmark::Counter(static_cast<double>(state.iterations()) * messages / 1000.0,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A thousand messages at range(0) messages a second from a thread of their
// own, as the MIDI layer delivers them; the time is the GUI thread's CPU
// time from the first message until all are shown.
void SteadyBurst(benchmark::State& state, bool monitor, bool follow, bool oneKnob = false) {
    Playing playing(monitor, follow);
    if (!Listens(state, playing)) return;
    const auto rate = static_cast<double>(state.range(0));
    constexpr int Messages = 1000;
    for (auto _ : state) {
        std::atomic<bool> done{false};
        const double start = ThreadCpuSeconds();
        std::thread device([&] {
            const auto begin = std::chrono::steady_clock::now();
            for (int i = 0; i < Messages; ++i) {
                std::this_thread::sleep_until(begin + std::chrono::duration<double>(i / rate));
                if (oneKnob)
                    playing.PlayKnob(i);
                else
                    playing.Play(i);
            }
            done = true;
        });
        while (!done) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        device.join();
        playing.Finish();
        state.SetIterationTime(ThreadCpuSeconds() - start);
    }
    Report(state, playing, Messages);
}

void SteadyBurstMonitorAndFollow(benchmark::State& state) { SteadyBurst(state, true, true); }
void SteadyBurstMonitorOnly(benchmark::State& state) { SteadyBurst(state, true, false); }
void SteadyKnobMonitorAndFollow(benchmark::State& state) { SteadyBurst(state, true, true, true); }
void SteadyBurstFollowOnly(benchmark::State& state) { SteadyBurst(state, false, true); }
BENCHMARK(SteadyBurstMonitorAndFollow)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(20000)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SteadyKnobMonitorAndFollow)->Arg(5000)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(SteadyBurstMonitorOnly)->Arg(5000)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(SteadyBurstFollowOnly)->Arg(5000)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// One batch of range(0) messages per iteration, taken, looked up, selected
// and drawn: 50 is what one look every 10 ms finds at 5,000 a second; 1000
// and 8000 (a full queue) are the window catching up after it was busy.
void Batch(benchmark::State& state, bool monitor, bool follow) {
    Playing playing(monitor, follow);
    if (!Listens(state, playing)) return;
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < count; ++i) playing.Play(i);
        state.ResumeTiming();
        playing.Finish();
    }
    Report(state, playing, count);
}

void BatchMonitorAndFollow(benchmark::State& state) { Batch(state, true, true); }
void BatchFollowOnly(benchmark::State& state) { Batch(state, false, true); }
BENCHMARK(BatchMonitorAndFollow)->Arg(50)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BatchFollowOnly)->Arg(50)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return nubi::bench::RunWindowBenchmarks(argc, argv); }
