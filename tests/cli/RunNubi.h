#pragma once

#include "scene/SceneFile.h"
#include "scene/SceneJson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace nubi::clitest {

namespace fs = std::filesystem;

inline std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

struct Outcome {
    int status = -1;  // the exit status, -1 when the program did not exit
    std::string out;
    std::string err;
};

// Runs `program` with `arguments` in `folder`, standard input from `input`
// (nothing when empty), and collects what it printed.
inline Outcome RunProgram(const std::string& program, const std::vector<std::string>& arguments, const fs::path& folder,
                          const fs::path& input = {}) {
    std::vector<std::string> all{program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const fs::path out = folder / ".nubi-out";
    const fs::path err = folder / ".nubi-err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.empty() ? "/dev/null" : input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = -1;
    Outcome run;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = Contents(out);
    run.err = Contents(err);
    fs::remove(out);
    fs::remove(err);
    return run;
}

inline Outcome RunNubi(const std::vector<std::string>& arguments, const fs::path& folder, const fs::path& input = {}) {
    return RunProgram(NUBI_PROGRAM, arguments, folder, input);
}

// A bash script with $NUBI naming the program under test.
inline Outcome RunBash(const std::string& script, const fs::path& folder) {
    setenv("NUBI", NUBI_PROGRAM, 1);
    return RunProgram("bash", {"-c", script}, folder);
}

// An ordinary bank with every value in range: scene names with bytes behind
// them (as a file from elsewhere may hold), a Note pad, channels on "Global".
inline SceneBank TypicalBank() {
    SceneBank bank;
    for (int scene = 1; scene <= SceneCount; ++scene) {
        SceneRecord& r = bank[scene];
        SetName(r, "LIVE" + std::to_string(scene));
        std::copy_n("TAIL", 4, r.SceneName.begin() + 8);
        r.PianoKeyCh = 16;
        r.BendSpeed = 1;
        r.KeyTrans = 13;
        r.KeyVelocityCurve = 1;
        r.MIDICh = {16, 16, 1, 2};
        for (int i = 0; i < 4; ++i) {
            const auto k = static_cast<std::size_t>(i);
            r.KonbEnable[k] = 1;
            r.KonbCCNumber[k] = 20 + i;
            r.KonbURValue[k] = 127;
            r.SliderEnable[k] = i % 2;
            r.SliderCCNumber[k] = 30 + i;
            r.SliderURValue[k] = 100 + scene;
        }
        for (int i = 0; i < 8; ++i) {
            const auto p = static_cast<std::size_t>(i);
            r.PadAssignType[p] = i == 0 ? 2 : 1;
            r.PadCCNumber[p] = i == 0 ? 60 : 40 + i;
            r.PadONValue[p] = 127;
            r.PadMIDICh[p] = 9;
            r.PadCR[p] = 16 * i;
            r.PadCG[p] = 127 - 16 * i;
            r.PadCB[p] = scene;
        }
        for (int i = 0; i < 25; ++i) {
            const auto n = static_cast<std::size_t>(i);
            r.KeyCCNumber[n] = 48 + i;
            r.KeyONValue[n] = 100;
            r.KeyBehavior[n] = i % 2;
        }
    }
    return bank;
}

inline std::ostream& operator<<(std::ostream& stream, const Outcome& run) {
    return stream << "status " << run.status << "\n--- stdout\n" << run.out << "--- stderr\n" << run.err;
}

// A fresh folder per test, removed afterwards.
class NubiFolder : public testing::Test {
protected:
    void SetUp() override {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        folder_ = fs::temp_directory_path() / ("nubi-cli-" + std::to_string(getpid()) + "-" + name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // nubi remembers the device's ports under here, not in the user's folder.
        setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
        // ... and holds the device through a lock file of its own here, so
        // that tests running side by side do not wait for each other.
        // (beside the folder, so that listings of it show only what a test made).
        runtime_ = folder_.string() + ".run";
        fs::remove_all(runtime_);
        fs::create_directories(runtime_);
        fs::permissions(runtime_, fs::perms::owner_all, fs::perm_options::replace);
        setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    }
    void TearDown() override {
        fs::remove_all(folder_);
        fs::remove_all(runtime_);
    }

    fs::path Path(const std::string& name) const { return folder_ / name; }
    Outcome Nubi(const std::vector<std::string>& arguments, const fs::path& input = {}) const {
        return RunNubi(arguments, folder_, input);
    }
    Outcome Bash(const std::string& script) const { return RunBash(script, folder_); }

    fs::path folder_;
    fs::path runtime_;
};

}  // namespace nubi::clitest
