#pragma once
// Views of cross-promotion creatives: a view shows one creative's content (its picture, or a video
// that counts as fully watched after its duration) and reports taps. The banner view is made by the
// cross-promotion banner on the SDK's persistent object at its configured size; the in-game view is
// a panel that the game places in its scenes (at least 300 x 345 units), found while it is enabled.
#include <optional>
#include <string>

#include "engine/core/base/event.h"
#include "engine/core/math/vector2.h"
#include "engine/core/script_behaviour.h"
#include "engine/ui/pointer_event_data.h"
#include "publisher-sdk/advertising/cross_promo_content.h"

namespace QuenloSDK::Module::Advertising {

enum class BannerSizeType : std::int32_t {
    BannerType_320x50 = 0,
    BannerType_300x250 = 1,
    BannerType_728x90 = 2,
    BannerType_160x600 = 3,
    BannerType_FullWidth = 4,
    BannerType_Custom = 5
};
ENGINE_ENUM(BannerSizeType, "QuenloSDK.Module.CrossPromo.BannerSizeType", "QuenloSDK.Module.CrossPromo",
            BannerType_320x50, BannerType_300x250, BannerType_728x90, BannerType_160x600,
            BannerType_FullWidth, BannerType_Custom)

// Units of a banner size; the full width takes the screen's width at 50 high, custom the given size.
::Engine::Vector2 BannerSizeOf(BannerSizeType type, ::Engine::Vector2 custom = {});

class CrossPromoAdView : public ::Engine::ScriptBehaviour, public ::Engine::IPointerClickHandler {
    ENGINE_TYPE(CrossPromoAdView, ::Engine::ScriptBehaviour, "QuenloSDK.Module.CrossPromo.CrossPromoAdView",
                "QuenloSDK.Module.CrossPromo")

public:
    void Show(const AdContent& content);
    void Hide();
    const std::optional<AdContent>& Content() const { return _content; }
    ::Engine::Vector2 Size() const;
    void SetSize(::Engine::Vector2 size);
    ::Engine::Event<>& OnClicked() { return _onClicked; }
    void OnPointerClick(::Engine::PointerEventData& eventData) override;

private:
    std::optional<AdContent> _content;
    ::Engine::Event<> _onClicked;
};

class CrossPromoInGameAdsView final : public CrossPromoAdView {
    ENGINE_TYPE(CrossPromoInGameAdsView, CrossPromoAdView,
                "QuenloSDK.Module.CrossPromo.CrossPromoInGameAdsView", "QuenloSDK.Module.CrossPromo")

public:
    static constexpr float MinWidth = 300;
    static constexpr float MinHeight = 345;
    // The last enabled panel, or none.
    static ::Engine::Ref<CrossPromoInGameAdsView> Active();
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace QuenloSDK::Module::Advertising
