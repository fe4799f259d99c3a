/*
 * Does calendar arithmetic on a single count of ticks since 0001-01-01, stored beside a kind.
 * Constructors check date parts and turn them into ticks with DateToTicks; the date getters go
 * back through ToCivil on each call, as nothing is cached. The fixed-length Add methods meet in
 * AddTicks, which guards the range, while AddMonths and AddYears work on calendar fields and
 * rebuild the ticks. Conversions between UTC and local time read the current offset from
 * WallClock.
 */
#include "engine/core/text/datetime.h"

#include <cmath>

#include "engine/core/base/exceptions.h"
#include "engine/core/text/clock.h"
#include "engine/core/text/format.h"

namespace Engine {
namespace {

constexpr int DaysPerYear = 365;
// Leap rule as day counts: 1461 days in four years, one fewer than 25 such blocks in a century
// (36524), and one more than four centuries in 400 years (146097).
constexpr int DaysPer4Years = DaysPerYear * 4 + 1;
constexpr int DaysPer100Years = DaysPer4Years * 25 - 1;
constexpr int DaysPer400Years = DaysPer100Years * 4 + 1;
// Days before each month, with the year's length as a thirteenth entry, so that days[month] -
// days[month - 1] also works for December: 365 - 334 = 31.
constexpr int DaysToMonth365[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DaysToMonth366[] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// The binary form keeps the kind in the top two bits and the ticks in the lower 62.
constexpr uint64_t KindShift = 62;
constexpr int64_t TicksMask = (int64_t{1} << KindShift) - 1;

bool Leap(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

bool ValidDate(int year, int month, int day) {
    // The month must be checked before it is used as a table index below.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    const int* days = Leap(year) ? DaysToMonth366 : DaysToMonth365;
    return day <= days[month] - days[month - 1];
}

int64_t DateToTicks(int year, int month, int day) {
    const int* days = Leap(year) ? DaysToMonth366 : DaysToMonth365;
    int64_t y = year - 1;
    // Whole years before this one, plus their leap days, plus the days already past in this year.
    // For 2001-01-01, y is 2000: 730000 + 500 - 20 + 5 = 730485. The arguments must already be
    // valid.
    int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

struct Civil {
    int year, month, day, dayOfYear;  // dayOfYear from 1
};

// Peels off 400-, 100-, 4- and 1-year blocks in turn. For 2000-12-31, n is 730484: four 400-year
// blocks leave 146096, which divides into 4 centuries and is held at 3; then 24 four-year blocks
// leave 1460, whose 4 years are again held at 3. That gives 1600 + 300 + 96 + 3 + 1 = 2000, day
// 366.
Civil ToCivil(int64_t ticks) {
    int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
    int y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    int y100 = n / DaysPer100Years;
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * DaysPer100Years;
    int y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    int y1 = n / DaysPerYear;
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * DaysPerYear;
    Civil c{};
    c.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    c.dayOfYear = n + 1;
    const int* days = Leap(c.year) ? DaysToMonth366 : DaysToMonth365;
    // Months have at most 31 days, so n / 32 never guesses too late a month and the loop only
    // moves forward. In a common year n = 59 starts at m = 2, moves to 3 and gives 1 March.
    int m = (n >> 5) + 1;
    while (n >= days[m]) ++m;
    c.month = m;
    c.day = n - days[m - 1] + 1;
    return c;
}

bool ValidTicks(int64_t ticks) {
    return ticks >= 0 && ticks <= DateTime::MaxTicks;
}

DateTime AddUnits(const DateTime& t, double value, int64_t ticksPerUnit) {
    // Bounded by the calendar's span, which also keeps the conversions below defined.
    const double maxUnits = static_cast<double>(DateTime::MaxTicks / ticksPerUnit);
    // Written as a negated comparison so that NaN is refused too.
    if (!(std::abs(value) <= maxUnits)) throw ArgumentOutOfRangeException(DateTimeText::BadAddValue, "value");
    double whole = std::trunc(value);
    // The whole part is multiplied as an integer to stay exact; only the fraction goes through
    // floating point, truncated towards zero. 1.5 days is one day of ticks plus half a day.
    int64_t ticks = static_cast<int64_t>(whole) * ticksPerUnit;
    ticks += static_cast<int64_t>((value - whole) * static_cast<double>(ticksPerUnit));
    return t.AddTicks(ticks);
}

// Zone conversions stop at the calendar's ends instead of throwing: tick 0 converted with an
// offset of +1 hour stays 0.
int64_t ClampTicks(int64_t ticks) {
    return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (!ValidTicks(ticks)) throw ArgumentOutOfRangeException(DateTimeText::BadTicks, "ticks");
    if (kind != DateTimeKind::Unspecified && kind != DateTimeKind::Utc && kind != DateTimeKind::Local)
        throw ArgumentException("Invalid DateTimeKind value.", "kind");
}

DateTime::DateTime(int year, int month, int day) : DateTime(year, month, day, 0, 0, 0, 0) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : _kind(kind) {
    // Must come before DateToTicks, which indexes the month table unchecked.
    if (!ValidDate(year, month, day)) throw ArgumentOutOfRangeException(DateTimeText::BadDate);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw ArgumentOutOfRangeException(DateTimeText::BadTime);
    if (millisecond < 0 || millisecond > 999)
        throw ArgumentOutOfRangeException("Valid values are between 0 and 999, inclusive.", "millisecond");
    _ticks = DateToTicks(year, month, day) + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException(DateTimeText::BadYear, "year");
    return Leap(year);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException(DateTimeText::BadMonth, "month");
    // IsLeapYear also rejects a year outside 1 to 9999.
    const int* days = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return days[month] - days[month - 1];
}

int DateTime::Year() const {
    return ToCivil(_ticks).year;
}
int DateTime::Month() const {
    return ToCivil(_ticks).month;
}
int DateTime::Day() const {
    return ToCivil(_ticks).day;
}
int DateTime::DayOfYear() const {
    return ToCivil(_ticks).dayOfYear;
}

// Day 0 gives 1 for Monday, so Sunday is 0. For 2026-01-01, day 739616, the result is 739617 % 7 =
// 4, a Thursday.
Engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<Engine::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(int64_t value) const {
    // Compares against the room left on each side rather than adding first, so a huge value cannot
    // overflow.
    if (value > MaxTicks - _ticks || value < -_ticks)
        throw ArgumentOutOfRangeException(DateTimeText::BadAdd, "value");
    return DateTime(_ticks + value, _kind);
}

DateTime DateTime::Subtract(TimeSpan value) const {
    int64_t ticks = value.Ticks();
    // INT64_MIN has no positive counterpart, so negating it would overflow.
    if (ticks == INT64_MIN) throw ArgumentOutOfRangeException(DateTimeText::BadAdd, "value");
    return AddTicks(-ticks);
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddUnits(*this, value, TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddUnits(*this, value, TimeSpan::TicksPerSecond);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddUnits(*this, value, TimeSpan::TicksPerMinute);
}
DateTime DateTime::AddHours(double value) const {
    return AddUnits(*this, value, TimeSpan::TicksPerHour);
}
DateTime DateTime::AddDays(double value) const {
    return AddUnits(*this, value, TimeSpan::TicksPerDay);
}

DateTime DateTime::AddMonths(int months) const {
    // The bound of 10000 years also keeps the index below within int.
    if (months < -120000 || months > 120000)
        throw ArgumentOutOfRangeException(DateTimeText::BadMonths, "months");
    Civil c = ToCivil(_ticks);
    int index = c.month - 1 + months;  // months since January of c.year
    // Rounds down for negative indices: January minus one month gives index -1, hence the previous
    // year, and month -1 + 12 + 1 = 12.
    int year = c.year + (index >= 0 ? index / 12 : (index - 11) / 12);
    int month = index - (year - c.year) * 12 + 1;
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException(DateTimeText::BadAdd, "months");
    // Clamps to the target month's length, so 31 January plus one month is 28 or 29 February. The
    // time of day is carried over by the remainder below.
    int day = std::min(c.day, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, day) + _ticks % TimeSpan::TicksPerDay, _kind);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) throw ArgumentOutOfRangeException(DateTimeText::BadYears, "years");
    // Going through months gives 29 February the same clamping: one year later it is 28 February.
    return AddMonths(years * 12);
}

int64_t DateTime::ToBinary() const {
    // Shifted as unsigned because a kind of 2 reaches the sign bit; the result may therefore be
    // negative.
    return static_cast<int64_t>(static_cast<uint64_t>(_ticks) | (static_cast<uint64_t>(_kind) << KindShift));
}

DateTime DateTime::FromBinary(int64_t data) {
    int64_t ticks = data & TicksMask;
    unsigned kindBits = static_cast<unsigned>(static_cast<uint64_t>(data) >> KindShift);
    // 3 marks a local time in the repeated hour of a clock change: still local.
    DateTimeKind kind = kindBits == 0   ? DateTimeKind::Unspecified
                        : kindBits == 1 ? DateTimeKind::Utc
                                        : DateTimeKind::Local;
    // The mask has already removed the sign bit, so only the upper limit can fail here.
    if (!ValidTicks(ticks)) throw ArgumentException(DateTimeText::BadBinary, "dateData");
    return DateTime(ticks, kind);
}

// An Unspecified value is taken as local here but as UTC in ToLocalTime, so either conversion
// shifts it by the offset.
DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    return DateTime(ClampTicks(_ticks - WallClock::LocalOffset().Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    return DateTime(ClampTicks(_ticks + WallClock::LocalOffset().Ticks()), DateTimeKind::Local);
}

std::string DateTime::ToString() const {
    return ToString("G");
}

}  // namespace Engine
