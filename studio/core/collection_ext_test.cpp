/*
 * Checks random picks, shifts and shuffles against results worked out independently. For the
 * random parts, a second generator with the same seed repeats the expected draws, and comparing
 * the next number of both at the end shows that the code drew exactly as many as it should. Every
 * extra or missing draw would put the pair out of step, so the order of calls on both sides
 * matters.
 */
#include "studio/core/collection_ext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <list>
#include <set>
#include <string>
#include <vector>

namespace Tarnwick::Core::Runtime {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Seeds the shared generator and keeps a twin for the expected draws.
struct SharedTwin {
    Engine::SystemRandom twin{1234};
    // Replaces the state of the generator that the whole process shares, so the draws do not
    // depend on the clock or on earlier tests.
    SharedTwin() { CollectionExt::SharedRandom() = Engine::SystemRandom(1234); }
    // The shared generator has drawn exactly as often as the twin.
    bool InStep() { return CollectionExt::SharedRandom().Next() == twin.Next(); }
};

TEST(CollectionExtTest, GetRandomOnEmptyCollectionsGivesDefaultAndDrawsNothing) {
    SharedTwin shared;
    EXPECT_EQ(CollectionExt::GetRandom(std::vector<int>{}), 0);
    EXPECT_EQ(CollectionExt::GetRandom(std::array<std::string, 0>{}), "");
    EXPECT_EQ(CollectionExt::GetRandom(std::set<int>{}), 0);
    // An explicit source must stay untouched as well when there is nothing to pick.
    Engine::SystemRandom explicitSource(5), explicitTwin(5);
    EXPECT_EQ(CollectionExt::GetRandom(std::vector<int>{}, explicitSource), 0);
    EXPECT_TRUE(shared.InStep());
    EXPECT_EQ(explicitSource.Next(), explicitTwin.Next());
}

TEST(CollectionExtTest, GetRandomTakesTheElementAtTheDrawnIndex) {
    SharedTwin shared;
    const std::vector<int> list{10, 20, 30, 40, 50};
    // The values ascend, so the set enumerates them in the same order as the vector, and the
    // vector can supply the expected element for all three collections.
    const std::set<int> set{10, 20, 30, 40, 50};      // reached by enumeration
    const std::list<int> linked{10, 20, 30, 40, 50};  // reached by enumeration
    // Each pick takes one number from the shared generator and each expectation one from the twin,
    // so the two stay level through all 60 picks.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(CollectionExt::GetRandom(list), list[static_cast<size_t>(shared.twin.Next(0, 5))]);
        EXPECT_EQ(CollectionExt::GetRandom(set), list[static_cast<size_t>(shared.twin.Next(0, 5))]);
        EXPECT_EQ(CollectionExt::GetRandom(linked), list[static_cast<size_t>(shared.twin.Next(0, 5))]);
    }
    Engine::SystemRandom source(77), twin(77);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(CollectionExt::GetRandom(list, source), list[static_cast<size_t>(twin.Next(0, 5))]);
    // Picks with their own source must not have advanced the shared generator.
    EXPECT_TRUE(shared.InStep());
}

TEST(CollectionExtTest, IsNullOrEmpty) {
    const std::vector<int>* none = nullptr;
    const std::vector<int> empty, one{1};
    EXPECT_TRUE(CollectionExt::IsNullOrEmpty(none));
    EXPECT_TRUE(CollectionExt::IsNullOrEmpty(&empty));
    EXPECT_TRUE(CollectionExt::IsNullOrEmpty(empty));
    EXPECT_FALSE(CollectionExt::IsNullOrEmpty(&one));
    EXPECT_FALSE(CollectionExt::IsNullOrEmpty(one));
}

// One input and distance with the expected result for each direction.
struct ShiftCase {
    std::vector<int> input;
    int by;
    std::vector<int> left;
    std::vector<int> right;
};

TEST(CollectionExtTest, ShiftsMoveElementsAndClearTheVacatedPlaces) {
    // Covers the limits of the distance: 0 changes nothing, the full length clears everything, and
    // an empty list accepts 0.
    const std::vector<ShiftCase> cases = {
        {{1, 2, 3, 4}, 1, {2, 3, 4, 0}, {0, 1, 2, 3}},          {{1, 2, 3, 4}, 0, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {{1, 2, 3, 4}, 3, {4, 0, 0, 0}, {0, 0, 0, 1}},          {{1, 2, 3, 4}, 4, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {{1, 2, 3, 4, 5}, 2, {3, 4, 5, 0, 0}, {0, 0, 1, 2, 3}}, {{}, 0, {}, {}},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.by);
        std::vector<int> list = c.input;
        // The list form returns the list it was given, not a copy, so calls can be chained.
        EXPECT_EQ(&CollectionExt::ShiftLeft(list, c.by), &list);
        EXPECT_EQ(list, c.left);
        list = c.input;
        EXPECT_EQ(&CollectionExt::ShiftRight(list, c.by), &list);
        EXPECT_EQ(list, c.right);

        // The span form has its own implementation and must agree with the list form on the same
        // cases.
        std::vector<int> array = c.input;
        CollectionExt::ShiftLeft(std::span<int>(array), c.by);
        EXPECT_EQ(array, c.left);
        array = c.input;
        CollectionExt::ShiftRight(std::span<int>(array), c.by);
        EXPECT_EQ(array, c.right);
    }
    std::array<std::string, 3> words{"a", "b", "c"};
    // Passing the std::array itself picks the overload that wraps it in a span.
    CollectionExt::ShiftRight(words, 1);
    EXPECT_THAT(words, ElementsAre("", "a", "b"));
}

TEST(CollectionExtTest, ShiftDistanceOutsideTheLengthIsRefused) {
    // The nearest distances outside the valid range 0 to 4, one on each side.
    for (int by : {-1, 5}) {
        std::vector<int> list{1, 2, 3, 4};
        try {
            CollectionExt::ShiftLeft(list, by);
            FAIL() << by;
        } catch (const Engine::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "by");
        }
        EXPECT_THROW(CollectionExt::ShiftRight(std::span<int>(list), by),
                     Engine::ArgumentOutOfRangeException);
        // The distance is checked before anything moves, so both refused calls leave the list
        // intact.
        EXPECT_THAT(list, ElementsAre(1, 2, 3, 4));
    }
}

TEST(CollectionExtTest, ShuffleIsFisherYatesFromTheEnd) {
    std::vector<int> values(10);
    for (int i = 0; i < 10; ++i) values[static_cast<size_t>(i)] = i;
    std::vector<int> expected = values;
    Engine::SystemRandom twin(99);
    // Repeats the algorithm by hand: the first draw is below 10 and swaps with index 9, the last
    // is below 2, nine draws in all. Swapping an element with itself here matches the skipped swap
    // in Shuffle.
    for (int n = 10; n > 1;) {
        const int k = twin.Next(n);
        --n;
        std::swap(expected[static_cast<size_t>(k)], expected[static_cast<size_t>(n)]);
    }
    Engine::SystemRandom seed(99);
    CollectionExt::Shuffle(values, seed);
    EXPECT_EQ(values, expected);
    EXPECT_EQ(seed.Next(), twin.Next());

    // Sorting brings back 0 to 9, so no element was lost or doubled.
    std::vector<int> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_THAT(sorted, ElementsAreArray({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(CollectionExtTest, ShuffleOfFewerThanTwoElementsDrawsNothing) {
    SharedTwin shared;
    std::array<int, 1> one{7};
    std::vector<int> none;
    CollectionExt::Shuffle(one);
    CollectionExt::Shuffle(none);
    EXPECT_EQ(one[0], 7);
    EXPECT_TRUE(shared.InStep());
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime
