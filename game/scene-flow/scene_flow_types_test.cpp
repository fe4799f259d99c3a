/*
 * Checks that RegisterSceneFlowTypes by itself makes the scene-flow library's types findable by
 * name.
 */
#include "game/scene-flow/scene_flow_types.h"

#include <gtest/gtest.h>

#include "engine/core/type_registration_test_util.h"
#include "game/scene-flow/boss_marker.h"
#include "game/scene-flow/serialization_binder.h"

namespace Game::Scripts::Runtime {
namespace {

// Two types are paired with their TypeOf functions; DescribedTypeNames supplies the names for the
// whole game/scene-flow folder.
TEST(SceneFlowTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    ::Engine::Testing::ExpectRegistersAll(
        &RegisterSceneFlowTypes,
        {{"Game.Scripts.Runtime.Saving.SerializationBinder", &::Engine::TypeOf<Saving::SerializationBinder>},
         {"Game.Scripts.Runtime.SceneHandles.BossMarker", &::Engine::TypeOf<SceneHandles::BossMarker>}},
        ::Engine::Testing::DescribedTypeNames("game/scene-flow"));
}

}  // namespace
}  // namespace Game::Scripts::Runtime
