/*
 * Spawns a static mesh at a rope end if the rope's skin allows it. The shorter overloads only fill
 * in a position, rotation or parent and end up in the first one, which does the checks, the
 * cloning and the skin. On failure they return false and leave the instance empty.
 */
#include "game/rope/gameplay_extensions.h"

#include "engine/assets/instantiate.h"
#include "engine/core/math/random.h"
#include "game/rope/anchor_point.h"
#include "game/rope/rope.h"

namespace Game::Scripts::Runtime::Ropes {

using ::Engine::Quaternion;
using ::Engine::Ref;
using ::Engine::Transform;
using ::Engine::Vector3;

namespace {
// Empty without an anchor, in which case the mesh is spawned with no parent.
Ref<Transform> AnchorTransform(const ConnectedPoint& point) {
    return point.ConnectedAnchor ? point.ConnectedAnchor->transform() : Ref<Transform>();
}
}  // namespace

bool GameplayExtensions::TrySpawn(const Ref<StaticRopeMesh>& mesh, const ConnectedPoint& point,
                                  Quaternion worldRot, Vector3 position, const Ref<Transform>& parent,
                                  Ref<StaticRopeMesh>& instance) {
    // Cleared before the checks, so a failed call can't leave the caller with an earlier mesh.
    instance = nullptr;
    if (!mesh || !point.Rope) return false;
    const Ref<RopeSkin> skin = point.Rope->CurrentSkin();
    if (!skin || !skin->SpawnStaticMeshes()) return false;
    instance = parent ? ::Engine::Instantiate(mesh, position, worldRot, parent)
                      : ::Engine::Instantiate(mesh, position, worldRot);
    if (!instance) return false;
    instance->ApplySkin(skin);
    return true;
}

bool GameplayExtensions::TrySpawn(const Ref<StaticRopeMesh>& mesh, const ConnectedPoint& point,
                                  Quaternion worldRot, Ref<StaticRopeMesh>& instance) {
    return TrySpawn(mesh, point, worldRot, point.OriginalPoint.WorldPoint(), AnchorTransform(point),
                    instance);
}

bool GameplayExtensions::TrySpawn(const Ref<StaticRopeMesh>& mesh, const ConnectedPoint& point,
                                  const Ref<Transform>& parent, Ref<StaticRopeMesh>& instance) {
    // A given parent overrides the point's own position.
    const Vector3 position = parent ? parent->position() : point.OriginalPoint.WorldPoint();
    const Vector3 towards = ::Engine::Random::insideUnitSphere();
    // A zero vector has no direction to look in, so that rare draw gives no rotation.
    const Quaternion rotation =
        towards.sqrMagnitude() > 0.0f ? Quaternion::LookRotation(towards) : Quaternion::identity();
    return TrySpawn(mesh, point, rotation, position, parent, instance);
}

bool GameplayExtensions::TrySpawn(const Ref<StaticRopeMesh>& mesh, const ConnectedPoint& point,
                                  Ref<StaticRopeMesh>& instance) {
    // Without an anchor the parent is empty and the overload above uses the point's world
    // position.
    return TrySpawn(mesh, point, AnchorTransform(point), instance);
}

}  // namespace Game::Scripts::Runtime::Ropes
