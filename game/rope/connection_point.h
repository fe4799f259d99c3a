#pragma once
// ConnectionPoint: a world point a rope end is to be attached to, kept in the local space of the
// rigid body it moves with (dynamic) or of a parent transform (static), with the rope agent and
// character found above the hit object.
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "game/rope-agents/rope_agent.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Game::Scripts::Runtime::Ropes {

struct ConnectionPoint {
    ::Engine::Vector3 LocalPoint;
    ::Engine::Ref<IRopeAgent> Agent;
    ::Engine::Ref<Characters::Character> Character;
    bool IsDynamic = false;
    ::Engine::Ref<::Engine::Rigidbody> Rigidbody;
    ::Engine::Vector3 Normal;  // not normalised
    ::Engine::Ref<::Engine::Transform> Parent;

    ConnectionPoint() = default;
    ConnectionPoint(::Engine::Vector3 worldPoint, ::Engine::Ref<::Engine::Rigidbody> rigidbody,
                    ::Engine::Ref<::Engine::Transform> parent, ::Engine::Vector3 normal,
                    ::Engine::Ref<IRopeAgent> agent, ::Engine::Ref<Characters::Character> character);

    static ConnectionPoint Static(const ::Engine::Ref<::Engine::Transform>& parent,
                                  ::Engine::Vector3 worldPosition, ::Engine::Vector3 normal);
    static ConnectionPoint Dynamic(const ::Engine::Ref<::Engine::Rigidbody>& rigidbody,
                                   ::Engine::Vector3 worldPosition, ::Engine::Vector3 normal);
    // Moved out along the unit hit normal by normalOffset; dynamic when the hit collider has a body.
    static ConnectionPoint FromHit(const ::Engine::RaycastHit& hit, float normalOffset);
    static ConnectionPoint FromObject(const ::Engine::GameObject& object);
    // The nearest active provider on target or its ancestors; none without one.
    static ::Engine::Ref<IRopeAgent> GetRopeAgent(const ::Engine::Ref<::Engine::Transform>& target,
                                                  ::Engine::Ref<Characters::Character>& character);

    // The object the point is kept relative to: the body's transform when dynamic, else Parent.
    ::Engine::Ref<::Engine::Transform> Reference() const;
    // LocalPoint back in world space (the point itself when there is no reference).
    ::Engine::Vector3 WorldPoint() const;
    bool EqualsParent(const ConnectionPoint& other) const;
};

}  // namespace Game::Scripts::Runtime::Ropes
