#pragma once
// PhysicMaterial: friction and bounce of a collider's surface. Static and dynamic friction are
// folded into their mean; two surfaces combine by the higher-ranked mode of the pair
// (Average < Minimum < Multiply < Maximum).
#include <string>

#include "engine/core/object.h"
#include "engine/physics/physics_enums.h"

namespace Engine {

class PhysicMaterial : public Object {
    ENGINE_TYPE(PhysicMaterial, Object, "Engine.PhysicMaterial", "Engine")

public:
    PhysicMaterial() = default;
    explicit PhysicMaterial(std::string name) { set_name(std::move(name)); }

    float dynamicFriction() const { return _dynamicFriction; }
    void set_dynamicFriction(float v) { _dynamicFriction = v; }
    float staticFriction() const { return _staticFriction; }
    void set_staticFriction(float v) { _staticFriction = v; }
    float bounciness() const { return _bounciness; }
    void set_bounciness(float v) { _bounciness = v; }
    PhysicMaterialCombine frictionCombine() const { return _frictionCombine; }
    void set_frictionCombine(PhysicMaterialCombine v) { _frictionCombine = v; }
    PhysicMaterialCombine bounceCombine() const { return _bounceCombine; }
    void set_bounceCombine(PhysicMaterialCombine v) { _bounceCombine = v; }

    // The friction the solver uses for this surface alone.
    float Friction() const { return 0.5f * (_dynamicFriction + _staticFriction); }

    // Combines two values by the higher-ranked of the two modes.
    static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB);

private:
    float _dynamicFriction = 0.6f;
    float _staticFriction = 0.6f;
    float _bounciness = 0.0f;
    PhysicMaterialCombine _frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine _bounceCombine = PhysicMaterialCombine::Average;
};

}  // namespace Engine
