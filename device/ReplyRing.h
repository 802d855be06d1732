#pragma once

#include "device/MidiSystem.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>

namespace nubi {

// The most polls one busy wait makes before it gives up.
constexpr std::uint32_t ReplyPollLimit = 1u << 24;

constexpr int ReplySlotCount = 16;

// The last 16 short messages received, filled by the MIDI input thread and
// read by the thread that sent the request. Lock-free: every slot and the
// index are single 32-bit atomic words; a slot is always stored before the
// index that makes it visible is published.
class ReplyRing {
public:
    // The input callback: store the message in slot ReplyIndex, advance the
    // index, clear the two slots ahead of it. Never blocks or allocates.
    void MidiInCallback(PackedMessage message);

    // The slot the next message goes to, 0..15; a fresh load on every call.
    std::int32_t ReplyIndex() const { return index_.load(std::memory_order_acquire); }

    // Sets ReplyIndex back to 0 (the read protocol does this between bytes).
    void ResetIndex() { index_.store(0, std::memory_order_release); }

    // Slot i (taken modulo 16); zero is an empty slot.
    PackedMessage Slot(int i) const { return slots_[Wrap(i)].load(std::memory_order_acquire); }

    // Messages stored since ReplyIndex was `saved`, counted modulo 16.
    int ArrivalsSince(std::int32_t saved) const { return ArrivalsBetween(saved, ReplyIndex()); }

    static constexpr int ArrivalsBetween(std::int32_t saved, std::int32_t index) {
        return Wrap(index + ReplySlotCount - saved);
    }

    // Spins on ReplyIndex until ArrivalsSince(saved) >= count or ReplyPollLimit
    // polls have found it short. True when the arrivals came.
    bool WaitForArrivals(std::int32_t saved, int count) const;

    // The same spin, but a timeout also needs `atLeast` to have passed, so
    // that a fast processor does not shorten the wait. The clock is read only
    // once the poll limit is reached, and then every 65,536 polls.
    bool WaitForArrivals(std::int32_t saved, int count, std::chrono::milliseconds atLeast) const;

private:
    static constexpr int Wrap(int i) { return i & (ReplySlotCount - 1); }

    std::array<std::atomic<std::uint32_t>, ReplySlotCount> slots_{};
    std::atomic<std::int32_t> index_{0};

    static_assert(std::atomic<std::uint32_t>::is_always_lock_free);
    static_assert(std::atomic<std::int32_t>::is_always_lock_free);
};

}  // namespace nubi
