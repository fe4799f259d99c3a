#pragma once
// Custom adapters of the mediation adapter: before each load of a format they support, they bid for
// the ad and hand the answer (or the error) to the mediation SDK as a local extra parameter of the ad
// unit; the load waits for every adapter. RetailAdsAdapter bids through a retail ad network
// (IRetailNetworkSdk; LocalRetailNetwork stands in for it, scripted by the resource
// "LocalRetailNetworkSettings" or by tests) and reports each request to the mediation analytics.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "engine/core/type.h"
#include "publisher-sdk/advertising/local_mediation_network.h"
#include "publisher-sdk/core/ad_types.h"
#include "publisher-sdk/core/settings_asset.h"

namespace QuenloSDK::Module::Advertising {

class IMediationCustomAdapter {
    ENGINE_INTERFACE(IMediationCustomAdapter, "QuenloSDK.Module.Mediation.IMediationCustomAdapter",
                     "QuenloSDK.Module.Mediation")

public:
    virtual ~IMediationCustomAdapter() = default;
    virtual void Initialize() = 0;
    virtual bool SupportsAdType(AdType type) const = 0;
    // done runs once, later, after the answer has been handed to the SDK (also on failure or timeout).
    virtual void RequestBid(AdType type, const std::string& adUnitId, std::shared_ptr<IMediationSdk> sdk,
                            std::function<void()> done) = 0;
};

struct RetailBidAnswer {
    bool Success = false;
    std::string Response;  // the bid payload
    int ErrorCode = 0;
    std::string ErrorMessage;
};

class IRetailNetworkSdk {
    ENGINE_INTERFACE(IRetailNetworkSdk, "QuenloSDK.Module.Mediation.IRetailNetworkSdk",
                     "QuenloSDK.Module.Mediation")

public:
    virtual ~IRetailNetworkSdk() = default;
    virtual bool Start(const std::string& appKey, bool testMode, bool locationEnabled) = 0;
    // The answer arrives later on the main thread (or never).
    virtual void RequestBid(AdType type, std::function<void(const RetailBidAnswer&)> answer) = 0;
};

class LocalRetailNetworkSettings final
    : public ::QuenloSDK::Module::Core::SingletonSettingsAsset<LocalRetailNetworkSettings> {
    ENGINE_TYPE(LocalRetailNetworkSettings,
                ::QuenloSDK::Module::Core::SingletonSettingsAsset<LocalRetailNetworkSettings>,
                "QuenloSDK.Module.Mediation.LocalRetailNetworkSettings", "QuenloSDK.Module.Mediation")

public:
    float _bidDelay = 0.1f;
    bool _bidFails = false;
    bool _bidNeverAnswers = false;
    double _price = 0.5;
};

class LocalRetailNetwork final : public IRetailNetworkSdk {
    ENGINE_RECORD_POLY(LocalRetailNetwork, void, "QuenloSDK.Module.Mediation.LocalRetailNetwork",
                       "QuenloSDK.Module.Mediation")

    explicit LocalRetailNetwork(::Engine::Ref<LocalRetailNetworkSettings> settings = {});
    ~LocalRetailNetwork() override;
    bool Start(const std::string& appKey, bool testMode, bool locationEnabled) override;
    void RequestBid(AdType type, std::function<void(const RetailBidAnswer&)> answer) override;
    LocalRetailNetworkSettings& Script() { return *_script; }
    int Bids() const { return _bids; }

private:
    ::Engine::Ref<LocalRetailNetworkSettings> _script;
    std::vector<::Engine::RoutineHandle> _pending;
    int _bids = 0;
};

class RetailAdsAdapter final : public IMediationCustomAdapter {
    ENGINE_RECORD_POLY(RetailAdsAdapter, void, "QuenloSDK.Module.Mediation.RetailAdsAdapter",
                       "QuenloSDK.Module.Mediation")

    static constexpr const char* Name = "RetailAds";
    static constexpr const char* ResponseKey = "retail_ads_response";
    static constexpr const char* ErrorKey = "retail_ads_error";
    static constexpr float BidTimeout = 3.0f;

    ~RetailAdsAdapter() override;
    void Initialize() override;
    bool SupportsAdType(AdType type) const override;
    void RequestBid(AdType type, const std::string& adUnitId, std::shared_ptr<IMediationSdk> sdk,
                    std::function<void()> done) override;
    bool IsInitialized() const { return _isInitialized; }

private:
    ::Engine::Routine Bid(AdType type, std::string adUnitId, std::shared_ptr<IMediationSdk> sdk,
                          std::function<void()> done);

    std::shared_ptr<IRetailNetworkSdk> _network;
    bool _isInitialized = false;
    std::vector<::Engine::RoutineHandle> _bids;
};

}  // namespace QuenloSDK::Module::Advertising
