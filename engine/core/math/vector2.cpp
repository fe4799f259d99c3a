/*
 * Supplies the out-of-line part of Vector2: smoothing is handed to the shared SmoothDampVector
 * template, and text is built from MathText::Fixed, with two decimals unless the caller passes a
 * count.
 */
#include "engine/core/math/vector2.h"

#include "engine/core/math/math_text.h"
#include "engine/core/math/smooth_damp.h"

namespace Engine {

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return MathDetail::SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

std::string Vector2::ToString() const {
    return ToString(2);
}

std::string Vector2::ToString(int decimals) const {
    return "(" + MathText::Fixed(x, decimals) + ", " + MathText::Fixed(y, decimals) + ")";
}

}  // namespace Engine
