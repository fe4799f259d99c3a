#pragma once
// ComponentSingleton<T>: base of a component of which one instance is live at a time (T is the
// subclass). The first instance created takes the class-wide slot; a later one destroys its own
// scene object when it is created and never touches the slot. With `persistent` the live instance
// survives scene loads. Subclasses that override Awake or OnDestroy call ClaimInstance and
// ReleaseInstance, which tell whether this object is the live instance.
#include "engine/core/base/tagged_static.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"

namespace Tarnwick::Components::Runtime {

template <class T>
class ComponentSingleton : public ::Engine::ScriptBehaviour {
    ENGINE_GENERIC_TYPE(ComponentSingleton, ::Engine::ScriptBehaviour,
                        "Tarnwick.Components.Runtime.ComponentSingleton`1", "Tarnwick.Components.Runtime", T)

public:
    // The live instance, or null.
    static ::Engine::Ref<T> instance() { return _instance(); }
    // Whether the live instance is set and its object still exists.
    static bool IsOnScene() { return static_cast<bool>(_instance()); }

    bool persistent = false;

protected:
    void Awake() override { ClaimInstance(); }
    void OnDestroy() override { ReleaseInstance(); }

    // Creation step: a duplicate destroys its whole scene object and gets false; otherwise this
    // becomes the live instance (kept across scene loads when persistent) and gets true.
    bool ClaimInstance() {
        auto& slot = _instance();
        if (slot) {
            ::Engine::Object::Destroy(gameObject());
            return false;
        }
        slot = ::Engine::Ref<T>(static_cast<T*>(this));
        if (persistent) ::Engine::Object::DontDestroyOnLoad(gameObject());
        return true;
    }
    // Destruction step: clears the slot when this is the live instance.
    bool ReleaseInstance() {
        auto& slot = _instance();
        if (!slot.Identity() || slot.Identity() != ::Engine::Ref<T>(static_cast<T*>(this)).Identity())
            return false;
        slot.Reset();
        return true;
    }

private:
    static ::Engine::Ref<T>& _instance() {
        return ::Engine::TaggedStatic<::Engine::Ref<T>, ComponentSingleton>();
    }
};

template <class T>
void ComponentSingleton<T>::Describe(::Engine::TypeBuilder<ComponentSingleton<T>>& t) {
    t.Field("persistent", &ComponentSingleton<T>::persistent).Public();
}

}  // namespace Tarnwick::Components::Runtime
