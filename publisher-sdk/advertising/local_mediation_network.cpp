/*
 * Plays out an ad network from a script held in memory. Loads, shows and closes are kept as flags
 * and counters of a per-unit record in _units, and answers go to the listener stored there. Most
 * answers pass through After, which runs an action at the earliest one frame later; a fullscreen
 * ad instead has its own routine, ShowSequence, so that CloseNow can cut it short. Set the
 * listener before loading or showing, since an answer with no callback is dropped. The object must
 * be owned by a shared pointer, because After reaches it through a weak one.
 */
#include "publisher-sdk/advertising/local_mediation_network.h"

#include "engine/core/waits.h"

namespace QuenloSDK::Module::Advertising {

void LocalMediationNetworkSettings::Describe(::Engine::TypeBuilder<LocalMediationNetworkSettings>& t) {
    t.Field("_startDelay", &LocalMediationNetworkSettings::_startDelay).SerializeField();
    t.Field("_startSucceeds", &LocalMediationNetworkSettings::_startSucceeds).SerializeField();
    t.Field("_loadDelay", &LocalMediationNetworkSettings::_loadDelay).SerializeField();
    t.Field("_failedLoads", &LocalMediationNetworkSettings::_failedLoads).SerializeField();
    t.Field("_rewardAfter", &LocalMediationNetworkSettings::_rewardAfter).SerializeField();
    t.Field("_closeAfter", &LocalMediationNetworkSettings::_closeAfter).SerializeField();
    t.Field("_displayFails", &LocalMediationNetworkSettings::_displayFails).SerializeField();
    t.Field("_networkName", &LocalMediationNetworkSettings::_networkName).SerializeField();
    t.Field("_revenue", &LocalMediationNetworkSettings::_revenue).SerializeField();
}

void LocalMediationNetwork::Describe(::Engine::TypeBuilder<LocalMediationNetwork>& t) {
    t.Implements<IMediationSdk>();
}

LocalMediationNetwork::LocalMediationNetwork(const LocalMediationNetworkSettings* settings) {
    const LocalMediationNetworkSettings* source = settings;
    ::Engine::Ref<LocalMediationNetworkSettings> loaded;
    // With no settings passed, the resource is used if there is one; otherwise _script keeps its
    // field defaults. Values are copied one by one, so a new script field must be added here too,
    // and changes made through Script() leave the asset untouched.
    if (!source) {
        loaded = LocalMediationNetworkSettings::Instance();
        source = loaded.Get();
    }
    if (source) {
        _script._startDelay = source->_startDelay;
        _script._startSucceeds = source->_startSucceeds;
        _script._loadDelay = source->_loadDelay;
        _script._failedLoads = source->_failedLoads;
        _script._rewardAfter = source->_rewardAfter;
        _script._closeAfter = source->_closeAfter;
        _script._displayFails = source->_displayFails;
        _script._networkName = source->_networkName;
        _script._revenue = source->_revenue;
    }
}

LocalMediationNetwork::~LocalMediationNetwork() {
    for (auto& handle : _pending) ::Engine::RoutineScheduler::Stop(handle);
    for (auto& [id, unit] : _units) ::Engine::RoutineScheduler::Stop(unit.show);
}

void LocalMediationNetwork::After(float seconds, std::function<void(LocalMediationNetwork&)> action) {
    // The action is dropped if the network is gone when the wait ends. If no shared pointer owns
    // the network, the weak pointer is empty and no action ever runs.
    std::weak_ptr<LocalMediationNetwork> weak = weak_from_this();
    // The lambda captures nothing and takes its data as parameters, because a coroutine keeps its
    // parameters alive but not the captures of a lambda that has already been destroyed.
    auto routine = [](std::weak_ptr<LocalMediationNetwork> weak, float seconds,
                      std::function<void(LocalMediationNetwork&)> action) -> ::Engine::Routine {
        co_await ::Engine::NextFrame{};
        if (seconds > 0) co_await ::Engine::WaitForSecondsRealtime{seconds};
        if (auto self = weak.lock()) action(*self);
    };
    auto handle =
        ::Engine::RoutineScheduler::StartDetached(routine(std::move(weak), seconds, std::move(action)));
    // Finished handles are dropped on each call, so the list does not grow with the number of past
    // answers.
    std::erase_if(_pending, [](const ::Engine::RoutineHandle& h) { return !h.IsRunning(); });
    _pending.push_back(handle);
}

void LocalMediationNetwork::Initialize(const std::vector<std::string>& adUnitIds,
                                       std::function<void(bool)> onStarted) {
    for (const auto& id : adUnitIds) _units[id].failuresLeft = _script._failedLoads;
    // The delay is read now, but success is read when the answer fires, so a script changed in
    // between still decides the result.
    After(_script._startDelay, [onStarted](LocalMediationNetwork& self) {
        if (onStarted) onStarted(self._script._startSucceeds);
    });
}

void LocalMediationNetwork::SetListener(const std::string& adUnitId, MediationAdUnitListener listener) {
    auto& unit = _units[adUnitId];
    // Copied out before the move below, which leaves the listener's contents unspecified.
    unit.rewarded = listener.Rewarded;
    unit.listener = std::move(listener);
}

MediationAdInfo LocalMediationNetwork::InfoOf(const std::string& adUnitId, const Unit& unit) const {
    MediationAdInfo info;
    info.AdUnitId = adUnitId;
    info.NetworkName = _script._networkName;
    info.Placement = unit.placement;
    // Numbered by load requests so far: after the third LoadAd of unit "a" the id is
    // "a-creative-3".
    info.CreativeId = adUnitId + "-creative-" + std::to_string(unit.loads);
    info.AdFormat = unit.banner ? "BANNER" : "FULLSCREEN";
    info.CountryCode = "ZZ";
    info.Revenue = _script._revenue;
    return info;
}

void LocalMediationNetwork::LoadAd(const std::string& adUnitId) {
    ++_units[adUnitId].loads;
    After(_script._loadDelay, [adUnitId](LocalMediationNetwork& self) {
        auto& unit = self._units[adUnitId];
        bool loads = unit.failuresLeft <= 0;
        // A queued outcome wins over the scripted failures and does not use one up. With
        // _failedLoads = 2 and one queued true, the loads go: success, fail, fail, success.
        if (auto queued = self._outcomes.find(adUnitId);
            queued != self._outcomes.end() && !queued->second.empty()) {
            loads = queued->second.front();
            queued->second.pop_front();
        } else if (!loads) {
            --unit.failuresLeft;
        }
        unit.loaded = loads;
        if (loads) {
            if (unit.listener.OnLoaded) unit.listener.OnLoaded(self.InfoOf(adUnitId, unit));
        } else if (unit.listener.OnLoadFailed) {
            unit.listener.OnLoadFailed(MediationError{204, "No fill"});
        }
    });
}

::Engine::Routine LocalMediationNetwork::ShowSequence(std::string adUnitId) {
    // The routine uses the raw this pointer, so it checks this token after each wait before
    // touching a member.
    std::weak_ptr<bool> alive = _alive;
    co_await ::Engine::NextFrame{};
    if (!alive.lock()) co_return;
    Unit* unit = &_units[adUnitId];
    if (_script._displayFails || !unit->loaded) {
        unit->showing = false;
        if (unit->listener.OnDisplayFailed)
            unit->listener.OnDisplayFailed(InfoOf(adUnitId, *unit), {-23, "Display failed"});
        co_return;
    }
    // One load pays for one display: the next show fails unless LoadAd has succeeded again.
    unit->loaded = false;
    if (unit->listener.OnDisplayed) unit->listener.OnDisplayed(InfoOf(adUnitId, *unit));
    if (unit->listener.OnRevenuePaid) unit->listener.OnRevenuePaid(InfoOf(adUnitId, *unit));
    float elapsed = 0;
    // With the default times the reward comes at 1.0 s and the close 0.5 s later, at 1.5 s in
    // total. A reward time at or past the close time means the ad closes with no reward.
    if (unit->rewarded && _script._rewardAfter < _script._closeAfter) {
        co_await ::Engine::WaitForSecondsRealtime{_script._rewardAfter};
        if (!alive.lock()) co_return;
        elapsed = _script._rewardAfter;
        unit = &_units[adUnitId];
        if (unit->listener.OnRewardReceived) unit->listener.OnRewardReceived(InfoOf(adUnitId, *unit));
    }
    co_await ::Engine::WaitForSecondsRealtime{_script._closeAfter - elapsed};
    if (!alive.lock()) co_return;
    unit = &_units[adUnitId];
    unit->showing = false;
    if (unit->listener.OnHidden) unit->listener.OnHidden(InfoOf(adUnitId, *unit));
}

void LocalMediationNetwork::ShowAd(const std::string& adUnitId, const std::string& placement) {
    auto& unit = _units[adUnitId];
    if (unit.showing) return;
    // Set before the routine starts, so a second ShowAd is ignored even before the ad is
    // displayed.
    unit.showing = true;
    unit.placement = placement;
    unit.show = ::Engine::RoutineScheduler::StartDetached(ShowSequence(adUnitId));
}

void LocalMediationNetwork::CloseNow(const std::string& adUnitId) {
    auto it = _units.find(adUnitId);
    if (it == _units.end() || !it->second.showing) return;
    ::Engine::RoutineScheduler::Stop(it->second.show);
    // The stopped sequence can no longer report the reward or the close, so the close is reported
    // from here. The unit counts as showing until then.
    After(0, [adUnitId](LocalMediationNetwork& self) {
        auto& unit = self._units[adUnitId];
        unit.showing = false;
        if (unit.listener.OnHidden) unit.listener.OnHidden(self.InfoOf(adUnitId, unit));
    });
}

void LocalMediationNetwork::ShowBanner(const std::string& adUnitId, const std::string& placement) {
    auto& unit = _units[adUnitId];
    unit.banner = true;
    unit.placement = placement;
    unit.showing = true;
    // A banner hidden again before the next frame reports no display.
    After(0, [adUnitId](LocalMediationNetwork& self) {
        auto& shown = self._units[adUnitId];
        if (shown.showing && shown.listener.OnDisplayed)
            shown.listener.OnDisplayed(self.InfoOf(adUnitId, shown));
    });
}

void LocalMediationNetwork::HideBanner(const std::string& adUnitId) {
    _units[adUnitId].showing = false;
}

int LocalMediationNetwork::LoadRequests(const std::string& adUnitId) const {
    auto it = _units.find(adUnitId);
    return it == _units.end() ? 0 : it->second.loads;
}

bool LocalMediationNetwork::IsBannerVisible(const std::string& adUnitId) const {
    auto it = _units.find(adUnitId);
    return it != _units.end() && it->second.banner && it->second.showing;
}

std::string LocalMediationNetwork::LocalExtraParameter(const std::string& adUnitId,
                                                       const std::string& key) const {
    auto unit = _extraParameters.find(adUnitId);
    if (unit == _extraParameters.end()) return "";
    auto it = unit->second.find(key);
    return it == unit->second.end() ? "" : it->second;
}

}  // namespace QuenloSDK::Module::Advertising
