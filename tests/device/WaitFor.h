#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace nubi::testsupport {

// Polls `done` until it holds or `limit` has passed; the limit is a safety
// net for a hung peer, not a measure of speed.
inline bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace nubi::testsupport
