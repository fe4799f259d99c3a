/*
 * Checks that the screen-related components write the expected global or anchor values. A made-up
 * device profile gives the safe area known numbers, and fitters are built on it through the same
 * activation path as in a scene. Because refits cannot be counted directly, the tests overwrite
 * the anchors with a marker value and look whether it was replaced. The last test covers the frame
 * rate and multi-touch adjusters without the fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"
#include "studio/components/components_types.h"
#include "studio/components/framerate_adjuster.h"
#include "studio/components/multi_touch_adjuster.h"
#include "studio/components/safe_area_fitter.h"

namespace ComponentsTest {
namespace {

using Tarnwick::Components::Runtime::FramerateAdjuster;
using Tarnwick::Components::Runtime::MultiTouchAdjuster;
using Tarnwick::Components::Runtime::SafeAreaFitter;

// A 1000 × 2000 screen whose safe area starts at (40, 100) and leaves 60 px on the right and 200 px on top.
class SafeAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tarnwick::Components::Runtime::RegisterTypes();
        Engine::DeviceProfile profile;
        profile.width = 1000;
        profile.height = 2000;
        profile.safeArea = Engine::Rect(40.0f, 100.0f, 900.0f, 1700.0f);
        Engine::Device::ApplyProfile(profile);
    }

    // A fitter on its own rectangle.
    Engine::Ref<SafeAreaFitter> MakeFitter() {
        auto go = Engine::GameObject::Create("safe");
        // Activation runs Awake, which fits at once, so the rectangle and the target must be in
        // place before it. OnValidate is called by hand here to fill the target.
        go->SetActive(false);
        go->AddComponent<Engine::RectTransform>();
        auto fitter = go->AddComponent<SafeAreaFitter>();
        fitter->OnValidate();  // fills the target with its own rectangle
        go->SetActive(true);
        return fitter;
    }
    static void Scramble(const Engine::Ref<SafeAreaFitter>& fitter) {
        // 0.5 serves as the marker because no fit on this profile gives an upper-right x of 0.5;
        // it gives 0.94. Fitted relies on that, so a changed profile must keep the two apart.
        fitter->Target()->set_anchorMin({0.5f, 0.5f});
        fitter->Target()->set_anchorMax({0.5f, 0.5f});
    }
    static bool Fitted(const Engine::Ref<SafeAreaFitter>& fitter) {
        return fitter->Target()->anchorMax().x != 0.5f;
    }
};

TEST_F(SafeAreaTest, AnchorsFollowTheSafeAreaAndTheBottomSwitch) {
    struct Case {
        bool updateBottom;
        Engine::Vector2 min, max;
    };
    // The lower-left is 40 / 1000 and 100 / 2000; the upper-right is (40 + 900) / 1000 and (100 +
    // 1700) / 2000. The switch changes only the lower-left.
    const std::vector<Case> cases = {
        {true, {0.04f, 0.05f}, {0.94f, 0.9f}},
        {false, {0.0f, 0.0f}, {0.94f, 0.9f}},  // the left inset goes with the bottom one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.updateBottom);
        SafeAreaFitter::set_IsUpdateBottomArea(c.updateBottom);
        auto fitter = MakeFitter();
        auto rect = fitter->Target();
        // An arbitrary size set before the fit, to show that moving the anchors leaves it alone.
        rect->set_sizeDelta({12.0f, 34.0f});
        fitter->Fit();
        EXPECT_FLOAT_EQ(rect->anchorMin().x, c.min.x);
        EXPECT_FLOAT_EQ(rect->anchorMin().y, c.min.y);
        EXPECT_FLOAT_EQ(rect->anchorMax().x, c.max.x);
        EXPECT_FLOAT_EQ(rect->anchorMax().y, c.max.y);
        EXPECT_EQ(rect->sizeDelta(), Engine::Vector2(12.0f, 34.0f));  // offsets untouched
        EXPECT_EQ(fitter->LastUpdatedBottomArea(), c.updateBottom);
    }
}

TEST_F(SafeAreaTest, SwitchNotifiesOnlyOnChange) {
    int raised = 0;
    SafeAreaFitter::onChangedUpdatingBottomArea().Add([&] { ++raised; });
    EXPECT_TRUE(SafeAreaFitter::IsUpdateBottomArea());
    // The switch starts on, so of the four calls only the second and the fourth change it, which
    // gives two notifications.
    SafeAreaFitter::set_IsUpdateBottomArea(true);
    SafeAreaFitter::set_IsUpdateBottomArea(false);
    SafeAreaFitter::set_IsUpdateBottomArea(false);
    SafeAreaFitter::set_IsUpdateBottomArea(true);
    EXPECT_EQ(raised, 2);
}

TEST_F(SafeAreaTest, EnabledFittersRefitOnEverySwitchAndDisabledOnesCatchUpOnEnable) {
    auto enabled = MakeFitter();
    auto disabled = MakeFitter();
    // This fitter made its last fit with the switch on, the value the later enable is compared
    // with.
    disabled->set_enabled(false);
    int fits = 0;
    // Each change refits the enabled fitter: seen through the anchors it rewrites.
    for (bool value : {false, true}) {
        Scramble(enabled);
        Scramble(disabled);
        // The loop goes off and then on, so it ends on the value the disabled fitter last used.
        // That order sets up the next check.
        SafeAreaFitter::set_IsUpdateBottomArea(value);
        if (Fitted(enabled)) ++fits;
        EXPECT_FALSE(Fitted(disabled));
    }
    EXPECT_EQ(fits, 2);

    // Back to the value of its last fit: enabling does not refit.
    disabled->set_enabled(true);
    EXPECT_FALSE(Fitted(disabled));
    // Changed while disabled: enabling refits.
    disabled->set_enabled(false);
    // Nobody refits the disabled fitter at this moment; the difference from its remembered value
    // is found when it is enabled again.
    SafeAreaFitter::set_IsUpdateBottomArea(false);
    disabled->set_enabled(true);
    EXPECT_TRUE(Fitted(disabled));
    EXPECT_FLOAT_EQ(disabled->Target()->anchorMin().x, 0.0f);
}

TEST_F(SafeAreaTest, DestroyedFitterNoLongerListens) {
    auto fitter = MakeFitter();
    // Destruction has to pass through OnDisable, which removes the subscription. Otherwise the
    // event would still hold a handler bound to a destroyed object.
    Engine::Object::DestroyImmediate(fitter->gameObject());
    EXPECT_NO_THROW(SafeAreaFitter::set_IsUpdateBottomArea(false));
    EXPECT_EQ(SafeAreaFitter::onChangedUpdatingBottomArea().Count(), 0u);
}

TEST_F(SafeAreaTest, FitterWithoutTargetDoesNothing) {
    // With no rectangle added and OnValidate not called, the target stays empty, so neither Awake
    // nor Fit records a switch value.
    auto fitter = Engine::GameObject::Create("bare")->AddComponent<SafeAreaFitter>();
    EXPECT_NO_THROW(fitter->Fit());
    EXPECT_FALSE(fitter->LastUpdatedBottomArea().has_value());
}

TEST(ScreenAdjusters, FrameRateAndMultiTouchAreSetWhenCreated) {
    auto go = Engine::GameObject::Create("settings");
    // The frame rate is read on activation, so it is assigned while the object is still inactive.
    go->SetActive(false);
    auto framerate = go->AddComponent<FramerateAdjuster>();
    framerate->targetFramerate = 30;
    go->AddComponent<MultiTouchAdjuster>();
    // Multi-touch is switched on first, so that finding it off afterwards proves the adjuster did
    // it.
    Engine::Input::set_multiTouchEnabled(true);
    go->SetActive(true);
    EXPECT_EQ(Engine::Application::targetFrameRate(), 30);
    EXPECT_FALSE(Engine::Input::multiTouchEnabled());
}

}  // namespace
}  // namespace ComponentsTest
