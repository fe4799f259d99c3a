/*
 * Checks durations from construction through arithmetic to formatting and parsing. Tables pair
 * spans with texts in both directions, and a round trip ties ToString to Parse. The extreme values
 * MinValue and MaxValue recur because the range is not symmetric: the negative side holds one more
 * tick.
 */
#include "engine/core/text/timespan.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/base/exceptions.h"
#include "engine/core/text/format.h"

namespace Engine {
namespace {

TEST(TimeSpan, ComponentsAndTotals) {
    TimeSpan t(1, 2, 3, 4, 5);
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 2);
    EXPECT_EQ(t.Minutes(), 3);
    EXPECT_EQ(t.Seconds(), 4);
    EXPECT_EQ(t.Milliseconds(), 5);
    // 86400 + 7200 + 180 + 4 = 93784 seconds, plus 5 milliseconds.
    EXPECT_EQ(t.TotalMilliseconds(), 93784005.0);
    TimeSpan n(-1, -2, -3, -4);
    EXPECT_EQ(n.Days(), -1);
    // The total is -93784 seconds, or -26 whole hours, and the remainder by 24 keeps the sign: -2.
    EXPECT_EQ(n.Hours(), -2);
    EXPECT_EQ(TimeSpan::FromSeconds(90).TotalMinutes(), 1.5);
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15000000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 0);  // half a tick: truncated
    EXPECT_EQ(TimeSpan::FromHours(12), TimeSpan(12, 0, 0));
    EXPECT_EQ(TimeSpan::FromDays(-0.5), TimeSpan(-12, 0, 0));
    // 60 seconds less 90; the second span is given as seconds beyond 59, which the constructor
    // accepts.
    EXPECT_EQ((TimeSpan(0, 1, 0) - TimeSpan(0, 0, 90)).TotalSeconds(), -30.0);
    EXPECT_EQ(TimeSpan(0, 0, -5).Duration(), TimeSpan(0, 0, 5));
}

TEST(TimeSpan, RangeFailuresThrowInsteadOfWrapping) {
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), ArgumentException);
    EXPECT_THROW(TimeSpan::FromDays(1e20), OverflowException);
    EXPECT_THROW(TimeSpan::FromDays(-1e20), OverflowException);
    // Infinity is not NaN, so it fails the range test and gives the overflow exception.
    EXPECT_THROW(TimeSpan::FromSeconds(INFINITY), OverflowException);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), OverflowException);
    EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), OverflowException);
    EXPECT_THROW(TimeSpan::MinValue().Negate(), OverflowException);
    EXPECT_THROW(TimeSpan::MinValue().Duration(), OverflowException);
    // The constructor reports its range failure with another exception type than the factories;
    // 20000000 days exceeds the limit of 10675199.
    EXPECT_THROW(TimeSpan(20000000, 0, 0, 0), ArgumentOutOfRangeException);
}

TEST(TimeSpan, Texts) {
    struct Case {
        TimeSpan span;
        const char* format;
        const char* expected;
    };
    const TimeSpan t(1, 2, 3, 4, 500);
    // The custom rows cover runs of one and two letters, escaped and quoted literals, and both
    // fraction letters: for half a second "fff" keeps "500" where "FFF" leaves "5". In "d'd 'h'h'"
    // the quoted letters are copied and the bare ones are replaced by components.
    const Case cases[] = {
        {TimeSpan(), "", "00:00:00"},
        {t, "", "1.02:03:04.5000000"},
        {TimeSpan(0, 0, -90), "", "-00:01:30"},
        {TimeSpan::MaxValue(), "c", "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "c", "-10675199.02:48:05.4775808"},
        {TimeSpan(1, 2, 3), "hh\\:mm\\:ss", "01:02:03"},
        {TimeSpan(0, 0, 125), "mm\\:ss", "02:05"},
        {TimeSpan(0, 0, -125), "mm\\:ss", "02:05"},  // custom patterns carry no sign
        {t, "d'd 'h'h'", "1d 2h"},
        {t, "ss\\.fff", "04.500"},
        {t, "ss\\.FFF", "04.5"},
        {t, "g", "1:2:03:04.5"},
        {TimeSpan(0, 1, 30), "g", "0:01:30"},
        {TimeSpan(0, 1, 30), "G", "0:00:01:30.0000000"},
        {TimeSpan(0, 0, -1), "g", "-0:00:01"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.span.ToString(c.format), c.expected) << c.expected;
    EXPECT_EQ(t.ToString(), "1.02:03:04.5000000");
    // The text after the first ':' in the placeholder acts as the pattern; without one the default
    // layout is used.
    EXPECT_EQ(Format("{0}|{0:mm\\:ss}", TimeSpan(0, 1, 30)), "00:01:30|01:30");
    // Hours take at most two letters.
    EXPECT_THROW(t.ToString("hhh"), FormatException);
    EXPECT_THROW(t.ToString("hh:mm"), FormatException);  // ':' must be escaped
    // A quote that is never closed is an error.
    EXPECT_THROW(t.ToString("'open"), FormatException);
}

TEST(TimeSpan, ParseTable) {
    struct Case {
        const char* text;
        bool ok;
        TimeSpan expected;
    };
    // The failing rows mix both kinds of failure, as TryParse does not tell them apart: "1.2" has
    // no accepted shape, while "24:00:00" has one but its hours exceed 23. The last two rows lie
    // just past the limit, one by whole days and one by a single tick.
    const Case cases[] = {
        {"5", true, TimeSpan(5, 0, 0, 0)},
        {"01:02:03", true, TimeSpan(1, 2, 3)},
        {"  12:30 ", true, TimeSpan(12, 30, 0)},
        {"1.02:03:04", true, TimeSpan(1, 2, 3, 4)},
        {"1:02:03:04", true, TimeSpan(1, 2, 3, 4)},
        {"00:00:01.5", true, TimeSpan::FromSeconds(1.5)},
        {"1.02:03:04.0000001", true, TimeSpan(TimeSpan(1, 2, 3, 4).Ticks() + 1)},
        {"-00:01:30", true, TimeSpan(0, 0, -90)},
        {"10675199.02:48:05.4775807", true, TimeSpan::MaxValue()},
        {"-10675199.02:48:05.4775808", true, TimeSpan::MinValue()},
        {"", false, {}},
        {"a", false, {}},
        {"1.2", false, {}},
        {"1:", false, {}},
        {"1:2:3:4:5", false, {}},
        {"--1", false, {}},
        {"24:00:00", false, {}},
        {"1:60", false, {}},
        {"00:00:00.12345678", false, {}},
        {"10675200", false, {}},
        {"10675199.02:48:05.4775808", false, {}},
    };
    for (const auto& c : cases) {
        // The start value 77 shows that a failed parse leaves the caller's variable as it was.
        TimeSpan r(77);
        EXPECT_EQ(TimeSpan::TryParse(c.text, r), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(r, c.ok ? c.expected : TimeSpan(77)) << '"' << c.text << '"';
    }
    // The spans cover zero, a negative one with all components set, the upper limit, and 123456789
    // ticks, which needs all seven fraction digits: 12.3456789 seconds.
    for (TimeSpan s : {TimeSpan(), TimeSpan(-3, -4, -5, -6, -7), TimeSpan::MaxValue(), TimeSpan(123456789)})
        EXPECT_EQ(TimeSpan::Parse(s.ToString()), s) << s.ToString();
    // A well-formed text with a component out of range and a text of no known shape must raise
    // different exceptions.
    EXPECT_THROW(TimeSpan::Parse("24:00:00"), OverflowException);
    EXPECT_THROW(TimeSpan::Parse("x"), FormatException);
}

}  // namespace
}  // namespace Engine
