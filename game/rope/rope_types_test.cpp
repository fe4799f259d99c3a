/*
 * Checks that RegisterRopeTypes by itself is enough for the rope library's types to be found by
 * name.
 */
#include "game/rope/rope_types.h"

#include <gtest/gtest.h>

#include "engine/core/type_registration_test_util.h"
#include "game/rope-agents/rope_agent.h"
#include "game/rope/rope.h"
#include "game/rope/rope_pool_object.h"

namespace Game::Scripts::Runtime::Ropes {
namespace {

using ::Engine::TypeOf;

// Three names are paired with their TypeOf functions by hand; the wider list comes from
// DescribedTypeNames, so it isn't maintained here.
TEST(RopeTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    ::Engine::Testing::ExpectRegistersAll(
        &RegisterRopeTypes,
        {
            {"Game.Scripts.Runtime.Ropes.Rope", &TypeOf<Rope>},
            {"Game.Scripts.Runtime.Ropes.IRopeAgent", &TypeOf<IRopeAgent>},
            {"Game.Scripts.Runtime.Ropes.RopePoolObject", &TypeOf<RopePoolObject>},
        },
        ::Engine::Testing::DescribedTypeNames("game/rope"));
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Ropes
