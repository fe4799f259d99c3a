#pragma once
// Target rotations and the character set-up of configurable joints.
#include "engine/core/math/quaternion.h"
#include "engine/physics/configurable_joint.h"

namespace Tarnwick::Core::Runtime {

struct ConfigurableJointExt {
    // Drives the joint so that its body's rotation relative to the connected body (its local rotation
    // under a connected parent) becomes targetLocalRotation; startLocalRotation is that rotation when
    // the joint was made. Logs an error for a joint configured in world space, then sets the target anyway.
    static void SetTargetRotationLocal(Engine::ConfigurableJoint& joint,
                                       Engine::Quaternion targetLocalRotation,
                                       Engine::Quaternion startLocalRotation);
    // The same for the body's world rotation, for joints configured in world space; logs an error for
    // other joints, then sets the target anyway.
    static void SetTargetRotation(Engine::ConfigurableJoint& joint, Engine::Quaternion targetWorldRotation,
                                  Engine::Quaternion startWorldRotation);
    // Linear motion locked, angular motion limited, unbreakable, slerp drive with an unlimited force
    // (spring, damper and acceleration mode kept).
    static void SetupAsCharacterJoint(Engine::ConfigurableJoint& joint);
};

}  // namespace Tarnwick::Core::Runtime
