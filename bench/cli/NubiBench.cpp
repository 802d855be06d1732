// nubi read and nubi send as whole processes over JACK against
// nubi-virtual-device, beside their floors: the same read made in-process
// through DeviceLink, and the write's own pauses (1024 x 2 ms + 1000 ms).
// Run it through scripts/with-jack.sh.
#include "bench/MidiBenchSupport.h"
#include "device/rtmidi/RtMidiSystem.h"
#include "scene/SceneFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace nubi;
using namespace nubi::bench;
namespace fs = std::filesystem;

// The folder is made on the first call and shared by every later one, since the static is
// initialised once. The process id in its name keeps runs at the same time apart.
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
    const pid_t pid = StartProgram(std::move(arguments), true);
    // Starting at -1 covers a program that did not start: its low seven bits are set, so WIFEXITED
    // is false and the result is -1, the same as for a program ended by a signal.
    int status = -1;
    if (pid > 0) waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Times the whole life of the process, start and exit included. A single failed run ends the
// benchmark with an error, so its time never counts as a result.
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
// Needs send.nubi on disk, which main writes before the benchmarks run.
void BM_NubiSend(benchmark::State& state) { Nubi(state, {"send", "--no-verify", (Folder() / "send.nubi").string()}); }
void BM_NubiSendVerified(benchmark::State& state) { Nubi(state, {"send", (Folder() / "send.nubi").string()}); }

void BM_LinkRead(benchmark::State& state) { LinkRead(state, RtMidiSystem::Api::Jack, "Bench Link"); }

// Whole transfers of seconds each: a few runs are enough, over wall time.
BENCHMARK(BM_LinkRead)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3)->UseRealTime();
// The work is done in a child process, which this process's CPU time would miss, hence wall time.
BENCHMARK(BM_NubiRead)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_NubiSend)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_NubiSendVerified)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

// The console report, then each process against its floor.
class FloorReporter : public MeansReporter {
public:
    void Finalize() override {
        ConsoleReporter::Finalize();
        // Means are in milliseconds, the unit set at registration, so 4200 becomes 4.2 s. A
        // benchmark without a mean, such as one filtered out, gives 0, and the lines that need it
        // are left out below.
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
        // The check after sending reads the device back, so one read joins the floor: with pauses
        // of 3.048 s and a link read of 1.2 s, it is 4.248 s.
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
    // Checked before the first call of Folder(), so leaving here leaves no folder behind.
    if (!JackServerAnswers()) return 1;
    SceneBank bank;
    for (int scene = 1; scene <= SceneCount; ++scene) bank[scene].KeyTrans = 13;
    WriteBankToFile(bank, Folder() / "send.nubi");

    FloorReporter reporter;
    const int result = RunWithVirtualDevice({"--api", "jack"}, WaitForJackDevice, &reporter);
    // Only after the run, as the child processes use the files in it.
    fs::remove_all(Folder());
    benchmark::Shutdown();
    return result;
}
