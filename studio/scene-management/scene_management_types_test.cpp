/*
 * Checks that calling RegisterTypes is enough to find the library's types by name. The helper gets
 * the function, four sample pairs of name and type, and the names described under
 * studio/scene-management to hold the registration against.
 */
#include "studio/scene-management/scene_management_types.h"

#include <gtest/gtest.h>

#include "engine/core/type_registration_test_util.h"
#include "studio/scene-management/liner_preloading_constructor.h"
#include "studio/scene-management/scene_handle.h"
#include "studio/scene-management/world_graph_manager.h"
#include "studio/scene-management/world_graph_project_settings.h"

namespace Tarnwick::SceneManagement::Runtime {
namespace {

using ::Engine::TypeOf;

// RegisterTypes is passed as a pointer, not called first, so the helper controls when it runs.
// Each name must equal the string in the type's declaration.
TEST(SceneManagementTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    ::Engine::Testing::ExpectRegistersAll(
        &RegisterTypes,
        {
            {"Tarnwick.SceneManagement.Runtime.SceneHandle", &TypeOf<SceneHandle>},
            {"Tarnwick.SceneManagement.Runtime.WorldGraphManager", &TypeOf<WorldGraphManager>},
            {"Tarnwick.SceneManagement.Runtime.WorldGraphProjectSettings",
             &TypeOf<WorldGraphProjectSettings>},
            {"Tarnwick.Scripts.Runtime.LinerPreloadingConstructor",
             &TypeOf<::Tarnwick::Scripts::Runtime::LinerPreloadingConstructor>},
        },
        ::Engine::Testing::DescribedTypeNames("studio/scene-management"));
}

}  // namespace
}  // namespace Tarnwick::SceneManagement::Runtime
