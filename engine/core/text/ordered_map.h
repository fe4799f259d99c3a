#pragma once
// A map that keeps insertion order: a linked list of entries plus a hash index into it.
// Add refuses a present key before changing anything; Set and operator[] replace in place.
// Adding, removing and clearing bump a version; debug builds assert when an iterator steps
// after such a change. Replacing a value in place is safe during iteration.
#include <cassert>
#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/text/format.h"

namespace Engine {

namespace OrderedDetail {
template <class K>
std::string KeyText(const K& key) {
    if constexpr (Formattable<K>)
        return ToText(key);
    else
        return std::string();
}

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
}  // namespace OrderedDetail

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedMap {
    using List = std::list<std::pair<const K, V>>;

public:
    using value_type = std::pair<const K, V>;
    using iterator = OrderedDetail::VersionedIterator<typename List::iterator, value_type>;
    using const_iterator = OrderedDetail::VersionedIterator<typename List::const_iterator, const value_type>;

    OrderedMap() = default;
    OrderedMap(const OrderedMap& other) { CopyFrom(other); }
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            Clear();
            CopyFrom(other);
        }
        return *this;
    }
    // Moving keeps list nodes, so the index stays valid.
    OrderedMap(OrderedMap&& other) noexcept = default;
    OrderedMap& operator=(OrderedMap&& other) noexcept = default;

    // Throws DuplicateKeyException, leaving the map as it was, when the key is present.
    void Add(const K& key, V value) {
        if (_index.find(key) != _index.end())
            throw DuplicateKeyException(Format(ExceptionText::DuplicateKey, OrderedDetail::KeyText(key)));
        Append(key, std::move(value));
    }
    bool TryAdd(const K& key, V value) {
        if (_index.find(key) != _index.end()) return false;
        Append(key, std::move(value));
        return true;
    }
    // Inserts at the end, or replaces the value where the key already is.
    void Set(const K& key, V value) {
        auto it = _index.find(key);
        if (it == _index.end()) {
            Append(key, std::move(value));
        } else {
            // Replacing in place moves no entry, so iterators stay good and the version stays.
            it->second->second = std::move(value);
        }
    }
    // Inserts a default value when the key is missing.
    V& operator[](const K& key) {
        auto it = _index.find(key);
        if (it != _index.end()) return it->second->second;
        return Append(key, V{});
    }
    // Throws KeyNotFoundException when the key is missing.
    V& At(const K& key) {
        if (V* v = Find(key)) return *v;
        throw KeyNotFoundException(Format("The given key '{0}' was not present in the dictionary.",
                                          OrderedDetail::KeyText(key)));
    }
    const V& At(const K& key) const { return const_cast<OrderedMap*>(this)->At(key); }

    V* Find(const K& key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &it->second->second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool TryGetValue(const K& key, V& value) const {
        const V* v = Find(key);
        if (!v) return false;
        value = *v;
        return true;
    }
    bool ContainsKey(const K& key) const { return _index.find(key) != _index.end(); }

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

    std::vector<K> Keys() const {
        std::vector<K> out;
        out.reserve(_list.size());
        for (const auto& e : _list) out.push_back(e.first);
        return out;
    }
    std::vector<V> Values() const {
        std::vector<V> out;
        out.reserve(_list.size());
        for (const auto& e : _list) out.push_back(e.second);
        return out;
    }

    iterator begin() { return iterator(_list.begin(), &_version); }
    iterator end() { return iterator(_list.end(), &_version); }
    const_iterator begin() const { return const_iterator(_list.cbegin(), &_version); }
    const_iterator end() const { return const_iterator(_list.cend(), &_version); }

private:
    V& Append(const K& key, V value) {
        _list.emplace_back(key, std::move(value));
        auto last = std::prev(_list.end());
        try {
            _index.emplace(key, last);
        } catch (...) {
            _list.pop_back();
            throw;
        }
        ++_version;
        return last->second;
    }
    void CopyFrom(const OrderedMap& other) {
        for (const auto& e : other._list) Append(e.first, e.second);
    }

    List _list;
    std::unordered_map<K, typename List::iterator, Hash, Eq> _index;
    uint64_t _version = 0;
};

}  // namespace Engine
