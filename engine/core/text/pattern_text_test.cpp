#include "engine/core/text/pattern_text.h"

#include <gtest/gtest.h>

#include "engine/core/base/exceptions.h"
#include "engine/core/text/datetime.h"
#include "engine/core/text/timespan.h"

namespace Engine {
namespace {

TEST(PatternText, ReadLiteral) {
    struct Case {
        std::string_view pattern;
        size_t at;
        bool ok;
        std::string_view text;
        size_t length;
    };
    const Case cases[] = {
        {"'at' HH", 0, true, "at", 4},  {"HH\"h\"", 2, true, "h", 3}, {"''x", 0, true, "", 2},
        {"'a\"b'", 0, true, "a\"b", 5},  // the other quote is plain text inside
        {"\\'", 0, true, "'", 2},       {"mm\\:ss", 2, true, ":", 2}, {"'open", 0, false, "", 0},
        {"ss\\", 2, false, "", 0},
    };
    for (const Case& c : cases) {
        PatternDetail::Literal literal;
        ASSERT_EQ(PatternDetail::ReadLiteral(c.pattern, c.at, literal), c.ok) << c.pattern;
        if (!c.ok) continue;
        EXPECT_EQ(literal.text, c.text) << c.pattern;
        EXPECT_EQ(literal.length, c.length) << c.pattern;
    }
}

TEST(PatternText, RunLengthAndPadding) {
    EXPECT_EQ(PatternDetail::RunLength("yyyy-MM", 0), 4u);
    EXPECT_EQ(PatternDetail::RunLength("yyyy-MM", 5), 2u);
    EXPECT_EQ(PatternDetail::RunLength("yyyy-MM", 6), 1u);
    std::string out;
    PatternDetail::AppendPadded(out, 7, 3);
    PatternDetail::AppendPadded(out, 12345, 2);  // never cut
    PatternDetail::AppendPadded(out, 0, 0);
    EXPECT_EQ(out, "007123450");
}

// The same literal rules hold in every user: formatting both types and exact parsing.
TEST(PatternText, LiteralsInDateAndTimePatterns) {
    DateTime t(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(t.ToString("\"on\" dd\\/MM"), "on 05/03");
    EXPECT_THROW(t.ToString("HH\\"), FormatException);
    EXPECT_EQ(TimeSpan(1, 2, 3).ToString("'T'hh\"h\""), "T01h");
    EXPECT_THROW(TimeSpan(1, 2, 3).ToString("hh\\"), FormatException);
    EXPECT_THROW(TimeSpan(1, 2, 3).ToString("\"hh"), FormatException);

    DateTime r;
    ASSERT_TRUE(DateTime::TryParseExact("at 14h07", "'at' HH\\hmm", r));
    EXPECT_EQ(r.Hour(), 14);
    EXPECT_EQ(r.Minute(), 7);
    EXPECT_FALSE(DateTime::TryParseExact("at 14", "'at HH", r));
    EXPECT_FALSE(DateTime::TryParseExact("14", "HH\\", r));
    EXPECT_FALSE(DateTime::TryParseExact("an 14", "'at' HH", r));
}

}  // namespace
}  // namespace Engine
