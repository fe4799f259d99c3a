#pragma once
// PrivacyPolicyController: the privacy window's component. It picks the texts (the registered
// PrivacyPolicyTexts, else the defaults) and the description for the user's state, fills both
// layouts, scales the canvas by the screen's density, anchors the safe area to the screen insets and
// shows the layout that fits the safe-area width, again on each orientation or size change; the
// shown layout's buttons accept or open the links.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "publisher-sdk/core/app_utility.h"
#include "publisher-sdk/core/privacy_policy_settings.h"
#include "publisher-sdk/core/screen_orientation_service.h"
#include "publisher-sdk/privacy/iprivacy_policy_service.h"

namespace QuenloSDK::Module::PrivacyPolicy {

class PrivacyWindowView;

struct PopupSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const PopupSize&) const = default;
};

class PrivacyPolicyController final : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(PrivacyPolicyController, ::Engine::ScriptBehaviour,
                "QuenloSDK.Module.PrivacyPolicy.PrivacyPolicyController", "QuenloSDK.Module.PrivacyPolicy")

public:
    static constexpr const char* DefaultHeader = "Thanks for choosing this game";
    static constexpr const char* DefaultPrivacyLinkText = "Privacy Policy";
    static constexpr const char* DefaultTermsLinkText = "Terms of Use";
    static constexpr const char* DefaultAcceptText = "Continue";

    static ::QuenloSDK::Module::Core::PrivacyPolicyTexts DefaultTexts();
    // One side of the popup: the whole part of min(rect side × relative, maximum); a maximum of 0 or
    // less means no limit.
    static PopupSize PopupSizeFor(float rectWidth, float rectHeight, float widthRelative,
                                  float heightRelative, int maxWidth, int maxHeight);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Safe area from the insets, then the layout for its width (switching listeners when it changes).
    void Refresh();
    const ::Engine::Ref<PrivacyWindowView>& ActiveWindow() const { return _currentActiveWindow; }

    // The description for the user's state: consent-platform text (first acceptance or again for
    // users who accepted before it applied), else the default one.
    std::string DescriptionText() const;
    bool UsesLandscapeLayout(int safeAreaWidth) const { return safeAreaWidth >= _landscapeStartWidth; }

    void Accept();
    void OpenPrivacyPolicyLink();
    void OpenTermsOfUseLink();

    const ::QuenloSDK::Module::Core::PrivacyPolicyTexts& Texts() const { return _privacyPolicyTexts; }
    int LandscapeStartWidth() const { return _landscapeStartWidth; }

private:
    void FillTexts(PrivacyWindowView& view) const;
    void AddListeners(PrivacyWindowView& view);
    void RemoveListeners();

    ::Engine::Ref<::Engine::RectTransform> _safeAreaRect;
    ::Engine::Ref<::Engine::CanvasScaler> _canvasScaler;
    int _landscapeStartWidth = 481;
    ::Engine::Ref<PrivacyWindowView> _portraitWindow;
    ::Engine::Ref<PrivacyWindowView> _landscapeWindow;
    ::Engine::Ref<::Engine::Sprite> _defaultIcon;
    std::shared_ptr<::QuenloSDK::Module::Core::IScreenOrientationService> _screenOrientationService;
    std::shared_ptr<IPrivacyPolicyService> _privacyPolicyService;
    ::QuenloSDK::Module::Core::ScreenUtility _screenUtility;
    ::QuenloSDK::Module::Core::PrivacyPolicyTexts _privacyPolicyTexts;
    ::Engine::Ref<PrivacyWindowView> _currentActiveWindow;
    ::Engine::EventToken _orientationToken = 0;
    ::Engine::EventToken _sizeToken = 0;
    std::vector<std::pair<::Engine::Ref<PrivacyWindowView>, std::array<::Engine::EventToken, 3>>> _listeners;
};

}  // namespace QuenloSDK::Module::PrivacyPolicy
