#pragma once
// Collection extensions: random picks, emptiness, shifts and shuffles.
// Picks and shuffles without an explicit generator use one shared generator, seeded from the clock
// on first use (and again after a statics reset).
#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/math/random.h"
#include "studio/core/extension_messages.h"

namespace Tarnwick::Core::Runtime {

struct CollectionExt {
    // The shared generator.
    static Engine::SystemRandom& SharedRandom();

    // Default when the collection is empty (and then no number is drawn); otherwise the element at
    // index Next(0, count), reached by indexing or, for other collections, by enumeration.
    template <std::ranges::sized_range C>
    static auto GetRandom(const C& collection) {
        return PickAt(collection, SharedRandom());
    }
    template <std::ranges::sized_range C>
    static auto GetRandom(const C& list, Engine::SystemRandom& randomSource) {
        return PickAt(list, randomSource);
    }

    // True when absent or without elements.
    template <std::ranges::sized_range C>
    static bool IsNullOrEmpty(const C* collection) {
        return collection == nullptr || std::ranges::size(*collection) == 0;
    }
    template <std::ranges::sized_range C>
    static bool IsNullOrEmpty(const C& collection) {
        return std::ranges::size(collection) == 0;
    }

    // list[i - by] = list[i] for i from `by` on, then the last `by` places become default.
    // `by` outside 0..Count throws ArgumentOutOfRangeException.
    template <class T>
    static std::vector<T>& ShiftLeft(std::vector<T>& list, int by) {
        const int count = CheckShift(list.size(), by);
        for (int i = by; i < count; ++i)
            list[static_cast<std::size_t>(i - by)] = std::move(list[static_cast<std::size_t>(i)]);
        for (int i = count - by; i < count; ++i) list[static_cast<std::size_t>(i)] = T{};
        return list;
    }
    // list[i + by] = list[i] for i from Count - 1 - by down to 0, then the first `by` places become default.
    template <class T>
    static std::vector<T>& ShiftRight(std::vector<T>& list, int by) {
        const int count = CheckShift(list.size(), by);
        for (int i = count - 1 - by; i >= 0; --i)
            list[static_cast<std::size_t>(i + by)] = std::move(list[static_cast<std::size_t>(i)]);
        for (int i = 0; i < by; ++i) list[static_cast<std::size_t>(i)] = T{};
        return list;
    }

    // The same moves on an array: one block move, then the vacated `by` places cleared.
    template <class T>
    static void ShiftLeft(std::span<T> array, int by) {
        const int count = CheckShift(array.size(), by);
        std::move(array.begin() + by, array.end(), array.begin());
        std::fill(array.begin() + (count - by), array.end(), T{});
    }
    template <class T>
    static void ShiftRight(std::span<T> array, int by) {
        const int count = CheckShift(array.size(), by);
        std::move_backward(array.begin(), array.begin() + (count - by), array.end());
        std::fill(array.begin(), array.begin() + by, T{});
    }
    template <class T, std::size_t N>
    static void ShiftLeft(std::array<T, N>& array, int by) {
        ShiftLeft(std::span<T>(array), by);
    }
    template <class T, std::size_t N>
    static void ShiftRight(std::array<T, N>& array, int by) {
        ShiftRight(std::span<T>(array), by);
    }

    // In place, Fisher-Yates from the end: while n > 1, k = Next(n), n = n - 1, swap k and n.
    // Fewer than 2 elements: unchanged, nothing drawn.
    template <std::ranges::random_access_range A>
    static void Shuffle(A& array) {
        Shuffle(array, SharedRandom());
    }
    template <std::ranges::random_access_range A>
    static void Shuffle(A& array, Engine::SystemRandom& seed) {
        auto first = std::ranges::begin(array);
        int n = static_cast<int>(std::ranges::size(array));
        while (n > 1) {
            const int k = seed.Next(n);
            --n;
            if (k != n) std::iter_swap(first + k, first + n);
        }
    }

private:
    template <class C>
    static auto PickAt(const C& collection, Engine::SystemRandom& random) {
        using T = std::ranges::range_value_t<C>;
        const auto count = std::ranges::size(collection);
        if (count == 0) return T{};
        const int index = random.Next(0, static_cast<int>(count));
        auto it = std::ranges::begin(collection);
        if constexpr (std::ranges::random_access_range<C>) {
            return T(it[index]);
        } else {
            std::advance(it, index);
            return T(*it);
        }
    }

    static int CheckShift(std::size_t count, int by) {
        if (by < 0 || static_cast<std::size_t>(by) > count)
            throw Engine::ArgumentOutOfRangeException(ExtensionText::ShiftOutOfRange, "by");
        return static_cast<int>(count);
    }
};

}  // namespace Tarnwick::Core::Runtime
