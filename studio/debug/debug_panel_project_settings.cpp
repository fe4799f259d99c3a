/*
 * Describes the settings asset to the engine's type system: the title "Debug Panel" and the
 * serialized list of methods.
 */
#include "studio/debug/debug_panel_project_settings.h"

namespace Tarnwick::Core::Runtime::Debugging {

void DebugPanelProjectSettings::Describe(::Engine::TypeBuilder<DebugPanelProjectSettings>& t) {
    t.Attribute(::Tarnwick::ProjectSettings::Runtime::ProjectSettingsAttribute{"Debug Panel"});
    t.Field("_staticBindedMethods", &DebugPanelProjectSettings::_staticBindedMethods).SerializeField();
}

}  // namespace Tarnwick::Core::Runtime::Debugging
