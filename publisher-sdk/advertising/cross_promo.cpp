/*
 * Runs the in-house promotion ads, from a JSON configuration to banner and in-game views and their
 * tracking events. Initialize parses the creatives and builds a CommonAdSource for each enabled ad
 * type; its loading cycle asks an AdsWaterfall for the next creative and keeps one loaded ad
 * ready. Showing takes that ad, which marks it as shown and frees the cycle to load another, and
 * Present puts it in a view and raises the events. The marks live in StoredSettings, so the
 * rotation carries over between runs. Sources and the banner refer back to the manager and must
 * not outlive it.
 */
#include "publisher-sdk/advertising/cross_promo.h"

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/core/game_object.h"
#include "engine/core/network_reachability.h"
#include "engine/core/run_on_load.h"
#include "engine/core/screen.h"
#include "engine/core/text/format.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/waits.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "publisher-sdk/core/cross_promo_click_processor.h"
#include "publisher-sdk/core/iservice_locator.h"
#include "publisher-sdk/core/json_utility.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Advertising {

namespace Core = ::QuenloSDK::Module::Core;

namespace {
// A missing key and a value of another type both give an empty string, so a StoreId written as the
// number 12 reads as "".
std::string TextOf(const Core::JsonValue::Object& object, const char* key) {
    const Core::JsonValue* value = object.Find(key);
    return value && value->Is<std::string>() ? value->As<std::string>() : std::string();
}
}  // namespace

// Malformed input is dropped piece by piece: a root that is no object gives an empty map, a
// missing list leaves its ad type out, and an entry that is no object is skipped. A list that is
// present but empty still creates an entry, so that type gets a source whose queue is empty.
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
            // Initialised by position, so the order here has to follow the declaration of
            // PromotionModel. The art fields are filled by name below and stay empty when there is
            // no art.
            PromotionModel m{TextOf(*fields, "CreativeName"),
                             TextOf(*fields, "CreativeId"),
                             TextOf(*fields, "AppName"),
                             TextOf(*fields, "CampaignName"),
                             TextOf(*fields, "AndroidAppId"),
                             TextOf(*fields, "IOSAppId"),
                             TextOf(*fields, "StoreId"),
                             "",
                             "",
                             "",
                             "",
                             ""};
            // The first art entry is the one used; further entries are ignored.
            if (const auto* arts = fields->Find("ArtInfoModels");
                arts && arts->AsArray() && !arts->AsArray()->empty())
                if (const auto* art = arts->AsArray()->front().AsObject()) {
                    m.ContentType = TextOf(*art, "ContentType");
                    m.ContentPath = TextOf(*art, "ContentPath");
                    m.BackgroundPath = TextOf(*art, "BackgroundPath");
                    m.DownloadButtonPath = TextOf(*art, "DownloadButtonPath");
                    m.BackgroundColor = TextOf(*art, "BackgroundColor");
                }
            models.push_back(std::move(m));
        }
    }
    return out;
}

// An item without an AndroidAppId is never offered, nor is one that promotes the running app. The
// mark is read from storage at each call, and content of source type 2 counts only while the
// network is reachable, so the answer can change between two calls.
bool AdsWaterfall::IsAcceptable(const PromotionModel& item) const {
    if (item.AndroidAppId.empty() || item.AndroidAppId == _ownAppId) return false;
    if (::Engine::StoredSettings::GetInt(ShowMarkPrefix + item.CreativeId, 0) != 0) return false;
    if (ContentSourceTypeOf(item.ContentPath) == 2 && !::Engine::Network::IsReachable()) return false;
    return true;
}

// Looks ahead without touching the marks: the second pass leaves the mark test out, because
// GetNextItem would clear the marks itself. With two items, both already shown, the first pass
// finds none and the second still answers true.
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

// Called when an ad is taken for showing, not when it is loaded, so an ad that was loaded but
// never shown stays unmarked.
void AdsWaterfall::MarkShown(const PromotionModel& item) {
    ::Engine::StoredSettings::SetInt(ShowMarkPrefix + item.CreativeId, 1);
    ::Engine::StoredSettings::Save();
}

// Continues from the position of the last call and visits each place in the queue at most once.
// With three items and _currentIndex at 0, it tries 1, then 2, then wraps to 0. It returns nothing
// when the queue is empty or when clearing the marks does not help, for example if each item
// promotes the running app.
std::optional<PromotionModel> AdsWaterfall::GetNextItem() {
    if (_queue.empty()) return std::nullopt;
    bool anyAcceptable = false;
    for (const auto& item : _queue) anyAcceptable = anyAcceptable || IsAcceptable(item);
    // With all candidates shown or ruled out, the marks are cleared up front, so the search can
    // succeed at the next position instead of having to reach the wrap first.
    if (!anyAcceptable) ResetMarks();
    const int count = static_cast<int>(_queue.size());
    for (int step = 0; step < count; ++step) {
        ++_currentIndex;
        if (_currentIndex >= count) {
            _currentIndex = 0;
            // Wrapping starts a new round. The marks go before the test below, so item 0 can be
            // chosen again even if it was shown in the last round.
            ResetMarks();
        }
        if (IsAcceptable(_queue[_currentIndex])) return _queue[_currentIndex];
    }
    return std::nullopt;
}

// Types other than the two supported ones are logged as an error and yield an empty name.
std::string CrossPromoTrackingName(AdType type) {
    if (type == AdType::Banner) return "crosspromo_banner";
    if (type == AdType::InGameAds) return "crosspromo_ingame_ads";
    Core::Quenlo::Logger()->LogError(::Engine::Format(
        "[CrossPromo] AdType event tracking is not supported: {0}", ::Engine::Enum::ToString(type)));
    return "";
}

// ---- a source and its loading cycle

CommonAdSource::CommonAdSource(CrossPromoAdsManager& owner, AdType type, AdsWaterfall waterfall,
                               const ContentProviderManager& providers)
    : _owner(owner), _type(type), _waterfall(std::move(waterfall)), _providers(providers) {}

// The detached cycle works on this object's members, so it has to end before they are destroyed.
CommonAdSource::~CommonAdSource() {
    StopLoading();
}

std::string CommonAdSource::Identifier() const {
    return _type == AdType::Banner ? "BannerAds" : "InGameAds";
}

// The opening bracket is left unclosed here, so the text passed in has to begin with "]".
void CommonAdSource::Log(const std::string& text) const {
    Core::Quenlo::Logger()->LogInfo("[CrossPromo] [" + Identifier() + text);
}

// One cycle per source: a second one would compete for the same _next and _attempt.
void CommonAdSource::StartLoading() {
    if (_cycle.IsRunning()) return;
    _cycle = ::Engine::RoutineScheduler::StartDetached(LoadingCycle());
}

void CommonAdSource::StopLoading() {
    if (!_cycle.IsRunning()) return;
    ::Engine::RoutineScheduler::Stop(_cycle);
    Log("] Exit from loading cycle.");
}

// Moves the ready ad to _current, where it stays until ClearCurrent or the next take, and returns
// a copy. Emptying _next is also the signal on which LoadingCycle fetches a replacement.
std::optional<AdContent> CommonAdSource::TakeNext() {
    if (!_next) return std::nullopt;
    _current = std::move(_next);
    // Moving from an optional leaves it engaged, so without the reset the cycle would still see an
    // ad waiting and load no more.
    _next.reset();
    AdsWaterfall::MarkShown(_current->Item);
    Log("] content checked out: " + CrossPromoTrackingName(_type) + " " + _current->Item.CreativeId);
    return _current;
}

// The content type is compared exactly, so "image" in lower case is refused.
bool CommonAdSource::Validate(const AdContent& content, std::string& error) const {
    if (content.Item.CreativeId.empty()) {
        error = "empty creative id";
        return false;
    }
    if (content.Item.ContentType != "IMAGE" && content.Item.ContentType != "VIDEO") {
        error = "unsupported content type " + content.Item.ContentType;
        return false;
    }
    // A video that carries a PlayError passes even without a duration. Present then reports that
    // error through an Opened event, instead of the ad vanishing here.
    if (content.IsVideo() && content.Duration <= 0 && content.PlayError.empty()) {
        error = "video without duration";
        return false;
    }
    return true;
}

::Engine::Routine CommonAdSource::LoadingCycle() {
    int delay = DefaultNextAdsLoadingDelay;
    for (;;) {
        // At most one ad is kept ready; while it waits, the cycle merely looks again at intervals.
        if (_next) {
            co_await ::Engine::WaitForSecondsRealtime{DefaultCheckForNextAdsLoading / 1000.0f};
            continue;
        }
        if (delay > 0)
            co_await ::Engine::WaitForSecondsRealtime{delay / 1000.0f};
        else
            co_await ::Engine::NextFrame{};
        // Set before the attempt so that each early continue below inherits the error delay; the
        // success path at the end puts the normal one back.
        delay = NextAdsLoadingDelayAfterErrorAttempt;  // unless this attempt succeeds
        auto item = _waterfall.GetNextItem();
        if (!item) {
            Log("] Impression queue is empty.");
            continue;
        }
        IContentProvider* provider = _providers.ProviderFor(ContentSourceTypeOf(item->ContentPath));
        if (!provider) continue;
        struct Answer {
            bool done = false;
            std::optional<AdContent> content;
            std::string error;
        };
        auto answer = std::make_shared<Answer>();
        // The callback holds a weak pointer, so an answer that arrives after this pass has been
        // given up finds nothing to write to and cannot be mistaken for the next item's.
        std::weak_ptr<Answer> weak = answer;
        ++_attempt;
        provider->Load(*item, [weak](std::optional<AdContent> content, const std::string& error) {
            if (auto a = weak.lock()) *a = Answer{true, std::move(content), error};
        });
        // Real time in seconds: a _timeoutMs of 5000 puts the deadline 5 s ahead. A provider that
        // answers inside Load has already set done, so the wait condition holds at once.
        const double deadline = ::Engine::Time::realtimeSinceStartupAsDouble() + _timeoutMs / 1000.0;
        co_await ::Engine::WaitUntil{
            [&] { return answer->done || ::Engine::Time::realtimeSinceStartupAsDouble() >= deadline; }};
        // Provider errors and passed deadlines both come here, and Message tells them apart.
        // _attempt is not reset, so RetryCount grows over consecutive failures: the third failed
        // load in a row reports 3.
        if (!answer->done || !answer->content) {
            Log("] " + ::Engine::Format("{0} {1} timeout", _attempt, _timeoutMs) +
                (answer->done ? ": " + answer->error : std::string()));
            auto params = _owner.ParamsOf(_type, *item, AdActionResultType::Error);
            params->RetryCount = _attempt;
            params->TimeoutMs = _timeoutMs;
            params->Message = answer->done ? answer->error : "timeout";
            _owner._loadingTimeout.Raise(_owner, params);
            continue;
        }
        std::string error;
        if (!Validate(*answer->content, error)) {
            Log("] ad config is not valid: CreativeId: " + item->CreativeId + " Error: " + error);
            continue;
        }
        _attempt = 0;
        delay = DefaultNextAdsLoadingDelay;
        // The event below is built from item, a separate copy, because the content has been moved
        // away by then.
        _next = std::move(answer->content);
        Log("] next ad content is available");
        _owner.Source(AdStep::Respond)
            .Raise(_owner, _owner.ParamsOf(_type, *item, AdActionResultType::Success));
    }
}

// ---- the banner controller

class CrossPromoAdsManager::Banner final : public IBannerController {
public:
    static constexpr const char* ObjectName = "CrossPromoBanner";

    explicit Banner(CrossPromoAdsManager& owner) : _owner(owner) {}
    ~Banner() override { StopRefresh(); }
    bool IsShowing() const override { return _showing; }
    std::string Placement() const override { return _placement; }
    void SetPlacement(const std::string& placement) override { _placement = placement; }
    bool IsBannerShowing() const override { return _showing; }
    // A non-empty placement is taken over even if the banner is already up; in that case the call
    // succeeds without spending another ad. If no ad is ready it answers NotAvailable at once and
    // does not wait for one.
    void ShowBanner(const std::string& placement, AdCallback callback) override {
        if (!placement.empty()) _placement = placement;
        if (_showing) {
            if (callback) callback(AdActionResultType::Success);
            return;
        }
        CommonAdSource* source = _owner.SourceFor(AdType::Banner);
        auto content = source ? source->TakeNext() : std::nullopt;
        if (!content) {
            if (callback) callback(AdActionResultType::NotAvailable);
            return;
        }
        _showing = true;
        _owner.Present(*source, View(), *content, false);
        _refresh = ::Engine::RoutineScheduler::StartDetached(Refresh(*source));
        if (callback) callback(AdActionResultType::Success);
    }
    // Hiding a banner that is not showing still reports Success. The refresh routine is stopped
    // before the view is hidden, so it cannot present a new ad in the hidden view.
    void HideBanner(AdCallback callback) override {
        if (_showing) {
            _showing = false;
            StopRefresh();
            CommonAdSource* source = _owner.SourceFor(AdType::Banner);
            if (_view) {
                _view->Hide();
                _view->gameObject()->SetActive(false);
            }
            if (source && source->Current()) {
                // The parameters are built first, since ClearCurrent drops the item they are read
                // from. Closed is raised afterwards, so listeners find no current ad.
                auto params =
                    _owner.ParamsOf(AdType::Banner, source->Current()->Item, AdActionResultType::Success);
                source->ClearCurrent();
                _owner.Source(AdStep::Closed).Raise(_owner, params);
            }
        }
        if (callback) callback(AdActionResultType::Success);
    }

private:
    // The view is built on the first show and reused later, which is why the click handler is
    // added in the creation branch alone. Size and position are worked out again at each call, so
    // a changed screen takes effect at the next ShowBanner.
    CrossPromoAdView& View() {
        if (!_view) {
            // An overlay canvas of its own, placed and sized by the banner settings.
            auto object = ::Engine::GameObject::Create(ObjectName);
            if (auto quenlo = Core::Quenlo::Instance(); quenlo && quenlo->RootObject())
                object->transform()->SetParent(quenlo->RootObject()->transform(), false);
            else
                ::Engine::Object::DontDestroyOnLoad(object.Get());
            object->AddComponent<::Engine::Canvas>();
            object->AddComponent<::Engine::GraphicRaycaster>();
            auto banner = ::Engine::GameObject::Create("Banner", object->transform().Get());
            _view = banner->AddComponent<CrossPromoAdView>();
            banner->AddComponent<::Engine::Image>();
            _owner.WatchClicks(AdType::Banner, *_view);
        }
        Place();
        _view->gameObject()->SetActive(true);
        return *_view;
    }
    static Core::CrossPromoAdBannerSettings Settings() {
        auto settings = Core::Quenlo::ServiceLocator()->Resolve<Core::CrossPromoSettings>();
        return settings ? settings->_bannerSettings : Core::CrossPromoAdBannerSettings();
    }
    // The canvas spans the screen around its centre: the banner's screen rectangle maps onto it.
    void Place() {
        // Local positions count from the screen's centre, hence the half-screen offset: on a 1080
        // x 1920 screen, a rectangle centred at (540, 80) is placed at (0, -880).
        const ::Engine::Vector2 screen{float(::Engine::Screen::width()), float(::Engine::Screen::height())};
        const auto rect = BannerRectOf(Settings(), screen, ::Engine::Screen::safeArea());
        _view->SetSize(rect.size());
        _view->transform()->set_localPosition(
            {rect.center().x - screen.x / 2, rect.center().y - screen.y / 2, 0});
    }
    ::Engine::Routine Refresh(CommonAdSource& source) {
        // The interval is read once per show, so a changed refreshTime applies after the banner
        // has been hidden and shown again. When it has passed and no ad is ready, the old one
        // stays up until the next is loaded.
        const float every = Settings().refreshTime;
        for (;;) {
            co_await ::Engine::WaitForSecondsRealtime{every};
            while (!source.HasNextContent()) co_await ::Engine::NextFrame{};
            Core::Quenlo::Logger()->LogInfo("[CrossPromo] [" + source.Identifier() + "] Refresh ad content.");
            if (auto content = source.TakeNext(); content && _view)
                _owner.Present(source, *_view, *content, true);
        }
    }
    void StopRefresh() {
        if (_refresh.IsRunning()) ::Engine::RoutineScheduler::Stop(_refresh);
    }

    CrossPromoAdsManager& _owner;
    ::Engine::Ref<CrossPromoAdView> _view;
    ::Engine::RoutineHandle _refresh;
    bool _showing = false;
    std::string _placement = "Unknown";
};

// ---- the manager

void CrossPromoAdsManager::Describe(::Engine::TypeBuilder<CrossPromoAdsManager>& t) {
    t.Implements<ICrossPromoAdsManager>();
}

// Banner just stores the reference here; it builds its view when first shown.
CrossPromoAdsManager::CrossPromoAdsManager() : _banner(std::make_unique<Banner>(*this)) {}

// The video routines use this object, so they are stopped first. Clearing the sources ends their
// loading cycles while the manager's other members still exist.
CrossPromoAdsManager::~CrossPromoAdsManager() {
    for (auto& [type, handle] : _videos) ::Engine::RoutineScheduler::Stop(handle);
    _sources.clear();
}

CommonAdSource* CrossPromoAdsManager::SourceFor(AdType type) {
    auto it = _sources.find(type);
    return it == _sources.end() ? nullptr : it->second.get();
}

// Reads the placement at the moment of the call, so a new placement has to be stored before the
// parameters are built.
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

// Adds one more handler at each call, so calling it twice for the same view would report each
// click twice. Clicks on a view without content are ignored, and listeners hear of Clicked before
// the click processor runs.
void CrossPromoAdsManager::WatchClicks(AdType type, CrossPromoAdView& view) {
    view.OnClicked().Add([this, type, &view] {
        if (!view.Content()) return;
        auto params = ParamsOf(type, view.Content()->Item, AdActionResultType::Success);
        Source(AdStep::Clicked).Raise(*this, params);
        // An adapter that attributes clicks (and opens the store) may be bound.
        if (auto processor =
                Core::Quenlo::ServiceLocator()->ResolveInterface<Core::ICrossPromoClickProcessor>())
            processor->OnClick(*params);
    });
}

// A first show raises Opened and then Impression, while a refresh raises the data-refreshed event
// instead. Content with a PlayError raises just Opened, with an Error result, in both cases, and
// counts as no impression.
void CrossPromoAdsManager::Present(CommonAdSource& source, CrossPromoAdView& view, const AdContent& content,
                                   bool refresh) {
    const AdType type = source.Type();
    view.Show(content);
    Core::Quenlo::Logger()->LogInfo("[CrossPromo] [" + source.Identifier() + "] show " +
                                    CrossPromoTrackingName(type) + " " + content.Item.CreativeId);
    if (!content.PlayError.empty()) {
        auto failed = ParamsOf(type, content.Item, AdActionResultType::Error);
        failed->Message = content.PlayError;
        Source(AdStep::Opened).Raise(*this, failed);
        return;
    }
    auto params = ParamsOf(type, content.Item, AdActionResultType::Success);
    if (refresh) {
        _dataRefreshed(*this, params);
    } else {
        Source(AdStep::Opened).Raise(*this, params);
        Source(AdStep::Impression).Raise(*this, params);
    }
    // The earlier video's timer must go, or it would report FullyWatched for an ad that has been
    // replaced. An image starts no new timer.
    if (_videos.count(type)) ::Engine::RoutineScheduler::Stop(_videos[type]);
    if (content.IsVideo())
        _videos[type] = ::Engine::RoutineScheduler::StartDetached(WatchVideo(type, content));
}

::Engine::Routine CrossPromoAdsManager::WatchVideo(AdType type, AdContent content) {
    co_await ::Engine::WaitForSecondsRealtime{content.Duration};
    Core::Quenlo::Logger()->LogInfo("[CrossPromo] fully watched " + CrossPromoTrackingName(type) + " " +
                                    content.Item.CreativeId);
    Source(AdStep::FullyWatched).Raise(*this, ParamsOf(type, content.Item, AdActionResultType::Success));
}

::Engine::Routine CrossPromoAdsManager::Initialize() {
    // Keeps the manager alive across the wait below, which requires that it is owned by a
    // shared_ptr.
    auto self = shared_from_this();
    auto settings = Core::Quenlo::ServiceLocator()->Resolve<Core::CrossPromoSettings>();
    // JSON from the settings wins; the bundled resource is read only if that is empty. With
    // neither, no source is created and initialisation still completes.
    std::string json = settings ? settings->_localCreativesJson : std::string();
    if (json.empty())
        if (auto text = ::Engine::Resources::Load<::Engine::TextAsset>(CrossPromoConfiguration::ResourceName))
            json = text->text();
    co_await ::Engine::NextFrame{};  // the configuration is read by the service's client, off the call
    const std::string ownAppId = settings ? settings->_appId : std::string();
    for (auto& [type, models] : CrossPromoConfiguration::Parse(json)) {
        const char* name = type == AdType::Banner ? "BannerAds" : "InGameAds";
        if (!IsAdTypeEnabled(type)) {
            Core::Quenlo::Logger()->LogInfo(
                ::Engine::Format("[CrossPromoService] Missing ad source with type '{0}'", name));
            continue;
        }
        Core::Quenlo::Logger()->LogInfo(
            ::Engine::Format("[CrossPromoService] Received data for ad source of type: {0}", name));
        auto source = std::make_unique<CommonAdSource>(*this, type, AdsWaterfall(std::move(models), ownAppId),
                                                       _providers);
        source->StartLoading();
        // The source stays at the same heap address when its pointer moves into the map, so the
        // cycle already started on it remains valid.
        _sources[type] = std::move(source);
    }
    // Means that the sources exist, not that an ad has been loaded; IsAdTypeAvailable answers
    // that.
    _isInitialized = true;
}

// In-game ads have no controller and go through TryShowAdByModule, so callers must expect null for
// them.
IAdsController* CrossPromoAdsManager::GetAdsControllerForAdType(AdType adType) {
    return adType == AdType::Banner ? _banner.get() : nullptr;
}

// Without bound settings, both supported types count as enabled.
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
    CommonAdSource* source = SourceFor(adType);
    if (adType == AdType::Banner && _banner->IsBannerShowing())
        return true;  // a shown banner stays available
    return source && source->HasNextContent();
}

// Types other than in-game ads return without either callback being called. The pre-show callback
// runs before the view is looked up, so a view it activates can still be found, and it runs even
// if nothing is shown in the end.
void CrossPromoAdsManager::TryShowAdByModule(AdType type, const std::string& placement,
                                             PreShowCallback preShowCallback, AdCallback callback) {
    if (type != AdType::InGameAds) return;  // the banner shows through its controller
    if (preShowCallback) preShowCallback();
    _inGamePlacement = placement;
    auto view = CrossPromoInGameAdsView::Active();
    if (view) {
        const auto size = view->Size();
        if (size.x < CrossPromoInGameAdsView::MinWidth || size.y < CrossPromoInGameAdsView::MinHeight) {
            Core::Quenlo::Logger()->LogError(
                ::Engine::Format("min available w:300 h:345, current w: {0} h: {1}", size.x, size.y));
            view = {};
        }
    }
    CommonAdSource* source = SourceFor(type);
    // An ad is taken only once there is a view to hold it; otherwise it would be marked as shown
    // without having been seen.
    auto content = view && source ? source->TakeNext() : std::nullopt;
    if (!content) {
        if (callback) callback(AdActionResultType::NotAvailable);
        return;
    }
    // A view kept from the previous show already has its click handler.
    if (_inGameView.Get() != view.Get()) WatchClicks(type, *view);
    _inGameView = view;
    Present(*source, *view, *content, false);
    if (callback) callback(AdActionResultType::Success);
}

// Unlike HideBanner, hiding an in-game ad when none is current reports NotAvailable and raises no
// event.
void CrossPromoAdsManager::TryHideAdByModule(AdType type, AdCallback callback) {
    if (type == AdType::Banner) {
        _banner->HideBanner(std::move(callback));
        return;
    }
    CommonAdSource* source = type == AdType::InGameAds ? SourceFor(type) : nullptr;
    if (!source || !source->Current()) {
        if (callback) callback(AdActionResultType::NotAvailable);
        return;
    }
    auto params = ParamsOf(type, source->Current()->Item, AdActionResultType::Success);
    source->ClearCurrent();
    if (_inGameView) _inGameView->Hide();
    // A video closed early must not be reported as fully watched later.
    if (_videos.count(type)) ::Engine::RoutineScheduler::Stop(_videos[type]);
    Source(AdStep::Closed).Raise(*this, params);
    if (callback) callback(AdActionResultType::Success);
}

void CrossPromoModuleInstaller::Describe(::Engine::TypeBuilder<CrossPromoModuleInstaller>&) {}

// The cross-promo settings are bound even when the feature is off, with defaults if there are no
// SDK settings. The manager is bound only if AdvertisingSettings can be resolved at this point and
// enables cross promotion, so those settings have to be bound earlier.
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

// Only queues the installer; the bindings are made when its Install runs.
void CrossPromoModuleConfiguration::Configure() {
    Core::Quenlo::ServiceLocator()->AddInstaller(std::make_shared<CrossPromoModuleInstaller>());
}

void CrossPromoModuleConfiguration::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::AfterFirstSceneLoad, RunOnLoadName,
                                  &CrossPromoModuleConfiguration::Configure);
}

}  // namespace QuenloSDK::Module::Advertising
