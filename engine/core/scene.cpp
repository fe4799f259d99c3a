/*
 * Owns the loaded scenes and their root objects, and answers queries made through small integer
 * handles. A Scene holds no pointer: each call looks its handle up again with Find, so a handle to
 * a removed scene turns invalid instead of dangling. Root objects are held by unique_ptr and
 * change hands through TakeRoot and AddRoot. All functions share one SceneState, whose first use
 * creates the persistent scene and an "Untitled" active one.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/base/tagged_static.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/transform.h"

namespace Engine {
namespace {

// The order of roots is the root sibling order. Destroying a SceneData frees the root objects it
// still owns.
struct SceneData {
    int handle = 0;
    std::string name;
    std::string path;
    int buildIndex = -1;
    std::vector<std::unique_ptr<GameObject>> roots;
};

struct SceneState {
    std::vector<std::unique_ptr<SceneData>> loaded;  // load order
    std::unique_ptr<SceneData> persistent;
    int active = 0;
    // Counts up and is not reset by Init, so a handle kept from before ClearAll does not match a
    // new scene. It starts at 1, leaving 0 for the default, invalid Scene. On first use the
    // persistent scene gets 1 and "Untitled" 2; the next created scene gets 3.
    int nextHandle = 1;

    // The returned pointer survives later additions, because the vector moves only the unique_ptrs
    // and not the data they own.
    SceneData* Add(std::string name, std::string path, int buildIndex) {
        auto d = std::make_unique<SceneData>();
        d->handle = nextHandle++;
        d->name = std::move(name);
        d->path = std::move(path);
        d->buildIndex = buildIndex;
        loaded.push_back(std::move(d));
        return loaded.back().get();
    }
    // Runs while State() is still building its instance, so it must work on members alone; calling
    // State() or Find here would re-enter that construction.
    void Init() {
        persistent = std::make_unique<SceneData>();
        persistent->handle = nextHandle++;
        persistent->name = "DontDestroyOnLoad";
        active = Add("Untitled", "", -1)->handle;
    }
};

struct StateTag;
SceneState& State() {
    return TaggedStatic<SceneState, StateTag>(
        [] {
            auto* st = new SceneState();
            st->Init();
            return st;
        },
        [](SceneState&) { Lifecycle::ResetWorld(); });
}

// Also finds the persistent scene, so callers that must exclude it check for it themselves. The
// null check matters during ClearAll, when persistent has been moved out.
SceneData* Find(int handle) {
    auto& s = State();
    if (s.persistent && s.persistent->handle == handle) return s.persistent.get();
    for (auto& d : s.loaded)
        if (d->handle == handle) return d.get();
    return nullptr;
}

// Gives invalid scenes something to return by reference; a local string would dangle.
const std::string& Empty() {
    static const std::string e;
    return e;
}

}  // namespace

// --- Scene ---

bool Scene::IsValid() const {
    return Find(handle) != nullptr;
}
const std::string& Scene::name() const {
    auto* d = Find(handle);
    return d ? d->name : Empty();
}
const std::string& Scene::path() const {
    auto* d = Find(handle);
    return d ? d->path : Empty();
}
int Scene::buildIndex() const {
    auto* d = Find(handle);
    return d ? d->buildIndex : -1;
}
bool Scene::isLoaded() const {
    return Find(handle) != nullptr;
}
int Scene::rootCount() const {
    auto* d = Find(handle);
    return d ? static_cast<int>(d->roots.size()) : 0;
}
void Scene::GetRootGameObjects(std::vector<Ref<GameObject>>& list) const {
    list.clear();
    if (auto* d = Find(handle))
        for (auto& r : d->roots) list.emplace_back(r.get());
}
std::vector<Ref<GameObject>> Scene::GetRootGameObjects() const {
    std::vector<Ref<GameObject>> list;
    GetRootGameObjects(list);
    return list;
}

// --- SceneRegistry ---

Scene SceneRegistry::Create(std::string name, std::string path, int buildIndex) {
    return Scene{State().Add(std::move(name), std::move(path), buildIndex)->handle};
}

// The scene stays registered while its roots are destroyed, so destroy callbacks can still query
// it. Only afterwards is it taken off the list and its remaining data freed.
void SceneRegistry::Remove(Scene scene) {
    auto& s = State();
    SceneData* d = Find(scene.handle);
    if (!d || d == s.persistent.get()) return;
    // Works on a snapshot, since destroying a root may change the scene's own list during the
    // walk.
    std::vector<Ref<GameObject>> roots;
    scene.GetRootGameObjects(roots);
    for (auto& r : roots) Object::DestroyImmediate(r);
    // Searches again instead of using d: a callback may have added scenes or removed this one,
    // which would leave an earlier position or pointer stale.
    auto it =
        std::find_if(s.loaded.begin(), s.loaded.end(), [&](auto& p) { return p->handle == scene.handle; });
    if (it == s.loaded.end()) return;
    // Unlisting the scene and choosing a new active one come before the data is freed, so lookups
    // made during that teardown no longer reach it. With handles 2 and 3 loaded and 3 active,
    // removing 3 makes 2 active.
    std::unique_ptr<SceneData> gone = std::move(*it);
    s.loaded.erase(it);
    if (s.active == scene.handle)
        s.active = s.loaded.empty() ? s.Add("Untitled", "", -1)->handle : s.loaded.front()->handle;
    // Objects created in the scene by the destroy callbacks go with it, silently.
    gone.reset();
}

Scene SceneRegistry::GetActiveScene() {
    return Scene{State().active};
}

bool SceneRegistry::SetActiveScene(Scene scene) {
    auto& s = State();
    SceneData* d = Find(scene.handle);
    if (!d || d == s.persistent.get()) return false;
    s.active = scene.handle;
    return true;
}

Scene SceneRegistry::PersistentScene() {
    return Scene{State().persistent->handle};
}

std::vector<Scene> SceneRegistry::LoadedScenes() {
    std::vector<Scene> out;
    for (auto& d : State().loaded) out.push_back(Scene{d->handle});
    return out;
}

int SceneRegistry::sceneCount() {
    return static_cast<int>(State().loaded.size());
}

Scene SceneRegistry::GetSceneAt(int index) {
    auto& s = State();
    if (index < 0 || index >= static_cast<int>(s.loaded.size()))
        throw ArgumentException("Invalid scene index " + std::to_string(index), "index");
    return Scene{s.loaded[index]->handle};
}

Scene SceneRegistry::GetSceneByName(const std::string& name) {
    for (auto& d : State().loaded)
        if (d->name == name) return Scene{d->handle};
    return {};
}

Scene SceneRegistry::GetSceneByBuildIndex(int buildIndex) {
    // The buildIndex >= 0 test keeps a search for -1 from matching scenes outside the build list,
    // such as "Untitled".
    for (auto& d : State().loaded)
        if (d->buildIndex == buildIndex && buildIndex >= 0) return Scene{d->handle};
    return {};
}

void SceneRegistry::RootObjects(Scene scene, std::vector<GameObject*>& out) {
    out.clear();
    if (auto* d = Find(scene.handle))
        for (auto& r : d->roots) out.push_back(r.get());
}

// Takes ownership of go. An unknown scene falls back to the active one, and a negative or too
// large index appends. An index equal to the root count also lands at the end.
void SceneRegistry::AddRoot(Scene scene, std::unique_ptr<GameObject> go, int index) {
    SceneData* d = Find(scene.handle);
    if (!d) d = Find(State().active);
    go->AssignSceneRecursive(d->handle);
    if (index < 0 || index > static_cast<int>(d->roots.size()))
        d->roots.push_back(std::move(go));
    else
        d->roots.insert(d->roots.begin() + index, std::move(go));
}

// Hands ownership to the caller, so dropping the result destroys the object. Returns null when go
// is not among its scene's roots, for instance when it is a child.
std::unique_ptr<GameObject> SceneRegistry::TakeRoot(GameObject* go) {
    SceneData* d = Find(go->scene().handle);
    if (!d) return nullptr;
    for (auto it = d->roots.begin(); it != d->roots.end(); ++it)
        if (it->get() == go) {
            std::unique_ptr<GameObject> out = std::move(*it);
            d->roots.erase(it);
            return out;
        }
    return nullptr;
}

int SceneRegistry::RootIndex(const GameObject* go) {
    SceneData* d = Find(go->scene().handle);
    if (!d) return -1;
    for (std::size_t i = 0; i < d->roots.size(); ++i)
        if (d->roots[i].get() == go) return static_cast<int>(i);
    return -1;
}

void SceneRegistry::SetRootIndex(GameObject* go, int index) {
    SceneData* d = Find(go->scene().handle);
    int from = RootIndex(go);
    if (!d || from < 0) return;
    int last = static_cast<int>(d->roots.size()) - 1;
    // A found root means the list is not empty, so last is at least 0 and the clamp range is
    // valid.
    index = std::clamp(index, 0, last);
    if (index == from) return;
    std::unique_ptr<GameObject> owned = std::move(d->roots[from]);
    // The target index counts positions after the removal. Moving a from 0 to 2 in [a, b, c] first
    // leaves [b, c], then gives [b, c, a].
    d->roots.erase(d->roots.begin() + from);
    d->roots.insert(d->roots.begin() + index, std::move(owned));
}

void SceneRegistry::MoveRootToScene(GameObject* root, Scene scene) {
    // The target must be checked before the root is taken, because AddRoot would put it in the
    // active scene if the handle were unknown.
    if (!root || root->scene() == scene || !Find(scene.handle)) return;
    if (root->TransformPtr()->ParentPtr()) return;  // only roots move between scenes
    std::unique_ptr<GameObject> owned = TakeRoot(root);
    if (owned) AddRoot(scene, std::move(owned));
}

void SceneRegistry::ClearAll() {
    auto& s = State();
    // Moving both out of the state first means that object destructors which look up a scene find
    // none, rather than one that is half destroyed. Loaded scenes go before the persistent one,
    // and Init then issues new handles.
    auto loaded = std::move(s.loaded);
    auto persistent = std::move(s.persistent);
    s.loaded.clear();
    loaded.clear();
    persistent.reset();
    s.Init();
}

}  // namespace Engine
