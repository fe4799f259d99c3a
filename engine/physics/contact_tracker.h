#pragma once
// Contact and trigger pairs per collider pair, diffed against the previous step:
// Enter, Stay (every step while touching and awake), Exit. Pairs come out in creation order.
// A touching pair that turns from contact to trigger or back (a trigger flag changed) gives Exit
// as the old kind, first in the step, then Enter as the new kind.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/physics/collision_filter.h"

namespace Engine {

struct ContactSample {
    btVector3 point{0, 0, 0};   // world, on b's surface
    btVector3 normal{0, 0, 0};  // from b towards a
    btScalar separation = 0;    // negative when penetrating
    btScalar impulse = 0;       // solver impulse along the normal
};

struct ContactPair {
    ColliderTag* a = nullptr;  // lower tag id
    ColliderTag* b = nullptr;
    const btCollisionObject* objectA = nullptr;
    const btCollisionObject* objectB = nullptr;
    bool trigger = false;
    std::vector<ContactSample> contacts;
    btVector3 impulse{0, 0, 0};  // total impulse on a
};

enum class ContactPhase { Enter, Stay, Exit };

struct ContactEvent {
    ContactPhase phase = ContactPhase::Enter;
    ContactPair pair;
};

class ContactTracker {
public:
    // Points farther apart than this do not count as touching.
    static constexpr btScalar kTouchDistance = btScalar(0.01);

    // Reads the world's manifolds after a step and produces this step's events.
    void Update(btCollisionWorld& world, const CollisionFilter& filter);
    const std::vector<ContactEvent>& Events() const { return _events; }

    // Ends every pair of a collider silently (disable, deactivation, destroy).
    void ForgetCollider(int id);
    void Clear();
    bool IsTouching(int idA, int idB) const;

private:
    struct Record {
        uint64_t order = 0;
        ContactPair pair;
        bool seen = false;
        bool wasTrigger = false;  // the kind at the previous step
    };
    static uint64_t Key(int a, int b);

    std::unordered_map<uint64_t, Record> _pairs;
    std::vector<ContactEvent> _events;
    uint64_t _nextOrder = 0;
};

}  // namespace Engine
