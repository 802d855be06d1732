// What the JACK benchmarks share: starting nubi-virtual-device, waiting for
// its ports, and a console report that keeps each benchmark's mean time.
#pragma once

#include "device/rtmidi/RtMidiSystem.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace nubi::jackbench {

inline constexpr const char* DeviceClient = "Nubi Virtual Device";

inline bool DeviceListed(RtMidiSystem& probe) {
    bool output = false;
    bool input = false;
    for (int i = 0, n = probe.OutputCount(); i < n; ++i) output |= probe.OutputName(i).rfind(DeviceClient, 0) == 0;
    for (int i = 0, n = probe.InputCount(); i < n; ++i) input |= probe.InputName(i).rfind(DeviceClient, 0) == 0;
    return output && input;
}

// Starts NUBI_VIRTUAL_DEVICE on JACK with its output thrown away; its pid, or
// -1 (said on stderr) when it cannot start.
inline pid_t StartVirtualDevice() {
    char program[] = NUBI_VIRTUAL_DEVICE;
    char api[] = "--api";
    char jack[] = "jack";
    char* deviceArgs[] = {program, api, jack, nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t device = -1;
    const int spawned = posix_spawn(&device, program, &actions, nullptr, deviceArgs, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s\n", program);
        return -1;
    }
    return device;
}

// Up to ten seconds for the device's ports to show. One client looks each
// time: clients made and closed one after another while the device starts
// have kept its replies from being heard.
inline bool WaitForDevice() {
    RtMidiSystem probe(RtMidiSystem::Api::Jack, "Bench Probe");
    bool listed = false;
    for (int attempt = 0; attempt < 400 && !(listed = DeviceListed(probe)); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    return listed;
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

}  // namespace nubi::jackbench
