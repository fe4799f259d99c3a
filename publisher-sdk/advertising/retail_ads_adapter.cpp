/*
 * Fetches a bid from the retail network and leaves the result on the ad unit before the load goes
 * on. Initialize has to run first, as it picks the network and sets the flag RequestBid checks.
 * RequestBid then starts a Bid coroutine, which waits for the network's answer or the timeout,
 * stores a response or an error, reports to analytics and calls done. LocalRetailNetwork answers
 * from its script through a coroutine of its own. Both classes keep their routine handles so that
 * their destructors can stop what is still running.
 */
#include "publisher-sdk/advertising/retail_ads_adapter.h"

#include "engine/core/text/format.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "publisher-sdk/advertising/mediation_ads.h"
#include "publisher-sdk/analytics/analytics_interfaces.h"
#include "publisher-sdk/core/iservice_locator.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/core/sdk_sections.h"

namespace QuenloSDK::Module::Advertising {

namespace Core = ::QuenloSDK::Module::Core;

void LocalRetailNetworkSettings::Describe(::Engine::TypeBuilder<LocalRetailNetworkSettings>& t) {
    t.Field("_bidDelay", &LocalRetailNetworkSettings::_bidDelay).SerializeField();
    t.Field("_bidFails", &LocalRetailNetworkSettings::_bidFails).SerializeField();
    t.Field("_bidNeverAnswers", &LocalRetailNetworkSettings::_bidNeverAnswers).SerializeField();
    t.Field("_price", &LocalRetailNetworkSettings::_price).SerializeField();
}

void LocalRetailNetwork::Describe(::Engine::TypeBuilder<LocalRetailNetwork>& t) {
    t.Implements<IRetailNetworkSdk>();
}

// Falls back to the shared settings asset when no script is passed, so _script can be read later
// without a check.
LocalRetailNetwork::LocalRetailNetwork(::Engine::Ref<LocalRetailNetworkSettings> settings)
    : _script(settings ? std::move(settings) : LocalRetailNetworkSettings::Instance()) {}

LocalRetailNetwork::~LocalRetailNetwork() {
    for (auto& handle : _pending) ::Engine::RoutineScheduler::Stop(handle);
}

bool LocalRetailNetwork::Start(const std::string& appKey, bool, bool) {
    return !appKey.empty();
}

void LocalRetailNetwork::RequestBid(AdType type, std::function<void(const RetailBidAnswer&)> answer) {
    ++_bids;
    // The request is still counted, but the callback is dropped, which leaves the caller to its
    // own timeout.
    if (_script->_bidNeverAnswers) return;
    RetailBidAnswer result;
    result.Success = !_script->_bidFails;
    if (result.Success)
        result.Response = ::Engine::Format("{0}:{1}", ::Engine::Enum::ToString(type), _script->_price);
    else
        result = RetailBidAnswer{false, "", 204, "no fill"};
    // The lambda captures nothing and takes everything by value. Parameters are copied into the
    // coroutine frame, while captures would stay in the lambda object, which is gone once
    // RequestBid returns.
    auto routine = [](float delay, RetailBidAnswer result,
                      std::function<void(const RetailBidAnswer&)> answer) -> ::Engine::Routine {
        // Even with a delay of 0 the answer waits for a frame, so it never arrives inside the
        // RequestBid call.
        co_await ::Engine::NextFrame{};
        if (delay > 0) co_await ::Engine::WaitForSecondsRealtime{delay};
        answer(result);
    };
    // Forgets finished routines first, so the list does not grow with every request.
    std::erase_if(_pending, [](const ::Engine::RoutineHandle& h) { return !h.IsRunning(); });
    _pending.push_back(::Engine::RoutineScheduler::StartDetached(
        routine(_script->_bidDelay, std::move(result), std::move(answer))));
}

void RetailAdsAdapter::Describe(::Engine::TypeBuilder<RetailAdsAdapter>& t) {
    t.Implements<IMediationCustomAdapter>();
}

// Bid is a member coroutine that holds this, so no bid may outlive the adapter.
RetailAdsAdapter::~RetailAdsAdapter() {
    for (auto& handle : _bids) ::Engine::RoutineScheduler::Stop(handle);
}

void RetailAdsAdapter::Initialize() {
    auto locator = Core::Quenlo::ServiceLocator();
    auto settings = locator->Resolve<Core::RetailAdsSettings>();
    _network = locator->Resolve<IRetailNetworkSdk>();
    if (!_network) _network = std::make_shared<LocalRetailNetwork>();
    const bool testMode = settings && settings->_isTestMode;
    const bool location = settings && settings->_isLocationEnabled;
    // Without settings the network is not started at all, and the adapter stays uninitialized. The
    // local network accepts any app key that is not empty and ignores both flags.
    _isInitialized = settings && _network->Start(settings->_appKey, testMode, location);
    Core::Quenlo::Logger()->LogInfo(
        ::Engine::Format("{0} initialized: {1}, test mode: {2}, location enabled: {3}", Name, _isInitialized,
                         testMode, location));
}

bool RetailAdsAdapter::SupportsAdType(AdType type) const {
    return type == AdType::RewardedVideo || type == AdType::Interstitial || type == AdType::Banner;
}

void RetailAdsAdapter::RequestBid(AdType type, const std::string& adUnitId,
                                  std::shared_ptr<IMediationSdk> sdk, std::function<void()> done) {
    // No bid is made, but done must still run, because the load waits for every adapter. Only an
    // unsupported type is logged.
    if (!SupportsAdType(type) || !_isInitialized) {
        if (!SupportsAdType(type))
            Core::Quenlo::Logger()->LogError(
                ::Engine::Format("{0}: Unsupported AdType: {1}", Name, ::Engine::Enum::ToString(type)));
        if (done) done();
        return;
    }
    std::erase_if(_bids, [](const ::Engine::RoutineHandle& h) { return !h.IsRunning(); });
    // Bid takes adUnitId by value, since the caller's string may be gone when the coroutine
    // resumes.
    _bids.push_back(
        ::Engine::RoutineScheduler::StartDetached(Bid(type, adUnitId, std::move(sdk), std::move(done))));
}

::Engine::Routine RetailAdsAdapter::Bid(AdType type, std::string adUnitId, std::shared_ptr<IMediationSdk> sdk,
                                        std::function<void()> done) {
    using ::QuenloSDK::Module::Analytics::IAnalyticsMediationAdsService;
    using ::QuenloSDK::Module::Analytics::ICustomAdapterRequestAdData;
    auto analytics = Core::Quenlo::ServiceLocator()->Resolve<IAnalyticsMediationAdsService>();
    ICustomAdapterRequestAdData data;
    data.Mediation = MediationAdvertisingServiceImplementor::Name;
    data.Adapter = Name;
    data.Type = type;
    Core::Quenlo::Logger()->LogInfo(
        ::Engine::Format("{0}: bid request for {1}", Name, ::Engine::Enum::ToString(type)));
    if (analytics) analytics->SendCustomAdapterAdRequestStart(data);
    struct Answer {
        bool done = false;
        RetailBidAnswer value;
    };
    // The coroutine owns the answer and the callback holds only a weak pointer. An answer that
    // comes after the timeout finds the pointer expired and is ignored, instead of writing into a
    // finished bid.
    auto answer = std::make_shared<Answer>();
    std::weak_ptr<Answer> weak = answer;
    const double start = ::Engine::Time::realtimeSinceStartupAsDouble();
    _network->RequestBid(type, [weak](const RetailBidAnswer& value) {
        if (auto a = weak.lock()) *a = Answer{true, value};
    });
    // Uses real time, so a changed game time scale does not stretch the limit. An answer after 1.2
    // seconds ends the wait at the next check; with none, it ends at the first check at or past 3
    // seconds, so data.Time can be slightly above 3.
    co_await ::Engine::WaitUntil{
        [&] { return answer->done || ::Engine::Time::realtimeSinceStartupAsDouble() - start >= BidTimeout; }};
    data.Time = static_cast<float>(::Engine::Time::realtimeSinceStartupAsDouble() - start);
    // Tests the answer, not the clock, so one that is already in when the limit passes still
    // counts.
    if (!answer->done) {
        sdk->SetLocalExtraParameter(adUnitId, ErrorKey, "timeout");
        if (analytics) analytics->SendCustomAdapterAdRequestTimeout(data);
    } else if (answer->value.Success) {
        sdk->SetLocalExtraParameter(adUnitId, ResponseKey, answer->value.Response);
        if (analytics) analytics->SendCustomAdapterAdRequestSuccess(data);
    } else {
        // The code goes to analytics only; the ad unit receives just the message.
        data.ErrorCode = answer->value.ErrorCode;
        data.ErrorMessage = answer->value.ErrorMessage;
        sdk->SetLocalExtraParameter(adUnitId, ErrorKey, answer->value.ErrorMessage);
        if (analytics) analytics->SendCustomAdapterAdRequestFail(data);
    }
    // Comes last, so the extra parameter is in place before the waiting load continues.
    if (done) done();
}

}  // namespace QuenloSDK::Module::Advertising
