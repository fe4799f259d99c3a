/*
 * Drives the log page through the engine's own log event and checks what comes out at each end:
 * the stored messages, the counters, the viewer's list and rows, the header, the tab counters and
 * the flashing notifier. The fixture puts a provider with a frozen clock beside a panel, and a
 * test starts the panel before toggling it open, because several results differ between a closed
 * and an open panel. Helper methods read the viewer's list and the counters as plain vectors, so
 * that expectations compare whole states. The last tests destroy the panel or the provider first,
 * and check the time text against the engine's wall clock.
 */
#include "studio/debug/logger_provider.h"

#include <gtest/gtest.h>

#include "engine/testing/event_access.h"

#include <ctime>

#include "engine/core/clipboard.h"
#include "engine/core/text/clock.h"
#include "studio/debug/debug_test_support.h"

namespace DebugTest {
namespace {

using Engine::LogType;

// A time the wall clock's local time (offset 0 in tests) shows as h:m:s.
Dbg::ConsoleMessage::Clock::time_point LocalTime(int h, int m, int s) {
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 mean December 2026. timegm reads
    // the fields as UTC, which keeps the result independent of the machine's time zone.
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 11;
    t.tm_mday = 30;
    t.tm_hour = h;
    t.tm_min = m;
    t.tm_sec = s;
    return Dbg::ConsoleMessage::Clock::from_time_t(timegm(&t));
}

class LogsTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        logs = object->AddComponent<Dbg::LoggerProvider>();
        // With the clock frozen, a captured message's time text is "[14:03:07]", so label and
        // clipboard text can be compared exactly.
        logs->now = [] { return LocalTime(14, 3, 7); };
    }
    // A failed ASSERT here leaves this helper but not the calling test, which then runs on with a
    // page that isn't enabled.
    void Open() {
        Start();
        panel->ToggleDrawing();
        ASSERT_TRUE(logs->EnableState());
    }
    // Goes through the engine's event rather than calling the provider, so the subscription is
    // tested too: a disabled provider must miss the message.
    static void Raise(LogType type, const std::string& message, const std::string& stack = {}) {
        ::Engine::Testing::RaiseAsOwner(Engine::LogEvents::MessageReceived(), message, stack, type);
    }
    Dbg::LogsViewerElement& Viewer() { return *logs->logsViewer(); }
    // Reads the viewer's message list, not its rows, so messages outside the viewport are
    // included.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (auto& m : Viewer().Messages()) out.push_back(m->Message());
        return out;
    }
    // The order is errors, warnings, infos; the triples in the expectations read the same way.
    std::vector<int> Counts() {
        return {logs->ErrorCount.Value(), logs->WarningCount.Value(), logs->InfoCount.Value()};
    }
    Dbg::Element& Right() { return panel->contentsHeader()->RightContainer(); }

    Engine::Ref<Dbg::LoggerProvider> logs;
};

// This viewer is never switched to updating, so no rows are built and the calls work on the
// message list alone.
TEST(LogsViewerTest, NothingSelectedMeansNothingCopiedOrRemoved) {
    ::Engine::Clipboard::SetText("before");
    Dbg::LogsViewerElement viewer;
    EXPECT_FALSE(viewer.TryCopyLastSelectionToClipboard());
    EXPECT_EQ(::Engine::Clipboard::Text(), "before");
    viewer.TryRemoveFirstLog("missing");
    viewer.ClearAllLogs();
    auto m = std::make_shared<const Dbg::ConsoleMessage>(Dbg::ConsoleMessage::Clock::time_point{},
                                                         LogType::Log, "a", "");
    viewer.AddLastMessage(m);
    // Removal compares the id with the front message, so a foreign id leaves the list as it is.
    viewer.TryRemoveFirstLog("other id");
    EXPECT_EQ(viewer.Messages().size(), 1u);
    viewer.TryRemoveFirstLog(m->Id());
    EXPECT_TRUE(viewer.Messages().empty());
    EXPECT_EQ(m->TimeMessage(), "") << "the default time has no text";
    EXPECT_EQ(m->TypeMessage(), "[Log]");
}

// With a cap of 3, the fourth message pushes out "w1" and the warning count falls from 1 to 0.
// Exceptions and asserts both count as errors, which gives the 2.
TEST_F(LogsTest, KindsAreCountedAndCappedStoreEvictsTheOldest) {
    logs->set_maxLogsCount(3);
    Open();
    Raise(LogType::Warning, "w1");
    Raise(LogType::Exception, "x");
    Raise(LogType::Assert, "a");
    EXPECT_EQ(Counts(), (std::vector<int>{2, 1, 0}));
    Raise(LogType::Log, "i");
    EXPECT_EQ(logs->AllConsoleMessages().size(), 3u);
    EXPECT_EQ(Counts(), (std::vector<int>{2, 0, 1})) << "the evicted warning no longer counts";
    EXPECT_EQ(Shown(), (std::vector<std::string>{"x", "a", "i"}));
    // The store held "x", "a" and "i"; this fifth message evicts "x", so the errors drop to 1 and
    // the infos stay at 1.
    Raise(static_cast<LogType>(7), "odd");
    EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 1})) << "an unnamed kind counts nowhere";
    logs->ErrorFilterEnabled.set_Value(false);
    logs->InfoFilterEnabled.set_Value(false);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"odd"})) << "an unnamed kind passes every filter";
    // The indicator falls back to the info style for a kind without a name, although the info
    // counter ignores it.
    EXPECT_TRUE(Viewer().VisibleRows().front()->TypeIndicator().ClassListContains("info-log"));
}

TEST_F(LogsTest, FilterRebuildsTheListAndUnselectsAHiddenSelection) {
    Open();
    Raise(LogType::Log, "i1");
    Raise(LogType::Warning, "w1", "at W");
    Raise(LogType::Error, "e1");
    Raise(LogType::Warning, "w2");
    auto rows = Viewer().VisibleRows();
    ASSERT_EQ(rows.size(), 4u);
    // Selects "w1", the one message with a stack trace, so that the details pane has both texts to
    // lose when the filter hides it.
    rows[1]->Click();
    ASSERT_NE(Viewer().LastSelectedMessage(), nullptr);
    EXPECT_TRUE(rows[1]->ClassListContains("selected-log"));
    EXPECT_EQ(Viewer().StackTraceDetails().text(), "at W");
    EXPECT_TRUE(Viewer().CopyButton().enabledSelf());
    // The new list lacks the selected id, so the viewer clears the selection, both detail texts
    // and the copy button.
    logs->WarningFilterEnabled.set_Value(false);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"i1", "e1"}));
    EXPECT_EQ(Viewer().LastSelectedMessage(), nullptr);
    EXPECT_EQ(Viewer().MessageDetails().text(), "");
    EXPECT_FALSE(Viewer().CopyButton().enabledSelf());
    logs->WarningFilterEnabled.set_Value(true);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"i1", "w1", "e1", "w2"})) << "back in store order";
    // Striping follows the position in the filtered list, so index 0 has the class and index 1
    // does not.
    auto even = Viewer().VisibleRows();
    EXPECT_TRUE(even[0]->ClassListContains("divisible-2"));
    EXPECT_FALSE(even[1]->ClassListContains("divisible-2"));
}

TEST_F(LogsTest, RowsShowPreviewsAndTheCopyTextHasTheFixedLayout) {
    Open();
    // Longer than the 180 characters a row shows, so the row must cut it while the details pane
    // still shows all 300 and the second line.
    const std::string longLine(300, 'm');
    Raise(LogType::Log, longLine + "\nsecond line");
    Raise(LogType::Error, "Boom", "at X\nat Y");
    auto rows = Viewer().VisibleRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->MessageLabel().text(), "[14:03:07] " + std::string(180, 'm'));
    EXPECT_TRUE(rows[0]->StackTraceLabel().ResolvedDisplayNone()) << "no stack trace, no line";
    EXPECT_EQ(rows[1]->StackTraceLabel().text(), "at X");
    EXPECT_TRUE(rows[1]->TypeIndicator().ClassListContains("error-log"));
    rows[0]->Click();
    EXPECT_EQ(Viewer().MessageDetails().text(), "[14:03:07] [Log]\n" + longLine + "\nsecond line");
    rows[1]->Click();
    EXPECT_FALSE(rows[0]->ClassListContains("selected-log"));
    Viewer().CopyButton().Click();
    // The separator between message and stack trace is newline, carriage return, twice over; the
    // test pins that exact sequence.
    EXPECT_EQ(::Engine::Clipboard::Text(), "[14:03:07] [Error] Boom\n\r\n\rat X\nat Y");
    // Copying disables the button but keeps the selection; selecting a row enables it again.
    EXPECT_FALSE(Viewer().CopyButton().enabledSelf());
}

TEST_F(LogsTest, ClearEmptiesEverythingAndCountersCapAt999) {
    Open();
    Raise(LogType::Warning, "w");
    // A selection is made first so that clearing has to drop it along with the messages.
    Viewer().VisibleRows()[0]->Click();
    Right().Q(Dbg::LoggerProvider::ClearButtonName)->Click();
    EXPECT_TRUE(logs->AllConsoleMessages().empty());
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Viewer().LastSelectedMessage(), nullptr);
    // 999 is the last value written in full; from 1000 on the text stays "999+".
    for (auto [value, text] :
         std::vector<std::pair<int, std::string>>{{0, "0"}, {999, "999"}, {1000, "999+"}})
        EXPECT_EQ(Dbg::LogsTypeCounter::CounterTextOf(value), text);
}

TEST_F(LogsTest, HeaderElementsFollowTheTabAndFiltersShowTheirState) {
    AddProvider("Other", 300);
    Start();
    EXPECT_EQ(Right().Q(Dbg::LoggerProvider::ClearButtonName), nullptr) << "closed panel";
    panel->ToggleDrawing();
    auto& kids = Right().children();
    ASSERT_EQ(kids.size(), 6u);
    EXPECT_EQ(kids[0]->name(), Dbg::LoggerProvider::ClearButtonName);
    // A null entry stands for a divider. The clear button is child 0, so entry i is checked
    // against child i + 1.
    const char* order[] = {"info-log", nullptr, "warning-log", nullptr, "error-log"};
    for (int i = 0; i < 5; ++i) {
        if (order[i])
            EXPECT_TRUE(kids[static_cast<std::size_t>(i + 1)]->ClassListContains(order[i]));
        else
            EXPECT_TRUE(kids[static_cast<std::size_t>(i + 1)]->ClassListContains(
                "debug-panel-vertical-split-line-alternative"));
    }
    // Child 3 is entry 2 of the order above, the warning filter. Filters start switched on, hence
    // the selected class before the click.
    auto* warnings = kids[3].get();
    EXPECT_TRUE(warnings->ClassListContains("debug-panel-selected"));
    warnings->Click();
    EXPECT_FALSE(logs->WarningFilterEnabled.Value());
    EXPECT_FALSE(warnings->ClassListContains("debug-panel-selected"));
    // Selecting the other tab takes all six elements out of the shared header.
    panel->Tabs()[1]->Click();
    EXPECT_TRUE(Right().children().empty());
}

TEST_F(LogsTest, TabCountersFollowOnlyWhileThePanelIsOpen) {
    Start();
    auto* counters = panel->TabElements().at(logs.Get())->Q("LogsCountersContent");
    ASSERT_NE(counters, nullptr);
    // The counters stand in the order info, warning, error, so index 2 is the error counter. The
    // cast gives null for another element type, which the next assertion catches.
    auto* errors = dynamic_cast<Dbg::LogsTypeCounter*>(counters->children()[2].get());
    ASSERT_NE(errors, nullptr);
    // The provider counts this error while the panel is closed; just the displayed text lags, and
    // opening the panel brings it up to date.
    Raise(LogType::Error, "e");
    EXPECT_EQ(errors->CounterText(), "0") << "closed: keeps its last text";
    panel->ToggleDrawing();
    EXPECT_EQ(errors->CounterText(), "1");
    Raise(LogType::Error, "e");
    EXPECT_EQ(errors->CounterText(), "2");
}

TEST_F(LogsTest, ErrorsRestartTheNotifierFlashAndInfosDoNot) {
    Open();
    auto* notifier = logs->logNotifierWidget();
    ASSERT_EQ(notifier->parent(), panel->WidgetsContent());
    Raise(LogType::Log, "i");
    EXPECT_FALSE(notifier->IsAnimating());
    Raise(LogType::Error, "e");
    EXPECT_TRUE(notifier->IsAnimating());
    EXPECT_FLOAT_EQ(notifier->Tint().a, 0.0f);
    for (int i = 0; i < 15; ++i) Frame();  // a quarter second: the first pulse's peak
    EXPECT_NEAR(notifier->Tint().a, 0.5f, 0.01f);
    // Raised at the peak of the running flash, so a tint back at 0 proves a restart and not a
    // continuation.
    Raise(LogType::Exception, "x");
    EXPECT_FLOAT_EQ(notifier->Tint().a, 0.0f) << "restarted";
    // At 60 frames a second, 61 frames are just over one second, by which time the flash has
    // ended.
    for (int i = 0; i < 61; ++i) Frame();
    EXPECT_FALSE(notifier->IsAnimating());
    EXPECT_NEAR(notifier->Tint().a, 0.0f, 1e-4f);
}

TEST_F(LogsTest, MessagesBeforeThePageAndWhileHiddenAreShownOnDisplay) {
    Start();  // closed: the viewer does not update
    Raise(LogType::Log, "while closed");
    panel->ToggleDrawing();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"while closed"}));
    EXPECT_EQ(Viewer().VisibleRows().size(), 1u);
    // A disabled provider stops capturing but keeps what it has, so the store still holds one
    // message.
    logs->set_enabled(false);
    Raise(LogType::Log, "not captured");
    EXPECT_EQ(logs->AllConsoleMessages().size(), 1u);
}

TEST_F(LogsTest, LongListsBindOnlyTheViewportAndFollowTheBottom) {
    Open();
    // An empty list counts as being at the bottom, so following starts with the first message and
    // carries on to "m39".
    for (int i = 0; i < 40; ++i) Raise(LogType::Log, "m" + std::to_string(i));
    Frame();
    auto rows = Viewer().VisibleRows();
    EXPECT_LT(rows.size(), 40u);
    EXPECT_EQ(rows.back()->Message()->Message(), "m39") << "scrolled to the bottom";
    EXPECT_TRUE(Viewer().IsAtBottom());
}

}  // namespace
}  // namespace DebugTest

namespace DebugTest {
namespace {

// The panel's tree holds elements that listen to providers and the other way round: whichever
// component goes first, the other keeps working.
TEST_F(LogsTest, EitherComponentMayBeDestroyedFirst) {
    AddProvider("Other", 300);
    Open();
    Raise(LogType::Error, "e");
    auto* tab = panel->TabElements().at(logs.Get()).get();
    // Shares ownership of the button, so it can still be clicked after its provider is destroyed;
    // the click must then do nothing harmful.
    auto clear = Right().Q(Dbg::LoggerProvider::ClearButtonName)->shared_from_this();
    Engine::Object::DestroyImmediate(logs.Get());
    clear->Click();
    tab->Click();
    panel->ToggleDrawing();
    panel->ToggleDrawing();
    Raise(LogType::Error, "after");
    Frame();

    auto other = Engine::GameObject::Create("second");
    // The object stays inactive until the layout is built and both components are added.
    other->SetActive(false);
    auto secondPanel = other->AddComponent<Dbg::DebugPanel>();
    Dbg::BuildDefaultLayout(secondPanel->Document());
    auto secondLogs = other->AddComponent<Dbg::LoggerProvider>();
    other->SetActive(true);
    secondPanel->ToggleDrawing();
    Engine::Object::DestroyImmediate(secondPanel.Get());
    Raise(LogType::Warning, "w");
    // The first provider is already destroyed and the second one's panel is gone, yet the second
    // still captures: one warning, count 1.
    EXPECT_EQ(secondLogs->WarningCount.Value(), 1);
    Frame();
    Engine::Object::DestroyImmediate(secondLogs.Get());
}

}  // namespace
}  // namespace DebugTest

namespace DebugTest {
namespace {

TEST(ConsoleMessageTime, ComesFromTheEngineWallClock) {
    Engine::WallClock::Set(Engine::DateTime(2026, 12, 30, 14, 3, 7, Engine::DateTimeKind::Utc));
    Dbg::ConsoleMessage m(Dbg::ConsoleMessage::EngineNow(), LogType::Log, "hello", "");
    EXPECT_EQ(m.TimeMessage(), "[14:03:07]");
    // The instant stays the same and only the local offset moves, so 14:03:07 UTC reads as
    // 16:03:07.
    Engine::WallClock::SetLocalOffset(Engine::TimeSpan::FromHours(2));
    Dbg::ConsoleMessage later(Dbg::ConsoleMessage::EngineNow(), LogType::Log, "hello", "");
    EXPECT_EQ(later.TimeMessage(), "[16:03:07]");
}

}  // namespace
}  // namespace DebugTest
