/*
 * Keeps the shared state of SceneManager in one State object that S() hands out by reference, so
 * its callers work on the same callbacks, modules and settings. Reset empties that object in place
 * instead of making a new one.
 */
#pragma once
// Class-wide state of SceneManager (internal to the library's sources).
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/base/statics.h"
#include "engine/core/ref.h"
#include "engine/scenes/scene_manager.h"
#include "studio/scene-management/scene_manager.h"

namespace Tarnwick::SceneManagement::Runtime::detail {

struct State {
    std::unordered_map<std::string, std::vector<SceneManager::SceneLoadCallback>> loadCallbacks;
    ::Engine::Ref<SceneHandle> activeHandle;
    std::vector<::Engine::Ref<ISceneManagerModule>> modules;
    ::Engine::Ref<WorldGraphProjectSettings> settings;
    ::Engine::Ref<SceneManager::Engine> engine;
    ::Engine::Event<> engineDestroyed;  // raised by the holder
    ::Engine::EventToken loadedToken = 0;
    ::Engine::EventToken activeToken = 0;

    // A token of 0 means there is no subscription, so both are tested before the removal and
    // zeroed after it; a second Reset then has nothing to remove.
    void Reset() {
        if (loadedToken) ::Engine::SceneManager::sceneLoaded().Remove(loadedToken);
        if (activeToken) ::Engine::SceneManager::activeSceneChanged().Remove(activeToken);
        loadedToken = activeToken = 0;
        loadCallbacks.clear();
        activeHandle.Reset();
        modules.clear();
        settings.Reset();
        engine.Reset();
        engineDestroyed.Clear();
    }
};

inline State& S() {
    return ::Engine::Statics::Instance<State>();
}

}  // namespace Tarnwick::SceneManagement::Runtime::detail
