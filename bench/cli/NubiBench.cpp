// nubi read and nubi send as whole processes over JACK against
// nubi-virtual-device, beside their floors: the same read made in-process
// through DeviceLink, and the write's own pauses (1024 x 2 ms + 1000 ms).
// Run it through scripts/with-jack.sh.
#include "bench/JackBenchSupport.h"
#include "device/DeviceImage.h"
#include "device/DeviceLink.h"
#include "device/ProtocolMessages.h"
#include "device/rtmidi/RtMidiSystem.h"
#include "scene/SceneFile.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace nubi;
using namespace nubi::jackbench;
namespace fs = std::filesystem;

constexpr double WritePausesSeconds = (1024 * 2 + 1000) / 1000.0;

fs::path Folder() {
    static const fs::path folder = [] {
        fs::path path = fs::temp_directory_path() / ("nubi-bench-" + std::to_string(getpid()));
        fs::create_directories(path);
        return path;
    }();
    return folder;
}

// Runs a program to its end with its output thrown away; its exit status.
int RunProgram(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int status = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Nubi(benchmark::State& state, const std::vector<std::string>& arguments) {
    std::vector<std::string> all{NUBI_PROGRAM, "--quiet"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    for (auto _ : state) {
        if (RunProgram(all) != 0) {
            state.SkipWithError("nubi failed");
            return;
        }
    }
}

void BM_NubiRead(benchmark::State& state) { Nubi(state, {"read", (Folder() / "read.nubi").string()}); }
void BM_NubiSend(benchmark::State& state) { Nubi(state, {"send", "--no-verify", (Folder() / "send.nubi").string()}); }
void BM_NubiSendVerified(benchmark::State& state) { Nubi(state, {"send", (Folder() / "send.nubi").string()}); }

void BM_LinkRead(benchmark::State& state) {
    RtMidiSystem midi(RtMidiSystem::Api::Jack, "Bench Link");
    DeviceLink link(midi);
    if (link.DetectDevice(IdentifyAnswer) != 0) {
        state.SkipWithError("DetectDevice did not find the virtual device");
        return;
    }
    TransferBuffer buffer{};
    for (auto _ : state) {
        if (link.ReadDeviceData(static_cast<std::int32_t>(DeviceImageSize), buffer) != 0) {
            state.SkipWithError("ReadDeviceData failed");
            return;
        }
        benchmark::DoNotOptimize(buffer);
    }
}

// Whole transfers of seconds each: a few runs are enough, over wall time.
BENCHMARK(BM_LinkRead)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_NubiRead)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_NubiSend)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_NubiSendVerified)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

// The console report, then each process against its floor.
class FloorReporter : public MeansReporter {
public:
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto mean = [&](const char* name) { return means_.count(name) ? means_[name] / 1000.0 : 0.0; };
        const double link = mean("BM_LinkRead");
        const double read = mean("BM_NubiRead");
        const double send = mean("BM_NubiSend");
        const double verified = mean("BM_NubiSendVerified");
        char line[200];
        if (link > 0 && read > 0) {
            std::snprintf(line, sizeof line, "nubi read %.3f s = %.3f x the in-process read (%.3f s)", read,
                          read / link, link);
            GetOutputStream() << line << std::endl;
        }
        if (send > 0) {
            std::snprintf(line, sizeof line, "nubi send --no-verify %.3f s = %.3f x the write's pauses (%.3f s)", send,
                          send / WritePausesSeconds, WritePausesSeconds);
            GetOutputStream() << line << std::endl;
        }
        if (verified > 0 && link > 0) {
            std::snprintf(line, sizeof line, "nubi send %.3f s = %.3f x (pauses + one in-process read, %.3f s)",
                          verified, verified / (WritePausesSeconds + link), WritePausesSeconds + link);
            GetOutputStream() << line << std::endl;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!RtMidiSystem::JackAnswers()) {
        std::fprintf(stderr, "no JACK server: run this through scripts/with-jack.sh\n");
        return 1;
    }
    SceneBank bank;
    for (int scene = 1; scene <= SceneCount; ++scene) bank[scene].KeyTrans = 13;
    WriteBankToFile(bank, Folder() / "send.nubi");

    const pid_t device = StartVirtualDevice();
    if (device < 0) return 1;
    const bool listed = WaitForDevice();

    int result = 1;
    if (listed) {
        FloorReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        result = 0;
    } else {
        std::fprintf(stderr, "the virtual device's ports did not appear\n");
    }
    kill(device, SIGTERM);
    waitpid(device, nullptr, 0);
    fs::remove_all(Folder());
    benchmark::Shutdown();
    return result;
}
