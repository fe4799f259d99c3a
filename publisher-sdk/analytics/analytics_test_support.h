#pragma once
// Boots the SDK with the analytics module and the local analytics service over temporary content and
// data folders; frames advance the engine's clock by 20 ms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/test_temp_dir.h"
#include "publisher-sdk/analytics/analytics_manager.h"
#include "publisher-sdk/analytics/analytics_types.h"
#include "publisher-sdk/analytics/local_analytics.h"
#include "publisher-sdk/core/sdk_core_types.h"
#include "publisher-sdk/privacy/privacy_types.h"

namespace QuenloSDK::Module::Analytics::Testing {

class AnalyticsFixture : public ::testing::Test {
protected:
    void SetUp() override { Boot(); }
    void TearDown() override {
        ::Engine::Statics::ResetAll();
        ::Engine::DataDirectory::Set("");
    }
    void Boot(const std::string& extraSettings = "") {
        ::QuenloSDK::Module::Core::RegisterTypes();
        ::QuenloSDK::Module::PrivacyPolicy::RegisterTypes();
        RegisterTypes();
        ::Engine::AssetDatabase::SetContentRoot(_content.path());
        ::Engine::DataDirectory::Set(_data.path());
        ::Engine::Debug::ClearCaptured();
        ::Engine::Testing::WriteFile(_content / "resources/QuenloSDKSettings.asset.json",
                                     R"({"$type": "QuenloSDK.Module.Core.Settings",
                                         "_loggingSettings": {"_releaseBuildLogLevel": "Info"})" +
                                         extraSettings + "}");
    }
    void Restart() {
        ::Engine::Statics::ResetAll();
        Boot();
    }
    // The analytics module with the local service, then the SDK start.
    static void StartSdk(bool withLocalService = true) {
        AnalyticsModuleConfiguration::Configure();
        if (withLocalService) LocalAnalyticsConfiguration::Configure();
        ::QuenloSDK::Module::Core::Quenlo::Initialize();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) ::Engine::Step(0.02);
    }
    static std::vector<std::string> Logs(::Engine::LogType type = ::Engine::LogType::Log) {
        return ::Engine::Debug::CapturedMessages(type);
    }

    ::Engine::Testing::TempDir _content;
    ::Engine::Testing::TempDir _data;
};

}  // namespace QuenloSDK::Module::Analytics::Testing
