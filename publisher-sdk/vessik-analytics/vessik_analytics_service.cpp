/*
 * Connects the analytics manager to the default VessikAnalytics client. The installer registers a
 * game, user, conversion, health, deep link and remote config object, each built around the shared
 * service, and the service passes events and identifiers on to the client. Attribution and cloud
 * identifiers are announced as events only when they differ from the last one, which is remembered
 * as a hash in the stored settings. The configuration adds the installer to the service locator,
 * either directly or after the first scene has loaded.
 */
#include "publisher-sdk/vessik-analytics/vessik_analytics_service.h"

#include <algorithm>
#include <cctype>

#include "engine/core/run_on_load.h"
#include "engine/storage/stored_settings.h"
#include "publisher-sdk/analytics/analytics_families.h"
#include "publisher-sdk/analytics/analytics_game.h"
#include "publisher-sdk/analytics/analytics_user.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/core/settings.h"
#include "publisher-sdk/vessik-analytics/vessik_analytics_client.h"

namespace QuenloSDK::Module::Analytics::VessikAnalytics {

namespace Core = ::QuenloSDK::Module::Core;
using Client = ::VessikAnalyticsSDK::VessikAnalytics;

void VessikAnalyticsService::Describe(::Engine::TypeBuilder<VessikAnalyticsService>& t) {
    // Makes the service known under the interface as well as under its own type.
    t.Implements<IVessikAnalytics>();
}
void VessikAnalyticsInstaller::Describe(::Engine::TypeBuilder<VessikAnalyticsInstaller>&) {}

// 32-bit FNV-1a: each byte is mixed in by xor and then multiplied, with unsigned wraparound as
// part of the method. Results above 2147483647 come out negative, so "a" gives 3826002220,
// returned as -468965076. The value is kept across runs, so changing the function would make every
// stored identifier look new.
int VessikAnalyticsService::Hash(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void VessikAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractAnalyticsService::Initialize(isTrackingEnabled);
    Core::Quenlo::Logger()->LogInfo("Initialize VessikAnalytics");
    auto settings = Core::Quenlo::Settings();
    // Without settings the client is still initialised, with an empty key.
    std::string apiKey = settings ? settings->_vessikAnalyticsSettings._apiKey : std::string();
    auto& client = Client::Instance();
    // Server, logging and privacy choice are set before Init, so the native side has them when it
    // starts. The calls arrive as setServer, setDebug, disableCoppaControl, init and
    // enableForegroundTracking.
    client.SetServer(DefaultServerName);
    client.EnableLog(settings && settings->GetLoggingSettings().IsExternalSdkInfoLogEnabled());
    client.SetPrivacyRestrictionCoppa(false);
    client.Init(apiKey);
    InvokeOnServiceInitialized(Core::InitializationStatus::Success);
}

const IEventFilter* VessikAnalyticsService::EventFilter() const {
    return AnalyticsFilter::Get(AnalyticsFilter::Slot::VessikAnalytics);
}

// The client turns null properties into "{}", while the logger needs an object and gets an empty
// one. The upload comes last so that it includes this event.
void VessikAnalyticsService::SendEventToService(const std::string& eventName, const Properties* properties,
                                                bool force) {
    Client::Instance().SendEvent(eventName, properties);
    Core::Quenlo::Logger()->LogEvent(Name, eventName, properties ? *properties : Properties{});
    if (force) ForceSendEvents();
}

void VessikAnalyticsService::ForceSendEvents() {
    Client::Instance().ForceSendEvents();
    Core::Quenlo::Logger()->LogInfo(std::string(Name) + ": Force Send Events");
}

void VessikAnalyticsService::SetAbProperties(const std::string& evt, const StringProperties& properties) {
    Client::Instance().SetAbProperties(evt, properties);
}

void VessikAnalyticsService::RemoveAbProperties() {
    Client::Instance().RemoveAbProperties();
}

void VessikAnalyticsService::SetAttributionId(const std::string& userId) {
    // The client is given the identifier on every call, even when the check below finds it
    // unchanged and sends no event.
    Client::Instance().SetAttributionId(userId);
    using C = VessikAnalyticsConstants;
    SendIdIfNeeded(userId, C::SaveKeys::AttributionUserId, C::EventName::AttributionId,
                   C::EventName::AttributionIdChanged, C::ParameterName::AttributionId);
}

// Unlike the attribution identifier, this one is not set on the client; it travels only as an
// event parameter.
void VessikAnalyticsService::SetCloudId(const std::string& userId) {
    using C = VessikAnalyticsConstants;
    SendIdIfNeeded(userId, C::SaveKeys::CloudUserId, C::EventName::CloudAppInstanceId,
                   C::EventName::CloudAppInstanceIdChanged, C::ParameterName::CloudAppInstanceId);
}

// Sends an identifier once per change. The first one ever goes out under eventName, the same one
// again sends nothing, and a different one goes out under updateEventName. Only the hash is
// stored, so the earlier identifier cannot be read back from the settings.
void VessikAnalyticsService::SendIdIfNeeded(const std::string& userId, const std::string& saveKey,
                                            const std::string& eventName, const std::string& updateEventName,
                                            const std::string& parameterName) {
    const int hash = Hash(userId);
    // Asking for the key separately tells "nothing stored yet" from a stored hash of any value,
    // including 0, and also picks the event name below.
    const bool stored = ::Engine::StoredSettings::HasKey(saveKey);
    if (stored && ::Engine::StoredSettings::GetInt(saveKey) == hash) return;
    Properties properties;
    properties.Set(parameterName, ::Engine::Boxed::From(userId));
    // Forced, since an identifier is sent rarely and should not wait in the buffer. The hash is
    // written afterwards, so if the process ends in between, the identifier is sent again at the
    // next call.
    SendEvent(stored ? updateEventName : eventName, &properties, true);
    ::Engine::StoredSettings::SetInt(saveKey, hash);
}

namespace {
// This class and the two after it add no behaviour of their own: the constructors are inherited
// and the work is done by the abstract bases.
class VessikAnalyticsUser final : public AbstractUserAnalytics {
public:
    using AbstractUserAnalytics::AbstractUserAnalytics;
};
class VessikAnalyticsConversion final : public AbstractAnalyticsConversion {
public:
    using AbstractAnalyticsConversion::AbstractAnalyticsConversion;
};
class VessikAnalyticsApplicationHealth final : public AbstractApplicationHealthAnalytics {
public:
    using AbstractApplicationHealthAnalytics::AbstractApplicationHealthAnalytics;
};

// Reports links from the attribution service and silently drops those of other services.
class VessikAnalyticsDeepLinkAnalytics final : public IDeepLinkAnalytics {
public:
    explicit VessikAnalyticsDeepLinkAnalytics(std::shared_ptr<VessikAnalyticsService> service)
        : _service(std::move(service)) {}
    void SendDeepLinkReceived(const std::string& serviceName, const std::string& deepLink) override {
        std::string lower = serviceName;
        // Lower-cased on a copy, so "ATTRIBUTION" and "Attribution" both match. The lambda takes
        // unsigned char because tolower is undefined for negative values.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (lower != "attribution" || !_service) return;
        Properties properties;
        properties.Set("deep_link", ::Engine::Boxed::From(deepLink));
        _service->SendEvent(VessikAnalyticsConstants::EventName::DeepLinkReceived, &properties, false);
    }

private:
    std::shared_ptr<VessikAnalyticsService> _service;
};

class VessikAnalyticsRemotes final : public AbstractRemoteConfigAnalytics {
public:
    // The base is initialised before the member, so it receives a copy of the pointer before the
    // original is moved away.
    VessikAnalyticsRemotes(std::shared_ptr<VessikAnalyticsService> service)
        : AbstractRemoteConfigAnalytics(service), _service(std::move(service)) {}
    void SetAbProperties(const std::string& abbreviation, const StringProperties& properties) override {
        // The base handling is kept and runs first; the client call is added on top, so that the
        // native side also learns the properties.
        AbstractRemoteConfigAnalytics::SetAbProperties(abbreviation, properties);
        if (_service) _service->SetAbProperties(abbreviation, properties);
    }

private:
    std::shared_ptr<VessikAnalyticsService> _service;
};
}  // namespace

// The game object wants a shared pointer and the parameter is only a reference, so the service is
// taken from the manager. If either is missing, no game analytics are added.
void VessikAnalyticsInstaller::InstallAnalyticsGame(IAnalyticsGameService&) {
    auto manager = ServiceLocator().Resolve<IAnalyticsManager>();
    if (!manager || !manager->AnalyticsGameService()) return;
    manager->AnalyticsGameService()->AddAnalyticsGame(std::make_shared<StandardAnalyticsGame>(
        manager->AnalyticsGameService(), Service(), AnalyticsOverridableModule::VessikAnalytics,
        "VessikAnalyticsGame"));
}

// One hook covers two families: user and conversion objects are both registered here and share the
// same service.
void VessikAnalyticsInstaller::InstallAnalyticsUser(IAnalyticsUserService& service) {
    service.AddAnalyticsUser(std::make_shared<VessikAnalyticsUser>(Service()));
    service.AddAnalyticsConversion(std::make_shared<VessikAnalyticsConversion>(Service()));
}

void VessikAnalyticsInstaller::InstallApplicationHealthAnalytics(
    IApplicationHealthAnalyticsService& service) {
    service.AddApplicationHealthAnalytics(std::make_shared<VessikAnalyticsApplicationHealth>(Service()));
}

void VessikAnalyticsInstaller::InstallDeepLinkAnalytics(IDeepLinkAnalyticsService& service) {
    service.AddDeepLinkAnalytics(std::make_shared<VessikAnalyticsDeepLinkAnalytics>(Service()));
}

void VessikAnalyticsInstaller::InstallRemotesAnalytics(IRemoteConfigAnalyticsService& service) {
    service.AddAnalytics(std::make_shared<VessikAnalyticsRemotes>(Service()));
}

void VessikAnalyticsConfiguration::Configure() {
    // Only adds the installer; the family objects are created later, when its Install methods are
    // called.
    Core::Quenlo::ServiceLocator()->AddInstaller(std::make_shared<VessikAnalyticsInstaller>());
}

// Defers Configure until the first scene has loaded; a caller that needs it earlier can call
// Configure itself.
void VessikAnalyticsConfiguration::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::AfterFirstSceneLoad, RunOnLoadName,
                                  &VessikAnalyticsConfiguration::Configure);
}

void VessikAnalyticsConfiguration::RegisterTypes() {
    ::Engine::RegisterTypesOf<VessikAnalyticsService, VessikAnalyticsInstaller>();
}

}  // namespace QuenloSDK::Module::Analytics::VessikAnalytics
