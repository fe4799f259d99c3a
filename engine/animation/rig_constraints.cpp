/*
 * Describes the fields of the rig constraint types and holds their weight setters. Each Describe
 * ties a field name to a C++ member, marking public members Public and private ones
 * SerializeField. The setters pass their value through Rigging::ClampWeight before storing it. No
 * transform is moved here: the constraints only hold data.
 */
#include "engine/animation/multi_parent_constraint.h"
#include "engine/animation/rig_weight.h"
#include "engine/animation/two_bone_ik_constraint.h"
#include "engine/animation/weighted_transform.h"

namespace Engine {

void WeightedTransform::Describe(TypeBuilder<WeightedTransform>& t) {
    t.Field("transform", &WeightedTransform::transform).Public();
    t.Field("weight", &WeightedTransform::weight).Public();
}

void MultiParentConstraintData::Describe(TypeBuilder<MultiParentConstraintData>& t) {
    t.Field("constrainedObject", &MultiParentConstraintData::constrainedObject).Public();
    t.Field("sourceObjects", &MultiParentConstraintData::sourceObjects).Public();
}

void MultiParentConstraint::Describe(TypeBuilder<MultiParentConstraint>& t) {
    t.Field("m_Weight", &MultiParentConstraint::_weight).SerializeField();
    t.Field("m_Data", &MultiParentConstraint::_data).SerializeField();
}

void MultiParentConstraint::set_weight(float value) {
    // ClampWeight tests for a finite value before it clamps: 3 becomes 1 and -0.5 becomes 0, but
    // infinity becomes 0, not 1. NaN becomes 0 too, where std::clamp alone would hand it back.
    _weight = Rigging::ClampWeight(value);
}

void TwoBoneIKConstraintData::Describe(TypeBuilder<TwoBoneIKConstraintData>& t) {
    t.Field("root", &TwoBoneIKConstraintData::root).Public();
    t.Field("mid", &TwoBoneIKConstraintData::mid).Public();
    t.Field("tip", &TwoBoneIKConstraintData::tip).Public();
    t.Field("target", &TwoBoneIKConstraintData::target).Public();
    t.Field("hint", &TwoBoneIKConstraintData::hint).Public();
    // The described name and the C++ name are separate: m_TargetPositionWeight stands for
    // _targetPositionWeight, so renaming the member need not change the described name.
    t.Field("m_TargetPositionWeight", &TwoBoneIKConstraintData::_targetPositionWeight).SerializeField();
    t.Field("m_TargetRotationWeight", &TwoBoneIKConstraintData::_targetRotationWeight).SerializeField();
    t.Field("m_HintWeight", &TwoBoneIKConstraintData::_hintWeight).SerializeField();
}

void TwoBoneIKConstraintData::set_targetPositionWeight(float value) {
    _targetPositionWeight = Rigging::ClampWeight(value);
}
void TwoBoneIKConstraintData::set_targetRotationWeight(float value) {
    _targetRotationWeight = Rigging::ClampWeight(value);
}
void TwoBoneIKConstraintData::set_hintWeight(float value) {
    _hintWeight = Rigging::ClampWeight(value);
}

void TwoBoneIKConstraint::Describe(TypeBuilder<TwoBoneIKConstraint>& t) {
    t.Field("m_Weight", &TwoBoneIKConstraint::_weight).SerializeField();
    t.Field("m_Data", &TwoBoneIKConstraint::_data).SerializeField();
}

void TwoBoneIKConstraint::set_weight(float value) {
    _weight = Rigging::ClampWeight(value);
}

}  // namespace Engine
