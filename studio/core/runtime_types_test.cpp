#include "studio/core/runtime_types.h"

#include <gtest/gtest.h>

#include "engine/core/type_registration_test_util.h"
#include "studio/core/guid_field.h"
#include "studio/core/project_settings_asset.h"
#include "studio/core/serializable_type.h"
#include "studio/core/service_locator.h"
#include "studio/core/stat_modifier.h"
#include "studio/core/static_player_loop.h"
#include "studio/core/sub_systems_project_settings.h"
#include "studio/core/sub_systems_updater.h"

namespace Tarnwick::Core::Runtime {
namespace {

using ::Engine::TypeOf;
namespace Common = ::Tarnwick::Common::Runtime;

TEST(RuntimeTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    ::Engine::Testing::ExpectRegistersAll(
        &RegisterTypes,
        {
            {"Tarnwick.Core.Runtime.SerializableType", &TypeOf<SerializableType>},
            {"Tarnwick.Core.Runtime.GUIDField, Tarnwick.Core.Runtime", &TypeOf<GUIDField>},
            {"Tarnwick.Core.Runtime.ServiceLocatorPattern.ServiceLocator",
             &TypeOf<ServiceLocatorPattern::ServiceLocator>},
            {"Tarnwick.Common.Runtime.StatModifier+Type", &TypeOf<Common::StatModifier::Type>},
            {"Tarnwick.Common.Runtime.SubSystemsProjectSettings", &TypeOf<Common::SubSystemsProjectSettings>},
            {"Tarnwick.Common.Runtime.SubSystemsInitializer+Updater",
             &TypeOf<Common::SubSystemsInitializer::Updater>},
            {"Tarnwick.ProjectSettings.Runtime.ProjectSettingsAsset",
             &TypeOf<::Tarnwick::ProjectSettings::Runtime::ProjectSettingsAsset<void>>},
            {"Dovecrest.Core.Runtime.StaticPlayerLoop+RunAfterPhysicsUpdate",
             &TypeOf<::Dovecrest::Core::Runtime::StaticPlayerLoop::RunAfterPhysicsUpdate>},
        },
        ::Engine::Testing::DescribedTypeNames("studio/core"));
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime
