#include "engine/core/text/generator.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

Generator<int> Counting(int& produced) {
    for (int i = 0;; ++i) {
        ++produced;
        co_yield i;
    }
}

TEST(Generator, RunsOnlyAsFarAsConsumed) {
    int produced = 0;
    auto gen = Counting(produced);
    EXPECT_EQ(produced, 0);  // nothing runs at creation
    std::vector<int> taken;
    for (int v : gen) {
        taken.push_back(v);
        if (taken.size() == 3) break;
    }
    EXPECT_EQ(taken, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(produced, 3);
}

Generator<std::string> Words() {
    co_yield "one";
    std::string two = "two";
    co_yield two;
}

TEST(Generator, FiniteSequenceAndMoves) {
    Generator<std::string> a = Words();
    Generator<std::string> b = std::move(a);
    std::vector<std::string> out;
    for (const auto& w : b) out.push_back(w);
    EXPECT_EQ(out, (std::vector<std::string>{"one", "two"}));
    for (const auto& w : a) out.push_back(w);  // moved-from: empty
    EXPECT_EQ(out.size(), 2u);
}

Generator<int> FailsAfterOne() {
    co_yield 1;
    throw std::runtime_error("broken");
}

TEST(Generator, ExceptionsReachTheConsumerAtTheirStep) {
    auto gen = FailsAfterOne();
    std::vector<int> seen;
    try {
        for (int v : gen) seen.push_back(v);
        ADD_FAILURE() << "no throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "broken");
    }
    EXPECT_EQ(seen, std::vector<int>{1});
}

Generator<int> Holding(std::shared_ptr<int> resource) {
    co_yield *resource;
    co_yield *resource + 1;
}

TEST(Generator, AbandonedSequenceReleasesItsState) {
    auto resource = std::make_shared<int>(5);
    {
        auto gen = Holding(resource);
        auto it = gen.begin();
        EXPECT_EQ(*it, 5);
        EXPECT_EQ(resource.use_count(), 2);
    }
    EXPECT_EQ(resource.use_count(), 1);
}

}  // namespace
}  // namespace Engine
