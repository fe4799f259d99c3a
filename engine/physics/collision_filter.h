#pragma once
// Which collider pairs may touch: the 32-layer collision matrix, ignored collider pairs and
// the enabled flag. Checked in the broadphase, in the dispatcher and per compound child.
#include <cstdint>
#include <unordered_set>

class btCollisionObject;
class btCollisionShape;

namespace Engine {

// Identity of one collider inside Bullet: stored as the user pointer of its child shape.
struct ColliderTag {
    int id = 0;  // unique, ascending in creation order
    int layer = 0;
    bool enabled = true;
    bool isTrigger = false;
    void* user = nullptr;                           // the engine-side collider, if any
    const class CollisionFilter* filter = nullptr;  // the filter of the world it lives in
};

// The tag of a child shape, or nullptr for shapes the layer did not make.
ColliderTag* TagOf(const btCollisionShape* shape);

class CollisionFilter {
public:
    static constexpr int kLayerCount = 32;

    CollisionFilter();

    // Layer matrix: everything collides by default; symmetric.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    // Bit i set when `layer` collides with layer i.
    uint32_t CollisionMask(int layer) const;
    void ResetLayers();

    // Ignored collider pairs, by tag id; a pair of a collider with itself is never stored.
    void IgnorePair(int idA, int idB, bool ignore = true);
    bool IsPairIgnored(int idA, int idB) const;
    // Drops every ignored pair of a collider that is gone.
    void ForgetCollider(int id);
    void ClearPairs() { _ignored.clear(); }

    // Both enabled, layers collide, pair not ignored.
    bool ShouldCollide(const ColliderTag& a, const ColliderTag& b) const;
    // Object level: whether any child pair of the two objects' compounds may collide.
    bool ShouldCollideObjects(const btCollisionObject* a, const btCollisionObject* b) const;

    static bool ValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

private:
    static uint64_t Key(int a, int b);
    uint32_t _matrix[kLayerCount];
    std::unordered_set<uint64_t> _ignored;
};

}  // namespace Engine
