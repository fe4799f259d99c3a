/*
 * Compares the pairs touching in this step with those remembered from the last one and turns the
 * difference into Enter, Stay and Exit events. Update marks the remembered pairs as unseen, marks
 * them again from Bullet's contact points, settles the order and then writes the events. _pairs is
 * the memory between steps, while _events holds only the latest step, so it must be read before
 * the next Update.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>

namespace Engine {

uint64_t ContactTracker::Key(int a, int b) {
    // Sorting makes the key independent of argument order: (7, 3) and (3, 7) both put 3 in the
    // high half and 7 in the low half. The casts through uint32_t keep a negative id from spilling
    // into the other half.
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

namespace {
ColliderTag* ChildTag(const btCollisionObject* object, int index) {
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape && shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        // With one child the index is not consulted, so an index of -1 still finds the tag.
        if (compound->getNumChildShapes() == 1) return TagOf(compound->getChildShape(0));
        if (index < 0 || index >= compound->getNumChildShapes()) return nullptr;
        return TagOf(compound->getChildShape(index));
    }
    return TagOf(shape);
}

// Kinematic bodies carry the static flag too, but never sleep.
bool Awake(const btCollisionObject* o) {
    return (o->isKinematicObject() || !o->isStaticObject()) && o->isActive();
}
}  // namespace

void ContactTracker::Update(btCollisionWorld& world, const CollisionFilter& filter) {
    _events.clear();
    for (auto& [key, record] : _pairs) {
        record.seen = false;
        // Saved before the manifold loop overwrites the flag; the search for changed kinds depends
        // on it.
        record.wasTrigger = record.pair.trigger;
        record.pair.contacts.clear();
        record.pair.impulse.setZero();
    }
    std::vector<uint64_t> fresh;

    btDispatcher* dispatcher = world.getDispatcher();
    const int manifolds = dispatcher->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
        const btCollisionObject* body0 = manifold->getBody0();
        const btCollisionObject* body1 = manifold->getBody1();
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& pt = manifold->getContactPoint(p);
            // Manifolds also keep points that are slightly apart: a gap of 0.005 counts as
            // touching, 0.015 does not.
            if (pt.getDistance() > kTouchDistance) continue;
            ColliderTag* t0 = ChildTag(body0, pt.m_index0);
            ColliderTag* t1 = ChildTag(body1, pt.m_index1);
            // The filter is asked again on every step, so a pair that has just become ignored
            // stays unseen and gets its Exit.
            if (!t0 || !t1 || t0 == t1 || !filter.ShouldCollide(*t0, *t1)) continue;
            const uint64_t key = Key(t0->id, t1->id);
            auto [it, added] = _pairs.try_emplace(key);
            Record& record = it->second;
            // Several points or manifolds can belong to one pair; only the first to create the
            // record marks it as new.
            if (added) fresh.push_back(key);
            ContactPair& pair = record.pair;
            const bool swap = t0->id > t1->id;
            pair.a = swap ? t1 : t0;
            pair.b = swap ? t0 : t1;
            pair.objectA = swap ? body1 : body0;
            pair.objectB = swap ? body0 : body1;
            pair.trigger = t0->isTrigger || t1->isTrigger;
            record.seen = true;
            // Bullet's normal points from body1 towards body0.
            ContactSample s;
            // If body0 has id 7 and body1 id 3, a is body1's collider, so the normal is negated to
            // point at it and the point is taken from body0's surface, which is b's.
            s.normal = swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
            s.point = swap ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB();
            s.separation = pt.getDistance();
            s.impulse = pt.getAppliedImpulse();
            pair.impulse += s.normal * s.impulse;
            pair.contacts.push_back(s);
        }
    }

    // A pair that changed kind (a trigger flag flipped while touching) ends as what it was and
    // starts again as the other kind, with a new place in the order.
    std::sort(fresh.begin(), fresh.end());
    std::vector<std::pair<uint64_t, uint64_t>> restarted;  // old order, key
    // A new record starts with wasTrigger false, so a brand-new trigger pair would look like a
    // flipped one; the lookup in fresh rules that out.
    for (auto& [key, record] : _pairs)
        if (record.seen && record.pair.trigger != record.wasTrigger &&
            !std::binary_search(fresh.begin(), fresh.end(), key))
            restarted.emplace_back(record.order, key);
    // Map iteration order is unspecified, so the exits are sorted by the pairs' earlier order.
    std::sort(restarted.begin(), restarted.end());
    for (const auto& [order, key] : restarted) {
        (void)order;
        ContactPair ended = _pairs[key].pair;
        // The record already holds the new kind, so the copy is turned back to the old one and
        // loses the contacts of this step.
        ended.trigger = !ended.trigger;
        ended.contacts.clear();
        ended.impulse.setZero();
        _events.push_back({ContactPhase::Exit, std::move(ended)});
        fresh.push_back(key);
    }

    // New pairs of one step take their order from their ids, so the order does not depend on
    // the broadphase.
    std::sort(fresh.begin(), fresh.end());
    for (uint64_t key : fresh) _pairs[key].order = _nextOrder++;

    std::vector<std::pair<uint64_t, const Record*>> ordered;
    ordered.reserve(_pairs.size());
    for (auto& [key, record] : _pairs) ordered.emplace_back(record.order, &record);
    std::sort(ordered.begin(), ordered.end(), [](const auto& x, const auto& y) { return x.first < y.first; });

    std::vector<uint64_t> gone;
    for (const auto& [order, record] : ordered) {
        (void)order;
        const ContactPair& pair = record->pair;
        const uint64_t key = Key(pair.a->id, pair.b->id);
        if (!record->seen) {
            _events.push_back({ContactPhase::Exit, pair});
            gone.push_back(key);
        } else if (std::binary_search(fresh.begin(), fresh.end(), key)) {
            _events.push_back({ContactPhase::Enter, pair});
        } else if (Awake(pair.objectA) || Awake(pair.objectB)) {
            // A pair with both sides asleep gets no event but stays in _pairs, so IsTouching still
            // reports it.
            _events.push_back({ContactPhase::Stay, pair});
        }
    }
    // Erased only now, because ordered points into the map.
    for (uint64_t key : gone) _pairs.erase(key);
}

// Reads ids through the stored tags, so it must run while the tags are still alive. If the
// collider touches again later, the pair starts over with Enter.
void ContactTracker::ForgetCollider(int id) {
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        if (it->second.pair.a->id == id || it->second.pair.b->id == id)
            it = _pairs.erase(it);
        else
            ++it;
    }
}

void ContactTracker::Clear() {
    _pairs.clear();
    _events.clear();
}

bool ContactTracker::IsTouching(int idA, int idB) const {
    return _pairs.count(Key(idA, idB)) != 0;
}

}  // namespace Engine
