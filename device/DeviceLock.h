#pragma once

#include <chrono>
#include <filesystem>

namespace nubi {

// One program at a time on the device: the editor and nubi each hold this
// lock from the search to the end of a transfer, so that neither sends into
// the other's exchange. A lock file in the user's runtime folder, held with
// flock (LockFileEx on Windows); the system drops it when the holder ends,
// however it ends.
class DeviceLock {
public:
    // $XDG_RUNTIME_DIR/pavox-nubi-device.lock; where that is not set, the
    // temporary folder with the user's id in the name.
    static std::filesystem::path DefaultPath();

    explicit DeviceLock(std::filesystem::path path = DefaultPath());
    ~DeviceLock();
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

    // Takes the lock, trying again until `wait` has passed. True when held;
    // also true when the lock file cannot be made at all, since a lock that
    // cannot exist must not keep the user from the device.
    bool Acquire(std::chrono::milliseconds wait = DefaultWait);
    void Release();
    bool Held() const { return held_; }

    // How long a second program waits before it says the device is in use.
    static constexpr std::chrono::milliseconds DefaultWait{2000};

private:
    std::filesystem::path path_;
    bool held_ = false;
#if defined(_WIN32)
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

}  // namespace nubi
