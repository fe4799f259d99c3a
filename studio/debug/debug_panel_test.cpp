/*
 * Exercises DebugPanel on a live game object. Settings and providers are put in place while the
 * object is inactive, activation builds the panel, and injected input is then carried through by
 * stepping frames. Key presses and touches are checked only after a Frame call, whereas
 * ToggleDrawing and Click show their direct effect at once. The checks read the element tree, its
 * style classes and the panel's flags. The last test builds its own objects, because it has to
 * damage the layout before activation.
 */
#include "studio/debug/debug_panel.h"

#include <gtest/gtest.h>

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "studio/debug/debug_test_support.h"
#include "studio/debug/style_classes.h"

namespace DebugTest {
namespace {

using Dbg::SafeAreaZone;
using Engine::KeyCode;

TEST_F(PanelTest, StartsClosedAndTheKeyToggles) {
    AddProvider("A", 0);
    Start();
    EXPECT_FALSE(panel->IsEnabledPanel());
    EXPECT_FALSE(panel->Document().enabledSelf());
    Engine::Input::KeyPress(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(panel->IsEnabledPanel());
    EXPECT_TRUE(panel->Document().style().visible);
    Frame();  // key up: no change
    EXPECT_TRUE(panel->IsEnabledPanel());
    Engine::Input::KeyPress(KeyCode::Escape);
    Frame();
    EXPECT_FALSE(panel->IsEnabledPanel());
}

TEST_F(PanelTest, ThePhonesBackButtonNeverTogglesIt) {
    Start();
    Engine::Input::Back();
    Frame();
    EXPECT_FALSE(panel->IsEnabledPanel());
    Engine::Input::KeyPress(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(panel->IsEnabledPanel());
    // The empty frame sets the Escape press apart from Back, so the last check sees the effect of
    // Back alone, this time on an open panel.
    Frame();
    Engine::Input::Back();
    Frame();
    EXPECT_TRUE(panel->IsEnabledPanel()) << "nor closes it";
}

TEST_F(PanelTest, ClosingThePanelStopsItsHeldRepeatButtons) {
    int runs = 0;
    auto repeat = std::make_shared<Dbg::RepeatButton>([&] { ++runs; }, 100, 50);
    panel->Document().Add(repeat);
    // Must be set before Start: the panel then begins open, which makes the single ToggleDrawing
    // below a close.
    panel->baseSettings().hideAtStart = false;
    Start();
    repeat->PointerDown({0, 0});
    EXPECT_TRUE(repeat->held());
    panel->ToggleDrawing();
    EXPECT_FALSE(repeat->held());
    // PointerDown already ran the callback once. A button still held would run it again during
    // this long advance and raise the count above 1.
    repeat->Advance(1000.0);
    EXPECT_EQ(runs, 1) << "only the press ran";
}

TEST_F(PanelTest, SwitchedOffKeyAndHideAtStartLeaveThePanelOpen) {
    // With the panel open from the start, a working toggle key would close it, so staying open
    // shows that the press was ignored.
    panel->baseSettings().hideButton.Enabled = false;
    panel->baseSettings().hideAtStart = false;
    Start();
    Engine::Input::KeyPress(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(panel->IsEnabledPanel());
}

TEST_F(PanelTest, HeldMultitouchTogglesOnceEvery21Frames) {
    Start();
    std::vector<bool> states;
    // Subscribed after Start, so the list holds the toggles made by the touches and nothing from
    // initialisation.
    panel->onEnableStateChanged().Add([&](bool s) { states.push_back(s); });
    for (int finger = 0; finger < 3; ++finger)
        Engine::Input::Touch(finger, Engine::TouchPhase::Began, {100.0f * finger, 100.0f});
    // The fingers are never lifted, so the gesture stays held throughout. This frame toggles, the
    // next 20 do not, and the one after them toggles again: frames 1 and 22, which are 21 apart.
    Frame();
    EXPECT_EQ(states, (std::vector<bool>{true}));
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(states.size(), 1u) << "still cooling down";
    Frame();
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

// Two touches stay below the three that toggle the panel in the test above.
TEST_F(PanelTest, TwoFingersDoNotToggle) {
    Start();
    Engine::Input::Touch(0, Engine::TouchPhase::Began, {10.0f, 10.0f});
    Engine::Input::Touch(1, Engine::TouchPhase::Began, {50.0f, 10.0f});
    Frame();
    EXPECT_FALSE(panel->IsEnabledPanel());
}

TEST_F(PanelTest, WithoutProvidersNoTabIsSelected) {
    Start();
    EXPECT_TRUE(TabNames().empty());
    EXPECT_TRUE(panel->TabElements().empty());
}

// Providers are added out of priority order, so component order alone would put TabLate first.
// SameA and SameB tie at 100 and keep the order in which they were added.
TEST_F(PanelTest, TabsFollowPriorityThenComponentOrder) {
    AddProvider("Late", 300);
    AddProvider("First", 0);
    AddProvider("SameA", 100);
    AddProvider("SameB", 100);
    Start();
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"TabFirst", "TabSameA", "TabSameB", "TabLate"}));
    auto tabs = panel->Tabs();
    EXPECT_TRUE(tabs[0]->Selected()) << "the first tab is selected without a first provider";
    // Unselected tabs keep their content in the tree and hide it through a style class.
    for (std::size_t i = 1; i < tabs.size(); ++i) {
        EXPECT_FALSE(tabs[i]->Selected());
        EXPECT_TRUE(tabs[i]->content()->ClassListContains("hidden"));
    }
    EXPECT_TRUE(tabs[0]->content()->ClassListContains("debug-panel-main-group"));
}

TEST_F(PanelTest, FirstProviderChoosesTheSelectedTab) {
    AddProvider("A", 0);
    auto b = AddProvider("B", 1);
    // Without this setting A would be selected, as its priority 0 sorts ahead of B's 1. The
    // setting changes the selection and leaves the tab order alone, so index 0 is still A.
    panel->baseSettings()._firstProvider =
        Tarnwick::Core::Runtime::Optional<Engine::Ref<Dbg::ContentProvider>>(b);
    Start();
    EXPECT_TRUE(panel->TabElements().at(b.Get())->Selected());
    EXPECT_FALSE(panel->Tabs()[0]->Selected());
}

TEST_F(PanelTest, HeaderHasMenuButtonFirstAndCloseButtonLast) {
    Start();
    auto& kids = panel->contentsHeader()->children();
    ASSERT_GE(kids.size(), 4u);
    EXPECT_TRUE(kids.front()->ClassListContains("dp-menu-button"));
    EXPECT_TRUE(kids.front()->ClassListContains("dp-header-button"));
    EXPECT_TRUE(kids.back()->ClassListContains("dp-close-button"));
    // The panel starts hidden, so it has to be opened before the close button has anything to
    // close.
    panel->ToggleDrawing();
    kids.back()->Click();
    EXPECT_FALSE(panel->IsEnabledPanel());
}

// Opening the menu moves two elements by 300: the menu from -300 to 0 and the content from 0 to
// 300. Closing the panel must put both back. The value_or fallbacks differ from the expected
// numbers, so a left style that was never set fails the check instead of passing by chance.
TEST_F(PanelTest, ClosingThePanelClosesTheSideMenu) {
    AddProvider("A", 0);
    Start();
    panel->ToggleDrawing();
    panel->contentsHeader()->children().front()->Click();  // menu button
    ASSERT_TRUE(panel->sideMenu()->IsMenuOpened());
    EXPECT_FLOAT_EQ(panel->contentParent()->style().left.value_or(-1), 300.0f);
    EXPECT_FLOAT_EQ(panel->sideMenu()->style().left.value_or(-1), 0.0f);
    EXPECT_TRUE(panel->Tabs()[0]->style().visible) << "tab buttons show while the menu is open";
    panel->ToggleDrawing();
    EXPECT_FALSE(panel->sideMenu()->IsMenuOpened());
    EXPECT_FLOAT_EQ(panel->contentParent()->style().left.value_or(-1), 0.0f);
    EXPECT_FLOAT_EQ(panel->sideMenu()->style().left.value_or(0), -300.0f);
    EXPECT_FALSE(panel->Tabs()[0]->style().visible);
}

TEST_F(PanelTest, ChoosingATabClosesTheMenuAtTheEndOfTheFrame) {
    AddProvider("A", 0);
    AddProvider("B", 1);
    Start();
    panel->ToggleDrawing();
    panel->sideMenu()->ToggleMenu();
    // Tabs are sorted by priority, so index 1 is B, while A at index 0 starts out selected. The
    // click switches the selection immediately; only closing the menu waits for the frame.
    auto* b = panel->Tabs()[1];
    b->Click();
    EXPECT_TRUE(b->Selected());
    EXPECT_FALSE(panel->Tabs()[0]->Selected());
    EXPECT_TRUE(panel->sideMenu()->IsMenuOpened()) << "closes later in the frame";
    Frame();
    EXPECT_FALSE(panel->sideMenu()->IsMenuOpened());
}

TEST_F(PanelTest, WidgetLayerLiesBehindTheDocument) {
    Start();
    auto& root = panel->PanelRoot();
    ASSERT_FALSE(root.children().empty());
    // Being the first child of the root is what places the widget layer behind its later siblings.
    EXPECT_EQ(root.children().front()->name(), Dbg::DebugPanel::WIDGETS_PARENT_NAME);
    ASSERT_NE(panel->WidgetsContent(), nullptr);
    EXPECT_EQ(panel->WidgetsContent()->pickingMode, Dbg::PickingMode::Ignore);
    EXPECT_TRUE(panel->Document().ClassListContains("debug-panel-root"));
}

// Heights are percentages of the screen height in whole numbers: 90 of 1920 is 4.6875 and becomes
// 5, and 150 of 1920 is 7.8125 and becomes 8.
TEST_F(PanelTest, SafeAreaSpacersSumTheirReasons) {
    Engine::DeviceProfile profile;
    profile.width = 1080;
    profile.height = 1920;
    // The area starts at y 0 and is 1830 high, and the missing 90 counts towards the top zone, so
    // y runs upwards from the bottom edge.
    profile.safeArea = Engine::Rect(0, 0, 1080, 1830);  // a 90-pixel cut-out at the top
    Engine::Device::ApplyProfile(profile);
    Start();
    EXPECT_FLOAT_EQ(panel->SafeAreaHeightPercent(panel->Document(), SafeAreaZone::Top), 5.0f);
    EXPECT_FLOAT_EQ(panel->SafeAreaHeightPercent(panel->Document(), SafeAreaZone::Bottom), 0.0f);
    panel->SetSafeAreaModifier(SafeAreaZone::Bottom, "banner", 150);
    EXPECT_FLOAT_EQ(panel->SafeAreaHeightPercent(panel->Document(), SafeAreaZone::Bottom), 8.0f);
    // The widget layer has spacers of its own, which must change together with those of the
    // document.
    auto* widgets = panel->WidgetsContent()->parent();
    EXPECT_FLOAT_EQ(panel->SafeAreaHeightPercent(*widgets, SafeAreaZone::Bottom), 8.0f)
        << "every parent follows";
    // The reason string is the key: a second call with "banner" replaces the 150 instead of adding
    // to it, which brings the sum back to 0.
    panel->SetSafeAreaModifier(SafeAreaZone::Bottom, "banner", 0);
    EXPECT_FLOAT_EQ(panel->SafeAreaHeightPercent(panel->Document(), SafeAreaZone::Bottom), 0.0f)
        << "replaced";
    // A value that names no zone must be refused with an exception rather than ignored.
    EXPECT_THROW(panel->SetSafeAreaModifier(static_cast<SafeAreaZone>(7), "x", 1), std::exception);
}

TEST_F(PanelTest, ClearEditorStateUndoesTheBuild) {
    AddProvider("A", 0);
    Start();
    panel->ClearEditorState();
    EXPECT_TRUE(panel->TabElements().empty());
    EXPECT_TRUE(TabNames().empty());
    EXPECT_EQ(panel->PanelRoot().Q(Dbg::DebugPanel::WIDGETS_PARENT_NAME), nullptr);
    EXPECT_EQ(panel->Document().Q("SafeAreaTop"), nullptr);
    // -1 reports that there is no spacer, as distinct from 0 for a spacer that exists without
    // height.
    EXPECT_FLOAT_EQ(panel->SafeAreaHeightPercent(panel->Document(), SafeAreaZone::Top), -1.0f);
}

// Each case removes one named element before activation and checks how far initialisation got. A
// null error means that the build stops without logging anything. MenuCancelPlaceholder is the one
// case in which the tabs already exist when the lookup fails.
TEST_F(PanelTest, MissingFrameElementsEndInitialisationWithTheQueryError) {
    struct Case {
        const char* removed;
        const char* error;
        bool tabsBuilt;
    };
    const Case cases[] = {
        {"SideMenu",
         "Query element with name SideMenu and type Tarnwick.Core.Runtime.Debugging.SideMenu not found",
         false},
        {"ContentContainer", "Query element with name ContentContainer not found", false},
        {"ContentHeader", nullptr, false},
        {"MenuCancelPlaceholder", "Query element with name MenuCancelPlaceholder not found", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.removed);
        // Captured messages outlive a case, so they are cleared to keep one case's error out of
        // the next comparison.
        Engine::Debug::ClearCaptured();
        auto go = Engine::GameObject::Create("panel");
        go->SetActive(false);
        auto p = go->AddComponent<Dbg::DebugPanel>();
        Dbg::BuildDefaultLayout(p->Document());
        // One provider is needed so that a non-empty TabElements can show that the tab step was
        // reached.
        auto* provider = go->AddComponent<ScriptedProvider>().Get();
        provider->tabName = "A";
        p->Document().Q(c.removed)->RemoveFromHierarchy();
        go->SetActive(true);
        auto errors = Engine::Debug::CapturedMessages(Engine::LogType::Error);
        if (c.error)
            EXPECT_EQ(errors, (std::vector<std::string>{c.error}));
        else
            EXPECT_TRUE(errors.empty());
        EXPECT_EQ(!p->TabElements().empty(), c.tabsBuilt);
    }
}

}  // namespace
}  // namespace DebugTest
