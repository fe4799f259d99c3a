/*
 * Checks the screen defaults, the delay between queuing a profile and its effect, and the refusal
 * of bad profiles. Step runs a frame, which is when a queued profile takes effect, so values are
 * compared before and after it. The expected defaults require that no other profile has been
 * applied beforehand.
 */
#include "engine/core/screen.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/frame_loop.h"
#include "engine/core/input.h"

namespace Engine {
namespace {

// Compares exactly, which suits these tests because their coordinates are whole numbers that float
// represents without rounding.
bool SameRect(Rect a, Rect b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

TEST(ScreenTest, DefaultsToAPortraitPhoneWithTheWholeScreenSafe) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_FLOAT_EQ(Screen::dpi(), 420);
    EXPECT_TRUE(SameRect(Screen::safeArea(), Rect(0, 0, 1080, 1920)));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(static_cast<int>(ScreenOrientation::AutoRotation), 5);
    EXPECT_TRUE(Input::multiTouchEnabled());
}

TEST(ScreenTest, AProfileAppliesAtTheNextFrameBeginAndReplacesSetterChanges) {
    // Changes only the live value. The profile below leaves brightness at its default of 1, so the
    // 0.25 must last until the frame and then disappear.
    Screen::set_brightness(0.25f);
    DeviceProfile p;
    p.width = 1920;
    p.height = 1080;
    p.dpi = 320;
    // Fits the new size: 80 + 1760 = 1840, within the width of 1920.
    p.safeArea = Rect(80, 0, 1760, 1080);
    p.orientation = ScreenOrientation::LandscapeLeft;
    p.targetFrameRate = 30;
    p.multiTouch = false;
    Device::SetProfile(p);
    EXPECT_EQ(Screen::width(), 1080) << "not before the frame";
    EXPECT_FLOAT_EQ(Screen::brightness(), 0.25f);
    Step(1.0 / 60.0);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_FLOAT_EQ(Screen::dpi(), 320);
    EXPECT_TRUE(SameRect(Screen::safeArea(), Rect(80, 0, 1760, 1080)));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_FLOAT_EQ(Screen::brightness(), 1.0f);
    EXPECT_EQ(Application::targetFrameRate(), 30);
    EXPECT_FALSE(Input::multiTouchEnabled());

    // Starts from the live profile, as nothing is pending now, so the dpi of 320 carries over
    // while the safe area is reset.
    Screen::SetResolution(720, 1280, false);
    EXPECT_EQ(Screen::width(), 1920);
    Step(1.0 / 60.0);
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_TRUE(SameRect(Screen::safeArea(), Rect(0, 0, 720, 1280)))
        << "a new size makes the whole screen safe";
    EXPECT_FLOAT_EQ(Screen::dpi(), 320) << "the rest of the profile stays";

    // No Step follows, so the next check sees the immediate path.
    Device::ApplyProfile(DeviceProfile{});
    EXPECT_EQ(Screen::width(), 1080) << "ApplyProfile acts at once";
}

TEST(ScreenTest, BadProfilesAreRefusedWithTheirReason) {
    struct Case {
        const char* name;
        DeviceProfile profile;
        const char* message;
    };
    // Starts from a valid default profile and changes one field, so each case can fail only the
    // check it is meant for.
    auto with = [](auto change) {
        DeviceProfile p;
        change(p);
        return p;
    };
    const Case cases[] = {
        {"zero width", with([](DeviceProfile& p) { p.width = 0; }),
         "Screen size must be positive, not 0x1920"},
        {"negative dpi", with([](DeviceProfile& p) { p.dpi = -1; }), "Screen dpi must be positive, not -1"},
        {"brightness", with([](DeviceProfile& p) { p.brightness = 1.5f; }),
         "Screen brightness must lie in 0..1, not 1.5"},
        {"safe area overhangs", with([](DeviceProfile& p) { p.safeArea = Rect(0, 100, 1080, 1900); }),
         "Safe area (0, 100, 1080, 1900) must lie inside the 1080x1920 screen"},
    };
    // The full text is compared, which also covers number formatting. The overhanging area reaches
    // 100 + 1900 = 2000, above the height of 1920.
    for (const auto& c : cases) {
        try {
            Device::SetProfile(c.profile);
            // Reached only if SetProfile did not throw.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const ArgumentException& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
    }
    // Runs a frame because a wrongly queued profile would show up only then; validation comes
    // before storing, so none is pending.
    Step(1.0 / 60.0);
    EXPECT_EQ(Screen::width(), 1080) << "nothing refused was applied";
}

}  // namespace
}  // namespace Engine
