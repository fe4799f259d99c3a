/*
 * Converts the stored text of a configuration value into numbers, bytes, booleans and enumeration
 * values. Numeric text goes through Split, which breaks it into sign, digits and exponent;
 * ToInteger then computes an exact 64-bit result, while the floating overloads rebuild a plain
 * text with Canonical for the C library. The TryParsePermissive overloads report failure, and the
 * ConfigValue getters turn that failure into zero.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/text/number_text.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/remote-config/remote_config_values.h"

namespace QuenloSDK::Module::RemoteConfig {
namespace {

// The value is intDigits.fracDigits times ten to the exponent. Digits stay as text so that the
// integer path never passes through a rounded double.
struct NumberParts {
    bool negative = false;
    std::string intDigits;
    std::string fracDigits;
    std::int64_t exponent = 0;
};

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// The sign takes two bytes in UTF-8, so it is cut off by its size and not as one character.
constexpr std::string_view Currency = "\xC2\xA4";

void StripCurrency(std::string_view& s) {
    if (s.starts_with(Currency))
        s = Trim(s.substr(Currency.size()));
    else if (s.ends_with(Currency))
        s = Trim(s.substr(0, s.size() - Currency.size()));
}

// Accepts a number with surrounding spaces, a currency sign, a leading or trailing sign, or
// parentheses meaning negative: (7) and 7- both give -7. On failure out may be partly filled, so
// callers drop it.
bool Split(std::string_view text, NumberParts& out) {
    std::string_view s = Trim(text);
    StripCurrency(s);
    bool signSeen = false;
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        out.negative = true;
        signSeen = true;
        s = Trim(s.substr(1, s.size() - 2));
    }
    // The currency sign may stand outside the parentheses, inside them or after a leading sign,
    // hence the repeated stripping.
    StripCurrency(s);
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        // Parentheses already carry the sign, so (-1) is refused.
        if (signSeen) return false;
        out.negative = s.front() == '-';
        signSeen = true;
        s = Trim(s.substr(1));
    } else if (!s.empty() && (s.back() == '+' || s.back() == '-')) {
        out.negative = s.back() == '-';
        signSeen = true;
        s = Trim(s.substr(0, s.size() - 1));
    }
    StripCurrency(s);
    std::size_t i = 0;
    bool any = false;
    // A comma counts as a group separator once a digit was seen, and group lengths are not
    // checked: 1,000 gives 1000 and 1,5 gives 15.
    while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || (s[i] == ',' && any))) {
        if (s[i] != ',') out.intDigits += s[i];
        any = true;
        ++i;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            out.fracDigits += s[i++];
            any = true;
        }
    }
    if (!any || (out.intDigits.empty() && out.fracDigits.empty())) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
        if (i >= s.size()) return false;
        std::int64_t e = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            // Stops growing the exponent at six digits so that it cannot overflow, but still
            // consumes the remaining digits.
            if (e < 100000) e = e * 10 + (s[i] - '0');
            ++i;
        }
        out.exponent = expNegative ? -e : e;
    }
    // Leftover characters make the whole text invalid.
    return i == s.size();
}

bool ToInteger(const NumberParts& p, std::int64_t& result) {
    std::string digits = p.intDigits + p.fracDigits;
    // Joining the digits moves the point, and shift makes up for it: 42.0 becomes 420 with shift
    // -1, and 1e3 becomes 1 with shift 3.
    std::int64_t shift = p.exponent - static_cast<std::int64_t>(p.fracDigits.size());
    if (shift < 0) {
        const std::size_t drop = static_cast<std::size_t>(
            std::min<std::int64_t>(-shift, static_cast<std::int64_t>(digits.size())));
        // Only zeros may be dropped, so 42.0 gives 42 while 42.5 fails instead of being rounded.
        for (std::size_t k = digits.size() - drop; k < digits.size(); ++k)
            if (digits[k] != '0') return false;
        digits.resize(digits.size() - drop);
    } else {
        // A non-zero digit followed by more than 40 zeros cannot fit in 64 bits. Refusing it here
        // also avoids appending a huge run of zeros for a large exponent.
        if (shift > 40) {
            if (digits.find_first_not_of('0') != std::string::npos) return false;
        } else {
            digits.append(static_cast<std::size_t>(shift), '0');
        }
    }
    // Accumulate as a negative number so that the minimum fits.
    std::int64_t v = 0;
    for (char c : digits) {
        const int d = c - '0';
        // Tests for overflow before multiplying, because signed overflow is undefined.
        if (v < (std::numeric_limits<std::int64_t>::min() + d) / 10) return false;
        v = v * 10 - d;
    }
    if (!p.negative) {
        // The minimum has no positive counterpart, so 9223372036854775808 fails without a minus
        // sign.
        if (v == std::numeric_limits<std::int64_t>::min()) return false;
        v = -v;
    }
    result = v;
    return true;
}

// Writes the parts in a form strtod understands: (3) becomes -3 and .5 becomes 0.5.
std::string Canonical(const NumberParts& p) {
    std::string s = p.negative ? "-" : "";
    s += p.intDigits.empty() ? "0" : p.intDigits;
    if (!p.fracDigits.empty()) s += "." + p.fracDigits;
    if (p.exponent != 0) s += "e" + std::to_string(p.exponent);
    return s;
}

// Makes a comma a decimal point for floating reads, so 1,5 is 1.5. In turn 1,000.5 becomes
// 1.000.5, which Split refuses.
std::string CommasToPoints(std::string text) {
    for (char& c : text)
        if (c == ',') c = '.';
    return text;
}

}  // namespace

bool TryParsePermissive(std::string_view text, std::int64_t& result) {
    NumberParts p;
    return Split(text, p) && ToInteger(p, result);
}

bool TryParsePermissive(std::string_view text, std::int32_t& result) {
    std::int64_t wide = 0;
    if (!TryParsePermissive(text, wide)) return false;
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max())
        return false;
    result = static_cast<std::int32_t>(wide);
    return true;
}

bool TryParsePermissive(std::string_view text, double& result) {
    NumberParts p;
    if (!Split(text, p)) return false;
    const std::string c = Canonical(p);
    result = std::strtod(c.c_str(), nullptr);
    return true;
}

bool TryParsePermissive(std::string_view text, float& result) {
    NumberParts p;
    if (!Split(text, p)) return false;
    const std::string c = Canonical(p);
    // strtof rounds once, straight to float, instead of rounding to double first.
    result = std::strtof(c.c_str(), nullptr);
    return true;
}

// Ignores white space and assigns out only on success. Text of white space alone decodes to an
// empty array.
bool TryDecodeBase64(std::string_view text, std::vector<std::uint8_t>& out) {
    auto sextet = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::string clean;
    for (char c : text)
        if (!IsSpace(c)) clean += c;
    if (clean.size() % 4 != 0) return false;
    // At most two padding signs are taken off the end; a further one reaches sextet and fails.
    std::size_t pad = 0;
    while (pad < 2 && pad < clean.size() && clean[clean.size() - 1 - pad] == '=') ++pad;
    std::vector<std::uint8_t> bytes;
    std::uint32_t acc = 0;
    int bits = 0;
    for (std::size_t i = 0; i < clean.size() - pad; ++i) {
        const int v = sextet(clean[i]);
        if (v < 0) return false;
        // Old bits may run off the top of acc, since at most the low 12 are still needed.
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>((acc >> bits) & 0xFF));
        }
    }
    // The unused low bits of the last sextet must be zero.
    if (bits > 0 && (acc & ((1u << bits) - 1)) != 0) return false;
    out = std::move(bytes);
    return true;
}

bool ConfigValue::BoolValue() const {
    bool r = false;
    return ::Engine::TryParseBool(_stringValue, r) && r;
}

std::int32_t ConfigValue::IntValue() const {
    std::int32_t r = 0;
    return TryParsePermissive(_stringValue, r) ? r : 0;
}

std::int64_t ConfigValue::LongValue() const {
    std::int64_t r = 0;
    return TryParsePermissive(_stringValue, r) ? r : 0;
}

float ConfigValue::FloatValue() const {
    if (_stringValue.empty()) return 0;
    float r = 0;
    return TryParsePermissive(CommasToPoints(_stringValue), r) ? r : 0.0f;
}

double ConfigValue::DoubleValue() const {
    if (_stringValue.empty()) return 0;
    double r = 0;
    return TryParsePermissive(CommasToPoints(_stringValue), r) ? r : 0.0;
}

std::vector<std::uint8_t> ConfigValue::BytesValue() const {
    std::vector<std::uint8_t> out;
    if (_stringValue.empty()) return out;
    if (TryDecodeBase64(_stringValue, out)) return out;
    ::QuenloSDK::Module::Core::Quenlo::Logger()->LogError(
        "\"" + _stringValue + "\" cannot be parsed to BytesArray, returning empty array");
    return {};
}

// An empty result lets the caller tell a failed parse from a member whose value is 0.
std::optional<std::int64_t> ConfigValue::GetEnum(const ::Engine::Type* enumType) const {
    std::int64_t v = 0;
    if (!enumType || !::Engine::Enum::TryParse(enumType, _stringValue, false, v)) return std::nullopt;
    return v;
}

}  // namespace QuenloSDK::Module::RemoteConfig
