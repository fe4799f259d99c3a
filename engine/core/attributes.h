#pragma once
// Typed metadata attached to types and members: any copyable struct, found by its C++ type.
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {

class AttributeList {
public:
    struct Entry {
        std::type_index type;
        std::shared_ptr<const void> value;
    };

    template <class A>
    void Add(A attribute) {
        _entries.push_back(
            Entry{std::type_index(typeid(A)), std::make_shared<const A>(std::move(attribute))});
    }
    // The first attribute of type A, or nullptr.
    template <class A>
    const A* Get() const {
        for (const auto& e : _entries)
            if (e.type == std::type_index(typeid(A))) return static_cast<const A*>(e.value.get());
        return nullptr;
    }
    template <class A>
    bool Has() const {
        return Get<A>() != nullptr;
    }
    bool HasType(std::type_index type) const {
        for (const auto& e : _entries)
            if (e.type == type) return true;
        return false;
    }
    const std::vector<Entry>& Entries() const { return _entries; }
    bool Empty() const { return _entries.empty(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace Engine
