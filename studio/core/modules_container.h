#pragma once
// ModulesContainer<OwnerType>: typed lookups over an owner's modules. It stores no modules: every
// lookup queries the owner's hierarchy anew (into the owner's one reused list) and works on a copy of
// that query, so a loop whose body queries the modules again keeps walking its own list.
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "studio/core/imodule.h"
#include "studio/core/imodules_owner.h"

namespace Tarnwick::Common::Runtime {

template <class OwnerType>
class ModulesContainer {
public:
    using ModuleList = typename IModulesOwner<OwnerType>::ModuleList;

    explicit ModulesContainer(IModulesOwner<OwnerType>* owner) : _owner(owner) {}

    // A fresh query, copied out of the owner's reused list.
    ModuleList EnumerateAll() const { return _owner->FindAllModules(); }

    // Range-for over a fresh query: each loop holds its own copy.
    class Iterator {
    public:
        using value_type = typename ModuleList::value_type;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        explicit Iterator(std::shared_ptr<const ModuleList> list) : _list(std::move(list)) {}
        const value_type& operator*() const { return (*_list)[_index]; }
        const value_type* operator->() const { return &(*_list)[_index]; }
        Iterator& operator++() {
            ++_index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++_index;
            return before;
        }
        bool operator==(std::default_sentinel_t) const { return !_list || _index >= _list->size(); }
        bool operator==(const Iterator& other) const {
            return _list == other._list && _index == other._index;
        }

    private:
        std::shared_ptr<const ModuleList> _list;
        std::size_t _index = 0;
    };
    Iterator begin() const { return Iterator(std::make_shared<const ModuleList>(_owner->FindAllModules())); }
    std::default_sentinel_t end() const { return {}; }

    // The first module that is a ModuleType, in hierarchy order, or null.
    template <class ModuleType>
    ::Engine::Ref<ModuleType> Get() const {
        for (const auto& m : EnumerateAll())
            if (auto typed = ::Engine::RefCast<ModuleType>(m)) return typed;
        return {};
    }
    template <class ModuleType>
    bool TryGet(::Engine::Ref<ModuleType>& result) const {
        result = Get<ModuleType>();
        return result != nullptr;
    }
    // Every module that is a ModuleType, in hierarchy order.
    template <class ModuleType>
    std::vector<::Engine::Ref<ModuleType>> GetAll() const {
        std::vector<::Engine::Ref<ModuleType>> out;
        for (const auto& m : EnumerateAll())
            if (auto typed = ::Engine::RefCast<ModuleType>(m)) out.push_back(typed);
        return out;
    }

private:
    // The container is a member of its owner, so the pointer lives exactly as long as it.
    IModulesOwner<OwnerType>* _owner;
};

}  // namespace Tarnwick::Common::Runtime
