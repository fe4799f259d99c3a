/*
 * Runs the consent flow on top of IUserMessagingPlatform, turning its callbacks into routines. A
 * request raises a flag, calls the platform, then waits until the callback lowers the flag.
 * Initialize should come before the forms, since it fetches the status they depend on. Showing a
 * form creates a record, closing it without an error passes the record to TrySendCurrentCmpInfo,
 * and SendPending delivers the queued records once analytics is up. Platform callbacks hold weak
 * pointers, so an answer that arrives after the manager is gone does nothing.
 */
#include "publisher-sdk/advertising/ad_network_consent_manager.h"

#include "engine/core/run_on_load.h"
#include "engine/core/text/format.h"
#include "engine/core/waits.h"
#include "engine/storage/stored_settings.h"
#include "publisher-sdk/core/iservice_locator.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/core/routine_runner.h"

namespace QuenloSDK::Module::AdNetwork {

namespace Core = ::QuenloSDK::Module::Core;
using ::QuenloSDK::Module::PrivacyPolicy::CmpInfo;

void AdNetworkConsentManager::Describe(::Engine::TypeBuilder<AdNetworkConsentManager>& t) {
    t.Implements<::QuenloSDK::Module::PrivacyPolicy::IConsentManager>();
}

AdNetworkConsentManager::~AdNetworkConsentManager() {
    // The token belongs to one of two events, and only the root one is removed here. A handler on
    // the modules initializer holds a weak pointer and does nothing once this object is gone.
    if (_moduleInitializedToken && _subscribedToRoot)
        Core::Quenlo::ModuleInitialized().Remove(_moduleInitializedToken);
}

IUserMessagingPlatform& AdNetworkConsentManager::Platform() {
    // The first answer is kept for good, the unavailable platform included, so an
    // IUserMessagingPlatform bound after the first call is not picked up.
    if (!_platform) _platform = Core::Quenlo::ServiceLocator()->Resolve<IUserMessagingPlatform>();
    if (!_platform) _platform = std::make_shared<UnavailableUserMessagingPlatform>();
    return *_platform;
}

int AdNetworkConsentManager::FormNumber() {
    return ::Engine::StoredSettings::GetInt(FormNumberKey, 0);
}

// The const queries read _platform without resolving it. Before something such as Initialize has
// called Platform(), they answer empty or false whatever is bound.
std::string AdNetworkConsentManager::PluginVersion() const {
    return _platform ? _platform->Version() : std::string();
}

bool AdNetworkConsentManager::IsUserConsentRequired() const {
    return _platform && _platform->GetConsentStatus() == ConsentStatus::Required;
}

bool AdNetworkConsentManager::IsUserConsentMutable() const {
    if (!_platform) return false;
    const ConsentStatus status = _platform->GetConsentStatus();
    // Obtained counts because a given answer can still be changed, Required because one is still
    // due; NotRequired and Unknown leave nothing to change.
    return status == ConsentStatus::Obtained || status == ConsentStatus::Required;
}

bool AdNetworkConsentManager::IsConsentStatusKnown() const {
    return _platform && _platform->GetConsentStatus() != ConsentStatus::Unknown;
}

bool AdNetworkConsentManager::IsConsentFormAvailable() const {
    // Both halves are needed: _hasConsentForm stays true after one good load, so only the
    // platform's own answer reveals that the form has since gone.
    return _hasConsentForm && _platform && _platform->IsConsentFormAvailable();
}

void AdNetworkConsentManager::RecordTime(const char* name, float startTime) {
    // With no observer nothing is recorded, which is why callers can pass a start time of 0 in
    // that case.
    if (auto observer = Core::Quenlo::ServiceLocator()->Resolve<Core::IInitObserver>())
        observer->SetModuleUnitInitTime(Core::ModuleType::AdNetwork, name, startTime, false);
}

::Engine::Routine AdNetworkConsentManager::Initialize() {
    if (_isInitialized) co_return;
    // Set before the first wait, so a second call returns at once even while the first is still
    // waiting for the status.
    _isInitialized = true;
    auto self = shared_from_this();  // alive while the routine runs
    auto observer = Core::Quenlo::ServiceLocator()->Resolve<Core::IInitObserver>();
    const float startTime = observer ? observer->CurrentTime() : 0.0f;
    Core::Quenlo::Logger()->LogInfo(std::string(ClassName) + ": Initialize");
    co_await UpdateConsentStatus();
    // Obtained here means an answer already exists, so ShowInitialConsentForm will have nothing to
    // show.
    _isInitialConsentFormPassed = Status() == ConsentStatus::Obtained;
    RecordTime("consent_info", startTime);
}

::Engine::Routine AdNetworkConsentManager::UpdateConsentStatus() {
    // Must precede the request: a platform may answer inside the call, and setting the flag
    // afterwards would leave the wait below with nothing to end it.
    _isConsentInfoLoading = true;
    std::weak_ptr<AdNetworkConsentManager> weak = weak_from_this();
    Platform().RequestConsentInfoUpdate(false, [weak](const std::optional<FormError>& error) {
        auto self = weak.lock();
        if (!self) return;
        // Cleared on failure too, so a failed request ends the wait and the caller goes on with
        // whatever status the platform reports.
        self->_isConsentInfoLoading = false;
        const std::string prefix = std::string(ClassName) + ": OnInitializeConsentInfo: ";
        if (error)
            Core::Quenlo::Logger()->LogError(
                prefix + "Failed with" +
                ::Engine::Format("ErrorCode: {0} and Message: {1}", error->ErrorCode, error->Message));
        else
            Core::Quenlo::Logger()->LogInfo(
                prefix + ::Engine::Format("Success with Status: {0}", ToString(self->Status())));
    });
    ::Engine::WaitWhile loading{[this] { return _isConsentInfoLoading; }};
    co_await loading;
}

::Engine::Routine AdNetworkConsentManager::LoadConsentForm() {
    // Returns without waiting for the load already running; a caller that needs its result has to
    // wait on the flag itself, as ShowInitialConsentForm does.
    if (_isConsentFormLoading) co_return;
    auto self = shared_from_this();
    // Only the first load is timed. The value is read up front and the flag lowered after the
    // wait, so a failed first load is recorded as well.
    const bool first = _isFirstFormLoading;
    auto observer = Core::Quenlo::ServiceLocator()->Resolve<Core::IInitObserver>();
    const float startTime = observer ? observer->CurrentTime() : 0.0f;
    Core::Quenlo::Logger()->LogInfo(std::string(ClassName) + ": LoadConsentForm");
    _isConsentFormLoading = true;
    std::weak_ptr<AdNetworkConsentManager> weak = weak_from_this();
    Platform().LoadConsentForm([weak](const std::optional<FormError>& error) {
        auto self = weak.lock();
        if (!self) return;
        self->_isConsentFormLoading = false;
        const std::string prefix = std::string(ClassName) + ": OnConsentFormLoaded: ";
        if (error) {
            Core::Quenlo::Logger()->LogError(prefix + ::Engine::Format("ErrorCode: {0} and Message: {1}",
                                                                       error->ErrorCode, error->Message));
            return;
        }
        self->_hasConsentForm = true;
        Core::Quenlo::Logger()->LogInfo(
            prefix + ::Engine::Format("Success with ConsentStatus: {0}", ToString(self->Status())));
    });
    ::Engine::WaitWhile loading{[this] { return _isConsentFormLoading; }};
    co_await loading;
    if (first) {
        _isFirstFormLoading = false;
        RecordTime("consent_form_load", startTime);
    }
}

::Engine::Routine AdNetworkConsentManager::ShowInitialConsentForm() {
    if (Status() != ConsentStatus::Required || _isInitialConsentFormPassed) co_return;
    auto self = shared_from_this();
    auto observer = Core::Quenlo::ServiceLocator()->Resolve<Core::IInitObserver>();
    const float startTime = observer ? observer->CurrentTime() : 0.0f;
    if (_isConsentFormLoading) {
        // The background load started with the flow is still running: its result is the form.
        ::Engine::WaitWhile loading{[this] { return _isConsentFormLoading; }};
        co_await loading;
    }
    // Also tries again when the background load just waited for has failed.
    if (!IsConsentFormAvailable()) co_await LoadConsentForm();
    if (!IsConsentFormAvailable()) co_return;  // no form: nothing to wait for
    // Takes the stored number before it is advanced: with 0 stored the record is number 0, and
    // closing the form stores 1.
    _currentCmpFormInfo = std::make_shared<CmpInfo>(FormNumber());
    std::weak_ptr<AdNetworkConsentManager> weak = weak_from_this();
    Platform().ShowPrivacyOptionsForm([weak](const std::optional<FormError>& error) {
        if (auto self = weak.lock()) self->OnCloseInitialConsentForm(error);
    });
    _onConsentFormShowed();
    ::Engine::WaitUntil passed{[this] { return _isInitialConsentFormPassed; }};
    co_await passed;
    RecordTime("consent_initial_form", startTime);
}

void AdNetworkConsentManager::OnCloseInitialConsentForm(const std::optional<FormError>& error) {
    // Set before the error check: ShowInitialConsentForm waits on it, and an errored closing must
    // release that wait too.
    _isInitialConsentFormPassed = true;
    _onConsentFormClosed();
    _onConsentStatusUpdate();
    const std::string prefix = std::string(ClassName) + ": OnCloseInitialConsentForm: ";
    if (error) {
        Core::Quenlo::Logger()->LogError(prefix + ::Engine::Format("Code: {0} ", error->ErrorCode) +
                                         "Message: " + error->Message);
        // The record is neither sent nor counted; the next form shown replaces it and takes the
        // same number.
        return;
    }
    Core::Quenlo::Logger()->LogInfo(prefix + ::Engine::Format("ConsentStatus: {0}", ToString(Status())));
    TrySendCurrentCmpInfo();
}

void AdNetworkConsentManager::TryShowUpdateConsentForm() {
    auto runner = Core::Quenlo::ServiceLocator()->Resolve<Core::IRoutineRunner>();
    if (!runner) {
        Core::Quenlo::Logger()->LogWarning(std::string(ClassName) +
                                           ": no routine runner to show the consent form");
        return;
    }
    runner->Run(ShowUpdateConsentForm());
}

::Engine::Routine AdNetworkConsentManager::ShowUpdateConsentForm() {
    if (_isUpdateConsentFormShowing) co_return;
    auto self = shared_from_this();
    // Held from here until the form closes, so requests made while the form is loading are dropped
    // too, not just those made while it is open.
    _isUpdateConsentFormShowing = true;
    if (IsUserConsentMutable()) co_await LoadConsentForm();
    co_await UpdateConsentStatus();
    if (!IsConsentFormAvailable()) {
        // Nothing shown: later requests must still be able to show one.
        _isUpdateConsentFormShowing = false;
        co_return;
    }
    _onConsentFormShowed();
    _currentCmpFormInfo = std::make_shared<CmpInfo>(FormNumber());
    std::weak_ptr<AdNetworkConsentManager> weak = weak_from_this();
    Platform().ShowPrivacyOptionsForm([weak](const std::optional<FormError>& error) {
        if (auto self = weak.lock()) self->OnCloseUpdateConsentForm(error);
    });
    ::Engine::WaitWhile showing{[this] { return _isUpdateConsentFormShowing; }};
    co_await showing;
}

void AdNetworkConsentManager::OnCloseUpdateConsentForm(const std::optional<FormError>& error) {
    _isUpdateConsentFormShowing = false;
    _onConsentFormClosed();
    _onConsentStatusUpdate();
    const std::string prefix = std::string(ClassName) + ": OnCloseUpdateConsentForm:";
    if (error) {
        Core::Quenlo::Logger()->LogError(prefix + ::Engine::Format(" Code: {0} ", error->ErrorCode) +
                                         "Message: " + error->Message);
        return;
    }
    Core::Quenlo::Logger()->LogInfo(prefix + ::Engine::Format(" ConsentStatus: {0}", ToString(Status())));
    TrySendCurrentCmpInfo();
}

void AdNetworkConsentManager::ResetConsentStatus() {
    Platform().Reset();
}

void AdNetworkConsentManager::TrySendCurrentCmpInfo() {
    if (!_currentCmpFormInfo) return;
    auto info = std::move(_currentCmpFormInfo);
    _currentCmpFormInfo.reset();
    info->Refresh();
    ::Engine::StoredSettings::SetInt(FormNumberKey, FormNumber() + 1);
    ::Engine::StoredSettings::Save();
    // Queued even when analytics is ready, so that older waiting records leave first and
    // SendPending is the one way out.
    _cachedCmpFormInfo.push_back(std::move(info));
    auto modules = Core::Quenlo::ServiceLocator()->Resolve<Core::IModulesInitializer>();
    if (modules && modules->IsModuleInitialized(Core::ModuleType::Analytics)) {
        SendPending();
        return;
    }
    // One handler serves the whole queue. Adding a second would overwrite the token needed to
    // remove the first.
    if (_moduleInitializedToken) return;  // already waiting
    std::weak_ptr<AdNetworkConsentManager> weak = weak_from_this();
    auto onModule = [weak](Core::ModuleType type) {
        if (type != Core::ModuleType::Analytics) return;
        if (auto self = weak.lock()) self->SendPending();
    };
    // Without a modules initializer the root event is used; _subscribedToRoot remembers which of
    // the two events the token must be removed from.
    if (modules) {
        _moduleInitializedToken = modules->OnModuleInitialized().Add(onModule);
    } else {
        _subscribedToRoot = true;
        _moduleInitializedToken = Core::Quenlo::ModuleInitialized().Add(onModule);
    }
}

void AdNetworkConsentManager::SendPending() {
    if (_moduleInitializedToken) {
        if (_subscribedToRoot)
            Core::Quenlo::ModuleInitialized().Remove(_moduleInitializedToken);
        else if (auto modules = Core::Quenlo::ServiceLocator()->Resolve<Core::IModulesInitializer>())
            modules->OnModuleInitialized().Remove(_moduleInitializedToken);
        _moduleInitializedToken = 0;
        _subscribedToRoot = false;
    }
    // Taken out before sending, so a record is handed over once. Without a receiver the batch is
    // dropped with a warning.
    auto pending = std::move(_cachedCmpFormInfo);
    _cachedCmpFormInfo.clear();
    auto receiver = Core::Quenlo::ServiceLocator()->Resolve<ICmpClosedReceiver>();
    if (!receiver) {
        Core::Quenlo::Logger()->LogWarning(std::string(ClassName) +
                                           ": no user analytics for the consent form records");
        return;
    }
    for (const auto& info : pending) receiver->SendCmpClosed(*info);
}

void AdNetworkConfiguration::Configure() {
    // The singleton binding gives every caller the same manager, and with it the same form flags
    // and queue of records.
    Core::Quenlo::ServiceLocator()
        ->Bind<::QuenloSDK::Module::PrivacyPolicy::IConsentManager>()
        ->AsSingleton<AdNetworkConsentManager>();
}

void AdNetworkConfiguration::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::BeforeFirstSceneLoad, RunOnLoadName,
                                  &AdNetworkConfiguration::Configure);
}

}  // namespace QuenloSDK::Module::AdNetwork
