#pragma once
// The Bullet world with the layer's rules on top: collider filtering (broadphase, dispatcher
// and compound children), drives and springs before the solve, break checks and contact
// tracking after it. Fixed solver settings and registration-ordered bookkeeping keep runs
// reproducible. Bodies, objects and joints are owned by the caller.
#include <memory>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_joint.h"
#include "engine/physics/collision_filter.h"
#include "engine/physics/contact_tracker.h"

namespace Engine {

struct JointBreak {
    BulletJoint* joint = nullptr;
    btScalar magnitude = 0;
};

class BulletWorld {
public:
    BulletWorld();
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;
    // Back to a new world's state: no objects or joints (their owners keep them), no pairs, and a
    // fresh broadphase, dispatcher and solver. Tags keep their ids.
    void Reset();

    btDiscreteDynamicsWorld& World() { return *_world; }
    const btDiscreteDynamicsWorld& World() const { return *_world; }
    CollisionFilter& Filter() { return _filter; }
    const CollisionFilter& Filter() const { return _filter; }
    ContactTracker& Contacts() { return _contacts; }

    void SetGravity(const btVector3& g) { _world->setGravity(g); }
    btVector3 Gravity() const { return _world->getGravity(); }
    void SetSolverIterations(int iterations);
    int SolverIterations() const;

    // A tag for a collider shape: ids ascend in creation order; the shape's user pointer is set.
    void Tag(btCollisionShape* shape, ColliderTag& tag);

    void AddBody(btRigidBody* body);                           // dynamic or kinematic
    void AddObject(btCollisionObject* object, bool isStatic);  // colliders without a body, triggers
    void Remove(btCollisionObject* object);                    // bodies or objects; harmless when absent
    // Drops the cached pairs of an object so that a changed filter takes effect at the next step.
    void RefreshPairs(btCollisionObject* object);
    void RefreshAllPairs();
    // Enables or disables a collider; a disable ends its pairs silently.
    void SetColliderEnabled(ColliderTag& tag, btCollisionObject* owner, bool enabled);
    // Ignores a collider pair (or stops ignoring it); the pair ends with an Exit at the next step.
    void IgnorePair(const ColliderTag& a, btCollisionObject* ownerA, const ColliderTag& b,
                    btCollisionObject* ownerB, bool ignore);
    // A collider is gone: its pairs end silently and its ignored pairs are dropped.
    void ForgetCollider(const ColliderTag& tag);

    void AddJoint(BulletJoint* joint);
    void RemoveJoint(BulletJoint* joint);  // harmless when absent
    const std::vector<BulletJoint*>& Joints() const { return _joints; }

    // One step: drives and springs, the solver, then breaks (their joints leave the world) and
    // contacts.
    void Step(btScalar h);
    const std::vector<JointBreak>& Breaks() const { return _breaks; }

private:
    class Dispatcher;
    void Build();
    void Clear();

    std::unique_ptr<btDefaultCollisionConfiguration> _config;
    std::unique_ptr<Dispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    CollisionFilter _filter;
    ContactTracker _contacts;
    std::vector<BulletJoint*> _joints;
    std::vector<JointBreak> _breaks;
    std::unordered_map<const btRigidBody*, int> _shares;
    int _nextTagId = 1;
};

}  // namespace Engine
