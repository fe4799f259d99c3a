/*
 * Forwards scene loads, unloads and queries to the engine's scene manager, using a handle's path
 * wherever a scene has to be named. All mutable state sits behind S(): load callbacks keyed by
 * path, the active handle, the engine component, the modules and the settings. LoadSceneAsync puts
 * callbacks into that state and OnSceneLoaded takes them out; SetActiveScene records a handle and
 * OnActiveSceneChanged drops it once a different scene becomes active. Those two handlers run only
 * while the start-up sequence keeps them subscribed.
 */
#include "studio/scene-management/scene_manager.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/core/base/statics.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/run_on_load.h"
#include "engine/core/text/format.h"
#include "engine/core/waits.h"
#include "studio/scene-management/scene_management_messages.h"
#include "studio/scene-management/scene_manager_state.h"

namespace Tarnwick::SceneManagement::Runtime {

namespace {

using ::Engine::LoadSceneMode;
using ::Engine::Ref;
using ::Engine::Scene;
using EngineSceneManager = ::Engine::SceneManager;
using detail::S;

// Returned by reference, so the fallback for a null handle is a static string; a local one would
// dangle.
const std::string& PathOf(const Ref<SceneHandle>& handle) {
    static const std::string none;
    return handle != nullptr ? handle->Path() : none;
}

std::string TextOf(const ::Engine::Object* o) {
    return o ? o->ToString() : std::string("null");
}

}  // namespace

// --- Logger and Engine ---

SceneManager::Logger::Logger() {
    set_name(SceneManagementText::LoggerName);
}
std::string SceneManager::Logger::ToString() const {
    return SceneManagementText::LoggerName;
}

const SceneManager::Logger* SceneManager::logger() {
    static const Logger* instance = new Logger();  // stateless; lives for the run
    return instance;
}

Ref<SceneManager::Engine> SceneManager::Engine::Create() {
    auto go = ::Engine::GameObject::Create(SceneManagementText::EngineObjectName);
    auto engine = go->AddComponent<Engine>();
    ::Engine::Object::DontDestroyOnLoad(go);
    // Has to be set before Run, which starts routines on this recorded component. A second Create
    // replaces the record.
    S().engine = engine;
    return engine;
}

Ref<SceneManager::Engine> SceneManager::Engine::Instance() {
    return S().engine;
}

::Engine::RoutineHandle SceneManager::Engine::Run(::Engine::Routine routine) {
    return ::Engine::RoutineScheduler::Start(::Engine::Ref<::Engine::Behaviour>(S().engine.Get()),
                                             std::move(routine));
}

::Engine::EventToken SceneManager::Engine::AddDestroyHandler(std::function<void()> handler) {
    return S().engineDestroyed.Add(std::move(handler));
}

void SceneManager::Engine::RemoveDestroyHandler(::Engine::EventToken token) {
    S().engineDestroyed.Remove(token);
}

void SceneManager::Engine::OnDestroy() {
    // Only the recorded instance raises the event. A component that a later Create has replaced
    // goes away without shutting anything down.
    if (S().engine.Get() == this) S().engineDestroyed.Raise();
}

void SceneManagerModuleBase::Describe(::Engine::TypeBuilder<SceneManagerModuleBase>& t) {
    t.Implements<ISceneManagerModule>();
}

::Engine::RoutineHandle SceneManagerModuleBase::StartCoroutine(::Engine::Routine routine) {
    return SceneManager::Engine::Run(std::move(routine));
}

// --- loading ---

Scene SceneManager::LoadScene(const Ref<SceneHandle>& handle, LoadSceneMode loadMode) {
    return EngineSceneManager::LoadScene(PathOf(handle), loadMode);
}

::Engine::Routine SceneManager::LoadSceneAsync(Ref<SceneHandle> handle, LoadSceneMode loadMode,
                                               SceneLoadCallback onLoad) {
    // The handle parameter is taken by value because the coroutine frame keeps its own copy; a
    // reference could dangle once the routine is suspended.
    const std::string path = PathOf(handle);
    // Queued before the load starts, so even a load that completes at once finds it. Requests for
    // the same path share one list, and the first load of that path calls them all.
    if (onLoad) S().loadCallbacks[path].push_back(std::move(onLoad));
    std::shared_ptr<::Engine::AsyncOperation> operation = EngineSceneManager::LoadSceneAsync(path, loadMode);
    co_await operation;
}

::Engine::Routine SceneManager::UnloadSceneAsync(Scene scene) {
    std::shared_ptr<::Engine::AsyncOperation> operation = EngineSceneManager::UnloadSceneAsync(scene);
    co_await operation;
}

::Engine::Generator<std::string> SceneManager::GetLoadedScenesPaths() {
    for (int i = 0; i < EngineSceneManager::sceneCount(); ++i) {
        const std::string path = EngineSceneManager::GetSceneAt(i).path();
        co_yield path;
    }
}

void SceneManager::LoadScenesAdditive(const std::vector<Ref<SceneHandle>>& handles) {
    for (const auto& handle : handles) LoadScene(handle, LoadSceneMode::Additive);
}

bool SceneManager::Compare(std::string_view pathA, std::string_view pathB) {
    // The sizes must be compared first: this form of std::equal reads as many characters from
    // pathB as pathA has. "levels/L1" and "levels/L10" stop here, while "levels/l1" and
    // "levels/L1" go on and match. The lambda takes unsigned char because toupper is undefined for
    // negative values.
    return pathA.size() == pathB.size() &&
           std::equal(pathA.begin(), pathA.end(), pathB.begin(),
                      [](unsigned char a, unsigned char b) { return std::toupper(a) == std::toupper(b); });
}

bool SceneManager::Compare(const Ref<SceneHandle>& handle, std::string_view path) {
    // A handle without a build reference matches nothing, even when its path text is equal.
    return handle != nullptr && handle->HasReference() && Compare(handle->Path(), path);
}

bool SceneManager::Compare(const Ref<SceneHandle>& handle, Scene scene) {
    return Compare(handle, scene.path());
}

::Engine::Generator<Ref<SceneHandle>> SceneManager::Except(std::vector<Ref<SceneHandle>> handles,
                                                           std::vector<Scene> scenes) {
    // Both vectors are parameters by value because the generator's body runs while the caller
    // iterates, when references to temporaries would already be gone.
    for (const auto& handle : handles) {
        const bool present = std::any_of(scenes.begin(), scenes.end(),
                                         [&](const Scene& s) { return s.path() == PathOf(handle); });
        if (!present) co_yield handle;
    }
}

::Engine::Generator<Ref<SceneHandle>> SceneManager::Except(std::vector<Ref<SceneHandle>> handles,
                                                           std::vector<std::string> paths) {
    // Duplicates are kept: handles {A, A, B} filtered by B's path yield A twice.
    for (const auto& handle : handles)
        if (std::find(paths.begin(), paths.end(), PathOf(handle)) == paths.end()) co_yield handle;
}

Scene SceneManager::GetActiveScene() {
    return EngineSceneManager::GetActiveScene();
}

Scene SceneManager::GetSceneFromHandle(const Ref<SceneHandle>& handle) {
    for (int i = 0; i < EngineSceneManager::sceneCount(); ++i) {
        Scene s = EngineSceneManager::GetSceneAt(i);
        // The first match in scene order wins, so when the same scene is loaded twice the earlier
        // copy is returned.
        if (s.path() == PathOf(handle)) return s;
    }
    return {};
}

bool SceneManager::SetActiveScene(Scene scene, const Ref<SceneHandle>& handle) {
    // Tested before the record is touched, so passing the active scene with another handle does
    // not replace the recorded one.
    if (scene == EngineSceneManager::GetActiveScene()) return false;
    // Recorded first: the engine reports the change before it answers.
    Ref<SceneHandle> previous = std::exchange(S().activeHandle, handle);
    // OnActiveSceneChanged then sees the new handle, finds its path equal to the new scene's and
    // leaves it in place. A handle whose path names some other scene is cleared there.
    const bool changed = EngineSceneManager::SetActiveScene(scene);
    if (!changed) S().activeHandle = std::move(previous);  // a refused scene keeps the old record
    return changed;
}

bool SceneManager::SetActiveScene(const Ref<SceneHandle>& handle) {
    Scene scene = GetSceneFromHandle(handle);
    if (!scene.IsValid()) {
        ::Engine::Debug::Log(::Engine::Format(SceneManagementText::HandleNotFound, TextOf(handle.Get())),
                             logger());
        return false;
    }
    // The inner answer is not passed on: a scene that is active already makes it false, yet counts
    // as success here.
    SetActiveScene(scene, handle);
    return true;
}

Ref<SceneHandle> SceneManager::ActiveHandle() {
    return S().activeHandle;
}

void SceneManager::Log(std::string_view message, const ::Engine::Object* from, ::Engine::LogType logType) {
    const std::string typeName = from ? from->GetType()->Name() : std::string("null");
    const std::string name = from ? from->name() : std::string("null");
    ::Engine::Debug::LogFormat(logType, ::Engine::LogOption::None, from, SceneManagementText::LogFormat,
                               typeName, name, message);
}

void SceneManager::OnSceneLoaded(Scene scene, LoadSceneMode mode) {
    auto& callbacks = S().loadCallbacks;
    auto it = callbacks.find(scene.path());
    if (it == callbacks.end()) return;
    // Callbacks may register more for this path: only the ones called here are removed.
    const std::vector<SceneLoadCallback> calls = it->second;
    // Runs over the copy because a callback that calls LoadSceneAsync for this path appends to the
    // stored list, which could reallocate under the loop.
    for (const auto& callback : calls) callback(scene, mode);
    // Looked up again because the callbacks may have changed the map, leaving the old iterator
    // invalid or the entry gone.
    it = callbacks.find(scene.path());
    if (it == callbacks.end()) return;
    auto& list = it->second;
    // New registrations go to the back, so those called are at the front. With two called and one
    // added meanwhile, the list holds three, the first two go and the third waits for the next
    // load. The min covers a list that became shorter during the calls.
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(std::min(calls.size(), list.size())));
    if (list.empty()) callbacks.erase(it);
}

void SceneManager::OnActiveSceneChanged(Scene, Scene next) {
    auto& active = S().activeHandle;
    // Clears the record when the active scene changes by some other way than SetActiveScene. The
    // comparison ignores case, so a mere difference in case keeps the handle.
    if (active != nullptr && !Compare(active->Path(), next.path())) active.Reset();
}

const std::vector<Ref<ISceneManagerModule>>& SceneManager::Modules() {
    return S().modules;
}

Ref<WorldGraphProjectSettings> SceneManager::settings() {
    return S().settings;
}

}  // namespace Tarnwick::SceneManagement::Runtime
