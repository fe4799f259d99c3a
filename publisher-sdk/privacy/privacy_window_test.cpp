/*
 * Runs the real window prefab through the real start-up path and checks its layout, its input and
 * how it closes. Each test starts the SDK with a device profile, steps frames until the window is
 * up, and then works on the controller it finds in the persistent scene. Acceptance is read back
 * from stored settings, which live in a temporary directory. Engine state is global, so it is
 * reset before and after every run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/asset_database.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/render/render_types.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/stored_settings.h"
#include "engine/storage/test_temp_dir.h"
#include "engine/ui/ui_types.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/core/sdk_core_types.h"
#include "publisher-sdk/core/sdk_test_modules.h"
#include "publisher-sdk/privacy/privacy_policy_constants.h"
#include "publisher-sdk/privacy/privacy_policy_controller.h"
#include "publisher-sdk/privacy/privacy_policy_module_installer.h"
#include "publisher-sdk/privacy/privacy_types.h"
#include "publisher-sdk/privacy/privacy_window_view.h"

namespace QuenloSDK::Module::PrivacyPolicy {
namespace {

namespace Core = ::QuenloSDK::Module::Core;

// The bundled window prefab, shown by the privacy module on the default phone screen.
class PrivacyWindowTest : public ::testing::Test {
protected:
    // Types are registered before any content is loaded. The safe-area test also calls this
    // itself, once per case, so it must be able to run repeatedly on one fixture.
    void SetUp() override {
        ::Engine::Statics::ResetAll();
        ::Engine::RegisterRenderTypes();
        ::Engine::RegisterUITypes();
        Core::RegisterTypes();
        RegisterTypes();
        // Without the variable the content folder is looked for under the working directory.
        const char* source = std::getenv("TW_SOURCE_DIR");
        ::Engine::AssetDatabase::SetContentRoot(std::string(source ? source : ".") + "/content");
        ::Engine::DataDirectory::Set(_data.path());
    }
    void TearDown() override {
        ::Engine::Statics::ResetAll();
        ::Engine::DataDirectory::Set("");
    }
    // The profile is applied before the SDK starts, so the window is laid out for that screen from
    // its first frame. Configure is called directly in place of the run-on-load hook. The five
    // frames give the privacy flow time to create the window.
    void Start(const ::Engine::DeviceProfile& profile = {}) {
        ::Engine::Device::ApplyProfile(profile);
        PrivacyPolicyModuleConfiguration::Configure();
        Core::Quenlo::ServiceLocator()->AddInstaller(std::make_shared<Core::Testing::AnalyticsModule>());
        Core::Quenlo::Initialize();
        Frames(5);
        window = Window();
        ASSERT_TRUE(window);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) ::Engine::Step(1.0 / 60.0);
    }
    // Press and release each get a frame of their own, so the UI sees two separate phases.
    static void Tap(::Engine::Vector2 at) {
        ::Engine::Input::Touch(0, ::Engine::TouchPhase::Began, at);
        Frames(1);
        ::Engine::Input::Touch(0, ::Engine::TouchPhase::Ended, at);
        Frames(1);
    }
    // Looks among the persistent scene's roots because ShowGdpr moves the window there. An empty
    // result means the window is gone, which the portrait test relies on at its end.
    static ::Engine::Ref<PrivacyPolicyController> Window() {
        for (const auto& go : ::Engine::SceneRegistry::PersistentScene().GetRootGameObjects())
            if (auto controller = go->GetComponent<PrivacyPolicyController>()) return controller;
        return {};
    }
    static bool Accepted() { return ::Engine::StoredSettings::GetInt(PrivacyPolicyConstants::GdprKey) == 1; }

    ::Engine::Testing::TempDir _data;
    ::Engine::Ref<PrivacyPolicyController> window;
};

TEST_F(PrivacyWindowTest, PortraitLayoutIsFilledScaledAndAcceptsATapOnItsButton) {
    Start();
    auto view = window->ActiveWindow();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->gameObject()->name(), "Portrait");
    EXPECT_EQ(view->Description()->text(), PrivacyPolicyController::DefaultTexts().DefaultDescription);
    // In canvas units, not pixels: 1080 pixels at 420/160 = 2.625 pixels per unit are about 411
    // units, which is also under the 480 limit for the portrait layout.
    const auto popup = view->PopupRect()->sizeDelta();
    EXPECT_LE(popup.x, 420);  // the layout's maximum
    EXPECT_GT(popup.x, 300);
    EXPECT_FLOAT_EQ(window->gameObject()->GetComponent<::Engine::CanvasScaler>()->scaleFactor(),
                    420.0f / 160.0f);

    // The links row lays its two buttons out side by side, centred under the description.
    auto row = view->PopupRect()->transform()->Find("Links");
    ASSERT_TRUE(row);
    const float scale = 420.0f / 160.0f;
    // Positions are in pixels: 85 units are 223.125 pixels, so the buttons sit at x = 316.875 and
    // 763.125. The 130 units below the centre put them at y = 618.75.
    EXPECT_NEAR(row->Find("PrivacyLink")->position().x, 540 - 85 * scale, 1e-3);
    EXPECT_NEAR(row->Find("TermsLink")->position().x, 540 + 85 * scale, 1e-3);
    EXPECT_NEAR(row->Find("TermsLink")->position().y, 960 - 130 * scale, 1e-3);

    Tap({540, 900});  // the popup's body: nothing happens
    EXPECT_FALSE(Accepted());
    Tap({540, 436});  // the Continue button
    EXPECT_TRUE(Accepted());
    // The tap only stores the acceptance. The flow has to wake from its wait before it destroys
    // the window, hence the extra frames.
    Frames(3);
    EXPECT_FALSE(Window());
}

TEST_F(PrivacyWindowTest, RotationSwitchesToTheLandscapeLayoutAndMovesTheButtonListeners) {
    Start();
    // Taken before the rotation, so the hidden layout's button can still be pressed afterwards.
    auto portrait = window->ActiveWindow();
    ::Engine::Screen::SetResolution(1920, 1080, true);
    // The new width of 1920 pixels is about 731 units at 2.625 pixels each, well past the portrait
    // limit.
    Frames(2);
    auto landscape = window->ActiveWindow();
    ASSERT_TRUE(landscape);
    EXPECT_EQ(landscape->gameObject()->name(), "Landscape");
    EXPECT_FALSE(portrait->gameObject()->activeSelf());
    portrait->AcceptButton()->Press();  // the hidden layout's button no longer accepts
    EXPECT_FALSE(Accepted());
    landscape->AcceptButton()->Press();
    EXPECT_TRUE(Accepted());
}

// The cases sit on both sides of the layout limit. In the last one the screen is 500 units wide
// but the safe area only 480, so getting the portrait layout shows that the safe width decides,
// not the screen width.
TEST_F(PrivacyWindowTest, SafeAreaAnchorsFollowTheInsetsAndTheLayoutTheSafeWidth) {
    struct Case {
        int width;
        ::Engine::Rect safe;
        const char* layout;
    };
    const Case cases[] = {
        {1080, {0, 100, 1080, 1700}, "Landscape"},  // 1080 canvas units at 160 dpi
        {481, {0, 0, 481, 1920}, "Landscape"},      // 481 safe units use the landscape layout
        {500, {10, 0, 480, 1920}, "Portrait"},      // 480 do not
    };
    for (const auto& c : cases) {
        // Each case starts the SDK afresh. The data directory is shared between cases, but none of
        // them accepts the policy, so the window appears every time.
        SetUp();
        ::Engine::DeviceProfile profile;
        profile.width = c.width;
        profile.dpi = 160;  // one canvas unit per pixel
        profile.safeArea = c.safe;
        Start(profile);
        EXPECT_EQ(window->ActiveWindow()->gameObject()->name(), c.layout) << c.width;
        auto safeArea =
            window->transform()->GetChild(0)->gameObject()->GetComponent<::Engine::RectTransform>();
        // Anchors are fractions of the screen. The last case gives 10 / 500 = 0.02 for the left
        // edge; the first gives 100 / 1920 = 0.052 for the bottom and 1800 / 1920 = 0.9375 for the
        // top.
        EXPECT_FLOAT_EQ(safeArea->anchorMin().x, c.safe.x / c.width);
        EXPECT_FLOAT_EQ(safeArea->anchorMin().y, c.safe.y / 1920.0f);
        EXPECT_FLOAT_EQ(safeArea->anchorMax().y, (c.safe.y + c.safe.height) / 1920.0f);
        // The layout stretches over the safe area, in canvas units (one per pixel here).
        const auto layout = window->ActiveWindow()->RectTransform()->rect();
        // Also covers the right-hand anchor, which is not compared directly: a wrong one would
        // change this width.
        EXPECT_FLOAT_EQ(layout.width, c.safe.width) << c.width;
        EXPECT_FLOAT_EQ(layout.height, c.safe.height) << c.width;
        TearDown();
    }
}

}  // namespace
}  // namespace QuenloSDK::Module::PrivacyPolicy
