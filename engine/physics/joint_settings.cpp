/*
 * Registers the joint value records with the type system, each as a value type whose fields are
 * public.
 */
#include "engine/physics/joint_settings.h"

namespace Engine {

void JointDrive::Describe(TypeBuilder<JointDrive>& t) {
    t.ValueType();
    t.Field("positionSpring", &JointDrive::positionSpring).Public();
    t.Field("positionDamper", &JointDrive::positionDamper).Public();
    // Starts at the largest finite float, so a drive has in effect no force cap until one is set.
    t.Field("maximumForce", &JointDrive::maximumForce).Public();
    t.Field("useAcceleration", &JointDrive::useAcceleration).Public();
}

void SoftJointLimit::Describe(TypeBuilder<SoftJointLimit>& t) {
    t.ValueType();
    t.Field("limit", &SoftJointLimit::limit).Public();
    t.Field("bounciness", &SoftJointLimit::bounciness).Public();
    t.Field("contactDistance", &SoftJointLimit::contactDistance).Public();
}

// Kept apart from SoftJointLimit, so a limit and its spring are set separately.
void SoftJointLimitSpring::Describe(TypeBuilder<SoftJointLimitSpring>& t) {
    t.ValueType();
    t.Field("spring", &SoftJointLimitSpring::spring).Public();
    t.Field("damper", &SoftJointLimitSpring::damper).Public();
}

}  // namespace Engine
