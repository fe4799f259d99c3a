/*
 * Feeds generated and literal texts to ContentFile::ParseText and checks the depth limit, the
 * order of members with a repeated key, and the file and field named in errors. No file is read:
 * the name passed in serves only for messages. Failing texts go through ErrorOf, which turns the
 * exception into its message for substring checks.
 */
#include "engine/assets/content_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "engine/assets/content_exception.h"

namespace Engine {
namespace {

using ::testing::HasSubstr;

// Returns "" when the text parses, so a case that should fail but does not is caught by the
// caller's substring check.
std::string ErrorOf(const std::string& text) {
    try {
        ContentFile::ParseText("settings/X.asset.json", text);
    } catch (const ContentException& e) {
        EXPECT_EQ(e.File(), "settings/X.asset.json");
        return e.Message();
    }
    return "";
}

// Nested(2, "[", "]", "1") gives "[[1]]". One repeat may open several levels: "[{\"k\":" with "}]"
// adds two.
std::string Nested(std::size_t depth, const std::string& open, const std::string& close,
                   const std::string& inner) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += open;
    text += inner;
    for (std::size_t i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(ContentFileParse, DeepNestingIsAContentErrorNamingFileAndField) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    const std::string tooDeep = std::to_string(ContentFile::MaxDepth);
    // The expected paths are only prefixes, since the parse stops when the 257th container opens
    // and the full path has 256 steps. In the last case the root object and 5000 repeats of two
    // levels make 10001.
    const std::vector<Case> cases = {
        {"arrays", Nested(30000, "[", "]", "1"), "settings/X.asset.json: [0][0]"},
        {"objects", Nested(30000, "{\"a\":", "}", "1"), "settings/X.asset.json: a.a.a"},
        {"deep value, then more members",
         "{\"ok\": 1, \"deep\": " + Nested(5000, "[{\"k\":", "}]", "0") + ", \"after\": 2}",
         "settings/X.asset.json: deep[0].k[0].k"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = ErrorOf(c.text);
        EXPECT_THAT(message, HasSubstr(c.message));
        EXPECT_THAT(message, HasSubstr("nested deeper than " + tooDeep + " levels"));
    }
    // Exactly at the bound still parses.
    const ContentJson ok = ContentFile::ParseText("f.json", Nested(ContentFile::MaxDepth, "[", "]", "7"));
    // Takes element 0 once per level, so after 256 steps v points at the innermost 7.
    const ContentJson* v = &ok;
    for (std::size_t i = 0; i < ContentFile::MaxDepth; ++i) v = &(*v)[0];
    EXPECT_EQ(*v, 7);
}

TEST(ContentFileParse, ManyMembersKeepTheirOrderAndALaterDuplicateWins) {
    const int count = 200000;
    std::string text = "{";
    for (int i = 0; i < count; ++i) text += "\"m" + std::to_string(i) + "\": " + std::to_string(i) + ",";
    // Repeats m5 after all others: 200001 members are written but 200000 remain, and m5 holds the
    // new text at its old position.
    text += "\"m5\": \"again\"}";
    const ContentJson doc = ContentFile::ParseText("big.json", text);
    ASSERT_EQ(doc.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(doc.begin().key(), "m0");
    EXPECT_EQ(std::prev(doc.end()).key(), "m" + std::to_string(count - 1));
    EXPECT_EQ(doc["m5"], "again");
    EXPECT_EQ(std::next(doc.begin(), 5).key(), "m5") << "a repeated key keeps its first place";
    EXPECT_EQ(doc["m199999"], 199999);
}

TEST(ContentFileParse, EveryErrorNamesTheFileAndTheField) {
    struct Case {
        std::string text;
        std::string message;
    };
    // In the first case 1 is already stored when 1e999 fails, so the element being read has index
    // 1. Empty text fails with no container open, so the field part is left out.
    const std::vector<Case> cases = {
        {R"({"a": {"b": [1, 1e999]}})",
         "settings/X.asset.json: a.b[1]: malformed JSON: number overflow parsing '1e999'"},
        {R"({"speed": -1e400})", "settings/X.asset.json: speed: malformed JSON: number overflow"},
        {"{\"a\": tru}", "settings/X.asset.json: a: malformed JSON: parse error at line 1, column 10"},
        {"", "settings/X.asset.json: malformed JSON: "},
    };
    for (const Case& c : cases) EXPECT_THAT(ErrorOf(c.text), HasSubstr(c.message)) << c.text;
    // 18446744073709551615 is the largest unsigned 64-bit value; it must stay an integer, as a
    // double would round it.
    EXPECT_EQ(
        ContentFile::ParseText("f.json", R"({"a": [1, {"b": null}], "c": 1.5, "d": 18446744073709551615})"),
        ContentJson::parse(R"({"a": [1, {"b": null}], "c": 1.5, "d": 18446744073709551615})"));
}

}  // namespace
}  // namespace Engine
