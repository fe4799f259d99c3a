#pragma once
// Scene queries per collider: rays, sphere sweeps and sphere overlaps over a world's colliders,
// filtered by layer mask, enabled flag and trigger interaction. Multi-hit results are sorted
// by distance (ties by creation order); overlaps come in creation order.
#include <cstdint>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collision_filter.h"

namespace Engine {

struct QueryFilter {
    uint32_t layerMask = ~0u;
    bool hitTriggers = true;
    bool Accepts(const ColliderTag& tag) const;
};

struct QueryHit {
    ColliderTag* collider = nullptr;
    const btCollisionObject* object = nullptr;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};
    btScalar distance = 0;
};

class BulletQueries {
public:
    // Rays longer than this are cut to it (an infinite maximum distance included).
    static constexpr btScalar kMaxRayLength = btScalar(1e5);

    // One hit per collider along a normalised direction; colliders containing the origin are
    // skipped. A zero direction hits nothing.
    static std::vector<QueryHit> Raycast(btCollisionWorld& world, const btVector3& origin,
                                         const btVector3& direction, btScalar maxDistance,
                                         const QueryFilter& filter);
    // Sweep of a sphere; distance is the centre's travel; colliders overlapping the start are skipped.
    static std::vector<QueryHit> SphereCast(btCollisionWorld& world, const btVector3& origin, btScalar radius,
                                            const btVector3& direction, btScalar maxDistance,
                                            const QueryFilter& filter);
    // Colliders touching the sphere, each once, in creation order.
    static std::vector<QueryHit> OverlapSphere(btCollisionWorld& world, const btVector3& center,
                                               btScalar radius, const QueryFilter& filter);
};

}  // namespace Engine
