#pragma once
// DebugPanelStaticBinder: resolves the static methods listed in DebugPanelProjectSettings before the
// first scene loads and caches them, with their button attributes, by panel name. A listed entry
// whose type, static method or attribute is missing throws InvalidOperationException naming it;
// the entries before it stay cached, the later ones are not resolved.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/member_info.h"
#include "studio/debug/debug_panel_button_attribute.h"
#include "studio/debug/serializable_method_info.h"

namespace Tarnwick::Core::Runtime::Debugging {

struct StaticBindedButton {
    DebugPanelButtonAttribute attribute;
    const ::Engine::MethodInfo* info = nullptr;

    // Calls the static method without arguments.
    void Invoke() const;
};

// Panel name -> its buttons in settings order; panels in first-use order.
using PanelToAttributes = std::vector<std::pair<std::string, std::vector<StaticBindedButton>>>;

// A lazy sequence: each call resolves the next entry; none at the end.
using StaticBindedButtonSequence = std::function<std::optional<StaticBindedButton>()>;

class DebugPanelStaticBinder {
public:
    static constexpr const char* RunOnLoadName = "DebugPanelStaticBinder.Init_Build";

    static void Init_Build();
    // Adds Init_Build to the engine's before-first-scene start-up step.
    static void RegisterRunOnLoad();

    // Without a loaded settings asset the sequence is empty.
    static StaticBindedButtonSequence FindAllMethods_Build();
    static void Cache(const StaticBindedButtonSequence& methods);
    static void Cache(const std::vector<StaticBindedButton>& methods);

    // The panel's list, else the list of the empty panel name, else empty; never merged.
    static const std::vector<StaticBindedButton>& GetBindingsForPanel(const std::string& panelName);
    static std::vector<SerializableMethodInfo> GetSerializableMethods();
    static const PanelToAttributes& panelToAttributes() { return Map(); }

private:
    static PanelToAttributes& Map();
    static void Append(const StaticBindedButton& button);
};

}  // namespace Tarnwick::Core::Runtime::Debugging
