// Dates, durations and sets of Int32 as content fields.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/assets/assets_test_fixture.h"
#include "engine/assets/content_file.h"
#include "engine/assets/content_writer.h"
#include "engine/core/int_set_type.h"
#include "engine/core/text/clock.h"
#include "engine/core/value_types.h"

namespace AssetsTest {

// Settings asset with one field for each kind of value under test: a date, an optional date, a
// duration, a set of whole numbers and a list of durations.
class Schedule : public Engine::ConfigAsset {
    ENGINE_TYPE(Schedule, Engine::ConfigAsset, "AssetsTest.Schedule", "Game.Scripts")

public:
    Engine::DateTime when;
    std::optional<Engine::DateTime> maybeWhen;
    Engine::TimeSpan span;
    // The default is not empty, so a missing member, which leaves {7}, can be told from null,
    // which empties the set.
    Engine::IntSet ids{7};
    std::vector<Engine::TimeSpan> spans;
};
// These names are the JSON members that the tests look up after writing and put into their content
// files.
inline void Schedule::Describe(Engine::TypeBuilder<Schedule>& t) {
    t.Field("when", &Schedule::when).Public();
    t.Field("maybeWhen", &Schedule::maybeWhen).Public();
    t.Field("span", &Schedule::span).Public();
    t.Field("ids", &Schedule::ids).Public();
    t.Field("spans", &Schedule::spans).Public();
}

namespace {

using Engine::AssetDatabase;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::IntSet;
using Engine::Ref;
using Engine::RefCast;
using Engine::TimeSpan;
using ::testing::HasSubstr;

class TimeAndSetFields : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        (void)Engine::TypeOf<Schedule>();
        // A fixed local offset of two hours makes the text of a local date end in +02:00 on any
        // machine.
        Engine::WallClock::SetLocalOffset(TimeSpan(2, 0, 0));
    }
    Ref<Schedule> LoadSchedule(const std::string& path) {
        return RefCast<Schedule>(AssetDatabase::Load(path));
    }
};

// Writes each value, checks the JSON text, then loads it into a second object and compares the
// two. Ticks and Kind are compared apart, because equal ticks can stand for UTC, local or
// unspecified time: the first two rows have the same clock time and differ in the ending, Z
// against +02:00.
TEST_F(TimeAndSetFields, WrittenAsTextAndArraysAndReadBackEqual) {
    struct Case {
        DateTime when;
        const char* whenText;
        TimeSpan span;
        const char* spanText;
        std::vector<std::int32_t> ids;  // in insertion order
    };
    // The rows sit at the edges of the formats. TimeSpan(1, 2, 3, 4, 500) is 1 day, 2 hours, 3
    // minutes, 4 seconds and 500 milliseconds, hence 1.02:03:04.5000000. One tick is 100
    // nanoseconds, so a single tick shows as .0000001, while a zero fraction is left out of a
    // duration. The smallest duration ends in 808 and the largest in 807, because a signed 64-bit
    // count reaches one step further below zero.
    const Case cases[] = {
        {DateTime(2026, 12, 30, 12, 0, 0, DateTimeKind::Utc),
         "2026-12-30T12:00:00.0000000Z",
         TimeSpan(1, 2, 3, 4, 500),
         "1.02:03:04.5000000",
         {3, 1, 2}},
        {DateTime(2026, 12, 30, 12, 0, 0, DateTimeKind::Local),
         "2026-12-30T12:00:00.0000000+02:00",
         TimeSpan(-1),
         "-00:00:00.0000001",
         {}},
        {DateTime(1, DateTimeKind::Unspecified),
         "0001-01-01T00:00:00.0000001",
         TimeSpan::Zero(),
         "00:00:00",
         {INT32_MAX, INT32_MIN, 0}},
        {DateTime::MaxValue(),
         "9999-12-31T23:59:59.9999999",
         TimeSpan::MinValue(),
         "-10675199.02:48:05.4775808",
         {-1}},
        {DateTime::UnixEpoch(),
         "1970-01-01T00:00:00.0000000Z",
         TimeSpan::MaxValue(),
         "10675199.02:48:05.4775807",
         {5, 4}},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.whenText);
        Ref<Schedule> a = Engine::ConfigAsset::CreateInstance<Schedule>();
        a->when = c.when;
        a->maybeWhen = c.when;
        a->span = c.span;
        a->spans = {c.span, TimeSpan::FromSeconds(90)};
        // This removes the default 7, so the set holds just the numbers of the row.
        a->ids = IntSet();
        for (std::int32_t id : c.ids) a->ids.Add(id);

        Engine::ContentJson json = Engine::ContentWriter::WriteAsset(*a);
        EXPECT_EQ(json["when"], c.whenText);
        EXPECT_EQ(json["maybeWhen"], c.whenText);
        EXPECT_EQ(json["span"], c.spanText);
        // 90 seconds are one minute and 30 seconds, written as 00:01:30 with no fraction.
        EXPECT_EQ(json["spans"], Engine::ContentJson::array({c.spanText, "00:01:30"}));
        // The set is written in the order of insertion: 3, 1, 2 stays 3, 1, 2 and is not sorted.
        EXPECT_EQ(json["ids"], Engine::ContentJson(c.ids));

        // Each row gets its own file, Copy0 to Copy4. An asset loads once per path, so a shared
        // name could hand back the object of an earlier row.
        std::string file = "Copy" + std::to_string(row++) + ".asset.json";
        Engine::ContentFile::Write(file, json);
        Ref<Schedule> b = LoadSchedule(file);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->when.Ticks(), c.when.Ticks());
        EXPECT_EQ(b->when.Kind(), c.when.Kind());
        ASSERT_TRUE(b->maybeWhen.has_value());
        EXPECT_EQ(b->maybeWhen->Kind(), c.when.Kind());
        EXPECT_EQ(b->span, c.span);
        EXPECT_EQ(b->spans, a->spans);
        EXPECT_EQ(b->ids.ToVector(), c.ids);
    }
}

TEST_F(TimeAndSetFields, NullAndMissingValues) {
    // Null is accepted for the optional date and for the set; for the plain date it is an error,
    // as the cases for bad values show.
    Write("Empty.asset.json", R"({"$type": "AssetsTest.Schedule", "maybeWhen": null, "ids": null})");
    Ref<Schedule> a = LoadSchedule("Empty");
    EXPECT_FALSE(a->maybeWhen.has_value());
    EXPECT_TRUE(a->ids.Empty());  // null is an empty set, as for lists
    Write("Defaults.asset.json", R"({"$type": "AssetsTest.Schedule"})");
    Ref<Schedule> d = LoadSchedule("Defaults");
    EXPECT_EQ(d->ids.ToVector(), std::vector<std::int32_t>{7});  // missing: constructor default
    // With no value in the content, the date stays at tick 0.
    EXPECT_EQ(d->when.Ticks(), 0);
}

// Several cases lie just past a limit. 2147483648 is one more than the largest Int32; 24:00:00
// fails because a full day belongs in the day part, as 1.00:00:00; 10675200 days exceed the
// largest duration of 10675199 days and some hours; and 12345678 has eight fraction digits where
// seven are allowed. In [1, 2, 1] the error names index 2, the repeated entry and not the first
// one.
TEST_F(TimeAndSetFields, BadValuesNameFileFieldAndReason) {
    struct Case {
        const char* member;
        const char* expected;
    } cases[] = {
        {R"("when": 5)", "Bad.asset.json: when: expected a date text such as"},
        {R"("when": null)", "Bad.asset.json: when: expected a date text"},
        {R"("when": "2026-12-30")", "Bad.asset.json: when: '2026-12-30' is not a date of the form"},
        {R"("when": "2026-12-30T12:00:00Z")", "when: '2026-12-30T12:00:00Z' is not a date"},
        {R"("when": "2026-02-30T12:00:00.0000000Z")", "when: '2026-02-30T12:00:00.0000000Z' is not a date"},
        {R"("when": "2026-12-30T12:00:00.0000000 Z")", "is not a date"},
        {R"("when": "12/30/2026 12:00:00")", "is not a date"},
        {R"("when": "0001-01-01T00:00:00.0000000+01:00")", "is not a date"},  // before the calendar in UTC
        {R"("maybeWhen": "soon")", "Bad.asset.json: maybeWhen: 'soon' is not a date"},
        {R"("span": 90)", "Bad.asset.json: span: expected a duration text such as"},
        {R"("span": "5")", "span: '5' is not a duration of the form [-][d.]hh:mm:ss[.fffffff]"},
        {R"("span": "00:30")", "span: '00:30' is not a duration"},
        {R"("span": "24:00:00")", "span: '24:00:00' is not a duration"},
        {R"("span": "00:60:00")", "is not a duration"},
        {R"("span": "00:00:00.12345678")", "is not a duration"},
        {R"("span": "10675200.00:00:00")", "is not a duration"},
        {R"("span": "1:2:3:4")", "is not a duration"},
        {R"("span": " 00:00:01")", "is not a duration"},
        {R"("spans": ["00:00:01", "x"])", "Bad.asset.json: spans[1]: 'x' is not a duration"},
        {R"("ids": [1, 2, 1])", "Bad.asset.json: ids[2]: 1 is already in the set"},
        {R"("ids": [1, "2"])", "Bad.asset.json: ids[1]: expected a whole number, got string"},
        {R"("ids": [2147483648])", "Bad.asset.json: ids[0]: 2147483648 is out of range for Int32"},
        {R"("ids": [1.5])", "Bad.asset.json: ids[0]: expected a whole number, got 1.5"},
        {R"("ids": {"a": 1})", "Bad.asset.json: ids: expected an array of whole numbers, got object"},
    };
    for (const Case& c : cases) {
        // The member is placed after $type in an otherwise valid asset, so it is the only cause of
        // the error.
        Write("Bad.asset.json", std::string(R"({"$type": "AssetsTest.Schedule", )") + c.member + "}");
        // Each case loads the same path again, which works only because a failed load is not kept
        // as a loaded asset.
        EXPECT_THAT(ErrorOf([] { AssetDatabase::Load("Bad"); }), HasSubstr(c.expected)) << c.member;
    }
}

}  // namespace
}  // namespace AssetsTest
