#pragma once
// Rounding rules: half to even (the default of arithmetic rounding), half away from zero (used by
// number formatting and where asked), and truncation to integers without undefined behaviour.
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/base/exceptions.h"

namespace Engine {

namespace RoundingText {
inline constexpr const char* DoubleDigits = "Rounding digits must be between 0 and 15, inclusive.";
inline constexpr const char* FloatDigits = "Rounding digits must be between 0 and 6, inclusive.";
inline constexpr const char* Overflow = "Arithmetic operation resulted in an overflow.";
}  // namespace RoundingText

namespace RoundingDetail {
inline constexpr double Power10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
inline constexpr float Power10f[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f};

inline void CheckDigits(int decimals, int max, const char* text) {
    if (decimals < 0 || decimals > max) throw ArgumentOutOfRangeException(text, "digits");
}

// To `decimals` places (0..15) with `round` applied to the scaled value. Large values stay.
template <class Round>
double RoundDecimals(double value, int decimals, Round round) {
    CheckDigits(decimals, 15, RoundingText::DoubleDigits);
    if (!(std::abs(value) < 1e16)) return value;
    const double p = Power10[decimals];
    return round(value * p) / p;
}

// Truncation toward zero into I; NaN gives 0 and out-of-range values the nearest limit.
template <class I, class F>
I SaturatingTruncate(F value) {
    if (std::isnan(value)) return 0;
    const double v = static_cast<double>(value);                               // exact
    const double upper = -static_cast<double>(std::numeric_limits<I>::min());  // 2^(bits-1)
    if (v >= upper) return std::numeric_limits<I>::max();
    if (v <= -upper) return std::numeric_limits<I>::min();
    return static_cast<I>(value);
}

template <class I, class F>
I CheckedTruncate(F value) {
    const double v = static_cast<double>(value);
    const double upper = -static_cast<double>(std::numeric_limits<I>::min());
    // In range when trunc(v) lies in [-upper, upper); NaN fails both tests.
    if (!((v > -upper - 1.0 || v == -upper) && v < upper)) throw OverflowException(RoundingText::Overflow);
    return static_cast<I>(value);
}
}  // namespace RoundingDetail

inline float RoundHalfEven(float value) {
    return std::nearbyint(value);
}
inline double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

// To `decimals` places (0..15); throws ArgumentOutOfRangeException outside. Large values stay.
inline double RoundHalfEven(double value, int decimals) {
    return RoundingDetail::RoundDecimals(value, decimals, [](double v) { return std::nearbyint(v); });
}

// In single precision, to 0..6 places.
inline float RoundHalfEven(float value, int decimals) {
    RoundingDetail::CheckDigits(decimals, 6, RoundingText::FloatDigits);
    if (!(std::abs(value) < 1e8f)) return value;
    const float p = RoundingDetail::Power10f[decimals];
    return std::nearbyint(value * p) / p;
}

inline float RoundAwayFromZero(float value) {
    return std::round(value);
}
inline double RoundAwayFromZero(double value) {
    return std::round(value);
}

inline double RoundAwayFromZero(double value, int decimals) {
    return RoundingDetail::RoundDecimals(value, decimals, [](double v) { return std::round(v); });
}

// Toward zero, saturating: NaN gives 0, values beyond the range the nearest limit.
inline int32_t TruncateToInt(float value) {
    return RoundingDetail::SaturatingTruncate<int32_t>(value);
}
inline int32_t TruncateToInt(double value) {
    return RoundingDetail::SaturatingTruncate<int32_t>(value);
}
inline int64_t TruncateToLong(float value) {
    return RoundingDetail::SaturatingTruncate<int64_t>(value);
}
inline int64_t TruncateToLong(double value) {
    return RoundingDetail::SaturatingTruncate<int64_t>(value);
}

// Toward zero, throwing OverflowException for NaN and values beyond the range.
inline int32_t CheckedTruncateToInt(double value) {
    return RoundingDetail::CheckedTruncate<int32_t>(value);
}
inline int64_t CheckedTruncateToLong(double value) {
    return RoundingDetail::CheckedTruncate<int64_t>(value);
}

// Nearest integer, ties to even, saturating like TruncateToInt.
inline int32_t RoundToInt(float value) {
    return TruncateToInt(RoundHalfEven(value));
}
inline int32_t RoundToInt(double value) {
    return TruncateToInt(RoundHalfEven(value));
}

}  // namespace Engine
