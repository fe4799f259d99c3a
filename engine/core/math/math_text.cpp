/*
 * Rounds the value to a scaled whole number, prints that as digits and then inserts the point by
 * position. With 2 decimals, 0.05 scales to 5, is padded to "005" and comes out as "0.05".
 */
#include "engine/core/math/math_text.h"

#include <charconv>
#include <cmath>

namespace Engine::MathText {

std::string Fixed(float value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (decimals < 0) decimals = 0;
    if (decimals > 6) decimals = 6;
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i) scale *= 10.0;
    // A float times 10^d (d <= 6) is exact in double, so the tie test is on the exact value.
    const double scaled = std::round(std::fabs(static_cast<double>(value)) * scale);
    // Floats stay below 3.5e38, so even scaled by 10^6 the number has at most 45 digits.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, scaled, std::chars_format::fixed, 0);
    std::string digits(buf, res.ptr);
    // Pads with zeros so that at least one digit is left before the point.
    if (static_cast<int>(digits.size()) <= decimals)
        digits.insert(0, static_cast<size_t>(decimals + 1) - digits.size(), '0');
    std::string out;
    // A value that rounds to zero loses its sign: -0.001 with 2 decimals gives "0.00".
    if (std::signbit(value) && scaled != 0.0) out += '-';
    out.append(digits, 0, digits.size() - static_cast<size_t>(decimals));
    if (decimals > 0) {
        out += '.';
        out.append(digits, digits.size() - static_cast<size_t>(decimals), std::string::npos);
    }
    return out;
}

}  // namespace Engine::MathText
