/*
 * Answers ray, sphere sweep and sphere overlap queries in two stages. Candidates asks the
 * broadphase for objects whose boxes meet the query's box, splits compounds into their child
 * shapes and applies the filter. Each query then tests the candidates one at a time with Bullet's
 * narrow phase, which gives results per collider rather than per body. The casts sort their hits
 * by distance, and the overlap sorts by id and removes duplicates.
 */
#include "engine/physics/bullet_queries.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Engine {

bool QueryFilter::Accepts(const ColliderTag& tag) const {
    // The layer is validated before it is used as a shift count, since shifting by 32 or more is
    // undefined. With mask ~2u bit 1 is clear, so a collider on layer 1 is refused below.
    if (!tag.enabled || !CollisionFilter::ValidLayer(tag.layer)) return false;
    if ((layerMask & (1u << tag.layer)) == 0) return false;
    return hitTriggers || !tag.isTrigger;
}

namespace {

// One collider shape with its own world transform. The pointers are borrowed from the world, so a
// candidate is good only while the world stays unchanged.
struct Candidate {
    ColliderTag* tag;
    const btCollisionObject* object;
    const btCollisionShape* shape;
    btTransform transform;
};

// Every accepted collider whose object's box meets [lo, hi].
std::vector<Candidate> Candidates(btCollisionWorld& world, const btVector3& lo, const btVector3& hi,
                                  const QueryFilter& filter) {
    struct Collect : btBroadphaseAabbCallback {
        std::vector<const btCollisionObject*> objects;
        bool process(const btBroadphaseProxy* proxy) override {
            objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
    } collect;
    // This reads the boxes stored at the last broadphase update, and nothing here refreshes them.
    // An object moved since then is looked up at its old place.
    world.getBroadphase()->aabbTest(lo, hi, collect);
    std::vector<Candidate> out;
    for (const btCollisionObject* o : collect.objects) {
        const btCollisionShape* shape = o->getCollisionShape();
        auto add = [&](const btCollisionShape* s, const btTransform& t) {
            // Shapes without a tag are passed over, so they never appear in results.
            ColliderTag* tag = TagOf(s);
            if (tag && filter.Accepts(*tag)) out.push_back({tag, o, s, t});
        };
        // The box test covered the whole compound, so a child far from the query can still be
        // added; the narrow phase rejects it later.
        if (shape->isCompound()) {
            const auto* c = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < c->getNumChildShapes(); ++i)
                add(c->getChildShape(i), o->getWorldTransform() * c->getChildTransform(i));
        } else {
            add(shape, o->getWorldTransform());
        }
    }
    return out;
}

// Signed distance from a sphere to a convex collider; +inf for shapes that have no inside.
btScalar SphereDistance(const Candidate& c, const btVector3& center, btScalar radius) {
    // Infinity keeps meshes from counting as containing a cast's start. It also guards the cast to
    // btConvexShape below.
    if (!c.shape->isConvex()) return std::numeric_limits<btScalar>::infinity();
    btGjkEpaSolver2::sResults r;
    return btGjkEpaSolver2::SignedDistance(center, radius, static_cast<const btConvexShape*>(c.shape),
                                           c.transform, r);
}

void SortByDistance(std::vector<QueryHit>& hits) {
    std::sort(hits.begin(), hits.end(), [](const QueryHit& a, const QueryHit& b) {
        // Equal distances fall back to the id, which keeps the order the same from run to run.
        return a.distance != b.distance ? a.distance < b.distance : a.collider->id < b.collider->id;
    });
}

btScalar Length(btScalar maxDistance) {
    // Negated so that NaN gives 0 as well, like zero and negative distances. Infinity passes and
    // is cut to kMaxRayLength.
    if (!(maxDistance > 0)) return 0;
    return std::min(maxDistance, BulletQueries::kMaxRayLength);
}

}  // namespace

std::vector<QueryHit> BulletQueries::Raycast(btCollisionWorld& world, const btVector3& origin,
                                             const btVector3& direction, btScalar maxDistance,
                                             const QueryFilter& filter) {
    std::vector<QueryHit> hits;
    const btScalar len = Length(maxDistance);
    // The squared length is compared, so directions shorter than 1e-6 are refused before
    // normalising would divide by almost zero.
    if (direction.length2() < btScalar(1e-12) || len <= 0) return hits;
    const btVector3 dir = direction.normalized();
    const btVector3 to = origin + dir * len;
    // setMin and setMax give a proper box whichever way the ray points.
    btVector3 lo = origin, hi = origin;
    lo.setMin(to);
    hi.setMax(to);
    for (const Candidate& c : Candidates(world, lo, hi, filter)) {
        // Radius 0 tests the origin as a point. An origin exactly on the surface, at distance 0,
        // is not skipped.
        if (SphereDistance(c, origin, 0) < 0) continue;  // starts inside
        // A new callback for each candidate yields one result per shape; a shared one would keep
        // just the nearest hit.
        btCollisionWorld::ClosestRayResultCallback cb(origin, to);
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), origin),
                                        btTransform(btQuaternion::getIdentity(), to),
                                        const_cast<btCollisionObject*>(c.object), c.shape, c.transform, cb);
        if (!cb.hasHit()) continue;
        // The fraction runs over the cut length: a hit at 0.375 of a 4 m ray lies 1.5 m away.
        hits.push_back({c.tag, c.object, cb.m_hitPointWorld, cb.m_hitNormalWorld.normalized(),
                        cb.m_closestHitFraction * len});
    }
    SortByDistance(hits);
    return hits;
}

std::vector<QueryHit> BulletQueries::SphereCast(btCollisionWorld& world, const btVector3& origin,
                                                btScalar radius, const btVector3& direction,
                                                btScalar maxDistance, const QueryFilter& filter) {
    std::vector<QueryHit> hits;
    const btScalar len = Length(maxDistance);
    if (direction.length2() < btScalar(1e-12) || len <= 0 || !(radius > 0)) return hits;
    const btVector3 dir = direction.normalized();
    const btVector3 to = origin + dir * len;
    btVector3 lo = origin, hi = origin;
    lo.setMin(to);
    hi.setMax(to);
    const btVector3 pad(radius, radius, radius);
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), origin), end(btQuaternion::getIdentity(), to);
    // The segment covers just the centre's path, so the box grows by the radius to find colliders
    // that the sphere's side would touch.
    for (const Candidate& c : Candidates(world, lo - pad, hi + pad, filter)) {
        if (SphereDistance(c, origin, radius) < 0) continue;  // overlaps at the start
        btCollisionWorld::ClosestConvexResultCallback cb(origin, to);
        btCollisionWorld::objectQuerySingle(&sphere, from, end, const_cast<btCollisionObject*>(c.object),
                                            c.shape, c.transform, cb, 0);
        if (!cb.hasHit()) continue;
        // The point is the contact on the collider, while the distance is how far the centre
        // travelled. From x = -3 with radius 0.3, a face at x = -0.5 is met after 2.2, not 2.5.
        hits.push_back({c.tag, c.object, cb.m_hitPointWorld, cb.m_hitNormalWorld.normalized(),
                        cb.m_closestHitFraction * len});
    }
    SortByDistance(hits);
    return hits;
}

std::vector<QueryHit> BulletQueries::OverlapSphere(btCollisionWorld& world, const btVector3& center,
                                                   btScalar radius, const QueryFilter& filter) {
    std::vector<QueryHit> hits;
    // Radius 0 is allowed and asks about a point; negative, NaN and infinite radii give an empty
    // result.
    if (!(radius >= 0) || !std::isfinite(radius)) return hits;
    const btVector3 pad(radius, radius, radius);
    // The minimum keeps the probe from degenerating at radius 0. It matters for meshes alone, as
    // convex shapes are measured with the real radius.
    btSphereShape sphere(std::max(radius, btScalar(1e-4)));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), center));
    for (const Candidate& c : Candidates(world, center - pad, center + pad, filter)) {
        bool touching;
        if (c.shape->isConvex()) {
            // Touching at distance 0 counts here, whereas the casts skip a collider only when it
            // overlaps by more than that.
            touching = SphereDistance(c, center, radius) <= 0;
        } else {
            // Meshes: a contact test of the probe against the collider's own object.
            struct Any : btCollisionWorld::ContactResultCallback {
                bool hit = false;
                btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper*, int, int,
                                         const btCollisionObjectWrapper*, int, int) override {
                    // Bullet can report points that are still slightly apart, so a result counts
                    // only from distance 0 down.
                    if (p.getDistance() <= 0) hit = true;
                    return 0;
                }
            } any;
            world.contactPairTest(&probe, const_cast<btCollisionObject*>(c.object), any);
            touching = any.hit;
        }
        // An overlap has no single contact: the point is the query's centre, and the normal and
        // distance are zero.
        if (touching) hits.push_back({c.tag, c.object, center, btVector3(0, 0, 0), 0});
    }
    // std::unique removes neighbours only, so sorting by id must come first to bring several
    // shapes of one collider together.
    std::sort(hits.begin(), hits.end(),
              [](const QueryHit& a, const QueryHit& b) { return a.collider->id < b.collider->id; });
    hits.erase(std::unique(hits.begin(), hits.end(),
                           [](const QueryHit& a, const QueryHit& b) { return a.collider == b.collider; }),
               hits.end());
    return hits;
}

}  // namespace Engine
