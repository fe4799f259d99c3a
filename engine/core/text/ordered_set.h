#pragma once
// A set that keeps insertion order (a linked list plus a hash index). Add returns false for a
// present item; Remove keeps the others in order. Debug builds assert on a change during iteration.
#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

#include "engine/core/text/ordered_map.h"

namespace Engine {

template <class T, class Hash = std::hash<T>, class Eq = std::equal_to<T>>
class OrderedSet {
    using List = std::list<T>;

public:
    using value_type = T;
    using const_iterator = OrderedDetail::VersionedIterator<typename List::const_iterator, const T>;
    using iterator = const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> items) {
        for (const T& item : items) Add(item);
    }
    OrderedSet(const OrderedSet& other) { CopyFrom(other); }
    OrderedSet& operator=(const OrderedSet& other) {
        if (this != &other) {
            Clear();
            CopyFrom(other);
        }
        return *this;
    }
    OrderedSet(OrderedSet&&) noexcept = default;
    OrderedSet& operator=(OrderedSet&&) noexcept = default;

    bool Add(const T& item) {
        if (_index.find(item) != _index.end()) return false;
        _list.push_back(item);
        try {
            _index.emplace(item, std::prev(_list.end()));
        } catch (...) {
            _list.pop_back();
            throw;
        }
        ++_version;
        return true;
    }
    bool Contains(const T& item) const { return _index.find(item) != _index.end(); }
    bool Remove(const T& item) {
        auto it = _index.find(item);
        if (it == _index.end()) return false;
        _list.erase(it->second);
        _index.erase(it);
        ++_version;
        return true;
    }
    void Clear() {
        _list.clear();
        _index.clear();
        ++_version;
    }

    int Count() const { return static_cast<int>(_list.size()); }
    bool Empty() const { return _list.empty(); }
    uint64_t Version() const { return _version; }
    std::vector<T> ToVector() const { return std::vector<T>(_list.begin(), _list.end()); }

    const_iterator begin() const { return const_iterator(_list.cbegin(), &_version); }
    const_iterator end() const { return const_iterator(_list.cend(), &_version); }

private:
    void CopyFrom(const OrderedSet& other) {
        for (const T& item : other._list) Add(item);
    }

    List _list;
    std::unordered_map<T, typename List::iterator, Hash, Eq> _index;
    uint64_t _version = 0;
};

}  // namespace Engine
