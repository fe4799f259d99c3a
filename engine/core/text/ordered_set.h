#pragma once
// A set that keeps insertion order (see OrderedIndex). Add returns false for a present item;
// Remove keeps the others in order. Debug builds assert on a change during iteration.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/text/ordered_index.h"

namespace Engine {

namespace OrderedDetail {
struct Itself {
    template <class T>
    const T& operator()(const T& entry) const {
        return entry;
    }
};
}  // namespace OrderedDetail

template <class T, class Hash = std::hash<T>, class Eq = std::equal_to<T>>
class OrderedSet {
    using Core = OrderedDetail::OrderedIndex<T, T, OrderedDetail::Itself, Hash, Eq>;

public:
    using value_type = T;
    using const_iterator = typename Core::const_iterator;
    using iterator = const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> items) {
        for (const T& item : items) Add(item);
    }

    bool Add(const T& item) {
        if (_items.Contains(item)) return false;
        _items.Append(item);
        return true;
    }
    bool Contains(const T& item) const { return _items.Contains(item); }
    bool Remove(const T& item) { return _items.Remove(item); }
    void Clear() { _items.Clear(); }

    int Count() const { return _items.Count(); }
    bool Empty() const { return _items.Empty(); }
    uint64_t Version() const { return _items.Version(); }
    std::vector<T> ToVector() const {
        const auto& entries = _items.Entries();
        return std::vector<T>(entries.begin(), entries.end());
    }

    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

private:
    Core _items;
};

}  // namespace Engine
