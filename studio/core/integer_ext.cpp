/*
 * Integer helpers for divisibility, clamping, stepping, digit lists and size texts. Divisibility,
 * stepping and index mapping convert to float and use floating-point routines, while the clamps
 * and digit lists stay in integers and sizes use 128-bit integers. The clamps that take a
 * reference store the result in the caller's variable and return it; their NoRef partners do the
 * calculation and leave the argument alone.
 */
#include "studio/core/integer_ext.h"

#include <cmath>

#include "engine/core/math/mathf.h"
#include "studio/core/single_ext.h"

namespace Tarnwick::Core::Runtime {

namespace {
// The sign does not matter: -3 by 2 leaves -1, which is not zero, and -4 leaves -0, which compares
// equal to zero. A zero divisor gives NaN, so the answer is false and there is no integer division
// to trap.
bool RemainderIsZero(int value, int by) {
    return std::fmod(static_cast<float>(value), static_cast<float>(by)) == 0.0f;
}

// Digits of a non-negative integer with ',' between groups of three.
std::string Grouped(unsigned __int128 value) {
    std::string digits;
    // The body runs at least once, so that 0 yields "0" and not an empty text.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes in wherever the digits still to come form whole groups: 1234567 has seven
        // digits, so commas precede indices 1 and 4, giving 1,234,567.
        if (i != 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}
}  // namespace

bool IntegerExt::IsEven(int n) {
    return RemainderIsZero(n, 2);
}
bool IntegerExt::IsOdd(int n) {
    return !RemainderIsZero(n, 2);
}
bool IntegerExt::IsDivisibleBy(int value, int by) {
    return RemainderIsZero(value, by);
}
bool IntegerExt::IsNotDivisibleBy(int value, int by) {
    return !RemainderIsZero(value, by);
}

int& IntegerExt::Clamp(int& i, int min, int max) {
    i = ClampNoRef(i, min, max);
    return i;
}
int IntegerExt::ClampNoRef(int i, int min, int max) {
    // The lower bound is tested first, so if min exceeds max, a value below min still gives min.
    return i < min ? min : (i > max ? max : i);
}
int& IntegerExt::Clamp0(int& i) {
    i = Clamp0NoRef(i);
    return i;
}
int IntegerExt::Clamp0NoRef(int i) {
    return i < 0 ? 0 : i;
}
int& IntegerExt::Clamp0(int& i, int max) {
    i = Clamp0NoRef(i, max);
    return i;
}
int IntegerExt::Clamp0NoRef(int i, int max) {
    return i < 0 ? 0 : (i > max ? max : i);
}

int IntegerExt::RoundByStep(int value, int step) {
    return SingleExt::RoundByStepToInt(static_cast<float>(value), static_cast<float>(step));
}
int IntegerExt::CeilByStep(int value, int step) {
    return SingleExt::CeilByStepToInt(static_cast<float>(value), static_cast<float>(step));
}

int IntegerExt::MapAsIndex(int i, int step, int length) {
    // For non-negative i, each index lasts for step values and the sequence then wraps. With step
    // 2 and length 3, i = 5 gives 2.5 and index 2, while i = 7 gives 3.5, remainder 0.5 and index
    // 0.
    const float scaled = static_cast<float>(i) / static_cast<float>(step);
    return Engine::Mathf::FloorToInt(std::fmod(scaled, static_cast<float>(length)));
}

std::vector<int> IntegerExt::GetDigits(int number) {
    std::vector<int> digits;
    // Digits come off the low end and are put in front, so 305 becomes 3, 0, 5. Zero and negative
    // numbers never enter the loop and give an empty list.
    for (int n = number; n > 0; n /= 10) digits.insert(digits.begin(), n % 10);
    return digits;
}

std::string IntegerExt::FormatAsSize(std::int64_t bytes) {
    // The index stops at 5, the last suffix, so larger amounts stay in PB. The switch comes just
    // past half a unit: 512 gives 512.0Bytes, but 513 gives 0.5KB.
    static constexpr const char* Suffixes[] = {"Bytes", "KB", "MB", "GB", "TB", "PB"};
    // value = bytes / 2^(10 i); it is divided again while value / 1024 rounds (halves to even) to
    // at least 1, that is while value > 512.
    int i = 0;
    using U = unsigned __int128;
    while (i < 5 && bytes > 0 && static_cast<U>(bytes) * 2 > (static_cast<U>(1) << (10 * (i + 1)))) ++i;
    // Negative amounts are not scaled: -2048 gives -2,048.0Bytes. Widening before the negation
    // matters because the lowest 64-bit value has no positive counterpart in 64 bits.
    if (bytes < 0) return "-" + Grouped(static_cast<U>(-static_cast<__int128>(bytes))) + ".0" + Suffixes[0];
    // Tenths rounded half away from zero, on the exact quotient.
    const U divisor = static_cast<U>(1) << (10 * i);
    // Adding half the divisor turns the truncating division into rounding. 1600 bytes are 1.5625
    // KB: (16000 + 512) / 1024 gives 16 tenths, shown as 1.6KB.
    const U tenths = (static_cast<U>(bytes) * 10 + divisor / 2) / divisor;
    return Grouped(tenths / 10) + "." + static_cast<char>('0' + static_cast<int>(tenths % 10)) + Suffixes[i];
}

}  // namespace Tarnwick::Core::Runtime
