/*
 * Writes one set of rope forces to a segment's joint and body, and blends two sets into one. A new
 * field has to be added to Describe, Apply and Lerp alike.
 */
#include "game/rope/forces_config.h"

#include "engine/core/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/spring_joint.h"
#include "game/rope-agents/connection_config.h"

namespace Game::Scripts::Runtime::Ropes {

void ForcesConfig::Describe(::Engine::TypeBuilder<ForcesConfig>& t) {
    t.Field("springForce", &ForcesConfig::springForce).Public();
    t.Field("springDamper", &ForcesConfig::springDamper).Public();
    t.Field("segementMass", &ForcesConfig::segementMass).Public();
    t.Field("segementDrag", &ForcesConfig::segementDrag).Public();
    t.Field("segementAngularDrag", &ForcesConfig::segementAngularDrag).Public();
}

void ForcesConfig::Apply(::Engine::Rigidbody* body, ::Engine::SpringJoint* joint) const {
    if (joint) {
        joint->set_spring(springForce);
        joint->set_damper(springDamper);
    }
    if (body) {
        body->set_mass(segementMass);
        body->set_drag(segementDrag);
        body->set_angularDrag(segementAngularDrag);
    }
}

ForcesConfig ForcesConfig::Lerp(const ForcesConfig& a, const ForcesConfig& b, float t) {
    // Without the clamp a factor of -1 between masses 2 and 4 would give 0, and between springs 10
    // and 110 it would give -90.
    t = ::Engine::Mathf::Clamp01(t);
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    // Starts with the default values, so a field left out below would silently keep its default
    // instead of being blended.
    ForcesConfig r;
    r.springForce = mix(a.springForce, b.springForce);
    r.springDamper = mix(a.springDamper, b.springDamper);
    r.segementMass = mix(a.segementMass, b.segementMass);
    r.segementDrag = mix(a.segementDrag, b.segementDrag);
    r.segementAngularDrag = mix(a.segementAngularDrag, b.segementAngularDrag);
    return r;
}

}  // namespace Game::Scripts::Runtime::Ropes
