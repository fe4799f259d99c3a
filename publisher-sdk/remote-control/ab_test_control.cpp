/*
 * Carries A-B test groups and remote configuration reports over to the analytics module.
 * AbTestControl waits for the remote configuration to be fully initialized, reports the tests
 * AbTestData then holds, and subscribes to its later updates. RemoteAnalyticsBridge keeps no state
 * and passes each report to whatever analytics service the locator gives at that moment.
 * RemoteControlConfiguration::Configure only stores two hooks; the bindings are made when the
 * module's initializer runs them.
 */
#include "publisher-sdk/remote-control/ab_test_control.h"

#include "engine/core/boxed.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/remote-config/remote_config_module_initializer.h"
#include "publisher-sdk/remote-config/remote_config_settings.h"
#include "publisher-sdk/remote-control/remote_event_control.h"

namespace QuenloSDK::Module::RemoteConfig::AbTest {

using ::QuenloSDK::Module::Core::Quenlo;

void AbTestControl::Describe(::Engine::TypeBuilder<AbTestControl>&) {}

AbTestControl::AbTestControl() {
    auto locator = Quenlo::ServiceLocator();
    // Resolved before the callback is registered, so the field is already set whenever the
    // callback runs.
    _analyticsManager = locator->Resolve<::QuenloSDK::Module::Analytics::IAnalyticsManager>();
    auto remote = locator->Resolve<IRemoteConfig>();
    if (!remote) return;
    // The weak pointer expires with the control, so a callback that fires after its destruction
    // does not touch the dangling this.
    std::weak_ptr<bool> alive = _alive;
    remote->InvokeOnFullyInitialized([this, alive] {
        if (alive.lock()) OnRemotesInitialize();
    });
}

AbTestControl::~AbTestControl() {
    *_alive = false;
    Dispose();
}

// Token 0 means not subscribed. Clearing it lets the destructor call this again after an explicit
// Dispose without removing the handler twice.
void AbTestControl::Dispose() {
    if (_abTestData && _updatedToken) _abTestData->Updated().Remove(_updatedToken);
    _updatedToken = 0;
}

// Without a settings instance the cloud provider is assumed, giving "FBS". "Unknown" is reached
// only by a type outside the two cases.
std::string AbTestControl::ServiceKey() {
    auto settings = RemoteConfigSettings::Instance();
    const auto type = settings ? settings->PreferredRemoteConfigService() : RemoteConfigServiceType::Cloud;
    switch (type) {
        case RemoteConfigServiceType::Cloud:
            return "FBS";
        case RemoteConfigServiceType::PlayStats:
            return "GMA";
    }
    return "Unknown";
}

void AbTestControl::OnRemotesInitialize() {
    _abTestData = Quenlo::ServiceLocator()->Resolve<AbTestData>();
    if (!_abTestData) return;
    // Reported by hand first, because the subscription below only brings later updates.
    OnAbTestDataUpdated(*_abTestData);
    _updatedToken = _abTestData->Updated().Add([this](AbTestData& data) { OnAbTestDataUpdated(data); });
}

// With no tests nothing is sent, not even an empty set, so groups reported earlier are not
// withdrawn from here. One test Onboarding in group B under the cloud provider gives
// SetAbProperties("FBS", {Onboarding: B}).
void AbTestControl::OnAbTestDataUpdated(const AbTestData& data) {
    if (data.ABTests().empty() || !_analyticsManager) return;
    auto service = _analyticsManager->RemoteConfigAnalyticsService();
    if (!service) return;
    ::QuenloSDK::Module::Analytics::StringProperties properties;
    for (const auto& test : data.ABTests())
        properties.Set(test.Name, test.Group);  // a repeated name keeps the last group
    service->SetAbProperties(ServiceKey(), properties);
}

}  // namespace QuenloSDK::Module::RemoteConfig::AbTest

namespace QuenloSDK::Module::RemoteConfig {

using ::QuenloSDK::Module::Core::Quenlo;
namespace Analytics = ::QuenloSDK::Module::Analytics;

void RemoteAnalyticsBridge::Describe(::Engine::TypeBuilder<RemoteAnalyticsBridge>& t) {
    t.Implements<IRemoteConfigAnalyticsService>();
}

// Looked up on every report instead of being held, so the bridge may be created before the
// analytics service is bound. While there is none, reports are dropped silently.
std::shared_ptr<Analytics::IRemoteConfigAnalyticsService> RemoteAnalyticsBridge::Target() {
    return Quenlo::ServiceLocator()->Resolve<Analytics::IRemoteConfigAnalyticsService>();
}

namespace {
// The facade's values and the analytics properties are different containers; each value is boxed
// under its unchanged key.
Analytics::Properties Boxed(const IRemoteConfigAnalyticsService::Values& values) {
    Analytics::Properties out;
    for (const auto& [key, value] : values) out.Set(key, ::Engine::Boxed::From(value));
    return out;
}
}  // namespace

void RemoteAnalyticsBridge::SendRemotesRequested(const std::string& serviceName) {
    if (auto t = Target()) t->SendRemotesRequested(serviceName);
}
void RemoteAnalyticsBridge::SendRemotesResponse(const std::string& serviceName, const Values& values) {
    if (auto t = Target()) t->SendRemotesResponse(serviceName, Boxed(values));
}
void RemoteAnalyticsBridge::SendRemotesUpdate(const std::string& serviceName, const Values& values) {
    if (auto t = Target()) t->SendRemotesUpdate(serviceName, Boxed(values));
}
void RemoteAnalyticsBridge::SendRemotesResponseError(const std::string& serviceName,
                                                     const std::string& error) {
    if (auto t = Target()) t->SendRemotesResponseError(serviceName, error);
}

void RemoteControlConfiguration::RegisterTypes() {
    ::Engine::RegisterTypesOf<RemoteAnalyticsBridge, Events::RemoteEventControl, AbTest::AbTestControl>();
}

void RemoteControlConfiguration::Configure() {
    using Locator = ::QuenloSDK::Module::Core::DependencyInjection::IServiceLocator;
    RemoteConfigModuleInitializer::SetInstallHook("RemoteControl", [](Locator& locator) {
        // An already bound analytics service is kept; the bridge only fills the gap.
        if (!locator.Resolve<IRemoteConfigAnalyticsService>())
            locator.Bind<IRemoteConfigAnalyticsService>()->FromInstance(
                std::make_shared<RemoteAnalyticsBridge>());
        locator.Bind<Events::RemoteEventControl>()->AsSingleton<Events::RemoteEventControl>(false);
    });
    // Bound after initialization because the control's constructor looks up the analytics manager
    // and the remote configuration once and does not retry.
    RemoteConfigModuleInitializer::SetPostInitializeHook("RemoteControl", [](Locator& locator) {
        locator.Bind<AbTest::AbTestControl>()->AsSingleton<AbTest::AbTestControl>(false);
    });
}

}  // namespace QuenloSDK::Module::RemoteConfig
