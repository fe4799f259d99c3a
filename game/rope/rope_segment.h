#pragma once
// RopeSegment: one small body of a rope's chain. Its joint links it to the previous segment (the
// start segment's to anchor A); the segment that holds anchor B gets a second joint on demand.
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/spring_joint.h"

namespace Game::Scripts::Runtime::Ropes {

class RopeSegment : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(RopeSegment, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Ropes.RopeSegment",
                "Game.Scripts")

public:
    // Takes the body and joint of its object when they were not set.
    void Awake() override;

    // Taken from the object on first use when not set (a segment may be used before its Awake).
    const ::Engine::Ref<::Engine::Rigidbody>& Rigidbody() const;
    const ::Engine::Ref<::Engine::SpringJoint>& Joint() const;
    const ::Engine::Ref<::Engine::SpringJoint>& LastJoint() const { return _lastJoint; }

    // Manual connected anchor, joint anchor = localAnchor, connected body = body (may be none).
    void Connect(const ::Engine::Ref<::Engine::Rigidbody>& body, ::Engine::Vector3 localAnchor);
    void ConnectToLastJoint(const ::Engine::Ref<::Engine::Rigidbody>& body, ::Engine::Vector3 localAnchor);

private:
    static void ConnectJoint(::Engine::SpringJoint& joint, const ::Engine::Ref<::Engine::Rigidbody>& body,
                             ::Engine::Vector3 localAnchor);

    mutable ::Engine::Ref<::Engine::Rigidbody> _rigidbody;
    mutable ::Engine::Ref<::Engine::SpringJoint> _joint;
    ::Engine::Ref<::Engine::SpringJoint> _lastJoint;
};

}  // namespace Game::Scripts::Runtime::Ropes
