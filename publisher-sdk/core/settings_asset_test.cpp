/*
 * Checks both ways a singleton settings asset comes into being: read from a resource file, or
 * created with class defaults when there is none. A temporary content root stands in for the real
 * assets.
 */
#include "publisher-sdk/core/settings_asset.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_database.h"
#include "engine/storage/test_temp_dir.h"

namespace QuenloSDK::Module::Core {
namespace {

class WatchSettings final : public SingletonSettingsAsset<WatchSettings> {
    ENGINE_TYPE(WatchSettings, SingletonSettingsAsset<WatchSettings>, "Tests.Sdk.WatchSettings", "Tests")

public:
    // The default differs from the 250 in the test file, so the value shows which of the two paths
    // was taken.
    int _timeoutMs = 5000;
};
void WatchSettings::Describe(::Engine::TypeBuilder<WatchSettings>& t) {
    t.Field("_timeoutMs", &WatchSettings::_timeoutMs).SerializeField();
}

class SettingsAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::Engine::TypeOf<WatchSettings>();
        ::Engine::AssetDatabase::SetContentRoot(_content.path());
    }
    ::Engine::Testing::TempDir _content;
};

TEST_F(SettingsAssetTest, TheResourceNamedAfterTheTypeIsLoadedOnce) {
    ::Engine::Testing::WriteFile(_content / "resources/WatchSettings.asset.json",
                                 R"({"$type": "Tests.Sdk.WatchSettings", "_timeoutMs": 250})");
    EXPECT_TRUE(WatchSettings::DoesInstanceExist());
    auto instance = WatchSettings::Instance();
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->_timeoutMs, 250);
    // Compares the references, not the values: the second call must return the cached object.
    EXPECT_EQ(WatchSettings::Instance(), instance);
}

TEST_F(SettingsAssetTest, WithoutAResourceAFreshDefaultIsCachedAndNothingIsWritten) {
    EXPECT_FALSE(WatchSettings::DoesInstanceExist());
    auto instance = WatchSettings::Instance();
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->_timeoutMs, 5000);
    EXPECT_EQ(WatchSettings::Instance(), instance);
    // Creating the default must not make the resource exist, so the answer is still false after
    // Instance().
    EXPECT_FALSE(WatchSettings::DoesInstanceExist());
}

}  // namespace
}  // namespace QuenloSDK::Module::Core
