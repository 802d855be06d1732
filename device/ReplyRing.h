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

// Messages a reader can still find after they arrived: the callback clears
// the two slots ahead of each one it stores.
constexpr int ReplyHistory = ReplySlotCount - 2;

// The last 16 short messages received, filled by the MIDI input thread and
// read by the thread that sent the request. Lock-free: every slot and the
// arrival count are single 32-bit atomic words; a slot is always stored
// before the count that makes it visible is published. Message number n
// (counted from 0) lands in slot n mod 16, so ReplyIndex is the count mod 16.
class ReplyRing {
public:
    // The input callback: store the message in slot ReplyIndex, advance the
    // index, clear the two slots ahead of it. Never blocks or allocates.
    void MidiInCallback(PackedMessage message);

    // Messages stored since the ring was made, modulo 2^32.
    std::uint32_t Arrivals() const { return arrivals_.load(std::memory_order_acquire); }

    // The slot the next message goes to, 0..15; a fresh load on every call.
    std::int32_t ReplyIndex() const { return static_cast<std::int32_t>(Arrivals() & (ReplySlotCount - 1)); }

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
    // once the poll limit is reached; from there the spin yields between polls.
    bool WaitForArrivals(std::int32_t saved, int count, std::chrono::milliseconds atLeast) const;

    // The floored spin until Arrivals() differs from `seen`.
    bool WaitBeyond(std::uint32_t seen, std::chrono::milliseconds atLeast) const;

private:
    static constexpr int Wrap(int i) { return i & (ReplySlotCount - 1); }

    std::array<std::atomic<std::uint32_t>, ReplySlotCount> slots_{};
    std::atomic<std::uint32_t> arrivals_{0};

    static_assert(std::atomic<std::uint32_t>::is_always_lock_free);
};

}  // namespace nubi
