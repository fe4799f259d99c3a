/*
 * Checks the device utilities against simulated preferences, screen profiles and native methods.
 * Each test sets up global engine state, reads it back through a utility and then compares the
 * result with hand-computed numbers. Since that state is shared by the process, the preferences,
 * sound and scale tests put it back at their end.
 */
#include "publisher-sdk/core/app_utility.h"

#include <gtest/gtest.h>

#include "engine/core/base/statics.h"
#include "engine/core/frame_loop.h"
#include "engine/core/native_bridge.h"
#include "engine/core/screen.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/shared_preferences.h"
#include "engine/storage/test_temp_dir.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Core {
namespace {

TEST(AppUtilityTest, ReadsTheSharedPreferencesByType) {
    ::Engine::Testing::TempDir dir;
    ::Engine::DataDirectory::Set(dir.path());
    ::Engine::SharedPreferences::SetString("IABTCF_TCString", "CP-consent");
    ::Engine::SharedPreferences::SetInt("IABTCF_gdprApplies", 1);
    // Resolved from the SDK's container rather than constructed, so the test also covers the
    // binding of AppUtility.
    auto utility = Quenlo::ServiceLocator()->Resolve<AppUtility>();
    ASSERT_TRUE(utility);
    EXPECT_EQ(utility->GetCachedStringValue("IABTCF_TCString"), "CP-consent");
    EXPECT_EQ(utility->GetCachedIntValue("IABTCF_gdprApplies"), 1);
    EXPECT_EQ(utility->GetCachedIntValue("IABTCF_TCString"), 0);  // another type
    // A missing key reads as an empty string and raises no error.
    EXPECT_EQ(utility->GetCachedStringValue("missing"), "");
    ::Engine::DataDirectory::Set("");
}

TEST(ScreenUtilityTest, InsetsAreTheDistancesToTheSafeArea) {
    ::Engine::DeviceProfile profile = ::Engine::Device::profile();
    profile.width = 1080;
    profile.height = 2400;
    // The arguments are x, y, width and height, with y counted from the bottom edge.
    profile.safeArea = ::Engine::Rect(10.0f, 48.0f, 1050.0f, 2232.0f);
    ::Engine::Device::SetProfile(profile);
    ::Engine::Step(0.02);
    const Insets insets = ScreenUtility().GetScreenInsets();
    // Top is 2400 - (48 + 2232) = 120 and right is 1080 - (10 + 1050) = 20; bottom and left are
    // the origin of the rectangle.
    EXPECT_EQ(insets, (Insets{120, 20, 48, 10}));
    EXPECT_EQ(insets.ToString(), "Top: 120, Right: 20, Bottom: 48, Left: 10");
}

TEST(SoundUtilityTest, VolumeIsTheNativeVolumeOverItsMaximumAndDefaultsToFullUnmuted) {
    ::Engine::Statics::ResetAll();
    // With no native method registered after the reset, both calls must give their fallbacks.
    EXPECT_FALSE(SoundUtility::IsMuted());
    EXPECT_FLOAT_EQ(SoundUtility::Volume(), 1.0f);
    // Builds a native method that ignores its arguments and returns one fixed value.
    auto answer = [](::Engine::Boxed value) {
        return [value](const std::vector<::Engine::Boxed>&) { return value; };
    };
    ::Engine::NativeBridge::Register(SoundUtility::ClassName, "getVolume", answer(::Engine::Boxed::From(6)));
    ::Engine::NativeBridge::Register(SoundUtility::ClassName, "getMaxVolume",
                                     answer(::Engine::Boxed::From(15)));
    ::Engine::NativeBridge::Register(SoundUtility::ClassName, "isMuted", answer(::Engine::Boxed::From(true)));
    // 6 steps out of 15; both are boxed integers, so this also covers the conversion to double
    // before the division.
    EXPECT_FLOAT_EQ(SoundUtility::Volume(), 0.4f);
    EXPECT_TRUE(SoundUtility::IsMuted());
    ::Engine::NativeBridge::Register(SoundUtility::ClassName, "getMaxVolume",
                                     answer(::Engine::Boxed::From(0)));
    EXPECT_FLOAT_EQ(SoundUtility::Volume(), 0.0f);  // a device without volume steps
    ::Engine::Statics::ResetAll();
}

TEST(ScreenUtilityTest, ScaleIsTheDensityOverOneHundredSixtyAtLeastOne) {
    struct Case {
        float dpi;
        int scale;
    };
    // 420 / 160 = 2.625 rounds up to 3, and 80 / 160 = 0.5 rounds away from zero to 1.
    for (const Case& c : {Case{420, 3}, Case{160, 1}, Case{80, 1}, Case{320, 2}}) {
        ::Engine::DeviceProfile profile;
        profile.dpi = c.dpi;
        ::Engine::Device::ApplyProfile(profile);
        // No frame is stepped after ApplyProfile, so the new density must be readable at once. The
        // streamed dpi tells which case failed.
        EXPECT_EQ(ScreenUtility().GetScreenScale(), c.scale) << c.dpi;
    }
    ::Engine::Device::ApplyProfile({});
}

}  // namespace
}  // namespace QuenloSDK::Module::Core
