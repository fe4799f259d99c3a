#pragma once
// ModularSingleton: a component that claims a model property as its slot, so one class can be
// several independent singletons, one per property. The first instance writes itself into the
// property (notifying its listeners), survives scene loads when _persistent is set and raises
// _onInitialize; a later instance for an occupied slot destroys its own scene object. The live
// instance empties the slot when destroyed; a duplicate never touches it.
//
// Without a bound property there is no slot: the component logs an error and stays inert.
#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/script_behaviour.h"
#include "studio/mvvm/property_reference.h"

namespace Tarnwick::Components::Runtime {

namespace ModularSingletonText {
inline constexpr const char* NoIdentifier =
    "ModularSingleton on {0} has no identifier property: it claims no slot.";
}

class ModularSingleton : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(ModularSingleton, ::Engine::ScriptBehaviour, "Tarnwick.Components.Runtime.ModularSingleton",
                "Tarnwick.Components.Runtime")

public:
    using Identifier = ::Tarnwick::MVVM::Runtime::Property<::Engine::Ref<::Engine::Component>>;

    bool persistent() const { return _persistent; }
    void set_persistent(bool value) { _persistent = value; }
    Identifier& identifier() { return _identifier; }
    ::Engine::CallbackList<>& onInitialize() { return _onInitialize; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _persistent = false;
    Identifier _identifier;
    ::Engine::CallbackList<> _onInitialize;
};

}  // namespace Tarnwick::Components::Runtime
