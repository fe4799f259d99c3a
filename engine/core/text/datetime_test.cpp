/*
 * Checks DateTime from calendar arithmetic against fixed tick counts and range errors through the
 * packed binary form and the UTC and local conversions to formatting and parsing. Equality
 * compares ticks alone, so where the kind matters it gets an assertion of its own. Some results
 * depend on the virtual wall clock: tests that need a certain local offset set it first, and a
 * text without a date takes its day from where that clock stands. Formatting and parsing run over
 * tables, with the pattern or text streamed into the message to identify a failing row.
 */
#include "engine/core/text/datetime.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/base/exceptions.h"
#include "engine/core/text/clock.h"
#include "engine/core/text/format.h"

namespace Engine {
namespace {

TEST(DateTime, CivilDatesAgainstKnownTicks) {
    struct Case {
        int y, m, d;
        int64_t ticks;
        DayOfWeek dow;
        int dayOfYear;
    };
    // The rows sit on the edges of the leap rules. 1900-03-01 is day 60 (31 + 28 + 1) because 1900
    // has no 29 February, while 2000-02-29 is day 60 as well (31 + 29); 1600 and 2024 end on day
    // 366.
    const Case cases[] = {
        {1, 1, 1, 0, DayOfWeek::Monday, 1},
        {9999, 12, 31, 3155378112000000000, DayOfWeek::Friday, 365},
        {1970, 1, 1, 621355968000000000, DayOfWeek::Thursday, 1},
        {2000, 2, 29, 630873792000000000, DayOfWeek::Tuesday, 60},
        {1900, 3, 1, 599317056000000000, DayOfWeek::Thursday, 60},
        {2024, 12, 31, 638712000000000000, DayOfWeek::Tuesday, 366},
        {2100, 2, 28, 662430528000000000, DayOfWeek::Sunday, 59},
        {1600, 12, 31, 504910368000000000, DayOfWeek::Sunday, 366},
    };
    for (const auto& c : cases) {
        // Both directions are held against the fixed number, so two errors that cancel out in a
        // round trip still show.
        DateTime t(c.y, c.m, c.d);
        EXPECT_EQ(t.Ticks(), c.ticks) << c.y << '-' << c.m << '-' << c.d;
        DateTime back(c.ticks);
        EXPECT_EQ(back.Year(), c.y);
        EXPECT_EQ(back.Month(), c.m);
        EXPECT_EQ(back.Day(), c.d);
        EXPECT_EQ(back.DayOfWeek(), c.dow);
        EXPECT_EQ(back.DayOfYear(), c.dayOfYear);
    }
    // The constructor takes whole milliseconds, so 999 ms leaves 9999 ticks of 100 ns before the
    // last instant of the calendar.
    EXPECT_EQ(DateTime::MaxValue().Ticks(), DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999);
    EXPECT_EQ(DateTime::UnixEpoch().Kind(), DateTimeKind::Utc);
}

TEST(DateTime, EveryDayFollowsTheLastAcrossCenturyAndCycleEnds) {
    // Each start puts a special year within three years of walking: 1600 and 2000 are leap years,
    // 1900 and 2100 are not, and 1 and 9997 reach the two ends of the calendar.
    for (int startYear : {1, 1599, 1899, 1999, 2099, 9997}) {
        DateTime t(startYear, 1, 1);
        int y = startYear, m = 1, d = 1;
        // The second condition matters for 9997 only: year 10000 never comes, so the walk must
        // stop on 9999-12-31, where another day would pass MaxTicks and AddDays would throw.
        while (t.Year() < startYear + 3 && t.Ticks() + TimeSpan::TicksPerDay <= DateTime::MaxTicks) {
            t = t.AddDays(1);
            // The expected date is counted by hand beside the value. After 31 January d becomes
            // 32, which exceeds DaysInMonth, so it falls back to 1 and the month moves on.
            if (++d > DateTime::DaysInMonth(y, m)) {
                d = 1;
                if (++m > 12) m = 1, ++y;
            }
            ASSERT_EQ(t.Year(), y);
            ASSERT_EQ(t.Month(), m);
            ASSERT_EQ(t.Day(), d);
            ASSERT_EQ(DateTime(y, m, d).Ticks(), t.Ticks());
        }
    }
}

TEST(DateTime, CalendarRules) {
    // A century year is a leap year only when 400 divides it: 2000 is one, 1900 is not.
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
    EXPECT_THROW(DateTime::DaysInMonth(2023, 13), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::IsLeapYear(0), ArgumentOutOfRangeException);

    struct Bad {
        int y, m, d, h, mi, s;
    };
    // Each row breaks one field and keeps the others valid, so a missing check can't hide behind
    // another. 2023-02-29 fails only because 2023 is no leap year, and hour 24 is refused rather
    // than read as the next midnight.
    const Bad bad[] = {{2023, 2, 29, 0, 0, 0}, {2024, 2, 30, 0, 0, 0}, {0, 1, 1, 0, 0, 0},
                       {10000, 1, 1, 0, 0, 0}, {2024, 13, 1, 0, 0, 0}, {2024, 4, 31, 0, 0, 0},
                       {2024, 1, 0, 0, 0, 0},  {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0},
                       {2024, 1, 1, 0, 0, -1}};
    for (const auto& b : bad)
        EXPECT_THROW(DateTime(b.y, b.m, b.d, b.h, b.mi, b.s), ArgumentOutOfRangeException)
            << b.y << '-' << b.m << '-' << b.d;
    // One tick beyond either end is the tightest test of the range, which includes 0 and MaxTicks
    // themselves.
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(-1), ArgumentOutOfRangeException);
}

TEST(DateTime, AdditionsClampMonthEndsAndCheckTheRange) {
    // The 31st has no counterpart in the target month, so the day drops to the last one there: 29
    // in February 2024, 28 in February 2023.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 1, 31).AddMonths(1), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-1), DateTime(2024, 2, 29));
    // Going back 13 months crosses two year ends: January 2024 less 12 is January 2023, and one
    // more is December 2022.
    EXPECT_EQ(DateTime(2024, 1, 15, 8, 0, 0).AddMonths(-13), DateTime(2022, 12, 15, 8, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    // 1.5 s is 15,000,000 ticks, which shows that the half second isn't rounded away.
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(1.5).Ticks() - DateTime(2024, 1, 1).Ticks(), 15000000);
    EXPECT_EQ(DateTime(2024, 1, 2).AddDays(-0.5), DateTime(2024, 1, 1, 12, 0, 0));
    EXPECT_EQ(DateTime(2024, 1, 1).AddHours(25).AddMinutes(-60), DateTime(2024, 1, 2));
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc).AddDays(1).Kind(), DateTimeKind::Utc);

    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue().AddTicks(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue().AddDays(1), ArgumentOutOfRangeException);
    // NaN compares false with everything, so a plain range check written as two comparisons would
    // let it through; 1e300 days can't be converted to ticks in an int64_t at all.
    EXPECT_THROW(DateTime(2024, 1, 1).AddSeconds(std::nan("")), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1).AddDays(1e300), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), ArgumentOutOfRangeException);
    // Subtracting the most negative span moves far forward, so it has to end in the range error
    // and not in a wrapped tick count.
    EXPECT_THROW(DateTime(2024, 1, 1) - TimeSpan::MinValue(), ArgumentOutOfRangeException);
}

TEST(DateTime, DifferencesAndComparisonsUseTicksOnly) {
    DateTime a(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    DateTime b(2024, 1, 2, 6, 0, 0, DateTimeKind::Local);
    // One day and six hours are 30 hours, although one side is Utc and the other Local: no offset
    // enters the difference.
    EXPECT_EQ((b - a).TotalHours(), 30.0);
    EXPECT_EQ(a + TimeSpan::FromHours(30), DateTime(2024, 1, 2, 6, 0, 0));
    EXPECT_EQ(b - TimeSpan::FromHours(30), DateTime(2024, 1, 1));
    EXPECT_TRUE(a < b);
    EXPECT_EQ(DateTime(5, DateTimeKind::Utc), DateTime(5, DateTimeKind::Local));
    EXPECT_EQ(b.Date(), DateTime(2024, 1, 2));
    EXPECT_EQ(b.Date().Kind(), DateTimeKind::Local);
    EXPECT_EQ(b.TimeOfDay(), TimeSpan(6, 0, 0));
    EXPECT_EQ(DateTime(2024, 1, 2, 6, 7, 8, 9).Millisecond(), 9);
}

TEST(DateTime, BinaryFormKeepsTicksAndKind) {
    for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
        DateTime t(DateTime::MaxTicks, kind);
        int64_t bin = t.ToBinary();
        // MaxTicks lies below 2^62, so the kind fits in the top two bits. Local is 2 and sets bit
        // 63, which makes the signed result negative; hence the comparison as unsigned values.
        EXPECT_EQ(static_cast<uint64_t>(bin),
                  static_cast<uint64_t>(DateTime::MaxTicks) | static_cast<uint64_t>(kind) << 62);
        DateTime back = DateTime::FromBinary(bin);
        EXPECT_EQ(back.Ticks(), t.Ticks());
        EXPECT_EQ(back.Kind(), kind);
    }
    // Both kind bits set (3) match no enumerator, yet read back as Local.
    EXPECT_EQ(DateTime::FromBinary(static_cast<int64_t>(3ull << 62 | 7)).Kind(), DateTimeKind::Local);
    // With the kind bits clear, the tick part alone is one too large.
    EXPECT_THROW(DateTime::FromBinary(DateTime::MaxTicks + 1), ArgumentException);
}

TEST(DateTime, LocalConversionsUseTheClockOffset) {
    WallClock::SetLocalOffset(TimeSpan(2, 0, 0));
    // 23:00 plus the two hours of offset crosses midnight, so the date has to change along with
    // the hour.
    DateTime utc(2024, 6, 1, 23, 0, 0, DateTimeKind::Utc);
    DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local, DateTime(2024, 6, 2, 1, 0, 0));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    // A value already of the target kind comes back with the same ticks; adding the offset a
    // second time would give 03:00.
    EXPECT_EQ(local.ToLocalTime(), local);
    EXPECT_EQ(utc.ToUniversalTime(), utc);
    // Unspecified counts as local.
    EXPECT_EQ(DateTime(2024, 6, 2, 1, 0, 0).ToUniversalTime(), utc);
    // Clamped at the calendar's ends rather than failing.
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime().Ticks(), DateTime::MaxTicks);
}

TEST(DateTime, PatternFormatting) {
    WallClock::SetLocalOffset(TimeSpan(2, 0, 0));
    // The odd hour, single-digit day and month, and 45 ms make padding, 12-hour conversion and
    // leading zeros in the fraction visible.
    const DateTime t(2024, 3, 5, 14, 7, 9, 45);
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // FFFF cuts .0450000 to four digits, 0450, and then drops the trailing zero, which gives 045.
    // zzz shows +02:00 because the kind is Unspecified and the clock's offset then applies.
    const Case cases[] = {
        {"", "03/05/2024 14:07:09"},
        {"G", "03/05/2024 14:07:09"},
        {"MM/dd/yyyy HH:mm:ss", "03/05/2024 14:07:09"},
        {"HH:mm:ss", "14:07:09"},
        {"yyyy-MM-dd", "2024-03-05"},
        {"yyyy-MM-dd HH:mm:ss", "2024-03-05 14:07:09"},
        {"dd.MM.yyyy", "05.03.2024"},
        {"hh tt", "02 PM"},
        {"h:mm t", "2:07 P"},
        {"M/d/yy", "3/5/24"},
        {"ddd, dd MMM yyyy", "Tue, 05 Mar 2024"},
        {"dddd MMMM", "Tuesday March"},
        {"fff FFFF ffffff", "045 045 045000"},
        {"'at' HH\\h", "at 14h"},
        {"o", "2024-03-05T14:07:09.0450000"},
        {"s", "2024-03-05T14:07:09"},
        {"u", "2024-03-05 14:07:09Z"},
        {"d", "03/05/2024"},
        {"D", "Tuesday, 05 March 2024"},
        {"t", "14:07"},
        {"T", "14:07:09"},
        {"zzz", "+02:00"},
        {"%d", "5"},
    };
    for (const auto& c : cases) EXPECT_EQ(t.ToString(c.pattern), c.expected) << c.pattern;
    EXPECT_EQ(t.ToString(), "03/05/2024 14:07:09");
    EXPECT_EQ(DateTime(2024, 3, 5, 0, 5, 0).ToString("hh:mm tt"), "12:05 AM");
    EXPECT_EQ(DateTime(2024, 3, 5, 0, 5, 0).ToString("ss.FFF"),
              "00");                                                // a zero fraction takes its point along
    EXPECT_EQ(DateTime(2005, 1, 1).ToString("y"), "2005 January");  // alone, "y" is the standard pattern
    // The percent sign makes the pattern two characters long, so y is read as a custom year within
    // the century: 2005 gives 5.
    EXPECT_EQ(DateTime(2005, 1, 1).ToString("%y"), "5");
    EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc).ToString("o"),
              "2024-03-05T14:07:09.0000000Z");
    EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9, DateTimeKind::Local).ToString("o"),
              "2024-03-05T14:07:09.0000000+02:00");
    // Inside Format, the text after the colon is the pattern; without one the default form is
    // used.
    EXPECT_EQ(Format("{0:yyyy-MM-dd}|{0}", t), "2024-03-05|03/05/2024 14:07:09");

    // Three kinds of bad pattern: a single letter that is no standard pattern, more than seven
    // fraction digits, and a quote that isn't closed.
    EXPECT_THROW(t.ToString("Q"), FormatException);
    EXPECT_THROW(t.ToString("ffffffff"), FormatException);
    EXPECT_THROW(t.ToString("'open"), FormatException);
}

TEST(DateTime, LenientParse) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // The expected ticks hold with a local offset of zero and the wall clock on 2026-01-01. Of the
    // eight digits in .12345678 the last is dropped, leaving 1234567 ticks.
    const Case cases[] = {
        {"03/05/2024 14:07:09", DateTime(2024, 3, 5, 14, 7, 9)},
        {"3/5/2024", DateTime(2024, 3, 5)},
        {"3/5/2024 2:07:09 PM", DateTime(2024, 3, 5, 14, 7, 9)},
        {"3/5/2024 12:00 AM", DateTime(2024, 3, 5)},
        {"2024-03-05", DateTime(2024, 3, 5)},
        {"2024-03-05 14:07", DateTime(2024, 3, 5, 14, 7, 0)},
        {"2024-03-05T14:07:09.5", DateTime(2024, 3, 5, 14, 7, 9, 500)},
        {" 2024-03-05T14:07:09.12345678 ", DateTime(2024, 3, 5, 14, 7, 9).AddTicks(1234567)},
        {"2024-03-05T14:07:09Z", DateTime(2024, 3, 5, 14, 7, 9)},       // local, offset 0
        {"2024-03-05T14:07:09+01:00", DateTime(2024, 3, 5, 13, 7, 9)},  // converted to local
        {"14:07:09", DateTime(2026, 1, 1, 14, 7, 9)},                   // today on the wall clock
    };
    for (const auto& c : cases) {
        DateTime r;
        ASSERT_TRUE(DateTime::TryParse(c.text, r)) << c.text;
        EXPECT_EQ(r.Ticks(), c.expected.Ticks()) << c.text;
    }
    DateTime z;
    ASSERT_TRUE(DateTime::TryParse("2024-03-05T14:07:09Z", z));
    EXPECT_EQ(z.Kind(), DateTimeKind::Local);
    ASSERT_TRUE(DateTime::TryParse("2024-03-05", z));
    EXPECT_EQ(z.Kind(), DateTimeKind::Unspecified);

    // Some rows fail in the syntax, others only once the value is built: 13/01/2024 is read month
    // first, and 13:00 PM is no 12-hour time. 10000-01-01 yields the year 1000 and then a digit
    // where a separator must stand.
    const char* bad[] = {"",
                         "abc",
                         "2024-02-30",
                         "13/01/2024",
                         "2024-03-05T25:00",
                         "2024-03",
                         "3/5/2024 13:00 PM",
                         "3/5/2024 x",
                         "2024-03-05T",
                         "10000-01-01",
                         "2024-03-05 14:07:09 +25:00"};
    for (const char* text : bad) {
        // The odd starting value proves that a failed parse leaves the caller's result untouched.
        DateTime r(7);
        EXPECT_FALSE(DateTime::TryParse(text, r)) << text;
        EXPECT_EQ(r.Ticks(), 7) << text;
    }
    EXPECT_THROW(DateTime::Parse("nope"), FormatException);
}

TEST(DateTime, ExactParseRoundTripsItsPatterns) {
    WallClock::SetLocalOffset(TimeSpan(-5, -30, 0));
    // The extra 1234 ticks fill all seven fraction digits (.0451234), so a pattern or parser that
    // kept only milliseconds would fail the tick comparison.
    const DateTime t = DateTime(2024, 3, 5, 14, 7, 9, 45).AddTicks(1234);
    for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
        DateTime v = DateTime::SpecifyKind(t, kind);
        DateTime back = DateTime::ParseExact(v.ToString("o"), "o");
        EXPECT_EQ(back.Ticks(), v.Ticks()) << v.ToString("o");
        EXPECT_EQ(back.Kind(), kind) << v.ToString("o");
    }
    const char* patterns[] = {"MM/dd/yyyy HH:mm:ss", "yyyy-MM-dd", "dd.MM.yyyy", "HH:mm:ss", "hh tt",
                              "ddd, dd MMM yyyy"};
    const DateTime whole(2024, 3, 5, 14, 7, 9);
    for (const char* p : patterns) {
        DateTime back;
        ASSERT_TRUE(DateTime::TryParseExact(whole.ToString(p), p, back)) << p;
        // The texts are compared and not the ticks, since a pattern such as "hh tt" loses the date
        // and the minutes.
        EXPECT_EQ(back.ToString(p), whole.ToString(p)) << p;
    }
    DateTime r;
    ASSERT_TRUE(DateTime::TryParseExact("14:07:09", "HH:mm:ss", r));
    // With the offset of -05:30, a clock early on 2026-01-01 UTC is still on 31 December locally.
    EXPECT_EQ(r, DateTime(2025, 12, 31, 14, 7, 9));  // today in the local zone, behind UTC
    // MM asks for two digits, and exact parsing trims nothing, so the trailing space in the next
    // row fails too.
    EXPECT_FALSE(DateTime::TryParseExact("2024-3-05", "yyyy-MM-dd", r));
    EXPECT_FALSE(DateTime::TryParseExact("2024-03-05 ", "yyyy-MM-dd", r));
    EXPECT_FALSE(DateTime::TryParseExact("31.02.2024", "dd.MM.yyyy", r));
    // NUL literals in the format match no character past the end of the text (no read beyond it).
    EXPECT_FALSE(DateTime::TryParseExact("", std::string_view("\0\0dddd", 6), r));
    // The length is given because a string_view built from the bare literal would stop at the NUL.
    // Here d consumes the 1, and the NUL is then matched against the end of the text.
    EXPECT_FALSE(DateTime::TryParseExact("1", std::string_view("d\0", 2), r));
    EXPECT_THROW(DateTime::ParseExact("x", "HH"), FormatException);
}

}  // namespace
}  // namespace Engine
