/*
 * Checks that calling RegisterAnimationTypes is enough to find the animation types by name.
 */
#include "engine/animation/animation_types.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/type_registration_test_util.h"

namespace Engine {
namespace {

TEST(AnimationTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    // TypeOf is passed as a function pointer, not called, so building this table does not itself
    // request the types. One name carries the ", Engine" suffix, the others do not.
    Testing::ExpectRegistersAll(
        &RegisterAnimationTypes,
        {
            {"Engine.Animator", &TypeOf<Animator>},
            {"Engine.RuntimeAnimatorController, Engine", &TypeOf<RuntimeAnimatorController>},
            {"Engine.StateMachineBehaviour", &TypeOf<StateMachineBehaviour>},
        },
        Testing::DescribedTypeNames("engine/animation"));
}

}  // namespace
}  // namespace Engine
