/*
 * Turns the joint's settings into a Bullet six-degree-of-freedom constraint plus a rotation drive.
 * Configure builds the constraint from frames, limits and bounciness, hands it to the BulletJoint
 * and finishes with ApplyDrive. A change that affects only the drive goes through UpdateDrive,
 * which reapplies the drive to the existing joint, while a change to the frame, motions or limits
 * calls Changed() instead. Both routes take their axes from JointFrame, so constraint and drive
 * agree on what X, Y and Z mean.
 */
#include "engine/physics/configurable_joint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/value_types.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/finite_check.h"

namespace Engine {

using PhysicsConvert::Finite;
using PhysicsConvert::ToBt;

void ConfigurableJoint::Describe(TypeBuilder<ConfigurableJoint>& t) {
    t.Field("secondaryAxis", &ConfigurableJoint::_secondaryAxis).SerializeField();
    t.Field("xMotion", &ConfigurableJoint::_xMotion).SerializeField();
    t.Field("yMotion", &ConfigurableJoint::_yMotion).SerializeField();
    t.Field("zMotion", &ConfigurableJoint::_zMotion).SerializeField();
    t.Field("angularXMotion", &ConfigurableJoint::_angularXMotion).SerializeField();
    t.Field("angularYMotion", &ConfigurableJoint::_angularYMotion).SerializeField();
    t.Field("angularZMotion", &ConfigurableJoint::_angularZMotion).SerializeField();
    t.Field("linearLimit", &ConfigurableJoint::_linearLimit).SerializeField();
    t.Field("lowAngularXLimit", &ConfigurableJoint::_lowAngularXLimit).SerializeField();
    t.Field("highAngularXLimit", &ConfigurableJoint::_highAngularXLimit).SerializeField();
    t.Field("angularYLimit", &ConfigurableJoint::_angularYLimit).SerializeField();
    t.Field("angularZLimit", &ConfigurableJoint::_angularZLimit).SerializeField();
    t.Field("linearLimitSpring", &ConfigurableJoint::_linearLimitSpring).SerializeField();
    t.Field("angularXLimitSpring", &ConfigurableJoint::_angularXLimitSpring).SerializeField();
    t.Field("angularYZLimitSpring", &ConfigurableJoint::_angularYZLimitSpring).SerializeField();
    t.Field("targetRotation", &ConfigurableJoint::_targetRotation).SerializeField();
    t.Field("rotationDriveMode", &ConfigurableJoint::_rotationDriveMode).SerializeField();
    t.Field("angularXDrive", &ConfigurableJoint::_angularXDrive).SerializeField();
    t.Field("angularYZDrive", &ConfigurableJoint::_angularYZDrive).SerializeField();
    t.Field("slerpDrive", &ConfigurableJoint::_slerpDrive).SerializeField();
    t.Field("configuredInWorldSpace", &ConfigurableJoint::_configuredInWorldSpace).SerializeField();
    t.Field("projectionMode", &ConfigurableJoint::_projectionMode).SerializeField();
    t.Field("projectionDistance", &ConfigurableJoint::_projectionDistance).SerializeField();
    t.Field("projectionAngle", &ConfigurableJoint::_projectionAngle).SerializeField();
}

void ConfigurableJoint::set_secondaryAxis(Vector3 v) {
    // A non-finite axis is dropped and the old one kept, because one NaN would spread through the
    // cross products into both constraint frames. A zero vector is accepted; JointFrame copes with
    // it.
    if (!Finite(v)) return;
    _secondaryAxis = v;
    Changed();
}

void ConfigurableJoint::set_targetRotation(Quaternion q) {
    // On refusal the previous target stays in force. The target enters only the drive's goal and
    // not the constraint frames, so UpdateDrive is enough here.
    if (PhysicsCheck::RefuseNonFinite(*this, "ConfigurableJoint", "targetRotation", Finite(q))) return;
    _targetRotation = q;
    UpdateDrive();
}

// With axis (1,0,0) and secondary axis (1,1,0), forward becomes (0,0,1) and up becomes (0,1,0):
// the part of the secondary axis that lies along the axis is removed.
Quaternion ConfigurableJoint::JointFrame() const {
    Vector3 x = axis().normalized();
    if (x.sqrMagnitude() == 0.0f) x = Vector3::right();
    Vector3 forward = Vector3::Cross(x, _secondaryAxis).normalized();
    // A zero secondary axis lands here too. The 0.9 test switches helper once x is within about
    // 26° of vertical, so the second cross product cannot vanish: x = (0,1,0) uses forward and
    // gives (1,0,0).
    if (forward.sqrMagnitude() == 0.0f) {
        // Secondary axis parallel to the axis: any perpendicular will do.
        forward = Vector3::Cross(x, std::fabs(x.y) < 0.9f ? Vector3::up() : Vector3::forward()).normalized();
    }
    const Vector3 up = Vector3::Cross(forward, x).normalized();
    return Quaternion::LookRotation(forward, up);
}

namespace {

constexpr btScalar kDeg = SIMD_PI / 180;
// Bullet's 6-DOF Y angle must stay inside ±90°.
constexpr btScalar kMaxSwingY = SIMD_HALF_PI - btScalar(0.01);

// Bullet reads equal bounds as locked and lower above upper as free. The lo and hi arguments
// matter only for Limited, and an unknown enum value ends up free.
void Range(ConfigurableJointMotion m, btScalar lo, btScalar hi, btScalar& lower, btScalar& upper) {
    switch (m) {
        case ConfigurableJointMotion::Locked:
            lower = upper = 0;
            break;
        case ConfigurableJointMotion::Limited:
            lower = lo;
            upper = hi;
            break;
        case ConfigurableJointMotion::Free:
        default:
            lower = 1;
            upper = -1;
            break;  // lower above upper: free
    }
}

DriveGains Gains(const JointDrive& d) {
    DriveGains g;
    g.spring = d.positionSpring;
    g.damper = d.positionDamper;
    g.maximumForce = std::isnan(d.maximumForce) ? 0 : d.maximumForce;
    return g;
}

}  // namespace

void ConfigurableJoint::Configure(BulletJoint& joint, const BuildContext& c) {
    const btQuaternion j = ToBt(JointFrame());
    // A world-space J is carried into the body by undoing the start rotation, so a body that
    // starts turned 90° about Y gets a frame turned -90°, which lies along the world axes.
    const btQuaternion inBody = _configuredInWorldSpace ? (c.startWorld.inverse() * j).normalized() : j;
    // Deriving the connected side from the same frame makes both frames coincide in the start
    // pose, so the joint angles begin at zero.
    const btQuaternion inConnected = (c.startRelative * inBody).normalized();
    const btTransform frameB(inBody, c.anchorOnBody);
    const btTransform frameA(inConnected, c.anchorOnConnected);
    // Without a connected body, Bullet's shared fixed body takes the A side.
    btRigidBody& a = c.connected ? *c.connected : btTypedConstraint::getFixedBody();
    auto six = std::make_unique<btGeneric6DofSpring2Constraint>(a, *c.body, frameA, frameB, RO_XYZ);

    btVector3 linLo, linHi, angLo, angHi;
    const btScalar l = std::fabs(_linearLimit.limit);
    Range(_xMotion, -l, l, linLo[0], linHi[0]);
    Range(_yMotion, -l, l, linLo[1], linHi[1]);
    Range(_zMotion, -l, l, linLo[2], linHi[2]);
    // The X limits bound the angle a target rotation about X names; the body turns the other way.
    const btScalar lowX = _lowAngularXLimit.limit * kDeg, highX = _highAngularXLimit.limit * kDeg;
    // Negating also swaps the ends: low -20° and high 50° become -50° to 20°. Taking max and min
    // gives the same range when low and high were entered the wrong way round.
    Range(_angularXMotion, -std::max(lowX, highX), -std::min(lowX, highX), angLo[0], angHi[0]);
    // Y is the middle angle of the XYZ order, hence the tighter cap: a limit of 120° becomes about
    // 89.4°.
    const btScalar y = std::min(std::fabs(_angularYLimit.limit) * kDeg, kMaxSwingY);
    const btScalar z = std::min(std::fabs(_angularZLimit.limit) * kDeg, SIMD_PI);
    Range(_angularYMotion, -y, y, angLo[1], angHi[1]);
    Range(_angularZMotion, -z, z, angLo[2], angHi[2]);
    six->setLinearLowerLimit(linLo);
    six->setLinearUpperLimit(linHi);
    six->setAngularLowerLimit(angLo);
    six->setAngularUpperLimit(angHi);
    for (int i = 0; i < 3; ++i) six->setBounce(i, _linearLimit.bounciness);
    // The X axis has one bounce value for both ends, so the larger of the two settings wins.
    six->setBounce(3, std::max(_lowAngularXLimit.bounciness, _highAngularXLimit.bounciness));
    six->setBounce(4, _angularYLimit.bounciness);
    six->setBounce(5, _angularZLimit.bounciness);
    joint.SetConstraint(std::move(six));
    ApplyDrive(joint.Drive());
}

// Pushes the complete drive state each time, so callers need not say what changed. It reads
// Context(), which must therefore be valid already when Configure runs.
void ConfigurableJoint::ApplyDrive(DriveConstraint& drive) const {
    const BuildContext& c = Context();
    const btQuaternion j = ToBt(JointFrame());
    const btQuaternion r = ToBt(_targetRotation);
    // With J as the identity, a target of 30° about X gives a turn of -30°, the same reversal that
    // Configure applies to the X limits.
    const btQuaternion turn = (j * r.inverse() * j.inverse()).normalized();
    drive.SetFrame(j, _configuredInWorldSpace);
    drive.SetGoal(_configuredInWorldSpace ? (turn * c.startWorld) : (c.startRelative * turn));
    drive.SetSplit(_rotationDriveMode == RotationDriveMode::Slerp ? DriveSplit::Slerp : DriveSplit::XYAndZ);
    drive.SetSlerp(Gains(_slerpDrive));
    drive.SetTwist(Gains(_angularXDrive));
    drive.SetSwing(Gains(_angularYZDrive));
    // A single limited or free linear axis is enough to make this false.
    const bool locked = _xMotion == ConfigurableJointMotion::Locked &&
                        _yMotion == ConfigurableJointMotion::Locked &&
                        _zMotion == ConfigurableJointMotion::Locked;
    drive.SetPivot(c.anchorOnBody, c.anchorOnConnected, locked);
}

void ConfigurableJoint::UpdateDrive() {
    BulletJoint* joint = Bullet();
    // Before the Bullet joint exists there is nothing to update; the fields keep the values until
    // Configure applies them.
    if (!joint) return;
    ApplyDrive(joint->Drive());
    // A sleeping body would not respond to the new goal, so both ends are woken.
    joint->Body()->activate(true);
    if (joint->Connected()) joint->Connected()->activate(true);
}

}  // namespace Engine
