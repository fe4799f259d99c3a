/*
 * Models the attribution SDK in process: calls are recorded in lists, and conversion and deep link
 * answers are queued to the main thread. Answers go from LocalAttributionSdk through
 * AttributionListener to the AttributionCallbacks events, and from there to AttributionEvents,
 * which merges deep link and conversion data. Install() has to come first: it gathers the modules
 * and calls PreInitialize(), which wires the listener, and Initialize() then starts the SDK. The
 * objects behind Instance() last for one run and are shared by the service, the listener and the
 * ad classes.
 */
#include "publisher-sdk/attribution/attribution.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>

#include "engine/core/base/statics.h"
#include "engine/core/base/tagged_static.h"
#include "engine/core/game_object.h"
#include "engine/core/network_reachability.h"
#include "engine/core/text/format.h"
#include "engine/core/text/string_util.h"
#include "engine/core/transform.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/stored_settings.h"
#include "publisher-sdk/analytics/analytics_user.h"
#include "publisher-sdk/core/json_utility.h"
#include "publisher-sdk/core/main_thread_dispatcher.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/core/settings.h"
#include "publisher-sdk/privacy/iconsent_manager.h"

namespace QuenloSDK::Module::Analytics::Attribution {

namespace Core = ::QuenloSDK::Module::Core;

void AttributionAnalyticsService::Describe(::Engine::TypeBuilder<AttributionAnalyticsService>& t) {
    t.Implements<IAnalyticsIdentifierSource>();
}
void AttributionInstaller::Describe(::Engine::TypeBuilder<AttributionInstaller>&) {}
void AttributionCrossPromoClickProcessor::Describe(
    ::Engine::TypeBuilder<AttributionCrossPromoClickProcessor>& t) {
    t.Implements<Core::ICrossPromoClickProcessor>();
}

namespace {
// One object per run: the engine's statics reset makes a fresh one.
template <class T>
T& RunStatic() {
    // A reset replaces the held object, so a reference kept across it dangles. Ask for the object
    // again instead of storing the reference.
    return *::Engine::TaggedStatic<std::unique_ptr<T>, T>(
        [] { return new std::unique_ptr<T>(std::make_unique<T>()); },
        [](std::unique_ptr<T>& held) { held = std::make_unique<T>(); });
}

std::string Lower(std::string text) {
    // The character is taken as unsigned because std::tolower is undefined for negative values,
    // which bytes above 127 would be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool IsBlank(const std::string& text) {
    // Empty text counts as blank too, since nothing is found in it.
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

std::string Json(const StringProperties& map) {
    Properties boxed;
    // Values are boxed as strings, so a "5" is written as text and not as a number.
    for (const auto& [key, value] : map) boxed.Set(key, ::Engine::Boxed::From(value));
    return Core::JsonUtility::Serialize(boxed);
}

// Looked up at each use and may be null; callers have to check.
std::shared_ptr<IAnalyticsManager> ResolveManager() {
    return Core::Quenlo::ServiceLocator()->Resolve<IAnalyticsManager>();
}
}  // namespace

LocalAttributionSdk& LocalAttributionSdk::Instance() {
    return RunStatic<LocalAttributionSdk>();
}

// Leaves a line such as "init key 123 callback" in Calls. The callback is the one target of
// Send(), and a later call replaces it.
void LocalAttributionSdk::InitSdk(const std::string& devKey, const std::string& appId,
                                  ::Engine::Ref<AttributionListener> callback) {
    // The key itself is never recorded.
    Calls.push_back(std::string("init ") + (devKey.empty() ? "no-key " : "key ") + appId +
                    (callback ? " callback" : " no-callback"));
    _callback = callback;
}

void LocalAttributionSdk::SetIsDebug(bool isDebug) {
    Calls.push_back(std::string("debug ") + (isDebug ? "true" : "false"));
}

void LocalAttributionSdk::EnableTcfDataCollection() {
    Calls.push_back("enableTCFDataCollection");
}

void LocalAttributionSdk::SetNotSubjectToGdpr() {
    Calls.push_back("notSubjectToGDPR");
}

void LocalAttributionSdk::Send(const std::string& method, const std::string& argument) {
    // Messages sent before InitSdk() supplied a callback are dropped, not kept for later.
    if (_callback) _callback->OnSdkMessage(method, argument);
}

void LocalAttributionSdk::StartSdk() {
    Started = true;
    Calls.push_back("start");
    // The SDK answers on a later frame, as the outside one does.
    Core::MainThreadDispatcher().Enqueue([] {
        // The object is looked up when the action runs, not captured at the start, because a
        // statics reset in between would have replaced it.
        auto& sdk = Instance();
        auto deliverDeepLink = [&sdk] {
            // With no deep link set nothing is raised, not even a "not found" result.
            if (sdk.DeepLink) sdk.DeepLinkReceived.Raise(*sdk.DeepLink);
        };
        // The order decides what AttributionEvents can deliver. A deep link ahead of the
        // conversion answer yields combined data; a conversion answer that comes first marks the
        // deep link as not received and drops the waiting callbacks.
        if (sdk.DeepLinkBeforeConversion) deliverDeepLink();
        if (sdk.ConversionText) sdk.Send("onConversionDataSuccess", *sdk.ConversionText);
        if (sdk.ConversionFailure) sdk.Send("onConversionDataFail", *sdk.ConversionFailure);
        if (!sdk.DeepLinkBeforeConversion) deliverDeepLink();
    });
}

void LocalAttributionSdk::SendEvent(const std::string& name, const StringProperties& parameters) {
    Events.push_back({name, parameters});
}

void LocalAttributionSdk::LogAdRevenue(const AdRevenueRecord& record) {
    // The amount goes through Boxed, so it is written in the engine's number format and not in
    // that of std::to_string.
    Calls.push_back("adRevenue " + record.MonetizationNetwork + " " +
                    std::to_string(record.MediationNetwork) + " " + record.Currency + " " +
                    ::Engine::Boxed::From(record.Amount).ToString());
}

void LocalAttributionSdk::RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                                       const StringProperties& parameters) {
    Calls.push_back("crossPromoImpression " + appId + " " + campaign + " " + Json(parameters));
}

void LocalAttributionSdk::AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                                const StringProperties& parameters,
                                                ::Engine::Ref<AttributionListener> callback) {
    Calls.push_back("attributeAndOpenStore " + appId + " " + campaign + " " + Json(parameters));
    // Without a configured store link the call is recorded but no answer follows.
    if (!StoreLink) return;
    // The link is copied because the queued action runs later, when StoreLink may have changed.
    // The callback is tested in the action itself for the same reason.
    const std::string link = *StoreLink;
    Core::MainThreadDispatcher().Enqueue([callback, link] {
        if (callback) callback->OnSdkMessage("onOpenStoreLinkGenerated", link);
    });
}

// Runs when the listener component is destroyed. Handlers attached by AttributionEvents and by the
// service go with the rest, so these events stay silent afterwards.
void AttributionCallbacks::ClearSubscribers() {
    _inviteLinkGenerated.Clear();
    _inviteLinkFailure.Clear();
    _conversionSuccess.Clear();
    _conversionFail.Clear();
    _crossPromoLink.Clear();
    _deepLink.Clear();
}

void AttributionListener::OnSdkMessage(const std::string& method, const std::string& argument) {
    // The component refers to its callbacks weakly, so it does not keep them alive; once they are
    // gone, messages are ignored. Method names must match exactly, and an unknown one is ignored
    // as well.
    auto owner = _owner.lock();
    if (!owner) return;
    if (method == "onConversionDataSuccess")
        owner->_conversionSuccess.Raise(argument);
    else if (method == "onConversionDataFail")
        owner->_conversionFail.Raise(argument);
    else if (method == "onInviteLinkGenerated")
        owner->_inviteLinkGenerated.Raise(argument);
    else if (method == "onInviteLinkGeneratedFailure")
        owner->_inviteLinkFailure.Raise(argument);
    else if (method == "onOpenStoreLinkGenerated")
        owner->_crossPromoLink.Raise(argument);
}

// Deep links do not come through OnSdkMessage but through the SDK's own event. The owner is looked
// up when a link arrives and not here, because CreateListener() binds it after adding the
// component.
void AttributionListener::Awake() {
    // Dropped in OnDestroy, so `this` outlives the subscription.
    _deepLinkToken =
        LocalAttributionSdk::Instance().DeepLinkReceived.Add([this](const DeepLinkResult& result) {
            if (auto owner = _owner.lock()) owner->_deepLink.Raise(result);
        });
}

void AttributionListener::OnDestroy() {
    // Token 0 stands for no subscription. It is set back to 0 after the removal so that a second
    // call does not remove anything.
    if (_deepLinkToken) LocalAttributionSdk::Instance().DeepLinkReceived.Remove(_deepLinkToken);
    _deepLinkToken = 0;
    if (auto owner = _owner.lock()) owner->ClearSubscribers();
}

// The returned callbacks must be kept by the caller: the component gets them through Bind() but
// holds them weakly, and without a strong owner its messages lead nowhere. The object is exempt
// from scene unloading, so the listener lasts across scenes.
std::shared_ptr<IAttributionListener> AttributionListenerFactory::CreateListener() {
    auto object = ::Engine::GameObject::Create(AttributionListener::ObjectName);
    ::Engine::Object::DontDestroyOnLoad(object.Get());
    auto component = object->AddComponent<AttributionListener>();
    auto callbacks = std::make_shared<AttributionCallbacks>(component);
    component->Bind(callbacks);
    return callbacks;
}

// Gives no value when the text is rejected, and an empty map for an empty object;
// HandleConversion() treats the two differently. A single unacceptable entry rejects the whole
// text.
std::optional<StringProperties> ParseConversion(const std::string& text) {
    // The size is checked before parsing, which bounds the work spent on text from outside.
    if (text.size() > MaxEntries * MaxTextLength) return std::nullopt;
    auto json = Core::JsonUtility::Deserialize(text);
    const auto* object = json ? json->AsObject() : nullptr;
    if (!object || object->Count() > static_cast<int>(MaxEntries)) return std::nullopt;
    StringProperties out;
    for (const auto& [key, value] : *object) {
        // A null value leaves this empty, so its key is kept with an empty text. Numbers become
        // decimal text: the integer 5 gives "5", the float 1.5 gives "1.500000".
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
        // The limits hold per entry as well, since one long entry could fit within the total size.
        if (key.size() > MaxTextLength || scalar.size() > MaxTextLength) return std::nullopt;
        out.Set(key, scalar);
    }
    return out;
}

// Accepts a found link with at least one entry and at most MaxEntries. An empty value is allowed,
// an empty key is not.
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
    // Without data the flags become unknown, which is not the same as false.
    if (!map) {
        IsFirstLaunch.reset();
        IsNonOrganicInstall.reset();
        return;
    }
    // Once there is data both flags have a definite value, and a missing key gives false. The
    // first flag ignores case and the status does not: "TRUE" with "Organic" gives true and false.
    const std::string* first = map->Find("is_first_launch");
    IsFirstLaunch = first && Lower(*first) == "true";
    const std::string* status = map->Find("af_status");
    IsNonOrganicInstall = status && *status == "Non-organic";
}

void CombinedDeepLinkData::Combine() {
    // Starts from an empty map, so combining again does not mix in entries from an earlier result.
    CombinedDeepLink = StringProperties{};
    if (DeepLink)
        for (const auto& [key, value] : DeepLink->Values) CombinedDeepLink.Set(key, value);
    if (Conversion)
        for (const auto& [key, value] : *Conversion) {
            const std::string* present = CombinedDeepLink.Find(key);
            // The deep link wins, and conversion data fills what is missing or empty. A deep link
            // of a=1 and an empty b, with a conversion of a=9, b=2, c=3, gives a=1, b=2, c=3.
            if (!present || present->empty()) CombinedDeepLink.Set(key, value);
        }
}

// An entry that is present but empty returns an empty string; no value means that the key is
// absent.
std::optional<std::string> CombinedDeepLinkData::GetCombinedDeepLinkValue(const std::string& key) const {
    if (const std::string* v = CombinedDeepLink.Find(key)) return *v;
    return std::nullopt;
}

std::optional<std::string> CombinedDeepLinkData::GetDeepLinkValue(const std::string& key) const {
    // No deep link and a deep link without this key look the same to the caller.
    if (!DeepLink) return std::nullopt;
    if (const std::string* v = DeepLink->Values.Find(key)) return *v;
    return std::nullopt;
}

std::optional<std::string> CombinedDeepLinkData::GetConversionValue(const std::string& key) const {
    if (!Conversion) return std::nullopt;
    if (const std::string* v = Conversion->Find(key)) return *v;
    return std::nullopt;
}

// With both flags unset and nothing combined the text is "IsFirstLaunch: null;
// IsNonOrganicInstall: null; ".
std::string CombinedDeepLinkData::ToString() const {
    auto flag = [](const std::optional<bool>& v) { return v ? (*v ? "True" : "False") : "null"; };
    std::string out = std::string("IsFirstLaunch: ") + flag(IsFirstLaunch) + "; " +
                      "IsNonOrganicInstall: " + flag(IsNonOrganicInstall) + "; ";
    if (CombinedDeepLink.Count() > 0) out += "CombinedDeepLink: " + Json(CombinedDeepLink);
    return out;
}

// Drops the three maps; the two flags keep their last values.
void CombinedDeepLinkData::Dispose() {
    DeepLink.reset();
    Conversion.reset();
    CombinedDeepLink = StringProperties{};
}

AttributionEvents& AttributionEvents::Instance() {
    return RunStatic<AttributionEvents>();
}

void AttributionEvents::RegisterCombinedDeepLinkDataCallback(
    std::function<void(const CombinedDeepLinkData&)> callback) {
    if (!callback) return;
    // There are three cases. Ready data is handed over at once within this call, a callback that
    // comes before the outcome waits, and one that comes after the conversion answer arrived
    // without a deep link is dropped without being called.
    if (_isCombinedDeepLinkReady)
        callback(_combined);
    else if (!_isDeepLinkNotReceived)
        _combinedCallbacks.push_back(std::move(callback));
}

void AttributionEvents::SetAttributionListener(const std::shared_ptr<IAttributionListener>& listener) {
    auto logger = Core::Quenlo::Logger();
    if (!listener) {
        logger->LogError("AttributionEvents: AttributionListener cannot be null");
        return;
    }
    // The first listener stays. Subscribing to a second one would bring each message in twice.
    if (_listener) {
        logger->LogWarning("AttributionEvents: AttributionListener is already set. Setting ignored");
        return;
    }
    _listener = listener;
    // The handlers capture nothing and go through Instance(), so one that outlives a statics reset
    // reaches the current object and not the destroyed one.
    listener->InviteLinkGenerated().Add([](const std::string& link) { Instance().HandleInviteLink(link); });
    listener->InviteLinkGeneratedFailure().Add(
        [](const std::string& error) { Instance().HandleInviteLinkFailure(error); });
    listener->CrossPromoLinkGenerated().Add(
        [](const std::string& link) { Instance().HandleCrossPromoLink(link); });
    listener->ConversionDataSuccess().Add([](const std::string& text) { Instance().HandleConversion(text); });
    listener->ConversionDataFail().Add(
        [](const std::string& error) { Instance().HandleConversionFailure(error); });
    listener->DeepLinkReceived().Add([](const DeepLinkResult& result) { Instance().HandleDeepLink(result); });
}

void AttributionEvents::HandleInviteLink(const std::string& link) {
    // A blank link is logged but not raised, so subscribers can rely on receiving some text.
    if (IsBlank(link)) {
        Core::Quenlo::Logger()->LogWarning("AttributionEvents: Empty Invite link generated: " + link);
        return;
    }
    Core::Quenlo::Logger()->LogInfo("AttributionEvents: Invite link generated: " + link);
    InviteLinkGenerated.Raise(link);
}

void AttributionEvents::HandleInviteLinkFailure(const std::string& error) {
    Core::Quenlo::Logger()->LogInfo("AttributionEvents: Invite link generation failed: " + error);
    InviteLinkGeneratedFailure.Raise(error);
}

void AttributionEvents::HandleCrossPromoLink(const std::string& link) {
    // The same rule as for invite links: subscribers are not given a blank link.
    if (IsBlank(link)) {
        Core::Quenlo::Logger()->LogWarning("AttributionEvents: Empty CrossPromo link generated: " + link);
        return;
    }
    Core::Quenlo::Logger()->LogInfo("AttributionEvents: CrossPromo link generated: " + link);
    CrossPromoLinkGenerated.Raise(link);
}

// Any status counts as arrived, including "not found" and errors, and is raised to subscribers, so
// they have to look at the status. Combined data is not sent from here; it waits for the
// conversion answer.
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
    // With no subscriber the text is not even parsed, and the combined step below is skipped too.
    // AttributionConversionSource is a subscriber while it exists.
    if (ConversionDataSuccess.IsEmpty() || IsBlank(text)) return;
    auto map = ParseConversion(text);
    if (!map) {
        // The log gets the length and not the text, as conversion data may identify the user.
        Core::Quenlo::Logger()->LogError(
            "AttributionEvents: Error while parsing ConversionData! ConversionData: <" +
            std::to_string(text.size()) + " characters>; Exception: not an object of values");
    } else if (map->Count() > 0) {
        Core::Quenlo::Logger()->LogInfo("AttributionEvents: ConversionDataSuccess");
        // Stored before the call to SendCombinedDeepLinkReceived() below, whose Combine() reads
        // it.
        _combined.SetConversion(map);
        ConversionDataSuccess.Raise(*map);
    }
    // Text that failed to parse, or held no entries, is still an answer: the waiting callbacks are
    // settled now and not left hanging.
    SendCombinedDeepLinkReceived();
}

void AttributionEvents::HandleConversionFailure(const std::string& error) {
    Core::Quenlo::Logger()->LogInfo("AttributionEvents: Conversion data error: " + error);
    ConversionDataFail.Raise(error);
    // A failure ends the wait as well. The combined data then holds what the deep link brought,
    // together with any conversion data stored earlier.
    SendCombinedDeepLinkReceived();
}

// Called for each conversion answer, but combines at most once per run. With a deep link present
// the first call merges the data and serves the waiting callbacks, and later calls leave them and
// the merged map alone.
void AttributionEvents::SendCombinedDeepLinkReceived() {
    _isDeepLinkNotReceived = !_deepLinkArrived;
    if (_deepLinkArrived && !_isCombinedDeepLinkReady) {
        // Set before the callbacks run, so one that registers another callback gets it called at
        // once instead of adding it to a list that is no longer served.
        _isCombinedDeepLinkReady = true;
        _combined.Combine();
        // The list is moved to a local first, so nothing a callback does to the member can disturb
        // this loop.
        auto callbacks = std::move(_combinedCallbacks);
        _combinedCallbacks.clear();
        for (auto& callback : callbacks) callback(_combined);
        return;
    }
    if (_isCombinedDeepLinkReady) return;
    // The conversion answer came without a deep link: the waiting callbacks are discarded without
    // a call, in line with the flag set above.
    _combinedCallbacks.clear();
}

AttributionConversionSource::AttributionConversionSource() {
    // The handler captures this object, so the token is kept for the destructor to remove the
    // subscription.
    _token = AttributionEvents::Instance().ConversionDataSuccess.Add(
        [this](const StringProperties& d) { OnConversion(d); });
}

AttributionConversionSource::~AttributionConversionSource() {
    if (_token) AttributionEvents::Instance().ConversionDataSuccess.Remove(_token);
}

// The 32-bit FNV-1a hash. Unsigned arithmetic lets the multiplication wrap without undefined
// behavior. The result is kept in the stored settings, so a change to the calculation makes data
// that was already reported look new once.
int AttributionConversionSource::Hash(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void AttributionConversionSource::OnConversion(const StringProperties& data) {
    // Sorting by the lower-case key gives a fixed order, and the original spelling is kept beside
    // it. Of two keys that differ only in case the first one met is kept, since emplace does not
    // overwrite.
    std::map<std::string, std::pair<std::string, std::string>> sorted;  // lower key -> (key, value)
    for (const auto& [key, value] : data) {
        const std::string lower = Lower(key);
        // Advertising identifiers are left out of what is passed on.
        if (lower == "idfa" || lower == "advertising_id") continue;
        sorted.emplace(lower, std::make_pair(key, value));
    }
    // Data made up of nothing but identifiers is not reported, and no hash is stored for it.
    if (sorted.empty()) return;
    std::string joined;
    // The hash covers the data as received, identifiers included. The first-launch flag is left
    // out, so its change from true to false on a later start does not make the same conversion
    // look new.
    for (const auto& [key, value] : data)
        if (Lower(key) != "is_first_launch") joined += "[" + key + ", " + value + "]";
    const int hash = Hash(joined);
    // The presence of the key is tested separately because a hash can be any integer, including
    // whatever GetInt returns for a missing key.
    if (::Engine::StoredSettings::HasKey(HashKey) && ::Engine::StoredSettings::GetInt(HashKey) == hash)
        return;
    ::Engine::StoredSettings::SetInt(HashKey, hash);
    // The hash was stored just before, so a handler that fails does not cause the same data to be
    // reported again on the next start.
    Properties out;
    for (const auto& [lower, entry] : sorted) out.Set(entry.first, ::Engine::Boxed::From(entry.second));
    _received.Raise(*this, out);
}

AttributionAnalyticsMediationAds::AttributionAnalyticsMediationAds(
    std::shared_ptr<IAnalyticsMediationAdsService> adsService, std::shared_ptr<IAnalytics> analytics)
    : FullViewMilestonesAds(std::move(adsService), std::move(analytics),
                            AnalyticsOverridableModule::Attribution, "AttributionAnalyticsMediationAds") {}

int AttributionAnalyticsMediationAds::ConvertMediationNameToMediationNetwork(
    const std::string& mediationName) {
    if (mediationName == PrimaryMediationName) return PrimaryMediationCode;
    if (mediationName == SecondMediationName) return SecondMediationCode;
    // "Editor" is an expected name and gets the custom code silently. Any other unknown name gets
    // the same code, but with an error in the log.
    if (mediationName != "Editor")
        Core::Quenlo::Logger()->LogError("Not supported mediation: " + mediationName + ".");
    return CustomMediationCode;
}

void AttributionAnalyticsMediationAds::SendAdImpressionReceived(const IMediationAdActionParams& p) {
    // The currency is fixed and the revenue is passed on without conversion, so it has to be in US
    // dollars already.
    AdRevenueRecord record{p.AdNetworkName(), ConvertMediationNameToMediationNetwork(p.MediationName()),
                           "USD", p.Revenue()};
    Core::Quenlo::Logger()->LogEvent(
        AttributionAnalyticsService::Name,
        ::Engine::Format("Revenue: Format: {0}, Mediation: {1}, AdNetwork: {2}, Revenue: {3}",
                         ::Engine::Enum::ToString(p.GetAdType()), p.MediationName(), p.AdNetworkName(),
                         ::Engine::Boxed::From(p.Revenue()).ToString()),
        Properties{});
    LocalAttributionSdk::Instance().LogAdRevenue(record);
}

namespace {
// The campaign is left out for impressions, where the SDK call takes it as an argument of its own;
// clicks need it among the parameters because the promotion link is built from them.
StringProperties CrossPromoParameters(const ICrossPromoAdActionParams& p, bool withCampaign) {
    StringProperties out;
    out.Set("af_adset", p.AdTypeName());
    out.Set("af_ad", p.CreativeName());
    out.Set("af_ad_id", p.CreativeId());
    if (withCampaign) out.Set("af_campaign", p.CampaignName());
    out.Set("af_siteid", ::Engine::DataDirectory::ProductName);
    return out;
}
Properties Boxed(const StringProperties& map) {
    Properties out;
    for (const auto& [key, value] : map) out.Set(key, ::Engine::Boxed::From(value));
    return out;
}
std::string UrlEncode(const std::string& text) {
    std::string out;
    // Works byte by byte on unsigned values: a space becomes %20, and a two-byte UTF-8 character
    // such as C3 A9 becomes %C3%A9.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the terminator. A negative char would be
            // widened to FFFFFFC3 and cut to %FF, which is why the loop variable is unsigned.
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", c);
            out += buffer;
        }
    }
    return out;
}
}  // namespace

void AttributionAnalyticsCrossPromoAds::SendAdImpressionReceived(const ICrossPromoAdActionParams& p) {
    const StringProperties parameters = CrossPromoParameters(p, false);
    LocalAttributionSdk::Instance().RecordCrossPromoteImpression(p.PlatformAppId(), p.CampaignName(),
                                                                 parameters);
    // The log entry repeats the app id and campaign, which the SDK received as separate arguments
    // and which are therefore not in the parameters.
    StringProperties logged;
    logged.Set("af_appid", p.PlatformAppId());
    logged.Set("af_campaign", p.CampaignName());
    for (const auto& [key, value] : parameters) logged.Set(key, value);
    Core::Quenlo::Logger()->LogEvent(AttributionAnalyticsService::Name, "af_cross_promotion_impression",
                                     Boxed(logged));
}

void AttributionAnalyticsGameNew::NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                                                       Properties* data) {
    Properties own;
    // The caller may pass null, in which case a local map carries the level. A map that is passed
    // in is changed: "af_level" is added to it, or overwritten, and stays there after the call.
    Properties* target = data ? data : &own;
    target->Set("af_level", ::Engine::Boxed::From(level));
    AbstractAnalyticsGame::NotifyLevelCompleted(level, levelId, completed, target);
}

std::shared_ptr<IAnalyticsMediationAds> MainAttributionModule::TryGetMediationAdsAnalytics(AdType adType) {
    if (adType != AdType::RewardedVideo && adType != AdType::Interstitial && adType != AdType::Banner)
        return nullptr;
    // One object serves all three ad types. The module keeps a weak reference, so the same object
    // comes back while someone else holds it, and a new one is made after the last holder lets go.
    auto ads = _mediationAds.lock();
    if (!ads) {
        ads = std::make_shared<AttributionAnalyticsMediationAds>(_adsService.lock(), _analytics.lock());
        _mediationAds = ads;
    }
    return ads;
}

std::shared_ptr<IAnalyticsCrossPromoAds> MainAttributionModule::TryGetCrossPromoAnalytics(AdType adType) {
    if (adType != AdType::Banner && adType != AdType::InGameAds) return nullptr;
    // Shared between the two accepted types in the same way, through a weak reference.
    auto ads = _crossPromoAds.lock();
    if (!ads) {
        ads = std::make_shared<AttributionAnalyticsCrossPromoAds>();
        _crossPromoAds = ads;
    }
    return ads;
}

std::shared_ptr<IAnalyticsGame> MainAttributionModule::TryGetAnalyticsGame() {
    return std::make_shared<LevelAchievedAnalyticsGame>(_gameService.lock(), _analytics.lock(),
                                                        AnalyticsOverridableModule::Attribution);
}

// The effect lies in registering the conversion source, which subscribes as soon as it is built.
// The result is false in either case, and InstallAnalyticsUser() does not read it.
bool MainAttributionModule::TryGetUserAnalytics() {
    if (auto users = _userService.lock())
        users->RegisterConversionSource(std::make_shared<AttributionConversionSource>());
    return false;
}

std::vector<std::string>& AttributionCrossPromoClickProcessor::OpenedUrls() {
    return RunStatic<std::vector<std::string>>();
}

std::string AttributionCrossPromoClickProcessor::PromotionLink(const std::string& appId,
                                                               const StringProperties& parameters) {
    std::string query;
    for (const auto& [key, value] : parameters)
        query += (query.empty() ? "" : "&") + key + "=" + UrlEncode(value);
    return DefaultAppLinkBase + UrlEncode(appId) + "?" + query;
}

void AttributionCrossPromoClickProcessor::OnClick(const ICrossPromoAdActionParams& adData) {
    if (!_resolved) {
        // Set even if no listener is found, so the lookup happens once and the log handler is not
        // attached again on later clicks. The listener therefore has to be bound before the first
        // click.
        _resolved = true;
        _listener = Core::Quenlo::ServiceLocator()->Resolve<IAttributionListener>();
        if (_listener)
            _listener->CrossPromoLinkGenerated().Add(
                [](const std::string& link) { Core::Quenlo::Logger()->LogInfo("CrossPromo link: " + link); });
    }
    const StringProperties parameters = CrossPromoParameters(adData, true);
    LastClick = parameters;
    // Without a listener an empty reference is passed; the click is still recorded, and a
    // generated store link then goes nowhere.
    LocalAttributionSdk::Instance().AttributeAndOpenStore(
        adData.PlatformAppId(), adData.CampaignName(), parameters,
        _listener ? _listener->Component() : ::Engine::Ref<AttributionListener>{});
    if (::Engine::Network::internetReachability() == ::Engine::NetworkReachability::NotReachable)
        OpenedUrls().push_back(PromotionLink(adData.PlatformAppId(), parameters));
    Core::Quenlo::Logger()->LogEvent(AttributionAnalyticsService::Name, "af_cross_promotion",
                                     Boxed(parameters));
}

void AttributionAnalyticsService::PreInitialize() {
    auto logger = Core::Quenlo::Logger();
    auto locator = Core::Quenlo::ServiceLocator();
    logger->LogInfo("PreInitialize Attribution");
    auto settings = Core::Quenlo::Settings();
    // Without settings the debug output stays off.
    const bool debug = settings && settings->GetLoggingSettings().IsExternalSdkInfoLogEnabled();
    auto& sdk = LocalAttributionSdk::Instance();
    sdk.SetIsDebug(debug);
    for (const auto& module : _modules) module->SetDebug(debug);

    auto factory = locator->Resolve<IAttributionListenerFactory>();
    if (!factory) {
        // A missing factory is logged but does not stop the start, as the default one takes its
        // place.
        logger->LogError("AttributionListenerFactory must be non-null. Default factory will be used.");
        factory = std::make_shared<AttributionListenerFactory>();
    }
    _listener = factory->CreateListener();
    // A factory that returns null is tolerated: the SDK gets an empty callback, AttributionEvents
    // refuses the null listener with an error, and the modules are initialized all the same.
    if (!_listener) {
        logger->LogError("AttributionListener must be non-null. Not valid factory was provided: " +
                         factory->FullTypeName());
    } else {
        locator->Bind<IAttributionListener>()->FromInstance(_listener);
        // The listener is also bound in the locator and can outlive this service. The handler
        // captures this, so it first checks through the weak flag that the service still exists.
        std::weak_ptr<bool> alive = _alive;
        _listener->DeepLinkReceived().Add([this, alive](const DeepLinkResult& result) {
            if (alive.lock()) OnDeepLinkReceived(result);
        });
    }

    // Missing settings give empty texts, and the SDK then records the init as "no-key".
    const std::string devKey = settings ? settings->_attributionSettings._apiKey : std::string();
    const std::string appId = settings ? settings->_attributionSettings._appId : std::string();
    sdk.InitSdk(devKey, appId, _listener ? _listener->Component() : ::Engine::Ref<AttributionListener>{});

    // The handlers must be attached before StartSdk(), whose queued answers are not repeated for
    // late subscribers.
    AttributionEvents::Instance().SetAttributionListener(_listener);
    for (const auto& module : _modules) {
        // A module gets the listener before Init(), so it can subscribe there. The pointer may be
        // null.
        module->SetAttributionListener(_listener);
        module->Init();
    }
    AttributionEvents::Instance().NotifySdkInitCalled();

    // Decided once, at this point: a consent manager has to be bound before PreInitialize() runs,
    // or the user is declared not subject to GDPR.
    if (locator->Resolve<::QuenloSDK::Module::PrivacyPolicy::IConsentManager>())
        sdk.EnableTcfDataCollection();
    else
        sdk.SetNotSubjectToGdpr();
}

void AttributionAnalyticsService::OnDeepLinkReceived(const DeepLinkResult& result) {
    if (!IsDeepLinkAcceptable(result)) return;  // an unchecked deep link is not passed on
    auto manager = ResolveManager();
    // Without a manager or its deep link service the link is dropped silently.
    auto deepLinks = manager ? manager->DeepLinkAnalyticsService() : nullptr;
    if (deepLinks) deepLinks->SendDeepLinkReceived(Name, Boxed(result.Values));
}

void AttributionAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractAnalyticsService::Initialize(isTrackingEnabled);
    auto locator = Core::Quenlo::ServiceLocator();
    Core::Quenlo::Logger()->LogInfo("Initialize Attribution (StartSdk)");
    // Places the listener under the manager's parent object. This is skipped when the listener has
    // no component, the bound settings are of another type or no parent is set, and the listener
    // then stays where it was created.
    if (_listener && _listener->Component())
        if (auto settings = std::dynamic_pointer_cast<AnalyticsManagerSettings>(
                locator->Resolve<IAnalyticsManagerSettings>());
            settings && settings->ParentObject)
            _listener->Component()->transform()->SetParent(settings->ParentObject->transform(), false);
    // The SDK queues its answers for a later frame, so the modules' Start() and the notifications
    // below come before the first conversion or deep link.
    LocalAttributionSdk::Instance().StartSdk();
    for (const auto& module : _modules) module->Start();
    AttributionEvents::Instance().NotifySdkStartCalled();
    InvokeOnServiceInitialized(Core::InitializationStatus::Success);
    // The relay is optional; without it no check for the attribution id is started.
    if (auto relay = locator->Resolve<AnalyticsServicesEvents>()) relay->StartAttributionIdCheck();
}

const IEventFilter* AttributionAnalyticsService::EventFilter() const {
    return AnalyticsFilter::Get(AnalyticsFilter::Slot::Attribution);
}

void AttributionAnalyticsService::SendEventToService(const std::string& eventName,
                                                     const Properties* properties, bool) {
    // The SDK takes text values, so each property is converted and a null becomes an empty string
    // with its key kept. The log below gets the properties with their original types. Null
    // properties mean an event without parameters.
    StringProperties texts;
    if (properties)
        for (const auto& [key, value] : *properties)
            texts.Set(key, value.IsNull() ? std::string() : value.ToString());
    LocalAttributionSdk::Instance().SendEvent(eventName, texts);
    Core::Quenlo::Logger()->LogEvent(Name, eventName, properties ? *properties : Properties{});
}

AttributionInstaller::AttributionInstaller() {
    auto locator = Core::Quenlo::ServiceLocator();
    if (!locator->Resolve<IAttributionListenerFactory>())  // the game may have bound its own
        locator->Bind<IAttributionListenerFactory>()->FromInstance(
            std::make_shared<AttributionListenerFactory>());
}

std::shared_ptr<IAnalyticsManager> AttributionInstaller::Manager() {
    return ServiceLocator().Resolve<IAnalyticsManager>();
}

void AttributionInstaller::Install() {
    AbstractAnalyticsInstaller::Install();
    // With no service or a disabled one, the modules are not collected and PreInitialize() does
    // not run.
    if (!Service() || !IsEnabled()) return;
    auto modules = ServiceLocator().ResolveMany<IAttributionModule>();
    // The built-in module goes first, so in each later loop over the modules it is handled before
    // those bound by the game.
    modules.insert(modules.begin(), std::make_shared<MainAttributionModule>());
    for (const auto& module : modules) {
        // Set before Install() and before the later hooks, because the main module passes this
        // reference to the objects it builds.
        module->SetAnalytics(Service());
        module->Install();
    }
    // PreInitialize() walks the service's modules, so they must be handed over first. The local
    // vector is not to be used after the move.
    Service()->SetModules(std::move(modules));
    Service()->PreInitialize();
}

void AttributionInstaller::InstallAnalyticsMediationAds(IAnalyticsMediationAdsService&) {
    auto manager = Manager();
    auto ads = manager ? manager->AnalyticsMediationAdsService() : nullptr;
    for (const auto& module : Service()->Modules()) {
        // The service is set before the module is asked for its object, which is built from it. It
        // may be null here, and the modules are asked all the same.
        module->SetAnalyticsMediationAdsService(ads);
        for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo})
            if (auto object = module->TryGetMediationAdsAnalytics(type))
                InstallAnalyticsMediationAds(object, type);
    }
}

void AttributionInstaller::InstallAnalyticsGame(IAnalyticsGameService&) {
    auto manager = Manager();
    auto game = manager ? manager->AnalyticsGameService() : nullptr;
    // Unlike the mediation hook, this one stops without a service, as the objects are added to it
    // directly.
    if (!game) return;
    for (const auto& module : Service()->Modules()) {
        module->SetAnalyticsGameService(game);
        // A module that supplies a game object gets two registered: its own, and one that adds
        // "af_level" to completed levels. A module that returns null gets neither.
        if (auto object = module->TryGetAnalyticsGame()) {
            game->AddAnalyticsGame(object);
            game->AddAnalyticsGame(std::make_shared<AttributionAnalyticsGameNew>(game, Service()));
        }
    }
}

void AttributionInstaller::InstallAnalyticsUser(IAnalyticsUserService&) {
    auto manager = Manager();
    auto user = manager ? manager->AnalyticsUserService() : nullptr;
    for (const auto& module : Service()->Modules()) {
        // Set first, because the main module registers its conversion source with this service and
        // skips the registration when it is null.
        module->SetAnalyticsUserService(user);
        module->TryGetUserAnalytics();
    }
}

void AttributionInstaller::InstallAnalyticsCrossPromoAds(IAnalyticsCrossPromoAdsService&) {
    // Bound before the check for the service, so clicks are handled even when there is none to
    // report impressions. One processor is shared, which lets its listener lookup and last click
    // carry over between clicks.
    ServiceLocator()
        .Bind<Core::ICrossPromoClickProcessor>()
        ->AsSingleton<AttributionCrossPromoClickProcessor>();
    auto manager = Manager();
    auto crossPromo = manager ? manager->AnalyticsCrossPromoAdsService() : nullptr;
    if (!crossPromo) return;
    for (const auto& module : Service()->Modules()) {
        module->SetAnalyticsCrossPromoService(crossPromo);
        // The module may return the same object for both types; it is then added once under each.
        for (AdType type : {AdType::Banner, AdType::InGameAds})
            if (auto object = module->TryGetCrossPromoAnalytics(type))
                crossPromo->AddAnalyticsCrossPromoAds(object, type);
    }
}

}  // namespace QuenloSDK::Module::Analytics::Attribution
