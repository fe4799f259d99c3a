#include "publisher-sdk/advertising/cross_promo.h"

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/core/network_reachability.h"
#include "engine/core/run_on_load.h"
#include "engine/core/text/format.h"
#include "engine/core/waits.h"
#include "engine/storage/stored_settings.h"
#include "publisher-sdk/core/iservice_locator.h"
#include "publisher-sdk/core/json_utility.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Advertising {

namespace Core = ::QuenloSDK::Module::Core;

int ContentSourceTypeOf(const std::string& path) {
    if (path.rfind("file://", 0) == 0) return 1;
    if (path.rfind("https://", 0) == 0) return 2;
    if (path.rfind("atlas://", 0) == 0) return 3;
    return 0;
}

namespace {
std::string TextOf(const Core::JsonValue::Object& object, const char* key) {
    const Core::JsonValue* value = object.Find(key);
    return value && value->Is<std::string>() ? value->As<std::string>() : std::string();
}
}  // namespace

std::map<AdType, std::vector<PromotionModel>> CrossPromoConfiguration::Parse(const std::string& json) {
    std::map<AdType, std::vector<PromotionModel>> out;
    auto root = Core::JsonUtility::Deserialize(json);
    const auto* object = root ? root->AsObject() : nullptr;
    if (!object) return out;
    for (auto [key, type] : {std::pair{"CrossPromoBanner", AdType::Banner},
                             std::pair{"CrossPromoInGameAds", AdType::InGameAds}}) {
        const Core::JsonValue* list = object->Find(key);
        const auto* items = list ? list->AsArray() : nullptr;
        if (!items) continue;
        auto& models = out[type];
        for (const auto& item : *items) {
            const auto* fields = item.AsObject();
            if (!fields) continue;
            PromotionModel m{TextOf(*fields, "CreativeName"),
                             TextOf(*fields, "CreativeId"),
                             TextOf(*fields, "AppName"),
                             TextOf(*fields, "CampaignName"),
                             TextOf(*fields, "AndroidAppId"),
                             TextOf(*fields, "IOSAppId"),
                             TextOf(*fields, "StoreId"),
                             "",
                             ""};
            if (const auto* arts = fields->Find("ArtInfoModels");
                arts && arts->AsArray() && !arts->AsArray()->empty())
                if (const auto* art = arts->AsArray()->front().AsObject()) {
                    m.ContentType = TextOf(*art, "ContentType");
                    m.ContentPath = TextOf(*art, "ContentPath");
                }
            models.push_back(std::move(m));
        }
    }
    return out;
}

bool AdsWaterfall::IsAcceptable(const PromotionModel& item) const {
    if (item.AndroidAppId.empty() || item.AndroidAppId == _ownAppId) return false;
    if (::Engine::StoredSettings::GetInt(ShowMarkPrefix + item.CreativeId, 0) != 0) return false;
    if (ContentSourceTypeOf(item.ContentPath) == 2 && !::Engine::Network::IsReachable()) return false;
    return true;
}

bool AdsWaterfall::HasAcceptable() const {
    for (const auto& item : _queue)
        if (IsAcceptable(item)) return true;
    // A finished round starts again: acceptable once the marks are reset.
    for (const auto& item : _queue)
        if (!item.AndroidAppId.empty() && item.AndroidAppId != _ownAppId &&
            (ContentSourceTypeOf(item.ContentPath) != 2 || ::Engine::Network::IsReachable()))
            return true;
    return false;
}

void AdsWaterfall::ResetMarks() const {
    for (const auto& item : _queue) ::Engine::StoredSettings::DeleteKey(ShowMarkPrefix + item.CreativeId);
}

void AdsWaterfall::MarkShown(const PromotionModel& item) {
    ::Engine::StoredSettings::SetInt(ShowMarkPrefix + item.CreativeId, 1);
    ::Engine::StoredSettings::Save();
}

std::optional<PromotionModel> AdsWaterfall::GetNextItem() {
    if (_queue.empty()) return std::nullopt;
    bool anyAcceptable = false;
    for (const auto& item : _queue) anyAcceptable = anyAcceptable || IsAcceptable(item);
    if (!anyAcceptable) ResetMarks();
    const int count = static_cast<int>(_queue.size());
    for (int step = 0; step < count; ++step) {
        ++_currentIndex;
        if (_currentIndex >= count) {
            _currentIndex = 0;
            ResetMarks();
        }
        if (IsAcceptable(_queue[_currentIndex])) return _queue[_currentIndex];
    }
    return std::nullopt;
}

class CrossPromoAdsManager::Banner final : public IBannerController {
public:
    explicit Banner(CrossPromoAdsManager& owner) : _owner(owner) {}
    bool IsShowing() const override { return _showing; }
    std::string Placement() const override { return _placement; }
    void SetPlacement(const std::string& placement) override { _placement = placement; }
    bool IsBannerShowing() const override { return _showing; }
    void ShowBanner(const std::string& placement, AdCallback callback) override {
        if (!placement.empty()) _placement = placement;
        if (_showing) {
            if (callback) callback(AdActionResultType::Success);
            return;
        }
        auto* waterfall = _owner.WaterfallFor(AdType::Banner);
        auto item = waterfall ? waterfall->GetNextItem() : std::nullopt;
        if (!item) {
            if (callback) callback(AdActionResultType::NotAvailable);
            return;
        }
        _showing = true;
        _owner._shownBanner = item;
        AdsWaterfall::MarkShown(*item);
        _owner.OnAdOpened()(_owner, _owner.ParamsOf(AdType::Banner, *item, AdActionResultType::Success));
        _owner.OnAdImpression()(_owner, _owner.ParamsOf(AdType::Banner, *item, AdActionResultType::Success));
        if (callback) callback(AdActionResultType::Success);
    }
    void HideBanner(AdCallback callback) override {
        if (_showing) {
            _showing = false;
            if (_owner._shownBanner)
                _owner.OnAdClosed()(_owner, _owner.ParamsOf(AdType::Banner, *_owner._shownBanner,
                                                            AdActionResultType::Success));
        }
        if (callback) callback(AdActionResultType::Success);
    }

private:
    CrossPromoAdsManager& _owner;
    bool _showing = false;
    std::string _placement = "Unknown";
};

void CrossPromoAdsManager::Describe(::Engine::TypeBuilder<CrossPromoAdsManager>& t) {
    t.Implements<ICrossPromoAdsManager>();
}

CrossPromoAdsManager::CrossPromoAdsManager() : _banner(std::make_unique<Banner>(*this)) {}
CrossPromoAdsManager::~CrossPromoAdsManager() = default;

AdsWaterfall* CrossPromoAdsManager::WaterfallFor(AdType type) {
    auto it = _waterfalls.find(type);
    return it == _waterfalls.end() ? nullptr : &it->second;
}

std::shared_ptr<CrossPromoAdActionParams> CrossPromoAdsManager::ParamsOf(AdType type,
                                                                         const PromotionModel& item,
                                                                         AdActionResultType result) const {
    auto p = std::make_shared<CrossPromoAdActionParams>();
    p->Type = type;
    p->Result = result;
    p->PlacementName = type == AdType::Banner ? _banner->Placement() : _inGamePlacement;
    p->Creative = item.CreativeId;
    p->Name = item.CreativeName;
    p->App = item.AppName;
    p->Campaign = item.CampaignName;
    p->AppId = item.AndroidAppId;
    p->Source = std::to_string(ContentSourceTypeOf(item.ContentPath));
    return p;
}

::Engine::Routine CrossPromoAdsManager::Initialize() {
    auto self = shared_from_this();
    auto settings = Core::Quenlo::ServiceLocator()->Resolve<Core::CrossPromoSettings>();
    std::string json = settings ? settings->_localCreativesJson : std::string();
    if (json.empty())
        if (auto text = ::Engine::Resources::Load<::Engine::TextAsset>(CrossPromoConfiguration::ResourceName))
            json = text->text();
    co_await ::Engine::NextFrame{};  // the configuration is read by the service's client, off the call
    const std::string ownAppId = settings ? settings->_appId : std::string();
    for (auto& [type, models] : CrossPromoConfiguration::Parse(json)) {
        const char* name = type == AdType::Banner ? "BannerAds" : "InGameAds";
        Core::Quenlo::Logger()->LogInfo(
            ::Engine::Format("[CrossPromoService] Received data for ad source of type: {0}", name));
        _waterfalls.emplace(type, AdsWaterfall(std::move(models), ownAppId));
    }
    _isInitialized = true;
}

IAdsController* CrossPromoAdsManager::GetAdsControllerForAdType(AdType adType) {
    return adType == AdType::Banner ? _banner.get() : nullptr;
}

bool CrossPromoAdsManager::IsAdTypeEnabled(AdType adType) const {
    auto settings = Core::Quenlo::ServiceLocator()->Resolve<Core::CrossPromoSettings>();
    return settings ? settings->IsAdTypeEnabled(adType)
                    : adType == AdType::Banner || adType == AdType::InGameAds;
}

std::string CrossPromoAdsManager::GetPlacementForAdType(AdType adType) {
    return adType == AdType::Banner ? _banner->Placement() : _inGamePlacement;
}

bool CrossPromoAdsManager::IsAdTypeAvailable(AdType adType, const std::string&) {
    if (!IsAdTypeEnabled(adType)) return false;
    auto* waterfall = WaterfallFor(adType);
    return waterfall && waterfall->HasAcceptable();
}

void CrossPromoAdsManager::TryShowAdByModule(AdType type, const std::string& placement,
                                             PreShowCallback preShowCallback, AdCallback callback) {
    if (type != AdType::InGameAds) return;  // the banner shows through its controller
    if (preShowCallback) preShowCallback();
    _inGamePlacement = placement;
    auto* waterfall = WaterfallFor(type);
    auto item = waterfall ? waterfall->GetNextItem() : std::nullopt;
    if (!item) {
        if (callback) callback(AdActionResultType::NotAvailable);
        return;
    }
    AdsWaterfall::MarkShown(*item);
    OnAdOpened()(*this, ParamsOf(type, *item, AdActionResultType::Success));
    OnAdImpression()(*this, ParamsOf(type, *item, AdActionResultType::Success));
    if (callback) callback(AdActionResultType::Success);
}

void CrossPromoAdsManager::TryHideAdByModule(AdType type, AdCallback callback) {
    if (type == AdType::Banner) {
        _banner->HideBanner(std::move(callback));
        return;
    }
    if (callback) callback(AdActionResultType::NotAvailable);
}

void CrossPromoModuleInstaller::Describe(::Engine::TypeBuilder<CrossPromoModuleInstaller>&) {}

void CrossPromoModuleInstaller::Install() {
    auto& locator = ServiceLocator();
    auto settings = Core::Quenlo::Settings();
    locator.Bind<Core::CrossPromoSettings>()->FromInstance(
        settings ? std::make_shared<Core::CrossPromoSettings>(settings->GetCrossPromoSettings())
                 : std::make_shared<Core::CrossPromoSettings>());
    auto advertising = locator.Resolve<Core::AdvertisingSettings>();
    if (!advertising || !advertising->IsCrossPromoEnabled()) return;
    locator.Bind<ICrossPromoAdsManager>()->AsSingleton<CrossPromoAdsManager>();
}

void CrossPromoModuleConfiguration::Configure() {
    Core::Quenlo::ServiceLocator()->AddInstaller(std::make_shared<CrossPromoModuleInstaller>());
}

void CrossPromoModuleConfiguration::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::AfterFirstSceneLoad, RunOnLoadName,
                                  &CrossPromoModuleConfiguration::Configure);
}

}  // namespace QuenloSDK::Module::Advertising
