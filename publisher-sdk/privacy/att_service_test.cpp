/*
 * Checks three separate things on temporary content and data folders: that start-up leaves
 * tracking unbound, that a directly built service ends its request at once, and that a
 * consent-form record reads the stored strings and elapsed time. SetUp registers the types and
 * folders before each test. The tests then advance the engine by hand with Step where they need
 * time to pass.
 */
#include "publisher-sdk/privacy/att_service.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_database.h"
#include "engine/core/frame_loop.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/shared_preferences.h"
#include "engine/storage/test_temp_dir.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/core/routine_runner.h"
#include "publisher-sdk/core/sdk_core_types.h"
#include "publisher-sdk/privacy/cmp_info.h"
#include "publisher-sdk/privacy/privacy_types.h"

namespace QuenloSDK::Module::Att {
namespace {

namespace Core = ::QuenloSDK::Module::Core;

class TrackingAndRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Core::RegisterTypes();
        PrivacyPolicy::RegisterTypes();
        ::Engine::AssetDatabase::SetContentRoot(_content.path());
        ::Engine::DataDirectory::Set(_data.path());
    }
    // Runs before the TempDir members are destructed, so the setting changes while the _data
    // folder still exists.
    void TearDown() override { ::Engine::DataDirectory::Set(""); }
    ::Engine::Testing::TempDir _content;
    ::Engine::Testing::TempDir _data;
};

TEST_F(TrackingAndRecordsTest, NoTrackingServiceIsBoundEvenWhenTheModuleIsConfigured) {
    AttModuleConfiguration::Configure();
    Core::Quenlo::Initialize();
    // Runs at most 20 frames, 0.4 s of engine time, so a stalled start-up fails the assertion
    // below and does not hang.
    for (int i = 0; i < 20 && !Core::Quenlo::IsInitialized(); ++i) ::Engine::Step(0.02);
    ASSERT_TRUE(Core::Quenlo::IsInitialized());
    EXPECT_FALSE(Core::Quenlo::ServiceLocator()->Resolve<Core::IAttService>());
    EXPECT_FALSE(Core::Quenlo::ModulesInitializer()->IsModuleInitialized(Core::ModuleType::Att));
}

TEST_F(TrackingAndRecordsTest, DirectServiceReportsTrackingAndItsRequestEndsAtOnce) {
    AttService service;
    EXPECT_TRUE(service.IsTrackingEnabled());
    // The runner is resolved after Instance alone, without Initialize, so no module start-up is
    // involved.
    Core::Quenlo::Instance();
    auto runner = Core::Quenlo::ServiceLocator()->Resolve<Core::IRoutineRunner>();
    ASSERT_TRUE(runner);
    EXPECT_TRUE(runner->Run(service.RequestAttAuthorization()).IsFinished());  // before any frame
}

TEST_F(TrackingAndRecordsTest, FormRecordReadsTheConsentStringsAndTheSecondsItWasOpen) {
    PrivacyPolicy::CmpInfo info(3);
    ::Engine::SharedPreferences::SetString(PrivacyPolicy::CmpInfo::TcfStringKey, "TCF-1");
    ::Engine::SharedPreferences::SetString(PrivacyPolicy::CmpInfo::AdditionalConsentsKey, "AC-1");
    // 25 steps of 0.1 s put 2.5 s between construction and Refresh; the tolerance below covers
    // float rounding.
    for (int i = 0; i < 25; ++i) ::Engine::Step(0.1);
    info.Refresh();
    EXPECT_EQ(info.Num(), 3);
    EXPECT_EQ(info.TcfString(), "TCF-1");
    EXPECT_EQ(info.AdditionalConsents(), "AC-1");
    EXPECT_NEAR(info.Time(), 2.5f, 0.01f);
}

}  // namespace
}  // namespace QuenloSDK::Module::Att
