/*
 * Builds, adds, formats and parses durations held as a signed 64-bit tick count, throwing where a
 * result would not fit. The factories taking a double share FromUnits, which does the range check
 * and the truncation. ToString splits the ticks into a sign and unsigned components, then writes a
 * fixed layout or hands the pattern to FormatCustom. ParseSpan reads text without throwing for bad
 * input; TryParse reduces its outcome to a bool and Parse turns it into exceptions.
 */
#include "engine/core/text/timespan.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/text/format.h"
#include "engine/core/text/pattern_text.h"

namespace Engine {
namespace {

// Largest whole millisecond count whose tick count still fits in int64_t.
constexpr int64_t MaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
// Equals 10675199, the largest day count a text may carry before its total is computed.
constexpr int64_t MaxDays = INT64_MAX / TimeSpan::TicksPerDay;

TimeSpan FromUnits(double value, int64_t ticksPerUnit) {
    if (std::isnan(value)) throw ArgumentException(TimeSpanText::NaN);
    double ticks = value * static_cast<double>(ticksPerUnit);
    // 2^63 itself is out of range; every double below it converts exactly.
    if (!(ticks < 9223372036854775808.0 && ticks >= -9223372036854775808.0))
        throw OverflowException(TimeSpanText::TooLong);
    // The cast drops the fraction toward zero: 1.5 seconds gives 15000000 ticks, and 0.00005
    // milliseconds is half a tick and gives 0.
    return TimeSpan(static_cast<int64_t>(ticks));
}

using PatternDetail::AppendPadded;

[[noreturn]] void ThrowBadFormat() {
    throw FormatException(FormatText::BadFormat);
}

// A span as sign and magnitude, so the formatting code never meets a negative component.
struct Parts {
    bool negative;
    uint64_t days, hours, minutes, seconds, fraction;  // fraction in ticks
};

Parts Split(int64_t ticks) {
    Parts p{};
    p.negative = ticks < 0;
    // Negating in unsigned arithmetic also works for INT64_MIN, whose magnitude 2^63 does not fit
    // in int64_t.
    uint64_t mag = p.negative ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    p.days = mag / TimeSpan::TicksPerDay;
    uint64_t time = mag % TimeSpan::TicksPerDay;
    p.hours = time / TimeSpan::TicksPerHour;
    p.minutes = time / TimeSpan::TicksPerMinute % 60;
    p.seconds = time / TimeSpan::TicksPerSecond % 60;
    p.fraction = time % TimeSpan::TicksPerSecond;
    return p;
}

// Writes the leading `digits` digits of a seven-digit fraction, cutting the rest without rounding.
// With `trim`, trailing zeros go as well: 500000 ticks (0.05 s) at three digits becomes 50, then 5
// with two digits left, written as "05". A fraction that trims to zero writes nothing.
void AppendFraction(std::string& out, uint64_t fraction, int digits, bool trim) {
    uint64_t v = fraction;
    for (int k = digits; k < 7; ++k) v /= 10;
    if (!trim) {
        AppendPadded(out, v, digits);
        return;
    }
    while (digits > 0 && v % 10 == 0) {
        v /= 10;
        --digits;
    }
    if (digits > 0) AppendPadded(out, v, digits);
}

// Walks the pattern one run of equal characters at a time, `n` being how many pattern characters
// the step consumes. The sign in `p` is not written, so a caller's pattern gives the same text for
// a span and its negation.
std::string FormatCustom(const Parts& p, std::string_view f) {
    std::string out;
    size_t i = 0;
    while (i < f.size()) {
        char c = f[i];
        size_t n = PatternDetail::RunLength(f, i);
        switch (c) {
            case 'd':
                // Eight is also the number of digits in the largest possible day count.
                if (n > 8) ThrowBadFormat();
                AppendPadded(out, p.days, static_cast<int>(n));
                break;
            case 'h':
            case 'm':
            case 's':
                if (n > 2) ThrowBadFormat();
                AppendPadded(out, c == 'h' ? p.hours : c == 'm' ? p.minutes : p.seconds, static_cast<int>(n));
                break;
            case 'f':
            case 'F':
                if (n > 7) ThrowBadFormat();
                // A '.' before an 'F' run is a separate literal and stays even when the trimmed
                // fraction is empty.
                AppendFraction(out, p.fraction, static_cast<int>(n), c == 'F');
                break;
            case '\'':
            case '"':
            case '\\':
                // A literal may be longer than the run, so its consumed length replaces `n`.
                n = PatternDetail::AppendLiteral(out, f, i);
                break;
            case '%':
                // Skips just the '%' itself; the next character is then read as usual.
                n = 1;
                break;
            default:
                ThrowBadFormat();
        }
        i += n;
    }
    return out;
}

// Bad means the shape is not recognised, Overflow that a number is out of its range; Parse throws
// a different exception for each.
enum class ParseResult { Ok, Bad, Overflow };

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Collects the numbers and the separators between them, then lets the separator sequence decide
// what each number means. "1.02:03:04.5" gives ".::." and so days, hours, minutes, seconds and
// fraction. `result` is written only on success.
ParseResult ParseSpan(std::string_view s, TimeSpan& result) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    bool negative = false;
    if (!s.empty() && s[0] == '-') {
        negative = true;
        s.remove_prefix(1);
    }
    // Numbers and the separators between them.
    std::vector<uint64_t> numbers;
    // Digit counts are kept because ".5" and ".05" have the same value 5 but differ as fractions.
    std::vector<size_t> widths;
    std::string seps;
    size_t i = 0;
    while (true) {
        size_t start = i;
        uint64_t v = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            // Checked before the multiplication, so `v` stays far below the limit of uint64_t
            // however many digits follow.
            if (v > 100000000000ull) return ParseResult::Overflow;
            v = v * 10 + static_cast<uint64_t>(s[i] - '0');
            ++i;
        }
        // A number must stand here, which rejects empty text, a lone "-", a second sign and a
        // trailing separator as in "1:".
        if (i == start) return ParseResult::Bad;
        numbers.push_back(v);
        widths.push_back(i - start);
        if (i == s.size()) break;
        if (s[i] != ':' && s[i] != '.') return ParseResult::Bad;
        seps += s[i++];
    }
    uint64_t d = 0, h = 0, m = 0, sec = 0, fractionDigits = 0, fractionWidth = 0;
    bool hasFraction = false;
    if (seps.empty()) {
        d = numbers[0];
    } else if (seps == ":" || seps == "::" || seps == "::.") {
        h = numbers[0], m = numbers[1];
        if (seps.size() > 1) sec = numbers[2];
        hasFraction = seps.size() == 3;
    } else if (seps == ".:" || seps == ".::" || seps == ".::.") {
        d = numbers[0], h = numbers[1], m = numbers[2];
        if (seps.size() > 2) sec = numbers[3];
        hasFraction = seps.size() == 4;
    } else if (seps == ":::" || seps == ":::.") {
        d = numbers[0], h = numbers[1], m = numbers[2], sec = numbers[3];
        hasFraction = seps.size() == 4;
    } else {
        return ParseResult::Bad;
    }
    if (hasFraction) {
        fractionDigits = numbers.back();
        fractionWidth = widths.back();
        if (fractionWidth > 7) return ParseResult::Overflow;
    }
    if (h > 23 || m > 59 || sec > 59) return ParseResult::Overflow;
    // Bounding the days first keeps the unsigned sum below from wrapping, so the later comparison
    // with `limit` is reliable.
    if (d > static_cast<uint64_t>(MaxDays)) return ParseResult::Overflow;
    uint64_t fraction = fractionDigits;
    // Scales the fraction to seven digits, which are ticks: "5" has width 1 and becomes 5000000.
    for (uint64_t k = fractionWidth; k < 7; ++k) fraction *= 10;
    uint64_t ticks = d * TimeSpan::TicksPerDay + h * TimeSpan::TicksPerHour + m * TimeSpan::TicksPerMinute +
                     sec * TimeSpan::TicksPerSecond + fraction;
    // The negative side reaches one tick further, so the text of MinValue parses.
    uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
    if (ticks > limit) return ParseResult::Overflow;
    result = TimeSpan(negative ? static_cast<int64_t>(0 - ticks) : static_cast<int64_t>(ticks));
    return ParseResult::Ok;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Widening to int64_t before multiplying keeps any int arguments from overflowing. Components
    // need not be in their usual range and may be negative: 90 seconds is one and a half minutes.
    int64_t ms =
        ((int64_t{days} * 3600 * 24 + int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds) * 1000) +
        milliseconds;
    if (ms > MaxMilliseconds || ms < -MaxMilliseconds)
        throw ArgumentOutOfRangeException(TimeSpanText::TooLong);
    _ticks = ms * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return FromUnits(value, TicksPerMillisecond);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return FromUnits(value, TicksPerSecond);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return FromUnits(value, TicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double value) {
    return FromUnits(value, TicksPerHour);
}
TimeSpan TimeSpan::FromDays(double value) {
    return FromUnits(value, TicksPerDay);
}

TimeSpan TimeSpan::Duration() const {
    // INT64_MIN has no positive counterpart in int64_t, so negating it would be signed overflow.
    if (_ticks == INT64_MIN) throw OverflowException(TimeSpanText::Duration);
    return TimeSpan(_ticks < 0 ? -_ticks : _ticks);
}

TimeSpan TimeSpan::Negate() const {
    if (_ticks == INT64_MIN) throw OverflowException(TimeSpanText::Negate);
    return TimeSpan(-_ticks);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t r;
    // The builtin reports overflow without performing an undefined signed addition.
    if (__builtin_add_overflow(_ticks, other._ticks, &r)) throw OverflowException(TimeSpanText::TooLong);
    return TimeSpan(r);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t r;
    if (__builtin_sub_overflow(_ticks, other._ticks, &r)) throw OverflowException(TimeSpanText::TooLong);
    return TimeSpan(r);
}

std::string TimeSpan::ToString() const {
    return ToString("c");
}

std::string TimeSpan::ToString(std::string_view format) const {
    Parts p = Split(_ticks);
    std::string out;
    // This layout can be read back by Parse to the same tick count; a nonzero fraction is written
    // with all seven digits.
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        if (p.negative) out += '-';
        if (p.days) {
            out += std::to_string(p.days);
            out += '.';
        }
        AppendPadded(out, p.hours, 2);
        out += ':';
        AppendPadded(out, p.minutes, 2);
        out += ':';
        AppendPadded(out, p.seconds, 2);
        if (p.fraction) {
            out += '.';
            AppendPadded(out, p.fraction, 7);
        }
        return out;
    }
    // "G" writes the days and seven fraction digits even when they are zero, while "g" leaves out
    // zero days and trailing fraction zeros.
    if (format == "g" || format == "G") {
        bool full = format == "G";
        if (p.negative) out += '-';
        if (p.days || full) {
            out += std::to_string(p.days);
            out += ':';
        }
        AppendPadded(out, p.hours, full ? 2 : 1);
        out += ':';
        AppendPadded(out, p.minutes, 2);
        out += ':';
        AppendPadded(out, p.seconds, 2);
        if (full) {
            out += '.';
            AppendPadded(out, p.fraction, 7);
        } else if (p.fraction) {
            out += '.';
            AppendFraction(out, p.fraction, 7, true);
        }
        return out;
    }
    return FormatCustom(p, format);
}

bool TimeSpan::TryParse(std::string_view text, TimeSpan& result) {
    return ParseSpan(text, result) == ParseResult::Ok;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    TimeSpan r;
    switch (ParseSpan(text, r)) {
        case ParseResult::Ok:
            return r;
        case ParseResult::Overflow:
            throw OverflowException(TimeSpanText::TooLong);
        default:
            throw FormatException(Format(TimeSpanText::BadText, text));
    }
}

}  // namespace Engine
