#pragma once
// The outside ad mediation SDK as the mediation adapter uses it (IMediationSdk), and the local
// network that stands in for it: ads load, show, fail and close on script, every answer arriving on
// the engine's real clock (a later frame, or after the scripted seconds), never within the call.
// LocalMediationNetworkSettings (resource "LocalMediationNetworkSettings") is the script of a run.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "publisher-sdk/core/ad_types.h"
#include "publisher-sdk/core/settings_asset.h"

namespace QuenloSDK::Module::Advertising {

struct MediationAdInfo {
    std::string AdUnitId;
    std::string NetworkName;
    std::string Placement;
    std::string CreativeId;
    std::string AdFormat;
    std::string CountryCode;
    double Revenue = 0;
};

struct MediationError {
    int Code = 0;
    std::string Message;
};

// Callbacks of one ad unit, raised on the main thread.
struct MediationAdUnitListener {
    bool Rewarded = false;
    std::function<void(const MediationAdInfo&)> OnLoaded;
    std::function<void(const MediationError&)> OnLoadFailed;
    std::function<void(const MediationAdInfo&)> OnDisplayed;
    std::function<void(const MediationAdInfo&, const MediationError&)> OnDisplayFailed;
    std::function<void(const MediationAdInfo&)> OnHidden;
    std::function<void(const MediationAdInfo&)> OnRewardReceived;
    std::function<void(const MediationAdInfo&)> OnRevenuePaid;
    std::function<void(const MediationAdInfo&)> OnClicked;
};

class IMediationSdk {
    ENGINE_INTERFACE(IMediationSdk, "QuenloSDK.Module.Mediation.IMediationSdk", "QuenloSDK.Module.Mediation")

public:
    virtual ~IMediationSdk() = default;
    virtual void SetHasUserConsent(bool value) = 0;
    virtual void SetDoNotSell(bool value) = 0;
    virtual void SetVerboseLogging(bool value) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    // onStarted(success) arrives later.
    virtual void Initialize(const std::vector<std::string>& adUnitIds,
                            std::function<void(bool)> onStarted) = 0;
    virtual void SetListener(const std::string& adUnitId, MediationAdUnitListener listener) = 0;
    virtual void LoadAd(const std::string& adUnitId) = 0;
    virtual void ShowAd(const std::string& adUnitId, const std::string& placement) = 0;
    virtual void ShowBanner(const std::string& adUnitId, const std::string& placement) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void ShowIntegrationDebugger() = 0;
    // A value that the next loads of the unit carry to the networks (bids of custom adapters).
    virtual void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                        const std::string& value) = 0;
};

class LocalMediationNetworkSettings final
    : public ::QuenloSDK::Module::Core::SingletonSettingsAsset<LocalMediationNetworkSettings> {
    ENGINE_TYPE(LocalMediationNetworkSettings,
                ::QuenloSDK::Module::Core::SingletonSettingsAsset<LocalMediationNetworkSettings>,
                "QuenloSDK.Module.Mediation.LocalMediationNetworkSettings", "QuenloSDK.Module.Mediation")

public:
    float _startDelay = 0.1f;
    bool _startSucceeds = true;
    float _loadDelay = 0.5f;
    // Loads that fail before the first success, per ad unit.
    int _failedLoads = 0;
    // Seconds from display to the reward (rewarded) and to the close.
    float _rewardAfter = 1.0f;
    float _closeAfter = 1.5f;
    bool _displayFails = false;
    std::string _networkName = "LocalNetwork";
    double _revenue = 0.01;
};

class LocalMediationNetwork final : public IMediationSdk,
                                    public std::enable_shared_from_this<LocalMediationNetwork> {
    ENGINE_RECORD_POLY(LocalMediationNetwork, void, "QuenloSDK.Module.Mediation.LocalMediationNetwork",
                       "QuenloSDK.Module.Mediation")

    // settings none: the resource (or the defaults).
    explicit LocalMediationNetwork(const LocalMediationNetworkSettings* settings = nullptr);
    ~LocalMediationNetwork() override;

    void SetHasUserConsent(bool value) override { _hasUserConsent = value; }
    void SetDoNotSell(bool value) override { _doNotSell = value; }
    void SetVerboseLogging(bool value) override { _verbose = value; }
    void SetSdkKey(const std::string& key) override { _sdkKey = key; }
    void Initialize(const std::vector<std::string>& adUnitIds, std::function<void(bool)> onStarted) override;
    void SetListener(const std::string& adUnitId, MediationAdUnitListener listener) override;
    void LoadAd(const std::string& adUnitId) override;
    void ShowAd(const std::string& adUnitId, const std::string& placement) override;
    void ShowBanner(const std::string& adUnitId, const std::string& placement) override;
    void HideBanner(const std::string& adUnitId) override;
    void ShowIntegrationDebugger() override { ++_debuggerOpened; }
    void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                const std::string& value) override {
        _extraParameters[adUnitId][key] = value;
    }

    // Script and inspection, for tests and the headless run.
    LocalMediationNetworkSettings& Script() { return _script; }
    // Queues the outcome of the next load of the unit (true: loads).
    void QueueLoadOutcome(const std::string& adUnitId, bool loads) { _outcomes[adUnitId].push_back(loads); }
    // The user closes the showing ad of the unit now (before its reward when early).
    void CloseNow(const std::string& adUnitId);
    bool HasUserConsent() const { return _hasUserConsent; }
    const std::string& SdkKey() const { return _sdkKey; }
    int LoadRequests(const std::string& adUnitId) const;
    bool IsBannerVisible(const std::string& adUnitId) const;
    // The unit's extra parameter, "" when none was set.
    std::string LocalExtraParameter(const std::string& adUnitId, const std::string& key) const;

private:
    struct Unit {
        MediationAdUnitListener listener;
        int loads = 0;
        int failuresLeft = 0;
        bool loaded = false;
        bool showing = false;
        bool banner = false;
        bool rewarded = false;
        ::Engine::RoutineHandle show;
        std::string placement;
    };
    // Runs after `seconds` of real time (a frame at least): the network does not stop with a paused game.
    void After(float seconds, std::function<void(LocalMediationNetwork&)> action);
    MediationAdInfo InfoOf(const std::string& adUnitId, const Unit& unit) const;
    ::Engine::Routine ShowSequence(std::string adUnitId);

    LocalMediationNetworkSettings _script;
    std::map<std::string, Unit> _units;
    std::map<std::string, std::deque<bool>> _outcomes;
    std::map<std::string, std::map<std::string, std::string>> _extraParameters;
    std::vector<::Engine::RoutineHandle> _pending;
    bool _hasUserConsent = false;
    bool _doNotSell = false;
    bool _verbose = false;
    std::string _sdkKey;
    int _debuggerOpened = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace QuenloSDK::Module::Advertising
