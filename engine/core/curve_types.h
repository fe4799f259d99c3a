#pragma once
// Types of the engine values beyond the math ones that content and tween data hold: animation
// curves with their keys, colour gradients with their keys and mode, and the transform's Space.
// Curve and gradient keys are described as fields reached through the setters, so content that
// loads them gets the keys sorted (and a gradient's lists cut to their maximum) as the setters do.
#include "engine/core/enum_type.h"
#include "engine/core/math/animation_curve.h"
#include "engine/core/math/gradient.h"
#include "engine/core/transform.h"
#include "engine/core/type_core.h"

namespace Engine {

ENGINE_ENUM(Space, "Engine.Space", "Engine", World, Self)
ENGINE_ENUM(GradientMode, "Engine.GradientMode", "Engine", Blend, Fixed)

namespace CurveTypes {
const Type* KeyframeType();
const Type* AnimationCurveType();
const Type* GradientColorKeyType();
const Type* GradientAlphaKeyType();
const Type* GradientType();
}  // namespace CurveTypes

#define ENGINE_CURVE_TYPE(Cpp, Fn)                            \
    template <>                                               \
    struct TypeTraits<Cpp> {                                  \
        static const Type* Get() { return CurveTypes::Fn(); } \
    }
ENGINE_CURVE_TYPE(Keyframe, KeyframeType);
ENGINE_CURVE_TYPE(AnimationCurve, AnimationCurveType);
ENGINE_CURVE_TYPE(GradientColorKey, GradientColorKeyType);
ENGINE_CURVE_TYPE(GradientAlphaKey, GradientAlphaKeyType);
ENGINE_CURVE_TYPE(Gradient, GradientType);
#undef ENGINE_CURVE_TYPE

}  // namespace Engine
