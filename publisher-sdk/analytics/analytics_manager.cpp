/*
 * Brings the analytics module up in stages. Configure adds the installer, InstallModule binds the
 * interfaces to their classes, and the installer's Initialize gathers the settings and services
 * before it runs the manager. The manager then starts the services and keeps a lookup by type of
 * those available. PostInitialize sends what needs running services. The order matters: the
 * settings must be bound before the manager is initialized, since it takes both its service list
 * and its tracking flag from them.
 */
#include "publisher-sdk/analytics/analytics_manager.h"

#include "engine/core/application.h"
#include "engine/core/run_on_load.h"
#include "engine/core/text/format.h"
#include "engine/core/transform.h"
#include "engine/core/waits.h"
#include "publisher-sdk/analytics/analytics_families.h"
#include "publisher-sdk/analytics/analytics_game.h"
#include "publisher-sdk/analytics/analytics_mediation_ads.h"
#include "publisher-sdk/analytics/analytics_user.h"
#include "publisher-sdk/core/iservice_locator.h"
#include "publisher-sdk/core/routine_runner.h"
#include "publisher-sdk/privacy/att_service.h"

namespace QuenloSDK::Module::Analytics {

namespace Core = ::QuenloSDK::Module::Core;

void AnalyticsManagerSettings::Describe(::Engine::TypeBuilder<AnalyticsManagerSettings>& t) {
    t.Implements<IAnalyticsManagerSettings>();
}

void AnalyticsManager::Describe(::Engine::TypeBuilder<AnalyticsManager>& t) {
    t.Implements<IAnalyticsManager>();
    t.Implements<Core::DependencyInjection::IResolvable>();
}

void AnalyticsManager::ResolveDependencies(Core::DependencyInjection::IServiceLocator& locator) {
    // May come back empty when the manager is resolved before the installer has bound the
    // settings; Initialize asks again in that case.
    _analyticsManagerSettings = locator.Resolve<IAnalyticsManagerSettings>();
    _mediationAds = locator.Resolve<IAnalyticsMediationAdsService>();
    _user = locator.Resolve<IAnalyticsUserService>();
    _game = locator.Resolve<IAnalyticsGameService>();
    _remoteConfig = locator.Resolve<IRemoteConfigAnalyticsService>();
    _crossPromo = locator.Resolve<IAnalyticsCrossPromoAdsService>();
    _health = locator.Resolve<IApplicationHealthAnalyticsService>();
    _deepLink = locator.Resolve<IDeepLinkAnalyticsService>();
}

::Engine::Routine AnalyticsManager::Initialize() {
    auto locator = Core::Quenlo::ServiceLocator();
    if (!_analyticsManagerSettings) _analyticsManagerSettings = locator->Resolve<IAnalyticsManagerSettings>();
    std::vector<std::shared_ptr<Core::IInitializable>> services;
    if (_analyticsManagerSettings) {
        auto observer = locator->Resolve<Core::IInitObserver>();
        for (const auto& service : _analyticsManagerSettings->Services()) {
            // A service that is not IInitializable is skipped, so it is never handed to
            // ServicesInitializer.
            auto initializable = std::dynamic_pointer_cast<Core::IInitializable>(service);
            if (!initializable) continue;
            // Subscribing comes before any service is started, so the observer does not miss an
            // early result. It also has to come before the move below, which leaves
            // `initializable` empty.
            if (observer)
                observer->SubscribeToInitializer(*initializable, Core::ModuleType::Analytics,
                                                 service->ServiceName());
            services.push_back(std::move(initializable));
        }
    }
    // Missing settings count as tracking off, and the initializer still runs, with an empty list.
    const bool tracking = _analyticsManagerSettings && _analyticsManagerSettings->IsTrackingEnabled();
    co_await ServicesInitializer::Initialize(std::move(services), tracking);
    ::Engine::WaitUntil initialized{[this] { return ServicesInitializer::IsInitialized(); }};
    // The return of the call above is not taken as proof of completion; the state itself is
    // polled. The condition captures `this`, so the manager must outlive the wait.
    co_await initialized;
}

// Rebuilds the whole lookup, so a service that has left the collection disappears without separate
// handling. emplace keeps the first entry for a key: of two services with the same runtime type,
// only the earlier one can be found.
void AnalyticsManager::AvailableServicesOnCollectionChanged() {
    _availableAnalyticServices.clear();
    for (const auto& service : AvailableServices())
        if (auto analytics = std::dynamic_pointer_cast<IAnalytics>(service))
            _availableAnalyticServices.emplace(service->GetType(), std::move(analytics));
}

// The status is not looked at, so user info is sent whatever it says.
void AnalyticsManager::BeforeInitializationCallback(Core::InitializationStatus) {
    if (_user) _user->SendUserInfo();
}

// Matches the exact type pointer and does not search base classes. A null type is tolerated: it is
// logged under the name "null" and gives a null result.
std::shared_ptr<IAnalytics> AnalyticsManager::GetService(const ::Engine::Type* type) const {
    auto it = _availableAnalyticServices.find(type);
    if (it != _availableAnalyticServices.end()) return it->second;
    Core::Quenlo::Logger()->LogError(
        ::Engine::Format(EmptyServiceMessage, type ? type->Name() : std::string("null")));
    return nullptr;
}

void AnalyticsModuleInstaller::Describe(::Engine::TypeBuilder<AnalyticsModuleInstaller>&) {}

// The section is bound at construction so that Initialize can resolve it later. Without SDK
// settings a default-constructed section is bound in its place.
AnalyticsModuleInstaller::AnalyticsModuleInstaller() {
    auto settings = Core::Quenlo::Settings();
    auto section = settings ? std::make_shared<Core::AnalyticsSettings>(settings->GetAnalyticsSettings())
                            : std::make_shared<Core::AnalyticsSettings>();
    Core::Quenlo::ServiceLocator()->Bind<Core::AnalyticsSettings>()->FromInstance(section);
}

// IAnalyticsManagerSettings is left out on purpose of order: its instance exists only once
// Initialize has filled it in.
void AnalyticsModuleInstaller::InstallModule() {
    auto& locator = ServiceLocator();
    locator.Bind<IAnalyticsUserService>()->AsSingleton<AnalyticsUserService>();
    locator.Bind<IAnalyticsGameService>()->AsSingleton<AnalyticsGameService>();
    locator.Bind<IApplicationHealthAnalyticsService>()->AsSingleton<ApplicationHealthAnalyticsService>();
    locator.Bind<IAnalyticsManager>()->AsSingleton<AnalyticsManager>();
    locator.Bind<IAnalyticsMediationAdsService>()->AsSingleton<AnalyticsMediationAdsService>();
    locator.Bind<IAnalyticsCrossPromoAdsService>()->AsSingleton<AnalyticsCrossPromoAdsService>();
    locator.Bind<IDeepLinkAnalyticsService>()->AsSingleton<DeepLinkAnalyticsService>();
    locator.Bind<AnalyticsServicesEvents>()->AsSingleton<AnalyticsServicesEvents>();
    locator.Bind<ApplicationHealthAnalyticsEventHandler>()
        ->AsSingleton<ApplicationHealthAnalyticsEventHandler>(false);
    locator.Bind<IRemoteConfigAnalyticsService>()->AsSingleton<RemoteConfigAnalyticsService>();
}

::Engine::Routine AnalyticsModuleInstaller::Initialize() {
    auto locator = Core::Quenlo::ServiceLocator();
    auto att = locator->Resolve<Core::IAttService>();
    auto settings = std::make_shared<AnalyticsManagerSettings>();
    // No tracking service means tracking is off. The answer is read once here, so a later change
    // does not reach these settings.
    settings->_isTrackingEnabled = att && att->IsTrackingEnabled();
    if (auto section = locator->Resolve<Core::AnalyticsSettings>())
        settings->_useLegacyEventSystem = section->UseLegacyEventSystem();
    settings->ParentObject = ::Engine::GameObject::Create(ManagerObjectName);
    // Under the SDK root the object shares the root's lifetime. Without a root it has to be kept
    // explicitly, or loading another scene would destroy it.
    if (const auto& root = Core::Quenlo::Instance()->RootObject())
        settings->ParentObject->transform()->SetParent(root->transform(), false);
    else
        ::Engine::Object::DontDestroyOnLoad(settings->ParentObject.Get());
    settings->_services = locator->ResolveMany<IAnalytics>();
    locator->Bind<IAnalyticsManagerSettings>()->FromInstance(settings);
    auto manager = locator->Resolve<IAnalyticsManager>();
    if (manager) co_await manager->Initialize();
    co_await ::Engine::NextFrame{};
    // Reached even when no manager was resolved, so code waiting for this module is not held up
    // forever. The flag is set at least one frame after the manager has finished.
    set_IsInitialized(true);
}

void AnalyticsModuleInstaller::PostInitialize() {
    auto locator = Core::Quenlo::ServiceLocator();
    if (auto events = locator->Resolve<AnalyticsServicesEvents>()) events->SendCloudIdIfNeeded();
    if (auto handler = locator->Resolve<ApplicationHealthAnalyticsEventHandler>())
        handler->CheckPreviousSession();
}

void AnalyticsModuleConfiguration::Configure() {
    Core::Quenlo::ServiceLocator()->AddInstaller(std::make_shared<AnalyticsModuleInstaller>());
}

void AnalyticsModuleConfiguration::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::BeforeFirstSceneLoad, RunOnLoadName,
                                  &AnalyticsModuleConfiguration::Configure);
}

void AnalyticsServicesEvents::Describe(::Engine::TypeBuilder<AnalyticsServicesEvents>&) {}

namespace {
::Engine::Routine AttributionIdCheck(std::shared_ptr<IAnalyticsIdentifierSource> source,
                                     std::shared_ptr<IAnalyticsIdentifierReceiver> receiver,
                                     std::shared_ptr<std::optional<std::string>> last) {
    // The parameters are taken by value, so the coroutine's own shared pointers keep all three
    // objects alive across the waits; references could dangle after the first one.
    while (true) {
        const std::string userId = source->GetUserId();
        // An empty `last` forces a send on the first pass, even for an empty id. After that only
        // changes go out: for the ids a, a, b the receiver is called with a and then b.
        if (!*last || **last != userId) {
            *last = userId;
            receiver->SetAttributionId(userId);
        }
        if (!::Engine::Application::isPlaying()) co_return;
        co_await ::Engine::WaitForSecondsRealtime{AnalyticsServicesEvents::AttributionIdCheckSeconds};
        // Play can end during the wait, so it is checked again before the source is touched.
        if (!::Engine::Application::isPlaying()) co_return;
    }
}
}  // namespace

void AnalyticsServicesEvents::StartAttributionIdCheck() {
    auto locator = Core::Quenlo::ServiceLocator();
    auto runner = locator->Resolve<Core::IRoutineRunner>();
    auto source = locator->ResolveInterface<IAnalyticsIdentifierSource>();
    auto receiver = locator->ResolveInterface<IAnalyticsIdentifierReceiver>();
    // A check that is already running is left alone, so repeated calls do not start a second loop.
    if (!runner || !source || !receiver || _check.IsRunning()) return;
    // The last id lives outside the coroutine, so a check started after an earlier one ended does
    // not resend an unchanged id.
    _check = runner->Run(AttributionIdCheck(std::move(source), std::move(receiver), _lastAttributionId));
}

void AnalyticsServicesEvents::SendCloudIdIfNeeded() {
    auto locator = Core::Quenlo::ServiceLocator();
    auto source = locator->ResolveInterface<IAsyncAnalyticsIdentifierSource>();
    auto receiver = locator->ResolveInterface<IAnalyticsIdentifierReceiver>();
    if (!source || !receiver) return;
    // The id may arrive much later. The weak pointer keeps the pending callback from prolonging
    // the receiver's life, and an id that arrives after the receiver is gone is dropped.
    std::weak_ptr<IAnalyticsIdentifierReceiver> weak = receiver;
    source->GetAnalyticsInstanceIdAsync([weak](const std::string& id) {
        if (auto target = weak.lock()) target->SetCloudId(id);
    });
}

}  // namespace QuenloSDK::Module::Analytics
