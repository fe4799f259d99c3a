/*
 * Checks the dropdown both directly and through simulated taps. The first tests call it without a
 * canvas and compare value, caption and the notifications heard. The last one plays a scripted
 * headless run through AppRunner: its callbacks build the scene, sample the open state into maps
 * keyed by frame number and read the final value before quitting, and the expectations are checked
 * after Run returns.
 */
#include "engine/ui/dropdown.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/app_runner.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_test_support.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace Engine {
namespace {

// A raycast-target element of the size at the canvas-local point (local (0, 0) is the screen's
// centre, (540, 960) on the default 1080 x 1920 screen).
Ref<GameObject> Element(const std::string& name, Transform* parent, Vector2 at, Vector2 size) {
    Ref<GameObject> g = GameObject::Create(name, parent);
    g->AddComponent<RectTransform>()->set_sizeDelta(size);
    g->AddComponent<Image>();
    g->transform()->set_localPosition(Vector3(at.x, at.y, 0));
    return g;
}

// The caption is set before the options are added, and adding options chooses nothing, so the
// dropdown returned has value -1. A null parent makes a root object, which is enough for tests
// that never open the list.
Ref<Dropdown> MakeDropdown(Transform* parent, Vector2 at, const std::vector<std::string>& options) {
    Ref<GameObject> g = Element("dropdown", parent, at, {400, 100});
    Ref<Dropdown> dropdown = g->AddComponent<Dropdown>();
    Ref<GameObject> caption = GameObject::Create("caption", g->transform().Get());
    caption->AddComponent<RectTransform>();
    dropdown->set_captionText(caption->AddComponent<Text>());
    dropdown->AddOptions(options);
    return dropdown;
}

TEST(DropdownTest, ValuesOutsideTheOptionsBecomeNothingChosen) {
    auto dropdown = MakeDropdown(nullptr, {}, {"low", "mid", "high"});
    std::vector<int> heard;
    dropdown->onValueChanged().Add([&](int i) { heard.push_back(i); });
    struct Case {
        int written;
        bool notify;
        int value;
        const char* caption;
    };
    // The rows run in order on one dropdown, so each starts from the value the row before it left.
    const Case cases[] = {
        {1, true, 1, "mid"},   {1, true, 1, "mid"},  // the same index again: no change
        {7, true, -1, ""},     {-5, true, -1, ""},   // outside: nothing chosen, once
        {2, false, 2, "high"}, {0, true, 0, "low"},
    };
    for (const auto& c : cases) {
        if (c.notify)
            dropdown->set_value(c.written);
        else
            dropdown->SetValueWithoutNotify(c.written);
        EXPECT_EQ(dropdown->value(), c.value) << c.written;
        EXPECT_EQ(dropdown->captionText()->text(), c.caption) << c.written;
    }
    // Of the six writes three are heard: 1 (from -1), -1 (from 1, by writing 7) and 0 (from 2).
    // The repeated 1 and the -5 leave the value as it was, and the 2 is written without notifying.
    EXPECT_EQ(heard, (std::vector<int>{1, -1, 0}));

    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), -1);
    EXPECT_EQ(dropdown->captionText()->text(), "");
    dropdown->AddOptions({"again"});
    EXPECT_EQ(dropdown->value(), -1) << "refilled options leave nothing chosen";
    EXPECT_EQ(heard.size(), 3u) << "clearing does not notify";
}

TEST(DropdownTest, WithoutACanvasItDoesNotOpen) {
    auto dropdown = MakeDropdown(nullptr, {}, {"a"});
    // With a null parent there is no root canvas to hold the blocker, so Show leaves the dropdown
    // closed.
    dropdown->Show();
    EXPECT_FALSE(dropdown->isExpanded());
}

// An input script taps through a dropdown's list in the headless run: open, choose, open, tap
// beside the list (over a button), and tap a dropdown that is not interactable.
TEST(DropdownTest, AnInputScriptOpensTheListAndChoosesOrCancels) {
    Testing::TempDir tmp;
    // itemHeight is 0, so each item takes the dropdown's 100 px. The dropdown spans y 910 to 1010
    // and the list hangs below it: item 0 at 810..910, item 1 at 710..810, item 2 at 610..710. The
    // tap at 760 thus hits index 1, and the one at 460 misses the list.
    AppRunner runner(
        Testing::ScriptedRun(tmp,
                             "3 down 540 960\n4 up 540 960\n"       // the dropdown: opens
                             "6 down 540 760\n7 up 540 760\n"       // the second item (y 710..810)
                             "9 down 540 960\n10 up 540 960\n"      // opens again
                             "12 down 540 460\n13 up 540 460\n"     // over the button, on the blocker
                             "15 down 540 1560\n16 up 540 1560\n",  // the locked dropdown
                             18));

    Ref<Dropdown> dropdown, locked;
    std::vector<int> heard;
    int buttonClicks = 0;
    std::map<int, bool> expanded, lockedExpanded;
    std::map<int, std::vector<bool>> marks;
    runner.loadFirstScene = [&] {
        Ref<GameObject> canvas = Testing::MakeOverlayCanvas();
        dropdown = MakeDropdown(canvas->transform().Get(), {0, 0}, {"red", "green", "blue"});
        dropdown->onValueChanged().Add([&](int i) { heard.push_back(i); });
        locked = MakeDropdown(canvas->transform().Get(), {0, 600}, {"x", "y"});
        locked->set_interactable(false);
        // Local y -500 is screen y 460, the point of the script's fourth tap, so this button would
        // count a click if the blocker let the tap through.
        Element("button", canvas->transform().Get(), {0, -500}, {400, 100})
            ->AddComponent<Button>()
            ->onClick()
            .AddListener([&] { ++buttonClicks; });
    };
    // Polled before each frame: the state the previous frame left.
    runner.stopRequested = [&] {
        // The count still names the frame that has just run, so expanded[4] holds the state after
        // the lift on frame 4.
        const int frame = Time::frameCount();
        // dropdown is null until loadFirstScene has run, and polls before that record nothing.
        if (dropdown) {
            expanded[frame] = dropdown->isExpanded();
            lockedExpanded[frame] = locked->isExpanded();
            for (const auto& item : dropdown->items())
                marks[frame].push_back(item->GetComponent<Toggle>()->isOn());
        }
        return false;
    };
    // -2 is no value a dropdown can have, so the check below also fails if beforeQuit never runs.
    int finalValue = -2;
    std::string caption;
    runner.beforeQuit = [&] {
        finalValue = dropdown->value();
        caption = dropdown->captionText()->text();
    };
    std::ostringstream out, err;
    ASSERT_EQ(runner.Run(out, err), 0) << err.str();

    EXPECT_FALSE(expanded[3]);
    EXPECT_TRUE(expanded[4]) << "a click opens the list";
    EXPECT_EQ(marks[4], (std::vector<bool>{false, false, false})) << "nothing chosen yet";
    EXPECT_FALSE(expanded[7]) << "choosing an item closes the list";
    EXPECT_EQ(finalValue, 1);
    EXPECT_EQ(caption, "green");
    EXPECT_TRUE(expanded[10]);
    EXPECT_EQ(marks[10], (std::vector<bool>{false, true, false})) << "the chosen item is marked";
    EXPECT_FALSE(expanded[13]) << "a tap on the blocker closes the list";
    EXPECT_EQ(buttonClicks, 0) << "the blocker lies over everything else";
    EXPECT_EQ(heard, (std::vector<int>{1})) << "one notification, for the chosen item only";
    EXPECT_FALSE(lockedExpanded[16]) << "a dropdown that is not interactable does not open";
}

}  // namespace
}  // namespace Engine
