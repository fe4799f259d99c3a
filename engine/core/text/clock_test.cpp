/*
 * Drives the clock by hand and reads it back through DateTime, covering steps, local offset,
 * rejected input and the system time. The tests share one clock state and rely on it being reset
 * between them.
 */
#include "engine/core/text/clock.h"

#include <gtest/gtest.h>

#include "engine/core/base/exceptions.h"

namespace Engine {
namespace {

TEST(WallClock, StartsFixedAndMovesOnlyWhenTold) {
    // The expected value is built without naming a kind, so the kinds are checked separately
    // below.
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 1, 1));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    // 1.25 and 0.75 are exact in binary, so the two steps add up to exactly two seconds.
    WallClock::Advance(TimeSpan::FromSeconds(1.25));
    WallClock::Advance(TimeSpan::FromSeconds(0.75));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 1, 1, 0, 0, 2));
    WallClock::Set(DateTime(2030, 5, 6, 7, 8, 9, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2030, 5, 6, 7, 8, 9));
    EXPECT_THROW(WallClock::Advance(TimeSpan(-1)), ArgumentOutOfRangeException);
    // The rejected step must leave the time where it was.
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2030, 5, 6, 7, 8, 9));
}

TEST(WallClock, LocalOffsetMovesNowAndToday) {
    WallClock::Set(DateTime(2026, 1, 1, 23, 30, 0, DateTimeKind::Utc));
    // 23:30 UTC plus one hour crosses midnight, so Now and Today fall on 2 January while UTC is
    // still on the 1st.
    WallClock::SetLocalOffset(TimeSpan(1, 0, 0));
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 1, 2, 0, 30, 0));
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 1, 2));
    EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);
    // A local time handed to Set is converted to UTC.
    WallClock::Set(DateTime(2026, 1, 2, 0, 30, 0, DateTimeKind::Local));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 1, 1, 23, 30, 0));
    EXPECT_THROW(WallClock::SetLocalOffset(TimeSpan(15, 0, 0)), ArgumentOutOfRangeException);
    // Thirty seconds is well within 14 hours but not a whole minute; after both refusals the
    // one-hour offset must remain.
    EXPECT_THROW(WallClock::SetLocalOffset(TimeSpan(0, 0, 30)), ArgumentOutOfRangeException);
    EXPECT_EQ(WallClock::LocalOffset(), TimeSpan(1, 0, 0));
}

TEST(WallClock, EveryTestStartsFromTheDefault) {
    // The tests above moved the clock and the offset.
    EXPECT_EQ(DateTime::UtcNow(), WallClock::DefaultStart());
    EXPECT_EQ(WallClock::LocalOffset(), TimeSpan());
}

TEST(WallClock, SystemTimeIsAfterTheDefault) {
    WallClock::SetToSystemTime();
    EXPECT_GT(DateTime::UtcNow(), DateTime(2020, 1, 1));
}

}  // namespace
}  // namespace Engine
