/*
 * Turns the method entries of the project settings into callable buttons, grouped by panel name.
 * Init_Build pulls a lazy sequence, in which Resolve checks one entry at a time, and Append files
 * each result in a single process-wide map. GetBindingsForPanel reads that map, and
 * GetSerializableMethods turns it back into entries. Each Cache call starts by clearing the map,
 * so references handed out by GetBindingsForPanel must not be kept across it.
 */
#include "studio/debug/debug_panel_static_binder.h"

#include <memory>

#include "engine/core/base/exceptions.h"
#include "engine/core/base/tagged_static.h"
#include "engine/core/run_on_load.h"
#include "engine/core/type.h"
#include "studio/debug/debug_panel_project_settings.h"

namespace Tarnwick::Core::Runtime::Debugging {

namespace {

std::string Describe(const SerializableMethodInfo& m) {
    return m.type + "," + m.assembly + " " + m.method;
}

// Checks in turn the type, a static method of that name, an empty parameter list and the button
// attribute; the first check that fails throws with the entry's text.
StaticBindedButton Resolve(const SerializableMethodInfo& entry) {
    const ::Engine::Type* type = ::Engine::Type::Find(entry.type + "," + entry.assembly);
    if (!type)
        throw ::Engine::InvalidOperationException("Static debug button type not found: " + Describe(entry));
    const ::Engine::MethodInfo* found = nullptr;
    for (const ::Engine::MethodInfo* m : type->Methods()) {
        // Only methods declared by the type itself count, so an inherited one of the same name is
        // passed over.
        if (m->IsStatic() && m->Name() == entry.method && m->DeclaringType() == type) {
            found = m;
            break;
        }
    }
    if (!found)
        throw ::Engine::InvalidOperationException("Static debug button method not found: " + Describe(entry));
    if (found->ParameterCount() != 0)
        throw ::Engine::InvalidOperationException("Static debug button method takes arguments: " +
                                                  Describe(entry));
    const auto* attribute = found->Attribute<DebugPanelButtonAttribute>();
    if (!attribute)
        throw ::Engine::InvalidOperationException("Static debug button attribute not found: " +
                                                  Describe(entry));
    return StaticBindedButton{*attribute, found};
}

}  // namespace

void StaticBindedButton::Invoke() const {
    if (!info) throw ::Engine::NullReferenceException("Static debug button has no method");
    info->Invoke(::Engine::Instance{});
}

PanelToAttributes& DebugPanelStaticBinder::Map() {
    // The local tag type gives this map a static slot of its own.
    struct MapTag;
    return ::Engine::TaggedStatic<PanelToAttributes, MapTag>();
}

void DebugPanelStaticBinder::Init_Build() {
    Cache(FindAllMethods_Build());
}

void DebugPanelStaticBinder::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::BeforeFirstSceneLoad, RunOnLoadName,
                                  &DebugPanelStaticBinder::Init_Build);
}

StaticBindedButtonSequence DebugPanelStaticBinder::FindAllMethods_Build() {
    auto settings = DebugPanelProjectSettings::Get();
    auto entries = std::make_shared<std::vector<SerializableMethodInfo>>();
    // Works on a copy, so changing the settings does not affect a sequence already handed out.
    if (settings) *entries = settings->StaticBindedMethods();
    // The position is shared, so copies of the returned function continue one another instead of
    // starting over.
    auto next = std::make_shared<std::size_t>(0);
    return [entries, next]() -> std::optional<StaticBindedButton> {
        if (*next >= entries->size()) return std::nullopt;
        // The position advances before Resolve runs, so a call after a throwing entry goes on with
        // the one behind it.
        return Resolve((*entries)[(*next)++]);
    };
}

void DebugPanelStaticBinder::Append(const StaticBindedButton& button) {
    auto& map = Map();
    // A linear search over a vector keeps panels in the order of their first button, which a
    // sorted map would lose.
    for (auto& [panel, list] : map) {
        if (panel == button.attribute.debugPanelName) {
            list.push_back(button);
            return;
        }
    }
    map.emplace_back(button.attribute.debugPanelName, std::vector<StaticBindedButton>{button});
}

void DebugPanelStaticBinder::Cache(const StaticBindedButtonSequence& methods) {
    // Cleared before anything is resolved: if an entry throws, the map holds just the entries
    // ahead of it and nothing from an earlier run.
    Map().clear();
    if (!methods) return;
    while (auto button = methods()) Append(*button);
}

void DebugPanelStaticBinder::Cache(const std::vector<StaticBindedButton>& methods) {
    Map().clear();
    for (const auto& button : methods) Append(button);
}

const std::vector<StaticBindedButton>& DebugPanelStaticBinder::GetBindingsForPanel(
    const std::string& panelName) {
    static const std::vector<StaticBindedButton> empty;
    const auto& map = Map();
    for (const auto& [panel, list] : map)
        if (panel == panelName) return list;
    // Reached only when the panel has no list of its own. The empty name stands for buttons of any
    // panel.
    for (const auto& [panel, list] : map)
        if (panel.empty()) return list;
    return empty;
}

std::vector<SerializableMethodInfo> DebugPanelStaticBinder::GetSerializableMethods() {
    std::vector<SerializableMethodInfo> result;
    for (const auto& [panel, list] : Map()) {
        for (const auto& button : list) {
            // Buttons handed to Cache directly may lack a method, and such a button has nothing to
            // save.
            if (!button.info) continue;
            const ::Engine::Type* type = button.info->DeclaringType();
            result.push_back(SerializableMethodInfo{type->Module(), type->FullName(), button.info->Name()});
        }
    }
    return result;
}

}  // namespace Tarnwick::Core::Runtime::Debugging
