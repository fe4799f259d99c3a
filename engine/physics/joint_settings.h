#pragma once
// Value records of the joints: drives, soft limits and their springs.
#include <limits>

#include "engine/core/type.h"

namespace Engine {

struct JointDrive {
    ENGINE_RECORD(JointDrive, void, "Engine.JointDrive", "Engine")
    float positionSpring = 0.0f;
    float positionDamper = 0.0f;
    float maximumForce = std::numeric_limits<float>::max();
    bool useAcceleration = false;
};

struct SoftJointLimit {
    ENGINE_RECORD(SoftJointLimit, void, "Engine.SoftJointLimit", "Engine")
    float limit = 0.0f;  // metres for linear limits, degrees for angular ones
    float bounciness = 0.0f;
    float contactDistance = 0.0f;
};

struct SoftJointLimitSpring {
    ENGINE_RECORD(SoftJointLimitSpring, void, "Engine.SoftJointLimitSpring", "Engine")
    float spring = 0.0f;
    float damper = 0.0f;
};

}  // namespace Engine
