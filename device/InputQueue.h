#pragma once

#include "device/MidiSystem.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace nubi {

// A message and when it came in, in nanoseconds of the steady clock.
struct TimedMessage {
    PackedMessage Message = 0;
    std::int64_t Nanoseconds = 0;
};

// Hands messages from the MIDI input thread to one reader in batches. One
// writer, one reader, no locks: the writer stores into preallocated slots and
// then publishes its count; when the reader falls behind by a whole queue,
// what does not fit is counted as dropped rather than overwriting what the
// reader is about to take.
class InputQueue {
public:
    static constexpr std::size_t Capacity = 8192;

    // The writer's side, safe in a real-time callback. False when full.
    bool Push(PackedMessage message, std::int64_t nanoseconds) noexcept {
        const std::uint32_t written = written_.load(std::memory_order_relaxed);
        if (written - taken_.load(std::memory_order_acquire) >= Capacity) {
            dropped_.fetch_add(1, std::memory_order_relaxed);
            return false;
        }
        slots_[written % Capacity] = {message, nanoseconds};
        written_.store(written + 1, std::memory_order_release);
        return true;
    }

    // The reader's side: hands every waiting message to `take`, oldest first,
    // and returns how many there were.
    template <typename Take>
    std::size_t Drain(Take&& take) {
        const std::uint32_t written = written_.load(std::memory_order_acquire);
        std::uint32_t taken = taken_.load(std::memory_order_relaxed);
        const std::size_t count = written - taken;
        for (; taken != written; ++taken) take(slots_[taken % Capacity]);
        taken_.store(taken, std::memory_order_release);
        return count;
    }

    // Messages that found the queue full, since it was made.
    std::uint64_t Dropped() const { return dropped_.load(std::memory_order_relaxed); }

private:
    static_assert((Capacity & (Capacity - 1)) == 0, "the counts wrap at 2^32, a multiple of the capacity");
    static_assert(std::atomic<std::uint32_t>::is_always_lock_free);

    std::array<TimedMessage, Capacity> slots_{};
    // Apart, so that the writer and the reader do not share a cache line.
    alignas(64) std::atomic<std::uint32_t> written_{0};
    alignas(64) std::atomic<std::uint32_t> taken_{0};
    alignas(64) std::atomic<std::uint64_t> dropped_{0};
};

}  // namespace nubi
