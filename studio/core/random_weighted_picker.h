#pragma once
// RandomWeightedPicker<T>: picks one item at random, each with a chance proportional to its integer
// weight (IRandomWeighted). T is a type implementing IRandomWeighted, held by value, or a pointer or
// shared pointer to one. The generator is clock-seeded unless reset with a seed.
//
// PickAnItem: total = the sum of the weights (wrapping like 32-bit integers), r uniform in [0, total),
// then the first item after whose weight's subtraction r is negative. No item with a positive weight:
// InvalidOperationException; a negative total: ArgumentOutOfRangeException from the draw.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/math/random.h"
#include "engine/core/type.h"

namespace Tarnwick::Common::Runtime {

namespace PickerText {
inline constexpr const char* NothingToPick =
    "RandomWeightedPicker has no item with a positive weight to pick.";
inline constexpr const char* IndexBelowZero =
    "Number was less than the array's lower bound in the first dimension.";
inline constexpr const char* DestinationTooShort =
    "Destination array was not long enough. Check destIndex and length, and the array's lower bounds.";
}  // namespace PickerText

class IRandomWeighted {
    ENGINE_INTERFACE(IRandomWeighted, "Tarnwick.Common.Runtime.IRandomWeighted", "Tarnwick.Common.Runtime")

public:
    virtual ~IRandomWeighted() = default;
    virtual int RandomizeWeight() const = 0;
};

template <class T>
class RandomWeightedPicker {
public:
    using Super = void;
    ENGINE_DETAIL_GENERIC_STATIC_TYPE(RandomWeightedPicker, void,
                                      "Tarnwick.Common.Runtime.RandomWeightedPicker`1",
                                      "Tarnwick.Common.Runtime", T)
    static void Describe(::Engine::TypeBuilder<RandomWeightedPicker>& t) {
        t.Field("_items", &RandomWeightedPicker::_items).SerializeField();
    }

    RandomWeightedPicker() = default;
    // Keeps its own copy of the items.
    explicit RandomWeightedPicker(std::vector<T> items) : _items(std::move(items)) {}

    T PickAnItem() {
        std::uint32_t sum = 0;
        for (const T& item : _items) sum += static_cast<std::uint32_t>(WeightOf(item));
        std::int32_t r = random.Next(static_cast<std::int32_t>(sum));
        for (const T& item : _items) {
            r = static_cast<std::int32_t>(static_cast<std::uint32_t>(r) -
                                          static_cast<std::uint32_t>(WeightOf(item)));
            if (r < 0) return item;
        }
        throw ::Engine::InvalidOperationException(PickerText::NothingToPick);
    }

    // With a seed, the same seed gives the same picks over the same items; without, a clock seed.
    void ResetRandomGenerator(std::optional<int> seed = std::nullopt) {
        random = seed ? ::Engine::SystemRandom(*seed) : ::Engine::SystemRandom();
    }

    int Count() const { return static_cast<int>(_items.size()); }
    bool IsReadOnly() const { return false; }
    void Add(T item) { _items.push_back(std::move(item)); }
    void Clear() { _items.clear(); }
    bool Contains(const T& item) const {
        for (const T& x : _items)
            if (x == item) return true;
        return false;
    }
    // Removes the first equal item; the later ones move down.
    bool Remove(const T& item) {
        for (auto it = _items.begin(); it != _items.end(); ++it) {
            if (*it == item) {
                _items.erase(it);
                return true;
            }
        }
        return false;
    }
    void CopyTo(std::span<T> array, int index) const {
        if (index < 0) throw ::Engine::ArgumentOutOfRangeException(PickerText::IndexBelowZero, "arrayIndex");
        const auto start = static_cast<std::size_t>(index);
        if (start > array.size() || array.size() - start < _items.size())
            throw ::Engine::ArgumentException(PickerText::DestinationTooShort, "destinationArray");
        for (std::size_t i = 0; i < _items.size(); ++i) array[start + i] = _items[i];
    }
    // The items in order, as they are now; later changes do not reach the copy.
    std::vector<T> GetEnumerator() const { return _items; }

private:
    static int WeightOf(const T& item) {
        if constexpr (requires { item.RandomizeWeight(); })
            return item.RandomizeWeight();
        else
            return item->RandomizeWeight();
    }

    std::vector<T> _items;
    ::Engine::SystemRandom random;
};

}  // namespace Tarnwick::Common::Runtime
