/*
 * Tests the analytics module at two levels. Some tests give a family object a Recorder and compare
 * the names and parameters that reach it; others start the SDK, advance it with Frames and read
 * AnalyticsSink and the logs. Work that finishes later shows up only after further frames, so the
 * number of frames between a call and its check is part of the test. Restart begins a new run in
 * which stored settings are still readable, and objects made before it are replaced by hand where
 * a test needs fresh ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/waits.h"
#include "engine/storage/stored_settings.h"
#include "publisher-sdk/analytics/analytics_families.h"
#include "publisher-sdk/analytics/analytics_game.h"
#include "publisher-sdk/analytics/analytics_mediation_ads.h"
#include "publisher-sdk/analytics/analytics_test_support.h"
#include "publisher-sdk/analytics/analytics_user.h"
#include "publisher-sdk/anr-checker/ianr_checker.h"
#include "publisher-sdk/core/iservice_locator.h"

namespace QuenloSDK::Module::Analytics {
namespace {

namespace Core = ::QuenloSDK::Module::Core;
using ::Engine::Boxed;
using ::QuenloSDK::Module::Advertising::AdActionResultType;
using ::QuenloSDK::Module::Advertising::ImpressionParameters;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// An analytics service that records what passes its gate.
class Recorder final : public AbstractAnalyticsService {
    ENGINE_RECORD_POLY(Recorder, AbstractAnalyticsService, "Tests.Analytics.Recorder", "Tests")

public:
    std::string ServiceName() const override { return "Recorder"; }
    // Grows in step with `parameters`: the same index in both vectors describes one event.
    std::vector<std::string> names;
    std::vector<Properties> parameters;
    // Null by default, so a Recorder without a filter takes every non-blank name.
    std::shared_ptr<IEventFilter> filter;

protected:
    const IEventFilter* EventFilter() const override { return filter.get(); }
    void SendEventToService(const std::string& eventName, const Properties* properties, bool) override {
        names.push_back(eventName);
        // The properties are copied because callers pass pointers to locals. A null pointer
        // becomes an empty entry, which keeps the two vectors the same length.
        parameters.push_back(properties ? *properties : Properties{});
    }
};
void Recorder::Describe(::Engine::TypeBuilder<Recorder>&) {}

class BlockList final : public IEventFilter {
public:
    explicit BlockList(std::vector<std::string> blocked) : _blocked(std::move(blocked)) {}
    // Compares whole names and respects case, so blocking "a" leaves "ab" and "A" alone.
    bool CanSendEvent(const std::string& name) const override {
        return std::find(_blocked.begin(), _blocked.end(), name) == _blocked.end();
    }
    // Keeps the constructor's order, which the expected "a; b;" log text relies on.
    std::vector<std::string> GetBlockedEvents() const override { return _blocked; }

private:
    std::vector<std::string> _blocked;
};

// Every fifth level up to 20, wins only, the stored highest win respected unless legacy.
class EveryFifthWin final : public AbstractAnalyticsGame {
public:
    using AbstractAnalyticsGame::AbstractAnalyticsGame;

protected:
    // With losses switched off, a failed level must leave no trace on this family's recorder,
    // while the standard family reports it.
    bool IsSendFailedLevelEventsEnabled() const override { return false; }
    std::string LevelStartEventName() const override { return ""; }
    std::string LevelCompleteEventName() const override { return "af_level_achieved"; }
    std::string LevelFailEventName() const override { return ""; }
    int NotifyEveryNEvent() const override { return 5; }
    int MaxNotifyLevel() const override { return 20; }
    // The level becomes part of the name: a win at level 10 is recorded as "af_level_achieved10",
    // so the name alone tells the tests which level got through.
    std::string GetLevelCompleteEventName(int level, bool) const override {
        return "af_level_achieved" + std::to_string(level);
    }
};

// A changeable ad action. Tests alter `type`, `result` or `impression` between calls on the same
// object, while the remaining answers stay fixed whatever the result is.
struct Params final : IMediationAdActionParams {
    AdType type = AdType::Interstitial;
    AdActionResultType result = AdActionResultType::Unknown;
    std::string placement = "end_level";
    std::optional<ImpressionParameters> impression;
    AdType GetAdType() const override { return type; }
    AdActionResultType ActionResultType() const override { return result; }
    int ErrorCode() const override { return 3; }
    std::string ErrorMessage() const override { return "no fill"; }
    std::string Placement() const override { return placement; }
    std::string CreativeId() const override { return "c1"; }
    std::string AdTypeName() const override { return "interstitial"; }
    std::string MediationName() const override { return "LocalMediation"; }
    std::string AdFormatName() const override { return "INTER"; }
    std::string AdNetworkName() const override { return "net"; }
    std::string CountryCode() const override { return "DE"; }
    double Revenue() const override { return 0.5; }
    // Points into this object, or is null when no impression was set. The pointer holds as long as
    // the Params lives and `impression` isn't reset.
    const ImpressionParameters* GetImpressionParameters() const override {
        return impression ? &*impression : nullptr;
    }
};

int IntOf(const Properties& p, const std::string& key) {
    return static_cast<int>(p.At(key).Get<int>());
}

class AnalyticsModuleTest : public Testing::AnalyticsFixture {};

TEST_F(AnalyticsModuleTest,
       ReportsReachOnlyServicesThatHaveStartedAndDeviceInfoGoesOutOnceAfterTheNativeAnswer) {
    StartSdk();
    auto manager = Core::Quenlo::ServiceLocator()->Resolve<IAnalyticsManager>();
    ASSERT_TRUE(manager);
    ASSERT_FALSE(manager->IsInitialized());
    // This early report has to be lost, not queued: the exact name list below has room for one
    // game_start_level, and that one carries level 2.
    CommonEvents::NotifyLevelStart(1);  // the local service has not answered yet
    // The wait is capped at 20 frames, so a manager that never starts fails the assertion below
    // instead of hanging the test.
    for (int i = 0; i < 20 && !manager->IsInitialized(); ++i) Frames(1);
    ASSERT_TRUE(manager->IsInitialized());
    EXPECT_FALSE(AnalyticsSink::Find("application_start"));  // the native facts arrive a frame later
    Frames(3);
    CommonEvents::NotifyLevelStart(2);
    CommonEvents::NotifyLevelCompleted(2, "", true);
    Frames(3);
    // ElementsAre demands exactly these names in this order, so it also proves that the device
    // info went out once and ahead of the level events.
    EXPECT_THAT(AnalyticsSink::Names(),
                ElementsAre("application_start", "game_start_level", "game_complete_level"));
    const auto* start = AnalyticsSink::Find("game_start_level");
    EXPECT_EQ(IntOf(start->Parameters, "level_number"), 2);
    // No level id was passed to NotifyLevelStart(2), so the level number in text form stands in
    // for it.
    EXPECT_EQ(start->Parameters.At("level_id").Get<std::string>(), "2");
    const auto* info = AnalyticsSink::Find("application_start");
    EXPECT_TRUE(info->Force);
    EXPECT_FALSE(info->Parameters.ContainsKey("cpu_info"));      // empty name source
    EXPECT_FALSE(info->Parameters.ContainsKey("is_gdpr_zone"));  // no consent manager
    EXPECT_EQ(info->Parameters.At("sdk_version").Get<std::string>(), "2.6.0");
    EXPECT_TRUE(manager->GetService<LocalAnalyticsService>());
    EXPECT_TRUE(Core::Quenlo::IsInitialized());
}

TEST_F(AnalyticsModuleTest, CommonEventsBeforeTheModuleIsInstalledDoNothingAndFindTheServiceLater) {
    // Nothing can receive these calls yet. They must do no harm, and the failed lookup must not be
    // remembered, or the "win" call after the start would find no service either.
    CommonEvents::NotifyLevelStart(1);
    CommonEvents::SendScreenShow("menu");
    StartSdk();
    Frames(20);
    CommonEvents::SendScreenShow("win");
    ASSERT_TRUE(AnalyticsSink::Find("screen_show"));
    EXPECT_EQ(AnalyticsSink::Find("screen_show")->Parameters.At("screen").Get<std::string>(), "win");
    // The missing level argument costs a warning but not the event, which the checks above have
    // already found in the sink.
    EXPECT_THAT(Logs(::Engine::LogType::Warning),
                Contains("Quenlo:W: SendScreenShow: Please pass level argument for win screen!"));
}

TEST_F(AnalyticsModuleTest, GetServiceOfAServiceThatNeverStartedIsLoggedAndNone) {
    // With false the manager still initializes, but the local service isn't among those it can
    // return. That separates "the manager is ready" from "a service is ready".
    StartSdk(false);
    Frames(10);
    auto manager = Core::Quenlo::ServiceLocator()->Resolve<IAnalyticsManager>();
    ASSERT_TRUE(manager && manager->IsInitialized());
    EXPECT_FALSE(manager->GetService<LocalAnalyticsService>());
    EXPECT_THAT(Logs(::Engine::LogType::Error),
                Contains("Quenlo:E: Service with type LocalAnalyticsService is empty"));
    CommonEvents::NotifyLevelStart(3);  // accepted, goes nowhere
    EXPECT_TRUE(AnalyticsSink::Events().empty());
}

TEST_F(AnalyticsModuleTest, EventGateDropsEmptyNamesAndFilteredEventsWithTheirLogs) {
    auto recorder = std::make_shared<Recorder>();
    recorder->filter = std::make_shared<BlockList>(std::vector<std::string>{"a", "b"});
    // The three sends take the gate's three ways out: " " is blank and logs an error, "a" is
    // blocked and logs an info line, "c" reaches the recorder.
    recorder->SendEvent(" ", nullptr, false);
    recorder->SendEvent("a", nullptr, false);
    recorder->SendEvent("c", nullptr, false);
    EXPECT_THAT(recorder->names, ElementsAre("c"));
    EXPECT_THAT(Logs(::Engine::LogType::Error), Contains("Quenlo:E: Recorder : has empty event name"));
    EXPECT_THAT(Logs(), Contains("Quenlo:I: Recorder : a was blocked by filter"));

    AnalyticsFilter::Set(AnalyticsFilter::Slot::Attribution, recorder->filter);
    // Set appends a space, the name and a semicolon for each blocked event, so "a" and "b" turn
    // "with events:" into "with events: a; b;".
    EXPECT_THAT(Logs(), Contains("Quenlo:I: Set filter for Attribution with events: a; b;"));
    AnalyticsFilter::Set(AnalyticsFilter::Slot::Cloud, nullptr);
    EXPECT_THAT(Logs(::Engine::LogType::Warning),
                Contains("Quenlo:W: Set empty filter for Cloud, check for proper json format of filter"));
}

TEST(AnalyticsThinning, CountsWithoutAndWithOverride) {
    struct Case {
        int value;
        std::optional<std::set<int>> overrideSet;
        bool expected;
    };
    // All cases run with every = 5 and max = 20. 0 passes because 0 % 5 is 0 and it is under the
    // limit; 25 is a multiple of five but above 20. The last two show that a set replaces the
    // rule: 7 now passes and 5 no longer does.
    const std::vector<Case> cases{{5, {}, true},
                                  {10, {}, true},
                                  {15, {}, true},
                                  {0, {}, true},
                                  {7, {}, false},
                                  {25, {}, false},
                                  {7, std::set<int>{7}, true},
                                  {5, std::set<int>{7}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsShouldNotify(c.value, 5, 20, c.overrideSet), c.expected) << c.value;
    AnalyticsEventsOverrideData data;
    // The repeated 5 collapses when the list becomes a set, so a duplicate in the configured list
    // changes nothing.
    data.GameEventsOverride = {5, 5, 10};
    EXPECT_EQ(data.GameEventsOverrideHash(), (std::set<int>{5, 10}));
}

class GameFamilyTest : public Testing::AnalyticsFixture {
protected:
    std::shared_ptr<AnalyticsGameService> service = std::make_shared<AnalyticsGameService>();
    std::shared_ptr<Recorder> standard = std::make_shared<Recorder>();
    std::shared_ptr<Recorder> fifth = std::make_shared<Recorder>();
    // Each family keeps the service and recorder it was built with. A test that replaces
    // `service`, `standard` or `fifth` has to call this again, or the new service has no families.
    void AddFamilies() {
        service->AddAnalyticsGame(std::make_shared<StandardAnalyticsGame>(
            service, standard, AnalyticsOverridableModule::None, "StandardGame"));
        service->AddAnalyticsGame(
            std::make_shared<EveryFifthWin>(service, fifth, AnalyticsOverridableModule::Cloud));
    }
};

TEST_F(GameFamilyTest, WinsAreReportedOnceUpToTheStoredHighestAndLossesOnlyWhereFailuresAreSent) {
    AddFamilies();
    // For the every-fifth family the first 10 is sent, the second 10 is not above the stored
    // level, the 5 is a loss and 7 is no multiple of five. The standard family applies no such
    // thinning and reports all four calls.
    service->NotifyLevelCompleted(10, "", true, nullptr);
    service->NotifyLevelCompleted(10, "", true, nullptr);
    service->NotifyLevelCompleted(5, "", false, nullptr);
    service->NotifyLevelCompleted(7, "", true, nullptr);
    EXPECT_THAT(fifth->names, ElementsAre("af_level_achieved10"));
    EXPECT_THAT(standard->names, ElementsAre("game_complete_level", "game_complete_level", "game_fail_level",
                                             "game_complete_level"));
    // The key follows the latest win: after wins at 10, 10 and 7 it holds 7.
    EXPECT_EQ(::Engine::StoredSettings::GetInt(AnalyticsGameService::LastNotifiedLevelCompleteKey), 7);

    Restart();  // the highest win is read back from the store
    service = std::make_shared<AnalyticsGameService>();
    standard = std::make_shared<Recorder>();
    fifth = std::make_shared<Recorder>();
    AddFamilies();
    // With 7 read back from the store, the win at 5 stays unsent although it is a multiple of
    // five. The win at 10 lies above 7 and is sent again in this run.
    service->NotifyLevelCompleted(5, "", true, nullptr);
    service->NotifyLevelCompleted(10, "", true, nullptr);
    EXPECT_THAT(fifth->names, ElementsAre("af_level_achieved10"));
}

TEST_F(GameFamilyTest, LevelPropertiesKeepTheirOwnKeysAndLogDuplicates) {
    AddFamilies();
    Properties data;
    // Collides on purpose with a key the family sets itself. The family's value 3 must win over
    // 99, the clash must be logged, and the harmless "mode" must still be added after the family's
    // own keys.
    data.Set("level_number", Boxed::From(99));
    data.Set("mode", Boxed::From("hard"));
    service->NotifyLevelStart(3, "forest", &data);
    // An assertion rather than an expectation, because the next line indexes the vector.
    ASSERT_EQ(standard->parameters.size(), 1u);
    const auto& p = standard->parameters[0];
    EXPECT_THAT(p.Keys(), ElementsAre("level_number", "level_id", "mode"));
    EXPECT_EQ(IntOf(p, "level_number"), 3);
    EXPECT_EQ(p.At("level_id").Get<std::string>(), "forest");
    EXPECT_THAT(Logs(::Engine::LogType::Error),
                Contains("Quenlo:E: StandardGame already contain key level_number"));
}

class MediationCountersTest : public Testing::AnalyticsFixture {
protected:
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    // The counters object takes the game service as well, since a level report clears its log of
    // needed ads, as the deduplication test shows.
    std::shared_ptr<AnalyticsGameService> game = std::make_shared<AnalyticsGameService>();
};

TEST_F(MediationCountersTest, RetryAndNumberFollowLoadsAndCloses) {
    AbstractAnalyticsMediationAdsWithCounters inter(recorder, AdType::Interstitial, game);
    Params p;
    // The order of the calls is the test. The failure reports retry 0, the count before it; the
    // load that follows reports 1. After the close, the next request belongs to ad number 2 and
    // its retry is back at 0.
    inter.SendAdLoadFailed(p);
    inter.SendAdLoaded(p);
    inter.SendAdClosed(p);
    inter.SendAdRequested(p);
    EXPECT_THAT(recorder->names, ElementsAre("ad_inter_response_error", "ad_inter_response", "ad_inter_close",
                                             "ad_inter_request"));
    EXPECT_EQ(IntOf(recorder->parameters[0], "retry"), 0);
    EXPECT_EQ(IntOf(recorder->parameters[1], "retry"), 1);
    EXPECT_EQ(IntOf(recorder->parameters[3], "num"), 2);
    EXPECT_EQ(IntOf(recorder->parameters[3], "retry"), 0);
    EXPECT_THAT(recorder->parameters[0].Keys(), ElementsAre("med", "num", "retry", "errcode", "errtext"));

    // A second object over the same recorder starts its own numbering: its ad is still number 1,
    // although the interstitial one has moved on to 2.
    AbstractAnalyticsMediationAdsWithCounters banner(recorder, AdType::Banner, game);
    p.type = AdType::Banner;
    p.impression = ImpressionParameters{};
    // The impression's entries are expected among the event's own parameters, so "revenue" must
    // appear there beside "num".
    p.impression->Set("revenue", Boxed::From(0.1));
    banner.SendAdLoaded(p);
    banner.SendAdImpressionReceived(p);
    EXPECT_EQ(recorder->names.back(), "ad_banner_ilrd");
    EXPECT_EQ(IntOf(recorder->parameters.back(), "num"), 1);
    EXPECT_TRUE(recorder->parameters.back().ContainsKey("revenue"));
}

TEST_F(MediationCountersTest, NeededReportsAreDeduplicatedUntilTheCacheFlagChangesOrALevelIsReported) {
    AbstractAnalyticsMediationAdsWithCounters inter(recorder, AdType::Interstitial, game);
    Params p;
    // The result decides the "ad_in_cache" flag: Success is reported as true and NotAvailable as
    // false. No frames pass between the calls, so all of them fall inside the repeat window.
    p.result = AdActionResultType::Success;
    inter.SendAdNeeded(p);
    inter.SendAdNeeded(p);  // same placement and flag within 15 s
    p.result = AdActionResultType::NotAvailable;
    inter.SendAdNeeded(p);  // flag changed
    game->NotifyLevelStart(1, "", nullptr);
    inter.SendAdNeeded(p);  // the log was cleared
    // Four calls give three events: the first, the one with the changed flag and the one after the
    // level start. The second call is the repeat that gets dropped.
    EXPECT_EQ(recorder->names.size(), 3u);
    EXPECT_TRUE(recorder->parameters[0].At("ad_in_cache").Get<bool>());
    EXPECT_FALSE(recorder->parameters[1].At("ad_in_cache").Get<bool>());
}

TEST_F(MediationCountersTest, FullyWatchedVideosAreCountedAcrossRunsPerType) {
    auto service = std::make_shared<AnalyticsMediationAdsService>();
    service->AddAnalyticsAds(
        std::make_shared<AbstractAnalyticsMediationAdsWithCounters>(recorder, AdType::RewardedVideo, game),
        AdType::RewardedVideo);
    // This registration must have no effect. If the service kept itself as a family,
    // SendAdFullyWatched would forward to itself without end.
    service->AddAnalyticsAds(service, AdType::RewardedVideo);  // never its own family object
    Params p;
    p.type = AdType::RewardedVideo;
    service->SendAdFullyWatched(p);
    service->SendAdFullyWatched(p);
    p.type = AdType::Interstitial;
    service->SendAdFullyWatched(p);  // no family object for interstitials: counted, not sent
    EXPECT_THAT(recorder->names, ElementsAre("ad_reward_full", "ad_reward_full"));
    Restart();
    // A fresh object holds no counts of its own, so the 2 and 1 below can come only from the
    // store. The interstitial view was stored even though no family sent it.
    service = std::make_shared<AnalyticsMediationAdsService>();
    EXPECT_EQ(service->GetFullViewsCount(AdType::RewardedVideo), 2);
    EXPECT_EQ(service->GetFullViewsCount(AdType::Interstitial), 1);
    // Banner views aren't counted: the query answers 0 and logs an error instead of failing.
    EXPECT_EQ(service->GetFullViewsCount(AdType::Banner), 0);
    EXPECT_THAT(Logs(::Engine::LogType::Error),
                Contains("Quenlo:E: Counting full AdType(Banner) views not implemented"));
}

TEST_F(AnalyticsModuleTest, ConversionDataKeepsTheServiceNameFirstAndNeverReachesTheLogInTheClear) {
    auto recorder = std::make_shared<Recorder>();
    AbstractAnalyticsConversion conversion(recorder);
    Properties data;
    // A payload that brings its own "_service" must not replace the name passed to SendConversion.
    data.Set("_service", Boxed::From("spoofed"));
    data.Set("media_source", Boxed::From("campaign-42"));
    conversion.SendConversion("Attribution", data);
    ASSERT_EQ(recorder->names.size(), 1u);
    EXPECT_EQ(recorder->parameters[0].At("_service").Get<std::string>(), "Attribution");

    StartSdk();
    Frames(10);
    auto local = Core::Quenlo::ServiceLocator()->Resolve<LocalAnalyticsService>();
    ASSERT_TRUE(local);
    // Sends the same data through the real local service, which writes to the log, unlike the
    // Recorder used above.
    AbstractAnalyticsConversion(local).SendConversion("Attribution", data);
    Properties ids;
    ids.Set("advertising_id", Boxed::From("38400000-8cf0-11bd-b23e-10b96e40000d"));
    // Goes to the service directly, so the rule about log text is also checked for events that
    // aren't conversions.
    local->SendEvent("identity", &ids, false);
    for (const auto& line : Logs()) {
        EXPECT_EQ(line.find("campaign-42"), std::string::npos) << line;
        // Searching for the first group of the id also catches a log line that prints just part of
        // it.
        EXPECT_EQ(line.find("38400000"), std::string::npos) << line;
    }
    // Guards the loop above, which would pass on an empty log. The event's name must be logged,
    // and the sink must still receive the full value.
    EXPECT_THAT(Logs(), Contains(::testing::HasSubstr("conversion_info")));
    EXPECT_EQ(AnalyticsSink::Find("conversion_info")->Parameters.At("media_source").Get<std::string>(),
              "campaign-42");
}

class TraceData final : public Core::IAnrCheckerData {
public:
    std::string GetDevice() const override { return "device"; }
    std::string GetTitle() const override { return "ANR"; }
    std::string GetStackTrace() const override { return "main: wait"; }
};

// A watchdog whose events the test raises, from its own thread as the real one does.
class ThreadedWatchdog final : public Core::IAnrChecker {
public:
    explicit ThreadedWatchdog(VerbosityLevel level) : _level(level) {}
    DataEventSink& OnPossibleAnrDetected() override { return _possible; }
    DataEventSink& OnFalseAnrDetected() override { return _false; }
    void StartChecking() override {}
    void StopChecking() override {}
    // Reports a hang from the last session every time, so whether the matching event is sent
    // depends on the verbosity alone.
    bool WasAnrInPreviousSession(std::shared_ptr<Core::IAnrCheckerData>& data) override {
        data = std::make_shared<TraceData>();
        return true;
    }
    void SetStackTraceMaxLinesNumber(int) override {}
    void SetLogAllThreads(bool) override {}
    VerbosityLevel GetEventSettings() const override { return _level; }
    void GenerateTestAnr() override {}
    void SetEventSettings(VerbosityLevel level) override { _level = level; }
    void GenerateFalsePositiveEvents(const std::string&) override {}
    // Joining means the event has been raised completely when this returns. The caller can then
    // check that nothing was sent yet, and `this` outlives the thread that uses it.
    void RaiseFromWatchdogThread() {
        std::thread([this] {
            _possible.Raise(std::shared_ptr<Core::IAnrCheckerData>(std::make_shared<TraceData>()));
        }).join();
    }

private:
    VerbosityLevel _level;
    DataEvent _possible, _false;
};

TEST_F(AnalyticsModuleTest, WatchdogReportsArePostedToTheMainThreadAndThinnedByVerbosity) {
    using Level = Core::IAnrChecker::VerbosityLevel;
    struct Case {
        Level level;
        std::vector<std::string> expected;
    };
    // All lets both reports through, Minimal keeps the one about the previous session, and None
    // sends neither.
    const std::vector<Case> cases{{Level::All, {"anr_previous_session_error", "anr_detected"}},
                                  {Level::Minimal, {"anr_previous_session_error"}},
                                  {Level::None, {}}};
    for (const auto& c : cases) {
        // Each case needs its own run, or names sent in an earlier case would be counted in a
        // later one.
        Restart();
        auto watchdog = std::make_shared<ThreadedWatchdog>(c.level);
        // Bound before StartSdk so that the watchdog is there to be found while the SDK starts.
        Core::Quenlo::ServiceLocator()->Bind<Core::IAnrChecker>()->FromInstance(watchdog);
        StartSdk();
        Frames(20);
        ASSERT_TRUE(Core::Quenlo::IsInitialized());
        watchdog->RaiseFromWatchdogThread();
        // Must be checked before any frame runs: the report is waiting for the main thread, and
        // the Frames call below is what delivers it.
        EXPECT_FALSE(AnalyticsSink::Find("anr_detected"));  // nothing touched off the main thread
        Frames(2);
        std::vector<std::string> names;
        // Keeps names that start with "anr_", because the SDK's own events, such as the device
        // info, may be in the same list.
        for (const auto& name : AnalyticsSink::Names())
            if (name.rfind("anr_", 0) == 0) names.push_back(name);
        EXPECT_EQ(names, c.expected) << ::Engine::Enum::ToString(c.level);
    }
}

TEST_F(AnalyticsModuleTest, RemoteConfigResponseCarriesTheMapAsOneValue) {
    auto recorder = std::make_shared<Recorder>();
    AbstractRemoteConfigAnalytics remotes(recorder);
    Properties config;
    config.Set("levels_per_theme", Boxed::From("5"));
    // The map travels whole under "config_params", so a remote key named "source" could not
    // collide with the event's own key.
    remotes.SendRemotesResponse("Cloud", config);
    ASSERT_THAT(recorder->names, ElementsAre("remote_config_response"));
    EXPECT_THAT(recorder->parameters[0].Keys(), ElementsAre("source", "config_params"));
    auto nested = recorder->parameters[0].At("config_params").Get<std::shared_ptr<NestedProperties>>();
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->Values.At("levels_per_theme").Get<std::string>(), "5");
}

// The relay's peers: the publisher's service records what it is given; the cloud service answers a
// frame later, as the platform's does.
class RecordingVessik final : public IAnalyticsIdentifierReceiver {
public:
    // Both setters write to one list with a prefix, so a single comparison checks which setter was
    // called, with what id and in what order.
    void SetAttributionId(const std::string& userId) override { calls.push_back("attribution " + userId); }
    void SetCloudId(const std::string& userId) override { calls.push_back("cloud " + userId); }
    std::vector<std::string> calls;
};

class ScriptedAttribution final : public IAnalyticsIdentifierSource {
public:
    std::string GetUserId() const override { return userId; }
    // Tests change this while the check is running. The bound object is this same instance, so the
    // next read sees the new id.
    std::string userId = "A";
};

class LaterCloud final : public IAsyncAnalyticsIdentifierSource {
public:
    void GetAnalyticsInstanceIdAsync(std::function<void(const std::string&)> callback) override {
        // The callback is a parameter and not a capture because the coroutine outlives this
        // function. Parameters are moved into the coroutine's own frame, whereas captures would
        // stay in the lambda object, which is gone by the time the next frame resumes it.
        auto answer = [](std::function<void(const std::string&)> callback) -> ::Engine::Routine {
            co_await ::Engine::NextFrame{};
            callback("instance-1");
        };
        ::Engine::RoutineScheduler::StartDetached(answer(std::move(callback)));
    }
};

class ServicesEventsTest : public Testing::AnalyticsFixture {
protected:
    // The peers aren't bound here: each test calls Bind after `events` has been resolved, so the
    // object has to look them up when it is used, not when it is created.
    void SetUp() override {
        AnalyticsFixture::SetUp();
        StartSdk();
        Frames(5);
        events = Core::Quenlo::ServiceLocator()->Resolve<AnalyticsServicesEvents>();
        ASSERT_TRUE(events);
    }
    // Both id sources are bound either way, which leaves the receiver as the one difference
    // between the tests.
    void Bind(bool withVessik) {
        if (withVessik)
            Core::Quenlo::ServiceLocator()->Bind<IAnalyticsIdentifierReceiver>()->FromInstance(vessik);
        Core::Quenlo::ServiceLocator()->Bind<IAnalyticsIdentifierSource>()->FromInstance(attribution);
        Core::Quenlo::ServiceLocator()->Bind<IAsyncAnalyticsIdentifierSource>()->FromInstance(cloud);
    }
    std::shared_ptr<AnalyticsServicesEvents> events;
    std::shared_ptr<RecordingVessik> vessik = std::make_shared<RecordingVessik>();
    std::shared_ptr<ScriptedAttribution> attribution = std::make_shared<ScriptedAttribution>();
    std::shared_ptr<LaterCloud> cloud = std::make_shared<LaterCloud>();
};

TEST_F(ServicesEventsTest, TheAttributionIdIsPassedOnOncePerChangeCheckedEveryThirtySeconds) {
    Bind(true);
    events->StartAttributionIdCheck();
    events->StartAttributionIdCheck();  // one check runs
    Frames(1);
    EXPECT_EQ(vessik->calls, std::vector<std::string>{"attribution A"});
    // A frame lasts 0.02 s here: 1000 frames make 20 s.
    Frames(1000);  // 20 s
    attribution->userId = "B";
    // 1 + 1000 + 495 = 1496 frames, or 29.92 s, so the check at 30 s is still to come and "B" must
    // not have been passed on.
    Frames(495);  // 29.9 s: not yet read again
    EXPECT_EQ(vessik->calls, std::vector<std::string>{"attribution A"});
    // Brings the total to 1506 frames, about 30.1 s, just past the second read, which finds "B".
    // The 3100 frames after it add 62 s and so cover the reads at 60 and 90 s, which must add no
    // call.
    Frames(10);
    Frames(3100);  // two more checks of the same value
    EXPECT_EQ(vessik->calls, (std::vector<std::string>{"attribution A", "attribution B"}));
}

TEST_F(ServicesEventsTest, TheCloudIdReachesThePublishersServiceWhenTheCloudAnswers) {
    Bind(true);
    events->SendCloudIdIfNeeded();
    // The cloud answers a frame after it is asked, so an id seen here could not have come from its
    // callback.
    EXPECT_TRUE(vessik->calls.empty());
    Frames(2);
    EXPECT_EQ(vessik->calls, std::vector<std::string>{"cloud instance-1"});
}

TEST_F(ServicesEventsTest, WithoutThePublishersServiceNothingIsAskedOrStarted) {
    Bind(false);
    events->SendCloudIdIfNeeded();
    events->StartAttributionIdCheck();
    // Long enough for a cloud answer, which takes two frames at most in the test above, and for
    // the first attribution read, which takes one. An empty list is therefore not just a matter of
    // checking too early.
    Frames(3);
    EXPECT_TRUE(vessik->calls.empty());
}

}  // namespace
}  // namespace QuenloSDK::Module::Analytics
