/*
 * Formats a Vector4 as four comma-separated components in parentheses; the version without
 * arguments uses two decimals.
 */
#include "engine/core/math/vector4.h"

#include "engine/core/math/math_text.h"

namespace Engine {

std::string Vector4::ToString() const {
    return ToString(2);
}

std::string Vector4::ToString(int decimals) const {
    return "(" + MathText::Fixed(x, decimals) + ", " + MathText::Fixed(y, decimals) + ", " +
           MathText::Fixed(z, decimals) + ", " + MathText::Fixed(w, decimals) + ")";
}

}  // namespace Engine
