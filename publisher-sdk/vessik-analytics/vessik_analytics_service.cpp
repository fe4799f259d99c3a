#include "publisher-sdk/vessik-analytics/vessik_analytics_service.h"

#include "engine/storage/stored_settings.h"
#include "publisher-sdk/analytics/analytics_families.h"
#include "publisher-sdk/analytics/analytics_game.h"
#include "publisher-sdk/analytics/analytics_user.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/core/sdk_utility.h"
#include "publisher-sdk/core/settings.h"
#include "publisher-sdk/vessik-analytics/vessik_analytics_client.h"

namespace QuenloSDK::Module::Analytics::VessikAnalytics {

namespace Core = ::QuenloSDK::Module::Core;
using Client = ::VessikAnalyticsSDK::VessikAnalytics;

void VessikAnalyticsService::Describe(::Engine::TypeBuilder<VessikAnalyticsService>& t) {
    t.Implements<IAnalyticsIdentifierReceiver>();
}
void VessikAnalyticsInstaller::Describe(::Engine::TypeBuilder<VessikAnalyticsInstaller>&) {}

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
    std::string apiKey = settings ? settings->_vessikAnalyticsSettings._apiKey : std::string();
    auto& client = Client::Instance();
    client.SetServer(DefaultServerName);
    client.EnableLog(settings && settings->GetLoggingSettings().IsExternalSdkInfoLogEnabled());
    client.SetPrivacyRestrictionCoppa(false);
    client.Init(apiKey);
    InvokeOnServiceInitialized(Core::InitializationStatus::Success);
}

const IEventFilter* VessikAnalyticsService::EventFilter() const {
    return AnalyticsFilter::Get(AnalyticsFilter::Slot::VessikAnalytics);
}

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
    Client::Instance().SetAttributionId(userId);
    using C = VessikAnalyticsConstants;
    SendIdIfNeeded(userId, C::SaveKeys::AttributionUserId, C::EventName::AttributionId,
                   C::EventName::AttributionIdChanged, C::ParameterName::AttributionId);
}

void VessikAnalyticsService::SetCloudId(const std::string& userId) {
    using C = VessikAnalyticsConstants;
    SendIdIfNeeded(userId, C::SaveKeys::CloudUserId, C::EventName::CloudAppInstanceId,
                   C::EventName::CloudAppInstanceIdChanged, C::ParameterName::CloudAppInstanceId);
}

void VessikAnalyticsService::SendIdIfNeeded(const std::string& userId, const std::string& saveKey,
                                            const std::string& eventName, const std::string& updateEventName,
                                            const std::string& parameterName) {
    const int hash = Hash(userId);
    const bool stored = ::Engine::StoredSettings::HasKey(saveKey);
    if (stored && ::Engine::StoredSettings::GetInt(saveKey) == hash) return;
    Properties properties;
    properties.Set(parameterName, ::Engine::Boxed::From(userId));
    SendEvent(stored ? updateEventName : eventName, &properties, true);
    ::Engine::StoredSettings::SetInt(saveKey, hash);
}

namespace {
class VessikAnalyticsUser final : public AbstractUserAnalytics {
public:
    using AbstractUserAnalytics::AbstractUserAnalytics;
    void SendAppForeground() override {}
    void SendQuenloSdkInited(const IQuenloInitInfo& initInfo) override;
    void SendCmpClosed(const ICmpInfoView& info) override;
};

void VessikAnalyticsUser::SendQuenloSdkInited(const IQuenloInitInfo& initInfo) {
    using Boxed = ::Engine::Boxed;
    Properties out;
    out.Set("time_since_startup", Boxed::From(initInfo.TimeSinceStartup));
    out.Set("sdk_init_time", Boxed::From(initInfo.InitTime));
    Properties modules;
    float withoutUser = 0;
    for (const auto& [type, module] : initInfo.ModuleInfos) {
        Properties times;
        for (const auto& record : module.Records) {
            if (times.ContainsKey(record.Name)) {  // the whole report fails, nothing is sent
                Core::Quenlo::Logger()->LogError("An item with the same key has already been added. Key: " +
                                                 record.Name);
                return;
            }
            times.Set(record.Name, Boxed::From(record.Time));
        }
        times.Set("init_time", Boxed::From(module.InitTime));
        const float userTime = module.UserDependentTime();
        if (userTime > 0) {
            times.Set("init_time_no_user", Boxed::From(module.InitTime - userTime));
            withoutUser += userTime;
        }
        modules.Set(module.Name, Boxed::From(std::make_shared<NestedProperties>(std::move(times))));
    }
    if (withoutUser > 0) out.Set("sdk_init_time_no_user", Boxed::From(initInfo.InitTime - withoutUser));
    if (modules.Count() > 0)
        out.Set("modules_info", Boxed::From(std::make_shared<NestedProperties>(std::move(modules))));
    _analytics->SendEvent(VessikAnalyticsConstants::EventName::QlSdkInit, &out, true);
}

void VessikAnalyticsUser::SendCmpClosed(const ICmpInfoView& info) {
    using Boxed = ::Engine::Boxed;
    Properties out;
    out.Set("num", Boxed::From(info.Num()));
    out.Set("tcf_string", Boxed::From(info.TcfString()));
    out.Set("addtl_consents", Boxed::From(info.AdditionalConsents()));
    out.Set("time", Boxed::From(Core::SdkUtility::ToStringInvariant(info.Time(), 2, true)));
    _analytics->SendEvent(VessikAnalyticsConstants::EventName::CmpChoice, &out, true);
}
class VessikAnalyticsConversion final : public AbstractAnalyticsConversion {
public:
    using AbstractAnalyticsConversion::AbstractAnalyticsConversion;
};
class VessikAnalyticsApplicationHealth final : public AbstractApplicationHealthAnalytics {
public:
    using AbstractApplicationHealthAnalytics::AbstractApplicationHealthAnalytics;
};

class VessikAnalyticsRemotes final : public AbstractRemoteConfigAnalytics {
public:
    VessikAnalyticsRemotes(std::shared_ptr<VessikAnalyticsService> service)
        : AbstractRemoteConfigAnalytics(service), _service(std::move(service)) {}
    void SetAbProperties(const std::string& abbreviation, const StringProperties& properties) override {
        AbstractRemoteConfigAnalytics::SetAbProperties(abbreviation, properties);
        if (_service) _service->SetAbProperties(abbreviation, properties);
    }

private:
    std::shared_ptr<VessikAnalyticsService> _service;
};
}  // namespace

const std::shared_ptr<VessikAnalyticsAdMediations>& VessikAnalyticsInstaller::AnalyticsAdMediations() {
    if (!_adMediations) _adMediations = std::make_shared<VessikAnalyticsAdMediations>(Service());
    return _adMediations;
}

unsigned VessikAnalyticsInstaller::ReportedSteps(AdType type) {
    using S = SelectedStepsMediationAds;
    switch (type) {
        case AdType::Banner:
            return S::All & ~(S::Loaded | S::Show | S::Closed | S::Clicked);
        case AdType::Interstitial:
            return S::All & ~(S::Show | S::Closed | S::Clicked);
        case AdType::RewardedVideo:
            return S::All & ~(S::Show | S::FullyWatched | S::Closed | S::Clicked | S::Needed);
        default:
            return 0;
    }
}

void VessikAnalyticsInstaller::InstallAnalyticsMediationAds(IAnalyticsMediationAdsService& service) {
    service.AddAnalyticsAdMediations(AnalyticsAdMediations());
    auto manager = ServiceLocator().Resolve<IAnalyticsManager>();
    auto game = manager ? manager->AnalyticsGameService() : nullptr;
    for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo})
        InstallAnalyticsMediationAds(
            std::make_shared<SelectedStepsMediationAds>(Service(), type, game, ReportedSteps(type)), type);
}

void VessikAnalyticsInstaller::InstallAnalyticsCrossPromoAds(IAnalyticsCrossPromoAdsService& service) {
    service.AddAnalyticsAdMediations(AnalyticsAdMediations());
    InstallAnalyticsCrossPromoAds(std::make_shared<VessikAnalyticsCrossPromoBannerAds>(Service()),
                                  AdType::Banner);
    InstallAnalyticsCrossPromoAds(
        std::make_shared<AbstractAnalyticsCrossPromoInGameAdsWithCounters>(Service()), AdType::InGameAds);
}

void VessikAnalyticsInstaller::InstallAnalyticsGame(IAnalyticsGameService&) {
    auto manager = ServiceLocator().Resolve<IAnalyticsManager>();
    if (!manager || !manager->AnalyticsGameService()) return;
    manager->AnalyticsGameService()->AddAnalyticsGame(std::make_shared<StandardAnalyticsGame>(
        manager->AnalyticsGameService(), Service(), AnalyticsOverridableModule::VessikAnalytics,
        "VessikAnalyticsGame"));
}

void VessikAnalyticsInstaller::InstallAnalyticsUser(IAnalyticsUserService& service) {
    service.AddAnalyticsUser(std::make_shared<VessikAnalyticsUser>(Service()));
    service.AddAnalyticsConversion(std::make_shared<VessikAnalyticsConversion>(Service()));
}

void VessikAnalyticsInstaller::InstallApplicationHealthAnalytics(
    IApplicationHealthAnalyticsService& service) {
    service.AddApplicationHealthAnalytics(std::make_shared<VessikAnalyticsApplicationHealth>(Service()));
}

void VessikAnalyticsInstaller::InstallDeepLinkAnalytics(IDeepLinkAnalyticsService& service) {
    service.AddDeepLinkAnalytics(std::make_shared<AttributionDeepLinkAnalytics>(Service()));
}

void VessikAnalyticsInstaller::InstallRemotesAnalytics(IRemoteConfigAnalyticsService& service) {
    service.AddAnalytics(std::make_shared<VessikAnalyticsRemotes>(Service()));
}

}  // namespace QuenloSDK::Module::Analytics::VessikAnalytics
