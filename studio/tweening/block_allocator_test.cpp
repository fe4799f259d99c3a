/*
 * Exercises the pooled allocator through std::allocate_shared and std::vector, looking for chunks
 * that overlap or are handed out twice. Each Payload is filled with one number and later asked
 * whether it still holds it, so a stray write from a neighbour shows up. The cases cover growth
 * past one block, reuse after freeing, arrays and four threads at once.
 */
#include "studio/tweening/block_allocator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace Tarnwick::Tweening::Runtime {
namespace {

struct Payload {
    std::uint64_t words[9];  // spans more than one cache line
    explicit Payload(std::uint64_t v) {
        for (auto& w : words) w = v;
    }
    bool Holds(std::uint64_t v) const {
        for (auto w : words)
            if (w != v) return false;
        return true;
    }
};

TEST(BlockAllocator, ChunksAreDistinctAndReusedWithoutOverlap) {
    std::vector<std::shared_ptr<Payload>> live;
    // 600 live objects exceed two blocks of 256 chunks, so at least three blocks are in use.
    for (std::uint64_t i = 0; i < 600; ++i)
        live.push_back(std::allocate_shared<Payload>(BlockAllocator<Payload>(), i));
    std::set<const Payload*> seen;
    for (const auto& p : live) EXPECT_TRUE(seen.insert(p.get()).second);
    // Every other one freed, then new ones made in the freed chunks: nothing alive is overwritten.
    for (std::size_t i = 0; i < live.size(); i += 2) live[i].reset();
    std::vector<std::shared_ptr<Payload>> again;
    // The 300 freed chunks are used up before fresh ones, and values from 1000 up cannot be
    // mistaken for the old 0 to 599.
    for (std::uint64_t i = 0; i < 300; ++i)
        again.push_back(std::allocate_shared<Payload>(BlockAllocator<Payload>(), 1000 + i));
    for (std::size_t i = 1; i < live.size(); i += 2) EXPECT_TRUE(live[i]->Holds(i)) << i;
    for (std::size_t i = 0; i < again.size(); ++i) EXPECT_TRUE(again[i]->Holds(1000 + i)) << i;
}

TEST(BlockAllocator, ArraysAndThreadsAreServed) {
    std::vector<int, BlockAllocator<int>> numbers;  // n > 1: the ordinary allocator
    for (int i = 0; i < 1000; ++i) numbers.push_back(i);
    EXPECT_EQ(numbers[999], 999);

    auto churn = [](std::uint64_t seed) {
        for (int round = 0; round < 200; ++round) {
            std::vector<std::shared_ptr<Payload>> held;
            for (std::uint64_t i = 0; i < 20; ++i)
                held.push_back(std::allocate_shared<Payload>(BlockAllocator<Payload>(), seed + i));
            for (std::uint64_t i = 0; i < 20; ++i)
                if (!held[i]->Holds(seed + i)) return false;
        }
        return true;
    };
    bool ok[4] = {};
    std::vector<std::thread> threads;
    // Thread t starts at t times 2^32, so no two threads share values. Each writes only its own
    // element of ok, which is read after the joins.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] { ok[t] = churn(static_cast<std::uint64_t>(t) << 32); });
    for (auto& th : threads) th.join();
    for (bool b : ok) EXPECT_TRUE(b);
}

}  // namespace
}  // namespace Tarnwick::Tweening::Runtime
