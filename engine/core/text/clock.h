#pragma once
// The virtual wall clock behind DateTime::Now, UtcNow and Today. It starts at a fixed UTC time
// (or the system time, when asked) and moves only when told: the frame loop advances it by each
// real frame time, and tests set it. Reset between tests to 2026-01-01 00:00:00 UTC, offset 0.
#include "engine/core/text/datetime.h"
#include "engine/core/text/timespan.h"

namespace Engine {

class WallClock {
public:
    static DateTime UtcNow();
    // A Local value is converted first; Unspecified counts as UTC.
    static void Set(DateTime utc);
    // Starts from the machine's current time.
    static void SetToSystemTime();
    // Throws ArgumentOutOfRangeException for a negative step.
    static void Advance(TimeSpan dt);

    static TimeSpan LocalOffset();
    // Within +/-14 hours, whole minutes; ArgumentOutOfRangeException otherwise.
    static void SetLocalOffset(TimeSpan offset);

    static DateTime DefaultStart() { return DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc); }
};

namespace WallClockText {
inline constexpr const char* NegativeStep = "The wall clock cannot be advanced by a negative time.";
inline constexpr const char* BadOffset = "The offset must be within 14 hours of UTC and in whole minutes.";
}  // namespace WallClockText

}  // namespace Engine
