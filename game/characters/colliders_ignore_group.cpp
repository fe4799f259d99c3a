/*
 * Turns collisions off or on for each pair of an own collider, gathered in Awake, and an ignored
 * one. The set of ignored colliders rejects duplicates and the vector beside it fixes the order of
 * the calls, so the two are filled and emptied together.
 */
#include "game/characters/colliders_ignore_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/physics.h"

namespace Game::Scripts::Runtime::Characters {

using ::Engine::Collider;
using ::Engine::Ref;

void CollidersIgnoreGroup::Awake() {
    _ignoredColliders.clear();
    _ignoredOrder.clear();
    _ownColliders.clear();
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>(false))
        if (collider) _ownColliders.insert(collider);
}

void CollidersIgnoreGroup::SetCollidersIgnoreMatrix(bool ignore) {
    for (const Ref<Collider>& own : _ownColliders)
        for (const Ref<Collider>& other : _ignoredOrder)
            if (own && other) ::Engine::Physics::IgnoreCollision(own, other, ignore);
}

void CollidersIgnoreGroup::SetCollidersIgnoreMatrix(const std::vector<Ref<Collider>>& ownerColliders,
                                                    bool resetPrevious) {
    if (resetPrevious) {
        // Must run before the clearing: with an empty list there would be no pairs left to
        // restore, and the old colliders would stay ignored.
        SetCollidersIgnoreMatrix(false);
        _ignoredColliders.clear();
        _ignoredOrder.clear();
    }
    for (const Ref<Collider>& collider : ownerColliders)
        if (collider && _ignoredColliders.insert(collider).second) _ignoredOrder.push_back(collider);
    SetCollidersIgnoreMatrix(true);
}

void CollidersIgnoreGroup::ResetIgnoreMatrixAndClearColliders() {
    SetCollidersIgnoreMatrix(false);
    _ignoredColliders.clear();
    _ignoredOrder.clear();
}

// A pair ignored here isn't undone by a later reset unless the collider is also in the ignored
// set.
void CollidersIgnoreGroup::SetColliderIgnore(const Ref<Collider>& collider, bool ignore) {
    if (!collider) return;
    for (const Ref<Collider>& own : _ownColliders)
        if (own) ::Engine::Physics::IgnoreCollision(own, collider, ignore);
}

}  // namespace Game::Scripts::Runtime::Characters
