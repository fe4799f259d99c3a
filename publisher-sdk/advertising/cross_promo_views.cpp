/*
 * Works out where a banner goes, holds the content a view is showing, and lets an in-game panel
 * ask for its own ad. A view accepts clicks only while it holds content. An enabled panel
 * registers itself in a single static slot and, if it has a placement, polls the advertising
 * facade until a show request succeeds. Disabling the panel gives up the slot and hides the ad
 * that it obtained.
 */
#include "publisher-sdk/advertising/cross_promo_views.h"

#include <algorithm>

#include "engine/core/base/statics.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/waits.h"
#include "engine/ui/rect_transform.h"
#include "publisher-sdk/advertising/quenlo_advertising.h"

namespace QuenloSDK::Module::Advertising {

::Engine::Vector2 BannerSizeOf(BannerSizeType type, ::Engine::Vector2 custom) {
    // The full-width case uses the whole screen width here, whereas BannerRectOf uses the width of
    // the safe area instead.
    switch (type) {
        case BannerSizeType::BannerType_320x50:
            return {320, 50};
        case BannerSizeType::BannerType_300x250:
            return {300, 250};
        case BannerSizeType::BannerType_728x90:
            return {728, 90};
        case BannerSizeType::BannerType_160x600:
            return {160, 600};
        case BannerSizeType::BannerType_FullWidth:
            return {static_cast<float>(::Engine::Screen::width()), 50};
        case BannerSizeType::BannerType_Custom:
            return custom;
    }
    return {320, 50};
}

::Engine::Rect BannerRectOf(const ::QuenloSDK::Module::Core::CrossPromoAdBannerSettings& settings,
                            ::Engine::Vector2 screen, ::Engine::Rect safeArea) {
    // y grows upwards from the bottom of the screen. With a safe area of x 0 to 1080 and y 60 to
    // 1800 and neither extra area in use, a 320x50 banner lands at (380, 60) for BottomCenter and
    // at (760, 1750) for TopRight. The two settings widen only the vertical range; the sides stay
    // within the safe area.
    const float left = safeArea.xMin(), right = safeArea.xMax();
    const float bottom = settings._useHomeButtonArea ? 0.0f : safeArea.yMin();
    const float top = settings._useNotchArea ? screen.y : safeArea.yMax();
    ::Engine::Vector2 size = settings._sizeType == BannerSizeType::BannerType_FullWidth
                                 ? ::Engine::Vector2{right - left, 50.0f}
                                 : BannerSizeOf(settings._sizeType, settings._customBannerSize);
    // Negative custom sizes become 0. There is no upper limit, so a 728 wide banner centred in a
    // width of 640 starts at x = -44.
    size.x = std::max(0.0f, size.x);
    size.y = std::max(0.0f, size.y);
    // Starts centred on both axes; the two switches then override only the axis that the position
    // ties to an edge.
    float x = (left + right - size.x) / 2, y = (bottom + top - size.y) / 2;
    switch (settings._position) {
        case BannerPosition::TopLeft:
        case BannerPosition::BottomLeft:
            x = left;
            break;
        case BannerPosition::TopRight:
        case BannerPosition::BottomRight:
            x = right - size.x;
            break;
        default:
            break;
    }
    switch (settings._position) {
        case BannerPosition::TopLeft:
        case BannerPosition::TopCenter:
        case BannerPosition::TopRight:
            y = top - size.y;
            break;
        case BannerPosition::BottomLeft:
        case BannerPosition::BottomCenter:
        case BannerPosition::BottomRight:
            y = bottom;
            break;
        default:
            break;
    }
    return {x, y, size.x, size.y};
}

void CrossPromoAdView::Describe(::Engine::TypeBuilder<CrossPromoAdView>& t) {
    t.Implements<::Engine::IPointerClickHandler>();
}

void CrossPromoAdView::Show(const AdContent& content) {
    // Stored before activation, so code that runs when the object becomes active already finds the
    // content.
    _content = content;
    gameObject()->SetActive(true);
}

// Drops the content but leaves the object active; from then on OnPointerClick ignores clicks.
void CrossPromoAdView::Hide() {
    _content.reset();
}

::Engine::Vector2 CrossPromoAdView::Size() const {
    auto rect = GetComponent<::Engine::RectTransform>();
    return rect ? rect->sizeDelta() : ::Engine::Vector2{};
}

// Adds a RectTransform if the object has none, whereas Size only reports zero in that case.
void CrossPromoAdView::SetSize(::Engine::Vector2 size) {
    auto rect = GetComponent<::Engine::RectTransform>();
    if (!rect) rect = gameObject()->AddComponent<::Engine::RectTransform>();
    rect->set_sizeDelta(size);
}

void CrossPromoAdView::OnPointerClick(::Engine::PointerEventData&) {
    if (_content) _onClicked.Raise();
}

namespace {
struct ActivePanel {
    ::Engine::Ref<CrossPromoInGameAdsView> view;
};
}  // namespace

void CrossPromoInGameAdsView::Describe(::Engine::TypeBuilder<CrossPromoInGameAdsView>& t) {
    t.Field("_placement", &CrossPromoInGameAdsView::_placement).SerializeField();
}

::Engine::Ref<CrossPromoInGameAdsView> CrossPromoInGameAdsView::Active() {
    return ::Engine::Statics::Instance<ActivePanel>().view;
}

// The panel enabled last takes the slot. One with an empty placement is registered too but
// requests nothing itself.
void CrossPromoInGameAdsView::OnEnable() {
    ::Engine::Statics::Instance<ActivePanel>().view = ::Engine::Ref<CrossPromoInGameAdsView>(this);
    if (!_placement.empty()) StartCoroutine(RequestAd());
}

void CrossPromoInGameAdsView::OnDisable() {
    auto& slot = ::Engine::Statics::Instance<ActivePanel>().view;
    // Clears the slot only if it is still this panel's: when A and then B are enabled, disabling A
    // must leave B registered.
    if (slot.Get() == this) slot = {};
    if (_requested && Content())
        if (auto manager = QuenloAdvertising::AdvertisingManager())
            manager->TryHideAdByModule(AdType::InGameAds, nullptr);
    _requested = false;
}

::Engine::Routine CrossPromoInGameAdsView::RequestAd() {
    // The facade exists once the advertising module has started (after the privacy acceptance).
    for (;;) {
        // Instance is tested first, so availability is not queried before the facade exists.
        while (!QuenloAdvertising::Instance() ||
               !QuenloAdvertising::IsAdAvailable(AdType::InGameAds, _placement))
            co_await ::Engine::NextFrame{};
        auto manager = QuenloAdvertising::AdvertisingManager();
        if (!manager) continue;
        // The answer is shared with the callback, which may run during the call or frames later;
        // its own reference keeps the storage valid even if this coroutine has ended by then.
        auto answer = std::make_shared<std::optional<AdActionResultType>>();
        manager->TryShowAdByModule(AdType::InGameAds, _placement,
                                   [answer](AdActionResultType result) { *answer = result; });
        while (!answer->has_value()) co_await ::Engine::NextFrame{};
        if (**answer == AdActionResultType::Success) {
            _requested = true;
            co_return;
        }
        // After a refusal it waits one second of real time, then starts again from the
        // availability check.
        co_await ::Engine::WaitForSecondsRealtime{1.0f};
    }
}

}  // namespace QuenloSDK::Module::Advertising
