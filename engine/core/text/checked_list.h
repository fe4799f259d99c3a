/*
 * Pairs a container with a version counter that the mutating methods raise; an iterator copies the
 * counter when it is made and compares it at each step. The end of a loop is worked out from the
 * current size, not from a stored position. Positions are int throughout the public interface, and
 * lookups by value return -1 for a miss.
 */
#pragma once
// A vector-like list whose iterators fail loudly: the first step after the list changed throws
// InvalidOperationException, where a plain vector's iterators would be undefined.
// Booleans are stored one per element, so element references are real references.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <vector>

#include "engine/core/base/exceptions.h"

namespace Engine {

namespace CheckedListText {
inline constexpr const char* IndexRange =
    "Index was out of range. Must be non-negative and less than the size of the collection.";
inline constexpr const char* InsertRange = "Index must be within the bounds of the List.";
}  // namespace CheckedListText

// Element access is read-only from outside: writes go through Set, so that the version rises with
// them. IndexOf, Contains and Remove need T to have an equality operator.
template <class T>
class CheckedList {
    // std::vector<bool> hands out proxies, not references.
    using Storage = std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>>;

public:
    using value_type = T;

    // Holds a plain pointer to the list, so the list must outlive it and stay at the same address.
    // Only stepping compares versions; dereferencing does not.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        const T& operator*() const { return _list->_items[_index]; }
        const T* operator->() const { return &_list->_items[_index]; }
        const_iterator& operator++() {
            // Compared before the index moves: in {1, 2, 3}, an Add made while at index 1 throws
            // here, and index 2 is never visited.
            if (_list->_version != _version)
                throw InvalidOperationException(ExceptionText::CollectionModified);
            ++_index;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator copy = *this;
            ++*this;
            return copy;
        }
        // The end is reached when the index meets the current size, so a shrunk list ends the loop
        // without reading past it.
        bool operator==(const const_iterator& other) const {
            // Two iterators at the end are equal whatever their indices, which is how index 2 of a
            // two-element list matches the SIZE_MAX held by end().
            return AtEnd() && other.AtEnd() ? true : (!AtEnd() && !other.AtEnd() && _index == other._index);
        }

    private:
        friend class CheckedList;
        const_iterator(const CheckedList* list, size_t index)
            : _list(list), _index(index), _version(list->_version) {}
        // A default-constructed iterator has no list and counts as being at the end.
        bool AtEnd() const { return _list == nullptr || _index >= _list->_items.size(); }

        const CheckedList* _list = nullptr;
        size_t _index = 0;
        uint64_t _version = 0;
    };
    using iterator = const_iterator;

    CheckedList() = default;
    CheckedList(std::initializer_list<T> items) : _items(items.begin(), items.end()) {}
    explicit CheckedList(std::vector<T> items) {
        // A vector's buffer can be taken over whole; the deque used for bool has to be filled
        // element by element.
        if constexpr (std::is_same_v<Storage, std::vector<T>>)
            _items = std::move(items);
        else
            _items.assign(items.begin(), items.end());
    }

    int Count() const { return static_cast<int>(_items.size()); }
    bool Empty() const { return _items.empty(); }
    uint64_t Version() const { return _version; }

    // Range-checked; throws ArgumentOutOfRangeException.
    const T& operator[](int index) const {
        CheckIndex(index);
        return _items[static_cast<size_t>(index)];
    }
    void Set(int index, T value) {
        // Throws before the write, so a rejected call leaves both the contents and the version as
        // they were.
        CheckIndex(index);
        _items[static_cast<size_t>(index)] = std::move(value);
        ++_version;
    }

    void Add(T value) {
        _items.push_back(std::move(value));
        ++_version;
    }
    void Insert(int index, T value) {
        // An index equal to Count() is accepted and appends: with two elements, 2 is valid and 3
        // throws.
        if (index < 0 || index > Count())
            throw ArgumentOutOfRangeException(CheckedListText::InsertRange, "index");
        _items.insert(_items.begin() + index, std::move(value));
        ++_version;
    }
    void RemoveAt(int index) {
        CheckIndex(index);
        _items.erase(_items.begin() + index);
        ++_version;
    }
    // The first equal item.
    bool Remove(const T& value) {
        int i = IndexOf(value);
        // A miss leaves the version alone, so loops in progress carry on.
        if (i < 0) return false;
        RemoveAt(i);
        return true;
    }
    void Clear() {
        _items.clear();
        ++_version;
    }
    int IndexOf(const T& value) const {
        auto it = std::find(_items.begin(), _items.end(), value);
        return it == _items.end() ? -1 : static_cast<int>(it - _items.begin());
    }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }

    // A copy, for loops whose body may change the list.
    std::vector<T> ToVector() const { return std::vector<T>(_items.begin(), _items.end()); }

    const_iterator begin() const { return const_iterator(this, 0); }
    // SIZE_MAX is not below any possible size, so this stays an end even when the list grows.
    const_iterator end() const { return const_iterator(this, SIZE_MAX); }

private:
    void CheckIndex(int index) const {
        // Negative values are refused here because the callers then cast to size_t, where -1 would
        // become a huge index.
        if (index < 0 || index >= Count())
            throw ArgumentOutOfRangeException(CheckedListText::IndexRange, "index");
    }

    Storage _items;
    uint64_t _version = 0;
};

}  // namespace Engine
