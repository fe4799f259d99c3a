/*
 * Holds the ordered method list that DebugPanelStaticBinder reads through Get when it builds its
 * cache.
 */
#pragma once
// DebugPanelProjectSettings: the static methods that become debug-panel buttons, in order.
#include <vector>

#include "studio/core/project_settings_asset.h"
#include "studio/debug/serializable_method_info.h"

namespace Tarnwick::Core::Runtime::Debugging {

class DebugPanelProjectSettings final
    : public ::Tarnwick::ProjectSettings::Runtime::ProjectSettingsAsset<DebugPanelProjectSettings> {
    ENGINE_TYPE(DebugPanelProjectSettings,
                ::Tarnwick::ProjectSettings::Runtime::ProjectSettingsAsset<DebugPanelProjectSettings>,
                "Tarnwick.Core.Runtime.Debugging.DebugPanelProjectSettings",
                "Tarnwick.Core.Runtime.Debugging")

public:
    const std::vector<SerializableMethodInfo>& StaticBindedMethods() const { return _staticBindedMethods; }
    // Replaces the whole list, taking it by value so a caller can move it in. Buttons already
    // cached by the binder stay as they are until Init_Build runs again.
    void set_StaticBindedMethods(std::vector<SerializableMethodInfo> methods) {
        _staticBindedMethods = std::move(methods);
    }

private:
    std::vector<SerializableMethodInfo> _staticBindedMethods;
};

}  // namespace Tarnwick::Core::Runtime::Debugging
