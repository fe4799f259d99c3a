#pragma once
// ModulesContainer<OwnerType>: typed lookups over an owner's modules. It stores no modules: every
// lookup queries the owner's hierarchy anew (into the owner's one reused list).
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

    // A fresh query; the list is overwritten by the next one.
    const ModuleList& EnumerateAll() const { return _owner->FindAllModules(); }
    // Range-for over a fresh query (begin queries, end reads that same list).
    typename ModuleList::const_iterator begin() const {
        _queried = &EnumerateAll();
        return _queried->begin();
    }
    typename ModuleList::const_iterator end() const { return _queried ? _queried->end() : EnumerateAll().end(); }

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
    mutable const ModuleList* _queried = nullptr;
};

}  // namespace Tarnwick::Common::Runtime
