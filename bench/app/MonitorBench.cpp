// The GUI thread's share of a burst from the device: draining the input
// queue, looking each message up in the current scene, the monitor's rows
// and their painting, and the one selection Follow Device makes per batch.
// The MIDI thread's stores are left out of the timing. Offscreen by default.
#include "app/TFormMain.h"
#include "app/commands/DeviceFollow.h"
#include "device/DeviceImage.h"
#include "device/sim/InProcessMidi.h"
#include "tests/app/FormMainProbe.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace nubi;

ControlMove Move(const std::string& line) {
    std::string error;
    return *ParseControlMove(line, error);
}

// `monitor`: the monitor window is open; `follow`: Follow Device is on.
void Burst(benchmark::State& state, bool monitor, bool follow) {
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings().setValue("Device/Output", "Nubi Device:Nubi Device MIDI 1");
    QSettings().setValue("Device/Input", "Nubi Device:Nubi Device MIDI 1");

    InProcessMidi midi;
    FormMainOptions options;
    options.dataFolders = {NUBI_ASSETS_DIR};
    options.midi = &midi;
    TFormMain form(options);
    form.show();
    DeviceFollow& following = Probe(form).Follow();
    if (follow) Ui(form).FollowDevice1->trigger();
    if (monitor) Ui(form).MIDIMonitor1->trigger();
    QApplication::processEvents();

    // Knobs, sliders, keys and pads of the shipped defaults; the device's pad 2
    // sends a note no control of the window's scene sends (one message in
    // four). The batch ends on another knob each time, so that following
    // loads a panel once per batch.
    const auto count = static_cast<int>(state.range(0));
    const ControlMove moves[] = {Move("knob 1 10"), Move("slider 2 100"), Move("key 5 on"), Move("key 5 off"),
                                 Move("knob 3 64"), Move("pad 2 on"),     Move("knob 2 1"), Move("pad 2 off")};
    SceneBank onDevice = form.Document().Bank;
    onDevice[1].PadCCNumber[1] = 100;
    PackDeviceImage(onDevice, midi.Model().Image());
    int last = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < count - 1; ++i) midi.Model().Play(moves[i % 8]);
        midi.Model().Play(Move(last++ % 2 ? "knob 4 5" : "knob 1 5"));
        state.ResumeTiming();
        following.Input().Drain();
        QApplication::processEvents();
    }
    if (following.Input().Dropped() != 0) state.SkipWithError("messages were dropped");
    state.SetItemsProcessed(state.iterations() * count);
    // Seconds of the GUI thread per thousand messages (aim: under 5 ms).
    state.counters["per_1000"] = benchmark::Counter(static_cast<double>(state.iterations()) * count / 1000.0,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void MonitorAndFollow(benchmark::State& state) { Burst(state, true, true); }
void MonitorOnly(benchmark::State& state) { Burst(state, true, false); }
void FollowOnly(benchmark::State& state) { Burst(state, false, true); }
BENCHMARK(MonitorAndFollow)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(MonitorOnly)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(FollowOnly)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::AddCustomContext("platform", QGuiApplication::platformName().toStdString());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
