// The scene manager's start-up: the init sequence, the start-up routine and the preloading step.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/build_list.h"
#include "engine/core/debug.h"
#include "engine/core/run_on_load.h"
#include "engine/core/text/format.h"
#include "engine/core/waits.h"
#include "studio/scene-management/linear_resolver.h"
#include "studio/scene-management/preloading_modules_manager.h"
#include "studio/scene-management/scene_management_messages.h"
#include "studio/scene-management/scene_manager.h"
#include "studio/scene-management/scene_manager_state.h"
#include "studio/scene-management/world_graph_manager.h"
#include "studio/scene-management/world_graph_project_settings.h"

namespace Tarnwick::SceneManagement::Runtime {

namespace {

using detail::S;
using ::Engine::Ref;
using EngineSceneManager = ::Engine::SceneManager;

// Module calls go over a copy: a module may not change the list under the loop.
std::vector<Ref<ISceneManagerModule>> ModulesSnapshot() {
    return S().modules;
}

std::string TextOf(const ::Engine::Object* o) {
    return o ? o->ToString() : std::string("null");
}

void CheckInBuild(const Ref<SceneHandle>& handle, std::vector<const SceneHandle*>& checked) {
    // Compared by pointer, so a handle reached through several graphs is reported at most once.
    if (handle == nullptr || std::find(checked.begin(), checked.end(), handle.Get()) != checked.end()) return;
    checked.push_back(handle.Get());
    // Handles without a build reference are passed over silently; only a referenced path missing
    // from the build list is an error. The check only logs, and start-up goes on.
    if (handle->HasReference() && ::Engine::BuildList::IndexOf(handle->Path()) < 0)
        ::Engine::Debug::LogError(
            ::Engine::Format(SceneManagementText::HandleOutsideBuild, TextOf(handle.Get()), handle->Path()),
            handle.Get());
}

void CheckGraphInBuild(const Ref<WorldGraph>& graph, std::vector<const SceneHandle*>& checked) {
    if (graph == nullptr) return;
    for (const auto& handle : graph->GetAllSceneHandles()) {
        CheckInBuild(handle, checked);
        Ref<SceneHandle> environment;
        // The environment scene belongs to the handle rather than to the graph's list, so it is
        // checked separately.
        if (handle->TryGetEnvironment(environment)) CheckInBuild(environment, checked);
    }
}

// Every handle the settings reach must name a scene of the build list: a load of one that does not
// would wait for good.
void CheckHandlesInBuild(const WorldGraphProjectSettings& settings) {
    // One list is shared by the preloading scene, the init graph and all managers' graphs, which
    // keeps the reports unique across them.
    std::vector<const SceneHandle*> checked;
    if (settings.ExecutePreloading()) CheckInBuild(settings.PreloadingScene(), checked);
    CheckGraphInBuild(settings.InitGraph(), checked);
    for (const auto& manager : settings.Managers())
        if (manager != nullptr) CheckGraphInBuild(manager->DefaultGraph(), checked);
}

}  // namespace

void SceneManager::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::AfterFirstSceneLoad, "SceneManager.Init",
                                  [] { Init(); });
}

void SceneManager::Init() {
    S().settings = WorldGraphProjectSettings::Get();
    auto current = S().settings;
    if (current == nullptr) {
        ::Engine::Debug::LogError(SceneManagementText::NoSettings, logger());
        return;
    }
    if (current->ExecutePreloading()) {
        // The cast yields null both for a missing constructor and for one that takes no purpose,
        // and the step is then skipped. It depends only on the preloading flag, so the default
        // purpose is written even when the init sequence is off.
        if (auto* setter = dynamic_cast<IPreloadingPurposeSetter*>(current->PreloadingConstructor().Get()))
            setter->SetPurpose(setter->GetDefaultPurpose());
    }
    if (current->ExecuteInitSequence()) ExecuteInitSequence();
}

void SceneManager::ExecuteInitSequence() {
    auto& s = S();
    // This method is public and can be called without Init, so it fetches the settings itself when
    // none are stored.
    if (s.settings == nullptr) s.settings = WorldGraphProjectSettings::Get();
    if (s.settings == nullptr) {
        ::Engine::Debug::LogError(SceneManagementText::NoSettings, logger());
        return;
    }
    CheckHandlesInBuild(*s.settings);
    // Settings order becomes the order of every module call and decides which module TryGetModule
    // finds first.
    for (auto& module : s.settings->GetSceneManagerModules()) s.modules.push_back(std::move(module));
    // Earlier subscriptions are dropped first; otherwise a repeated sequence would have each
    // handler called twice per event.
    if (s.loadedToken) EngineSceneManager::sceneLoaded().Remove(s.loadedToken);
    if (s.activeToken) EngineSceneManager::activeSceneChanged().Remove(s.activeToken);
    s.loadedToken = EngineSceneManager::sceneLoaded().Add(&OnSceneLoaded);
    s.activeToken = EngineSceneManager::activeSceneChanged().Add(&OnActiveSceneChanged);
    Engine::Create();
    Engine::AddDestroyHandler(&OnEngineDestroyed);
    // Comes last because the routine runs at once up to its first wait and may already load
    // scenes: the handlers, the modules and the engine object must be in place by then.
    Engine::Run(StartupRoutine());
}

void SceneManager::OnEngineDestroyed() {
    auto& s = S();
    if (s.loadedToken) EngineSceneManager::sceneLoaded().Remove(s.loadedToken);
    if (s.activeToken) EngineSceneManager::activeSceneChanged().Remove(s.activeToken);
    // Zero means not subscribed, which is what the token tests here and in ExecuteInitSequence
    // rely on.
    s.loadedToken = s.activeToken = 0;
    for (const auto& module : ModulesSnapshot())
        if (module) module->Destruct();  // a destroyed module has nothing left to shut down
}

::Engine::Routine SceneManager::StartupRoutine() {
    // A module that throws here ends the routine, so later modules get no Init and no scene is
    // loaded.
    for (const auto& module : ModulesSnapshot()) module->Init();

    std::vector<Ref<SceneHandle>> startScenes;
    // Without an init graph the list stays empty, and the modules still get all their calls.
    if (const auto settings = S().settings; settings != nullptr && settings->InitGraph() != nullptr)
        for (const auto& handle : LinearResolver::CollectScenes(settings->InitGraph(), false))
            startScenes.push_back(handle);

    // Recorded before preloading, whose single-mode load replaces these scenes. A path loaded
    // twice is listed once.
    std::vector<std::string> initiallyLoaded;
    for (const auto& path : GetLoadedScenesPaths())
        if (std::find(initiallyLoaded.begin(), initiallyLoaded.end(), path) == initiallyLoaded.end())
            initiallyLoaded.push_back(path);

    ::Engine::RoutineHandle preloading = Engine::Run(PreloadingStep());
    // When preloading is off the step has already finished, so the routine goes on without losing
    // a frame.
    co_await preloading;

    for (const auto& module : ModulesSnapshot()) module->BeforeStartScenesLoad(initiallyLoaded);

    for (std::size_t i = 0; i < startScenes.size(); ++i) {
        // Only the first start scene is skipped when loaded, so a run begun in it does not load it
        // twice. Later entries are loaded even if a copy is already there.
        if (i == 0 && GetSceneFromHandle(startScenes[i]).IsValid()) continue;
        LoadScene(startScenes[i], ::Engine::LoadSceneMode::Additive);
    }
    // Waited even when nothing was loaded, so AfterAllStartScenesLoaded always comes at least one
    // frame after BeforeStartScenesLoad.
    co_await ::Engine::NextFrame{};

    for (const auto& module : ModulesSnapshot()) module->AfterAllStartScenesLoaded();
}

::Engine::Routine SceneManager::PreloadingStep() {
    const auto settings = WorldGraphProjectSettings::Get();
    if (settings == nullptr || !settings->ExecutePreloading()) co_return;
    const Ref<SceneHandle> scene = settings->PreloadingScene();
    // If the run started in the preloading scene, both the load and the frame are skipped and the
    // chain begins at once.
    if (!GetSceneFromHandle(scene).IsValid()) {
        // Single mode removes the other scenes; this routine survives because its engine object is
        // marked DontDestroyOnLoad.
        LoadScene(scene, ::Engine::LoadSceneMode::Single);
        co_await ::Engine::NextFrame{};
    }
    co_await PreloadingModulesManager::BeginLoad(settings->PreloadingConstructor());
}

}  // namespace Tarnwick::SceneManagement::Runtime
