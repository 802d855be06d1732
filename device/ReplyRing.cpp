#include "device/ReplyRing.h"

#include <thread>

namespace nubi {

namespace {

constexpr std::uint32_t IndexMask = ReplySlotCount - 1;

// Spins until `done()` holds or ReplyPollLimit polls and `atLeast` have both
// passed. The clock is read only past the poll limit. A reply that late is
// waited for with a yield between polls, so that on a loaded machine the
// thread that delivers it gets the processor.
template <class Done>
bool FlooredSpin(Done done, std::chrono::milliseconds atLeast) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    for (std::uint32_t poll = 0; poll < ReplyPollLimit; ++poll) {
        if (done()) return true;
    }
    for (;;) {
        if (done()) return true;
        if (Clock::now() - start >= atLeast) return false;
        std::this_thread::yield();
    }
}

}  // namespace

void ReplyRing::MidiInCallback(PackedMessage message) {
    const std::uint32_t count = arrivals_.load(std::memory_order_relaxed);
    const int slot = Wrap(static_cast<int>(count & IndexMask));
    const int next = Wrap(slot + 1);
    slots_[slot].store(message, std::memory_order_relaxed);
    // The two slots ahead are cleared before the new count is published, so
    // that a message stored into them later (possibly from another thread)
    // can never be wiped by a clear that was still in flight.
    slots_[next].store(0, std::memory_order_relaxed);
    slots_[Wrap(next + 1)].store(0, std::memory_order_relaxed);
    arrivals_.store(count + 1, std::memory_order_release);
}

bool ReplyRing::WaitForArrivals(std::int32_t saved, int count) const {
    // Written out rather than through ArrivalsBetween so that the spin stays
    // a load, a subtraction and a compare even in an unoptimised build.
    const auto from = static_cast<std::uint32_t>(saved);
    const auto wanted = static_cast<std::uint32_t>(count);
    for (std::uint32_t poll = 0; poll < ReplyPollLimit; ++poll) {
        if (((arrivals_.load(std::memory_order_acquire) - from) & IndexMask) >= wanted) return true;
    }
    return false;
}

bool ReplyRing::WaitForArrivals(std::int32_t saved, int count, std::chrono::milliseconds atLeast) const {
    const auto from = static_cast<std::uint32_t>(saved);
    const auto wanted = static_cast<std::uint32_t>(count);
    return FlooredSpin([&] { return ((arrivals_.load(std::memory_order_acquire) - from) & IndexMask) >= wanted; },
                       atLeast);
}

bool ReplyRing::WaitBeyond(std::uint32_t seen, std::chrono::milliseconds atLeast) const {
    return FlooredSpin([&] { return arrivals_.load(std::memory_order_acquire) != seen; }, atLeast);
}

}  // namespace nubi
