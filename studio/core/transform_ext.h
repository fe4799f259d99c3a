#pragma once
// Re-parenting that keeps the world pose and scale.
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace Tarnwick::Core::Runtime {

struct TransformExt {
    // Moves child under newParent (to the root when empty), keeping its world position, rotation and
    // scale: L = inverse(parent's local-to-world, or identity) * child's local-to-world; then the local
    // position is L's fourth column, the local scale the lengths of its first three columns, and the
    // local rotation looks along its third column with its second as up.
    static void SetParentKeepWorldScale(Engine::Transform& child,
                                        const Engine::Ref<Engine::Transform>& newParent);
};

}  // namespace Tarnwick::Core::Runtime
