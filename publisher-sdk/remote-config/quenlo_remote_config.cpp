/*
 * Joins a cache of configuration values to a provider found through the service locator, and
 * passes the provider's events on to listeners, analytics and registered data objects. Initialize
 * caches the defaults, subscribes to the provider, applies the cache to the data and then starts a
 * fetch. Each provider status refills the cache before listeners hear of it. The typed getters
 * look in the cache first, then ask the provider, and end with a zero or empty value when no
 * provider is bound.
 */
#include "publisher-sdk/remote-config/quenlo_remote_config.h"

#include <algorithm>
#include <exception>

#include "engine/core/text/format.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/remote-config/abstract_remote_config_service.h"
#include "publisher-sdk/remote-config/remote_config_defaults.h"

namespace QuenloSDK::Module::RemoteConfig {

using ::QuenloSDK::Module::Core::LogLevel;
using ::QuenloSDK::Module::Core::Quenlo;

void QuenloRemoteConfig::Describe(::Engine::TypeBuilder<QuenloRemoteConfig>& t) {
    t.Implements<IRemoteConfig>();
}

namespace {
std::shared_ptr<IRemoteConfigDefaults> RootDefaults() {
    if (auto bound = Quenlo::ServiceLocator()->Resolve<IRemoteConfigDefaults>()) return bound;
    return RemoteConfigDefaults::Shared();
}
}  // namespace

QuenloRemoteConfig::QuenloRemoteConfig()
    : QuenloRemoteConfig(Quenlo::ServiceLocator(), Quenlo::Logger(), RootDefaults()) {}

// _logger is used below without a test, so a null logger is replaced here by the root one.
QuenloRemoteConfig::QuenloRemoteConfig(std::shared_ptr<Locator> serviceLocator,
                                       std::shared_ptr<Logger> logger,
                                       std::shared_ptr<IRemoteConfigDefaults> defaults)
    : _serviceLocator(std::move(serviceLocator)),
      _logger(logger ? std::move(logger) : Quenlo::Logger()),
      _defaults(std::move(defaults)) {}

// The handlers given to the provider capture this object, and the provider may live on in the
// locator, so they have to be removed first.
QuenloRemoteConfig::~QuenloRemoteConfig() {
    Unsubscribe();
}

void QuenloRemoteConfig::Unsubscribe() {
    for (auto& unsubscribe : _providerUnsubscribers) unsubscribe();
    _providerUnsubscribers.clear();
}

void QuenloRemoteConfig::Initialize() {
    if (_isServiceInitialized) return;  // a second start would subscribe and fetch twice
    auto locator = _serviceLocator.lock();
    // Analytics is optional and stays null when nothing is bound, so each use tests it.
    _analytics = locator ? locator->Resolve<IRemoteConfigAnalyticsService>() : nullptr;
    KeyValues defaults = _defaults ? _defaults->GetDefaults() : nullptr;
    // Cached dereferences the stored map, so missing defaults are saved as an empty map and not as
    // null.
    if (!defaults) defaults = EmptyKeyValues();
    _cache.SaveCache(RemoteConfigStatus::Defaults, defaults);
    StartService(defaults);
    RegisterRemoteData();
    // The fetch comes after registration because a provider may report its status inside this
    // call, and the data has to be listed by then to take part in the first update.
    RemoteServiceFetch();
    // Set after the fetch, so a provider that answers at once makes the fully initialized event
    // come before the service initialized one.
    _isServiceInitialized = true;
    _serviceInitialized.Raise();
}

void QuenloRemoteConfig::StartService(const KeyValues& defaults) {
    auto locator = _serviceLocator.lock();
    _remoteConfigService = locator ? locator->Resolve<Abstraction::IRemoteConfigService>() : nullptr;
    if (!_remoteConfigService) {
        _logger->LogError("[RemoteConfig] No RemoteConfig service is bound: only the defaults are served");
        return;
    }
    auto& service = *_remoteConfigService;
    // The cast serves only the log line: a provider that is not built on the abstract class is
    // logged under the interface name.
    const auto* described = dynamic_cast<const Abstraction::AbstractRemoteConfigService*>(&service);
    _logger->LogInfo(service.RemoteConfigLabel() + " RemoteConfig service is " +
                     (described ? described->GetType()->Name() : std::string("IRemoteConfigService")));
    // The handlers are added before the provider is initialized, so that events raised during its
    // start are not lost.
    auto status = service.StatusChanged().Add([this](RemoteConfigStatus s) { OnStatusChanged(s); });
    auto updated = service.ValuesUpdated().Add([this] { OnValuesUpdated(); });
    auto error = service.FetchError().Add([this](const RemoteConfigError& e) { OnFetchError(e); });
    auto fetched = service.Fetched().Add([this] { OnFetched(); });
    // The clean-up holds a weak pointer, so it does not keep the provider alive and does nothing
    // once the provider is gone.
    std::weak_ptr<Abstraction::IRemoteConfigService> weak = _remoteConfigService;
    _providerUnsubscribers.push_back([weak, status, updated, error, fetched] {
        if (auto s = weak.lock()) {
            s->StatusChanged().Remove(status);
            s->ValuesUpdated().Remove(updated);
            s->FetchError().Remove(error);
            s->Fetched().Remove(fetched);
        }
    });
    service.Initialize(defaults);
    // Reports the start-up request. RemoteServiceFetch does not report by itself, which is why
    // CheckForUpdates sends its own.
    if (_analytics) _analytics->SendRemotesRequested(service.ServiceName());
}

// Gives each data object the cached defaults and a first notice before any fetch. Permanent data
// goes only into the full list, which UpdateCache uses once; other data goes into both lists and
// keeps following later updates.
void QuenloRemoteConfig::RegisterRemoteData() {
    auto locator = _serviceLocator.lock();
    if (!locator) return;
    for (auto& data : locator->ResolveMany<IRemoteConfigData>()) {
        _remoteDataTypes.push_back(data);
        if (!data->IsPermanent()) _updatableRemoteDataTypes.push_back(data);
        data->ApplyValues(*this);
        data->UpdateNotify();
    }
}

void QuenloRemoteConfig::RemoteServiceFetch() {
    if (!_remoteConfigService) return;
    // A failing fetch is logged and goes no further, so Initialize can still finish and raise its
    // event.
    try {
        _remoteConfigService->Fetch();
    } catch (const std::exception& e) {
        _logger->LogError(
            ::Engine::Format("{0} Fetch failed: {1}", _remoteConfigService->RemoteConfigLabel(), e.what()));
    }
}

// The cache and the data objects are updated before the events, so handlers read the new values.
// The status passed on is the provider's own; while the cache is locked it can differ from
// Status().
void QuenloRemoteConfig::OnStatusChanged(RemoteConfigStatus status) {
    _logger->LogInfo(::Engine::Format("{0} React to new Remote service status {1}", ProviderLabel(),
                                      ::Engine::Enum::ToString(status)));
    UpdateCache();
    LogAllKeyValues();
    if (!_isFullyInitialized) {
        // Set before the event, so an InvokeOnFullyInitialized call made from a handler runs its
        // action at once.
        _isFullyInitialized = true;
        _fullyInitialized.Raise();
    }
    _statusChanged.Raise(status);
}

// The first call, whoever makes it, is the one update that permanent data takes. Without a
// provider the cache keeps its content, but the data objects are still applied and notified.
IRemoteConfig& QuenloRemoteConfig::UpdateCache() {
    if (_remoteConfigService)
        _cache.SaveCache(_remoteConfigService->Status(), _remoteConfigService->GetAllKeyValues());
    // A copy: a handler may resolve or register more while we iterate.
    const auto targets = _isFirstUpdate ? _remoteDataTypes : _updatableRemoteDataTypes;
    for (const auto& data : targets) {
        data->ApplyValues(*this);
        data->UpdateNotify();
    }
    _isFirstUpdate = false;
    return *this;
}

// Needs a provider; the callers are handlers that exist only once StartService has found one. The
// texts come from the provider and not from the cache, so analytics sees what was received even
// while the cache is locked.
IRemoteConfigAnalyticsService::Values QuenloRemoteConfig::ProviderValues() {
    IRemoteConfigAnalyticsService::Values out;
    if (auto all = _remoteConfigService->GetAllKeyValues())
        for (const auto& [key, value] : *all) out[key] = value.StringValue();
    return out;
}

void QuenloRemoteConfig::OnFetched() {
    auto values = ProviderValues();
    if (_analytics) _analytics->SendRemotesResponse(_remoteConfigService->ServiceName(), values);
}

// Reports to analytics only. The cache is refilled by OnStatusChanged.
void QuenloRemoteConfig::OnValuesUpdated() {
    auto values = ProviderValues();
    if (_analytics) _analytics->SendRemotesUpdate(_remoteConfigService->ServiceName(), values);
}

void QuenloRemoteConfig::OnFetchError(const RemoteConfigError& error) {
    _error.Raise(error);
    if (_analytics) _analytics->SendRemotesResponseError(_remoteConfigService->ServiceName(), error.Log);
}

void QuenloRemoteConfig::CheckForUpdates() {
    if (_analytics && _remoteConfigService)
        _analytics->SendRemotesRequested(_remoteConfigService->ServiceName());
    // Unlocked before the fetch, because the provider may answer inside the call and a locked
    // cache would keep its old values.
    _cache.SetLock(false);
    RemoteServiceFetch();
}

IRemoteConfig& QuenloRemoteConfig::StopFetch() {
    if (_remoteConfigService) _remoteConfigService->CancelFetch();
    return *this;
}

// Holds the cached values and status as they are until CheckForUpdates unlocks them. Provider
// events are still passed on meanwhile.
IRemoteConfig& QuenloRemoteConfig::LockStatus() {
    _cache.SetLock(true);
    return *this;
}

std::string QuenloRemoteConfig::ProviderLabel() const {
    return _remoteConfigService ? _remoteConfigService->RemoteConfigLabel() : std::string("[RemoteConfig] ");
}

void QuenloRemoteConfig::LogAllKeyValues() {
    if (_logger->GetLogLevel() != LogLevel::Info) return;
    const std::string header = ::Engine::Format("{0} Current values for {1} status:", ProviderLabel(),
                                                ::Engine::Enum::ToString(_cache.Status()));
    std::string message = header;
    int part = 1;
    const KeyValues all = GetAllKeyValues();
    for (const auto& [key, value] : *all) {
        message += "\n";
        // When the text so far plus the next value would pass the limit, the text is sent and a
        // new part begins. Values are not split: one of 1000 characters goes whole into a part of
        // its own.
        if (message.size() + value.StringValue().size() > MaxLogMessageLength) {
            _logger->LogInfo(message + "\n...");
            ++part;
            message = ::Engine::Format("... {0} part {1}\n", header, part);
        }
        message += key + ": " + value.StringValue();
    }
    // Sends the last part, or the header alone when the cache is empty.
    _logger->LogInfo(message);
}

// The status is read from the cache when the action runs, not when it is registered. Under a lock
// the action can therefore get Defaults although the provider reported Remotes.
void QuenloRemoteConfig::InvokeOnFullyInitialized(std::function<void(RemoteConfigStatus)> action) {
    if (!action) return;
    if (_isFullyInitialized) {
        action(_cache.Status());
        return;
    }
    _fullyInitialized.Add([this, action = std::move(action)] { action(_cache.Status()); });
}

// A waiting action stays registered after it has run, but the event is raised a single time, so it
// does not run again.
void QuenloRemoteConfig::InvokeOnFullyInitialized(std::function<void()> action) {
    if (!action) return;
    if (_isFullyInitialized)
        action();
    else
        _fullyInitialized.Add(std::move(action));
}

// Waits for the end of Initialize, which is reached even when no provider is bound.
void QuenloRemoteConfig::InvokeOnServiceInitialized(std::function<void()> action) {
    if (!action) return;
    if (_isServiceInitialized)
        action();
    else
        _serviceInitialized.Add(std::move(action));
}

// Null means the key is missing. The result points into the cached map, so use it before the cache
// can be refilled.
const ConfigValue* QuenloRemoteConfig::Cached(const std::string& key) const {
    return _cache.KeyValues()->Find(key);
}

// Keys the cache lacks go to the provider; without one, the type's default.
bool QuenloRemoteConfig::GetBool(const std::string& key) {
    // A cached key ends here even when its text is not a bool. The text "1,5" reads as false, and
    // the provider is not asked.
    if (const auto* v = Cached(key)) return v->BoolValue();
    Quenlo::Logger()->LogWarning(
        ::Engine::Format("{0} {1} was not in bool type using direct from service", key, ""));
    return _remoteConfigService ? _remoteConfigService->GetBool(key) : false;
}

float QuenloRemoteConfig::GetFloat(const std::string& key) {
    if (const auto* v = Cached(key)) return v->FloatValue();
    Quenlo::Logger()->LogWarning(
        ::Engine::Format("{0} {1} was not in float type using direct from service", key, ""));
    return _remoteConfigService ? _remoteConfigService->GetFloat(key) : 0.0f;
}

double QuenloRemoteConfig::GetDouble(const std::string& key) {
    if (const auto* v = Cached(key)) return v->DoubleValue();
    return _remoteConfigService ? _remoteConfigService->GetDouble(key) : 0.0;
}

std::int32_t QuenloRemoteConfig::GetInt(const std::string& key) {
    if (const auto* v = Cached(key)) return v->IntValue();
    return _remoteConfigService ? _remoteConfigService->GetInt(key) : 0;
}

std::int64_t QuenloRemoteConfig::GetLong(const std::string& key) {
    if (const auto* v = Cached(key)) return v->LongValue();
    return _remoteConfigService ? _remoteConfigService->GetLong(key) : 0;
}

std::string QuenloRemoteConfig::GetString(const std::string& key) {
    if (const auto* v = Cached(key)) return v->StringValue();
    return _remoteConfigService ? _remoteConfigService->GetString(key) : std::string();
}

std::vector<std::uint8_t> QuenloRemoteConfig::GetBytes(const std::string& key) {
    if (const auto* v = Cached(key)) return v->BytesValue();
    return _remoteConfigService ? _remoteConfigService->GetBytes(key) : std::vector<std::uint8_t>{};
}

std::optional<std::int64_t> QuenloRemoteConfig::GetEnum(const std::string& key,
                                                        const ::Engine::Type* enumType) {
    // For a cached key an empty result means that its text did not convert; the provider is not
    // tried as a second source.
    if (const auto* v = Cached(key)) return v->GetEnum(enumType);
    return _remoteConfigService ? _remoteConfigService->GetEnum(key, enumType) : std::nullopt;
}

std::int64_t QuenloRemoteConfig::GetEnumOrDefault(const std::string& key, const ::Engine::Type* enumType) {
    // A cached text that names no value of the enum gives 0, where GetEnum would give an empty
    // result.
    if (const auto* v = Cached(key)) return v->GetEnum(enumType).value_or(0);
    return _remoteConfigService ? _remoteConfigService->GetEnumOrDefault(key, enumType) : 0;
}

}  // namespace QuenloSDK::Module::RemoteConfig
