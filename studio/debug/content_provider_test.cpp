/*
 * Checks the provider's content API, visibility tracking and repeat timing through a panel
 * fixture, and group construction directly. The panel tests share one pattern: add a provider,
 * give it a populate callback that builds content, then call Start, which runs the callback.
 * Variables captured by reference are therefore filled only after Start. The panel is closed once
 * Start returns, so tests that send input first call ToggleDrawing to open it.
 */
#include "studio/debug/content_provider.h"

#include <gtest/gtest.h>

#include "engine/core/input.h"
#include "studio/debug/debug_test_support.h"
#include "studio/debug/style_classes.h"

namespace DebugTest {
namespace {

using Dbg::GroupOptions;

// Content is parented to a group's inner container, not to the group, so parent checks compare
// with this.
Dbg::Element* ContainerOf(Dbg::GroupElement& g) {
    return &g.GroupContentContainer();
}

TEST_F(PanelTest, ContentGoesToTheCurrentGroup) {
    auto p = AddProvider("A", 0);
    std::shared_ptr<Dbg::Button> outside, inside, after;
    std::shared_ptr<Dbg::Label> nested;
    std::shared_ptr<Dbg::GroupElement> groupA;
    Dbg::GroupElement *outer = nullptr, *inner = nullptr;
    p->populate = [&](ScriptedProvider& self) {
        outside = self.AddButton("out", {});
        groupA = self.BeginGroup(GroupOptions::Horizontal, "A");
        inside = self.AddButton("in", {});
        self.EndGroup();
        {
            Dbg::Group first(self, GroupOptions::Vertical);
            outer = &self.GetCurrentGroup();
            // The first scope is still open, so this group nests inside it. Scopes end in reverse
            // order, the inner group closing first, which brings the next button back to the main
            // group.
            Dbg::Group second(self, GroupOptions::Horizontal, "B");
            inner = &self.GetCurrentGroup();
            nested = self.AddLabel("deep");
        }
        after = self.AddButton("after", {});
    };
    Start();
    auto* main = p->MainGroupElement();
    EXPECT_EQ(outside->parent(), ContainerOf(*main));
    EXPECT_EQ(inside->parent(), ContainerOf(*groupA));
    EXPECT_EQ(after->parent(), ContainerOf(*main)) << "back in the main group after the scopes";
    EXPECT_EQ(inner->parent(), ContainerOf(*outer));
    EXPECT_EQ(nested->parent(), ContainerOf(*inner));
    EXPECT_EQ(outer->parent(), ContainerOf(*main));
    EXPECT_TRUE(ContainerOf(*groupA)->ClassListContains("debug-panel-horizontal"));
    EXPECT_TRUE(ContainerOf(*outer)->ClassListContains("debug-panel-vertical"));
    EXPECT_EQ(groupA->name(), "GroupA");
    EXPECT_EQ(groupA->children().front()->name(), "Label");
    EXPECT_EQ(groupA->children().front()->text(), "A");
    EXPECT_TRUE(groupA->children().front()->ClassListContains("debug-panel-group-title"));
    EXPECT_TRUE(outside->ClassListContains("debug-panel-button"));
}

// The surplus EndGroup comes while the stack is empty and the unclosed BeginGroup after it, so
// each of the two errors is logged once and in that order.
TEST_F(PanelTest, UnbalancedGroupsLogAndLeaveTheStackAlone) {
    auto p = AddProvider("A", 0);
    std::shared_ptr<Dbg::GroupElement> extra;
    p->populate = [&](ScriptedProvider& self) {
        extra = self.EndGroup();
        self.BeginGroup(GroupOptions::None, "open");
        self.ValidateGroupsClosing();
    };
    Start();
    EXPECT_EQ(extra, nullptr);
    EXPECT_EQ(Engine::Debug::CapturedMessages(Engine::LogType::Error),
              (std::vector<std::string>{"EndGroup called more times than BeginGroup",
                                        "EndGroup called less times than BeginGroup"}));
    EXPECT_EQ(p->GetCurrentGroup().name(), "Groupopen") << "an open group stays current";
}

// The label decides the constructor: null takes the one without a label and makes no title
// element, while an empty string still makes one but also gets the "no-title" class. Expandable
// groups carry the label on a foldout instead of a title.
TEST(GroupElementTest, OptionsShapeTheGroup) {
    struct Case {
        Dbg::GroupOptions options;
        const char* label;  // null: the constructor without label
        std::vector<const char*> groupClasses;
        bool hasTitleLabel;
        bool hasFoldout;
    };
    const Case cases[] = {
        {GroupOptions::Borderless, nullptr, {"debug-panel-group", "borderless", "no-title"}, false, false},
        {GroupOptions::None, "", {"debug-panel-group", "no-title"}, true, false},
        {GroupOptions::Vertical, "V", {"debug-panel-group"}, true, false},
        {GroupOptions::Expandable, "X", {"debug-panel-group"}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label ? c.label : "(none)");
        auto g = c.label ? Dbg::Make<Dbg::GroupElement>(c.options, c.label)
                         : Dbg::Make<Dbg::GroupElement>(c.options);
        // The count is compared too, so an unexpected extra class fails the case even when the
        // listed ones are present.
        EXPECT_EQ(g->classes().size(), c.groupClasses.size());
        for (auto* cls : c.groupClasses) EXPECT_TRUE(g->ClassListContains(cls)) << cls;
        EXPECT_EQ(g->Q("Label") != nullptr, c.hasTitleLabel);
        EXPECT_EQ(g->expander() != nullptr, c.hasFoldout);
        if (c.hasFoldout) {
            EXPECT_EQ(g->expander()->text(), c.label);
            EXPECT_TRUE(g->expander()->ClassListContains("debug-panel-group-expander"));
            // The content has to sit inside the foldout, or closing it would not hide the content.
            EXPECT_TRUE(g->expander()->Contains(&g->GroupContentContainer()));
        }
    }
}

TEST_F(PanelTest, ClosedExpandableGroupHasAClosedFoldout) {
    auto p = AddProvider("A", 0);
    std::shared_ptr<Dbg::GroupElement> g;
    p->populate = [&](ScriptedProvider& self) {
        // The literal name takes the const char* overload, so false lands in the expanded
        // parameter.
        g = self.BeginGroup(GroupOptions::Expandable, "X", false);
        self.EndGroup();
    };
    Start();
    ASSERT_NE(g->expander(), nullptr);
    EXPECT_FALSE(g->Expanded());
    EXPECT_EQ(g->expander()->text(), "X");
}

// Starting values must not reach the callbacks, hence the checks that both lists are empty before
// the first click. The toggle starts at true, so a single click reports exactly one false.
TEST_F(PanelTest, ToggleAndDropdownReportOnlyUserChanges) {
    auto p = AddProvider("A", 0);
    std::vector<std::string> choices{"a", "b"};
    std::vector<int> picked;
    std::vector<bool> toggled;
    std::shared_ptr<Dbg::Toggle> toggle, silent;
    std::shared_ptr<Dbg::DropdownField> dropdown;
    p->populate = [&](ScriptedProvider& self) {
        toggle = self.AddToggle("t", true, [&](bool v) { toggled.push_back(v); });
        silent = self.AddToggle("n", false, nullptr);
        dropdown = self.AddDropdown(
            "d", [&] { return choices; }, [&](int i) { picked.push_back(i); }, 1);
    };
    Start();
    panel->ToggleDrawing();
    EXPECT_TRUE(toggle->value());
    EXPECT_EQ(dropdown->index(), 1);
    EXPECT_TRUE(toggled.empty());
    EXPECT_TRUE(picked.empty());
    toggle->Click();
    silent->Click();  // a null callback calls nothing
    EXPECT_EQ(toggled, (std::vector<bool>{false}));
    choices.push_back("c");
    // The getter reads the captured vector, but the dropdown keeps its own copy: it still has two
    // choices after "c" is added and gets the third at the next press.
    EXPECT_EQ(dropdown->choices().size(), 2u);
    dropdown->PointerDown({});
    EXPECT_EQ(dropdown->choices(), choices) << "choices are read again at each press";
    // Index 2 is the "c" just added, so the pick also shows that the refreshed list is in use.
    dropdown->Choose(2);
    EXPECT_EQ(picked, (std::vector<int>{2}));
    EXPECT_TRUE(dropdown->ClassListContains("debug-panel-dropdown"));
    EXPECT_TRUE(toggle->ClassListContains("debug-panel-toggle"));
}

// With a delay of 500 ms and an interval of 100 ms, the press fires once, nothing more happens at
// 499 ms, and the second call comes at 500 ms. Advancing by 250 more reaches 750 ms and passes 600
// and 700, so one large step makes two calls and the total is 4.
TEST_F(PanelTest, RepeatButtonFiresAtPressThenAfterDelayThenEveryInterval) {
    auto p = AddProvider("A", 0);
    int fired = 0;
    std::shared_ptr<Dbg::RepeatButton> b;
    p->populate = [&](ScriptedProvider& self) { b = self.AddRepeatButton("r", [&] { ++fired; }); };
    Start();
    panel->ToggleDrawing();
    EXPECT_EQ(b->delayMs(), 500);
    EXPECT_EQ(b->intervalMs(), 100);
    b->PointerDown({});
    EXPECT_EQ(fired, 1);
    b->Advance(499);
    EXPECT_EQ(fired, 1);
    b->Advance(1);
    EXPECT_EQ(fired, 2);
    b->Advance(250);
    EXPECT_EQ(fired, 4);
    b->PointerUp({});
    // After release, held time no longer counts, however long the step.
    b->Advance(1000);
    EXPECT_EQ(fired, 4);
    panel->ToggleDrawing();
    b->PointerDown({});
    EXPECT_EQ(fired, 4) << "a closed panel takes no input";
    // 0.0019 seconds is 1.9 ms, which the cast turns into 1, the same conversion AddRepeatButton
    // does.
    auto odd = Dbg::Make<Dbg::RepeatButton>(nullptr, static_cast<long>(0.0019f * 1000.0f), 0);
    EXPECT_EQ(odd->delayMs(), 1) << "fraction cut off";
    odd->PointerDown({});
    // The step passes the 1 ms delay, so the repeat logic runs with interval 0; the check is that
    // the call returns, with a null callback as well.
    odd->Advance(5);  // a zero interval must not spin
}

// Visibility needs both the selected tab and an open panel. Start leaves one enable and one
// disable of A in the journal, which is cleared so the later list covers only the steps below.
TEST_F(PanelTest, EnableStateFollowsSelectedTabAndPanel) {
    auto a = AddProvider("A", 0);
    auto b = AddProvider("B", 1);
    Start();
    EXPECT_FALSE(a->EnableState()) << "the panel closes at start";
    EXPECT_EQ(journal, (std::vector<std::string>{"A enabled", "A disabled"}));
    journal.clear();
    panel->ToggleDrawing();
    EXPECT_TRUE(a->EnableState());
    panel->Tabs()[1]->Click();
    EXPECT_FALSE(a->EnableState());
    EXPECT_TRUE(b->EnableState());
    // Closes and reopens the panel: B stays the selected tab, so it alone is disabled and enabled
    // again, and A adds no entry.
    panel->ToggleDrawing();
    panel->ToggleDrawing();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"A enabled", "A disabled", "B enabled", "B disabled", "B enabled"}));
}

}  // namespace
}  // namespace DebugTest
