/*
 * Turns integers and floating-point values into text under a standard or custom format. The format
 * is parsed first; most paths then reduce the value to a Digits record, round it once with
 * RoundAt, and let an Append function lay out the digits. Plain integer and hex output skip Digits
 * and print the magnitude directly. Rounding has to come before layout, because a carry can add an
 * integer digit, and the layout functions only copy digits or pad with zeros. Output is appended
 * to the caller's string, so text already there stays.
 */
#include "engine/core/text/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/base/exceptions.h"

namespace Engine::NumberFormat {
namespace {

// A number as decimal digits: value = 0.d1 d2 d3 ... x 10^scale. No trailing zeros; zero has none.
struct Digits {
    // Holds the characters '0' to '9' only, without sign or point; 1200 is "12" with scale 4, and
    // 0.05 is "5" with scale -1.
    std::string digits;
    int scale = 0;
    bool negative = false;
    bool floating = false;  // floating values keep the sign of a negative zero
};

// Below these digit counts the shortest form stays positional even if the value has fewer digits
// of its own; see AppendFloating.
constexpr int DoubleShortPrecision = 15;
constexpr int FloatShortPrecision = 7;
// Larger precisions throw, which also bounds the padding a format can ask for.
constexpr int MaxPrecision = 1000;
// Enough significant digits to spell any double exactly.
constexpr int ExactDigits = 767;

[[noreturn]] void ThrowInvalid() {
    throw FormatException(InvalidSpecifierText);
}

// Leaves scale alone unless no digit is left, since dropping trailing zeros does not change a
// value read as 0.ddd x 10^scale.
void TrimZeros(Digits& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.scale = 0;
}

Digits FromUnsigned(uint64_t magnitude, bool negative) {
    Digits d;
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
    d.digits.assign(buf, r.ptr);
    // The scale is taken before the zeros are trimmed, so 1200 keeps its four integer digits.
    d.scale = static_cast<int>(d.digits.size());
    if (magnitude == 0) d.digits.clear();
    d.negative = negative && magnitude != 0;
    TrimZeros(d);
    return d;
}

// Parses the "d.ddde[+-]xx" text std::to_chars writes in scientific form.
Digits FromScientific(const char* first, const char* last, bool floating) {
    Digits d;
    d.floating = floating;
    const char* p = first;
    if (p < last && *p == '-') {
        d.negative = true;
        ++p;
    }
    // The mantissa ends at 'e'. Its point is dropped, because the scale carries that position.
    const char* e = std::find(p, last, 'e');
    for (const char* q = p; q < e; ++q)
        if (*q != '.') d.digits.push_back(*q);
    int exponent = 0;
    // from_chars accepts '-' but not '+', so a plus sign has to be stepped over.
    if (e < last) std::from_chars(e + (e[1] == '+' ? 2 : 1), last, exponent);
    // Leading zero only for zero itself.
    size_t lead = d.digits.find_first_not_of('0');
    // A zero returns here with its sign intact, so -0.0 is still marked negative.
    if (lead == std::string::npos) {
        d.digits.clear();
        d.scale = 0;
        return d;
    }
    d.digits.erase(0, lead);
    // The text has one digit before its point and Digits has none, hence the plus one: "1.25e+02"
    // becomes "125" with scale 3.
    d.scale = exponent + 1;
    TrimZeros(d);
    return d;
}

// Must run on the source type: 0.1f gives the single digit 1, whereas the same value widened to
// double would need many digits to read back.
template <class F>
Digits ShortestDigits(F value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return FromScientific(buf, r.ptr, true);
}

// An upper bound on the significant digits of the exact value m * 2^q (m below 2^53): an integer
// below 2^(53+q), or m * 5^-q shifted by -q decimal places.
int ExactPrecision(double value) {
    // frexp yields a fraction in [0.5, 1) times 2^e, so taking 53 from e leaves an integer
    // mantissa below 2^53.
    int e = 0;
    std::frexp(value, &e);
    int q = e - 53;
    // Integer forms of log10(2) and log10(5), rounded up; 17 covers the mantissa. For 0.5, q is
    // -53, giving 17 + 38 = 55, and 56 is returned.
    int digits = q >= 0 ? 17 + (q * 30103 + 99999) / 100000 : 17 + (-q * 69897 + 99999) / 100000;
    return std::min(ExactDigits, digits + 1);
}

// Yields the full binary value rather than a rounded one, so RoundAt decides on true digits and no
// second rounding occurs. The extra buffer room holds the sign, first digit, point and exponent.
Digits ExactDigitsOf(double value) {
    char buf[ExactDigits + 16];
    auto r =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, ExactPrecision(value));
    return FromScientific(buf, r.ptr, true);
}

// Keeps `pos` digits, rounding half away from zero on the digits beyond.
void RoundAt(Digits& d, int pos) {
    // A pos at or past the end keeps all digits; a negative pos lies left of the first digit by at
    // least one place and leaves zero. With pos 0 the first digit can still round up to a new one.
    const int n = static_cast<int>(d.digits.size());
    int i;
    if (pos >= 0 && pos < n) {
        i = pos;
        // Trailing nines are dropped as the carry passes: 19.96 at pos 3 turns "1996" into "2"
        // with scale 2, which is 20.
        if (d.digits[pos] >= '5') {
            while (i > 0 && d.digits[i - 1] == '9') --i;
            if (i > 0) {
                ++d.digits[i - 1];
            } else {
                // All kept digits were nines, so the value becomes a power of ten: 99.96 at pos 3
                // becomes "1" with scale 3. This also serves pos 0, where 0.7 becomes 1.
                ++d.scale;
                d.digits[0] = '1';
                i = 1;
            }
        } else {
            while (i > 0 && d.digits[i - 1] == '0') --i;
        }
    } else {
        i = pos < 0 ? 0 : n;
    }
    d.digits.resize(static_cast<size_t>(i));
    // Restores the form of zero. A float that rounds away keeps its sign, so -0.001 under "F2"
    // prints "-0.00"; an integer loses it.
    if (i == 0) {
        if (!d.floating) d.negative = false;
        d.scale = 0;
    }
}

// minDigits pads with zeros but never cuts: 5 with a minimum of 3 gives "005".
void AppendExponent(std::string& out, int exponent, char expChar, int minDigits, bool positiveSign) {
    out += expChar;
    if (exponent < 0) {
        out += '-';
    } else if (positiveSign) {
        out += '+';
    }
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, std::abs(exponent));
    int len = static_cast<int>(r.ptr - buf);
    out.append(static_cast<size_t>(std::max(0, minDigits - len)), '0');
    out.append(buf, r.ptr);
}

// Integer digits (digPos of them) then `decimals` fraction digits, with ',' groups when asked.
void AppendFixed(std::string& out, const Digits& d, int decimals, bool groups) {
    size_t cur = 0;
    const size_t n = d.digits.size();
    int digPos = d.scale;
    if (digPos > 0) {
        for (int left = digPos; left > 0; --left) {
            // Once the stored digits run out, zeros stand for the trimmed ones, so "12" with scale
            // 4 prints 1200.
            out += cur < n ? d.digits[cur++] : '0';
            // left still counts the digit just written, so 1234567 gets its first comma at left 7,
            // after the 1.
            if (groups && left > 1 && (left - 1) % 3 == 0) out += ',';
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        // A negative scale means zeros between the point and the first digit. For 0.05 with two
        // decimals one zero is written, then the 5; min stops the zeros at the requested width.
        if (digPos < 0) {
            int zeros = std::min(-digPos, decimals);
            out.append(static_cast<size_t>(zeros), '0');
            decimals -= zeros;
        }
        for (; decimals > 0; --decimals) out += cur < n ? d.digits[cur++] : '0';
    }
}

// significant counts the digit before the point, so "E2" arrives here as 3.
void AppendScientific(std::string& out, const Digits& d, int significant, char expChar) {
    size_t cur = 0;
    const size_t n = d.digits.size();
    out += cur < n ? d.digits[cur++] : '0';
    if (significant != 1) out += '.';
    for (int k = 1; k < significant; ++k) out += cur < n ? d.digits[cur++] : '0';
    // Zero has scale 0, which would otherwise print an exponent of -1.
    AppendExponent(out, n == 0 ? 0 : d.scale - 1, expChar, 3, true);
}

// Prints the digits given and never rounds, so callers must have cut them already. Trailing zeros
// of the fraction are not shown.
void AppendGeneral(std::string& out, const Digits& d, int maxDigits, char expChar) {
    int digPos = d.scale;
    bool scientific = false;
    // 0.0001 has scale -3 and stays positional; 0.00001 has scale -4 and becomes 1E-05. At the
    // upper end, 1E+15 has scale 16 and exceeds a limit of 15.
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    size_t cur = 0;
    const size_t n = d.digits.size();
    if (digPos > 0) {
        do {
            out += cur < n ? d.digits[cur++] : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    // The point appears only if a fraction follows, so whole numbers end without one.
    if (cur < n || digPos < 0) {
        out += '.';
        for (; digPos < 0; ++digPos) out += '0';
        while (cur < n) out += d.digits[cur++];
    }
    if (scientific) AppendExponent(out, d.scale - 1, expChar, 2, true);
}

// The parsed format. The letter keeps its case, because that decides the case of the exponent and
// of hex digits.
struct Standard {
    char kind = 0;       // 0 for a custom pattern
    int precision = -1;  // -1 when not given
};

// A standard format is one ASCII letter followed by nothing but digits; other text is a custom
// pattern. "F2" is standard while "F2x" and "0.00" are custom. An unknown single letter still
// counts as standard and is rejected later by the formatting functions.
Standard ParseSpecifier(std::string_view format) {
    Standard s;
    if (format.empty()) {
        s.kind = 'G';
        return s;
    }
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return s;
    long precision = -1;
    for (size_t i = 1; i < format.size(); ++i) {
        char ch = format[i];
        if (ch < '0' || ch > '9') return s;
        precision = (precision < 0 ? 0 : precision) * 10 + (ch - '0');
        // Tested after each digit, so the sum cannot overflow however long the digit run is.
        if (precision > MaxPrecision) ThrowInvalid();
    }
    s.kind = c;
    s.precision = static_cast<int>(precision);
    return s;
}

// Start of the section'th ';'-separated part; the first when that part is absent or empty.
size_t FindSection(std::string_view f, int section) {
    // Returns an index into the pattern, where 0 doubles as the fallback. In "0.0;(0.0);zero"
    // section 1 starts at 4 and section 2 at 10.
    if (section == 0) return 0;
    size_t src = 0;
    while (src < f.size()) {
        char ch = f[src++];
        switch (ch) {
            case '\'':
            case '"':
                // Quoted and escaped semicolons belong to the text and do not end a section.
                while (src < f.size() && f[src++] != ch) {
                }
                break;
            case '\\':
                if (src < f.size()) ++src;
                break;
            case ';':
                if (--section != 0) break;
                if (src < f.size() && f[src] != ';') return src;
                return 0;
            default:
                break;
        }
    }
    return 0;
}

// Works in two passes over the chosen section: the first counts placeholders and finds scaling, so
// the number can be rounded; the second writes the output. Both must recognise quotes, escapes and
// exponents alike, or the counts would not match what is written.
void AppendCustom(std::string& result, Digits number, std::string_view f) {
    // Reading past the end gives '\0', so the scans can look ahead without bounds checks.
    auto at = [&](size_t i) { return i < f.size() ? f[i] : '\0'; };
    int digitCount, decimalPos, firstDigit, lastDigit, scaleAdjust;
    bool scientific, thousandSeps;
    // Zero takes the third section, a negative the second, the rest the first.
    size_t section = FindSection(f, number.digits.empty() ? 2 : number.negative ? 1 : 0);

    while (true) {
        // Reset on every round, because the scan is repeated when rounding moves the number to the
        // zero section.
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        thousandSeps = false;
        scaleAdjust = 0;
        int thousandPos = -1, thousandCount = 0;
        size_t src = section;
        char ch;
        while ((ch = at(src++)) != '\0' && ch != ';') {
            switch (ch) {
                case '#':
                    ++digitCount;
                    break;
                case '0':
                    // firstDigit is the index of the first '0' placeholder and lastDigit the index
                    // just after the last; between them zeros are forced out.
                    if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    // A comma counts only after a placeholder and before the point. Commas
                    // followed by another placeholder ask for grouping, while a run ending at the
                    // point divides by 1000 each.
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    scaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                    while (at(src) != '\0' && at(src++) != ch) {
                    }
                    break;
                case '\\':
                    if (at(src) != '\0') ++src;
                    break;
                case 'E':
                case 'e':
                    // An 'E' is an exponent only when a zero follows, with an optional sign
                    // between; otherwise it is literal text.
                    if (at(src) == '0' || ((at(src) == '+' || at(src) == '-') && at(src + 1) == '0')) {
                        while (at(++src) == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default:
                    break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // In "#,0,," the last two commas sit at the point, giving -6, and the first one turns
            // grouping on: 1234567890 prints as "1,235".
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;
            else
                thousandSeps = true;
        }
        if (!number.digits.empty()) {
            number.scale += scaleAdjust;
            // Scaling comes before rounding, so the cut falls on the last shown place. Scientific
            // patterns keep one digit per placeholder whatever the size.
            int pos = scientific ? digitCount : number.scale + digitCount - decimalPos;
            RoundAt(number, pos);
            // With "0.0;-0.0;zero", 0.01 rounds to nothing and must switch to the third section.
            // The digits are then empty, so the next round cannot repeat this branch.
            if (number.digits.empty()) {
                size_t zeroSection = FindSection(f, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            if (!number.floating) number.negative = false;
            number.scale = 0;
        }
        break;
    }

    // Both become positions relative to the point: for "0.00#" firstDigit is 1 and lastDigit is
    // -2, so one integer digit and two decimals are mandatory.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos, adjust;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        // digPos counts down to 0 at the first decimal and goes negative after it. adjust is the
        // surplus of integer digits over placeholders, or a deficit if negative.
        digPos = std::max(number.scale, decimalPos);
        adjust = number.scale - decimalPos;
    }

    std::string out;
    const std::string& dig = number.digits;
    size_t cur = 0;
    auto curDigit = [&]() { return cur < dig.size() ? dig[cur] : '\0'; };
    auto group = [&]() {
        if (thousandSeps && digPos > 1 && (digPos - 1) % 3 == 0) out += ',';
    };
    bool decimalWritten = false;
    size_t src = section;
    char ch;
    while ((ch = at(src++)) != '\0' && ch != ';') {
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // More integer digits than placeholders: they all go before the first one.
            while (adjust > 0) {
                out += curDigit() != '\0' ? dig[cur++] : '0';
                group();
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char c;
                // The number has no digit for this placeholder yet. With "#000", 7 starts at
                // adjust -3: '#' writes nothing, two zeros follow, then the 7.
                if (adjust < 0) {
                    ++adjust;
                    c = digPos <= firstDigit ? '0' : '\0';
                } else {
                    // After the digits run out, only places up to the last '0' are filled: 1.5
                    // under "0.00#" gives "1.50".
                    c = curDigit() != '\0' ? dig[cur++] : digPos > lastDigit ? '0' : '\0';
                }
                if (c != '\0') {
                    out += c;
                    group();
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The point is written only if a mandatory decimal or a remaining digit follows,
                // so 3 under "0.##" prints "3".
                if (lastDigit < 0 || (decimalPos < digitCount && curDigit() != '\0')) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case '%':
                out += '%';
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (at(src) != '\0' && at(src) != ch) out += f[src++];
                if (at(src) != '\0') ++src;
                break;
            case '\\':
                if (at(src) != '\0') out += f[src++];
                break;
            case 'E':
            case 'e': {
                bool positiveSign = false;
                int minDigits = 0;
                if (scientific) {
                    if (at(src) == '0') {
                        ++minDigits;
                    } else if (at(src) == '+' && at(src + 1) == '0') {
                        positiveSign = true;
                    } else if (at(src) == '-' && at(src + 1) == '0') {
                    } else {
                        out += ch;
                        break;
                    }
                    while (at(++src) == '0') ++minDigits;
                    minDigits = std::min(minDigits, 10);
                    // The digits before the point are already shown, so they are taken off: 1234
                    // under "0.00E+00" has scale 4 and one integer place, giving "1.23E+03".
                    int exponent = dig.empty() ? 0 : number.scale - decimalPos;
                    AppendExponent(out, exponent, ch, minDigits, positiveSign);
                    // Later exponent marks in the same section are copied as text.
                    scientific = false;
                } else {
                    out += ch;
                    if (at(src) == '+' || at(src) == '-') out += f[src++];
                    while (at(src) == '0') out += f[src++];
                }
                break;
            }
            default:
                out += ch;
                break;
        }
    }
    // The negative section supplies its own sign, so a minus is added only when the first section
    // is used, and not for empty output.
    if (number.negative && section == 0 && !out.empty()) result += '-';
    result += out;
}

void AppendSpecial(std::string& out, double value) {
    if (std::isnan(value))
        out += "NaN";
    else
        out += value < 0 ? "-Infinity" : "Infinity";
}

// Standard formats shared by integers and floats, on exact digits.
void AppendStandard(std::string& out, Digits d, Standard s) {
    switch (s.kind) {
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            int decimals = s.precision < 0 ? 2 : s.precision;
            // scale is the number of integer digits, so this position is the last requested
            // decimal.
            RoundAt(d, d.scale + decimals);
            if (d.negative) out += '-';
            AppendFixed(out, d, decimals, s.kind == 'N' || s.kind == 'n');
            return;
        }
        case 'P':
        case 'p': {
            int decimals = s.precision < 0 ? 2 : s.precision;
            // Two more places multiply by 100: 0.1234 under "P1" becomes scale 2 and prints
            // "12.3%". Zero must keep scale 0.
            if (!d.digits.empty()) d.scale += 2;
            RoundAt(d, d.scale + decimals);
            if (d.negative) out += '-';
            AppendFixed(out, d, decimals, true);
            out += '%';
            return;
        }
        case 'E':
        case 'e': {
            int significant = (s.precision < 0 ? 6 : s.precision) + 1;
            RoundAt(d, significant);
            if (d.negative) out += '-';
            AppendScientific(out, d, significant, s.kind);
            return;
        }
        case 'G':
        case 'g': {
            RoundAt(d, s.precision);
            if (d.negative) out += '-';
            AppendGeneral(out, d, s.precision, s.kind == 'G' ? 'E' : 'e');
            return;
        }
        default:
            ThrowInvalid();
    }
}

template <class F>
void AppendFloating(std::string& out, F value, std::string_view format, int shortPrecision) {
    Standard s = ParseSpecifier(format);
    if (s.kind == 'D' || s.kind == 'd' || s.kind == 'X' || s.kind == 'x') ThrowInvalid();
    // Handled before any digits are made, as infinities and NaN have none. Unknown letters still
    // throw here, as they do for finite values, while custom patterns are ignored.
    if (!std::isfinite(value)) {
        if (s.kind != 0 && std::string_view("FfNnPpEeGgRr").find(s.kind) == std::string_view::npos)
            ThrowInvalid();
        AppendSpecial(out, static_cast<double>(value));
        return;
    }
    bool shortest = s.kind == 'R' || s.kind == 'r' || ((s.kind == 'G' || s.kind == 'g') && s.precision <= 0);
    if (shortest) {
        Digits d = ShortestDigits(value);
        if (d.negative) out += '-';
        // The limit never falls below the digit count, so a 17-digit whole double prints in full
        // instead of switching to an exponent.
        int maxDigits = std::max(static_cast<int>(d.digits.size()), shortPrecision);
        AppendGeneral(out, d, maxDigits, s.kind == 'g' || s.kind == 'r' ? 'e' : 'E');
        return;
    }
    Digits d = ExactDigitsOf(static_cast<double>(value));  // widening is exact
    if (s.kind == 0)
        AppendCustom(out, std::move(d), format);
    else
        AppendStandard(out, std::move(d), s);
}

// Takes the value both as sign and magnitude, for decimal output, and as raw bits, for "X".
void AppendInteger(std::string& out, uint64_t magnitude, bool negative, uint64_t twosComplement, int bits,
                   std::string_view format) {
    Standard s = ParseSpecifier(format);
    switch (s.kind) {
        case 0:
            AppendCustom(out, FromUnsigned(magnitude, negative), format);
            return;
        case 'G':
        case 'g':
        case 'R':
        case 'r':
            // Plain "G" and "R" print all digits; only "G" with a positive precision goes on to
            // rounding.
            if (s.precision <= 0 || s.kind == 'R' || s.kind == 'r') s.kind = 'D', s.precision = -1;
            break;
        default:
            break;
    }
    if (s.kind == 'D' || s.kind == 'd') {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
        int len = static_cast<int>(r.ptr - buf);
        if (negative) out += '-';
        // Padding counts digits and not the sign, so -42 under "D5" gives "-00042".
        out.append(static_cast<size_t>(std::max(0, s.precision - len)), '0');
        out.append(buf, r.ptr);
        return;
    }
    if (s.kind == 'X' || s.kind == 'x') {
        uint64_t v = twosComplement;
        // Drops the sign extension from widening: -1 with 8 bits prints "FF". Shifting by 64 would
        // be undefined, hence the test.
        if (bits < 64) v &= (uint64_t{1} << bits) - 1;
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, v, 16);
        if (s.kind == 'X')
            for (char* p = buf; p < r.ptr; ++p)
                if (*p >= 'a') *p = static_cast<char>(*p - 'a' + 'A');
        int len = static_cast<int>(r.ptr - buf);
        out.append(static_cast<size_t>(std::max(0, s.precision - len)), '0');
        out.append(buf, r.ptr);
        return;
    }
    AppendStandard(out, FromUnsigned(magnitude, negative), s);
}

}  // namespace

void AppendSigned(std::string& out, int64_t value, int bits, std::string_view format) {
    uint64_t u = static_cast<uint64_t>(value);
    // Negating in unsigned arithmetic also works for the smallest int64_t, whose positive
    // counterpart does not fit the signed type.
    uint64_t magnitude = value < 0 ? 0 - u : u;
    AppendInteger(out, magnitude, value < 0, u, bits, format);
}

void AppendUnsigned(std::string& out, uint64_t value, int bits, std::string_view format) {
    AppendInteger(out, value, false, value, bits, format);
}

void AppendFloat(std::string& out, float value, std::string_view format) {
    AppendFloating(out, value, format, FloatShortPrecision);
}

void AppendDouble(std::string& out, double value, std::string_view format) {
    AppendFloating(out, value, format, DoubleShortPrecision);
}

}  // namespace Engine::NumberFormat
