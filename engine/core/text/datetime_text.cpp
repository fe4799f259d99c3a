// DateTime texts: formatting with standard and custom patterns, exact and lenient parsing.
#include <cstdlib>

#include "engine/core/base/exceptions.h"
#include "engine/core/text/clock.h"
#include "engine/core/text/datetime.h"
#include "engine/core/text/format.h"
#include "engine/core/text/pattern_text.h"
#include "engine/core/text/string_util.h"

namespace Engine {
namespace {

// Indexed by month - 1. The short names are the first three characters of these, so a changed
// entry alters MMM as well as MMMM, in both formatting and parsing.
constexpr const char* MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
// In the order of the DayOfWeek enum, Sunday first, because FormatCustom uses the enum's value as
// the index.
constexpr const char* DayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                    "Thursday", "Friday", "Saturday"};

// Used on the formatting side; the exact parser answers a bad pattern with false instead.
[[noreturn]] void ThrowBadFormat() {
    throw FormatException(FormatText::BadFormat);
}

// The custom pattern behind a one-letter standard pattern, or "" when the letter is none.
std::string_view StandardPattern(char c) {
    // The results are custom patterns, run through the same code as a caller's own. Separators and
    // letters such as T are quoted there so that they stay literal text.
    switch (c) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        // U shares the pattern of F; ToString converts the value to UTC before using it.
        case 'F':
        case 'U':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M':
            return "MMMM dd";
        case 'o':
        // The seven f keep every tick and the closing K keeps the kind, which is what lets this
        // pattern round-trip.
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r':
        case 'R':
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        // The Z is a quoted literal, as is GMT in the r pattern: formatting writes the time as it
        // stands, without converting it.
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
        default:
            return "";
    }
}

void AppendPadded(std::string& out, int64_t value, int width) {
    // The sign is taken off in unsigned arithmetic, because negating the smallest int64_t would
    // overflow. It is written ahead of the digits and doesn't count towards the width.
    uint64_t magnitude = static_cast<uint64_t>(value);
    if (value < 0) {
        out += '-';
        magnitude = 0 - magnitude;
    }
    PatternDetail::AppendPadded(out, magnitude, width);
}

// The offset is cut to whole minutes and the sign taken from that total before it is split, so
// -05:30 is -330 minutes, then 5 and 30, and the minutes carry no sign of their own. One letter
// gives unpadded hours, two give padded hours, three or more add the minutes.
void AppendOffset(std::string& out, TimeSpan offset, int tokenLength) {
    int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    out += minutes < 0 ? '-' : '+';
    minutes = std::abs(minutes);
    AppendPadded(out, minutes / 60, tokenLength >= 2 ? 2 : 1);
    if (tokenLength >= 3) {
        out += ':';
        AppendPadded(out, minutes % 60, 2);
    }
}

using PatternDetail::RunLength;

// Walks the pattern one run of equal letters at a time; the run's length selects the form. Cases
// that consume something other than the whole run must reset n, since i moves on by n at the end
// of the loop.
std::string FormatCustom(const DateTime& t, std::string_view f) {
    std::string out;
    const int64_t fraction = t.Ticks() % TimeSpan::TicksPerSecond;
    size_t i = 0;
    while (i < f.size()) {
        char c = f[i];
        size_t n = RunLength(f, i);
        int len = static_cast<int>(n);
        switch (c) {
            case 'h': {
                // The 12-hour clock has no zero: hours 0 and 12 both give 0 here and are written
                // as 12.
                int h = t.Hour() % 12;
                AppendPadded(out, h == 0 ? 12 : h, std::min(len, 2));
                break;
            }
            case 'H':
                AppendPadded(out, t.Hour(), std::min(len, 2));
                break;
            case 'm':
                AppendPadded(out, t.Minute(), std::min(len, 2));
                break;
            case 's':
                AppendPadded(out, t.Second(), std::min(len, 2));
                break;
            case 'f':
            case 'F': {
                if (len > 7) ThrowBadFormat();
                int64_t v = fraction;
                // The fraction has seven digits, so each letter short of seven drops one from the
                // right, without rounding. 45 ms is 450000 ticks; for fff four divisions leave 45,
                // padded to 045.
                for (int k = len; k < 7; ++k) v /= 10;
                int digits = len;
                // F also drops trailing zeros, and digits shrinks with them so that leading zeros
                // survive: for FFFF the value 450 with four digits becomes 45 with three, written
                // as 045.
                if (c == 'F') {
                    while (digits > 0 && v % 10 == 0) v /= 10, --digits;
                    // Nothing is left of the fraction, so a point just written before it goes as
                    // well: "ss.FFF" gives "00" and not "00.".
                    if (digits == 0) {
                        if (!out.empty() && out.back() == '.') out.pop_back();
                        break;
                    }
                }
                AppendPadded(out, v, digits);
                break;
            }
            case 't': {
                const char* designator = t.Hour() < 12 ? "AM" : "PM";
                out += len == 1 ? std::string(1, designator[0]) : std::string(designator);
                break;
            }
            case 'd':
                if (len <= 2)
                    AppendPadded(out, t.Day(), len);
                else
                    out += len == 3 ? std::string(DayNames[static_cast<int>(t.DayOfWeek())], 3)
                                    : std::string(DayNames[static_cast<int>(t.DayOfWeek())]);
                break;
            case 'M':
                if (len <= 2)
                    AppendPadded(out, t.Month(), len);
                else
                    out += len == 3 ? std::string(MonthNames[t.Month() - 1], 3)
                                    : std::string(MonthNames[t.Month() - 1]);
                break;
            case 'y':
                // One or two letters give the year within its century, so 2005 is 5 or 05. Longer
                // runs give the full year, padded to the run's length.
                if (len <= 2)
                    AppendPadded(out, t.Year() % 100, len);
                else
                    AppendPadded(out, t.Year(), len);
                break;
            case 'g':
                out += "A.D.";
                break;
            case 'z': {
                // Unspecified values get the clock's local offset here, whereas K below writes
                // nothing for them.
                TimeSpan offset = t.Kind() == DateTimeKind::Utc ? TimeSpan() : WallClock::LocalOffset();
                AppendOffset(out, offset, len);
                break;
            }
            case 'K':
                // Each K stands for itself, so a run of them isn't taken as one longer token.
                n = 1;
                if (t.Kind() == DateTimeKind::Utc)
                    out += 'Z';
                else if (t.Kind() == DateTimeKind::Local)
                    AppendOffset(out, WallClock::LocalOffset(), 3);
                break;
            case '\'':
            case '"':
            case '\\':
                // The return value is how much of the pattern the literal took up, quotes or
                // backslash included, which replaces the run length.
                n = PatternDetail::AppendLiteral(out, f, i);
                break;
            case '%':
                // A percent sign writes nothing itself. It makes a lone letter such as "%d" two
                // characters long, which keeps ToString from taking it as a standard pattern.
                if (i + 1 < f.size() && f[i + 1] == '%') ThrowBadFormat();
                n = 1;
                break;
            default:
                // Separators such as '/' and ':' end up here too and are copied as they stand.
                out.append(n, c);
                break;
        }
        i += n;
    }
    return out;
}

// A read position over text, with the small steps both parsers need.
struct Cursor {
    // The steps keep pos within the text: it moves only past characters that were seen there. Word
    // relies on this when it subtracts pos from the size.
    std::string_view s;
    size_t pos = 0;

    bool AtEnd() const { return pos >= s.size(); }
    char Peek() const { return pos < s.size() ? s[pos] : '\0'; }
    bool Take(char c) {
        if (pos >= s.size() || s[pos] != c) return false;  // Peek's '\0' at the end is no character
        ++pos;
        return true;
    }
    size_t Spaces() {
        size_t start = pos;
        while (Peek() == ' ' || Peek() == '\t') ++pos;
        return pos - start;
    }
    // Between min and max digits.
    bool Number(size_t min, size_t max, int& value, size_t* count = nullptr) {
        // Greedy up to max, leaving further digits unread: with a limit of 2, "123" gives 12 and
        // stops at the 3. On failure the position is restored, but value and count still hold what
        // was read.
        size_t start = pos;
        value = 0;
        while (pos - start < max && Peek() >= '0' && Peek() <= '9') value = value * 10 + (s[pos++] - '0');
        if (count) *count = pos - start;
        if (pos - start < min) {
            pos = start;
            return false;
        }
        return true;
    }
    // Digits after a decimal point, as ticks (extra digits beyond 7 are dropped).
    bool Fraction(size_t min, size_t max, int64_t& ticks) {
        size_t start = pos;
        ticks = 0;
        while (pos - start < max && Peek() >= '0' && Peek() <= '9') {
            // Digits past the seventh are consumed but not added, so a long fraction neither
            // overflows nor stays behind as trailing text.
            if (pos - start < 7) ticks = ticks * 10 + (s[pos] - '0');
            ++pos;
        }
        size_t n = pos - start;
        if (n < min) return false;
        // Scales a short fraction up to ticks: ".5" is read as 5 and six more zeros make it
        // 5000000, half a second.
        for (size_t k = n; k < 7; ++k) ticks *= 10;
        return true;
    }
    bool Word(std::string_view w) {
        // The length test comes first so that the comparison can't run beyond the text. No word
        // boundary is asked for: "A" also matches the start of "AM".
        if (s.size() - pos < w.size() || !EqualsIgnoreCase(s.substr(pos, w.size()), w)) return false;
        pos += w.size();
        return true;
    }
    // "Z", or a sign, hours and optional minutes.
    bool Zone(int64_t& offsetTicks, bool& utc) {
        utc = false;
        if (Take('Z') || Take('z')) {
            offsetTicks = 0;
            utc = true;
            return true;
        }
        char sign = Peek();
        if (sign != '+' && sign != '-') return false;
        size_t start = pos++;
        int h = 0, m = 0;
        if (!Number(1, 2, h)) {
            pos = start;
            return false;
        }
        bool colon = Take(':');
        // The minutes may follow directly ("+0530"), after a colon ("+05:30") or be left out
        // ("+05"). Only a colon makes them compulsory.
        if (!Number(2, 2, m) && colon) {
            pos = start;
            return false;
        }
        if (h > 14 || m > 59) {
            pos = start;
            return false;
        }
        // The sign covers the sum, so -05:30 is minus five and a half hours and not minus five
        // plus a half.
        offsetTicks = (h * TimeSpan::TicksPerHour + m * TimeSpan::TicksPerMinute) * (sign == '-' ? -1 : 1);
        return true;
    }
};

// The defaults form a valid value, midnight on 0001-01-01, so Build can work with whatever a text
// leaves out.
struct Fields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    int ampm = -1;  // -1 none, 0 AM, 1 PM
    bool hasZone = false;
    bool zoneIsUtc = false;  // "Z" rather than an offset
    int64_t zoneTicks = 0;
    // Set by ParseExactFields for FillDate; the lenient parser fills in its date itself and
    // doesn't use them.
    bool yearSeen = false, monthSeen = false, daySeen = false;
};

// Missing date parts come from today: all of it when no part was given, else the year.
void FillDate(Fields& f) {
    // With "HH:mm" the whole date is today's, and with "MM/dd" only the year is. With "yyyy" month
    // and day keep their default of 1. A weekday name sets no flag, so "dddd" alone still gives
    // today.
    if (f.yearSeen && f.monthSeen && f.daySeen) return;
    DateTime today = DateTime::Today();
    if (!f.yearSeen && !f.monthSeen && !f.daySeen) {
        f.year = today.Year(), f.month = today.Month(), f.day = today.Day();
    } else if (!f.yearSeen) {
        f.year = today.Year();
    }
}

// Checks all ranges before calling the DateTime constructor, which throws, because the Try methods
// must report false. The result is assigned last, so a failure leaves the caller's value alone.
bool Build(const Fields& f, DateTime& result, bool utcForZ) {
    int hour = f.hour;
    if (f.ampm >= 0) {
        if (hour < 1 || hour > 12) return false;
        // 12 wraps to 0 before PM adds its half day: 12 AM is 0, 12 PM is 12 and 2 PM is 14.
        hour = hour % 12 + (f.ampm == 1 ? 12 : 0);
    }
    // The order counts: DaysInMonth throws for a bad year or month, so both have to pass before it
    // is called.
    if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12 || f.day < 1 ||
        f.day > DateTime::DaysInMonth(f.year, f.month))
        return false;
    if (hour > 23 || f.minute > 59 || f.second > 59) return false;
    DateTime t(f.year, f.month, f.day, hour, f.minute, f.second);
    // The fraction stays below one second, so even 23:59:59 on the last day can't be pushed past
    // MaxTicks.
    t = t.AddTicks(f.fraction);
    if (f.hasZone) {
        // Local time less its offset is UTC: 14:07 at +01:00 is 13:07. Near the calendar's ends
        // this can leave the range, as for 0001-01-01 00:00 at +01:00, so it is tested before the
        // constructor sees it.
        int64_t utc = t.Ticks() - f.zoneTicks;
        if (utc < 0 || utc > DateTime::MaxTicks) return false;
        DateTime u(utc, DateTimeKind::Utc);
        // Exact parsing keeps a "Z" value as Utc, which lets "o" return the kind it wrote. An
        // offset, or the lenient parser, gives local time.
        t = utcForZ && f.zoneIsUtc ? u : u.ToLocalTime();
    }
    result = t;
    return true;
}

// The pivot is 50: 49 becomes 2049 and 50 becomes 1950.
int TwoDigitYear(int yy) {
    return yy < 50 ? 2000 + yy : 1900 + yy;
}

// The counterpart of FormatCustom, walking the pattern by the same runs while the cursor moves
// through the text. It stores the numbers as read; Build judges their ranges.
bool ParseExactFields(std::string_view text, std::string_view f, Fields& fields) {
    Cursor c{text};
    size_t i = 0;
    while (i < f.size()) {
        char ch = f[i];
        size_t n = RunLength(f, i);
        int len = static_cast<int>(n);
        bool ok = true;
        switch (ch) {
            case 'h':
            case 'H':
                // A single letter takes one or two digits, a longer run exactly two: H accepts "9"
                // and "14", HH refuses "9". The other numeric fields follow the same rule.
                ok = c.Number(len == 1 ? 1 : 2, 2, fields.hour);
                break;
            case 'm':
                ok = c.Number(len == 1 ? 1 : 2, 2, fields.minute);
                break;
            case 's':
                ok = c.Number(len == 1 ? 1 : 2, 2, fields.second);
                break;
            case 'f':
            case 'F':
                if (len > 7) return false;
                // f needs as many digits as letters; F takes up to that many and accepts none.
                ok = c.Fraction(ch == 'f' ? n : 0, n, fields.fraction);
                break;
            case 't':
                if (c.Word(len == 1 ? "A" : "AM"))
                    fields.ampm = 0;
                else if (c.Word(len == 1 ? "P" : "PM"))
                    fields.ampm = 1;
                else
                    ok = false;
                break;
            case 'd':
                if (len <= 2) {
                    ok = c.Number(len == 1 ? 1 : 2, 2, fields.day);
                    fields.daySeen = true;
                } else {
                    ok = false;
                    for (const char* name : DayNames)
                        if (c.Word(len == 3 ? std::string_view(name, 3) : std::string_view(name))) {
                            ok = true;
                            break;
                        }
                }
                break;
            case 'M':
                fields.monthSeen = true;
                if (len <= 2) {
                    ok = c.Number(len == 1 ? 1 : 2, 2, fields.month);
                } else {
                    ok = false;
                    for (int m = 0; m < 12 && !ok; ++m)
                        if (c.Word(len == 3 ? std::string_view(MonthNames[m], 3)
                                            : std::string_view(MonthNames[m]))) {
                            fields.month = m + 1;
                            ok = true;
                        }
                }
                break;
            case 'y':
                fields.yearSeen = true;
                if (len <= 2) {
                    ok = c.Number(len == 1 ? 1 : 2, 2, fields.year);
                    fields.year = TwoDigitYear(fields.year);
                } else {
                    // yyyy takes exactly four digits and yyy three or four. Longer runs need their
                    // full length, which matches the zero padding that FormatCustom writes.
                    ok = c.Number(static_cast<size_t>(len), std::max<size_t>(n, 4), fields.year);
                }
                break;
            case 'z':
            case 'K':
                if (ch == 'K') n = 1;
                if (c.Zone(fields.zoneTicks, fields.zoneIsUtc))
                    fields.hasZone = true;
                else
                    ok = ch == 'K';  // K may be empty (Unspecified)
                break;
            case '\'':
            case '"':
            case '\\': {
                PatternDetail::Literal literal;
                if (!PatternDetail::ReadLiteral(f, i, literal)) return false;
                // Once ok is false nothing more is taken, and the check after the switch ends the
                // parse.
                for (char lit : literal.text) ok = ok && c.Take(lit);
                n = literal.length;
                break;
            }
            case '%':
                n = 1;
                break;
            default:
                for (size_t k = 0; k < n; ++k) ok = ok && c.Take(ch);
                break;
        }
        if (!ok) return false;
        i += n;
    }
    // Text left over after the pattern is a mismatch, even a single space.
    return c.AtEnd();
}

// [H]H:mm[:ss[.f...]][ AM|PM]
bool ParseTime(Cursor& c, Fields& f) {
    // On failure the cursor stays where it stopped; the callers give up at that point, so nothing
    // needs restoring.
    if (!c.Number(1, 2, f.hour) || !c.Take(':') || !c.Number(2, 2, f.minute)) return false;
    if (c.Take(':')) {
        if (!c.Number(2, 2, f.second)) return false;
        if (c.Take('.') && !c.Fraction(1, 64, f.fraction)) return false;
    }
    // Spaces are skipped only on trial: without AM or PM after them the cursor goes back and the
    // caller deals with them ahead of a zone.
    size_t save = c.pos;
    c.Spaces();
    if (c.Word("AM"))
        f.ampm = 0;
    else if (c.Word("PM"))
        f.ampm = 1;
    else
        c.pos = save;
    return true;
}

// The first digits decide the form. Four mean a year-first date, one or two followed by a date
// separator mean month first, and otherwise the text has to be a time alone.
bool ParseLenient(std::string_view text, DateTime& result) {
    Cursor c{Trim(text)};
    Fields f;
    bool haveDate = false;
    size_t count = 0;
    int a = 0, b = 0, y = 0;
    if (c.Number(4, 4, y)) {
        char sep = c.Peek();
        // The separator found first must be used again, so "2024-03/05" is refused.
        if ((sep == '-' || sep == '/' || sep == '.') && c.Take(sep) && c.Number(1, 2, a) && c.Take(sep) &&
            c.Number(1, 2, b)) {
            f.year = y, f.month = a, f.day = b;
            haveDate = true;
        } else {
            return false;
        }
    } else if (c.Number(1, 2, a)) {
        char sep = c.Peek();
        if (sep == '/' || sep == '-' || sep == '.') {
            c.Take(sep);
            // count tells a two-digit year from a four-digit one, as "24" and "0024" give the same
            // number; three digits are refused.
            if (!c.Number(1, 2, b) || !c.Take(sep) || !c.Number(2, 4, y, &count) || count == 3) return false;
            f.month = a, f.day = b, f.year = count == 2 ? TwoDigitYear(y) : y;
            haveDate = true;
        } else {
            // The digits just read are the hour, so the cursor returns to the start for ParseTime
            // to read them again.
            c.pos = 0;  // a time alone
        }
    }
    if (haveDate) {
        bool t = c.Take('T');
        size_t spaces = c.Spaces();
        // A "T" promises a time, so one must follow. After spaces, any further text has to start
        // with a time as well.
        if (t || (spaces > 0 && !c.AtEnd())) {
            if (!ParseTime(c, f)) return false;
        }
    } else {
        if (!ParseTime(c, f)) return false;
        DateTime today = DateTime::Today();
        f.year = today.Year(), f.month = today.Month(), f.day = today.Day();
    }
    c.Spaces();
    if (c.Zone(f.zoneTicks, f.zoneIsUtc)) f.hasZone = true;
    // Catches whatever no step has consumed, such as the "+25:00" that Zone turns down.
    if (!c.AtEnd()) return false;
    return Build(f, result, false);
}

}  // namespace

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) format = "G";
    // A lone character is looked up as a standard pattern and never read as a custom one, so an
    // unknown letter throws.
    if (format.size() == 1) {
        std::string_view pattern = StandardPattern(format[0]);
        if (pattern.empty()) ThrowBadFormat();
        if (format[0] == 'U') return FormatCustom(ToUniversalTime(), pattern);
        return FormatCustom(*this, pattern);
    }
    return FormatCustom(*this, format);
}

bool DateTime::TryParse(std::string_view text, DateTime& result) {
    return ParseLenient(text, result);
}

DateTime DateTime::Parse(std::string_view text) {
    DateTime r;
    if (!ParseLenient(text, r)) throw FormatException(Format(DateTimeText::BadText, text));
    return r;
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTime& result) {
    if (format.size() == 1) {
        // An unknown letter gives an empty pattern, reported as false where ToString would throw.
        format = StandardPattern(format[0]);
        if (format.empty()) return false;
    }
    Fields f;
    if (!ParseExactFields(text, format, f)) return false;
    // Has to run between the two steps: it needs the flags set while parsing, and Build needs the
    // complete date.
    FillDate(f);
    return Build(f, result, true);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format) {
    DateTime r;
    // An unusable pattern ends in this same exception, whose message quotes the text and not the
    // pattern.
    if (!TryParseExact(text, format, r)) throw FormatException(Format(DateTimeText::BadText, text));
    return r;
}

}  // namespace Engine
