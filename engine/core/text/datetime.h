#pragma once
// A calendar date and time: ticks of 100 ns since 0001-01-01 00:00:00 in the proleptic Gregorian
// calendar, with a kind. Now, UtcNow and Today read the virtual wall clock (clock.h); local time is
// UTC plus the wall clock's local offset. Texts use the fixed culture: '/' and ':' separators,
// "AM"/"PM", English month and day names, and "MM/dd/yyyy HH:mm:ss" by default.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/text/timespan.h"

namespace Engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    // Throw ArgumentOutOfRangeException for values outside the calendar.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(621355968000000000, DateTimeKind::Utc); }
    // The wall clock (clock.h).
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value._ticks, kind); }

    int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    Engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    // Results outside the calendar (and NaN amounts) throw ArgumentOutOfRangeException. Fractional
    // amounts are kept to the tick.
    DateTime AddTicks(int64_t value) const;
    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime Subtract(TimeSpan value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day is clamped to the end of the target month.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    DateTime operator+(TimeSpan value) const { return Add(value); }
    DateTime operator-(TimeSpan value) const { return Subtract(value); }
    // Ticks apart; the kinds are not looked at.
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(_ticks - other._ticks); }
    // Comparisons look at the ticks only, as the platform's do.
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

    // Ticks | kind << 62, and back.
    int64_t ToBinary() const;
    static DateTime FromBinary(int64_t data);

    // Unspecified counts as local, as the platform does.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    // Standard one-letter patterns ("d", "D", "t", "T", "g", "G", "o", "s", "u", "r", "M", "Y") or
    // custom ones ("yyyy-MM-dd", "HH:mm:ss", "dd.MM.yyyy", "hh tt", quoted literals, '\\' escapes).
    std::string ToString(std::string_view format) const;

    // Lenient: "M/d/yyyy[ H:mm[:ss[.f]][ AM|PM]]", ISO 8601 "yyyy-MM-dd[(T| )HH:mm[:ss[.f]]][Z|+hh:mm]",
    // or a time alone (on today's date). A zone designator converts to local time, Kind Local.
    static bool TryParse(std::string_view text, DateTime& result);
    static DateTime Parse(std::string_view text);  // FormatException
    // The text must match the pattern exactly. "o" gives back the kind it wrote.
    static bool TryParseExact(std::string_view text, std::string_view format, DateTime& result);
    static DateTime ParseExact(std::string_view text, std::string_view format);

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

namespace DateTimeText {
inline constexpr const char* BadDate =
    "Year, Month, and Day parameters describe an un-representable DateTime.";
inline constexpr const char* BadTime =
    "Hour, Minute, and Second parameters describe an un-representable DateTime.";
inline constexpr const char* BadTicks =
    "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.";
inline constexpr const char* BadAdd =
    "The added or subtracted value results in an un-representable DateTime.";
inline constexpr const char* BadAddValue = "Value to add was out of range.";
inline constexpr const char* BadMonth = "Month must be between one and twelve.";
inline constexpr const char* BadYear = "Year must be between 1 and 9999.";
inline constexpr const char* BadMonths = "Months value must be between +/-120000.";
inline constexpr const char* BadYears = "Years value must be between +/-10000.";
inline constexpr const char* BadBinary =
    "The binary data must result in a DateTime with ticks between DateTime.MinValue.Ticks and "
    "DateTime.MaxValue.Ticks.";
inline constexpr const char* BadText = "String '{0}' was not recognized as a valid DateTime.";
}  // namespace DateTimeText

}  // namespace Engine
