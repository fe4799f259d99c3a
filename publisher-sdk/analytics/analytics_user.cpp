/*
 * Collects device facts and passes user, session and conversion reports to the registered
 * analytics objects. SendUserInfo asks the user info object for native facts, waits for them to
 * arrive, then builds one property set and hands it to each registered user. Focus changes and the
 * SDK's init data reach the service through subscriptions made in ResolveDependencies and are
 * forwarded in the same way. The abstract classes at the end turn those calls into named events on
 * their own IAnalytics object.
 */
#include "publisher-sdk/analytics/analytics_user.h"

#include "engine/core/application.h"
#include "engine/core/native_bridge.h"
#include "engine/core/network_reachability.h"
#include "engine/core/screen.h"
#include "engine/core/waits.h"
#include "publisher-sdk/core/app_utility.h"
#include "publisher-sdk/core/iservice_locator.h"
#include "publisher-sdk/core/main_thread_dispatcher.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/core/sdk_utility.h"
#include "publisher-sdk/privacy/iconsent_manager.h"

namespace QuenloSDK::Module::Analytics {

namespace Core = ::QuenloSDK::Module::Core;
using ::Engine::Boxed;

namespace {
// The fallback is used when the bridge gives no answer or one that isn't text: a boxed number for
// getApiVersion still yields "1.0". An empty string counts as an answer and is kept.
std::string TextOf(const std::optional<Boxed>& answer, std::string fallback) {
    if (answer && answer->Is<std::string>()) return answer->Get<std::string>();
    return fallback;
}
// The float entries of BuildUserInfo go through here, so they share one text format.
std::string Invariant(float value) {
    return Core::SdkUtility::ToStringInvariant(value, 2, false);
}
}  // namespace

void LocalNativeUserData::Describe(::Engine::TypeBuilder<LocalNativeUserData>& t) {
    t.Implements<INativeUserData>();
}

void LocalNativeUserData::RequestNativeUserData() {
    // The first request wins. A later caller needs no request of its own, because the pending
    // Complete also reaches handlers added in the meantime.
    if (_requested) return;
    _requested = true;
    // The native side answers on its own thread; the record reaches the main thread a frame later.
    std::weak_ptr<LocalNativeUserData> weak = weak_from_this();
    // The queued task holds a weak pointer, so it doesn't keep the object alive and does nothing
    // if the object has gone before the queue runs.
    Core::MainThreadDispatcher().Enqueue([weak] {
        if (auto self = weak.lock()) self->Complete();
    });
}

void LocalNativeUserData::Complete() {
    using ::Engine::NativeBridge;
    // Text fields alone are filled here; the flags, frequencies and sizes keep the defaults from
    // UserData, so they are reported as false or 0.
    _data.BrandName = TextOf(NativeBridge::Call(ClassName, "getBrandName"), "Headless Brand");
    _data.ManufacturerName = TextOf(NativeBridge::Call(ClassName, "getManufacturerName"), "Headless Brand");
    _data.ApiVersion = TextOf(NativeBridge::Call(ClassName, "getApiVersion"), "1.0");
    _data.CpuName = TextOf(NativeBridge::Call(ClassName, "getCpuName"), "Headless CPU");
    // The fallback is empty on purpose of the report: BuildUserInfo leaves out "cpu_info" when
    // this field is empty.
    _data.CpuNameSource = TextOf(NativeBridge::Call(ClassName, "getCpuNameSource"), "");
    _data.CpuVendor = TextOf(NativeBridge::Call(ClassName, "getCpuVendor"), "Headless Brand");
    _data.ConnectionCarrierName = TextOf(NativeBridge::Call(ClassName, "getCarrierName"), "Headless");
    _data.TimeZoneId = TextOf(NativeBridge::Call(ClassName, "getTimeZoneId"), "UTC");
    // Set before the event is raised, so a handler that calls GetUserInfo again is answered at
    // once instead of waiting for an event that has already fired.
    _isDataAvailable = true;
    _dataAvailable();
}

void UserAnalyticsInfo::Describe(::Engine::TypeBuilder<UserAnalyticsInfo>& t) {
    t.Implements<IUserAnalyticsInfo>();
}

UserAnalyticsInfo::UserAnalyticsInfo(std::shared_ptr<INativeUserData> native) : _native(std::move(native)) {
    // Guarantees a non-null _native, which the other methods dereference without a check.
    if (!_native) _native = std::make_shared<LocalNativeUserData>();
}

void UserAnalyticsInfo::GetUserInfo(std::function<void()> onDataReceived) {
    // With the facts already present the callback runs inside this call, so callers have to cope
    // with both an immediate and a delayed answer.
    if (_native->IsDataAvailable()) {
        if (onDataReceived) onDataReceived();
        return;
    }
    // The handler is stored in the native object's own event; a shared pointer captured here would
    // make the object own itself and never be freed.
    std::weak_ptr<INativeUserData> native = _native;
    // Add returns the token only after the lambda has been created, so the lambda holds a shared
    // slot that is filled in afterwards.
    auto token = std::make_shared<::Engine::EventToken>(0);
    *token = _native->DataAvailable().Add([native, token, onDataReceived] {
        // Removes itself so that the callback runs once per GetUserInfo call.
        if (auto held = native.lock()) held->DataAvailable().Remove(*token);
        if (onDataReceived) onDataReceived();
    });
    // Requested after subscribing, so an implementation that answers straight away is not missed.
    _native->RequestNativeUserData();
}

// Reads the facts as they are at this moment and doesn't wait for them; called before they arrive,
// it reports empty names and zeros. GetUserInfo is the way to know when to call it.
Properties UserAnalyticsInfo::BuildUserInfo(bool withConsentManager) const {
    const UserData& n = _native->Data();
    Properties out;
    // With both fallbacks in use this gives "Headless Brand Headless Brand".
    out.Set("model", Boxed::From(n.BrandName + " " + n.ManufacturerName));
    out.Set("battery_level", Boxed::From(Invariant(1.0f)));
    out.Set("battery_status", Boxed::From("Unknown"));
    // Boxed as a real bool, unlike "gpu_is_multithreaded" below, which is sent as text.
    out.Set("is_rooted", Boxed::From(n.IsRooted));
    out.Set("is_emulator", Boxed::From(n.IsEmulator));
    out.Set("gpu_name", Boxed::From("Headless GPU"));
    out.Set("gpu_vendor", Boxed::From("Headless"));
    out.Set("graphics_api", Boxed::From("Null"));
    out.Set("gpu_is_multithreaded", Boxed::From("False"));
    out.Set("gpu_size", Boxed::From("0"));
    if (!n.CpuNameSource.empty()) out.Set("cpu_info", Boxed::From(n.CpuNameSource));
    out.Set("cpu_name", Boxed::From(n.CpuName));
    out.Set("cpu_type", Boxed::From("x86_64"));
    out.Set("cpu_vendor", Boxed::From(n.CpuVendor));
    out.Set("cpu_cores", Boxed::From("1"));
    out.Set("cpu_frequency_max", Boxed::From(std::to_string(n.MaxCpuFrequency)));
    out.Set("cpu_frequency_min", Boxed::From(std::to_string(n.MinCpuFrequency)));
    out.Set("ram_free", Boxed::From(std::to_string(n.FreeRamOnStartup)));
    out.Set("ram_total", Boxed::From("0"));
    out.Set("screen_orientation", Boxed::From(::Engine::Enum::ToString(::Engine::Screen::orientation())));
    out.Set("dpi", Boxed::From(Invariant(::Engine::Screen::dpi())));
    out.Set("screen_width", Boxed::From(std::to_string(::Engine::Screen::width())));
    out.Set("screen_height", Boxed::From(std::to_string(::Engine::Screen::height())));
    out.Set("brightness", Boxed::From(Invariant(::Engine::Screen::brightness())));
    out.Set("storage_main_free", Boxed::From(std::to_string(n.MainStorageFreeSize)));
    out.Set("storage_main_total", Boxed::From(std::to_string(n.MainStorageTotalSize)));
    out.Set("storage_sd_free", Boxed::From(std::to_string(n.ExtendedStorageFreeSize)));
    out.Set("storage_sd_total", Boxed::From(std::to_string(n.ExtendedStorageTotalSize)));
    out.Set("locale", Boxed::From("en-US"));
    out.Set("time", Boxed::From(::Engine::DateTime::Now().ToString("yyyy'-'MM'-'dd HH':'mm':'ss")));
    out.Set("conn_carrier", Boxed::From(n.ConnectionCarrierName));
    out.Set("conn_type", Boxed::From(::Engine::Enum::ToString(::Engine::Network::internetReachability())));
    out.Set("headphones_plugged", Boxed::From(n.IsHeadphonesPlugged));
    // Under the IAB consent standard this stored value is 1 where GDPR applies and 0 where it
    // doesn't. The key is left out altogether when no consent manager is resolved.
    if (withConsentManager)
        out.Set("is_gdpr_zone", Boxed::From(Core::AppUtility().GetCachedIntValue("IABTCF_gdprApplies")));
    out.Set("engine_version", Boxed::From("headless-1.0"));
    out.Set("sdk_version", Boxed::From(Core::Quenlo::SDK_VERSION));
    out.Set("volume_music_value", Boxed::From(Invariant(Core::SoundUtility::Volume())));
    out.Set("volume_music_muted", Boxed::From(Core::SoundUtility::IsMuted()));
    return out;
}

void AnalyticsUserService::Describe(::Engine::TypeBuilder<AnalyticsUserService>& t) {
    t.Implements<IAnalyticsUserService>();
    t.Implements<Core::DependencyInjection::IResolvable>();
}

// The subscribed lambdas capture a bare this, so they have to be removed before the object goes. A
// zero token means that the subscription was never made.
AnalyticsUserService::~AnalyticsUserService() {
    if (_focusToken) ::Engine::Application::focusChanged().Remove(_focusToken);
    if (_observer && _initToken) _observer->OnInitDataReady().Remove(_initToken);
}

// Meant to run once per service: a second call would overwrite the stored tokens, and the
// destructor could then remove just the newer subscriptions.
void AnalyticsUserService::ResolveDependencies(Core::DependencyInjection::IServiceLocator& locator) {
    _userAnalyticsInfo = locator.Resolve<IUserAnalyticsInfo>();
    // The namespace is spelled out because inside this class the plain name means the
    // UserAnalyticsInfo() method.
    if (!_userAnalyticsInfo) _userAnalyticsInfo = std::make_shared<Analytics::UserAnalyticsInfo>();
    if (auto observer = locator.Resolve<Core::IInitObserver>()) {
        _observer = observer;
        _initToken = observer->OnInitDataReady().Add(
            [this](const IQuenloInitInfo& info) { SendQuenloSdkInited(info); });
    }
    _focusToken = ::Engine::Application::focusChanged().Add([this](bool focused) {
        if (focused)
            SendAppForeground();
        else
            SendAppBackground();
    });
}

namespace {
// Compares pointers, not contents, and keeps insertion order, which is also the sending order.
// False means that the item was null or already present.
template <class T>
bool AddUnique(std::vector<std::shared_ptr<T>>& set, const std::shared_ptr<T>& item) {
    if (!item) return false;
    for (const auto& existing : set)
        if (existing == item) return false;
    set.push_back(item);
    return true;
}
}  // namespace

void AnalyticsUserService::AddAnalyticsUser(std::shared_ptr<IAnalyticsUser> user) {
    AddUnique(_analyticsUsers, user);
}
void AnalyticsUserService::AddAnalyticsConversion(std::shared_ptr<IAnalyticsConversion> c) {
    AddUnique(_analyticsConversion, c);
}

void AnalyticsUserService::RegisterConversionSource(std::shared_ptr<IConversionSource> source) {
    // Stopping here for a repeated source prevents a second subscription, which would send each
    // conversion twice.
    if (!AddUnique(_conversionSources, source)) return;
    source->OnConversionDataReceived().Add(this, &AnalyticsUserService::OnConversionDataReceived);
}

void AnalyticsUserService::OnConversionDataReceived(IConversionSource& source, const Properties& data) {
    const std::string name = source.ServiceName();
    for (auto c : _analyticsConversion) c->SendConversion(name, data);
}

void AnalyticsUserService::SendUserInfo() {
    // At most one device report per service object: the flag is never cleared, so later calls do
    // nothing.
    if (_userInfoRequested || !_userAnalyticsInfo) return;
    _userInfoRequested = true;
    std::weak_ptr<AnalyticsUserService> weak = weak_from_this();
    _userAnalyticsInfo->GetUserInfo([weak] {
        // Sending goes through the main-thread queue even when the facts were already there, so
        // users are never called from inside SendUserInfo itself.
        Core::MainThreadDispatcher().Enqueue([weak] {
            auto self = weak.lock();
            if (!self) return;
            const bool withConsent =
                static_cast<bool>(Core::Quenlo::ServiceLocator()
                                      ->Resolve<::QuenloSDK::Module::PrivacyPolicy::IConsentManager>());
            const Properties data = self->_userAnalyticsInfo->BuildUserInfo(withConsent);
            // Taken when the report is sent, so users added while the facts were pending are
            // included. Looping over a copy lets a user register another one from its callback
            // without disturbing the loop; the newcomer doesn't get this report.
            auto users = self->_analyticsUsers;
            for (auto u : users) u->SendUserInfo(*self->_userAnalyticsInfo, data);
        });
    });
}

void AnalyticsUserService::SendQuenloSdkInited(const IQuenloInitInfo& initInfo) {
    // This loop and the ones below walk the member list itself, so a user must not call
    // AddAnalyticsUser from these callbacks.
    for (auto u : _analyticsUsers) u->SendQuenloSdkInited(initInfo);
}
void AnalyticsUserService::SendCmpClosed(const ICmpInfoView& info) {
    for (auto u : _analyticsUsers) u->SendCmpClosed(info);
}
void AnalyticsUserService::SendTryShowUpdateCmp(int formNumber) {
    for (auto u : _analyticsUsers) u->SendTryShowUpdateCmp(formNumber);
}
void AnalyticsUserService::SendAppBackground() {
    for (auto u : _analyticsUsers) u->SendAppBackground();
}
void AnalyticsUserService::SendAppForeground() {
    for (auto u : _analyticsUsers) u->SendAppForeground();
}

void AbstractUserAnalytics::SendUserInfo(const IUserAnalyticsInfo&, const Properties& data) {
    _analytics->SendEvent("application_start", &data, true);
}

void AbstractUserAnalytics::SendAppBackground() {
    _backgroundTime = ::Engine::DateTime::UtcNow();
}

void AbstractUserAnalytics::SendAppForeground() {
    // Focus gained before any background, as at launch, has no time to measure and sends nothing.
    if (!_backgroundTime) return;
    const double seconds = (::Engine::DateTime::UtcNow() - *_backgroundTime).TotalSeconds();
    Properties out;
    // Rounded to two decimals: 12.346 seconds is reported as about 12.35.
    out.Set("time_in_bg", Boxed::From(Core::SdkUtility::RoundToDecimal(static_cast<float>(seconds), 2)));
    _analytics->SendEvent("app_fg", &out, false);
}

void AbstractAnalyticsConversion::SendConversion(const std::string& serviceName, const Properties& data) {
    Properties out;
    out.Set("_service", Boxed::From(serviceName));
    // "_service" is already set, so a key of that name in the data is skipped. With serviceName
    // "A" and data holding _service "B" and campaign "x", the event carries "A" and "x".
    for (const auto& [key, value] : data)
        if (!out.ContainsKey(key)) out.Set(key, value);
    _analytics->SendEvent("conversion_info", &out, true);
}

}  // namespace QuenloSDK::Module::Analytics
