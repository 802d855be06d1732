/*
 * Checks that DeviceLock objects on one path exclude each other, within a process and between
 * processes, and that Acquire waits no longer than it is told. The fixture gives each test a
 * folder of its own, so the tests do not contend for the lock file at DefaultPath. The last test
 * covers how that path is chosen.
 */
#include "device/DeviceLock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#if !defined(_WIN32)
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#endif

namespace nubi {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class DeviceLockTest : public testing::Test {
protected:
    void SetUp() override {
        // The clock count keeps the folder apart from those of other tests and runs, whose locks
        // would otherwise change the results.
        folder_ = fs::temp_directory_path() /
                  ("nubi-lock-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path File() const { return folder_ / "device.lock"; }

    fs::path folder_;
};

// Two holders of one file exclude each other whether they are two programs
// or two parts of one: the second waits its moment, then gives up.
TEST_F(DeviceLockTest, ASecondHolderWaitsThenGivesUpUntilTheFirstLetsGo) {
    DeviceLock first(File());
    DeviceLock second(File());
    ASSERT_TRUE(first.Acquire(0ms));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(second.Acquire(100ms));
    // A refusal must use up the whole wait, not come back early.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
    EXPECT_FALSE(second.Held());
    first.Release();
    // A wait of zero still takes a lock that is free.
    EXPECT_TRUE(second.Acquire(0ms));
    EXPECT_FALSE(first.Acquire(0ms));
}

TEST_F(DeviceLockTest, ALockLetGoWhileAnotherWaitsIsTakenWithinTheWait) {
    DeviceLock first(File());
    ASSERT_TRUE(first.Acquire(0ms));
    std::thread letGo([&] {
        std::this_thread::sleep_for(100ms);
        first.Release();
    });
    DeviceLock second(File());
    const auto start = std::chrono::steady_clock::now();
    // EXPECT rather than ASSERT from here to the join: returning early would destroy a joinable
    // thread, which ends the program. The 4000ms bound shows that the release ended the wait, not
    // the timeout.
    EXPECT_TRUE(second.Acquire(5000ms));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4000ms);
    letGo.join();
}

// Where no lock file can be made the device is not kept from the user.
TEST_F(DeviceLockTest, AFolderThatCannotHoldTheFileDoesNotLockTheDeviceAway) {
    DeviceLock lock(folder_ / "missing" / "device.lock");
    EXPECT_TRUE(lock.Acquire(0ms));
}

#if !defined(_WIN32)
// A program that dies holding the lock does not keep it.
TEST_F(DeviceLockTest, TheLockOfAProgramThatWasKilledIsFree) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // Each side makes its DeviceLock only after the fork, so neither inherits the other's.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DeviceLock held(File());
        // The outcome goes through the pipe, so the parent waits for the child's attempt instead
        // of guessing how long it takes.
        const char byte = held.Acquire(0ms) ? 'y' : 'n';
        (void)!write(ready[1], &byte, 1);
        pause();
        // Should a signal handler end the pause, _exit keeps the child from running on into the
        // parent's test code.
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'y');
    DeviceLock lock(File());
    EXPECT_FALSE(lock.Acquire(50ms));
    // SIGKILL cannot be caught, so the child's DeviceLock destructor never runs.
    kill(child, SIGKILL);
    // Once this returns the child is really gone, not merely signalled.
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(lock.Acquire(1000ms));
    close(ready[0]);
    close(ready[1]);
}

TEST(DeviceLockPath, IsInTheRuntimeFolderWhenThereIsOne) {
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    // Copied, because the later setenv may invalidate the pointer from getenv.
    const std::string saved = old ? old : "";
    setenv("XDG_RUNTIME_DIR", "/run/user/4242", 1);
    EXPECT_EQ(DeviceLock::DefaultPath(), fs::path("/run/user/4242/pavox-nubi-device.lock"));
    unsetenv("XDG_RUNTIME_DIR");
    const std::string fallback = DeviceLock::DefaultPath().filename().string();
    // Without a runtime folder the user id goes into the file name, which keeps users apart.
    EXPECT_EQ(fallback, "pavox-nubi-device-" + std::to_string(getuid()) + ".lock");
    if (old) setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
}
#endif

}  // namespace
}  // namespace nubi
