#pragma once
// ModulesOwnerBehaviour<OwnerType>: a component (OwnerType is the concrete owner class itself) that
// gathers the modules on its object and its descendants and drives them:
//   start:   Init(owner) on each, then LateInit on each, then enable them, then one frame later
//            DelayedInit on the modules present at start (not if the owner stops before that frame);
//   enable / disable: OnModuleEnable / OnModuleDisable on a fresh query, once started and only on
//            a change (so the owner's first enable, before its start, reaches no module).
// Calls go over copies of the query, so modules may query during them; a module destroyed in the
// meantime is skipped.
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "studio/core/coroutine_ext.h"
#include "studio/core/imodule.h"
#include "studio/core/imodules_owner.h"
#include "studio/core/modules_container.h"

namespace Tarnwick::Common::Runtime {

template <class OwnerType>
class ModulesOwnerBehaviour : public ::Engine::ScriptBehaviour, public IModulesOwner<OwnerType> {
    ENGINE_GENERIC_TYPE(ModulesOwnerBehaviour, ::Engine::ScriptBehaviour,
                        "Tarnwick.Common.Runtime.ModulesOwnerBehaviour`1", "Tarnwick.Common.Runtime",
                        OwnerType)

public:
    using ModuleList = typename IModulesOwner<OwnerType>::ModuleList;
    using ModuleRef = ::Engine::Ref<IModule<OwnerType>>;

    ModulesContainer<OwnerType>& Modules() override { return _modules; }

    // A new ModuleType on the owner's own object, registered at once.
    template <class ModuleType>
    ::Engine::Ref<ModuleType> AddNewModule() {
        ::Engine::Ref<ModuleType> module = gameObject()->template AddComponent<ModuleType>();
        RegisterModule(ModuleRef(module));
        return module;
    }
    template <class ModuleType>
    void RegisterModule(::Engine::Ref<ModuleType> module) {
        RegisterModule(ModuleRef(module));
    }
    // Init and LateInit at once, DelayedInit one frame later through the owner's wait; no
    // OnModuleEnable (that comes with the owner's next disable and enable).
    void RegisterModule(ModuleRef module) override {
        module->Init(OwnerRef());
        module->LateInit();
        ::Tarnwick::Core::Runtime::CoroutineExt::WaitForFrame(this, [module] {
            if (module) module->DelayedInit();
        });
    }

    const ModuleList& FindAllModules() override {
        GetComponentsInChildren<IModule<OwnerType>>(true, _modulesQueryCache);
        return _modulesQueryCache;
    }

    bool IsInitialized() const { return _isInitialized; }
    bool IsBehaviourEnabled() const { return _isBehaviourEnabled; }

    void Awake() override {}
    void Start() override { InitModules(); }
    void OnEnable() override { TrySetEnabledModulesState(true); }
    void OnDisable() override { TrySetEnabledModulesState(false); }

protected:
    void InitModules() {
        const ModuleList modules = FindAllModules();
        const ::Engine::Ref<OwnerType> owner = OwnerRef();
        for (const auto& m : modules)
            if (m) m->Init(owner);
        for (const auto& m : modules)
            if (m) m->LateInit();
        _isInitialized = true;
        TrySetEnabledModulesState(true);
        ::Tarnwick::Core::Runtime::CoroutineExt::WaitForFrame(this, [modules] {
            for (const auto& m : modules)
                if (m) m->DelayedInit();
        });
    }

    void TrySetEnabledModulesState(bool newState) {
        if (!_isInitialized || _isBehaviourEnabled == newState) return;
        _isBehaviourEnabled = newState;
        const ModuleList modules = FindAllModules();
        for (const auto& m : modules) {
            if (!m) continue;
            if (newState)
                m->OnModuleEnable();
            else
                m->OnModuleDisable();
        }
    }

private:
    ::Engine::Ref<OwnerType> OwnerRef() { return ::Engine::Ref<OwnerType>(dynamic_cast<OwnerType*>(this)); }

    ModuleList _modulesQueryCache;
    bool _isInitialized = false;
    bool _isBehaviourEnabled = false;
    ModulesContainer<OwnerType> _modules{this};
};

template <class OwnerType>
void ModulesOwnerBehaviour<OwnerType>::Describe(::Engine::TypeBuilder<ModulesOwnerBehaviour>& t) {
    t.template Implements<IModulesOwner<OwnerType>>();
}

}  // namespace Tarnwick::Common::Runtime
