#pragma once
// Types for engine values that tween data stores and that the engine layer does not describe yet:
// the space enumeration, animation curves with their keys, and colour gradients.
#include "engine/core/enum_type.h"
#include "engine/core/math/animation_curve.h"
#include "engine/core/math/gradient.h"
#include "engine/core/transform.h"
#include "engine/core/type.h"

namespace Engine {

ENGINE_ENUM(Space, "Engine.Space", "Engine", World, Self)

namespace TweeningValueTypes {
const Type* KeyframeType();
const Type* AnimationCurveType();
const Type* GradientType();
}  // namespace TweeningValueTypes

template <>
struct TypeTraits<Keyframe> {
    static const Type* Get() { return TweeningValueTypes::KeyframeType(); }
};
template <>
struct TypeTraits<AnimationCurve> {
    static const Type* Get() { return TweeningValueTypes::AnimationCurveType(); }
};
template <>
struct TypeTraits<Gradient> {
    static const Type* Get() { return TweeningValueTypes::GradientType(); }
};

}  // namespace Engine
