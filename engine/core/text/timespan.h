#pragma once
// A signed duration in ticks of 100 ns.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
    // Throw ArgumentOutOfRangeException when the total does not fit.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // Fractions are kept to the tick (truncated); NaN throws ArgumentException, a result
    // beyond the range OverflowException.
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    constexpr int64_t Ticks() const { return _ticks; }
    // Components, truncated toward zero (negative for negative spans).
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    // Overflow throws OverflowException.
    TimeSpan Duration() const;
    TimeSpan Negate() const;
    TimeSpan operator-() const { return Negate(); }
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    // "c" (as above), "g" ("[-][d:]h:mm:ss[.FFFFFFF]"), "G" ("[-]d:hh:mm:ss.fffffff") or a custom
    // pattern of d, h, m, s, f, F with '\\'-escaped or quoted literals ("hh\\:mm\\:ss").
    std::string ToString(std::string_view format) const;

    // "[-]d", "[-][d.]h:m[:s[.f]]" or "[-]d:h:m:s[.f]", with white space around; "5" is 5 days.
    static bool TryParse(std::string_view text, TimeSpan& result);
    static TimeSpan Parse(std::string_view text);  // FormatException or OverflowException

private:
    int64_t _ticks = 0;
};

namespace TimeSpanText {
inline constexpr const char* TooLong = "TimeSpan overflowed because the duration is too long.";
inline constexpr const char* NaN = "TimeSpan does not accept floating point Not-a-Number values.";
inline constexpr const char* Negate = "Negating the minimum value of a twos complement number is invalid.";
inline constexpr const char* Duration =
    "The duration cannot be returned for TimeSpan.MinValue because the absolute value of TimeSpan.MinValue "
    "exceeds the value of TimeSpan.MaxValue.";
inline constexpr const char* BadText = "String '{0}' was not recognized as a valid TimeSpan.";
}  // namespace TimeSpanText

}  // namespace Engine
