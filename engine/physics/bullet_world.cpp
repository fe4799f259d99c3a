/*
 * Runs a Bullet world in which collider tags decide what may collide. Tagging a shape links it to
 * this world's filter, which is then asked twice: by the dispatcher for whole objects and by a
 * global callback for the child shapes of compounds. A step shares out the drives, prepares the
 * joints, solves, takes broken joints out and finally updates the contacts. The joint list and
 * each joint's inWorld flag must change together, since adding and removing rely on the flag.
 */
#include "engine/physics/bullet_world.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

namespace Engine {

namespace {
// Child pairs of compounds: tags from the same world are filtered per collider.
bool ChildPairFilter(const btCollisionShape* s0, const btCollisionShape* s1) {
    const ColliderTag* a = TagOf(s0);
    const ColliderTag* b = TagOf(s1);
    // Untagged shapes and shapes tagged by different worlds are left to Bullet. The callback is
    // shared by the whole process, so the filter pointer in the tag is what tells one world from
    // another.
    if (!a || !b || !a->filter || a->filter != b->filter) return true;
    return a->filter->ShouldCollide(*a, *b);
}

// Bullet has one global slot for each callback. Every world stores the same function, so repeating
// this is harmless.
void InstallChildFilters() {
    gCompoundChildShapePairCallback = &ChildPairFilter;
    gCompoundCompoundChildShapePairCallback = &ChildPairFilter;
}
}  // namespace

class BulletWorld::Dispatcher : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* config, const CollisionFilter& filter)
        : btCollisionDispatcher(config), _filter(filter) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        // Bullet's own test comes first, so the filter can only reject pairs, not bring back ones
        // Bullet refuses.
        return btCollisionDispatcher::needsCollision(a, b) && _filter.ShouldCollideObjects(a, b);
    }

private:
    const CollisionFilter& _filter;
};

BulletWorld::BulletWorld() {
    InstallChildFilters();
    Build();
}

// Each part keeps raw pointers to the ones made before it, so the configuration comes first and
// the world last. Gravity and the iteration count are set here too, so a Reset also undoes earlier
// changes to them.
void BulletWorld::Build() {
    _config = std::make_unique<btDefaultCollisionConfiguration>();
    _dispatcher = std::make_unique<Dispatcher>(_config.get(), _filter);
    _broadphase = std::make_unique<btDbvtBroadphase>();
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    _world = std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _config.get());
    _world->setGravity(btVector3(0, btScalar(-9.81), 0));
    btContactSolverInfo& info = _world->getSolverInfo();
    info.m_numIterations = 6;
    info.m_solverMode = SOLVER_USE_WARMSTARTING | SOLVER_SIMD;  // no randomised order
    _solver->setRandSeed(0);
}

BulletWorld::~BulletWorld() {
    Clear();
}

void BulletWorld::Clear() {
    for (BulletJoint* j : _joints)
        if (j->Constraint()) _world->removeConstraint(j->Constraint());
    for (BulletJoint* j : _joints) j->inWorld = false;
    _joints.clear();
    // Taking the last object each time just shortens the array. The objects themselves belong to
    // the callers and are not freed.
    btCollisionObjectArray& objects = _world->getCollisionObjectArray();
    while (objects.size() > 0) _world->removeCollisionObject(objects[objects.size() - 1]);
}

void BulletWorld::Reset() {
    Clear();
    // The broadphase, pair cache and solver keep history even when empty (tree stages, pair
    // order, pools), and that history changes the order contacts are solved in: start afresh.
    _world.reset();
    // Torn down in the reverse of the build order, so nothing outlives a part it points to. The
    // filter is emptied rather than replaced, because the dispatcher and the tags hold its
    // address.
    _solver.reset();
    _broadphase.reset();
    _dispatcher.reset();
    _config.reset();
    Build();
    _filter.ClearPairs();
    _filter.ResetLayers();
    _contacts.Clear();
    _breaks.clear();
    _shares.clear();
}

void BulletWorld::SetSolverIterations(int iterations) {
    _world->getSolverInfo().m_numIterations = std::max(1, iterations);
}

int BulletWorld::SolverIterations() const {
    return _world->getSolverInfo().m_numIterations;
}

void BulletWorld::Tag(btCollisionShape* shape, ColliderTag& tag) {
    // Id 0 means not numbered yet. A tag put on a rebuilt shape keeps its id, so ignored pairs
    // stored by id still apply.
    if (tag.id == 0) tag.id = _nextTagId++;
    tag.filter = &_filter;
    shape->setUserPointer(&tag);
}

void BulletWorld::AddBody(btRigidBody* body) {
    // Group and mask are given explicitly because Bullet's default would file kinematic bodies as
    // static and keep them from pairing with static objects.
    _world->addRigidBody(body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void BulletWorld::AddObject(btCollisionObject* object, bool isStatic) {
    const int group = isStatic ? btBroadphaseProxy::StaticFilter : btBroadphaseProxy::DefaultFilter;
    // Static objects mask out their own group, so two of them never form a pair.
    const int mask = isStatic ? btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter
                              : btBroadphaseProxy::AllFilter;
    _world->addCollisionObject(object, group, mask);
}

void BulletWorld::Remove(btCollisionObject* object) {
    // A negative index means the object is in no world.
    if (!object || object->getWorldArrayIndex() < 0) return;
    if (btRigidBody* body = btRigidBody::upcast(object))
        _world->removeRigidBody(body);
    else
        _world->removeCollisionObject(object);
}

void BulletWorld::RefreshPairs(btCollisionObject* object) {
    if (!object || !object->getBroadphaseHandle()) return;
    _world->getPairCache()->cleanProxyFromPairs(object->getBroadphaseHandle(), _dispatcher.get());
    // Bullet skips a pair when neither object is active, so the object is woken for the filter to
    // be asked again. The forced form is needed because static and kinematic objects ignore a
    // plain activate.
    object->activate(true);
}

void BulletWorld::RefreshAllPairs() {
    btCollisionObjectArray& objects = _world->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) RefreshPairs(objects[i]);
}

void BulletWorld::SetColliderEnabled(ColliderTag& tag, btCollisionObject* owner, bool enabled) {
    if (tag.enabled == enabled) return;
    tag.enabled = enabled;
    if (!enabled) _contacts.ForgetCollider(tag.id);
    RefreshPairs(owner);
}

void BulletWorld::IgnorePair(const ColliderTag& a, btCollisionObject* ownerA, const ColliderTag& b,
                             btCollisionObject* ownerB, bool ignore) {
    // A collider cannot be paired with itself.
    if (a.id == b.id) return;
    _filter.IgnorePair(a.id, b.id, ignore);
    RefreshPairs(ownerA);
    RefreshPairs(ownerB);
}

void BulletWorld::ForgetCollider(const ColliderTag& tag) {
    _contacts.ForgetCollider(tag.id);
    _filter.ForgetCollider(tag.id);
}

void BulletWorld::AddJoint(BulletJoint* joint) {
    if (!joint || joint->inWorld) return;
    // Bullet's second argument disables collisions between the linked bodies, hence the negation.
    // A joint without a constraint is still listed, so its drive and break checks run.
    if (joint->Constraint()) _world->addConstraint(joint->Constraint(), !joint->collideConnected);
    _joints.push_back(joint);
    joint->inWorld = true;
}

void BulletWorld::RemoveJoint(BulletJoint* joint) {
    if (!joint || !joint->inWorld) return;
    if (joint->Constraint()) _world->removeConstraint(joint->Constraint());
    // The flag tested above guarantees that the search finds the joint; erasing keeps the order of
    // the rest, which later steps follow.
    _joints.erase(std::find(_joints.begin(), _joints.end(), joint));
    joint->inWorld = false;
    // Sleeping bodies would otherwise hang in place after losing their support.
    joint->Body()->activate(true);
    if (joint->Connected()) joint->Connected()->activate(true);
}

void BulletWorld::Step(btScalar h) {
    _breaks.clear();
    // Drives sharing a body split its response between them.
    _shares.clear();
    for (BulletJoint* j : _joints) {
        const DriveConstraint* d = j->DriveIfAny();
        if (!d || !d->Active()) continue;
        // Counts active drives per body: a body held by four of them ends at 4.
        ++_shares[d->Body()];
        if (d->Connected()) ++_shares[d->Connected()];
    }
    // A second pass is needed because the counts are final only after all joints have been seen. A
    // drive with no connected body uses 1 for that side.
    for (BulletJoint* j : _joints) {
        DriveConstraint* d = j->DriveIfAny();
        if (!d || !d->Active()) continue;
        d->SetShares(_shares[d->Body()], d->Connected() ? _shares[d->Connected()] : 1);
    }
    for (BulletJoint* j : _joints) j->PreStep(h);
    // With zero substeps Bullet advances by exactly h in one go, without its time accumulator or
    // interpolation.
    _world->stepSimulation(h, 0, h);
    for (BulletJoint* j : _joints) {
        btScalar magnitude = 0;
        if (j->Exceeds(h, magnitude)) _breaks.push_back({j, magnitude});
    }
    // Removal waits until the loop above is done, because it erases from the list that loop walks.
    for (const JointBreak& b : _breaks) RemoveJoint(b.joint);
    _contacts.Update(*_world, _filter);
}

}  // namespace Engine
