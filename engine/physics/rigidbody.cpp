/*
 * Ties an engine body component to the Bullet body that simulates it. Property setters store a
 * field, push it to Bullet where Bullet has a counterpart, and wake the body; pushes are only
 * summed in _state and leave the velocity alone until a step consumes them. Bullet puts a body's
 * origin at its centre of mass while the engine places the node, so poses crossing between the two
 * add or subtract the rotated _state->com. RebuildShape derives that centre, the inertia and the
 * compound from the attached colliders, and _shapeDirty marks them as out of date. Methods that
 * depend on them call Sync first when the body is live.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/explosion.h"
#include "engine/physics/finite_check.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_state.h"
#include "engine/physics/shape_util.h"

namespace Engine {

using PhysicsConvert::Finite;
using PhysicsConvert::FromBt;
using PhysicsConvert::ToBt;

// The strings name the fields to the serializer independently of the members, so a member can be
// renamed as long as its string stays the same.
void Rigidbody::Describe(TypeBuilder<Rigidbody>& t) {
    t.Field("mass", &Rigidbody::_mass).SerializeField();
    t.Field("drag", &Rigidbody::_drag).SerializeField();
    t.Field("angularDrag", &Rigidbody::_angularDrag).SerializeField();
    t.Field("useGravity", &Rigidbody::_useGravity).SerializeField();
    t.Field("isKinematic", &Rigidbody::_isKinematic).SerializeField();
    t.Field("interpolation", &Rigidbody::_interpolation).SerializeField();
    t.Field("collisionDetectionMode", &Rigidbody::_collisionDetectionMode).SerializeField();
    t.Field("constraints", &Rigidbody::_constraints).SerializeField();
    t.Field("maxAngularVelocity", &Rigidbody::_maxAngularVelocity).SerializeField();
    t.Field("solverIterations", &Rigidbody::_solverIterations).SerializeField();
    t.Field("solverVelocityIterations", &Rigidbody::_solverVelocityIterations).SerializeField();
    t.Field("sleepThreshold", &Rigidbody::_sleepThreshold).SerializeField();
}

Rigidbody::Rigidbody() : _state(std::make_unique<State>()) {}

// Repeats the exit of the destroy callbacks for a body they did not reach; _gone makes a second
// call do nothing.
Rigidbody::~Rigidbody() {
    LeaveWorld();
}

const btVector3& Rigidbody::PreStepVelocity() const {
    return _state->preStepVelocity;
}

// Returns true when the caller must stop. The caller passes the outcome of its finiteness test as
// ok, and tests before changing any field, so refused input leaves the old state whole.
bool Rigidbody::Refuse(const char* what, bool ok) const {
    return PhysicsCheck::RefuseNonFinite(*this, "Rigidbody", what, ok);
}

// ---- Bullet body ----

void Rigidbody::EnsureBody() {
    // Creates the body once. Without a transform there is no pose to start from and _rb stays
    // null, which is why callers test _rb again after this call.
    if (_rb || !TransformPtr()) return;
    _compound = std::make_unique<btCompoundShape>(true, 0);
    // Zero mass is how Bullet recognises a body that forces cannot move. _state->inertia is kept
    // per unit mass, so it is multiplied by _mass wherever it is handed out.
    btRigidBody::btRigidBodyConstructionInfo info(
        _isKinematic ? 0 : _mass, nullptr, _compound.get(),
        _isKinematic ? btVector3(0, 0, 0) : _state->inertia * _mass);
    Vector3 p;
    Quaternion r;
    NodePose(p, r);
    const btTransform pose = BodyPoseFor(p, r);
    // With a NaN or infinite node pose the body starts at the construction info's identity
    // transform instead.
    if (Finite(pose)) info.m_startWorldTransform = pose;
    info.m_friction = btScalar(0.6);
    _rb = std::make_unique<btRigidBody>(info);
    // Lets code that holds only the Bullet object get back to this component.
    _rb->setUserPointer(this);
    // The material flag makes Bullet call the global contact-added callback for this body's
    // contacts.
    int flags = _rb->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (_isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (!_detectCollisions) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    _rb->setCollisionFlags(flags);
    // Keeps Bullet from putting a kinematic body to sleep when it rests.
    if (_isKinematic) _rb->setActivationState(DISABLE_DEACTIVATION);
    ApplyFactors();
    ApplySleepThreshold();
}

void Rigidbody::NodePose(Vector3& position, Quaternion& rotation) const {
    Transform* t = TransformPtr();
    position = t->position();
    rotation = t->rotation();
}

// The body's origin is the node position plus the rotated centre of mass. With position (0, 2, 0),
// com (0, 0.5, 0) and a half turn about z, the offset becomes (0, -0.5, 0) and the origin (0, 1.5,
// 0).
btTransform Rigidbody::BodyPoseFor(const Vector3& position, const Quaternion& rotation) const {
    const btQuaternion q = ToBt(rotation);
    return btTransform(q, ToBt(position) + btMatrix3x3(q) * _state->com);
}

// Needs _rb. The interpolation pose is set along with the current one so that nothing blends from
// the old place. The world transform goes first because setCenterOfMassTransform copies it into
// the interpolation pose of a kinematic body; that last call also recomputes the world inertia
// tensor for the new orientation.
void Rigidbody::TeleportTo(const btTransform& pose) {
    _rb->setWorldTransform(pose);
    _rb->setInterpolationWorldTransform(pose);
    _rb->setCenterOfMassTransform(pose);
    // The broadphase handle is null until the body is in a world. Renewing the box now lets
    // queries made before the next step find the body at its new place.
    if (_rb->getBroadphaseHandle()) PhysicsWorld::Get().Bullet().World().updateSingleAabb(_rb.get());
    if (!_isKinematic) _rb->activate(true);
}

void Rigidbody::Wake() {
    if (_rb && !_isKinematic) _rb->activate(true);
}

void Rigidbody::RebuildShape() {
    _shapeDirty = false;
    if (!_rb) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    // Removing from the end means no remaining child has to change its index. The compound does
    // not own its children, so the shapes survive this.
    while (_compound->getNumChildShapes() > 0)
        _compound->removeChildShapeByIndex(_compound->getNumChildShapes() - 1);
    // Ordering by id makes the child indices and the rounding of the sums below independent of the
    // order in which colliders were attached.
    std::sort(_colliders.begin(), _colliders.end(),
              [](const Collider* a, const Collider* b) { return a->_tag.id < b->_tag.id; });

    Vector3 nodePos;
    Quaternion nodeRot;
    NodePose(nodePos, nodeRot);
    if (!Finite(nodePos) || !Finite(nodeRot)) {
        // A bad transform write: keep the body where it is.
        const btTransform& t = _rb->getWorldTransform();
        nodeRot = FromBt(t.getRotation());
        // Undoes BodyPoseFor, so it needs the com the present pose was built with and must run
        // before com is recomputed below.
        nodePos = FromBt(t.getOrigin() - t.getBasis() * _state->com);
    }
    const btQuaternion q = ToBt(nodeRot);
    const btTransform node(q, ToBt(nodePos));
    // The node frame holds rotation and position without scale, so child offsets stay in world
    // units.
    const btTransform nodeInverse = node.inverse();

    // Children in the node's rotated frame, their volumes for the mass split.
    struct Child {
        btCollisionShape* shape;
        btTransform local;
        btScalar volume;
    };
    std::vector<Child> children;
    btScalar totalVolume = 0;
    btVector3 weighted(0, 0, 0);
    for (Collider* c : _colliders) {
        btCollisionShape* s = c->Shape();
        btTransform world(ToBt(c->WorldRotation()), ToBt(c->WorldCenter()));
        // A collider with a non-finite pose is placed at the node's origin, so that it cannot
        // spoil the sums for the whole body.
        if (!Finite(world)) world = node;
        const btTransform local = nodeInverse * world;
        // The floor keeps totalVolume above zero whenever there is a child, since it divides
        // below. Two shapes without volume then share the mass equally.
        const btScalar v = std::max(ShapeUtil::Volume(s), btScalar(1e-9));
        children.push_back({s, local, v});
        totalVolume += v;
        weighted += local.getOrigin() * v;
    }
    // The centre is the volume-weighted mean of the child origins: volume 1 at x = 0 and volume 3
    // at x = 4 give x = 12 / 4 = 3. A centre set by hand is left alone.
    if (!_comSet) _state->com = totalVolume > 0 ? weighted / totalVolume : btVector3(0, 0, 0);

    // Inertia about the centre of mass per unit mass; the diagonal is kept.
    btMatrix3x3 inertia;
    // A default-constructed btMatrix3x3 is uninitialised, so it has to be cleared before summing.
    inertia.setValue(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (const Child& ch : children) {
        // The shares add up to 1, which is what makes the summed inertia a value per unit mass.
        const btScalar m = ch.volume / totalVolume;
        btVector3 principal;
        ch.shape->calculateLocalInertia(m, principal);
        const btMatrix3x3 r = ch.local.getBasis();
        const btMatrix3x3 d(principal.x(), 0, 0, 0, principal.y(), 0, 0, 0, principal.z());
        // Turns the child's principal inertia from its own axes into the node's.
        inertia += r * d * r.transpose();
        const btVector3 o = ch.local.getOrigin() - _state->com;
        const btScalar oo = o.length2();
        // Parallel-axis term for a child whose origin lies o away from the centre of mass. For o =
        // (2, 0, 0) the diagonal is (0, 4, 4), and a share of 0.5 adds (0, 2, 2).
        const btMatrix3x3 shift(oo - o.x() * o.x(), -o.x() * o.y(), -o.x() * o.z(), -o.y() * o.x(),
                                oo - o.y() * o.y(), -o.y() * o.z(), -o.z() * o.x(), -o.z() * o.y(),
                                oo - o.z() * o.z());
        for (int i = 0; i < 3; ++i) inertia[i] += shift[i] * m;
    }
    // A body without colliders gets the inertia of a unit cube, (1 + 1) / 12 = 1/6 per unit mass.
    // Otherwise the floor keeps each component above zero, because AccumulateTorque divides by
    // them.
    if (children.empty())
        _state->inertia = btVector3(1, 1, 1) / btScalar(6);
    else
        _state->inertia =
            btVector3(std::max(inertia[0][0], btScalar(1e-6)), std::max(inertia[1][1], btScalar(1e-6)),
                      std::max(inertia[2][2], btScalar(1e-6)));

    // The children can be added only now, since their offsets in the compound are measured from
    // the final centre of mass.
    for (const Child& ch : children) {
        btTransform local = ch.local;
        local.setOrigin(local.getOrigin() - _state->com);
        _compound->addChildShape(local, ch.shape);
    }
    _compound->recalculateLocalAabb();
    // The node stays where it is; the body's frame follows the centre of mass.
    const btVector3 linear = _rb->getLinearVelocity(), angular = _rb->getAngularVelocity();
    const btTransform pose = BodyPoseFor(nodePos, nodeRot);
    if (Finite(pose)) {
        _rb->setWorldTransform(pose);
        _rb->setInterpolationWorldTransform(pose);
    }
    _rb->setLinearVelocity(linear);
    _rb->setAngularVelocity(angular);
    // Must follow both the new inertia and the new pose, as the world inertia tensor is computed
    // from the two.
    ApplyMassProperties();
    if (_live) {
        world.Bullet().RefreshPairs(_rb.get());
        if (_rb->getBroadphaseHandle()) world.Bullet().World().updateSingleAabb(_rb.get());
    }
}

// Hands mass and scaled inertia to Bullet. Run it after a change of _mass, of _state->inertia or
// of the kinematic state; the world tensor is refreshed here because setMassProps sets only the
// local one.
void Rigidbody::ApplyMassProperties() {
    if (!_rb) return;
    if (_isKinematic) {
        _rb->setMassProps(0, btVector3(0, 0, 0));
    } else {
        _rb->setMassProps(_mass, _state->inertia * _mass);
    }
    _rb->updateInertiaTensor();
    ApplyFactors();
}

// A factor of 0 stops forces and impulses along or about that world axis and 1 lets them through;
// FreezePositionY alone gives a linear factor of (1, 0, 1).
void Rigidbody::ApplyFactors() {
    if (!_rb) return;
    auto frozen = [this](RigidbodyConstraints f) {
        return Enum::HasFlag(_constraints, f) ? btScalar(0) : btScalar(1);
    };
    _rb->setLinearFactor(btVector3(frozen(RigidbodyConstraints::FreezePositionX),
                                   frozen(RigidbodyConstraints::FreezePositionY),
                                   frozen(RigidbodyConstraints::FreezePositionZ)));
    _rb->setAngularFactor(btVector3(frozen(RigidbodyConstraints::FreezeRotationX),
                                    frozen(RigidbodyConstraints::FreezeRotationY),
                                    frozen(RigidbodyConstraints::FreezeRotationZ)));
}

// The flag matters as well as the vector: Bullet gives a dynamic body the world's gravity when it
// is added, unless this flag is set, and would overwrite the zero. Bullet's setGravity also scales
// by the current mass, so the mass properties have to be applied first.
void Rigidbody::ApplyGravity() {
    if (!_rb) return;
    if (_useGravity && !_isKinematic) {
        _rb->setFlags(_rb->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        _rb->setGravity(PhysicsWorld::Get().Bullet().Gravity());
    } else {
        _rb->setFlags(_rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        _rb->setGravity(btVector3(0, 0, 0));
    }
}

// Needs _rb. The result is cached for the step length h; the drag setters reset the cache. The
// negated comparison also turns away a NaN step.
void Rigidbody::ApplyDamping(float h) {
    if (h == _dampingStep || !(h > 0)) return;
    _dampingStep = h;
    // Bullet scales by (1 - d)^h per step; pick d so that this is max(0, 1 - drag·h).
    auto coefficient = [h](float drag) -> btScalar {
        // With drag 5 and h = 0.02, keep is 0.9 and the coefficient 1 - 0.9^50, about 0.995;
        // Bullet's (1 - d)^0.02 then gives 0.9 again. Drag of 50 or more at that step makes keep 0
        // and stops the body.
        const double keep = std::max(0.0, 1.0 - static_cast<double>(std::max(drag, 0.0f)) * h);
        return static_cast<btScalar>(1.0 - std::pow(keep, 1.0 / h));
    };
    _rb->setDamping(coefficient(_drag), coefficient(_angularDrag));
}

void Rigidbody::ApplySleepThreshold() {
    if (!_rb) return;
    // The threshold is kinetic energy per unit mass, v² / 2, so the default 0.005 becomes a speed
    // of 0.1. Bullet gets the same number for linear and angular speed.
    const btScalar speed = std::sqrt(2 * std::max(_sleepThreshold, 0.0f));
    _rb->setSleepingThresholds(speed, speed);
}

// ---- lifecycle ----

void Rigidbody::LifecycleAwake() {
    EnsureBody();
}

void Rigidbody::LifecycleEnable() {
    // Once the body has left for good, a late enable must not put it back.
    if (_gone) return;
    PhysicsWorld::Get().AddBody(this);
}

// Leaves _gone unset, so the body can be enabled again.
void Rigidbody::LifecycleDisable() {
    PhysicsWorld::Get().RemoveBody(this);
}

// Final exit, reached from both destroy callbacks and the destructor. Only the first call has an
// effect, and the flag is set before RemoveBody so that a nested call returns at once.
void Rigidbody::LeaveWorld() {
    if (_gone) return;
    _gone = true;
    PhysicsWorld::Get().RemoveBody(this);
}

void Rigidbody::LifecycleDestroyScheduled() {
    LeaveWorld();
}
void Rigidbody::LifecycleDestroy() {
    LeaveWorld();
}

// ---- properties ----

void Rigidbody::set_mass(float value) {
    if (Refuse("mass", std::isfinite(value))) return;
    // Stays above zero because impulses are divided by the mass and Bullet takes a mass of 0 to
    // mean an immovable body.
    _mass = std::max(value, 1e-7f);
    ApplyMassProperties();
    Wake();
}

void Rigidbody::set_drag(float value) {
    if (Refuse("drag", std::isfinite(value))) return;
    _drag = std::max(value, 0.0f);
    // ApplyDamping accepts only steps above 0, so 0 can match none and forces the coefficients to
    // be recomputed.
    _dampingStep = 0;
    Wake();
}

void Rigidbody::set_angularDrag(float value) {
    if (Refuse("angularDrag", std::isfinite(value))) return;
    _angularDrag = std::max(value, 0.0f);
    _dampingStep = 0;
    Wake();
}

void Rigidbody::set_useGravity(bool value) {
    _useGravity = value;
    ApplyGravity();
    Wake();
}

// Before the body exists only the field changes, and EnsureBody reads it later. A live body is
// taken out of the world for the switch, because Bullet files a body as moving or not at the
// moment it is added.
void Rigidbody::set_isKinematic(bool value) {
    if (_isKinematic == value) return;
    _isKinematic = value;
    if (!_rb) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    const bool live = _live;
    const btTransform pose = _rb->getWorldTransform();
    if (live) world.Bullet().Remove(_rb.get());
    int flags = _rb->getCollisionFlags();
    if (value) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // Drops the motion it had, so the body does not resume its old speed when it becomes
        // dynamic again.
        _rb->setLinearVelocity(btVector3(0, 0, 0));
        _rb->setAngularVelocity(btVector3(0, 0, 0));
    } else {
        flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    _rb->setCollisionFlags(flags);
    ApplyMassProperties();
    _rb->setWorldTransform(pose);
    _rb->setInterpolationWorldTransform(pose);
    if (live) world.Bullet().AddBody(_rb.get());
    // Comes after the mass, which scales gravity, and after the add, during which Bullet may
    // assign gravity itself.
    ApplyGravity();
    // The forced call is needed because plain setActivationState refuses to leave
    // DISABLE_DEACTIVATION. For the same reason the activate call below resets the idle timer but
    // does not take that state from a kinematic body.
    _rb->forceActivationState(value ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    _rb->activate(true);
    _writeBack = false;
    if (live) world.BodyKindChanged(this);
}

void Rigidbody::set_constraints(RigidbodyConstraints value) {
    _constraints = value;
    ApplyFactors();
    Wake();
}

// Bullet still finds contacts for a body with the no-response flag, but they do not push it.
void Rigidbody::set_detectCollisions(bool value) {
    _detectCollisions = value;
    if (!_rb) return;
    int flags = _rb->getCollisionFlags();
    if (value)
        flags &= ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    else
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    _rb->setCollisionFlags(flags);
    Wake();
}

Vector3 Rigidbody::velocity() const {
    return _rb ? FromBt(_rb->getLinearVelocity()) : Vector3::zero();
}

void Rigidbody::set_velocity(Vector3 value) {
    if (Refuse("velocity", Finite(value))) return;
    EnsureBody();
    if (!_rb || _isKinematic) return;
    // The factor drops frozen axes: with FreezePositionY, (3, 4, 0) is stored as (3, 0, 0).
    _rb->setLinearVelocity(ToBt(value) * _rb->getLinearFactor());
    Wake();
}

Vector3 Rigidbody::angularVelocity() const {
    return _rb ? FromBt(_rb->getAngularVelocity()) : Vector3::zero();
}

void Rigidbody::set_angularVelocity(Vector3 value) {
    if (Refuse("angularVelocity", Finite(value))) return;
    EnsureBody();
    if (!_rb || _isKinematic) return;
    btVector3 w = ToBt(value) * _rb->getAngularFactor();
    // Shortens the vector and keeps its axis: with a limit of 7, (0, 14, 0) becomes (0, 7, 0). The
    // limit is not negative, so the length is above zero whenever it divides.
    if (w.length() > _maxAngularVelocity) w *= _maxAngularVelocity / w.length();
    _rb->setAngularVelocity(w);
    Wake();
}

void Rigidbody::set_maxAngularVelocity(float value) {
    // Infinity is accepted and means no limit; only NaN is refused.
    if (Refuse("maxAngularVelocity", !std::isnan(value))) return;
    _maxAngularVelocity = std::max(value, 0.0f);
    Wake();
}

void Rigidbody::set_solverIterations(int value) {
    _solverIterations = std::max(1, value);
    Wake();
}

void Rigidbody::set_solverVelocityIterations(int value) {
    _solverVelocityIterations = std::max(1, value);
    Wake();
}

void Rigidbody::set_sleepThreshold(float value) {
    if (Refuse("sleepThreshold", std::isfinite(value))) return;
    _sleepThreshold = std::max(value, 0.0f);
    ApplySleepThreshold();
    Wake();
}

// Takes the rotated com off the body's origin to get the node position; without a body the
// transform answers.
Vector3 Rigidbody::position() const {
    if (!_rb) return TransformPtr() ? TransformPtr()->position() : Vector3::zero();
    const btTransform& t = _rb->getWorldTransform();
    return FromBt(t.getOrigin() - t.getBasis() * _state->com);
}

void Rigidbody::set_position(Vector3 value) {
    if (Refuse("position", Finite(value))) return;
    EnsureBody();
    if (!_rb) return;
    btTransform t = _rb->getWorldTransform();
    t.setOrigin(ToBt(value) + t.getBasis() * _state->com);
    TeleportTo(t);
    // Marks the pose as set on the body, so that a kinematic body's node is written from it and
    // not the other way round.
    _writeBack = true;
}

Quaternion Rigidbody::rotation() const {
    if (!_rb) return TransformPtr() ? TransformPtr()->rotation() : Quaternion::identity();
    return FromBt(_rb->getWorldTransform().getRotation());
}

void Rigidbody::set_rotation(Quaternion value) {
    if (Refuse("rotation", Finite(value))) return;
    EnsureBody();
    if (!_rb) return;
    const btTransform& t = _rb->getWorldTransform();
    // The turn is about the node, not the centre of mass. With the node at the origin and com (0,
    // 1, 0), a half turn about z moves the body's origin from (0, 1, 0) to (0, -1, 0).
    const btVector3 node = t.getOrigin() - t.getBasis() * _state->com;
    const btQuaternion q = ToBt(value);
    TeleportTo(btTransform(q, node + btMatrix3x3(q) * _state->com));
    _writeBack = true;
}

Vector3 Rigidbody::centerOfMass() const {
    if (_live && _shapeDirty) PhysicsWorld::Get().Sync();
    return FromBt(_state->com);
}

void Rigidbody::set_centerOfMass(Vector3 value) {
    if (Refuse("centerOfMass", Finite(value))) return;
    _state->com = ToBt(value);
    // Keeps RebuildShape from replacing the value with the mean of the colliders until
    // ResetCenterOfMass is called.
    _comSet = true;
    _shapeDirty = true;
    if (_live) PhysicsWorld::Get().Sync();
    Wake();
}

void Rigidbody::ResetCenterOfMass() {
    _comSet = false;
    _shapeDirty = true;
    if (_live) PhysicsWorld::Get().Sync();
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (_live && _shapeDirty) PhysicsWorld::Get().Sync();
    if (!_rb) return position();
    return FromBt(_rb->getWorldTransform().getOrigin());
}

Vector3 Rigidbody::inertiaTensor() const {
    if (_live && _shapeDirty) PhysicsWorld::Get().Sync();
    return FromBt(_state->inertia * _mass);
}

// Stores the target only; a second call before the step replaces the first.
void Rigidbody::MovePosition(Vector3 position) {
    if (Refuse("MovePosition target", Finite(position))) return;
    _movePosition = position;
    _hasMovePosition = true;
    Wake();
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (Refuse("MoveRotation target", Finite(rotation))) return;
    _moveRotation = rotation;
    _hasMoveRotation = true;
    Wake();
}

// ---- forces ----

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (Refuse("force", Finite(force))) return;
    EnsureBody();
    if (!_rb || _isKinematic) return;
    const btVector3 f = ToBt(force);
    // The four modes reduce to two sums, a force and a velocity change. For mass 2 and a push of
    // 10, Force adds 10 and Acceleration 20 to the force, while Impulse adds 5 and VelocityChange
    // 10 to deltaV. The mass used is the one at the time of the call.
    switch (mode) {
        case ForceMode::Force:
            _state->force += f;
            break;
        case ForceMode::Acceleration:
            _state->force += f * _mass;
            break;
        case ForceMode::Impulse:
            _state->deltaV += f / _mass;
            break;
        case ForceMode::VelocityChange:
            _state->deltaV += f;
            break;
    }
    Wake();
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    if (Refuse("force", Finite(force))) return;
    AddForce(rotation() * force, mode);
}

// Needs _rb and an up-to-date inertia. The inertia is a diagonal in the body's axes, so the torque
// is turned into them, scaled component by component and turned back to world axes. With no
// rotation and inertia (1, 2, 1), an impulse of (0, 2, 0) changes the spin by (0, 1, 0).
void Rigidbody::AccumulateTorque(const btVector3& torque, ForceMode mode) {
    const btMatrix3x3 r = _rb->getWorldTransform().getBasis();
    const btVector3 inertia = _state->inertia * _mass;
    switch (mode) {
        case ForceMode::Force:
            _state->torque += torque;
            break;
        case ForceMode::Acceleration:
            _state->torque += r * ((r.transpose() * torque) * inertia);
            break;
        case ForceMode::Impulse:
            _state->deltaW += r * ((r.transpose() * torque) / inertia);
            break;
        case ForceMode::VelocityChange:
            _state->deltaW += torque;
            break;
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (Refuse("torque", Finite(torque))) return;
    EnsureBody();
    if (!_rb || _isKinematic) return;
    // Colliders changed since the last rebuild would otherwise leave the old inertia in use.
    if (_live && _shapeDirty) PhysicsWorld::Get().Sync();
    AccumulateTorque(ToBt(torque), mode);
    Wake();
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    if (Refuse("torque", Finite(torque))) return;
    AddTorque(rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (Refuse("force", Finite(force) && Finite(position))) return;
    EnsureBody();
    if (!_rb || _isKinematic) return;
    if (_live && _shapeDirty) PhysicsWorld::Get().Sync();
    AddForce(force, mode);
    // The arm runs from the centre of mass, which is the body's origin and is current thanks to
    // the Sync above. A force (0, 1, 0) applied 2 along x gives a torque of (0, 0, 2).
    const btVector3 r = ToBt(position) - _rb->getWorldTransform().getOrigin();
    AccumulateTorque(r.cross(ToBt(force)), mode);
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    if (Refuse("explosion", std::isfinite(explosionForce) && Finite(explosionPosition) &&
                                !std::isnan(explosionRadius) && std::isfinite(upwardsModifier)))
        return;
    EnsureBody();
    if (!_rb || _isKinematic) return;
    btVector3 push;
    // worldCenterOfMass brings a changed shape up to date first. When there is no push the body is
    // not woken.
    if (!ExplosionPush(ToBt(worldCenterOfMass()), explosionForce, ToBt(explosionPosition), explosionRadius,
                       upwardsModifier, push))
        return;
    AddForce(FromBt(push), mode);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    if (!_rb) return Vector3::zero();
    // Despite its name, the Bullet call wants the offset from the centre of mass in world axes; it
    // returns v + w × offset.
    return FromBt(_rb->getVelocityInLocalPoint(ToBt(worldPoint) - _rb->getWorldTransform().getOrigin()));
}

// ---- sleep ----

bool Rigidbody::IsSleeping() const {
    return _rb && !_isKinematic && !_rb->isActive();
}

void Rigidbody::Sleep() {
    if (!_rb || _isKinematic) return;
    if (_live && _shapeDirty) PhysicsWorld::Get().Sync();
    // A sleeping Bullet body keeps its stored velocity, so without this it would move on at the
    // old speed when woken.
    _rb->setLinearVelocity(btVector3(0, 0, 0));
    _rb->setAngularVelocity(btVector3(0, 0, 0));
    _rb->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (_rb && !_isKinematic) _rb->activate(true);
}

}  // namespace Engine
