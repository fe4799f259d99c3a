#pragma once
// MultiParentConstraint: makes a node follow a weighted blend of parent sources, after the animator.
// Held as data: the layer keeps what is set on it; weights are kept within 0..1.
#include <vector>

#include "engine/animation/weighted_transform.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type.h"

namespace Engine {

struct MultiParentConstraintData {
    ENGINE_RECORD(MultiParentConstraintData, void, "Engine.Animations.Rigging.MultiParentConstraintData",
                  "Engine")

    Ref<Transform> constrainedObject;
    std::vector<WeightedTransform> sourceObjects;
};

class MultiParentConstraint : public Behaviour {
    ENGINE_TYPE(MultiParentConstraint, Behaviour, "Engine.Animations.Rigging.MultiParentConstraint", "Engine")

public:
    float weight() const { return _weight; }
    // Clamped to 0..1; a non-finite value counts as 0.
    void set_weight(float value);

    MultiParentConstraintData& data() { return _data; }
    const MultiParentConstraintData& data() const { return _data; }

private:
    float _weight = 1.0f;
    MultiParentConstraintData _data;
};

}  // namespace Engine
