#include "engine/animation/animation_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_culling_mode.h"
#include "engine/animation/state_machine_behaviour.h"

namespace Engine {

void RegisterAnimationTypes() {
    (void)TypeOf<Animator>();
    (void)TypeOf<RuntimeAnimatorController>();
    (void)TypeOf<AnimatorState>();
    (void)TypeOf<AnimatorControllerParameter>();
    (void)TypeOf<AnimatorControllerParameterType>();
    (void)TypeOf<StateMachineBehaviour>();
    (void)TypeOf<AnimatorCullingMode>();
}

}  // namespace Engine
