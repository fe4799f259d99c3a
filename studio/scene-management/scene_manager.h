#pragma once
// SceneManager (class-wide): wraps the engine's scene manager for the scene flow.
//
// Loading: loads and unloads addressed by SceneHandle (a scene known by its build path), one-shot
// callbacks called by the first completed load of a requested path, tracking of the scene this
// class made active, path comparisons and filters, and the "{0} ({1}): {2}" log format.
//
// Start-up: Init (after the first scene of the run has loaded) reads WorldGraphProjectSettings and,
// when its init-sequence flag is on, runs the init sequence: the settings' modules are taken, the
// scene-loaded and active-scene-changed handlers subscribed, the persistent "scene_manager_engine"
// object created, and the start-up routine started on it:
//   modules Init; start scenes collected from the init graph's chain; loaded paths recorded;
//   preloading step (optional: preloading scene in single mode, one frame, the preloading chain);
//   modules BeforeStartScenesLoad; start scenes loaded additively (the first skipped when loaded);
//   one frame; modules AfterAllStartScenesLoaded.
// An exception in a module call ends the routine there. When the engine object is destroyed (the
// end of the run) the handlers are unsubscribed and every module gets Destruct.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/debug.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/text/generator.h"
#include "engine/scenes/scene_manager.h"
#include "studio/scene-management/scene_handle.h"
#include "studio/scene-management/scene_manager_module.h"

namespace Tarnwick::SceneManagement::Runtime {

class WorldGraphProjectSettings;

class SceneManager {
public:
    using SceneLoadCallback = std::function<void(::Engine::Scene, ::Engine::LoadSceneMode)>;

    // Context object of the class's own log lines; its text form is "SceneManager".
    class Logger final : public ::Engine::Object {
        ENGINE_TYPE_PLAIN(Logger, ::Engine::Object, "Tarnwick.SceneManagement.Runtime.SceneManager+Logger",
                          "Tarnwick.SceneManagement.Runtime")

    public:
        Logger();
        std::string ToString() const override;
    };

    // The component of the persistent object every routine of the scene flow runs on.
    class Engine final : public ::Engine::ScriptBehaviour {
        ENGINE_TYPE_PLAIN(Engine, ::Engine::ScriptBehaviour,
                          "Tarnwick.SceneManagement.Runtime.SceneManager+Engine",
                          "Tarnwick.SceneManagement.Runtime")

    public:
        // A new persistent "scene_manager_engine" object; it becomes the instance.
        static ::Engine::Ref<Engine> Create();
        static ::Engine::Ref<Engine> Instance();
        // Starts a routine on the instance (a stopped handle when there is none).
        static ::Engine::RoutineHandle Run(::Engine::Routine routine);
        // Called when the object is destroyed.
        static ::Engine::EventToken AddDestroyHandler(std::function<void()> handler);
        static void RemoveDestroyHandler(::Engine::EventToken token);

    private:
        void OnDestroy() override;
    };

    // --- loading ---
    static ::Engine::Scene LoadScene(const ::Engine::Ref<SceneHandle>& handle,
                                     ::Engine::LoadSceneMode loadMode);
    // Registers onLoad (when given) under the handle's build path, starts the engine's load and
    // waits for it. A path outside the build ends after one frame and leaves the callback waiting.
    static ::Engine::Routine LoadSceneAsync(::Engine::Ref<SceneHandle> handle,
                                            ::Engine::LoadSceneMode loadMode, SceneLoadCallback onLoad = {});
    static ::Engine::Routine UnloadSceneAsync(::Engine::Scene scene);
    // The path of each loaded scene; the count is read again at every step.
    static ::Engine::Generator<std::string> GetLoadedScenesPaths();
    static void LoadScenesAdditive(const std::vector<::Engine::Ref<SceneHandle>>& handles);

    // Equal ignoring case.
    static bool Compare(std::string_view pathA, std::string_view pathB);
    // The handle has a build reference and its path equals the path, ignoring case.
    static bool Compare(const ::Engine::Ref<SceneHandle>& handle, std::string_view path);
    static bool Compare(const ::Engine::Ref<SceneHandle>& handle, ::Engine::Scene scene);
    // The handles whose build path is not among the scenes' paths / the paths (exact, case-sensitive).
    static ::Engine::Generator<::Engine::Ref<SceneHandle>> Except(
        std::vector<::Engine::Ref<SceneHandle>> handles, std::vector<::Engine::Scene> scenes);
    static ::Engine::Generator<::Engine::Ref<SceneHandle>> Except(
        std::vector<::Engine::Ref<SceneHandle>> handles, std::vector<std::string> paths);

    static ::Engine::Scene GetActiveScene();
    // The loaded scene with the handle's build path, or an invalid scene.
    static ::Engine::Scene GetSceneFromHandle(const ::Engine::Ref<SceneHandle>& handle);
    // False, changing nothing, when the scene is active already; else records the handle and
    // returns the engine's answer (a scene the engine refuses leaves the record as it was).
    static bool SetActiveScene(::Engine::Scene scene, const ::Engine::Ref<SceneHandle>& handle);
    // False (logged) when no loaded scene has the handle's path; else true.
    static bool SetActiveScene(const ::Engine::Ref<SceneHandle>& handle);
    // The handle of the scene this class last made active, while that scene stays active.
    static ::Engine::Ref<SceneHandle> ActiveHandle();

    // "{0} ({1}): {2}": the type name of from, its name, the message.
    static void Log(std::string_view message, const ::Engine::Object* from,
                    ::Engine::LogType logType = ::Engine::LogType::Log);
    static const Logger* logger();

    // --- start-up ---
    // Run once after the first scene of the run has loaded (the start-up table calls it).
    static void Init();
    static void ExecuteInitSequence();
    // Adds Init to the start-up table's after-first-scene phase.
    static void RegisterRunOnLoad();

    template <class T>
    static bool TryGetModule(::Engine::Ref<T>& module) {
        for (const auto& m : Modules())
            if (auto* t = dynamic_cast<T*>(m.Get())) {
                module = ::Engine::Ref<T>(t);
                return true;
            }
        module = {};
        return false;
    }
    static const std::vector<::Engine::Ref<ISceneManagerModule>>& Modules();
    static ::Engine::Ref<WorldGraphProjectSettings> settings();

private:
    static void OnSceneLoaded(::Engine::Scene scene, ::Engine::LoadSceneMode mode);
    static void OnActiveSceneChanged(::Engine::Scene previous, ::Engine::Scene next);
    static void OnEngineDestroyed();
    static ::Engine::Routine StartupRoutine();
    static ::Engine::Routine PreloadingStep();
};

}  // namespace Tarnwick::SceneManagement::Runtime
