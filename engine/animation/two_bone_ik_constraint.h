#pragma once
// TwoBoneIKConstraint: places a root-mid-tip chain so that the tip reaches a target (bent towards
// a hint), after the animator. Held as data: the layer keeps what is set on it; every weight is
// kept within 0..1 (a non-finite value counts as 0).
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type.h"

namespace Engine {

struct TwoBoneIKConstraintData {
    ENGINE_RECORD(TwoBoneIKConstraintData, void, "Engine.Animations.Rigging.TwoBoneIKConstraintData",
                  "Engine")

    Ref<Transform> root;
    Ref<Transform> mid;
    Ref<Transform> tip;
    Ref<Transform> target;
    Ref<Transform> hint;

    float targetPositionWeight() const { return _targetPositionWeight; }
    void set_targetPositionWeight(float value);
    float targetRotationWeight() const { return _targetRotationWeight; }
    void set_targetRotationWeight(float value);
    float hintWeight() const { return _hintWeight; }
    void set_hintWeight(float value);

private:
    float _targetPositionWeight = 1.0f;
    float _targetRotationWeight = 1.0f;
    float _hintWeight = 1.0f;
};

class TwoBoneIKConstraint : public Behaviour {
    ENGINE_TYPE(TwoBoneIKConstraint, Behaviour, "Engine.Animations.Rigging.TwoBoneIKConstraint", "Engine")

public:
    float weight() const { return _weight; }
    void set_weight(float value);

    TwoBoneIKConstraintData& data() { return _data; }
    const TwoBoneIKConstraintData& data() const { return _data; }

private:
    float _weight = 1.0f;
    TwoBoneIKConstraintData _data;
};

}  // namespace Engine
