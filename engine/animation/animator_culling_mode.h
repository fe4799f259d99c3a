#pragma once
// AnimatorCullingMode: when an animator stops updating; HumanoidBoneCount: the humanoid skeleton size.
#include "engine/core/enum_type.h"
#include "engine/core/type.h"

namespace Engine {

// The humanoid skeleton's bones are numbered 0 .. HumanoidBoneCount - 1.
inline constexpr int HumanoidBoneCount = static_cast<int>(HumanoidBone::LastBone);

enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };
ENGINE_ENUM(AnimatorCullingMode, "Engine.AnimatorCullingMode", "Engine", AlwaysAnimate, CullUpdateTransforms,
            CullCompletely)

}  // namespace Engine
