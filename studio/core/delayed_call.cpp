/*
 * Every wait is passed to the CoroutineExt function of the same name, with Host() supplying the
 * component that runs the routine. That component sits in one static slot, shared by all callers:
 * Host() fills the slot on demand, and StopOnVirtualEngine only reads it.
 */
#include "studio/core/delayed_call.h"

#include <utility>

#include "engine/core/base/tagged_static.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "studio/core/coroutine_ext.h"

namespace Tarnwick::Common::Runtime {

using ::Tarnwick::Core::Runtime::CoroutineExt;

::Engine::Ref<DelayedCall::Engine>& DelayedCall::_engine() {
    // The tag is local to this function, so no other code can name it and ask TaggedStatic for the
    // same slot.
    struct SlotTag;
    return ::Engine::TaggedStatic<::Engine::Ref<Engine>, SlotTag>();
}

::Engine::Ref<DelayedCall::Engine> DelayedCall::Host() {
    // Taken by reference, so that the assignment below fills the shared slot and not a copy.
    auto& engine = _engine();
    // True for a slot never filled and also for one whose component has been destroyed.
    if (!engine) {
        // A new object starts in a scene that may be unloaded; without DontDestroyOnLoad below,
        // the pending waits would go with it.
        auto go = ::Engine::GameObject::Create(HostName);
        engine = go->AddComponent<Engine>();
        ::Engine::Object::DontDestroyOnLoad(go);
    }
    return engine;
}

::Engine::RoutineHandle DelayedCall::WaitForFrame(Action action) {
    return CoroutineExt::WaitForFrame(Host(), std::move(action));
}

::Engine::RoutineHandle DelayedCall::WaitForFrames(int frames, Action action) {
    return CoroutineExt::WaitForFrames(Host(), frames, std::move(action));
}

::Engine::RoutineHandle DelayedCall::WaitEndOfFrame(Action action) {
    return CoroutineExt::WaitEndOfFrame(Host(), std::move(action));
}

::Engine::RoutineHandle DelayedCall::WaitForSeconds(float seconds, Action action) {
    return CoroutineExt::WaitForSeconds(Host(), seconds, std::move(action));
}

::Engine::RoutineHandle DelayedCall::WaitForSecondsRealtime(float seconds, Action action) {
    return CoroutineExt::WaitForSecondsRealtime(Host(), seconds, std::move(action));
}

::Engine::RoutineHandle DelayedCall::WaitUntil(Condition condition, Action action) {
    return CoroutineExt::WaitUntil(Host(), std::move(condition), std::move(action));
}

void DelayedCall::StopOnVirtualEngine(const ::Engine::RoutineHandle& handle) {
    // Reads the slot and not Host(), so a stop request never creates a host just to find nothing
    // on it.
    if (auto& engine = _engine()) engine->StopCoroutine(handle);
}

}  // namespace Tarnwick::Common::Runtime
