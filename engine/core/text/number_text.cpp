/*
 * Converts numbers to text through NumberFormat and reads numbers and booleans back from text. The
 * overloads without a format pass an empty one, which selects the general form. The parsers trim
 * the text and accept it only if all that remains is consumed; one template serves both integer
 * widths and another both float types. The TryParse functions report failure as false, and the
 * Parse functions build on the same code but throw. A failed TryParse leaves the caller's result
 * unchanged.
 */
#include "engine/core/text/number_text.h"

#include <charconv>
#include <limits>
#include <system_error>

#include "engine/core/base/exceptions.h"
#include "engine/core/text/format.h"
#include "engine/core/text/number_format.h"

namespace Engine {

std::string ToString(int32_t value) {
    return ToString(value, {});
}
std::string ToString(int64_t value) {
    return ToString(value, {});
}
std::string ToString(uint32_t value) {
    return ToString(value, {});
}
std::string ToString(uint64_t value) {
    return ToString(value, {});
}
std::string ToString(float value) {
    return ToString(value, {});
}
std::string ToString(double value) {
    return ToString(value, {});
}

std::string ToString(int32_t value, std::string_view format) {
    std::string out;
    // The width must match the parameter type, since it decides how many hex digits a negative
    // value shows: -1 under "X" gives eight here.
    NumberFormat::AppendSigned(out, value, 32, format);
    return out;
}
std::string ToString(int64_t value, std::string_view format) {
    std::string out;
    NumberFormat::AppendSigned(out, value, 64, format);
    return out;
}
std::string ToString(uint32_t value, std::string_view format) {
    std::string out;
    NumberFormat::AppendUnsigned(out, value, 32, format);
    return out;
}
std::string ToString(uint64_t value, std::string_view format) {
    std::string out;
    NumberFormat::AppendUnsigned(out, value, 64, format);
    return out;
}
std::string ToString(float value, std::string_view format) {
    std::string out;
    NumberFormat::AppendFloat(out, value, format);
    return out;
}
std::string ToString(double value, std::string_view format) {
    std::string out;
    NumberFormat::AppendDouble(out, value, format);
    return out;
}

namespace {

// Overflow is kept apart from Bad so that ParseOrThrow can choose the exception; the TryParse
// functions treat them alike.
enum class IntResult { Ok, Bad, Overflow };

// Covers ASCII white space only, from tab to carriage return plus the space.
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimWhite(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Gathers the magnitude in the unsigned type, so the smallest negative value needs no special
// case. Only Ok writes to result.
template <class I>
IntResult ParseInteger(std::string_view text, I& result) {
    std::string_view s = TrimWhite(text);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return IntResult::Bad;
    using U = std::make_unsigned_t<I>;
    // The negative side reaches one further: 2147483648 is valid for int32_t only after a minus.
    const U limit = negative ? U(std::numeric_limits<I>::max()) + 1 : U(std::numeric_limits<I>::max());
    U value = 0;
    bool overflow = false;
    for (char c : s) {
        if (!IsDigit(c)) return IntResult::Bad;
        U digit = static_cast<U>(c - '0');
        // Tests value * 10 + digit > limit without computing it. For 2147483647, a value of
        // 214748364 may take a 7 but not an 8, since (limit - 8) / 10 is 214748363.
        if (overflow || value > (limit - digit) / 10) {
            // Text such as "99999999999x" is therefore Bad and not Overflow.
            overflow = true;  // keep checking the rest for bad characters
            continue;
        }
        value = value * 10 + digit;
    }
    if (overflow) return IntResult::Overflow;
    // Subtracting from zero in the unsigned type yields the bits of the negative value, including
    // the minimum.
    result = negative ? static_cast<I>(U(0) - value) : static_cast<I>(value);
    return IntResult::Ok;
}

// Rewrites the text as "[-]digits[e-exponent]" for from_chars, which takes no '+', white space
// or separators, but would accept "inf" and "nan".
template <class F>
bool ParseFloating(std::string_view text, F& result) {
    std::string_view s = TrimWhite(text);
    // The point is left out and the exponent corrected for it: "+1.25e3" becomes "125e1".
    std::string buf;
    buf.reserve(s.size() + 16);
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') buf += '-';
        ++i;
    }
    size_t digits = 0;
    long fraction = 0;
    bool anyNonZero = false;
    // Stored as minus the count of zeros ahead of that digit, point ignored; intDigits is added
    // only when it is used.
    long firstNonZeroScale = 0;  // decimal exponent of the first significant digit, plus one
    long intDigits = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i, ++digits, ++intDigits) {
        if (!anyNonZero && s[i] != '0') anyNonZero = true, firstNonZeroScale = -intDigits;
        buf += s[i];
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        for (; i < s.size() && IsDigit(s[i]); ++i, ++digits, ++fraction) {
            if (!anyNonZero && s[i] != '0') anyNonZero = true, firstNonZeroScale = -(intDigits + fraction);
            buf += s[i];
        }
    }
    // "5." and ".5" pass, but a lone sign or point has no digit and is refused.
    if (digits == 0) return false;
    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        bool negativeExp = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) negativeExp = s[j++] == '-';
        // An exponent mark must be followed by a digit, so "1e" and "1e+" fail.
        if (j >= s.size() || !IsDigit(s[j])) return false;
        for (; j < s.size() && IsDigit(s[j]); ++j)
            if (exponent < 1000000) exponent = exponent * 10 + (s[j] - '0');
        // The loop above stops adding digits once the exponent reaches a million, which keeps it
        // within long and leaves it far outside the range of either type.
        if (negativeExp) exponent = -exponent;
        i = j;
    }
    // Anything left over, such as a group separator or a letter, rejects the text.
    if (i != s.size()) return false;
    long e = exponent - fraction;
    buf += 'e';
    buf += std::to_string(e);
    F value{};
    auto r = std::from_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific);
    // from_chars does not say which end of the range was passed and leaves value as it was.
    if (r.ec == std::errc::result_out_of_range) {
        // Magnitude beyond the type: its first digit decides whether it was too large or too small.
        long scale = intDigits + firstNonZeroScale + exponent;
        // For "1e400" scale is 1 - 0 + 400 = 401, so infinity; for "0.001e-400" it is 1 - 3 - 400
        // = -402, so zero. The sign is put back afterwards.
        value = scale > 0 ? std::numeric_limits<F>::infinity() : F(0);
        if (buf[0] == '-') value = -value;
    } else if (r.ec != std::errc() || r.ptr != buf.data() + buf.size()) {
        return false;
    }
    result = value;
    return true;
}

// Unlike the number parsers, this also strips NUL characters at both ends.
std::string_view TrimBoolText(std::string_view s) {
    while (!s.empty() && (IsWhite(s.front()) || s.front() == '\0')) s.remove_prefix(1);
    while (!s.empty() && (IsWhite(s.back()) || s.back() == '\0')) s.remove_suffix(1);
    return s;
}

// Folds only A to Z, so the result does not depend on the locale.
bool EqualsAsciiIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// overflowText names the target type; bad text gets the same message for either width.
template <class I>
I ParseOrThrow(std::string_view text, const char* overflowText) {
    I value{};
    switch (ParseInteger(text, value)) {
        case IntResult::Ok:
            return value;
        case IntResult::Overflow:
            throw OverflowException(overflowText);
        default:
            throw FormatException(FormatText::BadFormat);
    }
}

}  // namespace

bool TryParseInt(std::string_view text, int32_t& result) {
    return ParseInteger(text, result) == IntResult::Ok;
}
bool TryParseLong(std::string_view text, int64_t& result) {
    return ParseInteger(text, result) == IntResult::Ok;
}
bool TryParseFloat(std::string_view text, float& result) {
    return ParseFloating(text, result);
}
bool TryParseDouble(std::string_view text, double& result) {
    return ParseFloating(text, result);
}

bool TryParseBool(std::string_view text, bool& result) {
    std::string_view s = TrimBoolText(text);
    if (EqualsAsciiIgnoreCase(s, "True")) {
        result = true;
        return true;
    }
    if (EqualsAsciiIgnoreCase(s, "False")) {
        result = false;
        return true;
    }
    return false;
}

int32_t ParseInt(std::string_view text) {
    return ParseOrThrow<int32_t>(text, ParseText::Int32Overflow);
}
int64_t ParseLong(std::string_view text) {
    return ParseOrThrow<int64_t>(text, ParseText::Int64Overflow);
}

float ParseFloat(std::string_view text) {
    float value;
    if (!TryParseFloat(text, value)) throw FormatException(FormatText::BadFormat);
    return value;
}

double ParseDouble(std::string_view text) {
    double value;
    if (!TryParseDouble(text, value)) throw FormatException(FormatText::BadFormat);
    return value;
}

// The message quotes the text as passed in, before trimming.
bool ParseBool(std::string_view text) {
    bool value;
    if (!TryParseBool(text, value)) throw FormatException(Format(ParseText::BadBoolean, text));
    return value;
}

}  // namespace Engine
