/*
 * Decides which deep links and ad steps reach analytics, and under which name. The deep-link class
 * filters by service name, the milestone class by ad type and stored view count, and the
 * selected-steps class by a bit mask tested in Pass. Whatever fails its filter ends there without
 * an event.
 */
#include "publisher-sdk/analytics/analytics_adapter.h"

#include "engine/core/enum_type.h"
#include "engine/core/text/format.h"
#include "engine/core/text/string_util.h"

namespace QuenloSDK::Module::Analytics {

void AttributionDeepLinkAnalytics::SendDeepLinkReceived(const std::string& serviceName,
                                                        const Properties& deepLink) {
    if (!_analytics || !::Engine::EqualsIgnoreCase(serviceName, "attribution")) return;
    _analytics->SendEvent(EventName, &deepLink, false);
}

// Keeps the ads service weakly, so this object does not extend its life, but shares ownership of
// analytics. The override sets stay unset when the module has no override data.
FullViewMilestonesAds::FullViewMilestonesAds(std::shared_ptr<IAnalyticsMediationAdsService> adsService,
                                             std::shared_ptr<IAnalytics> analytics,
                                             AnalyticsOverridableModule module, std::string className)
    : _analytics(std::move(analytics)), _adsService(adsService), _className(std::move(className)) {
    if (const auto* data = AnalyticsEventsOverrideSettings::GetOverride(module)) {
        _rewardedEventsOverride = data->RewardedEventsOverrideHash();
        _interstitialEventsOverride = data->InterstitialEventsOverrideHash();
    }
}

void FullViewMilestonesAds::SendAdFullyWatched(const IMediationAdActionParams& p) {
    const AdType type = p.GetAdType();
    if (type != AdType::RewardedVideo && type != AdType::Interstitial) {
        ::QuenloSDK::Module::Core::Quenlo::Logger()->LogWarning(
            ::Engine::Format("{0}: Not supported AdType ({1})", _className, ::Engine::Enum::ToString(type)));
        return;
    }
    // The service may already be gone; then there is no count to report and the event is dropped.
    auto service = _adsService.lock();
    if (!service || !_analytics) return;
    const bool rewarded = type == AdType::RewardedVideo;
    // The count is read, not raised, here, so the event carries whatever number the service holds
    // at this moment.
    const int count = service->GetFullViewsCount(type);
    if (!IsShouldNotify(count, 5, rewarded ? RewardedMaximum : InterstitialMaximum,
                        rewarded ? _rewardedEventsOverride : _interstitialEventsOverride))
        return;
    // The count becomes part of the name: a rewarded count of 5 that passes the check is sent as
    // af_ad_reward5.
    _analytics->SendEvent((rewarded ? RewardedEventName : InterstitialEventName) + std::to_string(count),
                          nullptr, false);
}

SelectedStepsMediationAds::SelectedStepsMediationAds(std::shared_ptr<IAnalytics> analytics, AdType adType,
                                                     std::shared_ptr<IAnalyticsGameService> gameService,
                                                     unsigned passed, std::function<void()> after)
    : Base(std::move(analytics), adType, std::move(gameService)), _passed(passed), _after(std::move(after)) {}

// With _passed 17 (Requested 1 and Show 16), Loaded gives 17 & 2 = 0 and stops, while Show gives
// 16 and is sent. The _after callback follows send, so it runs once the base class has handled the
// step.
template <class F>
void SelectedStepsMediationAds::Pass(Step step, F&& send) {
    if (!(_passed & step)) return;
    send();
    if (_after) _after();
}

// Each override pairs its own bit with the base method of the same name. The Base:: prefix
// matters: an unqualified call would come back to this override and recurse without end.
void SelectedStepsMediationAds::SendAdRequested(const IMediationAdActionParams& p) {
    Pass(Requested, [&] { Base::SendAdRequested(p); });
}
void SelectedStepsMediationAds::SendAdLoaded(const IMediationAdActionParams& p) {
    Pass(Loaded, [&] { Base::SendAdLoaded(p); });
}
void SelectedStepsMediationAds::SendAdLoadFailed(const IMediationAdActionParams& p) {
    Pass(LoadFailed, [&] { Base::SendAdLoadFailed(p); });
}
void SelectedStepsMediationAds::SendAdTryShow(const IMediationAdActionParams& p) {
    Pass(TryShow, [&] { Base::SendAdTryShow(p); });
}
void SelectedStepsMediationAds::SendAdShow(const IMediationAdActionParams& p) {
    Pass(Show, [&] { Base::SendAdShow(p); });
}
void SelectedStepsMediationAds::SendAdShowFailed(const IMediationAdActionParams& p) {
    Pass(ShowFailed, [&] { Base::SendAdShowFailed(p); });
}
void SelectedStepsMediationAds::SendAdNeeded(const IMediationAdActionParams& p) {
    Pass(Needed, [&] { Base::SendAdNeeded(p); });
}
void SelectedStepsMediationAds::SendAdFullyWatched(const IMediationAdActionParams& p) {
    Pass(FullyWatched, [&] { Base::SendAdFullyWatched(p); });
}
void SelectedStepsMediationAds::SendAdClosed(const IMediationAdActionParams& p) {
    Pass(Closed, [&] { Base::SendAdClosed(p); });
}
void SelectedStepsMediationAds::SendAdClicked(const IMediationAdActionParams& p) {
    Pass(Clicked, [&] { Base::SendAdClicked(p); });
}
// Impression is the highest bit, 1024, and All is 2047. A further step needs a new bit, a wider
// All and an override like this one.
void SelectedStepsMediationAds::SendAdImpressionReceived(const IMediationAdActionParams& p) {
    Pass(Impression, [&] { Base::SendAdImpressionReceived(p); });
}

}  // namespace QuenloSDK::Module::Analytics
