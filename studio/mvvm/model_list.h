#pragma once
// ModelList<T>: the list a collection member holds. Like a vector, but its iterators fail loudly: the
// first step after the list changed throws InvalidOperationException ("Collection was modified; ...").
// Booleans are stored one per element, so element references are real references.
#include <cstdint>
#include <deque>
#include <iterator>
#include <type_traits>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/text/checked_list.h"

namespace Tarnwick::MVVM::Runtime {

template <class T>
class ModelList {
    using Storage = std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>>;

public:
    using value_type = T;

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
            if (_list->_version != _version) throw ::Engine::InvalidOperationException(::Engine::ExceptionText::CollectionModified);
            ++_index;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator copy = *this;
            ++*this;
            return copy;
        }
        // The end is met when the index reaches the current size.
        bool operator==(const const_iterator& other) const {
            if (AtEnd() || other.AtEnd()) return AtEnd() && other.AtEnd();
            return _index == other._index;
        }

    private:
        friend class ModelList;
        const_iterator(const ModelList* list, size_t index) : _list(list), _index(index), _version(list->_version) {}
        bool AtEnd() const { return _list == nullptr || _index >= _list->_items.size(); }

        const ModelList* _list = nullptr;
        size_t _index = 0;
        std::uint64_t _version = 0;
    };

    ModelList() = default;
    explicit ModelList(const std::vector<T>& items) : _items(items.begin(), items.end()) {}

    int Count() const { return static_cast<int>(_items.size()); }
    const T& operator[](int index) const {
        CheckIndex(index);
        return _items[static_cast<size_t>(index)];
    }
    void Set(int index, const T& value) {
        CheckIndex(index);
        _items[static_cast<size_t>(index)] = value;
        ++_version;
    }
    void Add(const T& value) {
        _items.push_back(value);
        ++_version;
    }
    void Insert(int index, const T& value) {
        if (index < 0 || index > Count())
            throw ::Engine::ArgumentOutOfRangeException(::Engine::CheckedListText::InsertRange, "index");
        _items.insert(_items.begin() + index, value);
        ++_version;
    }
    void RemoveAt(int index) {
        CheckIndex(index);
        _items.erase(_items.begin() + index);
        ++_version;
    }
    std::vector<T> ToVector() const { return std::vector<T>(_items.begin(), _items.end()); }

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, SIZE_MAX); }

private:
    void CheckIndex(int index) const {
        if (index < 0 || index >= Count())
            throw ::Engine::ArgumentOutOfRangeException(::Engine::CheckedListText::IndexRange, "index");
    }

    Storage _items;
    std::uint64_t _version = 0;
};

}  // namespace Tarnwick::MVVM::Runtime
