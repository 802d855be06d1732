#pragma once

#include "tests/device/WaitFor.h"

#include <RtMidi.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace nubi::jacktest {

// The JACK tests run under scripts/with-jack.sh, which serves a private name.
inline bool UnderHarness() {
    const char* server = std::getenv("JACK_DEFAULT_SERVER");
    return server != nullptr && *server != '\0' && std::getenv("JACK_NO_START_SERVER") != nullptr;
}

using testsupport::WaitFor;

// Closing before destroying, with a pause between, keeps RtMidi's JACK
// clients from being torn down under a running process thread.
template <typename Port>
void CloseAndSettle(Port& port) {
    port.closePort();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

inline void QuietRtMidi(RtMidi& midi) {
    midi.setErrorCallback([](RtMidiError::Type, const std::string&, void*) {});
}

// Every message a plain RtMidi input receives, as bytes, nothing ignored.
class RawListener {
public:
    explicit RawListener(const std::string& client) : in_(RtMidi::UNIX_JACK, client) {
        QuietRtMidi(in_);
        in_.ignoreTypes(false, false, false);
        in_.setCallback(&Store, this);
    }
    ~RawListener() { CloseAndSettle(in_); }

    RtMidiIn& Port() { return in_; }

    std::vector<std::vector<unsigned char>> WaitForCount(std::size_t count) {
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, std::chrono::seconds(20), [&] { return messages_.size() >= count; });
        return messages_;
    }

private:
    static void Store(double, std::vector<unsigned char>* message, void* self) {
        auto& listener = *static_cast<RawListener*>(self);
        // Notified under the lock, so the waiter cannot return and destroy
        // the listener while the notification is still in progress.
        std::lock_guard lock(listener.mutex_);
        listener.messages_.push_back(*message);
        listener.arrived_.notify_all();
    }

    RtMidiIn in_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::vector<unsigned char>> messages_;
};

// A program started by process id, stopped by process id.
class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    // Standard output and error go to `log`.
    bool Start(const std::vector<std::string>& arguments, const std::filesystem::path& log) {
        std::vector<char*> argv;
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        const int result = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (result != 0) pid_ = -1;
        return result == 0;
    }

    bool Running() {
        if (pid_ <= 0) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == 0) return true;
        pid_ = -1;
        exitStatus_ = status;
        return false;
    }

    // SIGTERM, then the exit status as waitpid gives it.
    int Stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, &exitStatus_, 0);
            pid_ = -1;
        }
        return exitStatus_;
    }

private:
    pid_t pid_ = -1;
    int exitStatus_ = -1;
};

}  // namespace nubi::jacktest
