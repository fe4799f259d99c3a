#pragma once
// ForcesConfig: the spring of a rope segment's joint and the body settings of the segment.
#include "engine/core/ref.h"
#include "engine/core/type.h"

namespace Engine {
class Rigidbody;
class SpringJoint;
}  // namespace Engine

namespace Game::Scripts::Runtime::Ropes {

struct ForcesConfig {
    ENGINE_RECORD(ForcesConfig, void, "Game.Scripts.Runtime.Ropes.ForcesConfig", "Game.Scripts")

    float springForce = 200.0f;
    float springDamper = 50.0f;
    float segementMass = 1.0f;
    float segementDrag = 1.0f;
    float segementAngularDrag = 1.0f;

    static ForcesConfig Default() { return {}; }

    // Spring and damper to the joint; mass, drag and angular drag to the body. Either may be empty.
    void Apply(::Engine::Rigidbody* body, ::Engine::SpringJoint* joint) const;
    // t clamped to [0, 1]; every field linear.
    static ForcesConfig Lerp(const ForcesConfig& a, const ForcesConfig& b, float t);
};

}  // namespace Game::Scripts::Runtime::Ropes
