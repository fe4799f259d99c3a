/*
 * Turns a world point into one stored relative to the object it sits on, so that it moves with
 * that object. The factories look up the agent and character from the target and pass them to the
 * constructor, which converts the point through Reference(). WorldPoint() converts it back through
 * the same Reference(), so both directions must agree on that choice.
 */
#include "game/rope/connection_point.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace Game::Scripts::Runtime::Ropes {

using ::Engine::Ref;
using ::Engine::Transform;
using ::Engine::Vector3;

// Members are initialised in declaration order, so IsDynamic tests the rigidbody parameter before
// the next member moves it away. Putting Rigidbody ahead of IsDynamic in the struct would break
// that.
ConnectionPoint::ConnectionPoint(Vector3 worldPoint, Ref<::Engine::Rigidbody> rigidbody,
                                 Ref<Transform> parent, Vector3 normal, Ref<IRopeAgent> agent,
                                 Ref<Characters::Character> character)
    : Agent(std::move(agent)),
      Character(std::move(character)),
      IsDynamic(static_cast<bool>(rigidbody)),
      Rigidbody(std::move(rigidbody)),
      Normal(normal),
      Parent(std::move(parent)) {
    // Reference() reads IsDynamic, Rigidbody and Parent, so it can be called only once they are
    // set.
    Ref<Transform> reference = Reference();
    LocalPoint = reference ? reference->InverseTransformPoint(worldPoint) : worldPoint;
}

ConnectionPoint ConnectionPoint::Static(const Ref<Transform>& parent, Vector3 worldPosition, Vector3 normal) {
    Ref<Characters::Character> character;
    Ref<IRopeAgent> agent = GetRopeAgent(parent, character);
    return ConnectionPoint(worldPosition, nullptr, parent, normal, agent, character);
}

ConnectionPoint ConnectionPoint::Dynamic(const Ref<::Engine::Rigidbody>& rigidbody, Vector3 worldPosition,
                                         Vector3 normal) {
    Ref<Characters::Character> character;
    Ref<IRopeAgent> agent = GetRopeAgent(rigidbody ? rigidbody->transform() : Ref<Transform>(), character);
    return ConnectionPoint(worldPosition, rigidbody, nullptr, normal, agent, character);
}

ConnectionPoint ConnectionPoint::FromHit(const ::Engine::RaycastHit& hit, float normalOffset) {
    // A normal of almost no length has no usable direction, so the point stays where it was hit.
    Vector3 offset =
        hit.normal.magnitude() < 0.00001f ? Vector3::zero() : hit.normal.normalized() * normalOffset;
    Vector3 position = hit.point + offset;
    // With a collider its attached body decides, even if that is none; hit.rigidbody counts only
    // without a collider.
    Ref<::Engine::Rigidbody> body = hit.collider ? hit.collider->attachedRigidbody() : hit.rigidbody;
    ConnectionPoint point =
        body ? Dynamic(body, position, hit.normal)
             : Static(hit.collider ? hit.collider->transform() : Ref<Transform>(), position, hit.normal);
    point.Normal = hit.normal;
    return point;
}

ConnectionPoint ConnectionPoint::FromObject(const ::Engine::GameObject& object) {
    if (auto body = object.GetComponent<::Engine::Rigidbody>())
        return Dynamic(body, body->position(), Vector3::up());
    return Static(object.transform(), object.transform()->position(), Vector3::up());
}

Ref<IRopeAgent> ConnectionPoint::GetRopeAgent(const Ref<Transform>& target,
                                              Ref<Characters::Character>& character) {
    // Cleared first, so that the early returns don't leave the caller with a character from an
    // earlier call.
    character = nullptr;
    if (!target) return {};
    Ref<IRopeAgentProvider> provider = target->GetComponentInParent<IRopeAgentProvider>();
    if (!provider) return {};
    character = provider->GetRopeCharacter();
    return provider->GetRopetAgent();
}

Ref<Transform> ConnectionPoint::Reference() const {
    // A dynamic point without a body does not fall back to Parent.
    if (IsDynamic) return Rigidbody ? Rigidbody->transform() : Ref<Transform>();
    return Parent;
}

Vector3 ConnectionPoint::WorldPoint() const {
    Ref<Transform> reference = Reference();
    return reference ? reference->TransformPoint(LocalPoint) : LocalPoint;
}

bool ConnectionPoint::EqualsParent(const ConnectionPoint& other) const {
    return Reference() == other.Reference();
}

}  // namespace Game::Scripts::Runtime::Ropes
