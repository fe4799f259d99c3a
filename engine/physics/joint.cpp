/*
 * Holds the settings of a joint and turns them into a Bullet joint while the physics world wants
 * one. Setters store a field and mostly call Changed, which reports to PhysicsWorld; the lifecycle
 * hooks pass enabling, disabling and destruction to the same place. Build then checks both bodies,
 * takes the start pose through Capture if none is held, lets the derived class fill in the
 * constraint through Configure and registers the result; TearDown undoes that registration. The
 * start pose sits in _context, apart from _joint, so it outlives a rebuild.
 */
#include "engine/physics/joint.h"

#include "engine/core/value_types.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/bullet_joint.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/finite_check.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace Engine {

using PhysicsConvert::Finite;
using PhysicsConvert::FromBt;
using PhysicsConvert::ToBt;

void Joint::Describe(TypeBuilder<Joint>& t) {
    t.Field("connectedBody", &Joint::_connectedBody).SerializeField();
    t.Field("anchor", &Joint::_anchor).SerializeField();
    t.Field("connectedAnchor", &Joint::_connectedAnchor).SerializeField();
    t.Field("autoConfigureConnectedAnchor", &Joint::_autoConfigureConnectedAnchor).SerializeField();
    t.Field("axis", &Joint::_axis).SerializeField();
    t.Field("breakForce", &Joint::_breakForce).SerializeField();
    t.Field("breakTorque", &Joint::_breakTorque).SerializeField();
    t.Field("enableCollision", &Joint::_enableCollision).SerializeField();
}

Joint::Joint() : _context(std::make_unique<BuildContext>()) {}

// Reports to the world once more, since a joint may be deleted after its lifecycle hooks have
// already called DestroyJoint.
Joint::~Joint() {
    PhysicsWorld::Get().DestroyJoint(this);
}

const Joint::BuildContext& Joint::Context() const {
    return *_context;
}

Rigidbody* Joint::OwnBody() const {
    GameObject* go = OwnerPtr();
    return go ? go->GetComponent<Rigidbody>().Get() : nullptr;
}

void Joint::Changed() {
    PhysicsWorld::Get().JointChanged(this);
}

// A new partner makes the stored relative pose meaningless, so the next Build captures it again.
void Joint::set_connectedBody(Ref<Rigidbody> body) {
    _connectedBody = std::move(body);
    _captured = false;
    Changed();
}

void Joint::set_anchor(Vector3 value) {
    if (PhysicsCheck::RefuseNonFinite(*this, "Joint", "anchor", Finite(value))) return;
    _anchor = value;
    // An automatic connected anchor is derived from _anchor and must be taken again; a manual one
    // stays, and so does the start pose.
    if (_autoConfigureConnectedAnchor) _captured = false;
    Changed();
}

void Joint::set_connectedAnchor(Vector3 value) {
    if (PhysicsCheck::RefuseNonFinite(*this, "Joint", "connectedAnchor", Finite(value))) return;
    _connectedAnchor = value;
    // Without this the next Capture would overwrite the value just set.
    _autoConfigureConnectedAnchor = false;
    Changed();
}

void Joint::set_autoConfigureConnectedAnchor(bool value) {
    _autoConfigureConnectedAnchor = value;
    if (value) _captured = false;
    Changed();
}

void Joint::set_axis(Vector3 value) {
    if (PhysicsCheck::RefuseNonFinite(*this, "Joint", "axis", Finite(value))) return;
    _axis = value;
    Changed();
}

void Joint::set_breakForce(float value) {
    // Only NaN is refused: infinity is the default and means the joint does not break.
    if (std::isnan(value)) return;
    _breakForce = value;
    // Written straight into the live joint, so changing a limit causes no rebuild.
    if (_joint) _joint->breakForce = value;
}

void Joint::set_breakTorque(float value) {
    if (std::isnan(value)) return;
    _breakTorque = value;
    if (_joint) _joint->breakTorque = value;
}

void Joint::set_enableCollision(bool value) {
    _enableCollision = value;
    Changed();
}

// Needs an own body, which Build checks first. For an unrotated, unscaled body at (0, 2, 0) with
// anchor (0, 0.5, 0) and no partner, the automatic connected anchor becomes the world point (0,
// 2.5, 0).
void Joint::Capture() {
    Rigidbody* own = OwnBody();
    Rigidbody* other = _connectedBody.Get();
    // A joint connected to its own body is treated as tied to the world.
    if (other == own) other = nullptr;
    Transform* t = own->TransformPtr();
    const btQuaternion bodyRot = ToBt(t->rotation());
    const btQuaternion otherRot =
        other ? ToBt(other->TransformPtr()->rotation()) : btQuaternion::getIdentity();
    _context->startWorld = bodyRot;
    _context->connectedStartWorld = otherRot;
    _context->startRelative = (otherRot.inverse() * bodyRot).normalized();
    if (_autoConfigureConnectedAnchor) {
        const Vector3 world = t->TransformPoint(_anchor);
        _connectedAnchor = other ? other->TransformPtr()->InverseTransformPoint(world) : world;
    }
    _captured = true;
}

bool Joint::Build() {
    if (_joint || _state != JointState::InWorld) return _joint != nullptr;
    Rigidbody* own = OwnBody();
    if (!own || !own->IsLive() || !own->Body()) return false;
    Rigidbody* other = _connectedBody.Get();
    if (other == own) other = nullptr;
    if (other && (!other->IsLive() || !other->Body())) return false;
    // Skipped on a plain rebuild, such as after an axis change, so the joint keeps its first rest
    // pose.
    if (!_captured) Capture();

    btRigidBody* body = own->Body();
    btRigidBody* connected = other ? other->Body() : nullptr;
    _context->body = body;
    _context->connected = connected;
    // Goes through the node's transform so that its scale counts, then back into the body's
    // simulation frame.
    _context->anchorOnBody =
        body->getWorldTransform().inverse() * ToBt(own->TransformPtr()->TransformPoint(_anchor));
    _context->anchorOnConnected = other ? connected->getWorldTransform().inverse() *
                                              ToBt(other->TransformPtr()->TransformPoint(_connectedAnchor))
                                        : ToBt(_connectedAnchor);
    // A degenerate transform can yield NaN or infinity; giving up here keeps it out of the solver.
    if (!Finite(_context->anchorOnBody) || !Finite(_context->anchorOnConnected)) return false;

    _joint = std::make_unique<BulletJoint>(body, connected);
    Configure(*_joint, *_context);
    _joint->SetAnchor(_context->anchorOnBody);
    _joint->breakForce = _breakForce;
    _joint->breakTorque = _breakTorque;
    _joint->collideConnected = _enableCollision;
    PhysicsWorld& w = PhysicsWorld::Get();
    w.Bullet().AddJoint(_joint.get());
    w._jointByBullet[_joint.get()] = this;
    // Sleeping bodies would not react to the new constraint.
    body->activate(true);
    if (connected) connected->activate(true);
    return true;
}

// The pointer is both the argument and the map key, so the joint is freed last. Calling this with
// nothing built does nothing.
void Joint::TearDown() {
    if (!_joint) return;
    PhysicsWorld& w = PhysicsWorld::Get();
    w.Bullet().RemoveJoint(_joint.get());
    w._jointByBullet.erase(_joint.get());
    _joint.reset();
}

void Joint::LifecycleAwake() {
    GameObject* go = OwnerPtr();
    if (go && !go->GetComponent<Rigidbody>()) {
        Debug::LogError("A joint needs a Rigidbody on '" + name() + "'; one was added.", this);
        go->AddComponent<Rigidbody>();
    }
}

void Joint::LifecycleEnable() {
    PhysicsWorld::Get().AddJoint(this);
}

void Joint::LifecycleDisable() {
    PhysicsWorld::Get().RemoveJoint(this);
}

// Runs when destruction is scheduled, so the joint stops holding at once and not at the end of the
// frame.
void Joint::LifecycleDestroyScheduled() {
    PhysicsWorld::Get().DestroyJoint(this);
}
void Joint::LifecycleDestroy() {
    PhysicsWorld::Get().DestroyJoint(this);
}

}  // namespace Engine
