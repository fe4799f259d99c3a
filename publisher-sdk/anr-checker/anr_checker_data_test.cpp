/*
 * Pins down the trace parser, its defaults, its error cases and the exact formatted text. A shared
 * two-thread sample feeds the formatting, caching and round-trip tests, while two tables of small
 * documents cover missing members and rejected input.
 */
#include "publisher-sdk/anr-checker/anr_checker_data.h"

#include <gtest/gtest.h>

#include <thread>

namespace QuenloSDK::Module::AnrChecker {
namespace {

// The title differs from the first thread's name, and the threads differ in supervision, so mixing
// up these values would show in the results.
constexpr const char* TwoThreads = R"({"title": "ANR", "device": "Pixel 7", "name": "app",
  "callstacks": [
    {"name": "main", "state": "BLOCKED", "supervised": true,
     "stack": [{"func": "a.B.run", "file": "B.java", "line": 12}, {"func": "a.C.wait", "file": "C.java", "line": 7}]},
    {"name": "worker", "state": "WAITING", "supervised": false,
     "stack": [{"func": "x.Y.z", "file": "Y.java", "line": 1}, {"func": "x.Y.w", "file": "Y.java", "line": 2}]}]})";

TEST(AnrCheckerData, FormatsEachThreadOnItsOwnLineWithItsFrames) {
    auto parsed = AnrCheckerData::Parse(TwoThreads);
    ASSERT_TRUE(parsed.data) << parsed.error;
    const auto& data = *parsed.data;
    EXPECT_EQ(data.GetDevice(), "Pixel 7");
    EXPECT_EQ(data.GetTitle(), "main");  // the first thread's name, not the title member
    EXPECT_EQ(data.GetStackTrace(),
              "main:BLOCKED; isSupervised:True; StackTrace: a.B.run B.java:12; a.C.wait C.java:7; \n"
              "worker:WAITING; isSupervised:False; StackTrace: x.Y.z Y.java:1; x.Y.w Y.java:2; \n");
}

TEST(AnrCheckerData, FormattedTraceIsBuiltOnceAndSafeFromSeveralThreads) {
    auto data = AnrCheckerData::Parse(TwoThreads).data;
    ASSERT_TRUE(data);
    std::string fromOther;
    // Both threads may make the first call, so this exercises the one-time build. The other
    // thread's text is read only after the join.
    std::thread other([&] { fromOther = data->GetStackTrace(); });
    const std::string here = data->GetStackTrace();
    other.join();
    EXPECT_EQ(here, fromOther);
    data->callstacks.clear();  // kept: later changes do not reformat
    EXPECT_EQ(data->GetStackTrace(), here);
}

TEST(AnrCheckerData, MissingMembersKeepTheirDefaults) {
    struct Case {
        const char* json;
        std::string device, title, trace;
    };
    const Case cases[] = {
        {"{}", "", "", ""},
        {R"({"device": "d", "callstacks": []})", "d", "", ""},
        {R"({"callstacks": [{"name": "main"}]})", "", "main", "main:; isSupervised:False; StackTrace: \n"},
        {R"({"device": null, "callstacks": [{"state": "RUNNABLE", "stack": [{"func": "f"}]}]})", "", "",
         ":RUNNABLE; isSupervised:False; StackTrace: f :0; \n"},
    };
    for (const Case& c : cases) {
        auto parsed = AnrCheckerData::Parse(c.json);
        // Ends the test on failure, since the lines below dereference the data.
        ASSERT_TRUE(parsed.data) << c.json << ": " << parsed.error;
        EXPECT_EQ(parsed.data->GetDevice(), c.device) << c.json;
        EXPECT_EQ(parsed.data->GetTitle(), c.title) << c.json;
        EXPECT_EQ(parsed.data->GetStackTrace(), c.trace) << c.json;
    }
}

TEST(AnrCheckerData, RejectsTextThatIsNotATrace) {
    // The cases follow Parse's stages: text that is not valid JSON, then valid JSON whose root is
    // no object, then members of the wrong kind, down to a line number given as a string inside a
    // frame.
    const char* cases[] = {
        "",
        "not json",
        R"({"device": "d")",
        "[]",
        R"("text")",
        R"({"device": 5})",
        R"({"callstacks": {}})",
        R"({"callstacks": [1]})",
        R"({"callstacks": [{"supervised": "yes"}]})",
        R"({"callstacks": [{"stack": [{"line": "12"}]}]})",
    };
    for (const char* json : cases) {
        auto parsed = AnrCheckerData::Parse(json);
        // These checks do not stop the loop, so one run reports every document that was wrongly
        // accepted.
        EXPECT_FALSE(parsed.data) << json;
        EXPECT_FALSE(parsed.error.empty()) << json;
    }
}

TEST(AnrCheckerData, JsonRoundTripKeepsEveryMember) {
    auto first = AnrCheckerData::Parse(TwoThreads).data;
    ASSERT_TRUE(first);
    auto second = AnrCheckerData::Parse(first->ToJson()).data;
    ASSERT_TRUE(second);
    // Title and name are compared as fields because neither getter below returns them; the
    // formatted trace covers the threads and their frames.
    EXPECT_EQ(second->title, "ANR");
    EXPECT_EQ(second->name, "app");
    EXPECT_EQ(second->GetDevice(), first->GetDevice());
    EXPECT_EQ(second->GetStackTrace(), first->GetStackTrace());
}

}  // namespace
}  // namespace QuenloSDK::Module::AnrChecker
