#pragma once
// StateMachineBehaviour: code attached to an animator state, called in the animator's pass when the
// state is entered and left, on each update while it runs, and at each root-motion step
// (OnStateMove, only while the animator applies root motion). Behaviours belong to the
// controller's states; every animator that runs the controller calls the same instances.
#include "engine/core/type.h"

namespace Engine {

class Animator;

struct AnimatorStateInfo {
    float normalizedTime = 0.0f;
    float length = 0.0f;
    int shortNameHash = 0;
    float speed = 1.0f;
};

class StateMachineBehaviour {
    ENGINE_RECORD_POLY(StateMachineBehaviour, void, "Engine.StateMachineBehaviour", "Engine")

public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) {}
    virtual void OnStateMove(Animator&, const AnimatorStateInfo&, int) {}
};

}  // namespace Engine
