/*
 * Checks InputQueue as a bounded queue that keeps order: Push adds a message with its time or
 * refuses it when full, and Drain passes what is waiting to a callback. The first two tests use
 * one thread for exact results; the last runs a writer against a reader and checks the totals.
 */
#include "device/InputQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace nubi {
namespace {

std::vector<TimedMessage> DrainAll(InputQueue& queue) {
    std::vector<TimedMessage> taken;
    queue.Drain([&](const TimedMessage& m) { taken.push_back(m); });
    return taken;
}

TEST(InputQueue, HandsOverInOrderWithTimes) {
    auto queue = std::make_unique<InputQueue>();
    EXPECT_TRUE(DrainAll(*queue).empty());
    ASSERT_TRUE(queue->Push(Pack(0xB0, 20, 1), 100));
    ASSERT_TRUE(queue->Push(Pack(0x92, 42, 100), 200));
    const std::vector<TimedMessage> taken = DrainAll(*queue);
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].Message, Pack(0xB0, 20, 1));
    EXPECT_EQ(taken[0].Nanoseconds, 100);
    EXPECT_EQ(taken[1].Message, Pack(0x92, 42, 100));
    EXPECT_EQ(taken[1].Nanoseconds, 200);
    EXPECT_TRUE(DrainAll(*queue).empty());
}

TEST(InputQueue, AFullQueueDropsTheNewestAndKeepsTheRest) {
    auto queue = std::make_unique<InputQueue>();
    // Messages are numbered from 1 to Capacity, so the first and last taken show that the refused
    // one displaced nothing.
    for (std::size_t i = 0; i < InputQueue::Capacity; ++i)
        ASSERT_TRUE(queue->Push(static_cast<PackedMessage>(i + 1), 0));
    EXPECT_FALSE(queue->Push(0xFFFF, 0));
    EXPECT_EQ(queue->Dropped(), 1u);
    const std::vector<TimedMessage> taken = DrainAll(*queue);
    ASSERT_EQ(taken.size(), InputQueue::Capacity);
    EXPECT_EQ(taken.front().Message, 1u);
    EXPECT_EQ(taken.back().Message, InputQueue::Capacity);
    // Room again once drained, also across the slots' end.
    ASSERT_TRUE(queue->Push(7, 0));
    EXPECT_EQ(DrainAll(*queue).at(0).Message, 7u);
}

// A writer thread against a reader that drains as it goes: every message
// arrives once, in order, or is counted as dropped.
TEST(InputQueue, WriterAndReaderOnTwoThreads) {
    auto queue = std::make_unique<InputQueue>();
    constexpr std::uint32_t Count = 200'000;
    std::thread writer([&] {
        // The result of Push is ignored, since refused messages are counted by Dropped.
        for (std::uint32_t i = 1; i <= Count; ++i) queue->Push(i, i);
    });
    std::vector<PackedMessage> seen;
    seen.reserve(Count);
    const auto take = [&](const TimedMessage& m) {
        // Number and time are pushed equal, so a slot read while half written would show as a
        // mismatch.
        EXPECT_EQ(static_cast<std::int64_t>(m.Message), m.Nanoseconds);
        seen.push_back(m.Message);
    };
    while (seen.size() + queue->Dropped() < Count) queue->Drain(take);
    writer.join();
    // The writer has ended, so anything still handed over here would push the total past Count.
    queue->Drain(take);
    EXPECT_EQ(seen.size() + queue->Dropped(), Count);
    // Strictly rising numbers allow gaps from drops, but no repeats and no swaps.
    for (std::size_t i = 1; i < seen.size(); ++i) ASSERT_LT(seen[i - 1], seen[i]);
}

}  // namespace
}  // namespace nubi
