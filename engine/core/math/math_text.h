#pragma once
// Fixed-decimal text of floats for the ToString of math values, in the fixed culture:
// '.' separator, ties away from zero, "NaN", "Infinity", "-Infinity".
#include <string>

namespace Engine::MathText {

std::string Fixed(float value, int decimals);

}  // namespace Engine::MathText
