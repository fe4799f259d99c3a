/*
 * Gives the shared registration check the function to run, the expected name with its type, and
 * the type names described under engine/scenes.
 */
#include "engine/scenes/scene_types.h"

#include <gtest/gtest.h>

#include "engine/core/type_registration_test_util.h"
#include "engine/scenes/scene_manager.h"

namespace Engine {
namespace {

TEST(SceneTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    Testing::ExpectRegistersAll(&RegisterSceneTypes, {{"Engine.LoadSceneMode", &TypeOf<LoadSceneMode>}},
                                Testing::DescribedTypeNames("engine/scenes"));
}

}  // namespace
}  // namespace Engine
