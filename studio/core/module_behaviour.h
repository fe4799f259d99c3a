#pragma once
// ModuleBehaviour<OwnerType>: base of the module components of an owner. The owner calls
// Init(owner) (which stores the owner, then calls the module's own Init()), LateInit, one frame
// later DelayedInit, and OnModuleEnable / OnModuleDisable as it is switched on and off.
// A subclass that overrides Init() brings the owner overload back with `using ModuleBehaviour::Init;`
// when it calls it directly.
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "studio/core/imodule.h"

namespace Tarnwick::Common::Runtime {

template <class OwnerType>
class ModuleBehaviour : public ::Engine::ScriptBehaviour, public IModule<OwnerType> {
    ENGINE_GENERIC_TYPE(ModuleBehaviour, ::Engine::ScriptBehaviour,
                        "Tarnwick.Common.Runtime.ModuleBehaviour`1", "Tarnwick.Common.Runtime", OwnerType)

public:
    ::Engine::Ref<OwnerType> Owner() const final { return _owner; }
    void Init(::Engine::Ref<OwnerType> owner) final {
        _owner = std::move(owner);
        Init();
    }

    virtual void Init() = 0;
    void LateInit() override = 0;
    void DelayedInit() override = 0;
    void OnModuleEnable() override = 0;
    void OnModuleDisable() override = 0;

private:
    ::Engine::Ref<OwnerType> _owner;
};

template <class OwnerType>
void ModuleBehaviour<OwnerType>::Describe(::Engine::TypeBuilder<ModuleBehaviour>& t) {
    t.template Implements<IModule<OwnerType>>();
}

}  // namespace Tarnwick::Common::Runtime
