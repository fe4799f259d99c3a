/*
 * Turns level and ad notifications into lines of text with a JSON tail, appended to one shared
 * list of calls. The level object decides whether a level counts, builds its properties and hands
 * them to the service, which formats and records them. Each ad object first copies its counters
 * into a map, then runs the inherited step with the sink shut, then reports the typed event. The
 * sink's Forward flag is the state these steps share: it rests at false and is raised only while
 * one step runs. The installer creates the level object and one ad object per ad type.
 */
#include "publisher-sdk/play-stats/play_stats.h"

#include "engine/core/base/statics.h"
#include "engine/core/base/tagged_static.h"
#include "engine/core/text/format.h"
#include "publisher-sdk/core/json_utility.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Analytics::PlayStats {

namespace Core = ::QuenloSDK::Module::Core;

void PlayStatsService::Describe(::Engine::TypeBuilder<PlayStatsService>&) {}
void PlayStatsInstaller::Describe(::Engine::TypeBuilder<PlayStatsInstaller>&) {}

// Returns the list by reference, so the service appends to the same list that the tests clear and
// read.
std::vector<std::string>& LocalPlayStatsSdk::Calls() {
    return ::Engine::TaggedStatic<std::vector<std::string>, LocalPlayStatsSdk>();
}

void PlayStatsService::Initialize(bool isTrackingEnabled) {
    AbstractAnalyticsService::Initialize(isTrackingEnabled);
    Core::Quenlo::Logger()->LogInfo("Initialize PlayStats");
    LocalPlayStatsSdk::Calls().push_back("initialize");
    InvokeOnServiceInitialized(Core::InitializationStatus::Success);
}

// Goes straight on to SendEventToService without consulting EventFilter, so a named event ends in
// the error log whatever its name or force value.
void PlayStatsService::SendEvent(const std::string& eventName, const Properties* properties, bool force) {
    SendEventToService(eventName, properties, force);
}

void PlayStatsService::SendEventToService(const std::string&, const Properties*, bool) {
    Core::Quenlo::Logger()->LogError("PlayStats event sending not supported");
}

void PlayStatsService::SendGameEvent(ProgressionStatus status, const std::string& progression,
                                     const Properties* properties) {
    // Null properties become "{}", so the line keeps its JSON part: Start on level3 without
    // properties is recorded as "progression 1 level3 {}".
    const std::string json = properties ? Core::JsonUtility::Serialize(*properties) : "{}";
    LocalPlayStatsSdk::Calls().push_back("progression " + std::to_string(static_cast<int>(status)) + " " +
                                         progression + " " + json);
    // Indexed by the enum value, with an empty slot 0 because the values start at 1. The lookup
    // has no bounds check, so a new status needs its name added here.
    static const char* names[] = {"", "Start", "Complete", "Fail"};
    Core::Quenlo::Logger()->LogInfo(
        ::Engine::Format("{0} - {1}", names[static_cast<int>(status)], progression));
}

void PlayStatsService::SendAdEvent(AdAction action, PlayStatsAdType type, const std::string& sdkName,
                                   const std::string& placement, const Properties* properties) {
    // The same text serves the record and the log. Show (2) for a banner (6) gives "2 6 <sdk>
    // <placement>"; an empty placement becomes "missing" so that its position is never blank.
    const std::string text = std::to_string(static_cast<int>(action)) + " " +
                             std::to_string(static_cast<int>(type)) + " " + sdkName + " " +
                             (placement.empty() ? "missing" : placement);
    const std::string json = properties ? Core::JsonUtility::Serialize(*properties) : "{}";
    LocalPlayStatsSdk::Calls().push_back("ad " + text + " " + json);
    Core::Quenlo::Logger()->LogInfo(text);
}

// The base is initialised before the members, so it gets its copy of service before the move into
// _service empties the parameter.
PlayStatsAnalyticsGame::PlayStatsAnalyticsGame(std::shared_ptr<IAnalyticsGameService> gameService,
                                               std::shared_ptr<PlayStatsService> service)
    : AbstractAnalyticsGame(gameService, service, AnalyticsOverridableModule::None),
      _service(std::move(service)) {}

void PlayStatsAnalyticsGame::NotifyLevelStart(int level, const std::string& levelId, Properties* data) {
    if (!_service || !IsShouldNotify(level, MaxNotifyLevel())) return;
    auto properties = CreateLevelProperties(level, levelId, data, "PlayStatsAnalyticsGame");
    // The map is a local passed by address; that works because SendGameEvent serialises it before
    // returning and keeps no pointer.
    _service->SendGameEvent(ProgressionStatus::Start, "level" + std::to_string(level), &properties);
}

void PlayStatsAnalyticsGame::NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                                                  Properties* data) {
    if (!_service || !ShouldReportLevelCompleted(level, completed)) return;
    auto properties = CreateLevelProperties(level, levelId, data, "PlayStatsAnalyticsGame");
    // The override returns true, so completed = false gives Fail (3). If it returned false, an
    // unfinished level that passed the check above would go out as Complete (2).
    const bool fail = !completed && IsSendFailedLevelEventsEnabled();
    _service->SendGameEvent(fail ? ProgressionStatus::Fail : ProgressionStatus::Complete,
                            "level" + std::to_string(level), &properties);
}

namespace {
// Maps the ad type to the number written in the record. Whatever is neither rewarded nor
// interstitial falls to Banner, 6.
PlayStatsAdType TypeCode(AdType type) {
    switch (type) {
        case AdType::RewardedVideo:
            return PlayStatsAdType::RewardedVideo;
        case AdType::Interstitial:
            return PlayStatsAdType::Interstitial;
        default:
            return PlayStatsAdType::Banner;
    }
}
// Used for the values in the JSON map. SendAdEvent receives the raw placement and makes the same
// substitution for its own text.
std::string OrMissing(const std::string& text) {
    return text.empty() ? "missing" : text;
}
}  // namespace

// StepSinkHolder is the first base class so that _sink exists when Base's constructor receives it;
// as an ordinary member it would be built too late. The sink takes a copy of service before the
// last use moves it.
PlayStatsMediationAds::PlayStatsMediationAds(std::shared_ptr<PlayStatsService> service, AdType adType,
                                             std::shared_ptr<IAnalyticsGameService> gameService)
    : StepSinkHolder{std::make_shared<Detail::StepSink>(service)},
      Base(_sink, adType, std::move(gameService)),
      _service(std::move(service)),
      _adType(adType) {}

std::string PlayStatsMediationAds::Prefix() const {
    switch (_adType) {
        case AdType::RewardedVideo:
            return "RewardedAds: ";
        case AdType::Interstitial:
            return "InterstitialAds: ";
        default:
            return "BannerAds: ";
    }
}

// Runs one step that has a typed event. The map must be filled before standardStep runs, and its
// keys come out in the JSON in the order the tests compare.
template <class F>
void PlayStatsMediationAds::Supported(AdAction action, const IMediationAdActionParams& p, F&& standardStep) {
    // The standard parameters with the counters as they stand before the step moves them.
    Properties map;
    map.Set("med", ::Engine::Boxed::From(p.MediationName()));
    map.Set("ad_network", ::Engine::Boxed::From(p.AdNetworkName()));
    map.Set("num", ::Engine::Boxed::From(Number()));
    map.Set("retry", ::Engine::Boxed::From(Retry()));
    map.Set("placement", ::Engine::Boxed::From(OrMissing(p.Placement())));
    map.Set("creative_id", ::Engine::Boxed::From(OrMissing(p.CreativeId())));
    // Runs before the service check, so the inherited step and its counters proceed even when
    // there is no service to report to.
    Silent(standardStep);
    if (_service) _service->SendAdEvent(action, TypeCode(_adType), p.MediationName(), p.Placement(), &map);
}

// Runs the inherited step for its effect on the counters alone; what it writes to the sink is
// dropped.
template <class F>
void PlayStatsMediationAds::Silent(F&& standardStep) {
    _sink->Forward = false;
    standardStep();
}

// Notes the step in the log, then lets the inherited event through the sink to
// PlayStatsService::SendEvent, which logs the refusal as an error. Nothing is added to the
// recorded calls.
template <class F>
void PlayStatsMediationAds::Unsupported(const char* what, F&& standardStep) {
    Core::Quenlo::Logger()->LogInfo(Prefix() + what + " event is not supported by PlayStats.");
    _sink->Forward = true;
    standardStep();
    // Shuts the sink again, so that an event Base writes outside these helpers is dropped instead
    // of reaching the service.
    _sink->Forward = false;
}

void PlayStatsMediationAds::SendAdRequested(const IMediationAdActionParams& p) {
    // The call is qualified with Base:: to bypass virtual dispatch; unqualified, it would come
    // back to this override and recurse. The other steps do the same.
    Supported(AdAction::Request, p, [&] { Base::SendAdRequested(p); });
}
void PlayStatsMediationAds::SendAdLoaded(const IMediationAdActionParams& p) {
    Supported(AdAction::Loaded, p, [&] { Base::SendAdLoaded(p); });
}
// AdAction has no value for a failed load, so nothing is reported, but the step must still run:
// after one failure the next request carries retry 1 instead of 0.
void PlayStatsMediationAds::SendAdLoadFailed(const IMediationAdActionParams& p) {
    Silent([&] { Base::SendAdLoadFailed(p); });
}
void PlayStatsMediationAds::SendAdTryShow(const IMediationAdActionParams& p) {
    Unsupported("TryShow", [&] { Base::SendAdTryShow(p); });
}
void PlayStatsMediationAds::SendAdShow(const IMediationAdActionParams& p) {
    Supported(AdAction::Show, p, [&] { Base::SendAdShow(p); });
}
void PlayStatsMediationAds::SendAdShowFailed(const IMediationAdActionParams& p) {
    Supported(AdAction::FailedShow, p, [&] { Base::SendAdShowFailed(p); });
}
void PlayStatsMediationAds::SendAdNeeded(const IMediationAdActionParams& p) {
    Silent([&] { Base::SendAdNeeded(p); });
}
void PlayStatsMediationAds::SendAdFullyWatched(const IMediationAdActionParams& p) {
    // For banners and interstitials nothing happens at all: the inherited step is not run either,
    // unlike in the silent steps.
    if (_adType == AdType::RewardedVideo)
        Supported(AdAction::RewardReceived, p, [&] { Base::SendAdFullyWatched(p); });
}
void PlayStatsMediationAds::SendAdClosed(const IMediationAdActionParams& p) {
    // Interstitial and rewarded ads take the path with the log note. A banner goes on below and
    // opens the sink itself, so its event is forwarded without that note.
    if (_adType != AdType::Banner) return Unsupported("AdClosed", [&] { Base::SendAdClosed(p); });
    _sink->Forward = true;  // the banner's standard visibility step
    Base::SendAdClosed(p);
    _sink->Forward = false;
}
void PlayStatsMediationAds::SendAdClicked(const IMediationAdActionParams& p) {
    Supported(AdAction::Clicked, p, [&] { Base::SendAdClicked(p); });
}
// Writes only the note. Base's step is not called, so no event reaches the sink and the service
// logs no refusal.
void PlayStatsMediationAds::SendAdImpressionReceived(const IMediationAdActionParams&) {
    Core::Quenlo::Logger()->LogInfo(Prefix() + "AdImpressionReceived event is not supported by PlayStats.");
}

void PlayStatsInstaller::InstallAnalyticsMediationAds(IAnalyticsMediationAdsService&) {
    auto manager = ServiceLocator().Resolve<IAnalyticsManager>();
    // Without a manager the ad objects are still installed, with a null game service.
    auto game = manager ? manager->AnalyticsGameService() : nullptr;
    // Each type gets its own object, and with it a separate sink and Forward flag.
    for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo})
        InstallAnalyticsMediationAds(std::make_shared<PlayStatsMediationAds>(Service(), type, game), type);
}

void PlayStatsInstaller::InstallAnalyticsGame(IAnalyticsGameService&) {
    auto manager = ServiceLocator().Resolve<IAnalyticsManager>();
    // The level object is registered on the game service itself, so without one there is nothing
    // to add it to and the method leaves quietly.
    if (!manager || !manager->AnalyticsGameService()) return;
    manager->AnalyticsGameService()->AddAnalyticsGame(
        std::make_shared<PlayStatsAnalyticsGame>(manager->AnalyticsGameService(), Service()));
}

}  // namespace QuenloSDK::Module::Analytics::PlayStats
