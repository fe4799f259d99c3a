#pragma once
// 32-bit integer extensions. Divisibility tests use the float remainder of the values converted to
// float, so above 2^24 they follow the rounded float values.
#include <cstdint>
#include <string>
#include <vector>

namespace Tarnwick::Core::Runtime {

struct IntegerExt {
    static bool IsEven(int n);
    static bool IsOdd(int n);
    static bool IsDivisibleBy(int value, int by);
    static bool IsNotDivisibleBy(int value, int by);

    static bool IsPositiveOrZero(int n) { return n >= 0; }
    static bool IsPositive(int n) { return n > 0; }
    static bool IsNegative(int n) { return n < 0; }
    static bool IsNegativeOrZero(int n) { return n <= 0; }
    static bool IsZero(int n) { return n == 0; }

    // min when i < min, else max when i > max, else i (the lower bound first).
    static int& Clamp(int& i, int min, int max);
    static int ClampNoRef(int i, int min, int max);
    static int& Clamp0(int& i);
    static int Clamp0NoRef(int i);
    static int& Clamp0(int& i, int max);
    static int Clamp0NoRef(int i, int max);

    static int RoundByStep(int value, int step);
    static int CeilByStep(int value, int step);

    // floor(fmod(i / step in float, length)); negative i gives negative results.
    static int MapAsIndex(int i, int step, int length);

    // Decimal digits of a positive number, most significant first; empty for 0 and negatives.
    static std::vector<int> GetDigits(int number);

    // bytes / 1024^k with one decimal and group separators, then "Bytes", "KB", "MB", "GB", "TB" or
    // "PB": 512 -> "512.0Bytes", 513 -> "0.5KB", 1536 -> "1.5KB". Exact for every 64-bit value;
    // values beyond the petabyte range stay in "PB".
    static std::string FormatAsSize(std::int64_t bytes);
};

}  // namespace Tarnwick::Core::Runtime
