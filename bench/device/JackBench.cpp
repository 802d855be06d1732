// A read over JACK against nubi-virtual-device, through RtMidiSystem and
// DeviceLink, beside the same request/reply exchange made with bare RtMidi on
// the same server in the same run. Run it through scripts/with-jack.sh.
#include "bench/MidiBenchSupport.h"
#include "bench/device/BareLink.h"
#include "device/DeviceLink.h"
#include "device/rtmidi/RtMidiSystem.h"
#include "tests/device/JackBystander.h"

#include <RtMidi.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace nubi;
using namespace nubi::bench;

void BM_BareRtMidiRead(benchmark::State& state) { BareRead(state, RtMidi::UNIX_JACK, DeviceClient); }

void BM_DeviceLinkRead(benchmark::State& state) { LinkRead(state, RtMidiSystem::Api::Jack, "Bench Editor"); }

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

void ClearBystanders() {
    echoBystander->Clear();
    silentBystander->Clear();
}

// What the bystanders got during the timed runs, per run: the search's
// Note Ons, and the Note Offs after it.
void CountBystanders(benchmark::State& state) {
    // Messages still on their way are let in first.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto runs = static_cast<double>(state.iterations());
    state.counters["echo_msgs"] = static_cast<double>(echoBystander->Received()) / runs;
    state.counters["silent_msgs"] = static_cast<double>(silentBystander->Received()) / runs;
}

// Behind an echoing and a silent bystander pair listed before the device (see main).
void BM_FindDevice(benchmark::State& state) {
    if (FindDevice(state, RtMidiSystem::Api::Jack, ClearBystanders)) CountBystanders(state);
}

// "Pavox Nubi Device is not exist." with the two bystanders and no device.
void BM_DeviceNotThere(benchmark::State& state) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ClearBystanders();
    for (auto _ : state) {
        RtMidiSystem midi(RtMidiSystem::Api::Jack, "Bench Editor");
        WithoutDevice ports(midi);
        DeviceLink link(ports);
        if (TimedSearch(state, link) == 0) {
            state.SkipWithError("DetectDevice found a device that is not there");
            return;
        }
    }
    CountBystanders(state);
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
    if (!JackServerAnswers()) return 1;

    // Listed before the device's ports, since they come first.
    nubi::jacktest::Bystander echo("Bench Echo", true);
    nubi::jacktest::Bystander silent("Bench Silent", false);
    echoBystander = &echo;
    silentBystander = &silent;

    RatioReporter reporter;
    const int result = RunWithVirtualDevice({"--api", "jack"}, WaitForJackDevice, &reporter);
    benchmark::Shutdown();
    return result;
}
