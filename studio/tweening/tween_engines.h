#pragma once
// TweenEngines: the registry of the four engines, which live as components on the persistent
// "tween_engine" object created at start-up.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "studio/tweening/tween_engine.h"

namespace Tarnwick::Tweening::Runtime {

struct TweenEngines {
    static constexpr const char* ObjectName = "tween_engine";

    // Start-up: the object and the per-frame, physics-step, late-frame and segmented engines.
    static void InitRuntimeEngines();
    // Adds the start-up entry to the engine's run-on-load table (before the first scene loads).
    static void RegisterRunOnLoad();

    template <class T>
    static ::Engine::Ref<T> CreateEngine(::Engine::GameObject& parent, int maxCapacity) {
        ::Engine::Ref<T> engine = parent.AddComponent<T>();
        engine->Init(maxCapacity);
        Register(::Engine::Ref<ITweenEngine>(engine.Get()));
        return engine;
    }

    // KeyNotFoundException for an update type without an engine.
    static ITweenEngine& GetEngine(UpdateType updateType);
    static std::vector<::Engine::Ref<ITweenEngine>> EnumerateEngines();
    static void StopAllTweens(bool invokeCallbacks);

private:
    // DuplicateKeyException for a second engine of one update type.
    static void Register(::Engine::Ref<ITweenEngine> engine);
};

}  // namespace Tarnwick::Tweening::Runtime
