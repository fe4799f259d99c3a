/*
 * Lists the serialized fields of a physic material and computes the combined friction or bounce
 * value of two surfaces.
 */
#include "engine/physics/physic_material.h"

#include <algorithm>

namespace Engine {

void PhysicMaterial::Describe(TypeBuilder<PhysicMaterial>& t) {
    t.Field("dynamicFriction", &PhysicMaterial::_dynamicFriction).SerializeField();
    t.Field("staticFriction", &PhysicMaterial::_staticFriction).SerializeField();
    t.Field("bounciness", &PhysicMaterial::_bounciness).SerializeField();
    t.Field("frictionCombine", &PhysicMaterial::_frictionCombine).SerializeField();
    t.Field("bounceCombine", &PhysicMaterial::_bounceCombine).SerializeField();
}

float PhysicMaterial::Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
    // The enum's numeric order is the ranking, so max picks the winning mode whichever side holds
    // it: Multiply (2) against Minimum (1) on 0.2 and 0.8 gives 0.16. Renumbering the enum changes
    // contact behaviour.
    switch (std::max(modeA, modeB)) {
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
        case PhysicMaterialCombine::Average:
        default:
            return 0.5f * (a + b);
    }
}

}  // namespace Engine
