#pragma once
// The core of the insertion-ordered containers: entries in a linked list plus a hash index from
// key to list node. Appending, removing and clearing bump a version; debug builds assert when an
// iterator steps after such a change. Copies rebuild the index; moves keep the list nodes, so the
// index stays valid.
#include <cassert>
#include <cstdint>
#include <iterator>
#include <list>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace Engine::OrderedDetail {

// Forward iterator over a list that asserts, in debug builds, that its owner did not change.
template <class ListIt, class Value>
class VersionedIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_cv_t<Value>;
    using difference_type = std::ptrdiff_t;
    using pointer = Value*;
    using reference = Value&;

    VersionedIterator() = default;
    VersionedIterator(ListIt it, const uint64_t* version) : _it(it), _version(version), _seen(*version) {}
    Value& operator*() const { return *_it; }
    Value* operator->() const { return &*_it; }
    VersionedIterator& operator++() {
        assert(*_version == _seen && "collection modified during iteration");
        ++_it;
        return *this;
    }
    VersionedIterator operator++(int) {
        VersionedIterator copy = *this;
        ++*this;
        return copy;
    }
    bool operator==(const VersionedIterator& other) const { return _it == other._it; }

private:
    ListIt _it{};
    const uint64_t* _version = nullptr;
    uint64_t _seen = 0;
};

// KeyOf is a function object returning the key of an entry.
template <class K, class Entry, class KeyOf, class Hash, class Eq>
class OrderedIndex {
    using List = std::list<Entry>;

public:
    using iterator = VersionedIterator<typename List::iterator, Entry>;
    using const_iterator = VersionedIterator<typename List::const_iterator, const Entry>;

    OrderedIndex() = default;
    OrderedIndex(const OrderedIndex& other) { CopyFrom(other); }
    OrderedIndex& operator=(const OrderedIndex& other) {
        if (this != &other) {
            Clear();
            CopyFrom(other);
        }
        return *this;
    }
    OrderedIndex(OrderedIndex&&) noexcept = default;
    OrderedIndex& operator=(OrderedIndex&&) noexcept = default;

    Entry* Find(const K& key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &*it->second;
    }
    const Entry* Find(const K& key) const { return const_cast<OrderedIndex*>(this)->Find(key); }
    bool Contains(const K& key) const { return _index.find(key) != _index.end(); }

    // Builds the entry at the end; the caller has checked its key is absent. Leaves the
    // container as it was if indexing throws.
    template <class... Args>
    Entry& Append(Args&&... args) {
        _list.emplace_back(std::forward<Args>(args)...);
        auto last = std::prev(_list.end());
        try {
            _index.emplace(KeyOf{}(*last), last);
        } catch (...) {
            _list.pop_back();
            throw;
        }
        ++_version;
        return *last;
    }
    // The rest keep their order.
    bool Remove(const K& key) {
        auto it = _index.find(key);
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

    iterator begin() { return iterator(_list.begin(), &_version); }
    iterator end() { return iterator(_list.end(), &_version); }
    const_iterator begin() const { return const_iterator(_list.cbegin(), &_version); }
    const_iterator end() const { return const_iterator(_list.cend(), &_version); }
    // Plain list access, for walks that need no version check.
    const List& Entries() const { return _list; }

private:
    void CopyFrom(const OrderedIndex& other) {
        for (const Entry& e : other._list) Append(e);
    }

    List _list;
    std::unordered_map<K, typename List::iterator, Hash, Eq> _index;
    uint64_t _version = 0;
};

}  // namespace Engine::OrderedDetail
