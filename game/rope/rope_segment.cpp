/*
 * Finds or creates the spring joints of one chain link and attaches them to bodies. Both connect
 * methods end in ConnectJoint, so the two joints are set up alike.
 */
#include "game/rope/rope_segment.h"

#include "engine/core/game_object.h"

namespace Game::Scripts::Runtime::Ropes {

void RopeSegment::Describe(::Engine::TypeBuilder<RopeSegment>& t) {
    t.Field("_rigidbody", &RopeSegment::_rigidbody).SerializeField();
    t.Field("_joint", &RopeSegment::_joint).SerializeField();
    t.Field("_lastJoint", &RopeSegment::_lastJoint).SerializeField();
}

void RopeSegment::Awake() {
    Rigidbody();
    Joint();
}

const ::Engine::Ref<::Engine::Rigidbody>& RopeSegment::Rigidbody() const {
    if (!_rigidbody) _rigidbody = GetComponent<::Engine::Rigidbody>();
    return _rigidbody;
}

const ::Engine::Ref<::Engine::SpringJoint>& RopeSegment::Joint() const {
    if (!_joint) _joint = GetComponent<::Engine::SpringJoint>();
    return _joint;
}

void RopeSegment::ConnectJoint(::Engine::SpringJoint& joint, const ::Engine::Ref<::Engine::Rigidbody>& body,
                               ::Engine::Vector3 localAnchor) {
    joint.set_autoConfigureConnectedAnchor(false);
    joint.set_anchor(localAnchor);
    joint.set_connectedBody(body);
}

void RopeSegment::Connect(const ::Engine::Ref<::Engine::Rigidbody>& body, ::Engine::Vector3 localAnchor) {
    // Joint() also fills _joint from the object, so a new joint is added only if the object has
    // none, and _joint is set on the next line.
    if (!Joint()) _joint = gameObject()->AddComponent<::Engine::SpringJoint>();
    ConnectJoint(*_joint, body, localAnchor);
}

void RopeSegment::ConnectToLastJoint(const ::Engine::Ref<::Engine::Rigidbody>& body,
                                     ::Engine::Vector3 localAnchor) {
    // There is no component lookup here, because it could find the joint that already links to the
    // previous segment.
    if (!_lastJoint) _lastJoint = gameObject()->AddComponent<::Engine::SpringJoint>();
    ConnectJoint(*_lastJoint, body, localAnchor);
}

}  // namespace Game::Scripts::Runtime::Ropes
