/*
 * Turns ad steps into analytics events in two layers. The service finds the objects registered
 * under the step's ad type and passes the step to each of them. An object on the counters base
 * builds a property set, picks the event name for its own ad type and gives both to its analytics
 * service. It carries an ordinal and a retry count from step to step: a failed load raises the
 * retry, and a close, or a load for banners, resets it and moves on to the next ordinal. Mediation
 * start and custom-adapter reports take a separate path that is not split by ad type.
 */
#include "publisher-sdk/analytics/analytics_mediation_ads.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "engine/core/text/format.h"
#include "engine/core/time.h"
#include "engine/storage/stored_settings.h"
#include "publisher-sdk/core/app_utility.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/core/sdk_utility.h"

namespace QuenloSDK::Module::Analytics {

namespace Core = ::QuenloSDK::Module::Core;
using ::Engine::Boxed;

namespace {
// Compares addresses, not contents: adding the same object twice leaves one entry and returns
// false, while two separate objects with equal contents both stay. Entries keep the order in which
// they were added.
template <class T, class U>
bool AddUnique(std::vector<std::shared_ptr<T>>& set, const std::shared_ptr<U>& item) {
    for (const auto& existing : set)
        if (existing.get() == item.get()) return false;
    set.push_back(item);
    return true;
}
}  // namespace

void AnalyticsMediationAdsService::Describe(::Engine::TypeBuilder<AnalyticsMediationAdsService>& t) {
    t.Implements<IAnalyticsMediationAdsService>();
    t.Implements<Core::DependencyInjection::IResolvable>();
}

void AnalyticsMediationAdsService::AddAnalyticsAdMediations(
    std::shared_ptr<IAnalyticsAdMediations> mediations) {
    // Ignores null and also any mediation ads service, this one included. The service offers the
    // same reports as its members, so holding itself would make a report call itself without end.
    if (!mediations || dynamic_cast<IAnalyticsMediationAdsService*>(mediations.get())) return;
    AddUnique(_analyticsAdMediations, mediations);
    // An object with the wider interface goes into both lists: the first gets the start reports,
    // the second the custom-adapter reports. The cast yields null for a plain object, which then
    // stays in the first list alone.
    if (auto custom = std::dynamic_pointer_cast<IAnalyticsAdMediationsWithCustomAdapters>(mediations))
        AddUnique(_analyticsAdMediationsWithCustomAdapters, custom);
}

void AnalyticsMediationAdsService::AddAnalyticsAds(std::shared_ptr<IAnalyticsMediationAds> ads,
                                                   AdType adType) {
    if (!ads || dynamic_cast<IAnalyticsMediationAdsService*>(ads.get())) return;
    // Duplicates are checked per ad type, so one object may be added under several types and is
    // called for the steps of each. The first add for a type creates its list.
    AddUnique(_analyticsAdsByAdType[adType], ads);
}

int AnalyticsMediationAdsService::GetFullViewsCount(AdType adType) const {
    if (adType == AdType::RewardedVideo) return ::Engine::StoredSettings::GetInt(RewardedVideoCountKey, 0);
    if (adType == AdType::Interstitial) return ::Engine::StoredSettings::GetInt(InterstitialVideoCountKey, 0);
    // The zero returned here looks the same as a true count of zero; the logged error is what
    // tells them apart.
    Core::Quenlo::Logger()->LogError("Counting full AdType(" + ::Engine::Enum::ToString(adType) +
                                     ") views not implemented");
    return 0;
}

template <class F>
void AnalyticsMediationAdsService::ForEach(AdType type, F&& step) {
    auto it = _analyticsAdsByAdType.find(type);
    if (it == _analyticsAdsByAdType.end()) return;
    // Growing the live vector during the loop would invalidate its iterators. An object added
    // during this walk gets its first call with the next step.
    auto members = it->second;  // a step may add family objects
    for (const auto& ads : members) step(*ads);
}

// Defines one forwarding method per step name. The ad type comes from the parameters themselves,
// so they alone decide which objects are called. SendAdFullyWatched is written by hand below
// because it also keeps a count.
#define TW_FORWARD(Step)                                                           \
    void AnalyticsMediationAdsService::Step(const IMediationAdActionParams& p) {   \
        ForEach(p.GetAdType(), [&](IAnalyticsMediationAds& ads) { ads.Step(p); }); \
    }
TW_FORWARD(SendAdRequested)
TW_FORWARD(SendAdLoaded)
TW_FORWARD(SendAdLoadFailed)
TW_FORWARD(SendAdTryShow)
TW_FORWARD(SendAdShow)
TW_FORWARD(SendAdShowFailed)
TW_FORWARD(SendAdNeeded)
TW_FORWARD(SendAdClosed)
TW_FORWARD(SendAdClicked)
TW_FORWARD(SendAdImpressionReceived)
#undef TW_FORWARD

void AnalyticsMediationAdsService::SendAdFullyWatched(const IMediationAdActionParams& p) {
    const char* key = p.GetAdType() == AdType::RewardedVideo  ? RewardedVideoCountKey
                      : p.GetAdType() == AdType::Interstitial ? InterstitialVideoCountKey
                                                              : nullptr;
    // Counted and saved before the fan-out, so an object that asks for GetFullViewsCount during
    // its step already sees this view: with 4 stored it reads 5. Types without a key are not
    // counted but are still forwarded.
    if (key) {
        ::Engine::StoredSettings::SetInt(key, ::Engine::StoredSettings::GetInt(key, 0) + 1);
        ::Engine::StoredSettings::Save();
    }
    ForEach(p.GetAdType(), [&](IAnalyticsMediationAds& ads) { ads.SendAdFullyWatched(p); });
}

void AnalyticsMediationAdsService::SendMediationInit(const std::string& name, const std::string& version) {
    for (auto m : _analyticsAdMediations) m->SendMediationInit(name, version);
}
void AnalyticsMediationAdsService::SendMediationInitSuccess(const std::string& name,
                                                            const std::string& version) {
    for (auto m : _analyticsAdMediations) m->SendMediationInitSuccess(name, version);
}
void AnalyticsMediationAdsService::SendMediationInitFail(const std::string& name,
                                                         const std::string& version) {
    for (auto m : _analyticsAdMediations) m->SendMediationInitFail(name, version);
}
void AnalyticsMediationAdsService::SendCustomAdapterAdRequestStart(const ICustomAdapterRequestAdData& data) {
    for (auto m : _analyticsAdMediationsWithCustomAdapters) m->SendCustomAdapterAdRequestStart(data);
}
void AnalyticsMediationAdsService::SendCustomAdapterAdRequestSuccess(
    const ICustomAdapterRequestAdData& data) {
    for (auto m : _analyticsAdMediationsWithCustomAdapters) m->SendCustomAdapterAdRequestSuccess(data);
}
void AnalyticsMediationAdsService::SendCustomAdapterAdRequestFail(const ICustomAdapterRequestAdData& data) {
    for (auto m : _analyticsAdMediationsWithCustomAdapters) m->SendCustomAdapterAdRequestFail(data);
}
void AnalyticsMediationAdsService::SendCustomAdapterAdRequestTimeout(
    const ICustomAdapterRequestAdData& data) {
    for (auto m : _analyticsAdMediationsWithCustomAdapters) m->SendCustomAdapterAdRequestTimeout(data);
}

namespace {
using Names = AbstractAnalyticsMediationAdsWithCounters::EventNames;
// Each name of the dialect is "ad_" + the type's word + "_" + the step's suffix, for the steps the
// type reports; the others are empty.
constexpr const char* Names::*NameFields[] = {&Names::Requested, &Names::Loaded,     &Names::LoadFailed,
                                              &Names::Needed,    &Names::TryShow,    &Names::Show,
                                              &Names::ShowError, &Names::Full,       &Names::Close,
                                              &Names::Click,     &Names::Impression, &Names::Visibility};
// Entry i belongs to NameFields[i], so both arrays need the same order and length; index 2, for
// example, pairs LoadFailed with "response_error". NameCount is taken from this array alone, so a
// suffix added without its field would index past the end of NameFields.
constexpr const char* NameSuffixes[] = {"request",  "response", "response_error", "needed",
                                        "try_show", "show",     "show_error",     "full",
                                        "close",    "click",    "ilrd",           "visible"};
constexpr int NameCount = sizeof(NameSuffixes) / sizeof(NameSuffixes[0]);

// Owns the text of one ad type's event names together with the table of pointers into that text.
struct Dialect {
    // For "reward" with "full" in the list, entry 7 becomes "ad_reward_full"; for "banner", which
    // does not list it, entry 7 stays an empty string, not a null pointer. A reported word that
    // matches no suffix has no effect and raises no error.
    Dialect(const char* word, std::initializer_list<const char*> reported) {
        for (int i = 0; i < NameCount; ++i) {
            bool on = false;
            // Compared as string_view because comparing the raw pointers would test addresses
            // instead of text.
            for (const char* r : reported) on = on || std::string_view(r) == NameSuffixes[i];
            if (on) text[i] = std::string("ad_") + word + "_" + NameSuffixes[i];
            names.*NameFields[i] = text[i].c_str();
        }
    }
    // A copy's table would still point into the strings of the object it was copied from. Deleting
    // the copy constructor also keeps the compiler from adding a move.
    Dialect(const Dialect&) = delete;
    std::string text[NameCount];
    Names names{};
};
}  // namespace

const AbstractAnalyticsMediationAdsWithCounters::EventNames&
AbstractAnalyticsMediationAdsWithCounters::NamesFor(AdType type) {
    // Function-level statics are built once, on the first call, and last until the program ends,
    // so the returned reference and its pointers stay valid for callers that keep them.
    static const Dialect inter("inter", {"request", "response", "response_error", "needed", "try_show",
                                         "show", "show_error", "close", "click", "ilrd"});
    static const Dialect reward("reward", {"request", "response", "response_error", "needed", "try_show",
                                           "show", "show_error", "full", "close", "click", "ilrd"});
    static const Dialect banner("banner",
                                {"request", "response", "response_error", "click", "ilrd", "visible"});
    if (type == AdType::RewardedVideo) return reward.names;
    if (type == AdType::Banner) return banner.names;
    // Every type other than rewarded video and banner ends up here, so an InGameAds object would
    // send the interstitial names.
    return inter.names;
}

AbstractAnalyticsMediationAdsWithCounters::AbstractAnalyticsMediationAdsWithCounters(
    std::shared_ptr<IAnalytics> analytics, AdType adType, std::shared_ptr<IAnalyticsGameService> gameService)
    : _analytics(std::move(analytics)), _adType(adType), _gameService(std::move(gameService)) {
    // Any game event empties the log, so the next "needed" report goes out even if the same one
    // was sent a second ago. Without a game service, repeats are held back by the time limit
    // alone.
    if (_gameService)
        _gameToken = _gameService->OnAnyEventSent().Add([this] { _lastAdNeededLogByMediation.clear(); });
}

AbstractAnalyticsMediationAdsWithCounters::~AbstractAnalyticsMediationAdsWithCounters() {
    // The handler holds this object's raw address, so it has to be removed before the object is
    // gone.
    if (_gameService && _gameToken) _gameService->OnAnyEventSent().Remove(_gameToken);
}

double AbstractAnalyticsMediationAdsWithCounters::AdNeededEventDelaySeconds() const {
    return _adType == AdType::Interstitial ? 15.0 : 60.0;
}

Properties AbstractAnalyticsMediationAdsWithCounters::CreateParameters(const IMediationAdActionParams& p,
                                                                       bool includeImpressionData,
                                                                       bool includeMediation,
                                                                       bool includeAdNetwork) const {
    Properties out;
    if (includeMediation) out.Set("med", Boxed::From(p.MediationName()));
    // The parameters may carry no impression data; the pointer is then null and nothing is added.
    if (includeImpressionData)
        if (const auto* impression = p.GetImpressionParameters())
            for (const auto& [key, value] : *impression) out.Set(key, value);
    if (includeAdNetwork) out.Set("ad_network", Boxed::From(p.AdNetworkName()));
    return out;
}

Properties AbstractAnalyticsMediationAdsWithCounters::ShowParameters(
    const IMediationAdActionParams& p) const {
    Properties out = CreateParameters(p, false, true, true);
    out.Set("num", Boxed::From(_number));
    out.Set("placement", Boxed::From(p.Placement()));
    out.Set("creative_id", Boxed::From(p.CreativeId()));
    return out;
}

// Banners use one event name for both directions, and the "visible" property tells them apart: a
// show step sends "on" and a close step sends "off". Neither changes the counters.
void AbstractAnalyticsMediationAdsWithCounters::SendVisibility(const IMediationAdActionParams& p,
                                                               bool visible) {
    Properties out;
    out.Set("visible", Boxed::From(visible ? "on" : "off"));
    out.Set("placement", Boxed::From(p.Placement()));
    Send(NamesFor(_adType).Visibility, out);
}

void AbstractAnalyticsMediationAdsWithCounters::Send(const char* name, const Properties& properties,
                                                     bool force) {
    // The pointer refers to a set that is local to the calling step, so it is valid only until
    // this call returns.
    _analytics->SendEvent(name, &properties, force);
}

void AbstractAnalyticsMediationAdsWithCounters::SendAdRequested(const IMediationAdActionParams& p) {
    Properties out = CreateParameters(p, false, true, false);
    if (!IsBanner()) {
        out.Set("num", Boxed::From(_number));
        out.Set("retry", Boxed::From(_retry));
    }
    Send(NamesFor(_adType).Requested, out);
}

void AbstractAnalyticsMediationAdsWithCounters::SendAdLoaded(const IMediationAdActionParams& p) {
    Properties out = CreateParameters(p, false, true, true);
    out.Set("num", Boxed::From(_number));
    out.Set("retry", Boxed::From(_retry));
    if (!IsBanner()) out.Set("revenue", Boxed::From(p.Revenue()));
    out.Set("creative_id", Boxed::From(p.CreativeId()));
    Send(NamesFor(_adType).Loaded, out);
    // A banner's cycle ends with its load, not with a close. The counters move after the send, so
    // the first load reports num 1 and leaves _number at 2.
    if (IsBanner()) {
        _retry = 0;
        ++_number;
    }
}

void AbstractAnalyticsMediationAdsWithCounters::SendAdLoadFailed(const IMediationAdActionParams& p) {
    Properties out = CreateParameters(p, false, true, false);
    out.Set("num", Boxed::From(_number));
    out.Set("retry", Boxed::From(_retry));
    out.Set("errcode", Boxed::From(p.ErrorCode()));
    out.Set("errtext", Boxed::From(p.ErrorMessage()));
    Send(NamesFor(_adType).LoadFailed, out);
    // Raised after the send, so the event carries the number of failures before it. Two failures
    // and then a load report retry 0, 1 and 2. For full-screen types the count lasts through the
    // load and is reset by SendAdClosed.
    ++_retry;
}

void AbstractAnalyticsMediationAdsWithCounters::SendAdNeeded(const IMediationAdActionParams& p) {
    if (IsBanner()) return;
    AdNeededEventLog record{
        ::Engine::Time::realtimeSinceStartupAsDouble(), p.MediationName(), p.Placement(),
        p.ActionResultType() != ::QuenloSDK::Module::Advertising::AdActionResultType::NotAvailable};
    // Multiplication binds tighter than ^, so the mediation hash is scaled first and then mixed
    // with the placement hash. Different pairs can still share a key, which is why the names are
    // compared again below. Such a clash replaces the older entry and at worst lets an extra
    // report through.
    const std::size_t key =
        std::hash<std::string>{}(record.Mediation) * 31u ^ std::hash<std::string>{}(record.Placement);
    auto it = _lastAdNeededLogByMediation.find(key);
    if (it != _lastAdNeededLogByMediation.end()) {
        const auto& last = it->second;
        // Holds a report back when mediation, placement and cache state all match the last one
        // sent and the delay has not passed. For an interstitial sent at 100 s, a repeat at 115 s
        // is dropped, since the limit is inclusive, and one at 116 s is sent. A dropped repeat
        // does not update the log, so the delay runs from the last report sent. A change of cache
        // state is reported at once.
        if (last.Mediation == record.Mediation && last.Placement == record.Placement &&
            record.TimeStamp - last.TimeStamp <= AdNeededEventDelaySeconds() &&
            last.IsAdCached == record.IsAdCached)
            return;
    }
    Properties out = CreateParameters(p, false, true, false);
    out.Set("num", Boxed::From(_number));
    out.Set("ad_in_cache", Boxed::From(record.IsAdCached));
    out.Set("placement", Boxed::From(p.Placement()));
    Send(NamesFor(_adType).Needed, out);
    // The record is moved from here, so everything that reads it has to come earlier.
    _lastAdNeededLogByMediation[key] = std::move(record);
}

void AbstractAnalyticsMediationAdsWithCounters::SendAdTryShow(const IMediationAdActionParams& p) {
    if (IsBanner()) return;
    Properties out = ShowParameters(p);
    out.Set("volume_music_value",
            Boxed::From(Core::SdkUtility::ToStringInvariant(Core::SoundUtility::Volume(), 2, false)));
    out.Set("volume_music_muted", Boxed::From(Core::SoundUtility::IsMuted()));
    Send(NamesFor(_adType).TryShow, out);
}

void AbstractAnalyticsMediationAdsWithCounters::SendAdShow(const IMediationAdActionParams& p) {
    if (IsBanner()) return SendVisibility(p, true);
    Properties out = ShowParameters(p);
    Send(NamesFor(_adType).Show, out);
}

void AbstractAnalyticsMediationAdsWithCounters::SendAdShowFailed(const IMediationAdActionParams& p) {
    if (IsBanner()) return;
    Properties out = CreateParameters(p, false, true, true);
    out.Set("num", Boxed::From(_number));
    out.Set("placement", Boxed::From(p.Placement()));
    out.Set("errcode", Boxed::From(p.ErrorCode()));
    out.Set("errtext", Boxed::From(p.ErrorMessage()));
    out.Set("creative_id", Boxed::From(p.CreativeId()));
    Send(NamesFor(_adType).ShowError, out);
}

void AbstractAnalyticsMediationAdsWithCounters::SendAdFullyWatched(const IMediationAdActionParams& p) {
    // Interstitials stop here although the service counts their full views: of the name tables,
    // only the rewarded one has a "full" event.
    if (_adType != AdType::RewardedVideo) return;
    Properties out = ShowParameters(p);
    Send(NamesFor(_adType).Full, out);
}

void AbstractAnalyticsMediationAdsWithCounters::SendAdClosed(const IMediationAdActionParams& p) {
    if (IsBanner()) return SendVisibility(p, false);
    Properties out = ShowParameters(p);
    Send(NamesFor(_adType).Close, out);
    // Closing ends the cycle, after the event has gone out with the old values: a close with num 3
    // leaves _number at 4 and retry at 0. A failed show changes neither counter, so the next
    // request keeps the same num.
    _retry = 0;
    ++_number;
}

void AbstractAnalyticsMediationAdsWithCounters::SendAdClicked(const IMediationAdActionParams& p) {
    Properties out = ShowParameters(p);
    Send(NamesFor(_adType).Click, out, true);
}

void AbstractAnalyticsMediationAdsWithCounters::SendAdImpressionReceived(const IMediationAdActionParams& p) {
    Properties out = CreateParameters(p, true, true, false);
    // The banner's load has already moved the ordinal on, so one is taken off to match it: a load
    // sent as num 1 leaves _number at 2, and its impression again reports 1.
    out.Set("num", Boxed::From(IsBanner() ? _number - 1 : _number));
    out.Set("creative_id", Boxed::From(p.CreativeId()));
    Send(NamesFor(_adType).Impression, out);
}

// Supplies the word for the {0} in custom-adapter event names. An unlisted type still gives a
// complete name, such as "custom_ad_unknown_request".
std::string AbstractAnalyticsAdMediations::AdTypeWord(AdType type) {
    switch (type) {
        case AdType::RewardedVideo:
            return "reward";
        case AdType::Interstitial:
            return "inter";
        case AdType::Banner:
            return "banner";
        case AdType::InGameAds:
            return "ingameads";
        default:
            return "unknown";
    }
}

void AbstractAnalyticsAdMediations::SendInit(const char* name, const std::string& mediationName,
                                             const std::string& version) {
    Properties out;
    out.Set("med", Boxed::From(mediationName));
    out.Set("ver", Boxed::From(version));
    _analytics->SendEvent(name, &out, true);
}

void AbstractAnalyticsAdMediations::SendMediationInit(const std::string& m, const std::string& v) {
    SendInit("med_sdk_init", m, v);
}
void AbstractAnalyticsAdMediations::SendMediationInitSuccess(const std::string& m, const std::string& v) {
    SendInit("med_sdk_init_success", m, v);
}
void AbstractAnalyticsAdMediations::SendMediationInitFail(const std::string& m, const std::string& v) {
    SendInit("med_sdk_init_error", m, v);
}

// Earlier sources win: mediation, adapter and the report's own values are set first, and the
// caller's extra data fills in just the keys that are still free. An "errcode" in that data is
// ignored for a failed request, which sets its own, but passes through for a request start, which
// sets none. The extra data may be null.
void AbstractAnalyticsAdMediations::SendCustom(const char* nameTemplate,
                                               const ICustomAdapterRequestAdData& data, Properties own) {
    Properties out;
    out.Set("med", Boxed::From(data.Mediation));
    out.Set("adapter", Boxed::From(data.Adapter));
    for (const auto& [key, value] : own) out.Set(key, value);
    if (data.Data)
        for (const auto& [key, value] : *data.Data)
            if (!out.ContainsKey(key)) out.Set(key, value);
    _analytics->SendEvent(::Engine::Format(nameTemplate, AdTypeWord(data.Type)), &out, false);
}

void AbstractAnalyticsAdMediations::SendCustomAdapterAdRequestStart(const ICustomAdapterRequestAdData& data) {
    SendCustom("custom_ad_{0}_request", data, {});
}
void AbstractAnalyticsAdMediations::SendCustomAdapterAdRequestSuccess(
    const ICustomAdapterRequestAdData& data) {
    Properties own;
    own.Set("time", Boxed::From(Core::SdkUtility::ToStringInvariant(data.Time, 2, false)));
    SendCustom("custom_ad_{0}_response", data, std::move(own));
}
void AbstractAnalyticsAdMediations::SendCustomAdapterAdRequestFail(const ICustomAdapterRequestAdData& data) {
    Properties own;
    own.Set("errcode", Boxed::From(data.ErrorCode));
    own.Set("errtext", Boxed::From(data.ErrorMessage));
    own.Set("time", Boxed::From(Core::SdkUtility::ToStringInvariant(data.Time, 2, false)));
    SendCustom("custom_ad_{0}_response_error", data, std::move(own));
}
void AbstractAnalyticsAdMediations::SendCustomAdapterAdRequestTimeout(
    const ICustomAdapterRequestAdData& data) {
    Properties own;
    own.Set("time", Boxed::From(Core::SdkUtility::ToStringInvariant(data.Time, 2, false)));
    SendCustom("custom_ad_{0}_response_timeout", data, std::move(own));
}

}  // namespace QuenloSDK::Module::Analytics
