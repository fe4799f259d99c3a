/*
 * Connects the analytics layer to a cloud SDK that is played here by in-memory state: each sent
 * event ends up as one text line in LocalCloudAnalyticsSdk::Calls(). Start-up and the instance id
 * query go through the main thread dispatcher, so their results arrive after the call has
 * returned, while SendEventToService writes its line at once. Ad impressions and level wins take a
 * longer way: CloudInstaller adds listener objects to the shared ads and game services, and those
 * listeners send through the service they were built with.
 */
#include "publisher-sdk/cloud-analytics/cloud_analytics.h"

#include <algorithm>

#include "engine/core/base/statics.h"
#include "engine/core/base/tagged_static.h"
#include "engine/core/text/format.h"
#include "engine/core/text/string_util.h"
#include "publisher-sdk/analytics/analytics_game.h"
#include "publisher-sdk/core/main_thread_dispatcher.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Analytics::Cloud {

namespace Core = ::QuenloSDK::Module::Core;

void CloudAnalyticsService::Describe(::Engine::TypeBuilder<CloudAnalyticsService>& t) {
    t.Implements<IAsyncAnalyticsIdentifierSource>();
}
void CloudInstaller::Describe(::Engine::TypeBuilder<CloudInstaller>&) {}

namespace {
// One text per tag and run: the engine's statics reset restores Tag::Initial.
template <class Tag>
std::string& RunText() {
    // The tag type is part of the key, so each tag struct gets a string of its own. The reference
    // is writable, and assigning through it is how a run scripts another value.
    return ::Engine::TaggedStatic<std::string, Tag>([] { return new std::string(Tag::Initial); },
                                                    [](std::string& text) { text = Tag::Initial; });
}
struct DependencyStatusTag {
    static constexpr const char* Initial = "Available";
};
struct AppInstanceIdTag {
    static constexpr const char* Initial = "local-app-instance";
};
}  // namespace

std::vector<std::string>& LocalCloudAnalyticsSdk::Calls() {
    // The struct itself is the tag. The code here only appends to the list, so a reader interested
    // in one step has to clear it first.
    return ::Engine::TaggedStatic<std::vector<std::string>, LocalCloudAnalyticsSdk>();
}
std::string& LocalCloudAnalyticsSdk::DependencyStatus() {
    return RunText<DependencyStatusTag>();
}
std::string& LocalCloudAnalyticsSdk::AppInstanceId() {
    return RunText<AppInstanceIdTag>();
}

namespace {
::Engine::Event<>& DependenciesReady() {
    // One event for the process, built on first use: a subscriber can attach before any service
    // exists, and its subscription is not tied to one service object.
    static ::Engine::Event<> event;
    return event;
}
}  // namespace

::Engine::EventSink<>& CloudAnalyticsService::OnCloudDependenciesReady() {
    return DependenciesReady();
}

void CloudAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractAnalyticsService::Initialize(isTrackingEnabled);
    Core::Quenlo::Logger()->LogInfo("Initialize Cloud");
    // The queued task can outlive the service. This weak copy expires together with _alive, which
    // lets the task notice that before it touches `this`; a shared copy would keep the flag alive
    // and the check would always pass.
    std::weak_ptr<bool> alive = _alive;
    // The dependency check answers later, on the main thread.
    Core::MainThreadDispatcher().Enqueue([this, alive] {
        if (!alive.lock()) return;
        // Read when the task runs, not when Initialize is called, so a status set in between still
        // counts.
        const std::string status = LocalCloudAnalyticsSdk::DependencyStatus();
        if (status != "Available") {
            Core::Quenlo::Logger()->LogError(
                ::Engine::Format("Could not resolve all Cloud dependencies: {0}", status));
            // This path neither records "ready" nor raises the event, so subscribers of
            // OnCloudDependenciesReady hear nothing about a failed check.
            InvokeOnServiceInitialized(Core::InitializationStatus::Failed);
            return;
        }
        // The order matters to listeners: handlers of the ready event run before the service is
        // reported as initialized.
        LocalCloudAnalyticsSdk::Calls().push_back("ready");
        DependenciesReady().Raise();
        InvokeOnServiceInitialized(Core::InitializationStatus::Success);
    });
}

// The task owns the callback and reads only static state, so unlike the one in Initialize it needs
// no check that the service still exists. An empty callback is skipped.
void CloudAnalyticsService::GetAnalyticsInstanceIdAsync(std::function<void(const std::string&)> callback) {
    Core::MainThreadDispatcher().Enqueue([callback = std::move(callback)] {
        const std::string id = LocalCloudAnalyticsSdk::AppInstanceId();
        if (id.empty())
            Core::Quenlo::Logger()->LogError("Failed to get analytics instance id");
        else if (callback)
            callback(id);
    });
}

// Builds one line from the name and the parameters: "e" with i=3 and d=2.5 gives "logEvent e
// int:i=3 double:d=2.5". A null map leaves just the name, and the unnamed last argument has no
// effect here.
void CloudAnalyticsService::SendEventToService(const std::string& eventName, const Properties* properties,
                                               bool) {
    std::string call = "logEvent " + eventName;
    if (properties)
        for (const auto& [key, value] : *properties) {
            // The kind follows the exact boxed type. Both integer widths are written as "int:",
            // and whatever is not int32, int64 or double falls through to "text:"; 2.5 is sent as
            // a double, but 2.5f as text.
            if (value.Is<std::int32_t>() && value.GetType() == ::Engine::TypeOf<std::int32_t>())
                call += " int:" + key + "=" + std::to_string(value.Get<std::int32_t>());
            else if (value.Is<std::int64_t>() && value.GetType() == ::Engine::TypeOf<std::int64_t>())
                call += " int:" + key + "=" + std::to_string(value.Get<std::int64_t>());
            else if (value.Is<double>() && value.GetType() == ::Engine::TypeOf<double>())
                call += " double:" + key + "=" + value.ToString();
            else
                call += " text:" + key + "=" + value.ToString();
        }
    LocalCloudAnalyticsSdk::Calls().push_back(call);
    Core::Quenlo::Logger()->LogEvent(Name, eventName, properties ? *properties : Properties{});
}

// The quoted names are also the keys in the settings asset's JSON, so they have to change together
// with the assets.
void CloudRevenueFilterSettings::Describe(::Engine::TypeBuilder<CloudRevenueFilterSettings>& t) {
    t.Field("_revenueFilterEnabledAndroid", &CloudRevenueFilterSettings::_revenueFilterEnabledAndroid)
        .SerializeField();
    t.Field("_revenueFilterEnabledIos", &CloudRevenueFilterSettings::_revenueFilterEnabledIos)
        .SerializeField();
    t.Field("_networksToFilter", &CloudRevenueFilterSettings::_networksToFilter).SerializeField();
}

const std::vector<std::string>& CloudRevenueFilterSettings::DefaultNetworksToFilter() {
    // Starting value of _networksToFilter, copied into each settings object. Entries are matched
    // as parts of a name, so "Exchange" also covers "ExchangeBidding".
    static const std::vector<std::string> names{"Exchange", "Marketplace"};
    return names;
}

CloudAnalyticsMediationAds::CloudAnalyticsMediationAds(
    std::shared_ptr<IAnalyticsMediationAdsService> adsService, std::shared_ptr<IAnalytics> analytics)
    : FullViewMilestonesAds(std::move(adsService), std::move(analytics), AnalyticsOverridableModule::Cloud,
                            "CloudAnalyticsMediationAds") {
    // Both early returns leave _networksToIgnore empty, and then every impression is sent under
    // both event names. The settings are read only here; a later change does not reach an existing
    // object.
    if (!CloudRevenueFilterSettings::DoesInstanceExist()) return;
    auto settings = CloudRevenueFilterSettings::Instance();
    if (!settings || !settings->RevenueFilterEnabled()) return;
    // This comparison is case-sensitive, so "Exchange" and "exchange" can both be kept. That costs
    // one more search and changes no result, since the matching below lowers both sides.
    for (const auto& name : settings->_networksToFilter)
        if (std::find(_networksToIgnore.begin(), _networksToIgnore.end(), name) == _networksToIgnore.end())
            _networksToIgnore.push_back(name);
}

void CloudAnalyticsMediationAds::SendAdImpressionReceived(const IMediationAdActionParams& p) {
    if (!_analytics) return;
    Properties map;
    map.Set("ad_platform", ::Engine::Boxed::From(p.MediationName()));
    map.Set("ad_source", ::Engine::Boxed::From(p.AdNetworkName()));
    map.Set("ad_unit_name", ::Engine::Boxed::From(p.AdTypeName()));
    map.Set("ad_format", ::Engine::Boxed::From(p.AdFormatName()));
    map.Set("placement", ::Engine::Boxed::From(p.Placement()));
    // The currency is fixed and Revenue() is passed on without conversion.
    map.Set("currency", ::Engine::Boxed::From(std::string("USD")));
    map.Set("value", ::Engine::Boxed::From(p.Revenue()));
    // Sent ahead of the network check, so that filtered networks still report their revenue under
    // this name.
    _analytics->SendEvent("custom_ad_impression", &map, false);
    // With "exchange" ignored, "ExchangeBidding" becomes "exchangebidding", contains the entry,
    // and the method returns before "ad_impression".
    const std::string network = ::Engine::ToLowerInvariant(p.AdNetworkName());
    for (const auto& ignored : _networksToIgnore)
        if (network.find(::Engine::ToLowerInvariant(ignored)) != std::string::npos) return;
    _analytics->SendEvent("ad_impression", &map, false);
}

// The listener keeps a shared pointer to the ads service, which the reference argument cannot
// provide, so the service is fetched through the manager. Without a manager or ads service nothing
// is added.
void CloudInstaller::InstallAnalyticsMediationAds(IAnalyticsMediationAdsService&) {
    auto manager = ServiceLocator().Resolve<IAnalyticsManager>();
    auto ads = manager ? manager->AnalyticsMediationAdsService() : nullptr;
    if (!ads) return;
    // One object serves all three ad types, so they share its ignore list. Banners are included
    // for their impressions; a full view of a banner only logs a warning.
    auto object = std::make_shared<CloudAnalyticsMediationAds>(ads, Service());
    for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo})
        ads->AddAnalyticsAds(object, type);
}

void CloudInstaller::InstallAnalyticsGame(IAnalyticsGameService&) {
    auto manager = ServiceLocator().Resolve<IAnalyticsManager>();
    // As with the ads listener, a missing manager or game service means no level reporting, and no
    // error is logged here.
    if (!manager || !manager->AnalyticsGameService()) return;
    manager->AnalyticsGameService()->AddAnalyticsGame(std::make_shared<LevelAchievedAnalyticsGame>(
        manager->AnalyticsGameService(), Service(), AnalyticsOverridableModule::Cloud));
}

}  // namespace QuenloSDK::Module::Analytics::Cloud
