#include "publisher-sdk/attribution/attribution.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/base/statics.h"
#include "engine/core/run_on_load.h"
#include "engine/storage/stored_settings.h"
#include "publisher-sdk/analytics/analytics_manager.h"
#include "publisher-sdk/analytics/analytics_user.h"
#include "publisher-sdk/core/json_utility.h"
#include "publisher-sdk/core/main_thread_dispatcher.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Analytics::Attribution {

namespace Core = ::QuenloSDK::Module::Core;

void AttributionAnalyticsService::Describe(::Engine::TypeBuilder<AttributionAnalyticsService>& t) {
    t.Implements<IAttributionAnalytics>();
}
void AttributionInstaller::Describe(::Engine::TypeBuilder<AttributionInstaller>&) {}

namespace {
// One object per run: the engine's statics reset makes a fresh one.
template <class T>
T& RunStatic() {
    static auto* holder = [] {
        auto* created = new std::unique_ptr<T>(std::make_unique<T>());
        ::Engine::Statics::Register([created] { *created = std::make_unique<T>(); });
        return created;
    }();
    return **holder;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

LocalAttributionSdk& LocalAttributionSdk::Instance() {
    return RunStatic<LocalAttributionSdk>();
}

void LocalAttributionSdk::Start() {
    Started = true;
    // The SDK answers on a later frame, as the outside one does.
    Core::MainThreadDispatcher().Enqueue([] {
        auto& sdk = Instance();
        auto deliverDeepLink = [&sdk] {
            if (sdk.DeepLink && sdk.OnDeepLinkReceived) sdk.OnDeepLinkReceived(*sdk.DeepLink);
        };
        if (sdk.DeepLinkBeforeConversion) deliverDeepLink();
        if (sdk.ConversionText && sdk.OnConversionDataSuccess)
            sdk.OnConversionDataSuccess(*sdk.ConversionText);
        if (sdk.ConversionFailure && sdk.OnConversionDataFail)
            sdk.OnConversionDataFail(*sdk.ConversionFailure);
        if (!sdk.DeepLinkBeforeConversion) deliverDeepLink();
    });
}

std::optional<StringProperties> ParseConversion(const std::string& text) {
    if (text.size() > MaxEntries * MaxTextLength) return std::nullopt;
    auto json = Core::JsonUtility::Deserialize(text);
    const auto* object = json ? json->AsObject() : nullptr;
    if (!object || object->Count() > static_cast<int>(MaxEntries)) return std::nullopt;
    StringProperties out;
    for (const auto& [key, value] : *object) {
        std::string scalar;
        if (value.Is<std::string>())
            scalar = value.As<std::string>();
        else if (value.Is<bool>())
            scalar = value.As<bool>() ? "true" : "false";
        else if (value.Is<std::int32_t>())
            scalar = std::to_string(value.As<std::int32_t>());
        else if (value.Is<float>())
            scalar = std::to_string(value.As<float>());
        else if (!value.IsNull())
            return std::nullopt;  // nested data is not attribution data
        if (key.size() > MaxTextLength || scalar.size() > MaxTextLength) return std::nullopt;
        out.Set(key, scalar);
    }
    return out;
}

bool IsDeepLinkAcceptable(const DeepLinkResult& result) {
    if (result.Status != DeepLinkStatus::Found || result.Values.Count() == 0 ||
        result.Values.Count() > static_cast<int>(MaxEntries))
        return false;
    for (const auto& [key, value] : result.Values)
        if (key.empty() || key.size() > MaxTextLength || value.size() > MaxTextLength) return false;
    return true;
}

void CombinedDeepLinkData::SetConversion(const std::optional<StringProperties>& map) {
    Conversion = map;
    if (!map) {
        IsFirstLaunch.reset();
        IsNonOrganicInstall.reset();
        return;
    }
    const std::string* first = map->Find("is_first_launch");
    IsFirstLaunch = first && Lower(*first) == "true";
    const std::string* status = map->Find("af_status");
    IsNonOrganicInstall = status && *status == "Non-organic";
}

void CombinedDeepLinkData::Combine() {
    CombinedDeepLink = StringProperties{};
    if (DeepLink)
        for (const auto& [key, value] : DeepLink->Values) CombinedDeepLink.Set(key, value);
    if (Conversion)
        for (const auto& [key, value] : *Conversion) {
            const std::string* present = CombinedDeepLink.Find(key);
            if (!present || present->empty()) CombinedDeepLink.Set(key, value);
        }
}

std::optional<std::string> CombinedDeepLinkData::GetCombinedDeepLinkValue(const std::string& key) const {
    if (const std::string* v = CombinedDeepLink.Find(key)) return *v;
    return std::nullopt;
}

AttributionEvents& AttributionEvents::Instance() {
    return RunStatic<AttributionEvents>();
}

void AttributionEvents::RegisterCombinedDeepLinkDataCallback(
    std::function<void(const CombinedDeepLinkData&)> callback) {
    if (!callback) return;
    if (_isCombinedDeepLinkReady)
        callback(_combined);
    else if (!_isDeepLinkNotReceived)
        _combinedCallbacks.push_back(std::move(callback));
}

void AttributionEvents::HandleDeepLink(const DeepLinkResult& result) {
    _combined.DeepLink = result;
    _deepLinkArrived = true;
    // Only the status and the entry count reach the log: deep links may carry personal data.
    const char* status = result.Status == DeepLinkStatus::Found      ? "Deep link received"
                         : result.Status == DeepLinkStatus::NotFound ? "Deep link not found"
                                                                     : "Deep link error";
    Core::Quenlo::Logger()->LogInfo(std::string("AttributionEvents: ") + status + " (" +
                                    std::to_string(result.Values.Count()) + " entries)");
    DeepLinkReceived.Raise(result);
}

void AttributionEvents::HandleConversion(const std::string& text) {
    if (ConversionDataSuccess.IsEmpty() || text.find_first_not_of(" \t\r\n") == std::string::npos) return;
    auto map = ParseConversion(text);
    if (!map) {
        Core::Quenlo::Logger()->LogError(
            "AttributionEvents: Error while parsing ConversionData! ConversionData: <" +
            std::to_string(text.size()) + " characters>; Exception: not an object of values");
    } else if (map->Count() > 0) {
        Core::Quenlo::Logger()->LogInfo("AttributionEvents: ConversionDataSuccess");
        _combined.SetConversion(map);
        ConversionDataSuccess.Raise(*map);
    }
    SendCombinedDeepLinkReceived();
}

void AttributionEvents::HandleConversionFailure(const std::string& error) {
    Core::Quenlo::Logger()->LogInfo("AttributionEvents: Conversion data error: " + error);
    ConversionDataFail.Raise(error);
    SendCombinedDeepLinkReceived();
}

void AttributionEvents::SendCombinedDeepLinkReceived() {
    _isDeepLinkNotReceived = !_deepLinkArrived;
    if (_deepLinkArrived && !_isCombinedDeepLinkReady) {
        _isCombinedDeepLinkReady = true;
        _combined.Combine();
        auto callbacks = std::move(_combinedCallbacks);
        _combinedCallbacks.clear();
        for (auto& callback : callbacks) callback(_combined);
        return;
    }
    if (_isCombinedDeepLinkReady) return;
    _combinedCallbacks.clear();
}

AttributionConversionSource::AttributionConversionSource() {
    _token = AttributionEvents::Instance().ConversionDataSuccess.Add(
        [this](const StringProperties& d) { OnConversion(d); });
}

AttributionConversionSource::~AttributionConversionSource() {
    if (_token) AttributionEvents::Instance().ConversionDataSuccess.Remove(_token);
}

int AttributionConversionSource::Hash(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void AttributionConversionSource::OnConversion(const StringProperties& data) {
    std::map<std::string, std::pair<std::string, std::string>> sorted;  // lower key -> (key, value)
    for (const auto& [key, value] : data) {
        const std::string lower = Lower(key);
        if (lower == "idfa" || lower == "advertising_id") continue;
        sorted.emplace(lower, std::make_pair(key, value));
    }
    if (sorted.empty()) return;
    std::string joined;
    for (const auto& [key, value] : data)
        if (Lower(key) != "is_first_launch") joined += "[" + key + ", " + value + "]";
    const int hash = Hash(joined);
    if (::Engine::StoredSettings::HasKey(HashKey) && ::Engine::StoredSettings::GetInt(HashKey) == hash)
        return;
    ::Engine::StoredSettings::SetInt(HashKey, hash);
    Properties out;
    for (const auto& [lower, entry] : sorted) out.Set(entry.first, ::Engine::Boxed::From(entry.second));
    _received.Raise(*this, out);
}

void AttributionAnalyticsService::PreInitialize() {
    Core::Quenlo::Logger()->LogInfo("PreInitialize Attribution");
    auto& sdk = LocalAttributionSdk::Instance();
    sdk.OnConversionDataSuccess = [](const std::string& text) {
        AttributionEvents::Instance().HandleConversion(text);
    };
    sdk.OnConversionDataFail = [](const std::string& e) {
        AttributionEvents::Instance().HandleConversionFailure(e);
    };
    sdk.OnDeepLinkReceived = [](const DeepLinkResult& result) {
        AttributionEvents::Instance().HandleDeepLink(result);
        if (!IsDeepLinkAcceptable(result)) return;  // an unchecked deep link is not passed on
        auto manager = Core::Quenlo::ServiceLocator()->Resolve<IAnalyticsManager>();
        auto deepLinks = manager ? manager->DeepLinkAnalyticsService() : nullptr;
        if (!deepLinks) return;
        ::Engine::OrderedMap<std::string, ::Engine::Boxed> boxed;
        for (const auto& [key, value] : result.Values) boxed.Set(key, ::Engine::Boxed::From(value));
        deepLinks->SendDeepLinkReceived("Attribution", Core::JsonUtility::Serialize(boxed));
    };
}

void AttributionAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractAnalyticsService::Initialize(isTrackingEnabled);
    Core::Quenlo::Logger()->LogInfo("Initialize Attribution (StartSdk)");
    LocalAttributionSdk::Instance().Start();
    if (auto events = Core::Quenlo::ServiceLocator()->Resolve<AnalyticsServicesEvents>())
        events->StartAttributionIdCheck();
    InvokeOnServiceInitialized(Core::InitializationStatus::Success);
}

const IEventFilter* AttributionAnalyticsService::EventFilter() const {
    return AnalyticsFilter::Get(AnalyticsFilter::Slot::Attribution);
}

void AttributionAnalyticsService::SendEventToService(const std::string& eventName,
                                                     const Properties* properties, bool) {
    LocalAttributionSdk::Instance().LogEvent(eventName, properties ? *properties : Properties{});
    Core::Quenlo::Logger()->LogEvent(ServiceName(), eventName, properties ? *properties : Properties{});
}

void AttributionInstaller::Install() {
    AbstractAnalyticsInstaller::Install();
    if (Service()) Service()->PreInitialize();
}

namespace {
class AttributionConversion final : public AbstractAnalyticsConversion {
public:
    using AbstractAnalyticsConversion::AbstractAnalyticsConversion;
};
}  // namespace

void AttributionInstaller::InstallAnalyticsUser(IAnalyticsUserService& service) {
    service.AddAnalyticsConversion(std::make_shared<AttributionConversion>(Service()));
    service.RegisterConversionSource(std::make_shared<AttributionConversionSource>());
}

void AttributionAnalyticsConfiguration::Configure() {
    Core::Quenlo::ServiceLocator()->AddInstaller(std::make_shared<AttributionInstaller>());
}

void AttributionAnalyticsConfiguration::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::AfterFirstSceneLoad, RunOnLoadName,
                                  &AttributionAnalyticsConfiguration::Configure);
}

void AttributionAnalyticsConfiguration::RegisterTypes() {
    ::Engine::RegisterTypesOf<AttributionAnalyticsService, AttributionInstaller>();
}

}  // namespace QuenloSDK::Module::Analytics::Attribution
