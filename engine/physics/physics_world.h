#pragma once
// The components' side of the simulation: which colliders, bodies and joints are in the world,
// keeping Bullet in line with their transforms, one fixed step, and the callbacks after it.
//
// A step: kinematic bodies take their nodes' poses (or their pending moves) as targets; dynamic
// bodies moved from outside are teleported and pending moves applied; forces, drag and drives;
// the Bullet step; dynamic poses written back to the transforms, parents first; angular speeds
// clamped; joint breaks and contact events gathered. The callbacks step then delivers joint
// breaks, triggers and collisions, each in pair-creation order.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"

namespace Engine {

class BulletJoint;
class BulletWorld;
class Collider;
class GameObject;
class Joint;
class Rigidbody;

class PhysicsWorld {
public:
    // The world; the first call wires the simulation and callback steps into the player loop.
    static PhysicsWorld& Get();
    ~PhysicsWorld();

    BulletWorld& Bullet() { return *_bullet; }

    // Membership changes, at once.
    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void AddBody(Rigidbody* b);
    void RemoveBody(Rigidbody* b);
    // Joints: enabled (Created -> InWorld), disabled (InWorld -> Created; a broken joint stays),
    // destroyed (-> Destroyed, out for good), a field changed (rebuilt before the next step).
    void AddJoint(Joint* j);
    void RemoveJoint(Joint* j);
    void DestroyJoint(Joint* j);
    void JointChanged(Joint* j);
    // A collider's shape, trigger flag or centre changed.
    void ColliderChanged(Collider* c);
    // A body's kinematic flag changed (mesh colliders switch between mesh and hull).
    void BodyKindChanged(Rigidbody* b);
    // A collider is gone for good: its ignored pairs go with it.
    void ForgetCollider(Collider* c);

    // Brings Bullet in line with the components (attachments, shapes, moved transforms).
    void Sync();
    // One fixed step of h seconds; gathers the callbacks.
    void Simulate(float h);
    // Delivers the callbacks gathered by the last steps.
    void DeliverCallbacks();

    bool autoSimulation = true;
    bool queriesHitTriggers = true;

    // The body on this object that is in the world, if any.
    Rigidbody* BodyOn(const GameObject* go) const;
    const std::vector<Rigidbody*>& Bodies() const { return _bodies; }
    // The joints in the world (in world or broken), in the order they joined.
    const std::vector<Joint*>& Joints() const { return _joints; }

private:
    friend class Joint;

    PhysicsWorld();
    void Reset();
    Rigidbody* ResolveBody(const Collider* c) const;
    void Attach(Collider* c);
    void Detach(Collider* c);
    void SyncCollider(Collider* c);
    void SyncBodies(bool applyMoves, float h);
    void WriteBack();
    void GatherEvents();
    void SortBodies();
    void RefreshJoints();
    void DeliverJointBreaks();
    void DeliverContacts();

    struct PendingBreak {
        Ref<Joint> joint;
        float magnitude = 0;
    };
    struct PendingContact;  // (physics_world.cpp)

    std::unique_ptr<BulletWorld> _bullet;
    std::vector<Collider*> _colliders;  // live, in the order they joined
    std::vector<Rigidbody*> _bodies;    // live; parents before children after SortBodies
    std::vector<Joint*> _joints;        // InWorld or Broken
    std::unordered_map<const GameObject*, Rigidbody*> _bodyByObject;
    std::unordered_map<const BulletJoint*, Joint*> _jointByBullet;
    std::unordered_map<std::uint64_t, bool> _reported;  // pairs whose Enter was delivered
    std::vector<PendingBreak> _breaks;
    std::vector<PendingContact> _contacts;
    bool _attachDirty = false;
    bool _orderDirty = false;
    bool _jointsDirty = false;
    bool _stepping = false;
};

}  // namespace Engine
