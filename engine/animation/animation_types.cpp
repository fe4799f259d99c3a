/*
 * Asks for the type descriptor of each animation type once, so that the types can be found by name
 * before other code has used them.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_culling_mode.h"
#include "engine/animation/multi_parent_constraint.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/animation/two_bone_ik_constraint.h"
#include "engine/animation/weighted_transform.h"
#include "engine/core/type_of.h"

namespace Engine {

// The results are discarded because only the registration that comes with the request matters. The
// registration test compares against the types described in engine/animation, so a new type there
// needs an entry here, in either form.
void RegisterAnimationTypes() {
    (void)TypeOf<Animator>();
    (void)TypeOf<RuntimeAnimatorController>();
    (void)TypeOf<AnimatorState>();
    (void)TypeOf<AnimatorControllerParameter>();
    (void)TypeOf<AnimatorControllerParameterType>();
    (void)TypeOf<StateMachineBehaviour>();
    (void)TypeOf<AnimatorCullingMode>();
    (void)TypeOf<WeightedTransform>();
    (void)TypeOf<MultiParentConstraintData>();
    (void)TypeOf<MultiParentConstraint>();
    (void)TypeOf<TwoBoneIKConstraintData>();
    (void)TypeOf<TwoBoneIKConstraint>();
    // The same registration for several types in one call; enums and interfaces go through it as
    // well as records and classes.
    RegisterTypesOf<AnimationClip, AnimationEvent, AnimationCurveBinding, IAnimationEventReceiver,
                    AnimatorOverrideController, AnimatorCondition, AnimatorConditionMode,
                    AnimatorStateTransition>();
}

}  // namespace Engine
