/*
 * Describes the settings class to the type system, so that an asset can fill the private list
 * under the key "_subSystems".
 */
#include "studio/core/sub_systems_project_settings.h"

namespace Tarnwick::Common::Runtime {

void SubSystemsProjectSettings::Describe(::Engine::TypeBuilder<SubSystemsProjectSettings>& t) {
    t.Attribute(::Tarnwick::ProjectSettings::Runtime::ProjectSettingsAttribute{"SubSystems"});
    t.Field("_subSystems", &SubSystemsProjectSettings::_subSystems).SerializeField();
}

}  // namespace Tarnwick::Common::Runtime
