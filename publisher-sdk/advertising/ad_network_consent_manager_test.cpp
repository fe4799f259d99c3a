/*
 * Exercises the consent manager through IConsentManager, with FakePlatform giving the outside
 * answers and RecordingReceiver collecting the records meant for analytics. SetUp boots the
 * container and resolves the manager; a test then binds its platform, starts routines through Run
 * and moves time on with Frames. A shown form stays open until the test calls UserCloses, so both
 * the waiting and the closed state can be checked. The platform has to be bound before the manager
 * first uses it, because the manager keeps the one it finds.
 */
#include "publisher-sdk/advertising/ad_network_consent_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/asset_database.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/time.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/shared_preferences.h"
#include "engine/storage/stored_settings.h"
#include "engine/storage/test_temp_dir.h"
#include "publisher-sdk/advertising/advertising_types.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/core/routine_runner.h"
#include "publisher-sdk/core/sdk_core_types.h"
#include "publisher-sdk/core/sdk_test_modules.h"
#include "publisher-sdk/privacy/privacy_types.h"

namespace QuenloSDK::Module::AdNetwork {
namespace {

namespace Core = ::QuenloSDK::Module::Core;
using PrivacyPolicy::ICmpInfo;
using ::testing::Contains;
using ::testing::ElementsAre;

// A user-messaging SDK whose answers the test gives.
class FakePlatform final : public IUserMessagingPlatform {
public:
    explicit FakePlatform(ConsentStatus status) : _status(status) {}
    std::string Version() const override { return "9.9"; }
    void RequestConsentInfoUpdate(bool underAge, Callback onDone) override {
        ++infoRequests;
        underAgeTag = underAge;
        // Answers inside the call, which covers a platform that replies before the manager has
        // begun to wait.
        onDone(std::nullopt);
    }
    ConsentStatus GetConsentStatus() const override { return _status; }
    bool IsConsentFormAvailable() const override { return formExists; }
    // Has three outcomes: deferLoads keeps the callback for FinishLoad, formExists gives success
    // at once, and otherwise the load fails with code 3.
    void LoadConsentForm(Callback onDone) override {
        ++loads;
        if (deferLoads) {
            _pendingLoad = std::move(onDone);
            return;
        }
        if (formExists)
            onDone(std::nullopt);
        else
            onDone(FormError{3, "no fill"});
    }
    void ShowPrivacyOptionsForm(Callback onClosed) override {
        ++shows;
        shownAt = ::Engine::Time::realtimeSinceStartup();
        _onClosed = std::move(onClosed);
    }
    void Reset() override { ++resets; }

    bool IsShowing() const { return static_cast<bool>(_onClosed); }
    // The deferred load answers now (a later frame than the request).
    void FinishLoad() {
        // Moved out before the call, so a second FinishLoad does nothing and a load started from
        // the callback can store its own.
        auto onDone = std::move(_pendingLoad);
        _pendingLoad = nullptr;
        if (onDone) onDone(std::nullopt);
    }
    bool deferLoads = false;
    void UserCloses(ConsentStatus after, std::optional<FormError> error = std::nullopt) {
        // The status changes before the callback runs because the manager reads it while handling
        // the closing. Call this only while a form is showing: an empty std::function throws when
        // called.
        _status = after;
        auto onClosed = std::move(_onClosed);
        _onClosed = nullptr;
        onClosed(error);
    }

    bool formExists = true;
    // Starts as true, so finding it false proves that the manager passed false and did not just
    // leave it untouched.
    bool underAgeTag = true;
    float shownAt = 0;
    int infoRequests = 0, loads = 0, shows = 0, resets = 0;

private:
    ConsentStatus _status;
    Callback _onClosed;
    Callback _pendingLoad;
};

struct Received {
    int Num;
    std::string Tcf;
    float Time;
};

class RecordingReceiver final : public ICmpClosedReceiver {
public:
    void SendCmpClosed(const ICmpInfo& info) override {
        records.push_back({info.Num(), info.TcfString(), info.Time()});
    }
    std::vector<Received> records;
};

class ConsentManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Boot(); }
    void TearDown() override { ::Engine::DataDirectory::Set(""); }
    // Some tests call this again after Statics::ResetAll to act out a new run. The temp folders
    // belong to the fixture, so stored settings survive while the receiver and manager are
    // replaced.
    void Boot() {
        Core::RegisterTypes();
        PrivacyPolicy::RegisterTypes();
        RegisterTypes();
        ::Engine::AssetDatabase::SetContentRoot(_content.path());
        ::Engine::DataDirectory::Set(_data.path());
        ::Engine::Debug::ClearCaptured();
        receiver = std::make_shared<RecordingReceiver>();
        Core::Quenlo::ServiceLocator()->Bind<ICmpClosedReceiver>()->FromInstance(receiver);
        Core::Quenlo::Instance();  // the routine runner
        AdNetworkConfiguration::Configure();
        // Resolving makes the manager but does not yet look for a platform, so UsePlatform can
        // still follow.
        manager = Core::Quenlo::ServiceLocator()->Resolve<PrivacyPolicy::IConsentManager>();
    }
    std::shared_ptr<FakePlatform> UsePlatform(ConsentStatus status) {
        auto platform = std::make_shared<FakePlatform>(status);
        Core::Quenlo::ServiceLocator()->Bind<IUserMessagingPlatform>()->FromInstance(platform);
        return platform;
    }
    ::Engine::RoutineHandle Run(::Engine::Routine routine) {
        return Core::Quenlo::ServiceLocator()->Resolve<Core::IRoutineRunner>()->Run(std::move(routine));
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) ::Engine::Step(0.1);
    }
    // Starts the SDK with a test analytics module and waits for it.
    static void StartAnalytics() {
        Core::Quenlo::ServiceLocator()->AddInstaller(std::make_shared<Core::Testing::AnalyticsModule>());
        Core::Quenlo::Initialize();
        // Takes at most 30 steps of 0.02, 0.6 in total, so a start that hangs fails the check
        // below instead of looping forever. A failed ASSERT leaves only this helper, and the
        // calling test goes on.
        for (int i = 0; i < 30 && !Core::Quenlo::IsInitialized(); ++i) ::Engine::Step(0.02);
        ASSERT_TRUE(Core::Quenlo::IsInitialized());
    }

    ::Engine::Testing::TempDir _content;
    ::Engine::Testing::TempDir _data;
    std::shared_ptr<RecordingReceiver> receiver;
    std::shared_ptr<PrivacyPolicy::IConsentManager> manager;
};

TEST_F(ConsentManagerTest, StatusDecidesRequirementMutabilityAndWhetherTheInitialFormShows) {
    struct Case {
        ConsentStatus status;
        bool required, mutableConsent, initialFormShown;
    };
    const Case cases[] = {
        {ConsentStatus::Unknown, false, false, false},
        {ConsentStatus::NotRequired, false, false, false},
        {ConsentStatus::Required, true, true, true},
        {ConsentStatus::Obtained, false, true, false},  // counts as passed
    };
    // Each status gets a fresh boot, since a manager would keep the platform and the passed flag
    // of the previous case.
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.status));
        ::Engine::Statics::ResetAll();
        Boot();
        auto platform = UsePlatform(c.status);
        auto init = Run(manager->Initialize());
        Frames(2);
        ASSERT_TRUE(init.IsFinished());
        EXPECT_FALSE(platform->underAgeTag);
        EXPECT_EQ(manager->IsUserConsentRequired(), c.required);
        EXPECT_EQ(manager->IsUserConsentMutable(), c.mutableConsent);
        auto show = Run(manager->ShowInitialConsentForm());
        Frames(2);
        EXPECT_EQ(platform->IsShowing(), c.initialFormShown);
        // Required keeps the routine waiting because nobody closes the form; the other three
        // statuses return at the first check, which is why no load is counted for them.
        EXPECT_EQ(show.IsFinished(), !c.initialFormShown);
        if (!c.initialFormShown) {
            EXPECT_EQ(platform->loads, 0);
        }
    }
}

TEST_F(ConsentManagerTest, InitialFormWaitsForTheBackgroundLoadStillRunningAndThenShows) {
    auto platform = UsePlatform(ConsentStatus::Required);
    // Keeps the load open, so the initial form routine finds _isConsentFormLoading set and must
    // wait for it.
    platform->deferLoads = true;
    Run(manager->Initialize());
    Frames(2);
    Run(manager->LoadConsentForm());  // the flow's background load
    auto show = Run(manager->ShowInitialConsentForm());
    Frames(3);
    EXPECT_FALSE(platform->IsShowing());
    EXPECT_FALSE(show.IsFinished());
    platform->FinishLoad();
    Frames(2);
    EXPECT_TRUE(platform->IsShowing());
    // A count of one shows that the background load's result was used and no second load was
    // requested.
    EXPECT_EQ(platform->loads, 1);
    platform->UserCloses(ConsentStatus::Obtained);
    Frames(2);
    EXPECT_TRUE(show.IsFinished());
}

TEST_F(ConsentManagerTest, AnUnknownStatusIsNotKnown) {
    auto known = std::dynamic_pointer_cast<PrivacyPolicy::IConsentStatusKnowledge>(manager);
    ASSERT_TRUE(known);
    UsePlatform(ConsentStatus::Unknown);
    Run(manager->Initialize());
    Frames(2);
    EXPECT_FALSE(known->IsConsentStatusKnown());
    EXPECT_FALSE(manager->IsUserConsentMutable());
}

TEST_F(ConsentManagerTest, InitialFormWaitsForClosingThenCountsItAndSendsItsRecord) {
    auto platform = UsePlatform(ConsentStatus::Required);
    ::Engine::SharedPreferences::SetString(PrivacyPolicy::CmpInfo::TcfStringKey, "CP-tcf");
    // Analytics is up before the form closes, so the record goes straight out instead of waiting
    // in the queue.
    StartAnalytics();
    int showed = 0, closed = 0;
    manager->OnConsentFormShowed().Add([&] { ++showed; });
    manager->OnConsentFormClosed().Add([&] { ++closed; });
    Run(manager->Initialize());
    auto show = Run(manager->ShowInitialConsentForm());
    Frames(10);
    EXPECT_FALSE(show.IsFinished());
    EXPECT_EQ(showed, 1);
    ASSERT_TRUE(platform->IsShowing());

    // Read just before the closing, with no frame in between, so the record's own time can match
    // it within 1e-4.
    const float openFor = ::Engine::Time::realtimeSinceStartup() - platform->shownAt;
    ASSERT_GT(openFor, 0.5f);
    platform->UserCloses(ConsentStatus::Obtained);
    Frames(2);
    EXPECT_TRUE(show.IsFinished());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(::Engine::StoredSettings::GetInt(AdNetworkConsentManager::FormNumberKey), 1);
    ASSERT_EQ(receiver->records.size(), 1u);
    // The record carries the number read when the form opened, 0, while the stored count has moved
    // on to 1.
    EXPECT_EQ(receiver->records[0].Num, 0);
    EXPECT_EQ(receiver->records[0].Tcf, "CP-tcf");
    EXPECT_NEAR(receiver->records[0].Time, openFor, 1e-4f);
}

TEST_F(ConsentManagerTest, FormsClosedBeforeAnalyticsStartsAreSentInOrderWhenItDoes) {
    auto platform = UsePlatform(ConsentStatus::Required);
    Run(manager->Initialize());
    Run(manager->ShowInitialConsentForm());
    Frames(2);
    // Record 0 is queued and the count becomes 1, so the update form that follows takes number 1.
    platform->UserCloses(ConsentStatus::Obtained);
    manager->TryShowUpdateConsentForm();
    Frames(2);
    ASSERT_TRUE(platform->IsShowing());
    platform->UserCloses(ConsentStatus::Obtained);
    EXPECT_TRUE(receiver->records.empty());

    StartAnalytics();
    ASSERT_EQ(receiver->records.size(), 2u);
    EXPECT_EQ(receiver->records[0].Num, 0);
    EXPECT_EQ(receiver->records[1].Num, 1);
}

TEST_F(ConsentManagerTest, FormCountPersistsAcrossRuns) {
    auto platform = UsePlatform(ConsentStatus::Obtained);
    StartAnalytics();
    Run(manager->Initialize());
    Frames(1);
    manager->TryShowUpdateConsentForm();
    Frames(2);
    platform->UserCloses(ConsentStatus::Obtained);
    EXPECT_EQ(AdNetworkConsentManager::FormNumber(), 1);

    ::Engine::Statics::ResetAll();
    // The data folder is the same, so the second run reads the count of 1 left by the first; the
    // receiver is new and holds only this run's record.
    Boot();
    platform = UsePlatform(ConsentStatus::Obtained);
    StartAnalytics();
    Run(manager->Initialize());
    Frames(1);
    manager->TryShowUpdateConsentForm();
    Frames(2);
    platform->UserCloses(ConsentStatus::Obtained);
    ASSERT_EQ(receiver->records.size(), 1u);
    EXPECT_EQ(receiver->records[0].Num, 1);
    EXPECT_EQ(AdNetworkConsentManager::FormNumber(), 2);
}

TEST_F(ConsentManagerTest, UpdateRequestsShowOneFormAtATimeAndRecoverWhenNoneCanLoad) {
    auto platform = UsePlatform(ConsentStatus::Obtained);
    Run(manager->Initialize());
    Frames(1);
    manager->TryShowUpdateConsentForm();
    // Comes while the first request still holds the showing flag, so its routine returns at once
    // and a single form is shown.
    manager->TryShowUpdateConsentForm();
    Frames(3);
    EXPECT_EQ(platform->shows, 1);
    platform->UserCloses(ConsentStatus::Obtained, FormError{7, "dismissed"});
    EXPECT_EQ(AdNetworkConsentManager::FormNumber(), 0);  // an errored closing sends and counts nothing
    EXPECT_THAT(
        ::Engine::Debug::CapturedMessages(::Engine::LogType::Error),
        Contains("Quenlo:E: AdNetworkConsentManager: OnCloseUpdateConsentForm: Code: 7 Message: dismissed"));

    // _hasConsentForm is still true from the earlier load, so it is the platform's answer that
    // stops the next request.
    platform->formExists = false;
    manager->TryShowUpdateConsentForm();
    Frames(3);
    EXPECT_EQ(platform->shows, 1);
    platform->formExists = true;
    manager->TryShowUpdateConsentForm();
    Frames(3);
    EXPECT_EQ(platform->shows, 2);  // the failed request did not leave the flag set
}

TEST_F(ConsentManagerTest, RequiredButUnloadableFormIsSkippedAndResetReachesThePlatform) {
    auto platform = UsePlatform(ConsentStatus::Required);
    // Required passes the first check, but the load fails, so the routine ends without a form
    // instead of waiting for a closing that cannot come.
    platform->formExists = false;
    Run(manager->Initialize());
    auto show = Run(manager->ShowInitialConsentForm());
    Frames(3);
    EXPECT_TRUE(show.IsFinished());
    EXPECT_EQ(platform->shows, 0);
    EXPECT_EQ(manager->PluginVersion(), "9.9");
    manager->ResetConsentStatus();
    EXPECT_EQ(platform->resets, 1);
}

TEST_F(ConsentManagerTest, WithoutAnOutsideSdkConsentIsNotRequired) {
    // With no UsePlatform call, the manager falls back to UnavailableUserMessagingPlatform.
    auto init = Run(manager->Initialize());
    Frames(1);
    EXPECT_TRUE(init.IsFinished());
    EXPECT_FALSE(manager->IsUserConsentMutable());
    EXPECT_FALSE(manager->IsConsentFormAvailable());
    // Checked with no frame stepped: the routine has to end at its first status check, before any
    // wait.
    EXPECT_TRUE(Run(manager->ShowInitialConsentForm()).IsFinished());
}

}  // namespace
}  // namespace QuenloSDK::Module::AdNetwork
