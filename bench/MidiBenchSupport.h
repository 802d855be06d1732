// What the MIDI benchmarks share, over JACK and over ALSA: starting programs
// (nubi-virtual-device above all), the device link's read and search with a
// fresh client per run, and a console report that keeps each benchmark's mean.
#pragma once

#include "device/DeviceImage.h"
#include "device/DeviceLink.h"
#include "device/ProtocolMessages.h"
#include "device/rtmidi/RtMidiSystem.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace nubi::bench {

inline constexpr const char* DeviceClient = "Nubi Virtual Device";
inline constexpr int ReadBytes = static_cast<int>(DeviceImageSize);
// The write's own pauses: 2 ms after each of its 1024 messages and 1 s once.
inline constexpr double WritePausesSeconds = (1024 * 2 + 1000) / 1000.0;

// Starts `arguments` (the program first) with its output thrown away, and
// its errors too when `quietErrors`; its pid, or -1 (said on stderr).
inline pid_t StartProgram(std::vector<std::string> arguments, bool quietErrors = false) {
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (quietErrors) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        return -1;
    }
    return pid;
}

inline void StopProgram(pid_t pid) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// False, said on stderr, when no JACK server answers.
inline bool JackServerAnswers() {
    if (RtMidiSystem::JackAnswers()) return true;
    std::fprintf(stderr, "no JACK server: run this through scripts/with-jack.sh\n");
    return false;
}

inline bool JackDeviceListed(RtMidiSystem& probe) {
    bool output = false;
    bool input = false;
    for (int i = 0, n = probe.OutputCount(); i < n; ++i) output |= probe.OutputName(i).rfind(DeviceClient, 0) == 0;
    for (int i = 0, n = probe.InputCount(); i < n; ++i) input |= probe.InputName(i).rfind(DeviceClient, 0) == 0;
    return output && input;
}

// Up to ten seconds for the device's JACK ports to show. One client looks each
// time: clients made and closed one after another while the device starts
// have kept its replies from being heard.
inline bool WaitForJackDevice() {
    RtMidiSystem probe(RtMidiSystem::Api::Jack, "Bench Probe");
    bool listed = false;
    for (int attempt = 0; attempt < 400 && !(listed = JackDeviceListed(probe)); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    return listed;
}

// Starts NUBI_VIRTUAL_DEVICE with `options`, runs the benchmarks (through
// `reporter` unless null) once `ready` says it can be reached, and stops it;
// main's exit status.
inline int RunWithVirtualDevice(std::vector<std::string> options, const std::function<bool()>& ready,
                                benchmark::BenchmarkReporter* reporter = nullptr) {
    options.insert(options.begin(), NUBI_VIRTUAL_DEVICE);
    const pid_t device = StartProgram(std::move(options));
    if (device < 0) return 1;
    int result = 1;
    if (ready()) {
        benchmark::RunSpecifiedBenchmarks(reporter);
        result = 0;
    } else {
        std::fprintf(stderr, "the virtual device's ports did not appear\n");
    }
    StopProgram(device);
    return result;
}

inline void PerByte(benchmark::State& state) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * ReadBytes);
    state.counters["per_byte"] = benchmark::Counter(static_cast<double>(state.iterations()) * ReadBytes,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// False, with the benchmark skipped, when `link` does not find the device.
inline bool FoundDevice(benchmark::State& state, DeviceLink& link) {
    if (link.DetectDevice(IdentifyAnswer) == 0) return true;
    state.SkipWithError("DetectDevice did not find the device");
    return false;
}

// Whole reads of the device's image through RtMidiSystem and DeviceLink.
inline void LinkRead(benchmark::State& state, RtMidiSystem::Api api, const char* client) {
    RtMidiSystem midi(api, client);
    DeviceLink link(midi);
    if (!FoundDevice(state, link)) return;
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

// One search by `link`, timed alone; DetectDevice's result.
inline int TimedSearch(benchmark::State& state, DeviceLink& link) {
    const auto start = std::chrono::steady_clock::now();
    const int found = link.DetectDevice(IdentifyAnswer);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return found;
}

// From the command to the confirmation question the editor spends its time
// finding the device. Each run has a fresh link, as a new run of the editor
// has: with range(0) 0 nothing is remembered and every pair before the
// device's is probed, with 1 the link is given the pair that answered.
// The device answers one search before anything is timed; `quiet` is called
// just before the timed runs, once that search has settled. False when the
// benchmark was skipped.
inline bool FindDevice(benchmark::State& state, RtMidiSystem::Api api, const std::function<void()>& quiet) {
    const bool remembered = state.range(0) != 0;
    std::optional<PortPair> pair;
    {
        RtMidiSystem midi(api, "Bench Editor");
        DeviceLink link(midi);
        link.SavePair = [&pair](const PortPair& found) { pair = found; };
        if (!FoundDevice(state, link)) return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    quiet();
    for (auto _ : state) {
        RtMidiSystem midi(api, "Bench Editor");
        DeviceLink link(midi);
        link.LoadPair = [&] { return remembered ? pair : std::nullopt; };
        if (TimedSearch(state, link) != 0) {
            state.SkipWithError("DetectDevice did not find the device");
            return false;
        }
    }
    return true;
}

// The console report, keeping each benchmark's mean real time (in its unit)
// for the lines a subclass adds in Finalize.
class MeansReporter : public benchmark::ConsoleReporter {
public:
    MeansReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean")
                means_[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

protected:
    std::map<std::string, double> means_;
};

}  // namespace nubi::bench
