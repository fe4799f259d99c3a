/*
 * Binds the advertising services into the service locator and starts them in a fixed order.
 * Configure queues the installers; constructing AdvertisingModuleInstaller already binds the
 * settings section, InstallModule binds the manager, and Initialize later resolves that manager,
 * awaits it and binds what builds on it. From then on the mediator turns web view and consent form
 * events into ad locks, resolving the manager again for each event. The facade is bound after the
 * manager's start-up, just before the module reports itself initialised.
 */
#include "publisher-sdk/advertising/advertising_module_installer.h"

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/run_on_load.h"
#include "publisher-sdk/advertising/advertising_manager.h"
#include "publisher-sdk/advertising/quenlo_advertising.h"
#include "publisher-sdk/advertising/user_messaging_platform.h"
#include "publisher-sdk/analytics/analytics_interfaces.h"
#include "publisher-sdk/core/iservice_locator.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/privacy/att_service.h"
#include "publisher-sdk/privacy/iconsent_manager.h"

namespace QuenloSDK::Module::Advertising {

namespace Core = ::QuenloSDK::Module::Core;

void MediationAdsSettings::Describe(::Engine::TypeBuilder<MediationAdsSettings>& t) {
    t.Implements<IMediationAdsSettings>();
}
void CrossPromoAdsSettings::Describe(::Engine::TypeBuilder<CrossPromoAdsSettings>& t) {
    t.Implements<ICrossPromoAdsSettings>();
}
void AdvertisingMediator::Describe(::Engine::TypeBuilder<AdvertisingMediator>&) {}
void MediationManagerModuleInstaller::Describe(::Engine::TypeBuilder<MediationManagerModuleInstaller>&) {}
void AdvertisingModuleInstaller::Describe(::Engine::TypeBuilder<AdvertisingModuleInstaller>&) {}

// The handlers capture this, so each one is stored with its event and token for the destructor to
// remove.
AdvertisingMediator::AdvertisingMediator() {
    auto locator = Core::Quenlo::ServiceLocator();
    auto subscribe = [this](::Engine::EventSink<>& event, std::function<void()> handler,
                            std::function<bool()> alive) {
        _subscriptions.push_back({&event, event.Add(std::move(handler)), std::move(alive)});
    };
    // A presenter that does not also implement IWebView gives null here, and no web view handlers
    // are added.
    if (auto webView = std::dynamic_pointer_cast<Core::IWebView>(locator->Resolve<Core::IWebPresenter>())) {
        std::function<bool()> alive = [] { return true; };
        // For a web view that is an engine object, the check tests a Ref to it, which turns false
        // once the object is destroyed.
        if (auto* object = dynamic_cast<::Engine::Object*>(webView.get())) {
            ::Engine::Ref<::Engine::Object> ref(object);
            alive = [ref] { return static_cast<bool>(ref); };
        }
        subscribe(
            webView->OnShowed(), [this] { Lock(WebViewLockReason); }, alive);
        subscribe(
            webView->OnClosed(), [this] { Unlock(WebViewLockReason); }, alive);
    }
    if (auto consent = locator->Resolve<::QuenloSDK::Module::PrivacyPolicy::IConsentManager>()) {
        _consentManager = consent;  // kept alive while subscribed
        subscribe(
            consent->OnConsentFormShowed(), [this] { Lock(ConsentFormLockReason); }, [] { return true; });
        subscribe(
            consent->OnConsentFormClosed(), [this] { Unlock(ConsentFormLockReason); }, [] { return true; });
    }
}

AdvertisingMediator::~AdvertisingMediator() {
    // The body runs before the members are released, so _consentManager still keeps the owner of
    // the consent events alive here. The alive check must come before the event pointer is used,
    // because a destroyed web view leaves that pointer dangling.
    for (auto& s : _subscriptions)
        if (s.alive()) s.event->Remove(s.token);
}

// Rewarded videos stay unlocked. Without a bound manager the call does nothing.
void AdvertisingMediator::Lock(const char* reason) {
    if (auto manager = Core::Quenlo::ServiceLocator()->Resolve<IAdvertisingManager>()) {
        manager->LockAd(AdType::Banner, reason);
        manager->LockAd(AdType::Interstitial, reason);
    }
}

// Must name the same types and the same reason as Lock, since the manager keeps its locks by
// reason.
void AdvertisingMediator::Unlock(const char* reason) {
    if (auto manager = Core::Quenlo::ServiceLocator()->Resolve<IAdvertisingManager>()) {
        manager->UnlockAd(AdType::Banner, reason);
        manager->UnlockAd(AdType::Interstitial, reason);
    }
}

AdvertisingModuleInstaller::AdvertisingModuleInstaller() {
    // Runs while Configure creates the installer, so the section is bound before InstallModule or
    // Initialize is reached.
    auto settings = Core::Quenlo::Settings();
    auto section = settings ? std::make_shared<Core::AdvertisingSettings>(settings->GetAdvertisingSettings())
                            : std::make_shared<Core::AdvertisingSettings>();
    Core::Quenlo::ServiceLocator()->Bind<Core::AdvertisingSettings>()->FromInstance(section);
}

bool AdvertisingModuleInstaller::IsModuleNeedToBeInstalled() const {
    auto settings = Core::Quenlo::ServiceLocator()->Resolve<Core::CoreSettings>();
    // Missing core settings count as enabled; only settings that switch advertising off prevent
    // the installation.
    return !settings || settings->IsAdvertisingEnabled();
}

void AdvertisingModuleInstaller::InstallModule() {
    ServiceLocator().Bind<IAdvertisingManager>()->AsSingleton<AdvertisingManager>();
}

::Engine::Routine AdvertisingModuleInstaller::Initialize() {
    auto locator = Core::Quenlo::ServiceLocator();
    auto att = locator->Resolve<Core::IAttService>();
    // Without a tracking service the marker reports tracking as off. It is bound before the
    // manager's start-up so that it can be resolved during it.
    locator->Bind<IMediationAdsSettings>()->FromInstance(
        std::make_shared<MediationAdsSettings>(att && att->IsTrackingEnabled()));
    if (locator->Resolve<ICrossPromoAdsManager>())
        locator->Bind<ICrossPromoAdsSettings>()->FromInstance(std::make_shared<CrossPromoAdsSettings>());
    auto manager = locator->Resolve<IAdvertisingManager>();
    // The routine suspends here until the manager has finished; the mediator and the facade are
    // not bound before that.
    if (manager) co_await manager->Initialize();
    const bool hasConsent =
        static_cast<bool>(locator->Resolve<::QuenloSDK::Module::PrivacyPolicy::IConsentManager>());
    const bool hasWebView =
        static_cast<bool>(std::dynamic_pointer_cast<Core::IWebView>(locator->Resolve<Core::IWebPresenter>()));
    // With neither event source there is nothing to subscribe to, so no mediator is bound.
    if (hasConsent || hasWebView)
        locator->Bind<AdvertisingMediator>()->AsSingleton<AdvertisingMediator>(false);
    locator->Bind<QuenloAdvertising>()->AsSingleton<QuenloAdvertising>(false);
    set_IsInitialized(true);
}

namespace {
// Hands the consent manager's closed-form records to the user analytics.
class CmpClosedToUserAnalytics final : public ::QuenloSDK::Module::AdNetwork::ICmpClosedReceiver {
public:
    void SendCmpClosed(const ::QuenloSDK::Module::PrivacyPolicy::ICmpInfo& info) override {
        // Resolved at each call, so a service bound later is still found; without one the record
        // is dropped.
        if (auto user = Core::Quenlo::ServiceLocator()
                            ->Resolve<::QuenloSDK::Module::Analytics::IAnalyticsUserService>())
            user->SendCmpClosed(info);
    }
};
}  // namespace

void AdvertisingModuleConfiguration::Configure() {
    auto locator = Core::Quenlo::ServiceLocator();
    // A receiver that is already bound is kept; this one is only the fallback.
    if (!locator->Resolve<::QuenloSDK::Module::AdNetwork::ICmpClosedReceiver>())
        locator->Bind<::QuenloSDK::Module::AdNetwork::ICmpClosedReceiver>()->FromInstance(
            std::make_shared<CmpClosedToUserAnalytics>());
    locator->AddInstaller(std::make_shared<MediationManagerModuleInstaller>());
    locator->AddInstaller(std::make_shared<AdvertisingModuleInstaller>());
}

void AdvertisingModuleConfiguration::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::AfterFirstSceneLoad, RunOnLoadName,
                                  &AdvertisingModuleConfiguration::Configure);
}

}  // namespace QuenloSDK::Module::Advertising
