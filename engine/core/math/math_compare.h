#pragma once
// Exact value equality as the math types' Equals uses it: NaN equals NaN, 0 equals -0.
#include <cmath>
#include <cstdint>

namespace Engine::MathDetail {

inline bool SameFloat(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Two's-complement wrapping int arithmetic (signed overflow is undefined in C++).
inline int WrapAdd(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int WrapSub(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int WrapMul(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
inline int WrapNeg(int a) {
    return static_cast<int>(0u - static_cast<uint32_t>(a));
}

}  // namespace Engine::MathDetail
