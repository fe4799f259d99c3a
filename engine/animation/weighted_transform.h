#pragma once
// WeightedTransform: a source node of a rig constraint and its blend weight (0..1).
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type.h"

namespace Engine {

struct WeightedTransform {
    ENGINE_RECORD(WeightedTransform, void, "Engine.Animations.Rigging.WeightedTransform", "Engine")

    Ref<Transform> transform;
    float weight = 0.0f;
};

}  // namespace Engine
