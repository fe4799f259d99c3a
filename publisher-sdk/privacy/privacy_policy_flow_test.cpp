/*
 * Runs the privacy step of start-up from end to end on temporary storage: which text the window
 * shows, what an acceptance stores and when later modules may start. A test prepares stored keys
 * or a fake consent manager, calls StartSdk, steps frames and acts through the window's controller
 * in place of a user. The fakes and the analytics module write to one shared journal, so its order
 * shows the order of events; Boot clears it together with the captured logs. Restart repeats the
 * boot over the same files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/asset_database.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/stored_settings.h"
#include "engine/storage/test_temp_dir.h"
#include "publisher-sdk/core/init_observer.h"
#include "publisher-sdk/core/sdk_core_types.h"
#include "publisher-sdk/privacy/privacy_policy_constants.h"
#include "publisher-sdk/privacy/privacy_policy_controller.h"
#include "publisher-sdk/privacy/privacy_policy_module_installer.h"
#include "publisher-sdk/privacy/privacy_policy_service.h"
#include "publisher-sdk/privacy/privacy_test_support.h"
#include "publisher-sdk/privacy/privacy_types.h"
#include "publisher-sdk/privacy/quenlo_privacy_policy.h"

namespace QuenloSDK::Module::PrivacyPolicy {
namespace {

namespace Core = ::QuenloSDK::Module::Core;
using ::testing::Contains;
using ::testing::ElementsAre;
using Testing::FakeConsentManager;
using Testing::Journal;
using ::testing::Not;

constexpr const char* PolicyLink = "https://example.org/privacy";
constexpr const char* TermsLink = "https://example.org/terms";

// Boots the SDK with the privacy module and a later test module (Analytics) that journals its start.
class PrivacyFlowTest : public ::testing::Test {
protected:
    void SetUp() override { Boot(); }
    void TearDown() override { ::Engine::DataDirectory::Set(""); }

    // One run of the application over the same stored data.
    void Boot() {
        Core::RegisterTypes();
        RegisterTypes();
        ::Engine::AssetDatabase::SetContentRoot(_content.path());
        ::Engine::DataDirectory::Set(_data.path());
        ::Engine::Debug::ClearCaptured();
        Journal().clear();
        ::Engine::Testing::WriteFile(_content / "resources/QuenloSDKSettings.asset.json",
                                     std::string(R"({"$type": "QuenloSDK.Module.Core.Settings",
              "_loggingSettings": {"_releaseBuildLogLevel": "Info"},
              "_privacyPolicySettings": {"_androidPrivacyPolicyLink": ")") +
                                         PolicyLink + R"(", "_androidTermsLink": ")" + TermsLink + R"("}})");
        // The template carries a controller but no layouts, so Refresh finds no view to show, and
        // the tests call Accept and the link methods directly.
        _template = ::Engine::GameObject::Create("privacy window template");
        _template->AddComponent<PrivacyPolicyController>();
        // Settings are touched only after the content root is set and the file is written, as the
        // two links come from that file.
        Core::Quenlo::Settings()->GetPrivacyPolicySettings()._privacyPolicyTemplate = _template;
    }
    // What a restart does: every static state dropped, the stored files kept.
    void Restart() {
        ::Engine::Statics::ResetAll();
        // Must follow the reset, because Boot puts back what was dropped: registered types,
        // folders and settings. The TempDir members live on in the fixture, which keeps the stored
        // keys.
        Boot();
    }
    void StartSdk(std::shared_ptr<FakeConsentManager> consentManager = nullptr) {
        // Bound before Initialize, so that the manager can already be resolved when start-up runs.
        if (consentManager)
            Core::Quenlo::ServiceLocator()->Bind<IConsentManager>()->FromInstance(consentManager);
        PrivacyPolicyModuleConfiguration::Configure();
        // Added after the privacy module as a probe: its journal entry shows that start-up got
        // past the privacy step.
        Core::Quenlo::ServiceLocator()->AddInstaller(std::make_shared<Core::Testing::AnalyticsModule>());
        // Only begins start-up; the tests drive it on with Frames.
        Core::Quenlo::Initialize();
    }
    static void Frames(int n) {
        // Each step is 0.02 s, so 20 frames make 0.4 s of engine time.
        for (int i = 0; i < n; ++i) ::Engine::Step(0.02);
    }
    // The open privacy window (the clone kept across scene loads), or none.
    static ::Engine::Ref<PrivacyPolicyController> Window() {
        // The template is not among these root objects, so finding a controller here means that a
        // window is open.
        for (const auto& go : ::Engine::SceneRegistry::PersistentScene().GetRootGameObjects())
            if (auto controller = go->GetComponent<PrivacyPolicyController>()) return controller;
        return {};
    }
    // Asks whether the key exists, whatever its value, so a stored 0 would count as well.
    static bool Stored(const char* key) { return ::Engine::StoredSettings::HasKey(key); }
    static bool AnalyticsStarted() {
        return std::find(Journal().begin(), Journal().end(), "start Analytics") != Journal().end();
    }
    static std::vector<std::string> Logs() {
        return ::Engine::Debug::CapturedMessages(::Engine::LogType::Log);
    }

    ::Engine::Testing::TempDir _content;
    ::Engine::Testing::TempDir _data;
    ::Engine::Ref<::Engine::GameObject> _template;
};

TEST_F(PrivacyFlowTest, FirstRunHoldsLaterModulesUntilAcceptedAndStoresOnlyThePolicyKey) {
    StartSdk();
    Frames(20);
    auto window = Window();
    ASSERT_TRUE(window);
    // Twenty frames have passed without a tap: start-up is held at the window, and the module
    // behind it has not run.
    EXPECT_FALSE(AnalyticsStarted());
    EXPECT_FALSE(Core::Quenlo::IsInitialized());
    EXPECT_THAT(Logs(), Contains("Quenlo:I: Request GDPR"));
    EXPECT_EQ(window->DescriptionText(), PrivacyPolicyController::DefaultTexts().DefaultDescription);
    EXPECT_EQ(window->Texts().Header, "Thanks for choosing this game");

    window->OpenPrivacyPolicyLink();  // a link tap does not accept
    Frames(3);
    EXPECT_TRUE(Window());
    EXPECT_FALSE(Stored(PrivacyPolicyConstants::GdprKey));

    window->Accept();
    Frames(20);
    EXPECT_FALSE(Window());
    EXPECT_TRUE(AnalyticsStarted());
    EXPECT_TRUE(Core::Quenlo::IsInitialized());
    EXPECT_EQ(::Engine::StoredSettings::GetInt(PrivacyPolicyConstants::GdprKey), 1);
    // No consent manager is bound, so Accept finds the consent platform not needed and leaves its
    // key unwritten.
    EXPECT_FALSE(Stored(PrivacyPolicyConstants::TcfGdprKey));

    // ModuleInfos is reached through the concrete observer, hence the cast; if another
    // implementation were bound, the result would be null and the assertion would stop the test
    // before it is used.
    auto observer = std::dynamic_pointer_cast<Core::InitObserver>(
        Core::Quenlo::ServiceLocator()->Resolve<Core::IInitObserver>());
    ASSERT_TRUE(observer);
    const auto& records = observer->ModuleInfos().at(Core::ModuleType::PrivacyPolicy).Records;
    // The module leaves exactly one record, marked as depending on the user, whose tap ends the
    // wait.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Name, "user_gdpr_time");
    EXPECT_TRUE(records[0].IsUserDependent);
}

TEST_F(PrivacyFlowTest, AcceptanceSurvivesARestartAndTheWindowIsNotShownAgain) {
    StartSdk();
    Frames(5);
    ASSERT_TRUE(Window());
    Window()->Accept();
    Frames(20);
    ASSERT_TRUE(Core::Quenlo::IsInitialized());

    Restart();
    StartSdk();
    // Looks for the window before each frame, so one that opened and closed again during start-up
    // is caught too; a single check after the loop would miss it.
    for (int i = 0; i < 20 && !Core::Quenlo::IsInitialized(); ++i) {
        EXPECT_FALSE(Window());
        Frames(1);
    }
    EXPECT_TRUE(Core::Quenlo::IsInitialized());
    EXPECT_TRUE(AnalyticsStarted());
    // Boot cleared the captured logs, so the request line of the first run cannot be found here.
    EXPECT_THAT(Logs(), Not(Contains("Quenlo:I: Request GDPR")));
}

TEST_F(PrivacyFlowTest, ConsentPlatformUserAcceptsBothThenGetsTheInitialFormBeforeLaterModules) {
    // With these arguments the consent platform applies and the form stays open until CloseForm is
    // called.
    auto consent = std::make_shared<FakeConsentManager>(true, true);
    StartSdk(consent);
    Frames(10);
    auto window = Window();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->DescriptionText(), PrivacyPolicyController::DefaultTexts().TcfDescription);
    // The form is loaded while the window is still open, but it is not shown until the policy has
    // been accepted.
    EXPECT_THAT(Journal(), Contains("consent load"));
    EXPECT_THAT(Journal(), Not(Contains("consent initial form")));

    window->Accept();
    Frames(10);
    // One tap stores both keys, as Accept makes its second call when the consent platform applies.
    EXPECT_EQ(::Engine::StoredSettings::GetInt(PrivacyPolicyConstants::GdprKey), 1);
    EXPECT_EQ(::Engine::StoredSettings::GetInt(PrivacyPolicyConstants::TcfGdprKey), 1);
    EXPECT_FALSE(Window());
    EXPECT_TRUE(consent->IsFormOpen());
    // The open form holds start-up just as the window did.
    EXPECT_FALSE(AnalyticsStarted());

    consent->CloseForm();
    Frames(10);
    EXPECT_TRUE(AnalyticsStarted());
    EXPECT_TRUE(Core::Quenlo::IsInitialized());
    // Consent status first, the window next, the initial form last, then later modules.
    auto at = [](const std::string& entry) {
        // Gives the entry's index, or the journal's size if it is absent. A missing status or form
        // entry therefore fails one of the comparisons below.
        return std::find(Journal().begin(), Journal().end(), entry) - Journal().begin();
    };
    EXPECT_LT(at("consent init"), at("consent initial form"));
    EXPECT_LT(at("consent initial form"), at("start Analytics"));
}

TEST_F(PrivacyFlowTest, EarlierAcceptanceIsAskedAgainOnceTheConsentPlatformApplies) {
    ::Engine::StoredSettings::SetInt(PrivacyPolicyConstants::GdprKey, 1);
    // Only the policy key is stored, so the policy counts as accepted while the consent platform's
    // own acceptance is still missing.
    auto consent = std::make_shared<FakeConsentManager>(true, false);
    StartSdk(consent);
    Frames(10);
    auto window = Window();
    ASSERT_TRUE(window);
    // The policy was accepted before, which selects this text over the one for a first acceptance.
    EXPECT_EQ(window->DescriptionText(), PrivacyPolicyController::DefaultTexts().DefaultToTcfDescription);
    window->Accept();
    Frames(10);
    EXPECT_EQ(::Engine::StoredSettings::GetInt(PrivacyPolicyConstants::TcfGdprKey), 1);
    EXPECT_TRUE(Core::Quenlo::IsInitialized());
}

TEST_F(PrivacyFlowTest, LaterRunWithConsentManagerSkipsTheWindowButStillAsksTheManager) {
    ::Engine::StoredSettings::SetInt(PrivacyPolicyConstants::GdprKey, 1);
    ::Engine::StoredSettings::SetInt(PrivacyPolicyConstants::TcfGdprKey, 7);  // any non-zero counts
    auto consent = std::make_shared<FakeConsentManager>(true, false);
    StartSdk(consent);
    Frames(20);
    EXPECT_TRUE(Core::Quenlo::IsInitialized());
    EXPECT_THAT(Journal(), Contains("consent init"));
    EXPECT_THAT(Journal(), Contains("consent initial form"));
    // The window itself is not looked for during the run; the absence of its request line stands
    // in for that check.
    EXPECT_THAT(Logs(), Not(Contains("Quenlo:I: Request GDPR")));
}

TEST_F(PrivacyFlowTest, TemplateWithoutWindowComponentIsReportedAndLeavesThePolicyNotAccepted) {
    // Replaces the template set by Boot with an object that has no controller, so no window can be
    // found on it.
    Core::Quenlo::Settings()->GetPrivacyPolicySettings()._privacyPolicyTemplate =
        ::Engine::GameObject::Create("bare");
    StartSdk();
    Frames(20);
    // Later modules (analytics, ads) do not start as if the policy had been accepted.
    EXPECT_FALSE(Core::Quenlo::IsInitialized());
    EXPECT_FALSE(AnalyticsStarted());
    EXPECT_FALSE(Stored(PrivacyPolicyConstants::GdprKey));
    EXPECT_THAT(::Engine::Debug::CapturedMessages(::Engine::LogType::Error),
                Contains(std::string("Quenlo:E: ") + PrivacyPolicyService::MissingWindowMessage));
    // An acceptance from elsewhere (the game's own privacy screen) still lets start-up go on.
    Core::Quenlo::ServiceLocator()->Resolve<IPrivacyPolicyService>()->AcceptPrivacyPolicy();
    // The wait is for the acceptance and not for a window, so the call to the service is enough to
    // release it.
    Frames(10);
    EXPECT_TRUE(AnalyticsStarted());
}

TEST_F(PrivacyFlowTest, FacadeForwardsToTheManagerAndServiceAndRelaysFormClosings) {
    // Before anything is bound every operation is a no-op, and the lookups are retried later.
    EXPECT_FALSE(QuenloPrivacyPolicy::IsConsentFormAvailable());
    // Neither the manager nor the service is bound yet; the empty journal below shows that none of
    // these calls reached a target.
    QuenloPrivacyPolicy::ShowUpdateConsentForm();
    QuenloPrivacyPolicy::ResetConsentFormStatus();
    QuenloPrivacyPolicy::ShowPrivacyPolicy();
    QuenloPrivacyPolicy::ShowTermsOfUse();
    EXPECT_TRUE(Journal().empty());

    Core::Quenlo::ServiceLocator()->Bind<Core::IWebPresenter>()->FromInstance(
        std::make_shared<Testing::RecordingWebPresenter>());
    ::Engine::StoredSettings::SetInt(PrivacyPolicyConstants::GdprKey, 1);
    // Set up and subscribed before StartSdk binds the manager, so the relay has to attach to it
    // later.
    QuenloPrivacyPolicy::Setup();
    int closings = 0;
    QuenloPrivacyPolicy::OnConsentFormClosed().Add([&] { ++closings; });
    // The consent platform does not apply and the policy is already accepted, so no window stands
    // in the way, yet the initial form is still shown.
    auto consent = std::make_shared<FakeConsentManager>(false, true);
    StartSdk(consent);
    Frames(5);
    ASSERT_TRUE(consent->IsFormOpen());
    consent->CloseForm();
    // No frame runs between CloseForm and this check, so the closing must be relayed within the
    // call itself.
    EXPECT_EQ(closings, 1);
    EXPECT_THAT(Logs(), Contains("Quenlo:I: CMP form closed."));
    Frames(10);
    EXPECT_TRUE(Core::Quenlo::IsInitialized());

    // Cleared because ElementsAre demands exactly the listed entries in order, and start-up has
    // already written some of its own.
    Journal().clear();
    QuenloPrivacyPolicy::ShowUpdateConsentForm();
    QuenloPrivacyPolicy::ResetConsentFormStatus();
    QuenloPrivacyPolicy::ShowPrivacyPolicy();
    QuenloPrivacyPolicy::ShowTermsOfUse();
    EXPECT_THAT(Journal(), ElementsAre("consent update form", "consent reset",
                                       std::string("web ") + PolicyLink, std::string("web ") + TermsLink));
}

TEST_F(PrivacyFlowTest, RegisteredTextsAreFilledOrBoundAndReachTheWindow) {
    auto texts = PrivacyPolicyController::DefaultTexts();
    texts.Header = "Hallo";
    PrivacyPolicyExtensions::SetPrivacyPolicyTexts(Core::Quenlo::Configuration(), texts);
    // The first call finds nothing registered and binds an object; the second writes into that
    // same object, so holders of the pointer see the change.
    auto bound = Core::Quenlo::ServiceLocator()->Resolve<Core::PrivacyPolicyTexts>();
    ASSERT_TRUE(bound);
    texts.Header = "Bonjour";
    PrivacyPolicyExtensions::SetPrivacyPolicyTexts(Core::Quenlo::Configuration(), texts);
    EXPECT_EQ(Core::Quenlo::ServiceLocator()->Resolve<Core::PrivacyPolicyTexts>(), bound);  // filled in place
    EXPECT_EQ(bound->Header, "Bonjour");

    StartSdk();
    Frames(5);
    ASSERT_TRUE(Window());
    // The controller copies the texts in Awake, which runs after both calls, so it gets the latest
    // header.
    EXPECT_EQ(Window()->Texts().Header, "Bonjour");
}

}  // namespace
}  // namespace QuenloSDK::Module::PrivacyPolicy
