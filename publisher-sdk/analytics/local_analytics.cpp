/*
 * Implements an analytics service that records events in memory and logs them instead of sending
 * them over a network. Configure adds an installer to the service locator; the installer's Install
 * methods attach the local ad, game, user, health and remote-config objects to the matching
 * services. Those objects send through the local service, whose SendEventToService appends to the
 * list that AnalyticsSink exposes.
 */
#include "publisher-sdk/analytics/local_analytics.h"

#include "engine/core/base/statics.h"
#include "engine/core/base/tagged_static.h"
#include "engine/core/run_on_load.h"
#include "publisher-sdk/analytics/analytics_families.h"
#include "publisher-sdk/analytics/analytics_game.h"
#include "publisher-sdk/analytics/analytics_mediation_ads.h"
#include "publisher-sdk/analytics/analytics_user.h"
#include "publisher-sdk/core/iservice_locator.h"
#include "publisher-sdk/core/main_thread_dispatcher.h"

namespace QuenloSDK::Module::Analytics {

namespace Core = ::QuenloSDK::Module::Core;

// One list shared by all callers. It is returned by reference, so a caller can clear it between
// checks.
std::vector<RecordedEvent>& AnalyticsSink::Events() {
    return ::Engine::TaggedStatic<std::vector<RecordedEvent>, AnalyticsSink>();
}

// Names come in sending order with repeats kept, so both order and count can be compared.
std::vector<std::string> AnalyticsSink::Names() {
    std::vector<std::string> out;
    for (const auto& e : Events()) out.push_back(e.Name);
    return out;
}

// Gives the first event of that name, or null if there is none. The pointer refers into the
// vector, so it may be invalid once another event is recorded.
const RecordedEvent* AnalyticsSink::Find(const std::string& name) {
    for (const auto& e : Events())
        if (e.Name == name) return &e;
    return nullptr;
}

void LocalAnalyticsService::Describe(::Engine::TypeBuilder<LocalAnalyticsService>&) {}

void LocalAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractAnalyticsService::Initialize(isTrackingEnabled);
    std::weak_ptr<bool> alive = _alive;
    // Success is reported from the main-thread queue, not inside Initialize, so code that
    // subscribes right after the call still hears it. The lambda uses a bare this; the weak
    // pointer to _alive lets it skip the report once the service is gone.
    Core::MainThreadDispatcher().Enqueue([this, alive] {
        if (alive.lock()) InvokeOnServiceInitialized(Core::InitializationStatus::Success);
    });
}

void LocalAnalyticsService::SendEventToService(const std::string& eventName, const Properties* properties,
                                               bool force) {
    // Copies the properties, so the record doesn't depend on the caller's object, which may be a
    // local variable. A null pointer is recorded as an empty set.
    RecordedEvent event{Name, eventName, properties ? *properties : Properties{}, force};
    // Logged before the record is moved into the list; afterwards event.Parameters could no longer
    // be relied on.
    Core::Quenlo::Logger()->LogEvent(Name, eventName, event.Parameters);
    AnalyticsSink::Events().push_back(std::move(event));
}

void LocalAnalyticsInstaller::Describe(::Engine::TypeBuilder<LocalAnalyticsInstaller>&) {}

namespace {
// This class and the ones below add no behaviour; they inherit the base constructors, and the base
// classes supply the events.
class LocalUser final : public AbstractUserAnalytics {
    using AbstractUserAnalytics::AbstractUserAnalytics;
};
class LocalConversion final : public AbstractAnalyticsConversion {
    using AbstractAnalyticsConversion::AbstractAnalyticsConversion;
};
class LocalMediations final : public AbstractAnalyticsAdMediations {
    using AbstractAnalyticsAdMediations::AbstractAnalyticsAdMediations;
};
class LocalHealth final : public AbstractApplicationHealthAnalytics {
    using AbstractApplicationHealthAnalytics::AbstractApplicationHealthAnalytics;
};
class LocalRemotes final : public AbstractRemoteConfigAnalytics {
    using AbstractRemoteConfigAnalytics::AbstractRemoteConfigAnalytics;
};
}  // namespace

void LocalAnalyticsInstaller::InstallAnalyticsMediationAds(IAnalyticsMediationAdsService& service) {
    auto manager = ServiceLocator().Resolve<IAnalyticsManager>();
    // Without a manager, game stays null and is passed on to the ad counters as such.
    auto game = manager ? manager->AnalyticsGameService() : nullptr;
    // One counter object per ad type. The two-argument overload called in the loop is a different
    // method from this one, so there is no recursion.
    for (AdType type : {AdType::RewardedVideo, AdType::Interstitial, AdType::Banner})
        InstallAnalyticsMediationAds(
            std::make_shared<AbstractAnalyticsMediationAdsWithCounters>(Service(), type, game), type);
    service.AddAnalyticsAdMediations(std::make_shared<LocalMediations>(Service()));
}

void LocalAnalyticsInstaller::InstallAnalyticsGame(IAnalyticsGameService&) {
    auto manager = ServiceLocator().Resolve<IAnalyticsManager>();
    // The game object needs the game service as a shared pointer, which the reference parameter
    // can't provide, so it comes from the manager. If either is absent, no game analytics are
    // installed.
    if (!manager || !manager->AnalyticsGameService()) return;
    manager->AnalyticsGameService()->AddAnalyticsGame(std::make_shared<StandardAnalyticsGame>(
        manager->AnalyticsGameService(), Service(), AnalyticsOverridableModule::None, "LocalAnalyticsGame"));
}

void LocalAnalyticsInstaller::InstallAnalyticsUser(IAnalyticsUserService& service) {
    // The user and conversion objects are separate but share this installer's service, so their
    // events end up in the same list.
    service.AddAnalyticsUser(std::make_shared<LocalUser>(Service()));
    service.AddAnalyticsConversion(std::make_shared<LocalConversion>(Service()));
}

void LocalAnalyticsInstaller::InstallAnalyticsCrossPromoAds(IAnalyticsCrossPromoAdsService&) {
    // Cross-promotion is covered for banners and in-game ads, each with its own counter class.
    InstallAnalyticsCrossPromoAds(
        std::make_shared<AbstractAnalyticsCrossPromoBannerAdsWithCounters>(Service()), AdType::Banner);
    InstallAnalyticsCrossPromoAds(
        std::make_shared<AbstractAnalyticsCrossPromoInGameAdsWithCounters>(Service()), AdType::InGameAds);
}

void LocalAnalyticsInstaller::InstallApplicationHealthAnalytics(IApplicationHealthAnalyticsService& service) {
    service.AddApplicationHealthAnalytics(std::make_shared<LocalHealth>(Service()));
}

void LocalAnalyticsInstaller::InstallRemotesAnalytics(IRemoteConfigAnalyticsService& service) {
    service.AddAnalytics(std::make_shared<LocalRemotes>(Service()));
}

void LocalAnalyticsConfiguration::Configure() {
    // Each call adds another installer, so call it once per SDK start and before
    // Quenlo::Initialize, as the test fixture's StartSdk does.
    Core::Quenlo::ServiceLocator()->AddInstaller(std::make_shared<LocalAnalyticsInstaller>());
}

// Merely registers the callback; Configure runs later, in the phase after the first scene has
// loaded.
void LocalAnalyticsConfiguration::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::AfterFirstSceneLoad, RunOnLoadName,
                                  &LocalAnalyticsConfiguration::Configure);
}

}  // namespace QuenloSDK::Module::Analytics
