#pragma once
// Views of cross-promotion creatives: a view shows one creative's content (its picture, or a video
// that counts as fully watched after its duration) and reports taps. The banner view is made by the
// cross-promotion banner on the SDK's persistent object at its configured size; the in-game view is
// a panel that the game places in its scenes (at least 300 x 345 units), found while it is enabled.
#include <optional>
#include <string>

#include "engine/core/base/event.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/core/script_behaviour.h"
#include "engine/ui/pointer_event_data.h"
#include "publisher-sdk/advertising/cross_promo_content.h"
#include "publisher-sdk/core/sdk_sections.h"

namespace QuenloSDK::Module::Advertising {

// Units of a banner size; the full width takes the screen's width at 50 high, custom the given size.
::Engine::Vector2 BannerSizeOf(BannerSizeType type, ::Engine::Vector2 custom = {});

// The banner's rectangle on a screen (pixels, bottom-left origin): its size from the settings, placed
// at its position within the safe area, whose top (notch) and bottom (home button) insets it may take
// when the settings allow; a full-width banner spans the usable width.
::Engine::Rect BannerRectOf(const ::QuenloSDK::Module::Core::CrossPromoAdBannerSettings& settings,
                            ::Engine::Vector2 screen, ::Engine::Rect safeArea);

class CrossPromoAdView : public ::Engine::ScriptBehaviour, public ::Engine::IPointerClickHandler {
    ENGINE_TYPE(CrossPromoAdView, ::Engine::ScriptBehaviour, "QuenloSDK.Module.CrossPromo.CrossPromoAdView",
                "QuenloSDK.Module.CrossPromo")

public:
    void Show(const AdContent& content);
    void Hide();
    const std::optional<AdContent>& Content() const { return _content; }
    ::Engine::Vector2 Size() const;
    void SetSize(::Engine::Vector2 size);
    ::Engine::EventSink<>& OnClicked() { return _onClicked; }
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
    // A panel with a placement asks for an in-game ad while enabled, as soon as one is available,
    // and closes it when disabled; without one the game shows ads on it itself.
    const std::string& Placement() const { return _placement; }
    void OnEnable() override;
    void OnDisable() override;

private:
    ::Engine::Routine RequestAd();
    std::string _placement;
    bool _requested = false;
};

}  // namespace QuenloSDK::Module::Advertising
