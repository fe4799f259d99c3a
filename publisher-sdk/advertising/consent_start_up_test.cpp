// The privacy module's start-up over the ad-network consent manager, end to end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/asset_database.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/stored_settings.h"
#include "engine/storage/test_temp_dir.h"
#include "publisher-sdk/advertising/ad_network_consent_manager.h"
#include "publisher-sdk/advertising/advertising_types.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/core/sdk_core_types.h"
#include "publisher-sdk/core/sdk_test_modules.h"
#include "publisher-sdk/privacy/privacy_policy_constants.h"
#include "publisher-sdk/privacy/privacy_policy_controller.h"
#include "publisher-sdk/privacy/privacy_policy_module_installer.h"
#include "publisher-sdk/privacy/privacy_types.h"
#include "publisher-sdk/privacy/quenlo_privacy_policy.h"

namespace QuenloSDK::Module::AdNetwork {
namespace {

namespace Core = ::QuenloSDK::Module::Core;
namespace Privacy = ::QuenloSDK::Module::PrivacyPolicy;

// Consent required; the form closes when the test says so.
class RequiredConsentPlatform final : public IUserMessagingPlatform {
public:
    std::string Version() const override { return "t"; }
    // Answers inside the call, as LoadConsentForm does, so the closing of the form is the one step
    // of the consent flow left pending.
    void RequestConsentInfoUpdate(bool, Callback onDone) override { onDone(std::nullopt); }
    ConsentStatus GetConsentStatus() const override { return status; }
    bool IsConsentFormAvailable() const override { return true; }
    void LoadConsentForm(Callback onDone) override { onDone(std::nullopt); }
    // Holding the callback is what marks the form as open: IsShowing() tests it and UserCloses()
    // gives it back.
    void ShowPrivacyOptionsForm(Callback onClosed) override { _onClosed = std::move(onClosed); }
    void Reset() override {}
    bool IsShowing() const { return static_cast<bool>(_onClosed); }
    // Call while IsShowing() holds, since the stored callback is invoked unchecked. The status
    // changes first, so code run by the callback already reads Obtained. The member is emptied
    // before the call because a moved-from callable need not test as empty, and IsShowing() should
    // be false by then.
    void UserCloses() {
        status = ConsentStatus::Obtained;
        auto onClosed = std::move(_onClosed);
        _onClosed = nullptr;
        onClosed(std::nullopt);
    }
    ConsentStatus status = ConsentStatus::Required;

private:
    Callback _onClosed;
};

// Keeps the number of each report in order, so one comparison checks both how many were sent and
// what they carried.
class CountingReceiver final : public ICmpClosedReceiver {
public:
    void SendCmpClosed(const Privacy::ICmpInfo& info) override { nums.push_back(info.Num()); }
    std::vector<int> nums;
};

TEST(ConsentStartUp, FirstRunAcceptsPolicyThenConsentFormThenLaterModulesStart) {
    ::Engine::Testing::TempDir content, data;
    // The journal is shared state; a "start Analytics" entry left by another test would satisfy
    // analyticsStarted() too early.
    Core::Testing::Journal().clear();
    // The settings asset written below names its type in "$type", so registration has to come
    // before it is loaded.
    Core::RegisterTypes();
    Privacy::RegisterTypes();
    RegisterTypes();
    ::Engine::AssetDatabase::SetContentRoot(content.path());
    ::Engine::DataDirectory::Set(data.path());
    ::Engine::Testing::WriteFile(content / "resources/QuenloSDKSettings.asset.json",
                                 R"({"$type": "QuenloSDK.Module.Core.Settings"})");
    auto windowTemplate = ::Engine::GameObject::Create("privacy window template");
    windowTemplate->AddComponent<Privacy::PrivacyPolicyController>();
    Core::Quenlo::Settings()->GetPrivacyPolicySettings()._privacyPolicyTemplate = windowTemplate;

    // The test keeps its own pointers to both fakes, to close the form and read the reports after
    // the locator has been given them.
    auto platform = std::make_shared<RequiredConsentPlatform>();
    auto receiver = std::make_shared<CountingReceiver>();
    auto locator = Core::Quenlo::ServiceLocator();
    locator->Bind<IUserMessagingPlatform>()->FromInstance(platform);
    locator->Bind<ICmpClosedReceiver>()->FromInstance(receiver);
    // The start-up hooks in their phases.
    AdNetworkConfiguration::Configure();
    Privacy::QuenloPrivacyPolicy::Setup();
    Privacy::PrivacyPolicyModuleConfiguration::Configure();
    // Stands for the later modules: its journal entry shows whether start-up got past the consent
    // step.
    locator->AddInstaller(std::make_shared<Core::Testing::AnalyticsModule>());
    int closings = 0;
    Privacy::QuenloPrivacyPolicy::OnConsentFormClosed().Add([&] { ++closings; });
    Core::Quenlo::Initialize();

    // Each step is 0.02 s, so frames(10) advances the loop by 0.2 s.
    auto frames = [](int n) {
        for (int i = 0; i < n; ++i) ::Engine::Step(0.02);
    };
    // Gives an empty reference when no policy window is open, which the test uses to see that
    // Accept() closed it.
    auto window = [] {
        for (const auto& go : ::Engine::SceneRegistry::PersistentScene().GetRootGameObjects())
            if (auto controller = go->GetComponent<Privacy::PrivacyPolicyController>()) return controller;
        return ::Engine::Ref<Privacy::PrivacyPolicyController>{};
    };
    auto analyticsStarted = [] {
        const auto& journal = Core::Testing::Journal();
        return std::find(journal.begin(), journal.end(), "start Analytics") != journal.end();
    };

    frames(10);
    ASSERT_TRUE(window());
    EXPECT_EQ(window()->DescriptionText(), Privacy::PrivacyPolicyController::DefaultTexts().TcfDescription);
    // The two dialogs must not overlap: the consent form waits until the policy has been accepted.
    EXPECT_FALSE(platform->IsShowing());
    window()->Accept();
    frames(10);
    EXPECT_FALSE(window());
    EXPECT_EQ(::Engine::StoredSettings::GetInt(Privacy::PrivacyPolicyConstants::TcfGdprKey), 1);
    ASSERT_TRUE(platform->IsShowing());
    // With the form open, start-up is held: 10 more frames have passed and analytics has still not
    // started.
    EXPECT_FALSE(analyticsStarted());

    platform->UserCloses();
    // No frame is stepped between closing the form and this check, so the event has to be raised
    // within UserCloses().
    EXPECT_EQ(closings, 1);
    frames(20);
    EXPECT_TRUE(analyticsStarted());
    EXPECT_TRUE(Core::Quenlo::IsInitialized());
    // A single element rules out a repeated report. It carries number 0, while FormNumber()
    // already stands at 1 afterwards.
    EXPECT_EQ(receiver->nums, std::vector<int>{0});  // sent once analytics had started
    EXPECT_EQ(AdNetworkConsentManager::FormNumber(), 1);
    ::Engine::DataDirectory::Set("");
}

}  // namespace
}  // namespace QuenloSDK::Module::AdNetwork
