/*
 * Claims the slot in Awake and gives it back in OnDestroy, with the bound property as the only
 * state shared between instances. An empty slot is the sign that this instance may initialize.
 */
#include "studio/components/modular_singleton.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/text/format.h"

namespace Tarnwick::Components::Runtime {

void ModularSingleton::Describe(::Engine::TypeBuilder<ModularSingleton>& t) {
    t.Field("_persistent", &ModularSingleton::_persistent).SerializeField();
    t.Field("_identifier", &ModularSingleton::_identifier).SerializeField();
    t.Field("_onInitialize", &ModularSingleton::_onInitialize).SerializeField();
}

void ModularSingleton::Awake() {
    if (!_identifier.HasReference()) {
        ::Engine::Debug::LogError(::Engine::Format(ModularSingletonText::NoIdentifier, name()), this);
        return;
    }
    if (_identifier.Value()) {
        ::Engine::Object::Destroy(gameObject());
        // Returning here keeps the duplicate from overwriting the slot or raising _onInitialize.
        return;
    }
    // Filled before _onInitialize, so its listeners can already read the instance from the
    // property.
    _identifier.set_Value(::Engine::Ref<::Engine::Component>(this));
    if (_persistent) ::Engine::Object::DontDestroyOnLoad(gameObject());
    _onInitialize.Invoke();
}

void ModularSingleton::OnDestroy() {
    if (!_identifier.HasReference()) return;
    const ::Engine::Ref<::Engine::Component> self(this);
    if (_identifier.Value().Identity() == self.Identity())
        _identifier.set_Value(::Engine::Ref<::Engine::Component>());
}

}  // namespace Tarnwick::Components::Runtime
