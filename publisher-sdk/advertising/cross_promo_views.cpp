#include "publisher-sdk/advertising/cross_promo_views.h"

#include "engine/core/base/statics.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"

namespace QuenloSDK::Module::Advertising {

::Engine::Vector2 BannerSizeOf(BannerSizeType type, ::Engine::Vector2 custom) {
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

void CrossPromoAdView::Describe(::Engine::TypeBuilder<CrossPromoAdView>& t) {
    t.Implements<::Engine::IPointerClickHandler>();
}

void CrossPromoAdView::Show(const AdContent& content) {
    _content = content;
    gameObject()->SetActive(true);
}

void CrossPromoAdView::Hide() {
    _content.reset();
}

::Engine::Vector2 CrossPromoAdView::Size() const {
    auto rect = GetComponent<::Engine::RectTransform>();
    return rect ? rect->sizeDelta() : ::Engine::Vector2{};
}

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

void CrossPromoInGameAdsView::Describe(::Engine::TypeBuilder<CrossPromoInGameAdsView>&) {}

::Engine::Ref<CrossPromoInGameAdsView> CrossPromoInGameAdsView::Active() {
    return ::Engine::Statics::Instance<ActivePanel>().view;
}

void CrossPromoInGameAdsView::OnEnable() {
    ::Engine::Statics::Instance<ActivePanel>().view = ::Engine::Ref<CrossPromoInGameAdsView>(this);
}

void CrossPromoInGameAdsView::OnDisable() {
    auto& slot = ::Engine::Statics::Instance<ActivePanel>().view;
    if (slot.Get() == this) slot = {};
}

}  // namespace QuenloSDK::Module::Advertising
