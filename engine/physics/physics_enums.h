/*
 * Pairs each enum with a macro that gives its registered name and repeats its enumerators, so a
 * new enumerator must be added in both lists.
 */
#pragma once
// Enumerations of the physics components.
#include "engine/core/enum_type.h"

namespace Engine {

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };
// The values are not contiguous: Acceleration is 5, so they must not be used as indexes into a
// four-entry table.
ENGINE_ENUM(ForceMode, "Engine.ForceMode", "Engine", Force, Impulse, VelocityChange, Acceleration)

enum class RigidbodyConstraints {
    // Single axes are separate bits starting at 2; bit 0 is unused.
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    // The combined names are sums of the axis bits: 2 + 4 + 8 = 14, 16 + 32 + 64 = 112, and 14 +
    // 112 = 126. A changed axis bit must be carried into them.
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
ENGINE_FLAGS_ENUM(RigidbodyConstraints, "Engine.RigidbodyConstraints", "Engine", None, FreezePositionX,
                  FreezePositionY, FreezePositionZ, FreezeRotationX, FreezeRotationY, FreezeRotationZ,
                  FreezePosition, FreezeRotation, FreezeAll)

enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };
ENGINE_ENUM(RigidbodyInterpolation, "Engine.RigidbodyInterpolation", "Engine", None, Interpolate, Extrapolate)

enum class CollisionDetectionMode {
    Discrete = 0,
    Continuous = 1,
    ContinuousDynamic = 2,
    ContinuousSpeculative = 3
};
ENGINE_ENUM(CollisionDetectionMode, "Engine.CollisionDetectionMode", "Engine", Discrete, Continuous,
            ContinuousDynamic, ContinuousSpeculative)

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };
// UseGlobal is zero, so a zero-initialised value defers to the global setting.
ENGINE_ENUM(QueryTriggerInteraction, "Engine.QueryTriggerInteraction", "Engine", UseGlobal, Ignore, Collide)

enum class ConfigurableJointMotion { Locked = 0, Limited = 1, Free = 2 };
ENGINE_ENUM(ConfigurableJointMotion, "Engine.ConfigurableJointMotion", "Engine", Locked, Limited, Free)

enum class RotationDriveMode { XYAndZ = 0, Slerp = 1 };
ENGINE_ENUM(RotationDriveMode, "Engine.RotationDriveMode", "Engine", XYAndZ, Slerp)

enum class JointProjectionMode { None = 0, PositionAndRotation = 1, PositionOnly = 2 };
ENGINE_ENUM(JointProjectionMode, "Engine.JointProjectionMode", "Engine", None, PositionAndRotation,
            PositionOnly)

enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };
// PhysicMaterial::Combine compares these values directly, so their order is the precedence of the
// modes.
ENGINE_ENUM(PhysicMaterialCombine, "Engine.PhysicMaterialCombine", "Engine", Average, Minimum, Multiply,
            Maximum)

}  // namespace Engine
