/*
 * Runs the level flow of a world graph. LoadLevel starts LoadRoutine, which unloads the old
 * scenes, stores the new level's GUID, loads the environment if the level has one and then the
 * level itself; the load callbacks update the workflows and the current manager. Next and previous
 * levels come from the resolver in the selector's current context, so Init has to run before they
 * can be found. Workflows, events and the running load sit in one ManagerState shared by all
 * managers, while graph, selector and progress values are members of each manager.
 */
#include "studio/scene-management/world_graph_manager.h"

#include <array>
#include <utility>

#include "engine/core/base/exceptions.h"
#include "engine/core/base/tagged_static.h"
#include "studio/scene-management/scene_management_messages.h"
#include "studio/scene-management/scene_manager.h"
#include "studio/scene-management/world_graph_project_settings.h"

namespace Tarnwick::SceneManagement::Runtime {

namespace {

using ::Engine::Ref;
using ::Engine::Scene;

struct ManagerState {
    WorldGraphManager::SceneWorkflow* level = new WorldGraphManager::SceneWorkflow();
    WorldGraphManager::SceneWorkflow* environment = new WorldGraphManager::SceneWorkflow();
    Ref<WorldGraphManager> currentManager;
    ::Engine::RoutineHandle loadingOperation;
    WorldGraphManager::HandleAndSceneEventCallback beforeLevelCompletion;
    WorldGraphManager::HandleAndSceneEventCallback afterLevelCompletion;
    WorldGraphManager::HandleAndSceneEventCallback beforeLevelReload;
};

struct StateTag;
ManagerState& M() {
    // The reset function clears the two workflows in place and does not replace them, so
    // references taken earlier from Level() and Environment() still lead to the same objects.
    return ::Engine::TaggedStatic<ManagerState, StateTag>([](ManagerState& s) {
        s.level->Reset();
        s.environment->Reset();
        s.currentManager.Reset();
        s.loadingOperation.Clear();
        s.beforeLevelCompletion.Clear();
        s.afterLevelCompletion.Clear();
        s.beforeLevelReload.Clear();
    });
}

bool UseGraphs() {
    const auto settings = SceneManager::settings();
    return settings != nullptr && settings->UseGraphs();
}

std::string GuidText(const std::optional<std::string>& guid) {
    return guid.value_or(std::string());
}

}  // namespace

void WorldGraphManager::SceneWorkflow::Reset() {
    _beforeUnload.Clear();
    _beforeLoad.Clear();
    _afterLoad.Clear();
    Clear();
    _loading = false;
}

void WorldGraphManager::References::Describe(::Engine::TypeBuilder<References>& t) {
    t.Field("NextLevelGUID", &References::NextLevelGUID).Public();
    t.Field("CompletedLevelsCount", &References::CompletedLevelsCount).Public();
    t.Field("CurrentLevelNumber", &References::CurrentLevelNumber).Public();
}

void WorldGraphManager::Describe(::Engine::TypeBuilder<WorldGraphManager>& t) {
    t.Field("_worldGraph", &WorldGraphManager::_worldGraph).SerializeField();
    t.Field("_customGraphSelector", &WorldGraphManager::_customGraphSelector).SerializeField();
    t.Field("_loadFromSave", &WorldGraphManager::_loadFromSave).SerializeField();
    t.Field("_references", &WorldGraphManager::_references).SerializeField();
}

// --- workflows ---

void WorldGraphManager::SceneWorkflow::OnBeforeLoad(const Ref<WorldGraphManager>& manager,
                                                    const Ref<SceneHandle>& handle) {
    // Handle, flag and scene change before the event goes out, so handlers see Loading() true, the
    // new handle and no scene.
    _handle = handle;
    _loading = true;
    _scene.reset();
    _beforeLoad.Raise(manager, handle);
}

void WorldGraphManager::SceneWorkflow::OnAfterLoad(const Ref<WorldGraphManager>& manager,
                                                   ::Engine::Scene scene) {
    // The flag drops before the event, so handlers already find the workflow loaded.
    _loading = false;
    _scene = scene;
    _afterLoad.Raise(manager, _handle, scene);
}

void WorldGraphManager::SceneWorkflow::OnBeforeUnload(const Ref<WorldGraphManager>& manager) {
    // Handlers can still read the handle and scene here; UnloadRoutine clears them only after the
    // unload has finished.
    _beforeUnload.Raise(manager, _handle);
}

void WorldGraphManager::SceneWorkflow::Clear() {
    _handle.Reset();
    _scene.reset();
}

bool WorldGraphManager::SceneWorkflow::MakeActive() {
    if (!Loaded()) return false;
    SceneManager::SetActiveScene(*_scene, _handle);
    return true;
}

WorldGraphManager::SceneWorkflow& WorldGraphManager::Level() {
    return *M().level;
}
WorldGraphManager::SceneWorkflow& WorldGraphManager::Environment() {
    return *M().environment;
}
Ref<WorldGraphManager> WorldGraphManager::CurrentManager() {
    return M().currentManager;
}

Ref<WorldGraphManager> WorldGraphManager::CurrentManagerWithException() {
    auto current = M().currentManager;
    if (current == nullptr) throw ::Engine::InvalidOperationException(SceneManagementText::NoCurrentManager);
    return current;
}

WorldGraphManager::HandleAndSceneEventCallback& WorldGraphManager::BeforeLevelCompletion() {
    return M().beforeLevelCompletion;
}
WorldGraphManager::HandleAndSceneEventCallback& WorldGraphManager::AfterLevelCompletion() {
    return M().afterLevelCompletion;
}
WorldGraphManager::HandleAndSceneEventCallback& WorldGraphManager::BeforeLevelReload() {
    return M().beforeLevelReload;
}

// Throws when no manager is current, despite the name. That is also the case during a level
// change, between the end of the unload and the first load callback. The other three static forms
// behave alike.
void WorldGraphManager::TryLoadNextLevel() {
    CurrentManagerWithException()->LoadNextLevel();
}
void WorldGraphManager::TryLoadPreviousLevel() {
    CurrentManagerWithException()->LoadPreviousLevel();
}
void WorldGraphManager::TryReloadLevel() {
    CurrentManagerWithException()->ReloadLevel();
}
void WorldGraphManager::TryCompleteLevel() {
    CurrentManagerWithException()->CompleteLevel();
}

// --- module ---

void WorldGraphManager::Init() {
    if (_customGraphSelector) {
        _graphSelector = _customGraphSelector;
    } else {
        if (_worldGraph == nullptr) throw ::Engine::Exception(SceneManagementText::GraphNotAssigned);
        _graphSelector = std::make_shared<DefaultWorldGraphSelector>();
    }
    _graphSelector->Init(Self());
}

// Only reports: the first start scene that the resolver knows is logged and the search ends.
// Nothing is loaded and no workflow is filled in.
void WorldGraphManager::BeforeStartScenesLoad(const std::vector<std::string>& initiallyLoadedScenesPaths) {
    if (!UseGraphs()) return;
    const auto resolver = CurrentResolver();
    if (!resolver) return;
    for (const auto& path : initiallyLoadedScenesPaths) {
        Ref<SceneHandle> handle;
        if (resolver->TryGetHandleFromScenePath(path, handle)) {
            SceneManager::Log(SceneManagementText::EntryLevelFound + ("\"" + path + "\""), this);
            return;
        }
    }
}

void WorldGraphManager::AfterAllStartScenesLoaded() {
    if (!UseGraphs() || !_loadFromSave) return;
    const auto resolver = CurrentResolver();
    if (!resolver) return;
    // An unset GUID goes to the resolver as empty text, so the resolver decides what that means; a
    // failed result loads nothing.
    const ResolveResult result = resolver->ResolveGUID(GuidText(_references.NextLevelGUID.Value()));
    if (result) LoadLevel(result.connectedHandle);
}

// Null before Init and whenever the selector has no current context, so callers test the result
// before using it.
std::shared_ptr<WorldGraphResolver> WorldGraphManager::CurrentResolver() const {
    auto context = _graphSelector ? _graphSelector->CurrentContext() : nullptr;
    return context ? context->resolver : nullptr;
}

Ref<WorldGraph> WorldGraphManager::CurrentGraph() const {
    auto context = _graphSelector ? _graphSelector->CurrentContext() : nullptr;
    return context ? context->graph : Ref<WorldGraph>();
}

// --- levels ---

bool WorldGraphManager::LoadLevel(const Ref<SceneHandle>& levelHandle) {
    auto& m = M();
    // A load that ended by failing or being stopped no longer blocks the next one.
    if (m.loadingOperation.IsRunning()) {
        SceneManager::Log("Level " + (levelHandle != nullptr ? levelHandle->Path() : std::string("null")) +
                              SceneManagementText::LevelCannotLoad,
                          this);
        return false;
    }
    // Comes after the running check: a null handle is refused with false during a load and throws
    // only when none is running.
    if (levelHandle == nullptr) throw ::Engine::ArgumentNullException("Value cannot be null.", "levelHandle");
    m.loadingOperation = SceneManager::Engine::Run(LoadRoutine(levelHandle));
    return true;
}

::Engine::Routine WorldGraphManager::LoadRoutine(Ref<SceneHandle> levelHandle) {
    const Ref<WorldGraphManager> self = Self();
    ::Engine::RoutineHandle unload = UnloadCurrentLevel();
    // The unload clears the workflows, including the handle a reload started from. The routine's
    // levelHandle is its own copy, taken by value, so it survives this step.
    co_await unload;

    // Written before the level loads, so from here on the value names the level being entered;
    // CompleteLevel later replaces it with the one that follows.
    _references.NextLevelGUID.set_Value(levelHandle->GUID());

    Ref<SceneHandle> environment;
    // The environment goes first so that it is already loaded when OnLevelLoaded picks the active
    // scene.
    if (levelHandle->TryGetEnvironment(environment)) {
        Environment().OnBeforeLoad(self, environment);
        ::Engine::Routine load = SceneManager::LoadSceneAsync(environment, ::Engine::LoadSceneMode::Additive,
                                                              [self](Scene scene, ::Engine::LoadSceneMode) {
                                                                  if (self) self->OnEnvironmentLoaded(scene);
                                                              });
        co_await load;
    }

    Level().OnBeforeLoad(self, levelHandle);
    ::Engine::Routine load = SceneManager::LoadSceneAsync(levelHandle, ::Engine::LoadSceneMode::Additive,
                                                          [self](Scene scene, ::Engine::LoadSceneMode) {
                                                              if (self) self->OnLevelLoaded(scene);
                                                          });
    co_await load;
    M().loadingOperation.Clear();
}

::Engine::RoutineHandle WorldGraphManager::UnloadCurrentLevel() {
    return SceneManager::Engine::Run(UnloadRoutine());
}

::Engine::Routine WorldGraphManager::UnloadRoutine() {
    const Ref<WorldGraphManager> self = Self();
    const std::array<SceneWorkflow*, 2> workflows{&Level(), &Environment()};
    for (SceneWorkflow* workflow : workflows) {
        // A workflow without a scene is passed over entirely: no unload event and no Clear.
        if (!workflow->Scene()) continue;
        workflow->OnBeforeUnload(self);
        ::Engine::Routine unload = SceneManager::UnloadSceneAsync(*workflow->Scene());
        co_await unload;
        workflow->Clear();
    }
    M().currentManager.Reset();
}

void WorldGraphManager::OnEnvironmentLoaded(Scene scene) {
    M().currentManager = Self();
    Environment().OnAfterLoad(Self(), scene);
}

void WorldGraphManager::OnLevelLoaded(Scene scene) {
    // Manager and level number are set before AfterLoad goes out, so its handlers read the new
    // values. The number is the completed count at load time: with 3 levels completed it becomes
    // 3, and it stays 3 when CompleteLevel raises the count to 4, until another level load.
    M().currentManager = Self();
    _references.CurrentLevelNumber.set_Value(_references.CompletedLevelsCount.Value());
    Level().OnAfterLoad(Self(), scene);
    // A loaded environment takes the active scene. When the level named none, MakeActive returns
    // false and the level scene is used instead. The switch follows the AfterLoad handlers, so
    // they run before it.
    if (!Environment().MakeActive()) Level().MakeActive();
}

// Searches from the handle held by Level(), not from the stored GUID, and hands the resolver a
// null handle when no level is set. The caller's level is overwritten in every case and is null
// after a failure. TryGetPreviousLevel works the same way.
bool WorldGraphManager::TryGetNextLevel(Ref<SceneHandle>& level) {
    const auto resolver = CurrentResolver();
    const ResolveResult result = resolver ? resolver->ResolveNext(Level().Handle()) : ResolveResult::Fail();
    level = result ? result.connectedHandle : Ref<SceneHandle>();
    return result.status;
}

bool WorldGraphManager::TryGetPreviousLevel(Ref<SceneHandle>& level) {
    const auto resolver = CurrentResolver();
    const ResolveResult result =
        resolver ? resolver->ResolvePrevious(Level().Handle()) : ResolveResult::Fail();
    level = result ? result.connectedHandle : Ref<SceneHandle>();
    return result.status;
}

// Moves on without counting the current level as completed; only CompleteLevel changes that count.
// If another load is running, LoadLevel logs the refusal and its false result is dropped here.
void WorldGraphManager::LoadNextLevel() {
    Ref<SceneHandle> next;
    if (TryGetNextLevel(next))
        LoadLevel(next);
    else
        SceneManager::Log(SceneManagementText::NextLevelNotFound, this);
}

void WorldGraphManager::LoadPreviousLevel() {
    Ref<SceneHandle> previous;
    if (TryGetPreviousLevel(previous))
        LoadLevel(previous);
    else
        SceneManager::Log(SceneManagementText::PreviousLevelNotFound, this);
}

void WorldGraphManager::ReloadLevel() {
    if (!Level().Loaded()) return;
    const Ref<SceneHandle> handle = Level().Handle();
    // The event goes out before LoadLevel decides, so handlers may hear of a reload that is then
    // refused because another load is running.
    BeforeLevelReload().Raise(Self(), handle, Level().SceneOrDefault());
    LoadLevel(handle);
}

void WorldGraphManager::CompleteLevel() {
    // Handle and scene are copied before the first event, so both events carry the same values
    // whatever the handlers do to the workflow.
    const Ref<SceneHandle> handle = Level().Handle();
    const Scene scene = Level().SceneOrDefault();
    BeforeLevelCompletion().Raise(Self(), handle, scene);
    if (handle == nullptr)
        throw ::Engine::InvalidOperationException(SceneManagementText::CompleteWithoutLevel);
    Ref<SceneHandle> next;
    // With 2 levels completed and a next level whose GUID is "b", this stores 3 and "b"; at the
    // end of the graph it stores 3 and empty text. A successful lookup with a null handle also
    // counts as no next level. Each call adds one, even when repeated for the same level.
    const std::string nextGuid = TryGetNextLevel(next) && next != nullptr ? next->GUID() : std::string();
    _references.CompletedLevelsCount.set_Value(_references.CompletedLevelsCount.Value() + 1);
    _references.NextLevelGUID.set_Value(nextGuid);
    AfterLevelCompletion().Raise(Self(), handle, scene);
}

}  // namespace Tarnwick::SceneManagement::Runtime
