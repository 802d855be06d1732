/*
 * Keeps programs that use the same lock file from working at the same time, through an exclusive
 * system lock on that file: LockFileEx on Windows, flock elsewhere. Acquire polls until it gets
 * the lock or the wait runs out, and Release, also run by the destructor, gives it back. The file
 * itself stays on disk; only the lock on it counts.
 */
#include "device/DeviceLock.h"

#include <cstdlib>
#include <string>
#include <thread>

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace nubi {
namespace {

constexpr const char* LockName = "pavox-nubi-device.lock";
constexpr std::chrono::milliseconds RetryEvery{25};

}  // namespace

std::filesystem::path DeviceLock::DefaultPath() {
#if defined(_WIN32)
    std::error_code error;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    return (error ? std::filesystem::path(".") : temp) / LockName;
#else
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return std::filesystem::path(runtime) / LockName;
    std::error_code error;
    std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    if (error) temp = "/tmp";
    // The temporary directory can be shared between users, and the file is created with mode 0600,
    // so the user id gives each user a separate file.
    return temp / ("pavox-nubi-device-" + std::to_string(::getuid()) + ".lock");
#endif
}

DeviceLock::DeviceLock(std::filesystem::path path) : path_(std::move(path)) {}

DeviceLock::~DeviceLock() { Release(); }

bool DeviceLock::Acquire(std::chrono::milliseconds wait) {
    // Not counted: a second Acquire on a held lock succeeds at once, and a single Release ends
    // both.
    if (held_) return true;
    const auto end = std::chrono::steady_clock::now() + wait;
#if defined(_WIN32)
    HANDLE file = CreateFileW(path_.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        held_ = true;
        return true;
    }
    for (;;) {
        OVERLAPPED whole{};
        if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
            handle_ = file;
            held_ = true;
            return true;
        }
        if (std::chrono::steady_clock::now() >= end) break;
        std::this_thread::sleep_for(RetryEvery);
    }
    CloseHandle(file);
    return false;
#else
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A file that cannot be opened does not block the caller: the lock counts as held with no
    // descriptor behind it, which is why Release checks fd_ separately.
    if (fd < 0) {
        held_ = true;
        return true;
    }
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            held_ = true;
            return true;
        }
        // Checked after the attempt, so a wait of 0 still tries once; a wait of 60 ms tries at
        // about 0, 25, 50 and 75 ms.
        if (std::chrono::steady_clock::now() >= end) break;
        std::this_thread::sleep_for(RetryEvery);
    }
    ::close(fd);
    return false;
#endif
}

void DeviceLock::Release() {
    if (!held_) return;
    held_ = false;
#if defined(_WIN32)
    if (handle_ != nullptr) {
        OVERLAPPED whole{};
        UnlockFileEx(static_cast<HANDLE>(handle_), 0, 1, 0, &whole);
        CloseHandle(static_cast<HANDLE>(handle_));
        handle_ = nullptr;
    }
#else
    if (fd_ >= 0) {
        // Closing the descriptor drops the flock.
        ::close(fd_);
        fd_ = -1;
    }
#endif
}

}  // namespace nubi
