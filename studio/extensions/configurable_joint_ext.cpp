/*
 * Turns a wanted rotation into the target rotation a configurable joint expects, and sets a joint
 * up to turn within limits without coming apart. The two public setters differ in the space of
 * their rotations and share one conversion. Each logs an error when the joint is configured in the
 * other space, but still sets the target.
 */
#include "studio/extensions/configurable_joint_ext.h"

#include <limits>

#include "engine/core/debug.h"
#include "engine/core/transform.h"
#include "studio/core/extension_messages.h"

namespace Tarnwick::Core::Runtime {

using Engine::Quaternion;
using Engine::Vector3;

namespace {
// J maps the joint's frame (x along the axis, y along the orthogonalised secondary axis) into the
// space the joint is configured in; the target is R seen in that frame.
void SetTargetRotationInternal(Engine::ConfigurableJoint& joint, Quaternion target, Quaternion start,
                               Engine::Space space) {
    const Vector3 right = joint.axis();
    // The second cross product drops the part of the secondary axis that lies along the axis: axis
    // (1,0,0) with secondary (1,1,0) still gives up (0,1,0). The two must not be parallel, or the
    // first product is zero and gives no direction.
    const Vector3 forward = Vector3::Cross(joint.axis(), joint.secondaryAxis()).normalized();
    const Vector3 up = Vector3::Cross(forward, right).normalized();
    const Quaternion frame = Quaternion::LookRotation(forward, up);
    // The target enters inverted, and r is the identity when target and start are equal. From an
    // identity start, a target of 30 degrees about an axis gives -30 about it.
    const Quaternion r = space == Engine::Space::World ? start * Quaternion::Inverse(target)
                                                       : Quaternion::Inverse(target) * start;
    joint.set_targetRotation(Quaternion::Inverse(frame) * r * frame);
}
}  // namespace

void ConfigurableJointExt::SetTargetRotationLocal(Engine::ConfigurableJoint& joint,
                                                  Quaternion targetLocalRotation,
                                                  Quaternion startLocalRotation) {
    if (joint.configuredInWorldSpace())
        Engine::Debug::LogError(ExtensionText::LocalTargetOnWorldJoint, &joint);
    SetTargetRotationInternal(joint, targetLocalRotation, startLocalRotation, Engine::Space::Self);
}

void ConfigurableJointExt::SetTargetRotation(Engine::ConfigurableJoint& joint, Quaternion targetWorldRotation,
                                             Quaternion startWorldRotation) {
    if (!joint.configuredInWorldSpace())
        Engine::Debug::LogError(ExtensionText::WorldTargetOnLocalJoint, &joint);
    SetTargetRotationInternal(joint, targetWorldRotation, startWorldRotation, Engine::Space::World);
}

void ConfigurableJointExt::SetupAsCharacterJoint(Engine::ConfigurableJoint& joint) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // Linear motion is locked and rotation only limited; the angular limits themselves are not set
    // here and stay as the joint has them.
    joint.set_xMotion(Engine::ConfigurableJointMotion::Locked);
    joint.set_yMotion(Engine::ConfigurableJointMotion::Locked);
    joint.set_zMotion(Engine::ConfigurableJointMotion::Locked);
    joint.set_angularXMotion(Engine::ConfigurableJointMotion::Limited);
    joint.set_angularYMotion(Engine::ConfigurableJointMotion::Limited);
    joint.set_angularZMotion(Engine::ConfigurableJointMotion::Limited);
    joint.set_breakForce(infinity);
    joint.set_breakTorque(infinity);
    // In this mode the slerp drive set below turns the joint, in place of the separate axis
    // drives.
    joint.set_rotationDriveMode(Engine::RotationDriveMode::Slerp);
    // The drive is a local copy, so it must be written back; its other settings are kept.
    Engine::JointDrive drive = joint.slerpDrive();
    drive.maximumForce = infinity;
    joint.set_slerpDrive(drive);
}

}  // namespace Tarnwick::Core::Runtime
