/*
 * Exercises the debug menu end to end with real templates, stepped frames and simulated input,
 * then checks the frame counter alone. The fixture clears the engine's shared state, registers the
 * types and points assets and storage at known places; the menu itself appears only when a test
 * first calls Menu(). Tests then create elements or send taps, step frames so that layout, refresh
 * and input can run, and read the result back from the builder's panels, contents and sections.
 * Local variables captured by the callbacks record what was reported, so they have to outlive the
 * frames stepped in that test.
 */
#include "publisher-sdk/debug/ql_sdk_debug.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/asset_database.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/resources.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "engine/render/render_types.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/stored_settings.h"
#include "engine/storage/test_temp_dir.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_types.h"
#include "publisher-sdk/core/sdk_core_types.h"

namespace QuenloSDK::Module::Debug {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The menu built from the bundled templates on the default phone screen.
class SdkDebugTest : public ::testing::Test {
protected:
    // The menu is not built here, so a test can still swap the content root or look at the state
    // before the first Instance() call.
    void SetUp() override {
        ::Engine::Statics::ResetAll();
        ::Engine::Debug::SetStderrEnabled(false);
        ::Engine::RegisterRenderTypes();
        ::Engine::RegisterUITypes();
        Core::RegisterTypes();
        RegisterTypes();
        // Without the variable the templates are looked up in ./content, so the tests then have to
        // run from the source root.
        const char* source = std::getenv("TW_SOURCE_DIR");
        ::Engine::AssetDatabase::SetContentRoot(std::string(source ? source : ".") + "/content");
        ::Engine::DataDirectory::Set(_data.path());
    }
    // The statics are reset while _data still exists, because the fixture's members are destroyed
    // only after TearDown returns.
    void TearDown() override {
        ::Engine::Statics::ResetAll();
        ::Engine::DataDirectory::Set("");
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) ::Engine::Step(1.0 / 60.0);
    }
    static QLSDKDebug& Menu() { return QLSDKDebug::Instance(); }
    // Reads the content's own active flag, not its parents', so a leaf can count as shown while
    // the whole menu is hidden. A name without content counts as not shown.
    static bool Shown(const std::string& leaf) {
        auto& content = Menu().Builder()->Content;
        auto it = content.find(leaf);
        return it != content.end() && it->second->gameObject()->activeSelf();
    }
    // Searches every level, since panel names carry no depth: the panel of "Commands" is
    // "CommandsPanel". An unknown name gives an empty reference, which callers here dereference
    // unchecked, so pass only names of tabs with sub-tabs.
    static ::Engine::Ref<DebugTabPanel> Panel(const std::string& name) {
        for (auto& [depth, panels] : Menu().Builder()->TabLevels)
            for (auto& p : panels)
                if (p->gameObject()->name() == name) return p;
        return {};
    }
    // The highlighted tab labels of a panel.
    static std::vector<std::string> Highlighted(const std::string& panel) {
        // Labels come out in the panel's tab order, so comparing with a single-element list also
        // proves that no second tab stayed highlighted.
        std::vector<std::string> out;
        for (auto& view : Panel(panel)->Tabs())
            if (view->IsHighlighted()) out.push_back(view->GetTab()->Label);
        return out;
    }
    // Returns all errors captured since the last clear, which is why tests that compare the exact
    // list call ClearCaptured() first.
    static std::vector<std::string> Errors() {
        return ::Engine::Debug::CapturedMessages(::Engine::LogType::Error);
    }

    ::Engine::Testing::TempDir _data;
};

TEST(DebugConfigTest, PathsEndAtALeafAndUnknownLabelsGiveNone) {
    DebugConfig config;
    struct Case {
        std::string tab;
        std::vector<std::string> path;
    };
    // A tab with sub-tabs is followed down through first children: "Base" goes to "Commands", its
    // first sub-tab, and on to "Application". A leaf ends the path at itself, and an unknown label
    // leaves it empty.
    const std::vector<Case> cases = {
        {"Modules", {"Base", "Configuration", "Modules"}},
        {"Commands", {"Base", "Commands", "Application"}},
        {"Base", {"Base", "Commands", "Application"}},
        {"Performance", {"Base", "Settings", "Performance"}},
        {"Nowhere", {}},
    };
    for (const auto& c : cases) {
        // The stale entry shows that the lookup replaces the caller's vector, even when nothing is
        // found; appending would leave "stale" in front of each path.
        std::vector<std::string> path{"stale"};
        DebugConfig::TryGetPathToOption(c.tab, config.Config(), path);
        EXPECT_EQ(path, c.path) << c.tab;
    }
    // The "QuenloSDK." prefix is dropped from each name in the list, not just the first.
    EXPECT_EQ(PackageInfo("p", "QuenloSDK.Ads QuenloSDK.Core", "1").DebugName, "Ads Core");
    // An initial value outside the range is clamped to the nearer end: 15 becomes 10, and -3 below
    // becomes 0.
    EXPECT_EQ(SliderSetup(0, 10, 15).Initial, 10);
    EXPECT_EQ(SliderSetup(0, 10, -3).Initial, 0);
}

TEST_F(SdkDebugTest, MenuStartsHiddenOnModulesAndOpensLeavesThroughTheirPanels) {
    auto& menu = Menu();
    ASSERT_TRUE(menu.DebugObject());
    EXPECT_FALSE(menu.DebugObject()->activeSelf());
    EXPECT_EQ(menu.ActiveTab(), "Modules");
    // One content per leaf, so this count has to change along with the leaves of DebugConfig's
    // tree.
    EXPECT_EQ(menu.Builder()->Content.size(), 10u);
    EXPECT_TRUE(Shown("Modules"));
    EXPECT_THAT(Highlighted("BasePanel"), ElementsAre("Configuration"));
    EXPECT_THAT(Highlighted("ConfigurationPanel"), ElementsAre("Modules"));
    // Only the panels on the path to the open leaf are active; "CommandsPanel" lies on another
    // branch.
    EXPECT_FALSE(Panel("CommandsPanel")->gameObject()->activeSelf());

    menu.OpenTab("Commands");
    EXPECT_EQ(menu.ActiveTab(), "Application");
    EXPECT_TRUE(Shown("Application"));
    EXPECT_FALSE(Shown("Modules"));
    EXPECT_THAT(Highlighted("BasePanel"), ElementsAre("Commands"));
    EXPECT_THAT(Highlighted("CommandsPanel"), ElementsAre("Application"));
    EXPECT_TRUE(Panel("CommandsPanel")->gameObject()->activeSelf());
    EXPECT_FALSE(Panel("ConfigurationPanel")->gameObject()->activeSelf());

    // A click on a tab button opens its tab: "Settings" shows its first leaf.
    menu.SetDebugActive(true);
    // If no tab were labelled "Settings", nothing would be pressed and the ActiveTab check after
    // the loop would fail, still on "Application".
    for (auto& view : Panel("BasePanel")->Tabs()) {
        if (view->GetTab()->Label != "Settings") continue;
        EXPECT_TRUE(view->button()->Press());
    }
    EXPECT_EQ(menu.ActiveTab(), "Debug");
    EXPECT_TRUE(Shown("Debug"));
    EXPECT_FALSE(Shown("Application"));
    EXPECT_THAT(Highlighted("BasePanel"), ElementsAre("Settings"));

    menu.OpenTab("Nowhere");
    EXPECT_EQ(menu.ActiveTab(), "Debug") << "a label outside the tree changes nothing";

    // The close button hides the menu.
    auto core = menu.Builder()->CoreView;
    EXPECT_TRUE(core->CloseButton()->Press());
    EXPECT_FALSE(menu.DebugObject()->activeSelf());
}

TEST_F(SdkDebugTest, ElementsShareTheirSectionAndNonLeavesAreRefused) {
    auto& menu = Menu();
    menu.SetDebugActive(true);
    std::vector<std::string> pressed;
    QLSDKDebug::UpdateAction update;
    auto first = menu.CreateButton(
        "Modules", "Ads", "First", [] { return true; }, [&] { pressed.push_back("first"); }, nullptr);
    // Captured by reference, so the button's check sees later changes to this variable.
    bool enabled = true;
    auto second = menu.CreateButton(
        "Modules", "Ads", "Second", [&] { return enabled; }, [&] { pressed.push_back("second"); }, &update);
    ASSERT_TRUE(first && second);
    auto content = menu.Builder()->Content.at("Modules");
    // The first call made the "Ads" section and the second reused it, so both buttons sit in one
    // container in order of creation.
    ASSERT_EQ(content->ContentSections.size(), 1u);
    auto section = content->ContentSections.at("Ads");
    auto container = section->Container()->transform();
    ASSERT_EQ(container->childCount(), 2);
    EXPECT_EQ(container->GetChild(0)->gameObject(), first->gameObject());
    EXPECT_EQ(container->GetChild(1)->gameObject(), second->gameObject());
    EXPECT_EQ(first->label()->text(), "First");

    // A disabled button stays visible but cannot be clicked.
    enabled = false;
    // The updateActivity form leaves refreshing to the caller: changing the flag does nothing to
    // the button until this action applies the check again.
    update();
    EXPECT_TRUE(second->gameObject()->activeSelf());
    EXPECT_FALSE(second->button()->Press());
    EXPECT_TRUE(first->button()->Press());
    EXPECT_THAT(pressed, ElementsAre("first"));

    ::Engine::Debug::ClearCaptured();
    // Starts out callable on purpose, so the check below proves that a refused element clears the
    // caller's action instead of leaving an old one in place.
    QLSDKDebug::UpdateAction none = [] {};
    EXPECT_FALSE(menu.CreateButton(
        "Base", "Ads", "Nope", [] { return true; }, nullptr, &none));
    EXPECT_FALSE(none) << "no element, no update action";
    EXPECT_THAT(Errors(),
                ElementsAre(HasSubstr("No menu data for tab Base! Please check DebugConfig configuration")));
    // UpdateTab needs a leaf too. Its error adds to the one from CreateButton, as the capture was
    // not cleared in between, hence two.
    menu.UpdateTab("Commands");
    EXPECT_EQ(Errors().size(), 2u);
}

// Screen edges of an object's rectangle (the menu's canvas is in screen pixels).
float Top(const ::Engine::Component& c) {
    auto rect = c.GetComponent<::Engine::RectTransform>();
    // The rectangle is relative to the transform's position, so adding its upper edge gives the
    // top on screen. This holds only without scale or rotation. Y grows upwards: a higher object
    // has the larger value.
    return c.transform()->position().y + rect->rect().yMax();
}
float Left(const ::Engine::Component& c) {
    auto rect = c.GetComponent<::Engine::RectTransform>();
    return c.transform()->position().x + rect->rect().x;
}
float Height(const ::Engine::Component& c) {
    return c.GetComponent<::Engine::RectTransform>()->rect().height;
}

TEST_F(SdkDebugTest, TheLayoutPassPlacesTabsSectionsAndElements) {
    auto& menu = Menu();
    menu.SetDebugActive(true);
    // Positions are settled by the layout pass inside a frame, so frames must be stepped before
    // measuring, and again after each change.
    Frames(3);
    // Tab buttons side by side, 10 apart; the sub-tab row right below the top row.
    const auto& top = Panel("BasePanel")->Tabs();
    ASSERT_EQ(top.size(), 3u);
    for (std::size_t i = 1; i < top.size(); ++i) {
        // A button's width of 200 plus the gap of 10.
        EXPECT_FLOAT_EQ(Left(*top[i]) - Left(*top[i - 1]), 210.0f) << i;
        EXPECT_FLOAT_EQ(Top(*top[i]), Top(*top[0]));
    }
    auto sub = Panel("ConfigurationPanel");
    EXPECT_FLOAT_EQ(Top(*Panel("BasePanel")) - Top(*sub), 100.0f);
    // The content fills the menu below the tabs.
    auto core = menu.Builder()->CoreView;
    EXPECT_FLOAT_EQ(Top(*core->ContentParent()), Top(*core->TabsParent()) - Height(*core->TabsParent()));
    EXPECT_FLOAT_EQ(Height(*core->ContentParent()), 1800.0f - 200.0f - 100.0f);

    // Sections one below the other, 10 apart, each its header and its elements' height.
    auto a1 = menu.CreateButton(
        "Modules", "A", "One", [] { return true; }, nullptr, nullptr);
    // The last nullptr selects the updateActivity overload: null to a pointer is a standard
    // conversion and beats the conversion to std::function that the isAutoUpdate form would need.
    auto a2 = menu.CreateButton(
        "Modules", "A", "Two", [] { return true; }, nullptr, nullptr);
    menu.CreateInfo("Modules", "B", "Version", "2.6.0");
    auto& sections = menu.Builder()->Content.at("Modules")->ContentSections;
    auto a = sections.at("A");
    auto b = sections.at("B");
    Frames(2);
    EXPECT_FLOAT_EQ(Top(*a), Top(*core->ContentParent()) - 10.0f);
    EXPECT_FLOAT_EQ(Top(*a->Container()) - Top(*a1), 10.0f);
    // One element's height of 80 plus the gap of 10.
    EXPECT_FLOAT_EQ(Top(*a1) - Top(*a2), 90.0f);
    // Padding, element, gap, element, padding: 190 in all. With the header of 80 the open section
    // is 270 high.
    const float open = 10 + 80 + 10 + 80 + 10;
    EXPECT_FLOAT_EQ(Height(*a->Container()), open);
    EXPECT_FLOAT_EQ(Height(*a), 80 + open);
    EXPECT_FLOAT_EQ(Top(*b), Top(*a) - Height(*a) - 10.0f);
    EXPECT_EQ(a->FoldSign(), "-");
    EXPECT_TRUE(a->IsFitterEnabled());

    // Folded: height 100 and "+", the section below moves up; open again: the fitter sizes it.
    const float bOpen = Top(*b);
    // bOpen has to be read before this press, as both later positions of section B are measured
    // against it.
    a->foldButton()->Press();
    Frames(2);
    EXPECT_EQ(a->FoldSign(), "+");
    // The fitter must be off while folded, or it would size the container from its children again
    // and undo the fixed height.
    EXPECT_FALSE(a->IsFitterEnabled());
    EXPECT_FLOAT_EQ(a->Container()->sizeDelta().y, 100.0f);
    EXPECT_FLOAT_EQ(Height(*a), 180.0f);
    // The container shrinks from 190 to 100, so B rises by 90.
    EXPECT_FLOAT_EQ(Top(*b), bOpen + open - 100.0f);
    menu.CreateButton(
        "Modules", "A", "Three", [] { return true; }, nullptr, nullptr);
    Frames(2);
    EXPECT_FLOAT_EQ(Height(*a->Container()), 100.0f) << "a folded section stays folded as it grows";
    a->ToggleFold();
    Frames(2);
    EXPECT_EQ(a->FoldSign(), "-");
    EXPECT_TRUE(a->IsFitterEnabled());
    // The third button, added while folded, counts only now: 190 + 80 + 10 = 280. B therefore ends
    // 90 below its first open position.
    EXPECT_FLOAT_EQ(Height(*a->Container()), open + 90.0f);
    EXPECT_FLOAT_EQ(Top(*b), bOpen - 90.0f);
}

TEST_F(SdkDebugTest, StatusTogglesAndSlidersShowTheirState) {
    auto& menu = Menu();
    menu.SetDebugActive(true);
    // Read through the status element's check on every stepped frame, so it must stay alive until
    // the last of them.
    bool on = false;
    auto status = menu.CreateStatus(
        "Modules", "State", "Ads", true, [] { return true; }, [&] { return on; }, true);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->value()->text(), "Inactive") << "the check supplies the state";
    EXPECT_EQ(status->image()->color(), ::Engine::Color(1, 0, 0, 1));
    on = true;
    // Two frames cover about 0.03 s, far less than the 0.5 s interval, so a test this short has to
    // ask for the every-frame refresh.
    Frames(2);
    EXPECT_EQ(status->value()->text(), "Active") << "the every-frame refresh applies the check";
    EXPECT_EQ(status->image()->color(), ::Engine::Color(0, 1, 0, 1));

    std::vector<bool> toggled;
    QLSDKDebug::UpdateAction update;
    // The check returns false, yet both presses below reach onChange: for a toggle it does not
    // block clicks as it does for a button. Each press flips the state and reports the new value.
    auto toggle = menu.CreateToggle(
        "Modules", "State", "Logs", false, [] { return false; }, [&](bool v) { toggled.push_back(v); },
        &update);
    toggle->button()->Press();
    toggle->button()->Press();
    EXPECT_THAT(toggled, ElementsAre(true, false));

    std::vector<float> changes;
    bool sliderOn = true;
    // Overwrites the toggle's action in update, so the later update() call refreshes the slider.
    auto slider = menu.CreateSlider(
        "Modules", "State", "Volume", SliderSetup(0, 10, 15), [&] { return sliderOn; },
        [&](float v) { changes.push_back(v); }, &update);
    EXPECT_FLOAT_EQ(slider->slider()->value(), 10.0f);
    EXPECT_EQ(slider->valueTextField()->text(), "10.0");
    EXPECT_TRUE(changes.empty()) << "the initial value is not reported";
    // Setting the value from code takes the same route as a user's change: the text is rewritten
    // and the callback runs.
    slider->slider()->set_value(2.5f);
    EXPECT_EQ(slider->valueTextField()->text(), "2.5");
    EXPECT_THAT(changes, ElementsAre(2.5f));
    sliderOn = false;
    update();
    EXPECT_FALSE(slider->gameObject()->activeSelf()) << "a disabled slider is hidden";
}

// Taps the centre of an element on the menu's overlay canvas.
void TapOn(const ::Engine::Ref<::Engine::GameObject>& target) {
    // The centre is in the element's own coordinates; TransformPoint turns it into the screen
    // pixels that the pointer calls expect. Press and release then each get a frame of their own.
    const auto centre = target->GetComponent<::Engine::RectTransform>()->rect().center();
    const auto at = target->transform()->TransformPoint({centre.x, centre.y, 0});
    ::Engine::Input::PointerDown({at.x, at.y});
    ::Engine::Step(1.0 / 60.0);
    ::Engine::Input::PointerUp({at.x, at.y});
    ::Engine::Step(1.0 / 60.0);
}

TEST_F(SdkDebugTest, DropdownsAndInputFieldsReportOnlyLaterChanges) {
    auto& menu = Menu();
    menu.SetDebugActive(true);
    std::vector<int> picked;
    auto dropdown = menu.CreateDropdown("Modules", "State", "Mode", {"low", "mid", "high"}, 1,
                                        [&](int i) { picked.push_back(i); });
    ASSERT_TRUE(dropdown && dropdown->dropdown());
    // Lets the layout place the control first, since TapOn aims at its current rectangle.
    Frames(2);
    EXPECT_EQ(dropdown->label()->text(), "Mode");
    EXPECT_EQ(dropdown->dropdown()->value(), 1);
    EXPECT_EQ(dropdown->dropdown()->captionText()->text(), "mid");
    EXPECT_TRUE(picked.empty()) << "the initial choice is not reported";

    // A tap opens the control's list over the menu; a tap on an item chooses it.
    TapOn(dropdown->dropdown()->gameObject());
    ASSERT_TRUE(dropdown->dropdown()->isExpanded());
    ASSERT_EQ(dropdown->dropdown()->items().size(), 3u);
    // Item 2 is "high"; the callback receives the index, not the option's text.
    TapOn(dropdown->dropdown()->items()[2]);
    EXPECT_FALSE(dropdown->dropdown()->isExpanded());
    EXPECT_EQ(picked, (std::vector<int>{2}));

    auto outside =
        menu.CreateDropdown("Modules", "State", "Other", {"only"}, 4, [&](int i) { picked.push_back(i); });
    EXPECT_EQ(outside->dropdown()->value(), -1) << "an initial index outside the options chooses nothing";
    // Still only the earlier pick: settling on -1 is not reported either.
    EXPECT_EQ(picked.size(), 1u);

    std::vector<std::string> edits;
    auto field = menu.CreateInputField("Modules", "State", "Name", "init",
                                       [&](std::string s) { edits.push_back(std::move(s)); });
    ASSERT_TRUE(field && field->inputField());
    Frames(2);
    EXPECT_EQ(field->inputField()->text(), "init");
    EXPECT_EQ(field->inputField()->textComponent()->text(), "init");
    EXPECT_TRUE(edits.empty()) << "the initial text is not reported";
    // The tap gives the field the focus; typed text goes to the focused field.
    TapOn(field->inputField()->gameObject());
    ::Engine::Input::TypeText("!");
    Frames(1);
    // The callback gets the whole text after the edit, "init!", not just the typed character.
    EXPECT_EQ(edits, (std::vector<std::string>{"init!"}));
    field->inputField()->set_text("reset");
    // A change made by code is reported as well; only the initial text is exempt.
    EXPECT_EQ(edits, (std::vector<std::string>{"init!", "reset"}));
}

TEST_F(SdkDebugTest, AWidgetTapOpensTheMenuAndADragMovesAndStoresIt) {
    auto prefab = ::Engine::Resources::Load<::Engine::GameObject>(DebugWidget::PrefabPath);
    ASSERT_TRUE(prefab);
    auto root = ::Engine::Instantiate(prefab);
    auto widget = root->GetComponentInChildren<DebugWidget>();
    ASSERT_TRUE(widget);
    // Gives the widget a frame to settle before its position is read as the point to touch.
    Frames(1);
    const auto start = widget->transform()->position();
    const ::Engine::Vector2 at(start.x, start.y);

    // A press and release without moving: the menu is made and shown.
    EXPECT_FALSE(QLSDKDebug::HasInstance());
    ::Engine::Input::Touch(0, ::Engine::TouchPhase::Began, at);
    // Each touch phase gets its own frame, so that the widget sees them one after another.
    Frames(1);
    ::Engine::Input::Touch(0, ::Engine::TouchPhase::Ended, at);
    Frames(1);
    ASSERT_TRUE(QLSDKDebug::HasInstance()) << "the first tap builds the menu";
    EXPECT_TRUE(Menu().DebugObject()->activeSelf());
    // Hidden again so that the check after the drag can tell whether the drag opened it.
    Menu().SetDebugActive(false);

    // A drag moves the widget, stores its place, and does not open the menu.
    const ::Engine::Vector2 to(at.x + 300, at.y + 200);
    ::Engine::Input::Touch(0, ::Engine::TouchPhase::Began, at);
    Frames(1);
    ::Engine::Input::Touch(0, ::Engine::TouchPhase::Moved, ::Engine::Vector2(at.x + 150, at.y + 100));
    Frames(1);
    ::Engine::Input::Touch(0, ::Engine::TouchPhase::Moved, to);
    Frames(1);
    ::Engine::Input::Touch(0, ::Engine::TouchPhase::Ended, to);
    Frames(1);
    EXPECT_FALSE(Menu().DebugObject()->activeSelf());
    // The touch began exactly at the widget's position, so with no offset to keep, the widget ends
    // right under the finger.
    EXPECT_FLOAT_EQ(widget->transform()->position().x, to.x);
    ASSERT_TRUE(::Engine::StoredSettings::HasKey(DebugWidget::PositionX));
    const float storedX = ::Engine::StoredSettings::GetFloat(DebugWidget::PositionX);
    // The stored value is the local position, which is also what has to be restored; the line
    // above compares the world position.
    EXPECT_FLOAT_EQ(storedX, widget->transform()->localPosition().x);

    // Enabled again, it starts from the stored place.
    widget->transform()->set_localPosition({0, 0, 0});
    // The place is read back on enabling. Moving the widget to zero beforehand makes sure the
    // value found afterwards comes from storage.
    widget->gameObject()->SetActive(false);
    widget->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(widget->transform()->localPosition().x, storedX);
}

TEST_F(SdkDebugTest, WithoutItsTemplatesTheMenuLogsAndStaysEmpty) {
    ::Engine::Testing::TempDir empty;
    ::Engine::AssetDatabase::SetContentRoot(empty.path());
    ::Engine::Debug::ClearCaptured();
    // The root must be swapped before this first call, because the templates are loaded while the
    // menu is being made.
    auto& menu = Menu();
    EXPECT_THAT(Errors(), Contains(HasSubstr("No debug objects in resources DebugObjects")));
    EXPECT_FALSE(menu.DebugObject());
    // With no menu object to act on, these calls have to return without effect instead of failing.
    menu.SetDebugActive(true);
    menu.OpenTab("Commands");
    EXPECT_FALSE(menu.CreateInfo("Modules", "Info", "Version", "1"));
}

TEST(FpsCounterTest, ShowsTheShortAverageEveryThirdFrame) {
    ::Engine::Statics::ResetAll();
    // This test does not use the fixture, so it registers the types and resets the statics itself,
    // before and after.
    RegisterTypes();
    ::Engine::RegisterUITypes();
    auto object = ::Engine::GameObject::Create("fps");
    auto text = object->AddComponent<::Engine::Text>();
    auto counter = object->AddComponent<FpsCounter>();
    // The first tick refreshes at once: 1 frame in 0.02 s gives 50. Later refreshes come on ticks
    // 4 and 7.
    counter->Tick(0.02f);
    EXPECT_EQ(text->text(), "50");
    counter->Tick(0.01f);
    counter->Tick(0.01f);
    EXPECT_EQ(text->text(), "50") << "two frames without a refresh";
    counter->Tick(0.01f);
    // Ticks 1 to 4 took 0.02 + 3 × 0.01 = 0.05 s, and 4 / 0.05 = 80.
    EXPECT_EQ(text->text(), "80") << "4 frames in 0.05 s";
    for (int i = 0; i < 3; ++i) counter->Tick(0.04f);
    // Ticks 3 to 7 took 2 × 0.01 + 3 × 0.04 = 0.14 s, and 5 / 0.14 = 35.7 is rounded to 36.
    // Averaging all seven ticks would give 41.
    EXPECT_EQ(text->text(), "36") << "the last five frames only: 5 in 0.14 s";
    ::Engine::Statics::ResetAll();
}

}  // namespace
}  // namespace QuenloSDK::Module::Debug
