/*
 * Turns doubles into display text: the plain path rounds and prints, while the big-number path
 * picks a scale by size and hands small values back to the plain one.
 */
#include "studio/mvvm/numbers_formatter.h"

#include "engine/core/text/number_text.h"
#include "engine/core/text/rounding.h"

namespace Tarnwick::MVVM::Runtime {

std::string NumbersFormatter::Format(double value, int maxDigitsAfterPoint) const {
    return FormatDefault(value, maxDigitsAfterPoint);
}

std::string NumbersFormatter::FormatDefault(double value, int maxDigitsAfterPoint) {
    return ::Engine::ToString(::Engine::RoundHalfEven(value, maxDigitsAfterPoint));
}

std::string BigNumbersFormatter::Format(double value, int maxDigitsAfterPoint) const {
    struct Range {
        double upper, divisor;
        const char* pattern;
        const char* suffix;
    };
    // Upper bounds are exclusive and must ascend, since the first match wins: 1234567 fails 1e5,
    // meets 1e7 and prints 1234.567 as 1,235K.
    static constexpr Range ranges[] = {
        {1e5, 1e3, "0.#", "K"},  {1e7, 1e3, "#,0", "K"},  {1e8, 1e6, "0.#", "M"},
        {1e10, 1e6, "#,0", "M"}, {1e11, 1e9, "0.#", "B"},
    };
    // Negatives of any size also pass this test, so they print without a suffix.
    if (value < 1e4) return NumbersFormatter::Format(value, maxDigitsAfterPoint);
    for (const Range& r : ranges)
        if (value < r.upper) return ::Engine::ToString(value / r.divisor, r.pattern) + r.suffix;
    return ::Engine::ToString(value / 1e9, "#,0") + "B";
}

}  // namespace Tarnwick::MVVM::Runtime
