/*
 * Feeds numbered messages into a ReplyRing and checks where they land and how a reader learns of
 * them. An arrival goes into the slot at the index, clears the two slots after it and moves the
 * index on, from 15 back to 0, while a separate total keeps growing. A reader saves the index
 * before it asks for something, waits for arrivals counted from there, and then reads the saved
 * slot. The last test runs this sequence across two threads.
 */
#include "device/ReplyRing.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ostream>
#include <thread>

namespace nubi {
namespace {

// The status byte keeps every message different from 0, the value of an empty slot, and n from 1
// to 127 gives distinct messages.
constexpr PackedMessage Message(int n) { return Pack(0x90, static_cast<std::uint8_t>(n & 0x7F), 0x01); }

// With the default start, slot k holds Message(k + 1) on the first lap.
void Arrive(ReplyRing& ring, int count, int first = 1) {
    for (int n = first; n < first + count; ++n) ring.MidiInCallback(Message(n));
}

TEST(ReplyRingTest, StartsEmptyAtSlotZero) {
    const ReplyRing ring;
    EXPECT_EQ(ring.ReplyIndex(), 0);
    for (int slot = 0; slot < ReplySlotCount; ++slot) EXPECT_EQ(ring.Slot(slot), 0u) << slot;
}

TEST(ReplyRingTest, StoresInTheIndexSlotAndClearsTheTwoAhead) {
    ReplyRing ring;
    Arrive(ring, 16);  // every slot full
    // Sixteen arrivals bring the index back to 0, so Message(20) lands in slot 0 and slots 1 and 2
    // are cleared. Slot 3 lies beyond the cleared pair and keeps Message(4) from the first lap.
    Arrive(ring, 1, 20);
    EXPECT_EQ(ring.Slot(0), Message(20));
    EXPECT_EQ(ring.ReplyIndex(), 1);
    EXPECT_EQ(ring.Slot(1), 0u);
    EXPECT_EQ(ring.Slot(2), 0u);
    EXPECT_EQ(ring.Slot(3), Message(4));
}

TEST(ReplyRingTest, SlotFifteenWrapsTheIndexAndClearsSlotsZeroAndOne) {
    ReplyRing ring;
    Arrive(ring, 31);  // a full lap, then slots 0..14 again
    ASSERT_EQ(ring.ReplyIndex(), 15);
    // Slot 1 must still be full here, or finding it empty afterwards would not show that the
    // arrival in slot 15 cleared it.
    ASSERT_EQ(ring.Slot(1), Message(18));
    ring.MidiInCallback(Message(32));
    EXPECT_EQ(ring.Slot(15), Message(32));
    EXPECT_EQ(ring.ReplyIndex(), 0);
    EXPECT_EQ(ring.Slot(0), 0u);
    EXPECT_EQ(ring.Slot(1), 0u);
    EXPECT_EQ(ring.Slot(2), Message(19));
}

TEST(ReplyRingTest, TwoArrivalsAfterFourteenFillSlotsFourteenAndFifteen) {
    ReplyRing ring;
    Arrive(ring, 14);
    const std::int32_t saved = ring.ReplyIndex();
    ASSERT_EQ(saved, 14);
    Arrive(ring, 2, 50);
    // The index went from 14 to 0, and 0 - 14 modulo 16 is 2, so the count holds across the wrap.
    EXPECT_EQ(ring.ArrivalsSince(saved), 2);
    EXPECT_EQ(ring.ReplyIndex(), 0);
    EXPECT_EQ(ring.Slot(14), Message(50));
    EXPECT_EQ(ring.Slot(15), Message(51));
}

// The total tells a reader how many messages went past while it looked
// away, which the index alone cannot once sixteen have come.
TEST(ReplyRingTest, CountsEveryArrivalBeyondALap) {
    ReplyRing ring;
    Arrive(ring, 17);
    EXPECT_EQ(ring.Arrivals(), 17u);
    EXPECT_EQ(ring.ReplyIndex(), 1);
    // A zero timeout turns the wait into a plain query: 17 arrivals are beyond 16 but not beyond
    // 17.
    EXPECT_TRUE(ring.WaitBeyond(16, std::chrono::milliseconds(0)));
    EXPECT_FALSE(ring.WaitBeyond(17, std::chrono::milliseconds(0)));
}

struct ArrivalCase {
    int before;
    int arrivals;
    int counted;
};

void PrintTo(const ArrivalCase& c, std::ostream* out) { *out << c.arrivals << " arrivals after " << c.before; }

class ReplyRingArrivals : public testing::TestWithParam<ArrivalCase> {};

// The count comes from the index alone, so whole laps vanish. With 5 before and 17 more, the index
// goes from 5 to 22 modulo 16, which is 6, and 1 is counted; 16 more would count as 0.
TEST_P(ReplyRingArrivals, CountModuloSixteen) {
    ReplyRing ring;
    Arrive(ring, GetParam().before);
    const std::int32_t saved = ring.ReplyIndex();
    Arrive(ring, GetParam().arrivals);
    EXPECT_EQ(ring.ArrivalsSince(saved), GetParam().counted);
}

INSTANTIATE_TEST_SUITE_P(ReplyRingTest, ReplyRingArrivals,
                         testing::Values(ArrivalCase{0, 0, 0}, ArrivalCase{3, 1, 1}, ArrivalCase{5, 15, 15},
                                         ArrivalCase{5, 16, 0}, ArrivalCase{5, 17, 1}, ArrivalCase{15, 17, 1},
                                         ArrivalCase{9, 2, 2}));

TEST(ReplyRingTest, WaitSucceedsAtOnceWhenTheArrivalsAreThere) {
    ReplyRing ring;
    Arrive(ring, 3);
    // Three arrivals put the index at 3, which is two past the saved 1.
    EXPECT_TRUE(ring.WaitForArrivals(1, 2));
    EXPECT_TRUE(ring.WaitForArrivals(1, 2, std::chrono::milliseconds(250)));
}

TEST(ReplyRingTest, WaitTimesOutWhenTooFewArrive) {
    ReplyRing ring;
    Arrive(ring, 1);
    EXPECT_FALSE(ring.WaitForArrivals(0, 2));
}

// Not a speed check: the floor is a lower bound that any machine meets.
TEST(ReplyRingTest, FlooredWaitDoesNotTimeOutBeforeItsFloor) {
    const ReplyRing ring;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ring.WaitForArrivals(0, 1, std::chrono::milliseconds(300)));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
}

// One request at a time, answered from another thread: every answer must be
// visible in its slot as soon as the index says it has arrived.
TEST(ReplyRingTest, AnswersFromAnotherThreadAreSeenInTheirSlots) {
    ReplyRing ring;
    std::atomic<int> request{0};
    constexpr int Rounds = 2000;
    std::thread device([&] {
        for (int served = 0; served < Rounds;) {
            const int wanted = request.load(std::memory_order_acquire);
            if (wanted == served) {
                std::this_thread::yield();
                continue;
            }
            // Taking over the requested number also ends the loop once it reaches Rounds.
            served = wanted;
            ring.MidiInCallback(
                Pack(0x90, static_cast<std::uint8_t>(served & 0x7F), static_cast<std::uint8_t>((served >> 7) & 0x7F)));
        }
    });
    int wrong = 0;
    for (int round = 1; round <= Rounds; ++round) {
        // The index has to be saved before the request goes out. Saved afterwards, it could
        // already include the answer, and the wait would look for a second one that never comes.
        const std::int32_t saved = ring.ReplyIndex();
        request.store(round, std::memory_order_release);
        if (!ring.WaitForArrivals(saved, 1, std::chrono::milliseconds(5000))) {
            ADD_FAILURE() << "no answer in round " << round;
            // Asking for the last round lets the device thread leave its loop; without it the join
            // below would hang.
            request.store(Rounds, std::memory_order_release);
            break;
        }
        // The round number is split into two 7-bit halves, so all 2000 answers differ: round 2000
        // is 15 * 128 + 80, giving data bytes 0x50 and 0x0F.
        const PackedMessage expected =
            Pack(0x90, static_cast<std::uint8_t>(round & 0x7F), static_cast<std::uint8_t>((round >> 7) & 0x7F));
        wrong += ring.Slot(saved) == expected ? 0 : 1;
    }
    device.join();
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace nubi
