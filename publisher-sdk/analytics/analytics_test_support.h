#pragma once
// Boots the SDK with the analytics module and the local analytics service over temporary content and
// data folders; frames advance the engine's clock by 20 ms.
#include <gtest/gtest.h>

#include <optional>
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
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/core/sdk_core_types.h"
#include "publisher-sdk/core/sdk_sections.h"
#include "publisher-sdk/privacy/privacy_types.h"

namespace QuenloSDK::Module::Analytics::Testing {

using ::QuenloSDK::Module::Advertising::AdActionResultType;
using ::QuenloSDK::Module::Advertising::ImpressionParameters;

// Base class for tests that need a booted engine. The two temporary folders are members, so each
// test gets its own pair and they still exist while TearDown runs.
class AnalyticsFixture : public ::testing::Test {
protected:
    void SetUp() override { Boot(); }
    // GoogleTest runs this even when the test body has failed, so static state and the data folder
    // setting don't carry over into the next test.
    void TearDown() override {
        ::Engine::Statics::ResetAll();
        ::Engine::DataDirectory::Set("");
    }
    // extraSettings is spliced in after the _loggingSettings object and before the closing brace,
    // so a non-empty value has to begin with a comma, for example , "_key": 1. With the empty
    // default the file holds just the type and the logging section.
    void Boot(const std::string& extraSettings = "") {
        ::QuenloSDK::Module::Core::RegisterTypes();
        ::QuenloSDK::Module::PrivacyPolicy::RegisterTypes();
        // Unqualified, so it resolves to the Analytics function of the enclosing namespace; the
        // core and privacy ones above need their full names.
        RegisterTypes();
        ::Engine::AssetDatabase::SetContentRoot(_content.path());
        ::Engine::DataDirectory::Set(_data.path());
        ::Engine::Debug::ClearCaptured();
        ::Engine::Testing::WriteFile(_content / "resources/QuenloSDKSettings.asset.json",
                                     R"({"$type": "QuenloSDK.Module.Core.Settings",
                                         "_loggingSettings": {"_releaseBuildLogLevel": "Info"})" +
                                         extraSettings + "}");
    }
    // Imitates an app relaunch: static state goes, while the data folder stays the same, so
    // whatever was stored there can be read by the next start. The SDK is not started again here;
    // call StartSdk afterwards.
    void Restart() {
        ::Engine::Statics::ResetAll();
        // Called without arguments, so settings passed to an earlier Boot are not carried over.
        Boot();
    }
    // The analytics module with the local service, then the SDK start.
    static void StartSdk(bool withLocalService = true) {
        // Configuration comes before Initialize so that the installers are already in place when
        // the SDK starts. With withLocalService false the local installer is left out, and no
        // local service is there to record events.
        AnalyticsModuleConfiguration::Configure();
        if (withLocalService) LocalAnalyticsConfiguration::Configure();
        ::QuenloSDK::Module::Core::Quenlo::Initialize();
    }
    static void Frames(int n) {
        // Fifty steps make one second of engine time (50 * 0.02). Zero or a negative n does
        // nothing.
        for (int i = 0; i < n; ++i) ::Engine::Step(0.02);
    }
    static std::vector<std::string> Logs(::Engine::LogType type = ::Engine::LogType::Log) {
        return ::Engine::Debug::CapturedMessages(type);
    }

    // The advertising (default ad types and in-game ads) and cross-promotion sections, as the ad modules bind
    // them.
    static void BindAdSettings() {
        auto locator = ::QuenloSDK::Module::Core::Quenlo::ServiceLocator();
        auto ads = std::make_shared<::QuenloSDK::Module::Core::AdvertisingSettings>();
        // The flag is added with a bitwise or, so the ad types that are enabled by default stay
        // enabled.
        ads->_supportedAdModules = ads->_supportedAdModules | AdType::InGameAds;
        locator->Bind<::QuenloSDK::Module::Core::AdvertisingSettings>()->FromInstance(ads);
        locator->Bind<::QuenloSDK::Module::Core::CrossPromoSettings>()->FromInstance(
            std::make_shared<::QuenloSDK::Module::Core::CrossPromoSettings>());
    }

    ::Engine::Testing::TempDir _content;
    ::Engine::Testing::TempDir _data;
};

// One ad step's parameters.
struct TestAdParams final : IMediationAdActionParams {
    // The fields are the parts a test may change before passing the object on; the getters without
    // a field return fixed values. Changing Type alters GetAdType alone: AdTypeName still says
    // "interstitial" and AdFormatName still says "INTER".
    AdType Type = AdType::Interstitial;
    std::string Where = "end_level";
    std::string Network = "net";
    std::string Mediation = "LocalMediation";
    double Value = 0.5;
    AdType GetAdType() const override { return Type; }
    AdActionResultType ActionResultType() const override { return AdActionResultType::Success; }
    // The code and the message are fixed and don't depend on the result, which is Success here.
    int ErrorCode() const override { return 3; }
    std::string ErrorMessage() const override { return "no fill"; }
    std::string Placement() const override { return Where; }
    std::string CreativeId() const override { return "c1"; }
    std::string AdTypeName() const override { return "interstitial"; }
    std::string MediationName() const override { return Mediation; }
    std::string AdFormatName() const override { return "INTER"; }
    std::string AdNetworkName() const override { return Network; }
    std::string CountryCode() const override { return "DE"; }
    double Revenue() const override { return Value; }
    // There are no impression details, so code that takes these parameters has to check the
    // pointer before using it.
    const ImpressionParameters* GetImpressionParameters() const override { return nullptr; }
};

// One cross-promotion step's parameters.
struct TestCrossPromoParams final : ICrossPromoAdActionParams {
    // Settable per test, but AdTypeName and GetCrossPromoAdType keep reporting a banner whatever
    // is put here.
    AdType Type = AdType::Banner;
    AdType GetAdType() const override { return Type; }
    AdActionResultType ActionResultType() const override { return AdActionResultType::Success; }
    int ErrorCode() const override { return 0; }
    std::string ErrorMessage() const override { return ""; }
    std::string Placement() const override { return "menu"; }
    std::string CreativeId() const override { return "cr7"; }
    std::string AdTypeName() const override { return "crosspromo_banner"; }
    ::QuenloSDK::Module::Advertising::CrossPromoAdType GetCrossPromoAdType() const override {
        return ::QuenloSDK::Module::Advertising::CrossPromoAdType::Banner;
    }
    std::string MediationName() const override { return "CrossPromo"; }
    std::string CreativeName() const override { return "hero video"; }
    std::string AppName() const override { return "Other Game"; }
    // The ampersand separates parameters in a URL query, so code that puts this name into a link
    // has to escape it or the name is cut at "spring".
    std::string CampaignName() const override { return "spring&sale"; }
    std::string PlatformAppId() const override { return "com.example.other"; }
    std::string SourceType() const override { return "local"; }
    int Retry() const override { return 0; }
    int Timeout() const override { return 0; }
};

// The publisher's service as the identifier relay reaches it (bind it to be found).
class RecordingReceiver final : public IAnalyticsIdentifierReceiver {
    ENGINE_RECORD_POLY(RecordingReceiver, void, "Tests.Analytics.RecordingReceiver", "Tests")
    virtual ~RecordingReceiver() = default;
    // Calls are appended in order and repeats are kept, so a test can check how often an
    // identifier was delivered as well as its value.
    void SetAttributionId(const std::string& userId) override { AttributionIds.push_back(userId); }
    void SetCloudId(const std::string& userId) override { CloudIds.push_back(userId); }
    std::vector<std::string> AttributionIds;
    std::vector<std::string> CloudIds;
};
// Marked inline because the definition sits in a header: two test sources of one program including
// it would otherwise define the function twice. Declaring the interface here is what ties the
// receiver to IAnalyticsIdentifierReceiver in the type system.
inline void RecordingReceiver::Describe(::Engine::TypeBuilder<RecordingReceiver>& t) {
    t.Implements<IAnalyticsIdentifierReceiver>();
}

}  // namespace QuenloSDK::Module::Analytics::Testing
