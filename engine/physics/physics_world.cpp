/*
 * Mirrors scene colliders, bodies and joints into a Bullet world, advances it in fixed steps and
 * passes contacts and joint breaks on to scripts. Membership calls do the urgent part at once and
 * leave the rest to dirty flags, which Sync settles in a fixed order: attachments, moved
 * colliders, compound shapes, body poses, parent-first sorting, joints. Simulate runs Sync,
 * applies queued moves and forces, steps, writes poses back and queues events, which
 * DeliverCallbacks later empties. Transform versions are the shared signal: one that differs from
 * the last seen means a move from outside, so the world's own writes must be followed by recording
 * the new version.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/base/tagged_static.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/player_loop.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/joint.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_state.h"
#include "engine/physics/shape_util.h"

namespace Engine {

using PhysicsConvert::FromBt;
using PhysicsConvert::ToBt;

namespace {

// Finds the collider behind one side of a contact. The wrapper's shape is the leaf Bullet is
// testing, so for a compound it is the child. An untagged leaf, such as a single triangle of a
// mesh, falls back to the object's own shape; a compound is refused there because it stands for
// several colliders at once.
const Collider* ColliderOfWrapper(const btCollisionObjectWrapper* w) {
    const ColliderTag* tag = TagOf(w->getCollisionShape());
    if (!tag) {
        const btCollisionShape* own = w->getCollisionObject()->getCollisionShape();
        if (own && !own->isCompound()) tag = TagOf(own);
    }
    return tag ? static_cast<const Collider*>(tag->user) : nullptr;
}

// Per-collider materials: the child pair's friction and bounce, combined.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                      const btCollisionObjectWrapper* w1, int, int) {
    const Collider* c0 = ColliderOfWrapper(w0);
    const Collider* c1 = ColliderOfWrapper(w1);
    // With either side unknown, the combined values Bullet has already put in the point stay as
    // they are.
    if (!c0 || !c1) return false;
    cp.m_combinedFriction =
        PhysicMaterial::Combine(c0->Friction(), c0->FrictionCombine(), c1->Friction(), c1->FrictionCombine());
    cp.m_combinedRestitution =
        PhysicMaterial::Combine(c0->Bounciness(), c0->BounceCombine(), c1->Bounciness(), c1->BounceCombine());
    return true;
}

// Gives a pair the same key whichever way round it comes: (7, 3) and (3, 7) both yield 3 in the
// high half and 7 in the low half. Casting through uint32 first keeps a negative id from
// sign-extending into the other half. RemoveCollider takes keys apart again and relies on this
// layout.
std::uint64_t PairKey(int a, int b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
}

// GatherEvents uses this to avoid queuing events that nobody would hear.
bool HasScripts(const GameObject* go) {
    if (!go) return false;
    for (std::size_t i = 0; i < go->ComponentCount(); ++i)
        if (dynamic_cast<ScriptBehaviour*>(go->ComponentAt(i))) return true;
    return false;
}

// Objects that hear about a collider: its own, then its body's when different.
void Receivers(const Collider* c, const Rigidbody* body, std::vector<Ref<ScriptBehaviour>>& out) {
    // Callers reuse one vector across events, so the last event's receivers must go first.
    out.clear();
    auto add = [&out](const GameObject* go) {
        if (!go) return;
        for (std::size_t i = 0; i < go->ComponentCount(); ++i)
            if (auto* s = dynamic_cast<ScriptBehaviour*>(go->ComponentAt(i))) out.emplace_back(s);
    };
    const GameObject* own = c->OwnerPtr();
    add(own);
    // Without the comparison, scripts on an object holding both collider and body would hear the
    // same event twice.
    if (body && body->OwnerPtr() != own) add(body->OwnerPtr());
}

// Rechecks each script just before its call, because a callback earlier in the list may have
// destroyed a later one. Scripts that have not awoken are passed over.
template <class F>
void Call(const std::vector<Ref<ScriptBehaviour>>& receivers, F&& f) {
    for (const auto& r : receivers) {
        ScriptBehaviour* s = r.Get();
        if (!s || s->IsDestroyDue() || !s->IsAwoken()) continue;
        Lifecycle::detail::Guarded(s, [&] { f(*s); });
    }
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    struct WorldTag;
    return TaggedStatic<PhysicsWorld, WorldTag>(
        [] { return new PhysicsWorld(); }, [](PhysicsWorld& w) { w.Reset(); },
        [](PhysicsWorld&) {
            // autoSimulation is read at each step, so it can be switched at run time. The
            // callbacks step does not depend on it: events from a Simulate call made by hand are
            // still delivered there.
            PlayerLoop::SetEngineCallback<PlayerLoop::FixedStep::PhysicsSimulation>([] {
                PhysicsWorld& pw = PhysicsWorld::Get();
                if (pw.autoSimulation) pw.Simulate(Time::fixedDeltaTime());
            });
            PlayerLoop::SetEngineCallback<PlayerLoop::FixedStep::PhysicsCallbacks>(
                [] { PhysicsWorld::Get().DeliverCallbacks(); });
        });
}

// One contact event held between the step and its delivery. Colliders and bodies are kept as Refs
// because they may be destroyed in between, and the velocities are copies from before the solver
// changed them.
struct PhysicsWorld::PendingContact {
    int phase = 0;  // 0 enter, 1 stay, 2 exit
    bool trigger = false;
    Ref<Collider> a, b;
    Ref<Rigidbody> bodyA, bodyB;
    std::vector<ContactSample> contacts;  // normals from b towards a
    btVector3 impulse{0, 0, 0};           // on a
    btVector3 velocityA{0, 0, 0}, velocityB{0, 0, 0};
};

PhysicsWorld::PhysicsWorld() : _bullet(std::make_unique<BulletWorld>()) {
    // This hook is global to Bullet. It is called for contacts where an object carries
    // CF_CUSTOM_MATERIAL_CALLBACK, which Attach sets on the objects it creates.
    gContactAddedCallback = &CombineMaterials;
}

// Defined here because the header only forward-declares BulletWorld and PendingContact, and
// destroying the members needs the full types.
PhysicsWorld::~PhysicsWorld() = default;

// Empties the world and puts its components back in a state from which they can be added again.
// Joints go first, while the bodies they link still exist; colliders are detached next, since
// Detach still reaches into their bodies; the bodies follow.
void PhysicsWorld::Reset() {
    for (Joint* j : _joints) {
        j->TearDown();
        j->_state = JointState::Created;
    }
    for (Collider* c : _colliders) {
        Detach(c);
        c->_live = false;
    }
    for (Rigidbody* b : _bodies) {
        _bullet->Remove(b->_rb.get());
        b->_colliders.clear();
        b->_triggers.clear();
        b->_live = false;
    }
    _bullet->Reset();
    _colliders.clear();
    _bodies.clear();
    _joints.clear();
    _bodyByObject.clear();
    _jointByBullet.clear();
    _reported.clear();
    _breaks.clear();
    _contacts.clear();
    autoSimulation = true;
    queriesHitTriggers = true;
    _attachDirty = _orderDirty = _jointsDirty = _stepping = false;
}

Rigidbody* PhysicsWorld::BodyOn(const GameObject* go) const {
    auto it = _bodyByObject.find(go);
    return it == _bodyByObject.end() ? nullptr : it->second;
}

// Walks up from the collider's own object, so the nearest live body wins: with bodies on both the
// parent and the root, the parent's is taken. Bodies that are out of the world are not in the map
// and are stepped over.
Rigidbody* PhysicsWorld::ResolveBody(const Collider* c) const {
    if (_bodyByObject.empty()) return nullptr;
    for (Transform* t = c->TransformPtr(); t; t = t->ParentPtr())
        if (Rigidbody* b = BodyOn(t->OwnerPtr())) return b;
    return nullptr;
}

// ---- membership ----

void PhysicsWorld::AddCollider(Collider* c) {
    // Adding twice does nothing, which keeps the list free of duplicates.
    if (c->_live || !c->OwnerPtr()) return;
    c->_live = true;
    c->_attachDirty = true;
    _colliders.push_back(c);
    Attach(c);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    if (!c->_live) return;
    Detach(c);
    c->_live = false;
    _colliders.erase(std::remove(_colliders.begin(), _colliders.end(), c), _colliders.end());
    // Dropping the id from the contact records and from _reported means no Exit is sent for a
    // removed collider, and touching again after a return starts with a fresh Enter.
    const int id = c->_tag.id;
    _bullet->Contacts().ForgetCollider(id);
    for (auto it = _reported.begin(); it != _reported.end();) {
        // PairKey sorts its ids, so this collider's may sit in either half.
        if (static_cast<int>(it->first >> 32) == id || static_cast<int>(it->first & 0xffffffffu) == id)
            it = _reported.erase(it);
        else
            ++it;
    }
}

void PhysicsWorld::ForgetCollider(Collider* c) {
    // Ignored pairs are dropped here and not in RemoveCollider, so they outlast a collider that is
    // only taken out for a while.
    if (c->_tag.id != 0) _bullet->Filter().ForgetCollider(c->_tag.id);
}

void PhysicsWorld::ColliderChanged(Collider* c) {
    if (!c->_live) {
        c->_shape.reset();
        return;
    }
    // Detach must run before the shape is freed: the compound and the collision object hold raw
    // pointers to it, and Detach uses it to find the child to remove.
    Detach(c);
    c->_shape.reset();
    Attach(c);
}

void PhysicsWorld::BodyKindChanged(Rigidbody* b) {
    // Works on a copy, since ColliderChanged detaches and attaches again and so edits both of the
    // body's lists.
    std::vector<Collider*> all(b->_colliders);
    all.insert(all.end(), b->_triggers.begin(), b->_triggers.end());
    for (Collider* c : all)
        if (dynamic_cast<MeshCollider*>(c)) ColliderChanged(c);
}

// Places a detached collider in Bullet in one of two ways. A solid collider with a body becomes
// part of that body's compound, which is only marked dirty here and rebuilt in Sync. A trigger, or
// a collider without a body, gets a collision object of its own. Calling this without a Detach
// before it would list the collider twice on its body.
void PhysicsWorld::Attach(Collider* c) {
    Rigidbody* b = ResolveBody(c);
    c->_body = b;
    c->_attachDirty = false;
    GameObject* go = c->OwnerPtr();
    c->_tag.layer = go ? go->layer() : 0;
    c->_tag.isTrigger = c->_isTrigger;
    btCollisionShape* shape = c->Shape();
    if (Transform* t = c->TransformPtr()) c->_seenVersion = t->version();
    if (b && !c->_isTrigger) {
        b->_colliders.push_back(c);
        b->_shapeDirty = true;
        c->_inCompound = true;
        return;
    }
    if (!c->_object) c->_object = std::make_unique<btCollisionObject>();
    btCollisionObject* o = c->_object.get();
    o->setCollisionShape(shape);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    // No contact response lets Bullet find the overlap without pushing anything. A trigger under a
    // body is kinematic because it travels with that body; with no body it is static.
    if (c->_isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    flags |= b ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    o->setCollisionFlags(flags);
    // Bullet skips pairs in which neither object is active, so a trigger that travels with a body
    // is kept from falling asleep.
    o->forceActivationState(b ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    btTransform pose(ToBt(c->WorldRotation()), ToBt(c->WorldCenter()));
    // A NaN or infinite pose would give the broadphase a meaningless box, so identity stands in
    // for it.
    if (!PhysicsConvert::Finite(pose)) pose.setIdentity();
    o->setWorldTransform(pose);
    o->setInterpolationWorldTransform(pose);
    if (b) {
        b->EnsureBody();
        // A trigger would otherwise overlap its own body and sibling triggers all the time.
        // Setting the ignore on one side is enough, as Bullet asks both objects; Detach clears the
        // entries that later siblings hold.
        o->setIgnoreCollisionCheck(b->_rb.get(), true);
        for (Collider* other : b->_triggers) o->setIgnoreCollisionCheck(other->_object.get(), true);
        b->_triggers.push_back(c);
    }
    _bullet->AddObject(o, b == nullptr);
}

// Undoes either form of Attach and leaves the collider with no body and no collision object. It
// stays in _colliders, so callers may use this inside a loop over that list.
void PhysicsWorld::Detach(Collider* c) {
    Rigidbody* b = c->_body;
    if (c->_inCompound && b) {
        b->_colliders.erase(std::remove(b->_colliders.begin(), b->_colliders.end(), c), b->_colliders.end());
        // The child leaves the compound now, not at the next rebuild, because the caller may free
        // the shape straight after.
        if (b->_compound && c->_shape) b->_compound->removeChildShape(c->_shape.get());
        b->_shapeDirty = true;
        if (b->_rb) _bullet->RefreshPairs(b->_rb.get());
    }
    if (c->_object) {
        _bullet->Remove(c->_object.get());
        if (b) {
            b->_triggers.erase(std::remove(b->_triggers.begin(), b->_triggers.end(), c), b->_triggers.end());
            // Siblings attached later hold a raw pointer to this object in their ignore lists, so
            // it has to be cleared before the object is freed.
            for (Collider* other : b->_triggers)
                other->_object->setIgnoreCollisionCheck(c->_object.get(), false);
        }
        c->_object.reset();
    }
    c->_inCompound = false;
    c->_body = nullptr;
    // The flag is what brings the collider back. When its body is removed and no other is found
    // above, ResolveBody gives null, which equals _body, and Sync would otherwise see nothing to
    // do.
    c->_attachDirty = true;
}

void PhysicsWorld::AddBody(Rigidbody* b) {
    if (b->_live || !b->OwnerPtr()) return;
    b->EnsureBody();
    b->_live = true;
    _bodies.push_back(b);
    _bodyByObject[b->OwnerPtr()] = b;
    Vector3 p;
    Quaternion r;
    b->NodePose(p, r);
    const btTransform pose = b->BodyPoseFor(p, r);
    // A pose that is not finite is left out, and the body keeps the one it already had.
    if (PhysicsConvert::Finite(pose)) b->TeleportTo(pose);
    b->_seenVersion = b->TransformPtr()->version();
    b->ApplyMassProperties();
    _bullet->AddBody(b->_rb.get());
    // Must follow AddBody, because Bullet's addRigidBody writes the world's gravity into the body.
    b->ApplyGravity();
    b->_rb->activate(true);
    // Colliders at or below this object may now belong to this body instead of a higher one or
    // none, and joints waiting for it may now build.
    _attachDirty = true;
    _orderDirty = true;
    _jointsDirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody* b) {
    if (!b->_live) return;
    // Copied because Detach erases from the lists being read. The next Sync attaches these
    // colliders to a body further up, or as static ones.
    std::vector<Collider*> attached(b->_colliders);
    attached.insert(attached.end(), b->_triggers.begin(), b->_triggers.end());
    for (Collider* c : attached) Detach(c);
    for (Joint* j : _joints) {
        BulletJoint* bj = j->_joint.get();
        // Constraints point at both bodies, so they must go before the body does. The joint stays
        // InWorld without a Bullet joint, which makes RefreshJoints try again.
        if (bj && (bj->Body() == b->_rb.get() || bj->Connected() == b->_rb.get())) j->TearDown();
    }
    _bullet->Remove(b->_rb.get());
    b->_live = false;
    _bodies.erase(std::remove(_bodies.begin(), _bodies.end(), b), _bodies.end());
    auto it = _bodyByObject.find(b->OwnerPtr());
    // Another body on the same object may have taken over the entry, and that one must stay.
    if (it != _bodyByObject.end() && it->second == b) _bodyByObject.erase(it);
    _attachDirty = true;
    _jointsDirty = true;
}

void PhysicsWorld::AddJoint(Joint* j) {
    // A broken joint fails this test, so enabling it again does not revive it. Building waits for
    // RefreshJoints, when bodies and poses are up to date.
    if (j->_state != JointState::Created) return;
    j->_state = JointState::InWorld;
    _joints.push_back(j);
    _jointsDirty = true;
}

void PhysicsWorld::RemoveJoint(Joint* j) {
    if (j->_state != JointState::InWorld) return;
    j->TearDown();
    j->_state = JointState::Created;
    _joints.erase(std::remove(_joints.begin(), _joints.end(), j), _joints.end());
}

void PhysicsWorld::DestroyJoint(Joint* j) {
    if (j->_state == JointState::Destroyed) return;
    j->TearDown();
    // Both InWorld and Broken joints are still listed; a Created one is not.
    if (j->_state != JointState::Created)
        _joints.erase(std::remove(_joints.begin(), _joints.end(), j), _joints.end());
    j->_state = JointState::Destroyed;
}

void PhysicsWorld::JointChanged(Joint* j) {
    if (j->_state != JointState::InWorld) return;
    j->TearDown();
    _jointsDirty = true;
}

// ---- keeping Bullet in line ----

void PhysicsWorld::SyncCollider(Collider* c) {
    Transform* t = c->TransformPtr();
    GameObject* go = c->OwnerPtr();
    if (!t || !go) return;
    // Tested ahead of the version check, because a layer change need not touch the transform.
    // Pairs already cached were filtered under the old layer and have to be judged again.
    if (c->_tag.layer != go->layer()) {
        c->_tag.layer = go->layer();
        if (c->_object) _bullet->RefreshPairs(c->_object.get());
        if (c->_inCompound && c->_body && c->_body->_rb) _bullet->RefreshPairs(c->_body->_rb.get());
    }
    if (t->version() == c->_seenVersion) return;
    // Recorded before the checks below, so a bad position is looked at once and not again until
    // the transform next changes.
    c->_seenVersion = t->version();
    if (!PhysicsConvert::Finite(t->position()))
        return;  // refused by the body, or ignored for static geometry
    // Moved from outside: maybe reparented, rescaled, or a static or child collider moved.
    if (ResolveBody(c) != c->_body || !(ShapeUtil::Abs(t->lossyScale()) == c->_shapeScale)) {
        ColliderChanged(c);
        return;
    }
    if (c->_object) {
        const btTransform pose(ToBt(c->WorldRotation()), ToBt(c->WorldCenter()));
        if (!PhysicsConvert::Finite(pose)) return;
        c->_object->setWorldTransform(pose);
        // Queries go through the broadphase, and with the old box they would look for the collider
        // where it used to be.
        if (c->_object->getBroadphaseHandle()) _bullet->World().updateSingleAabb(c->_object.get());
    } else if (c->_inCompound && c->_body && c->_body->OwnerPtr() != go) {
        // A collider on a child object can shift relative to its body, which makes its offset in
        // the compound stale. On the body's own object the two move together.
        c->_body->_shapeDirty = true;
    }
}

// Sorts by the number of transforms up to the root: a root body has depth 1, its child 2.
// WriteBack depends on this, since writing a parent after its child would drag the child off its
// simulated pose. The stable sort keeps join order among equals.
void PhysicsWorld::SortBodies() {
    if (!_orderDirty) return;
    _orderDirty = false;
    for (Rigidbody* b : _bodies) {
        int d = 0;
        for (Transform* t = b->TransformPtr(); t; t = t->ParentPtr()) ++d;
        b->_depth = d;
    }
    std::stable_sort(_bodies.begin(), _bodies.end(),
                     [](const Rigidbody* a, const Rigidbody* b) { return a->_depth < b->_depth; });
}

void PhysicsWorld::RefreshJoints() {
    if (!_jointsDirty) return;
    bool pending = false;
    for (Joint* j : std::vector<Joint*>(_joints)) {
        if (j->_state != JointState::InWorld || j->_joint) continue;
        // A joint that cannot be built yet keeps the flag set, so each later Sync tries again
        // until it succeeds.
        if (!j->Build()) pending = true;
    }
    _jointsDirty = pending;
}

void PhysicsWorld::Sync() {
    if (_attachDirty) {
        _attachDirty = false;
        for (Collider* c : _colliders)
            if (c->_attachDirty || ResolveBody(c) != c->_body) {
                Detach(c);
                Attach(c);
            }
    }
    for (Collider* c : std::vector<Collider*>(_colliders)) SyncCollider(c);
    // Runs after SyncCollider, which may have marked more shapes dirty.
    for (Rigidbody* b : _bodies)
        if (b->_shapeDirty) b->RebuildShape();
    // Takes over outside moves only; pending moves and forces stay queued until Simulate asks for
    // them.
    SyncBodies(false, 0);
    SortBodies();
    RefreshJoints();
}

// Carries component state into Bullet. Outside moves are always taken; with applyMoves set,
// pending moves, forces and velocity changes are used up as well, and damping is applied for h
// seconds.
void PhysicsWorld::SyncBodies(bool applyMoves, float h) {
    for (Rigidbody* b : _bodies) {
        btRigidBody* rb = b->_rb.get();
        Transform* t = b->TransformPtr();
        if (t->version() != b->_seenVersion) {
            b->_seenVersion = t->version();
            // The new version may come from reparenting, which changes the depth.
            _orderDirty = true;
            Vector3 p;
            Quaternion r;
            b->NodePose(p, r);
            const btTransform pose = b->BodyPoseFor(p, r);
            if (!PhysicsConvert::Finite(pose)) {
                b->Refuse("position", false);
            } else if (b->_isKinematic) {
                // Bullet works out a kinematic body's velocity from the change in its transform
                // over the step, so it pushes what it meets. A dynamic body is teleported instead.
                // The node already holds this pose, so no write-back is due.
                rb->setWorldTransform(pose);
                if (rb->getBroadphaseHandle()) _bullet->World().updateSingleAabb(rb);
                b->_writeBack = false;
            } else {
                b->TeleportTo(pose);
            }
            for (Collider* c : b->_triggers) c->_seenVersion = ~std::uint64_t(0);
        }
        if (!applyMoves) continue;
        if (b->_hasMovePosition || b->_hasMoveRotation) {
            btTransform pose = rb->getWorldTransform();
            btQuaternion rot = pose.getRotation();
            if (b->_hasMoveRotation) rot = ToBt(b->_moveRotation);
            // Bullet's origin is the centre of mass, while moves are given for the node, so the
            // node position is recovered and the offset added back with the new rotation. With com
            // (0,1,0) and the node at the origin, a turn of 90 degrees about z puts the body at
            // (-1,0,0) and leaves the node in place.
            btVector3 nodePos = pose.getOrigin() - pose.getBasis() * b->_state->com;
            if (b->_hasMovePosition) nodePos = ToBt(b->_movePosition);
            const btTransform target(rot, nodePos + btMatrix3x3(rot) * b->_state->com);
            if (b->_isKinematic) {
                rb->setWorldTransform(target);
                // Unlike a move made through the transform, the node does not know this pose yet.
                b->_writeBack = true;
            } else {
                b->TeleportTo(target);
            }
            b->_hasMovePosition = b->_hasMoveRotation = false;
        }
        if (!b->_isKinematic) {
            if (!b->_state->force.isZero()) rb->applyCentralForce(b->_state->force);
            if (!b->_state->torque.isZero()) rb->applyTorque(b->_state->torque);
            // setLinearVelocity does not apply the linear factor as applyCentralForce does, so it
            // is multiplied in here: a change of (2,3,0) with factor (1,0,1) adds (2,0,0).
            if (!b->_state->deltaV.isZero())
                rb->setLinearVelocity(rb->getLinearVelocity() + b->_state->deltaV * rb->getLinearFactor());
            if (!b->_state->deltaW.isZero())
                rb->setAngularVelocity(rb->getAngularVelocity() + b->_state->deltaW * rb->getAngularFactor());
            b->ApplyDamping(h);
        }
        // Cleared for kinematic bodies too, so forces queued on them do not burst out when they
        // turn dynamic.
        b->_state->force.setZero();
        b->_state->torque.setZero();
        b->_state->deltaV.setZero();
        b->_state->deltaW.setZero();
        // Taken before the solver runs, because afterwards the approach speed of an impact is
        // gone. MakeCollision turns it into the relative velocity scripts see.
        b->_state->preStepVelocity = b->_isKinematic ? btVector3(0, 0, 0) : rb->getLinearVelocity();
    }
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody* b : _bodies) {
        btRigidBody* rb = b->_rb.get();
        if (b->_isKinematic) {
            if (!b->_writeBack) continue;
            b->_writeBack = false;
        } else {
            // Skipping sleeping bodies leaves their transforms, and so their versions, untouched.
            if (!rb->isActive()) continue;
            const btVector3 w = rb->getAngularVelocity();
            const btScalar maxW = b->_maxAngularVelocity;
            // Scales the spin down and keeps its axis: a speed of 10 with a limit of 7 is
            // multiplied by 0.7. This bounds the next step, as the pose of this one is already
            // integrated.
            if (w.length2() > maxW * maxW) rb->setAngularVelocity(w * (maxW / w.length()));
        }
        const btTransform& pose = rb->getWorldTransform();
        const btQuaternion rot = pose.getRotation();
        const btVector3 nodePos = pose.getOrigin() - pose.getBasis() * b->_state->com;
        b->TransformPtr()->SetPositionAndRotation(FromBt(nodePos), FromBt(rot));
        for (Collider* c : b->_triggers) {
            const btTransform tp(ToBt(c->WorldRotation()), ToBt(c->WorldCenter()));
            if (PhysicsConvert::Finite(tp)) c->_object->setWorldTransform(tp);
        }
    }
    // A separate pass after the writes, since writing a parent may also change the version of its
    // children. Without it the next Sync would take the world's own output for outside moves.
    for (Rigidbody* b : _bodies) b->_seenVersion = b->TransformPtr()->version();
    for (Collider* c : _colliders)
        if (Transform* t = c->TransformPtr()) c->_seenVersion = t->version();
}

void PhysicsWorld::Simulate(float h) {
    // Written as a negation so that NaN is refused along with zero and negative steps. The flag
    // stops a step from starting inside another.
    if (_stepping || !(h > 0)) return;
    _stepping = true;
    // Lowers the flag on any way out, exceptions included; a flag left up would block later steps.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{_stepping};
    Sync();
    int iterations = 1;
    // Bullet has one iteration count for the whole world, so the most demanding body sets it:
    // bodies asking for 4 and 12 both get 12.
    for (Rigidbody* b : _bodies) iterations = std::max(iterations, b->_solverIterations);
    if (_bodies.empty()) iterations = 6;
    if (iterations != _bullet->SolverIterations()) _bullet->SetSolverIterations(iterations);
    SyncBodies(true, h);
    _bullet->Step(h);
    WriteBack();
    for (Joint* j : _joints) {
        if (j->_state != JointState::InWorld || !j->_joint || !j->_joint->inWorld) continue;
        const JointLoad load = j->_joint->Measure(h);
        j->_currentForce = FromBt(load.force);
        j->_currentTorque = FromBt(load.torque);
    }
    for (const JointBreak& br : _bullet->Breaks()) {
        auto it = _jointByBullet.find(br.joint);
        if (it == _jointByBullet.end()) continue;
        Joint* j = it->second;
        // Measured before TearDown, which lets go of the Bullet joint. The component keeps the
        // final load, so OnJointBreak handlers can still read it.
        const JointLoad load = br.joint->Measure(h);
        j->_currentForce = FromBt(load.force);
        j->_currentTorque = FromBt(load.torque);
        j->TearDown();
        j->_state = JointState::Broken;
        _breaks.push_back({Ref<Joint>(j), static_cast<float>(br.magnitude)});
    }
    GatherEvents();
}

void PhysicsWorld::GatherEvents() {
    for (const ContactEvent& e : _bullet->Contacts().Events()) {
        const ContactPair& pair = e.pair;
        auto* a = static_cast<Collider*>(pair.a->user);
        auto* b = static_cast<Collider*>(pair.b->user);
        if (!a || !b) continue;
        const std::uint64_t key = PairKey(pair.a->id, pair.b->id);
        bool report;
        // Triggers report when either side has a body, even a kinematic one; solid contacts need a
        // body that is not kinematic. A kinematic lift on static ground is therefore silent, yet
        // it sets off a static trigger.
        if (pair.trigger) {
            report = a->_body || b->_body;
        } else {
            report = (a->_body && !a->_body->_isKinematic) || (b->_body && !b->_body->_isKinematic);
        }
        int phase = -1;
        auto it = _reported.find(key);
        const bool wasReported = it != _reported.end();
        switch (e.phase) {
            case ContactPhase::Enter:
            case ContactPhase::Stay:
                // Only unreported pairs are held to the report rule; once reported, a pair is
                // followed to its end. One that first qualifies while already touching arrives as
                // Stay but goes out as Enter, so the sequence starts properly.
                if (wasReported)
                    phase = e.phase == ContactPhase::Enter ? 0 : 1;
                else if (report) {
                    _reported[key] = pair.trigger;
                    phase = 0;
                }
                break;
            case ContactPhase::Exit:
                // An Exit whose Enter was not reported is dropped.
                if (wasReported) {
                    _reported.erase(it);
                    phase = 2;
                }
                break;
        }
        if (phase < 0) continue;
        // Checked after _reported is updated, so the record stays true for pairs without
        // listeners. A script added in mid-contact therefore gets Stay, not Enter.
        const bool wanted = HasScripts(a->OwnerPtr()) || HasScripts(b->OwnerPtr()) ||
                            (a->_body && HasScripts(a->_body->OwnerPtr())) ||
                            (b->_body && HasScripts(b->_body->OwnerPtr()));
        if (!wanted) continue;
        PendingContact pc;
        pc.phase = phase;
        pc.trigger = pair.trigger;
        pc.a = Ref<Collider>(a);
        pc.b = Ref<Collider>(b);
        pc.bodyA = Ref<Rigidbody>(a->_body);
        pc.bodyB = Ref<Rigidbody>(b->_body);
        if (!pair.trigger) {
            pc.contacts = pair.contacts;
            pc.impulse = pair.impulse;
            if (a->_body) pc.velocityA = a->_body->_state->preStepVelocity;
            if (b->_body) pc.velocityB = b->_body->_state->preStepVelocity;
        }
        _contacts.push_back(std::move(pc));
    }
}

void PhysicsWorld::DeliverCallbacks() {
    Lifecycle::detail::CallbackScope scope;
    DeliverJointBreaks();
    DeliverContacts();
}

void PhysicsWorld::DeliverJointBreaks() {
    std::vector<PendingBreak> breaks;
    // Swapped out first, so breaks queued by a step that a callback runs wait for the next
    // delivery instead of changing the list being read.
    breaks.swap(_breaks);
    std::vector<Ref<ScriptBehaviour>> receivers;
    for (const PendingBreak& br : breaks) {
        Joint* j = br.joint.Get();
        if (!j || !j->OwnerPtr()) continue;
        receivers.clear();
        const GameObject* go = j->OwnerPtr();
        for (std::size_t i = 0; i < go->ComponentCount(); ++i)
            if (auto* s = dynamic_cast<ScriptBehaviour*>(go->ComponentAt(i))) receivers.emplace_back(s);
        const float magnitude = br.magnitude;
        Call(receivers, [magnitude](ScriptBehaviour& s) { s.OnJointBreak(magnitude); });
        // The joint is destroyed after its scripts have been told, so they can still inspect it.
        // The Ref is tested again because one of them may have destroyed it already.
        if (br.joint) Object::Destroy(br.joint.Get());
    }
}

namespace {

// Builds the event as one side sees it. Stored normals and impulse are from a's side, so b's view
// flips their signs. Relative velocity is other minus self: falling at (0,-5,0) onto a body at
// rest gives (0,5,0).
Collision MakeCollision(const Collider* self, const Ref<Collider>& other, const Ref<Rigidbody>& otherBody,
                        const std::vector<ContactSample>& samples, bool flip, const btVector3& impulse,
                        const btVector3& selfVelocity, const btVector3& otherVelocity) {
    Collision c;
    c._collider = other;
    c._rigidbody = otherBody;
    c._relativeVelocity = FromBt(otherVelocity - selfVelocity);
    c._impulse = FromBt(flip ? -impulse : impulse);
    c._contacts.reserve(samples.size());
    for (const ContactSample& s : samples) {
        ContactPoint p;
        p.point = FromBt(s.point);
        p.normal = FromBt(flip ? -s.normal : s.normal);
        p.separation = static_cast<float>(s.separation);
        p.thisCollider = Ref<Collider>(const_cast<Collider*>(self));
        p.otherCollider = other;
        c._contacts.push_back(p);
    }
    return c;
}

}  // namespace

void PhysicsWorld::DeliverContacts() {
    std::vector<PendingContact> events;
    events.swap(_contacts);
    // Triggers go ahead of collisions, and each group keeps the order in which it was gathered.
    std::stable_partition(events.begin(), events.end(), [](const PendingContact& p) { return p.trigger; });
    std::vector<Ref<ScriptBehaviour>> receivers;
    for (const PendingContact& e : events) {
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        // Pairs ended by a disable or destroy since the step send nothing.
        if (!a || !b || !a->_live || !b->_live || a->IsDestroyDue() || b->IsDestroyDue()) continue;
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? a : b;
            const Ref<Collider>& other = side == 0 ? e.b : e.a;
            // Repeated for each side, because a's callbacks may have disabled or destroyed either
            // collider before b's turn.
            if (!self->_live || !other) continue;
            // Uses the bodies stored with the event, so an Exit still reaches the body the
            // collider had at the step, even if it has since been attached elsewhere.
            Receivers(self, side == 0 ? e.bodyA.Get() : e.bodyB.Get(), receivers);
            if (receivers.empty()) continue;
            if (e.trigger) {
                Collider& o = *other.Get();
                switch (e.phase) {
                    case 0:
                        Call(receivers, [&o](ScriptBehaviour& s) { s.OnTriggerEnter(o); });
                        break;
                    case 1:
                        Call(receivers, [&o](ScriptBehaviour& s) { s.OnTriggerStay(o); });
                        break;
                    default:
                        Call(receivers, [&o](ScriptBehaviour& s) { s.OnTriggerExit(o); });
                        break;
                }
            } else {
                Collision c = side == 0 ? MakeCollision(a, e.b, e.bodyB, e.contacts, false, e.impulse,
                                                        e.velocityA, e.velocityB)
                                        : MakeCollision(b, e.a, e.bodyA, e.contacts, true, e.impulse,
                                                        e.velocityB, e.velocityA);
                switch (e.phase) {
                    case 0:
                        Call(receivers, [&c](ScriptBehaviour& s) { s.OnCollisionEnter(c); });
                        break;
                    case 1:
                        Call(receivers, [&c](ScriptBehaviour& s) { s.OnCollisionStay(c); });
                        break;
                    default:
                        Call(receivers, [&c](ScriptBehaviour& s) { s.OnCollisionExit(c); });
                        break;
                }
            }
        }
    }
}

}  // namespace Engine
