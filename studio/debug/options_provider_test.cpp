/*
 * Checks the header switch, the floating open button it controls, and how dragable widgets react
 * to the pointer. The fixture opens a panel with the options page and a second page, so the switch
 * can be watched while tabs change. Frames are run after switching on, because the button gets its
 * corner position a frame later.
 */
#include "studio/debug/options_provider.h"

#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "studio/debug/debug_test_support.h"

namespace DebugTest {
namespace {

class TestOptions : public Dbg::OptionsProvider {
    ENGINE_TYPE_PLAIN(TestOptions, Dbg::OptionsProvider, "DebugTest.TestOptions", "Tests")

public:
    // The base class leaves the page's content to its subclass; one label is enough here.
    void PopulateContent() override { AddLabel("options page"); }
};

class OptionsTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        options = object->AddComponent<TestOptions>();
        // The options page has priority 100 against 200 here, and it is the tab selected when the
        // panel opens.
        other = AddProvider("Logs", 200);
        Start();
        panel->ToggleDrawing();
    }
    Dbg::Element& Right() { return panel->contentsHeader()->RightContainer(); }
    bool SwitchInHeader() { return Right().Q(Dbg::OptionsProvider::HeaderButtonName) != nullptr; }

    Engine::Ref<TestOptions> options;
    Engine::Ref<ScriptedProvider> other;
};

TEST_F(OptionsTest, HeaderSwitchIsThereOnlyWhileTheTabIsSelected) {
    ASSERT_TRUE(panel->TabElements().at(options.Get())->Selected());
    EXPECT_TRUE(SwitchInHeader());
    // Shows the floating button before the tab changes, to prove that deselecting removes just the
    // switch.
    options->headerButton()->Click();
    panel->TabElements().at(other.Get())->Click();
    EXPECT_FALSE(SwitchInHeader());
    EXPECT_TRUE(options->openPanelWidget()->attached()) << "the open button stays shown";
    panel->TabElements().at(options.Get())->Click();
    EXPECT_TRUE(SwitchInHeader());
}

TEST_F(OptionsTest, SwitchingOnPlacesTheButtonTopRightEachTime) {
    auto* button = options->openPanelWidget();
    EXPECT_FALSE(button->attached());
    options->headerButton()->Click();
    EXPECT_TRUE(options->headerButton()->ClassListContains("debug-panel-selected"));
    EXPECT_EQ(button->parent(), panel->WidgetsContent());
    Frame();
    const float expectedLeft = static_cast<float>(Engine::Screen::width()) - button->resolvedWidth() - 20.0f;
    EXPECT_FLOAT_EQ(button->resolvedTop(), 20.0f);
    EXPECT_FLOAT_EQ(button->resolvedLeft(), expectedLeft);
    // The press lands 5 units right of the button's left edge, and the drag keeps that distance:
    // with the pointer at 300, left becomes 295.
    button->PointerDown({expectedLeft + 5, 25});
    button->PointerMove({300, 400});
    button->PointerUp({300, 400});
    EXPECT_FLOAT_EQ(button->resolvedLeft(), 295.0f);
    options->headerButton()->Click();
    EXPECT_FALSE(options->headerButton()->ClassListContains("debug-panel-selected"));
    EXPECT_EQ(button->parent(), nullptr);
    // Switching on again places the button anew, so the dragged position is not remembered.
    options->headerButton()->Click();
    Frame();
    EXPECT_FLOAT_EQ(button->resolvedLeft(), expectedLeft) << "back in the corner";
}

TEST_F(OptionsTest, TapTogglesThePanelButADragOrTheFirstReleaseDoesNot) {
    options->headerButton()->Click();
    Frame();
    auto* button = options->openPanelWidget();
    ASSERT_TRUE(panel->IsEnabledPanel());
    // The first release after creation is ignored, so it takes a second tap to close the panel.
    button->PointerDown({1, 1});
    button->PointerUp({1, 1});
    EXPECT_TRUE(panel->IsEnabledPanel()) << "the first release after creation";
    button->PointerDown({1, 1});
    button->PointerUp({1, 1});
    EXPECT_FALSE(panel->IsEnabledPanel());
    button->PointerDown({1, 1});
    EXPECT_TRUE(button->IsCaptured());
    EXPECT_FALSE(button->rayZone().ResolvedDisplayNone()) << "the ray zone covers the screen during a drag";
    button->PointerMove({50, 60});
    button->PointerUp({50, 60});
    EXPECT_FALSE(panel->IsEnabledPanel()) << "a drag leaves the panel as it was";
    EXPECT_TRUE(button->rayZone().ResolvedDisplayNone());
    // The button's top was 20 when pressed at y = 1, so it sits 19 below the pointer; at y = 60
    // that gives 79.
    EXPECT_FLOAT_EQ(button->resolvedTop(), 79.0f) << "moves with the pointer, keeping the press offset";
}

TEST(DragableWidgetTest, PressedWidgetComesToTheFront) {
    auto layer = Dbg::Make<Dbg::Element>("layer");
    auto a = Dbg::Make<Dbg::DragableWidgetElement>("a");
    auto b = Dbg::Make<Dbg::DragableWidgetElement>("b");
    layer->Add(a);
    layer->Add(b);
    a->PointerDown({0, 0});
    // The last child is the front one, so pressing moves "a" behind "b" in the child order.
    EXPECT_EQ(layer->children().back(), a);
    a->PointerUp({0, 0});
    b->PointerMove({30, 30});  // not captured: stays
    // An unset left shows that the move wrote no position at all, not merely the same one.
    EXPECT_FALSE(b->style().left.has_value());
}

}  // namespace
}  // namespace DebugTest
