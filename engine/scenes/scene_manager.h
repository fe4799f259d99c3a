#pragma once
// SceneManager: loads and unloads the scenes of the build list, and tracks the active scene.
//
// LoadScene completes inside the call:
//   1. Single mode first unloads every loaded scene (their objects get OnDisable and OnDestroy,
//      then sceneUnloaded is raised for each); the persistent scene stays.
//   2. The scene's objects are created as one batch (Awake for all, then OnEnable for all).
//   3. The scene becomes active in Single mode, or when no scene was active.
//   4. sceneLoaded(scene, mode) is raised. Start comes with the next frame's pending Starts.
// A name or path outside the build list, or a scene file that fails to load, logs an error and
// gives an invalid scene; a failed file leaves none of its objects behind. A load asked for during
// steps 1 and 2 (from an unload handler, OnDestroy or Awake) gives an invalid scene and runs right
// after the current load ends.
//
// LoadSceneAsync does the same work at the frame begin `loadFrames` frames later (1 by default),
// then completes its operation, so routines awaiting it resume in that frame's routine pass, after
// sceneLoaded. UnloadSceneAsync destroys the scene's objects `unloadFrames` frames later and raises
// sceneUnloaded; when the active scene goes, the first remaining scene becomes active.
// activeSceneChanged(previous, next) follows every change of the active scene that these make.
// Each load makes a new scene with new objects, also for a path that is already loaded.
//
// Handlers' exceptions are logged; the operation goes on. The scene given to sceneUnloaded still
// reads its name and path; the previous scene of activeSceneChanged is invalid when it was unloaded.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/base/event.h"
#include "engine/core/enum_type.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/scenes/async_operation.h"

namespace Engine {

enum class LoadSceneMode { Single = 0, Additive = 1 };
ENGINE_ENUM(LoadSceneMode, "Engine.LoadSceneMode", "Engine", Single, Additive)

class SceneManager {
public:
    // Loaded scenes, in load order, without the persistent scene.
    static int sceneCount();
    static Scene GetSceneAt(int index);  // ArgumentException outside 0..sceneCount-1
    static int sceneCountInBuildSettings();

    static Scene GetActiveScene();
    // False for an invalid, unloaded or persistent scene; true (without an event) for the active one.
    static bool SetActiveScene(Scene scene);
    // First loaded scene with that path (extension ignored), name or build index; invalid when none.
    static Scene GetSceneByPath(const std::string& scenePath);
    static Scene GetSceneByName(const std::string& name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    // Moves a root object (with its children) to the end of a loaded scene's roots. ArgumentException
    // for a null or child object or an invalid scene.
    static void MoveGameObjectToScene(const Ref<GameObject>& go, Scene scene);

    // A build-list path ("scenes/Level_01"), or a scene name ("Level_01": the first entry of that name).
    static Scene LoadScene(const std::string& sceneNameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Null (with an error logged) outside the build list.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& sceneNameOrPath,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Null (with an error logged) for an invalid, unloaded or persistent scene.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& sceneNameOrPath);

    // Frames from an asynchronous request to its completion; at least 1 (ArgumentOutOfRangeException).
    static int loadFrames();
    static void set_loadFrames(int frames);
    static int unloadFrames();
    static void set_unloadFrames(int frames);

    static EventSink<Scene, LoadSceneMode>& sceneLoaded();
    static EventSink<Scene>& sceneUnloaded();
    static EventSink<Scene, Scene>& activeSceneChanged();

    // Creates a scene's objects in target as one batch; throws on failure and leaves nothing
    // behind. The default (an empty function) reads the scene file.
    using ObjectLoader = std::function<void(const std::string& scenePath, Scene target)>;
    static void SetObjectLoader(ObjectLoader loader);

    // Frame begin (the SceneOperations sub-step): completes the operations that are due.
    static void RunDueOperations();
};

}  // namespace Engine
