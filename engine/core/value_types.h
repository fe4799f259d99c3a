/*
 * Connects the math and date structs to the engine's runtime types at compile time. Each listed
 * struct gets a TypeTraits specialisation whose Get() forwards to an accessor in ValueTypes, so
 * asking for the traits of Vector3 ends in Vector3Type(). The accessors are only declared here,
 * which keeps the building of the Type objects out of the header. The two enums at the end go
 * through ENGINE_ENUM instead, with their enumerators spelled out.
 */
#pragma once
// Types of the engine's math values and the platform's dates: TypeOf<Vector3>() is "Engine.Vector3",
// TypeOf<DateTime>() "System.DateTime". They box by value, compare exactly per member (NaN equals NaN),
// and print through their own ToString.
#include "engine/core/enum_type.h"
#include "engine/core/math/bounds.h"
#include "engine/core/math/color.h"
#include "engine/core/math/color32.h"
#include "engine/core/math/humanoid_bone.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector2_int.h"
#include "engine/core/math/vector3.h"
#include "engine/core/math/vector3_int.h"
#include "engine/core/math/vector4.h"
#include "engine/core/text/datetime.h"
#include "engine/core/text/timespan.h"
#include "engine/core/type_core.h"

namespace Engine {

namespace ValueTypes {
// A further value type needs three things that agree: a declaration here, a definition in a source
// file and a line in the macro list below.
const Type* Vector2Type();
const Type* Vector3Type();
const Type* Vector4Type();
const Type* Vector2IntType();
const Type* Vector3IntType();
const Type* QuaternionType();
const Type* ColorType();
const Type* Color32Type();
const Type* RectType();
const Type* BoundsType();
const Type* DateTimeType();
const Type* TimeSpanType();
}  // namespace ValueTypes

// ENGINE_VALUE_TYPE(Color, ColorType) becomes TypeTraits<Color> with a Get() that returns
// ValueTypes::ColorType(). An explicit specialisation must be visible before the first use that
// would instantiate the general template, so code using these types has to include this header
// first. The body ends without a semicolon because each use supplies its own.
#define ENGINE_VALUE_TYPE(Cpp, Fn)                            \
    template <>                                               \
    struct TypeTraits<Cpp> {                                  \
        static const Type* Get() { return ValueTypes::Fn(); } \
    }
ENGINE_VALUE_TYPE(Vector2, Vector2Type);
ENGINE_VALUE_TYPE(Vector3, Vector3Type);
ENGINE_VALUE_TYPE(Vector4, Vector4Type);
ENGINE_VALUE_TYPE(Vector2Int, Vector2IntType);
ENGINE_VALUE_TYPE(Vector3Int, Vector3IntType);
ENGINE_VALUE_TYPE(Quaternion, QuaternionType);
ENGINE_VALUE_TYPE(Color, ColorType);
ENGINE_VALUE_TYPE(Color32, Color32Type);
ENGINE_VALUE_TYPE(Rect, RectType);
ENGINE_VALUE_TYPE(Bounds, BoundsType);
ENGINE_VALUE_TYPE(DateTime, DateTimeType);
ENGINE_VALUE_TYPE(TimeSpan, TimeSpanType);
#undef ENGINE_VALUE_TYPE

// The enumerators are listed by hand, so one added to the enum has to be added here too.
ENGINE_ENUM(HumanoidBone, "Engine.HumanoidBone", "Engine", Hips, LeftUpperLeg, RightUpperLeg, LeftLowerLeg,
            RightLowerLeg, LeftFoot, RightFoot, Spine, Chest, Neck, Head, LeftShoulder, RightShoulder,
            LeftUpperArm, RightUpperArm, LeftLowerArm, RightLowerArm, LeftHand, RightHand, LeftToes,
            RightToes, LeftEye, RightEye, Jaw, LeftThumbProximal, LeftThumbIntermediate, LeftThumbDistal,
            LeftIndexProximal, LeftIndexIntermediate, LeftIndexDistal, LeftMiddleProximal,
            LeftMiddleIntermediate, LeftMiddleDistal, LeftRingProximal, LeftRingIntermediate, LeftRingDistal,
            LeftLittleProximal, LeftLittleIntermediate, LeftLittleDistal, RightThumbProximal,
            RightThumbIntermediate, RightThumbDistal, RightIndexProximal, RightIndexIntermediate,
            RightIndexDistal, RightMiddleProximal, RightMiddleIntermediate, RightMiddleDistal,
            RightRingProximal, RightRingIntermediate, RightRingDistal, RightLittleProximal,
            RightLittleIntermediate, RightLittleDistal, UpperChest, LastBone)
ENGINE_ENUM(DateTimeKind, "System.DateTimeKind", "mscorlib", Unspecified, Utc, Local)

}  // namespace Engine
