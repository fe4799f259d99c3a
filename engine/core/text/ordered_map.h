#pragma once
// A map that keeps insertion order (see OrderedIndex).
// Add refuses a present key before changing anything; Set and operator[] replace in place.
// Adding, removing and clearing bump a version; debug builds assert when an iterator steps
// after such a change. Replacing a value in place is safe during iteration.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/text/format.h"
#include "engine/core/text/ordered_index.h"

namespace Engine {

namespace OrderedDetail {
template <class K>
std::string KeyText(const K& key) {
    if constexpr (Formattable<K>)
        return ToText(key);
    else
        return std::string();
}

struct FirstOf {
    template <class P>
    const auto& operator()(const P& entry) const {
        return entry.first;
    }
};
}  // namespace OrderedDetail

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedMap {
    using Core = OrderedDetail::OrderedIndex<K, std::pair<const K, V>, OrderedDetail::FirstOf, Hash, Eq>;

public:
    using value_type = std::pair<const K, V>;
    using iterator = typename Core::iterator;
    using const_iterator = typename Core::const_iterator;

    // Throws DuplicateKeyException, leaving the map as it was, when the key is present.
    void Add(const K& key, V value) {
        if (_entries.Contains(key))
            throw DuplicateKeyException(Format(ExceptionText::DuplicateKey, OrderedDetail::KeyText(key)));
        _entries.Append(key, std::move(value));
    }
    bool TryAdd(const K& key, V value) {
        if (_entries.Contains(key)) return false;
        _entries.Append(key, std::move(value));
        return true;
    }
    // Inserts at the end, or replaces the value where the key already is.
    void Set(const K& key, V value) {
        if (value_type* e = _entries.Find(key)) {
            // Replacing in place moves no entry, so iterators stay good and the version stays.
            e->second = std::move(value);
        } else {
            _entries.Append(key, std::move(value));
        }
    }
    // Inserts a default value when the key is missing.
    V& operator[](const K& key) {
        if (V* v = Find(key)) return *v;
        return _entries.Append(key, V{}).second;
    }
    // Throws KeyNotFoundException when the key is missing.
    V& At(const K& key) {
        if (V* v = Find(key)) return *v;
        throw KeyNotFoundException(
            Format("The given key '{0}' was not present in the dictionary.", OrderedDetail::KeyText(key)));
    }
    const V& At(const K& key) const { return const_cast<OrderedMap*>(this)->At(key); }

    V* Find(const K& key) {
        value_type* e = _entries.Find(key);
        return e ? &e->second : nullptr;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool TryGetValue(const K& key, V& value) const {
        const V* v = Find(key);
        if (!v) return false;
        value = *v;
        return true;
    }
    bool ContainsKey(const K& key) const { return _entries.Contains(key); }

    // The rest keep their order.
    bool Remove(const K& key) { return _entries.Remove(key); }
    void Clear() { _entries.Clear(); }

    int Count() const { return _entries.Count(); }
    bool Empty() const { return _entries.Empty(); }
    uint64_t Version() const { return _entries.Version(); }

    std::vector<K> Keys() const {
        std::vector<K> out;
        out.reserve(_entries.Entries().size());
        for (const auto& e : _entries.Entries()) out.push_back(e.first);
        return out;
    }
    std::vector<V> Values() const {
        std::vector<V> out;
        out.reserve(_entries.Entries().size());
        for (const auto& e : _entries.Entries()) out.push_back(e.second);
        return out;
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

private:
    Core _entries;
};

}  // namespace Engine
