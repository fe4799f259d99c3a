/*
 * Turns load and unload requests into changes of SceneRegistry and raises the matching events. A
 * load is first resolved against BuildList to a Target; a synchronous call then goes through Load
 * to DoLoad at once, while an asynchronous one waits in ManagerState::pending until
 * RunDueOperations sends it down the same path at a frame begin. ManagerState::busy keeps loads
 * from overlapping: one asked for while another unloads scenes or creates objects goes to
 * deferred, which DoLoad empties at its end.
 */
#include "engine/scenes/scene_manager.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/assets/build_list.h"
#include "engine/assets/scene_file.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/player_loop.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace Engine {
namespace {

struct Target {
    std::string path;
    int buildIndex = -1;
};

// One queued request. target and mode are read for Load, scene for Unload; op is shared with the
// caller, who can hold activation through it.
struct PendingOp {
    enum Kind { Load, Unload } kind = Load;
    Target target;
    LoadSceneMode mode = LoadSceneMode::Single;
    Scene scene;  // Unload
    // First frame in which the operation may run, fixed at the request; a later set_loadFrames or
    // set_unloadFrames doesn't move it.
    int dueFrame = 0;
    std::shared_ptr<AsyncOperation> op;
};

struct DeferredLoad {
    Target target;
    LoadSceneMode mode;
};

struct ManagerState {
    int loadFrames = 1;
    int unloadFrames = 1;
    std::vector<PendingOp> pending;  // request order
    SceneManager::ObjectLoader loader;
    int busy = 0;  // loads between their start and the end of their object batch
    std::vector<DeferredLoad> deferred;
};

struct ManagerEvents {
    Event<Scene, LoadSceneMode> loaded;
    Event<Scene> unloaded;
    Event<Scene, Scene> activeChanged;

    void Reset() {
        loaded.Clear();
        unloaded.Clear();
        activeChanged.Clear();
    }
};

ManagerState& S() {
    return Statics::Instance<ManagerState>();
}

ManagerEvents& E() {
    return Statics::Instance<ManagerEvents>();
}

void EnsureWired() {
    // The initializer of a function-local static runs once per process, so repeated calls from
    // QueueLoad and UnloadSceneAsync register the callback a single time.
    static const bool wired = [] {
        PlayerLoop::SetEngineCallback<PlayerLoop::FrameBegin::SceneOperations>(
            &SceneManager::RunDueOperations);
        return true;
    }();
    (void)wired;
}

constexpr const char* kSceneExtension = ".scene.json";

std::string WithoutExtension(std::string path) {
    const std::string ext = kSceneExtension;
    // The strict > leaves a bare ".scene.json" as it is and keeps the subtraction from wrapping on
    // short strings. "scenes/Menu.scene.json" has 22 characters, the extension 11, so 11 remain:
    // "scenes/Menu".
    if (path.size() > ext.size() && path.compare(path.size() - ext.size(), ext.size(), ext) == 0)
        path.resize(path.size() - ext.size());
    return path;
}

// Last path segment without the extension: "levels/Level_01.scene.json" gives "Level_01". A path
// without '/' is its own name.
std::string NameOf(const std::string& path) {
    std::string p = WithoutExtension(path);
    auto slash = p.find_last_of('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

// The registry's stand-in scene that exists while nothing is loaded: it has no path and no
// objects, and goes without an event.
bool IsPlaceholder(Scene s) {
    return s.IsValid() && s != SceneRegistry::PersistentScene() && s.name() == "Untitled" &&
           s.path().empty() && s.buildIndex() < 0 && s.rootCount() == 0;
}

// Tries the string as a build list entry first, then as a bare name, where the lowest index wins
// among equal names. The path in the result comes from the list, not from the input.
std::optional<Target> Resolve(const std::string& nameOrPath) {
    int index = BuildList::IndexOf(nameOrPath);
    if (index < 0) {
        const auto& paths = BuildList::Paths();
        for (std::size_t i = 0; i < paths.size(); ++i)
            if (NameOf(paths[i]) == nameOrPath) {
                index = static_cast<int>(i);
                break;
            }
    }
    if (index < 0) return std::nullopt;
    return Target{BuildList::PathAt(index), index};
}

std::optional<Target> ResolveOrLog(const std::string& nameOrPath) {
    std::optional<Target> t;
    try {
        t = Resolve(nameOrPath);
    } catch (const std::exception& e) {
        Debug::LogError("Scene '" + nameOrPath + "' couldn't be loaded: " + e.what());
        return std::nullopt;
    }
    if (!t)
        Debug::LogError("Scene '" + nameOrPath + "' couldn't be loaded because it is not in the build list");
    return t;
}

std::optional<Target> ResolveIndexOrLog(int buildIndex) {
    int count = 0;
    try {
        count = BuildList::Count();
    } catch (const std::exception& e) {
        Debug::LogError("Scene " + std::to_string(buildIndex) + " couldn't be loaded: " + e.what());
        return std::nullopt;
    }
    if (buildIndex < 0 || buildIndex >= count) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because the build list has " + std::to_string(count) +
                        (count == 1 ? " scene" : " scenes"));
        return std::nullopt;
    }
    return Target{BuildList::PathAt(buildIndex), buildIndex};
}

// Call this after the registry has changed, with the active scene read before the change. Nothing
// is raised when both are the same.
void RaiseActiveChange(Scene previous) {
    Scene now = SceneRegistry::GetActiveScene();
    if (now != previous) Debug::Guarded([&] { E().activeChanged.Raise(previous, now); });
}

// Objects first (OnDisable, OnDestroy), then the event while the scene still reads its name and
// path, then the scene goes (with anything the handlers made in it).
void UnloadNow(Scene scene, bool raise) {
    for (auto& root : scene.GetRootGameObjects())
        if (root) Object::DestroyImmediate(root);
    if (raise) Debug::Guarded([&] { E().unloaded.Raise(scene); });
    SceneRegistry::Remove(scene);
}

void CreateObjects(const std::string& path, Scene target) {
    auto& loader = S().loader;
    if (loader)
        loader(path, target);
    else
        LoadSceneObjects(path, target);
}

Scene DoLoad(const Target& t, LoadSceneMode mode);

void RunDeferred() {
    auto& s = S();
    while (s.busy == 0 && !s.deferred.empty()) {
        // Copied and erased before it runs, because DoLoad calls RunDeferred again at its end: the
        // nested call must find the next entry, not this one, and loads added meanwhile may
        // reallocate the list.
        DeferredLoad next = s.deferred.front();
        s.deferred.erase(s.deferred.begin());
        DoLoad(next.target, next.mode);
    }
}

// Entered only while busy is 0, which Load and RunDeferred check. A loader failure is caught here
// and gives an invalid scene; scenes that a Single load has already unloaded by then don't come
// back.
Scene DoLoad(const Target& t, LoadSceneMode mode) {
    auto& s = S();
    const Scene previous = SceneRegistry::GetActiveScene();
    const bool noneActive = !previous.IsValid() || IsPlaceholder(previous);
    Scene scene = SceneRegistry::Create(NameOf(t.path), t.path, t.buildIndex);
    ++s.busy;  // loads asked for by the unload handlers or an Awake wait for this one
    if (mode == LoadSceneMode::Single) {
        for (Scene old : SceneRegistry::LoadedScenes())
            if (old != scene) UnloadNow(old, !IsPlaceholder(old));
        SceneRegistry::SetActiveScene(scene);
    } else if (noneActive) {
        // Active before its objects exist, so objects that an Awake creates without naming a scene
        // land in this one.
        SceneRegistry::SetActiveScene(scene);
        if (IsPlaceholder(previous)) SceneRegistry::Remove(previous);
    }

    try {
        CreateObjects(t.path, scene);
        // Only the loader call above can throw in this block, so busy goes down once on either
        // path. It must do so before RunDeferred, which does nothing while busy is above 0.
        --s.busy;
    } catch (const std::exception& e) {
        --s.busy;
        Debug::LogError("Scene '" + t.path + "' couldn't be loaded: " + e.what());
        SceneRegistry::Remove(scene);
        RaiseActiveChange(previous);
        RunDeferred();
        return {};
    }

    if (mode == LoadSceneMode::Single) Time::ResetTimeSinceLevelLoad();
    // Takes activity back if an Awake gave it to another scene.
    if (mode == LoadSceneMode::Single || noneActive) SceneRegistry::SetActiveScene(scene);
    RaiseActiveChange(previous);
    // busy is 0 here, so a LoadScene made by a sceneLoaded handler runs at once, inside this
    // event.
    Debug::Guarded([&] { E().loaded.Raise(scene, mode); });
    RunDeferred();
    return scene;
}

// An empty target has been logged already. An invalid scene can also mean that the load was only
// put off.
Scene Load(const std::optional<Target>& t, LoadSceneMode mode) {
    if (!t) return {};
    auto& s = S();
    if (s.busy > 0) {
        s.deferred.push_back({*t, mode});
        return {};
    }
    return DoLoad(*t, mode);
}

std::shared_ptr<AsyncOperation> QueueLoad(const std::optional<Target>& t, LoadSceneMode mode) {
    if (!t) return nullptr;
    EnsureWired();
    PendingOp p;
    p.kind = PendingOp::Load;
    p.target = *t;
    p.mode = mode;
    // With loadFrames 3, a request made in frame 10 is due in frame 13.
    p.dueFrame = Time::frameCount() + S().loadFrames;
    p.op = std::make_shared<AsyncOperation>();
    S().pending.push_back(p);
    return p.op;
}

bool Unloadable(Scene scene) {
    return scene.IsValid() && scene != SceneRegistry::PersistentScene();
}

}  // namespace

int SceneManager::sceneCount() {
    return SceneRegistry::sceneCount();
}
Scene SceneManager::GetSceneAt(int index) {
    return SceneRegistry::GetSceneAt(index);
}
int SceneManager::sceneCountInBuildSettings() {
    return BuildList::Count();
}
Scene SceneManager::GetActiveScene() {
    return SceneRegistry::GetActiveScene();
}

bool SceneManager::SetActiveScene(Scene scene) {
    const Scene previous = SceneRegistry::GetActiveScene();
    if (!SceneRegistry::SetActiveScene(scene)) return false;
    RaiseActiveChange(previous);
    return true;
}

Scene SceneManager::GetSceneByPath(const std::string& scenePath) {
    const std::string path = WithoutExtension(scenePath);
    for (Scene s : SceneRegistry::LoadedScenes())
        if (!path.empty() && s.path() == path) return s;
    return {};
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    return SceneRegistry::GetSceneByName(name);
}
Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    return SceneRegistry::GetSceneByBuildIndex(buildIndex);
}

void SceneManager::MoveGameObjectToScene(const Ref<GameObject>& go, Scene scene) {
    if (!go) throw ArgumentException("The object to move is null or destroyed.", "go");
    if (!Unloadable(scene)) throw ArgumentException("The scene to move to is invalid.", "scene");
    if (go->transform()->parent())
        throw ArgumentException("'" + go->name() + "' is not a root object.", "go");
    SceneRegistry::MoveRootToScene(go.Get(), scene);
}

Scene SceneManager::LoadScene(const std::string& sceneNameOrPath, LoadSceneMode mode) {
    return Load(ResolveOrLog(sceneNameOrPath), mode);
}

Scene SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    return Load(ResolveIndexOrLog(buildIndex), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& sceneNameOrPath,
                                                             LoadSceneMode mode) {
    return QueueLoad(ResolveOrLog(sceneNameOrPath), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return QueueLoad(ResolveIndexOrLog(buildIndex), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    if (!Unloadable(scene)) {
        Debug::LogError("Scene to unload is invalid");
        return nullptr;
    }
    EnsureWired();
    PendingOp p;
    p.kind = PendingOp::Unload;
    p.scene = scene;
    p.dueFrame = Time::frameCount() + S().unloadFrames;
    p.op = std::make_shared<AsyncOperation>();
    S().pending.push_back(p);
    return p.op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& sceneNameOrPath) {
    Scene scene = GetSceneByPath(sceneNameOrPath);
    if (!scene.IsValid()) scene = GetSceneByName(sceneNameOrPath);
    if (!scene.IsValid()) {
        Debug::LogError("Scene '" + sceneNameOrPath + "' to unload is not loaded");
        return nullptr;
    }
    return UnloadSceneAsync(scene);
}

int SceneManager::loadFrames() {
    return S().loadFrames;
}
void SceneManager::set_loadFrames(int frames) {
    // With at least 1, an operation queued by a handler during RunDueOperations is due in a later
    // frame, so the loop there can't keep feeding itself.
    if (frames < 1) throw ArgumentOutOfRangeException("loadFrames must be at least 1", "frames");
    S().loadFrames = frames;
}
int SceneManager::unloadFrames() {
    return S().unloadFrames;
}
void SceneManager::set_unloadFrames(int frames) {
    if (frames < 1) throw ArgumentOutOfRangeException("unloadFrames must be at least 1", "frames");
    S().unloadFrames = frames;
}

EventSink<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    return E().loaded;
}
EventSink<Scene>& SceneManager::sceneUnloaded() {
    return E().unloaded;
}
EventSink<Scene, Scene>& SceneManager::activeSceneChanged() {
    return E().activeChanged;
}

void SceneManager::SetObjectLoader(ObjectLoader loader) {
    S().loader = std::move(loader);
}

// Walks the queue in request order. Operations not yet due are passed over, so an unload with a
// short delay can run before an older load with a longer one.
void SceneManager::RunDueOperations() {
    auto& s = S();
    const int frame = Time::frameCount();
    std::size_t i = 0;
    while (i < s.pending.size()) {
        if (s.pending[i].dueFrame > frame) {
            ++i;
            continue;
        }
        if (s.pending[i].kind == PendingOp::Load && !s.pending[i].op->allowSceneActivation()) {
            s.pending[i].op->SetProgress(0.9f);
            break;  // held: the operations after it wait too
        }
        // Taken out of the queue before it runs, since handlers may queue more and reallocate
        // pending. i stays put: the next operation has moved into its place.
        PendingOp p = std::move(s.pending[i]);
        s.pending.erase(s.pending.begin() + static_cast<std::ptrdiff_t>(i));
        if (p.kind == PendingOp::Load) {
            Load(p.target, p.mode);
        } else if (Unloadable(p.scene)) {
            const Scene previous = SceneRegistry::GetActiveScene();
            UnloadNow(p.scene, true);
            RaiseActiveChange(previous);
        }
        // Reached also after a failed load and for a scene that has gone since the request, so a
        // routine awaiting the operation isn't left waiting.
        p.op->Complete();
    }
}

}  // namespace Engine
