#include "device/ReplyRing.h"

namespace nubi {

void ReplyRing::MidiInCallback(PackedMessage message) {
    const int slot = Wrap(index_.load(std::memory_order_acquire));
    const int next = Wrap(slot + 1);
    slots_[slot].store(message, std::memory_order_relaxed);
    // The two slots ahead are cleared before the new index is published, so
    // that a message stored into them later (possibly from another thread)
    // can never be wiped by a clear that was still in flight.
    slots_[next].store(0, std::memory_order_relaxed);
    slots_[Wrap(next + 1)].store(0, std::memory_order_relaxed);
    index_.store(next, std::memory_order_release);
}

bool ReplyRing::WaitForArrivals(std::int32_t saved, int count) const {
    // Written out rather than through ArrivalsBetween so that the spin stays
    // a load, a subtraction and a compare even in an unoptimised build.
    for (std::uint32_t poll = 0; poll < ReplyPollLimit; ++poll) {
        if (((index_.load(std::memory_order_acquire) - saved) & (ReplySlotCount - 1)) >= count) return true;
    }
    return false;
}

bool ReplyRing::WaitForArrivals(std::int32_t saved, int count, std::chrono::milliseconds atLeast) const {
    constexpr std::uint32_t ClockEvery = 1u << 16;
    static_assert(ReplyPollLimit % ClockEvery == 0);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    for (std::uint64_t poll = 1;; ++poll) {
        if (((index_.load(std::memory_order_acquire) - saved) & (ReplySlotCount - 1)) >= count) return true;
        if (poll >= ReplyPollLimit && poll % ClockEvery == 0 && Clock::now() - start >= atLeast) return false;
    }
}

}  // namespace nubi
