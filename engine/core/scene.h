#pragma once
// Scene: a value handle to a loaded scene's data. SceneRegistry keeps the scenes, in load order,
// with their root objects; the scene manager drives it (loading from files happens there).
//
// There is always an active scene: an initial "Untitled" scene exists from the first use so that
// objects created before any load have a home. The persistent pseudo-scene "DontDestroyOnLoad" is
// kept apart: it is never active, never removed and not listed among the loaded scenes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

class GameObject;

struct Scene {
    int handle = 0;

    bool IsValid() const;
    const std::string& name() const;  // "" when invalid
    const std::string& path() const;
    int buildIndex() const;  // -1 when not from the build list or invalid
    bool isLoaded() const;
    int rootCount() const;
    void GetRootGameObjects(std::vector<Ref<GameObject>>& list) const;  // cleared first
    std::vector<Ref<GameObject>> GetRootGameObjects() const;

    bool operator==(const Scene& o) const { return handle == o.handle; }
    bool operator!=(const Scene& o) const { return handle != o.handle; }
};

class SceneRegistry {
public:
    // A new loaded scene at the end of the load order.
    static Scene Create(std::string name, std::string path = {}, int buildIndex = -1);
    // Destroys the scene's roots at once (OnDisable, OnDestroy) and unloads it; when it was the
    // active scene the first remaining loaded scene becomes active (or a fresh "Untitled" one).
    // The persistent scene cannot be removed.
    static void Remove(Scene scene);

    static Scene GetActiveScene();
    // False (and no change) for an invalid, unloaded or persistent scene.
    static bool SetActiveScene(Scene scene);
    static Scene PersistentScene();

    // Loaded scenes in load order, without the persistent scene.
    static std::vector<Scene> LoadedScenes();
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(const std::string& name);  // first match, or invalid
    static Scene GetSceneByBuildIndex(int buildIndex);     // first match, or invalid

    // Root objects in root order (raw pointers: valid until the next destroy or reparent).
    static void RootObjects(Scene scene, std::vector<GameObject*>& out);

    // --- engine internals (GameObject and Transform use these) ---
    static void AddRoot(Scene scene, std::unique_ptr<GameObject> go, int index = -1);
    static std::unique_ptr<GameObject> TakeRoot(GameObject* go);
    static int RootIndex(const GameObject* go);
    static void SetRootIndex(GameObject* go, int index);
    // Moves a root object (and its subtree) into another scene, at the end of its roots.
    static void MoveRootToScene(GameObject* root, Scene scene);
    // Frees every scene and object silently (no callbacks) and starts over with "Untitled".
    static void ClearAll();
};

}  // namespace Engine
