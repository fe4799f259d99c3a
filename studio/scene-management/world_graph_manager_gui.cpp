/*
 * Shows the state of the world graph on screen and logs its events. OnEnable subscribes static
 * handlers to the class-wide events of WorldGraphManager, OnDisable drops the subscriptions, and
 * each handler builds a line that Write sends to the log. OnGUI works apart from them: it calls
 * the static Try methods when a button is pressed and reads the workflows anew on each call, so
 * the labels need no event to stay current.
 */
#include "studio/scene-management/world_graph_manager_gui.h"

#include "engine/core/debug.h"
#include "engine/ui/immediate_gui.h"

namespace Tarnwick::SceneManagement::Runtime::Debug {

namespace {
using ::Engine::GUI;
using ::Engine::GUIStyle;
using Manager = ::Engine::Ref<WorldGraphManager>;
using Handle = ::Engine::Ref<SceneHandle>;

// The null case does occur: CompleteLevel raises its first event before it checks that there is a
// level handle.
std::string HandleText(const Handle& handle) {
    return handle ? handle->ToString() : std::string();
}
std::string HandleName(const Handle& handle) {
    return handle ? handle->name() : std::string();
}

// Copies of the skin's styles at the overlay's font size.
GUIStyle Sized(GUIStyle style) {
    style.fontSize = WorldGraphManagerGUI::FontSize;
    return style;
}
GUIStyle LabelStyle() {
    return Sized(GUI::skin().label);
}
GUIStyle ButtonStyle() {
    return Sized(GUI::skin().button);
}
}  // namespace

void WorldGraphManagerGUI::Write(const Manager& manager, const std::string& message) {
    ::Engine::Debug::LogFormat(::Engine::LogType::Log, ::Engine::LogOption::NoStacktrace, nullptr,
                               "<b><color=yellow>{0}</color></b>: {1}",
                               manager ? manager->name() : std::string(), message);
}

void WorldGraphManagerGUI::OnLevelBeforeLoad(Manager manager, Handle handle) {
    Write(manager, ::Engine::Format("Before level loaded. Handle {0}", HandleText(handle)));
}
void WorldGraphManagerGUI::OnLevelAfterLoad(Manager manager, Handle handle, ::Engine::Scene scene) {
    Write(manager,
          ::Engine::Format("After level loaded. Handle {0}, scene {1}", HandleText(handle), scene.name()));
}
// For a level with an environment the log runs environment before, environment after, level
// before, level after; without one only the last two appear.
void WorldGraphManagerGUI::OnEnvironmentBeforeLoad(Manager manager, Handle handle) {
    Write(manager, ::Engine::Format("Before environment loaded. Handle {0}", HandleText(handle)));
}
void WorldGraphManagerGUI::OnEnvironmentAfterLoad(Manager manager, Handle handle, ::Engine::Scene scene) {
    Write(manager, ::Engine::Format("After environment loaded. Handle {0}, scene {1}", HandleText(handle),
                                    scene.name()));
}
void WorldGraphManagerGUI::OnBeforeLevelCompletion(Manager manager, Handle handle, ::Engine::Scene scene) {
    Write(manager, ::Engine::Format("Before level completed. Handle {0}, scene {1}", HandleText(handle),
                                    scene.name()));
}
void WorldGraphManagerGUI::OnAfterLevelCompletion(Manager manager, Handle handle, ::Engine::Scene scene) {
    Write(manager,
          ::Engine::Format("After level completed. Handle {0}, scene {1}", HandleText(handle), scene.name()));
}
// Written once the reload is requested, so the line can appear even if LoadLevel then refuses.
void WorldGraphManagerGUI::OnBeforeLevelReload(Manager manager, Handle handle, ::Engine::Scene scene) {
    Write(manager,
          ::Engine::Format("Before level reload. Handle {0}, scene {1}", HandleText(handle), scene.name()));
}

void WorldGraphManagerGUI::OnEnable() {
    // Emptied first so that a repeated OnEnable does not add a second set of entries to the list.
    _subscriptions.clear();
    // Each entry keeps the event together with the token that Add returned for it. The generic
    // parameters let one lambda serve both the sinks and the full events.
    auto add = [this](auto& event, auto handler) { _subscriptions.emplace_back(event, event.Add(handler)); };
    add(WorldGraphManager::Level().BeforeLoad(), &OnLevelBeforeLoad);
    add(WorldGraphManager::Level().AfterLoad(), &OnLevelAfterLoad);
    add(WorldGraphManager::Environment().BeforeLoad(), &OnEnvironmentBeforeLoad);
    add(WorldGraphManager::Environment().AfterLoad(), &OnEnvironmentAfterLoad);
    add(WorldGraphManager::BeforeLevelCompletion(), &OnBeforeLevelCompletion);
    add(WorldGraphManager::AfterLevelCompletion(), &OnAfterLevelCompletion);
    add(WorldGraphManager::BeforeLevelReload(), &OnBeforeLevelReload);
}

void WorldGraphManagerGUI::OnDisable() {
    _subscriptions.clear();
}

void WorldGraphManagerGUI::OnGUI() {
    ::Engine::Rect rect(50.0f, 50.0f, 800.0f, 100.0f);
    // Moves down before returning, so the first control sits at y = 160, the second at 270 and the
    // eighth at 930; with a height of 100 that leaves gaps of 10. It returns the same rect each
    // time, so call it once per control.
    auto next = [&rect]() -> const ::Engine::Rect& {
        rect.y += 110.0f;
        return rect;
    };
    // The buttons act on the current manager and throw when there is none, which ends this OnGUI
    // call before the labels are reached.
    if (GUI::Button(next(), "Load next", ButtonStyle())) WorldGraphManager::TryLoadNextLevel();
    if (GUI::Button(next(), "Reload", ButtonStyle())) WorldGraphManager::TryReloadLevel();
    if (GUI::Button(next(), "Complete", ButtonStyle())) WorldGraphManager::TryCompleteLevel();
    auto& level = WorldGraphManager::Level();
    auto& environment = WorldGraphManager::Environment();
    auto sceneName = [](const WorldGraphManager::SceneWorkflow& w) {
        return w.Scene() ? w.Scene()->name() : std::string();
    };
    // During a load the scene text is empty while the handle text already names the new scene,
    // because OnBeforeLoad sets the handle and resets the scene.
    GUI::Label(next(), "Loaded level scene: " + sceneName(level), LabelStyle());
    GUI::Label(next(), "Loaded level handle: " + HandleName(level.Handle()), LabelStyle());
    GUI::Label(next(), "Loaded environment scene: " + sceneName(environment), LabelStyle());
    GUI::Label(next(), "Loaded environment handle: " + HandleName(environment.Handle()), LabelStyle());
    auto current = WorldGraphManager::CurrentManager();
    GUI::Label(next(), "Current graph manager: " + (current ? current->name() : std::string()), LabelStyle());
}

}  // namespace Tarnwick::SceneManagement::Runtime::Debug
