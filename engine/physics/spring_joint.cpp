/*
 * Carries the joint's serialized spring settings into the Bullet-side spring. Configure hands over
 * anchors and settings when a joint is built, while the setters go through SetDriveValue and
 * UpdateDrive to change a live one.
 */
#include "engine/physics/spring_joint.h"
#include "engine/physics/bullet_world.h"

#include <cmath>

namespace Engine {

void SpringJoint::Describe(TypeBuilder<SpringJoint>& t) {
    t.Field("spring", &SpringJoint::_spring).SerializeField();
    t.Field("damper", &SpringJoint::_damper).SerializeField();
    t.Field("minDistance", &SpringJoint::_minDistance).SerializeField();
    t.Field("maxDistance", &SpringJoint::_maxDistance).SerializeField();
    t.Field("tolerance", &SpringJoint::_tolerance).SerializeField();
}

void SpringJoint::SetDriveValue(float& field, float v) {
    // Returning before the store keeps the previous value and leaves the live joint untouched.
    if (!std::isfinite(v)) return;
    field = v;
    UpdateDrive();
}

void SpringJoint::Configure(BulletJoint& joint, const BuildContext& c) {
    SpringConstraint& s = joint.Spring();
    s.SetAnchors(c.anchorOnBody, c.anchorOnConnected);
    s.SetSpring(_spring, _damper);
    s.SetLimits(_minDistance, _maxDistance, _tolerance);
}

void SpringJoint::UpdateDrive() {
    BulletJoint* j = Bullet();
    // With no live spring, the new value simply waits in its field for Configure.
    if (!j || !j->SpringIfAny()) return;
    j->Spring().SetSpring(_spring, _damper);
    j->Spring().SetLimits(_minDistance, _maxDistance, _tolerance);
    // SpringConstraint::Apply does nothing while both bodies sleep, so they are woken to respond
    // to the change.
    j->Body()->activate(true);
    if (j->Connected()) j->Connected()->activate(true);
}

}  // namespace Engine
