/*
 * Answers whether two shapes may touch, from coarse to fine. ShouldCollideObjects walks the child
 * shapes of both objects, reads their tags and passes each tagged pair to ShouldCollide, which
 * tests enabled flags, layer bits and ignored pairs in that order. Writers keep the matrix
 * symmetric, so reading one row is enough.
 */
#include "engine/physics/collision_filter.h"

#include <algorithm>
#include <iterator>

#include <btBulletCollisionCommon.h>

namespace Engine {

ColliderTag* TagOf(const btCollisionShape* shape) {
    return shape ? static_cast<ColliderTag*>(shape->getUserPointer()) : nullptr;
}

CollisionFilter::CollisionFilter() {
    ResetLayers();
}

// Sets all 32 bits in every row, so each layer collides with each, itself included. Ignored pairs
// are kept.
void CollisionFilter::ResetLayers() {
    std::fill(std::begin(_matrix), std::end(_matrix), ~0u);
}

void CollisionFilter::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
    // Both rows change together: ignoring 3 and 7 clears bit 7 of row 3 and bit 3 of row 7.
    if (ignore) {
        _matrix[layerA] &= ~(1u << layerB);
        _matrix[layerB] &= ~(1u << layerA);
    } else {
        _matrix[layerA] |= 1u << layerB;
        _matrix[layerB] |= 1u << layerA;
    }
}

bool CollisionFilter::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    return (_matrix[layerA] & (1u << layerB)) == 0;
}

uint32_t CollisionFilter::CollisionMask(int layer) const {
    return ValidLayer(layer) ? _matrix[layer] : 0u;
}

// Packs the smaller id into the high half and the larger into the low half, so (7, 3) and (3, 7)
// both give 0x0000000300000007.
uint64_t CollisionFilter::Key(int a, int b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

void CollisionFilter::IgnorePair(int idA, int idB, bool ignore) {
    if (idA == idB) return;
    if (ignore)
        _ignored.insert(Key(idA, idB));
    else
        _ignored.erase(Key(idA, idB));
}

bool CollisionFilter::IsPairIgnored(int idA, int idB) const {
    return idA != idB && _ignored.count(Key(idA, idB)) != 0;
}

// The id can sit in either half of a key, so the whole set is scanned. erase returns the next
// iterator, which is why only the other branch advances.
void CollisionFilter::ForgetCollider(int id) {
    const uint32_t u = static_cast<uint32_t>(id);
    for (auto it = _ignored.begin(); it != _ignored.end();) {
        if (static_cast<uint32_t>(*it >> 32) == u || static_cast<uint32_t>(*it) == u)
            it = _ignored.erase(it);
        else
            ++it;
    }
}

bool CollisionFilter::ShouldCollide(const ColliderTag& a, const ColliderTag& b) const {
    if (!a.enabled || !b.enabled) return false;
    if (!ValidLayer(a.layer) || !ValidLayer(b.layer)) return false;
    if ((_matrix[a.layer] & (1u << b.layer)) == 0) return false;
    return !IsPairIgnored(a.id, b.id);
}

namespace {
// Calls f on the tag of each child until one returns true. A plain shape counts as its own single
// child, and an empty compound yields false.
template <class F>
bool AnyChild(const btCollisionShape* shape, F&& f) {
    if (shape && shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        for (int i = 0; i < compound->getNumChildShapes(); ++i)
            if (f(TagOf(compound->getChildShape(i)))) return true;
        return false;
    }
    return f(TagOf(shape));
}
}  // namespace

bool CollisionFilter::ShouldCollideObjects(const btCollisionObject* a, const btCollisionObject* b) const {
    return AnyChild(a->getCollisionShape(), [&](const ColliderTag* ta) {
        return AnyChild(b->getCollisionShape(), [&](const ColliderTag* tb) {
            // Shapes without a tag belong to nobody the layer filters.
            if (!ta || !tb) return true;
            return ShouldCollide(*ta, *tb);
        });
    });
}

}  // namespace Engine
