#pragma once
// PrivacyPolicyController: the privacy window's component. It picks the texts (the registered
// PrivacyPolicyTexts, else the defaults), the description for the user's state, the layout for the
// safe-area width and the popup size; its accept and link actions are what the window's buttons call.
#include <memory>
#include <string>

#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "publisher-sdk/core/privacy_policy_settings.h"
#include "publisher-sdk/privacy/iprivacy_policy_service.h"

namespace QuenloSDK::Module::PrivacyPolicy {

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
    static PopupSize PopupSizeFor(float rectWidth, float rectHeight, float widthRelative, float heightRelative,
                                  int maxWidth, int maxHeight);

    void Awake() override;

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
    int _landscapeStartWidth = 481;
    std::shared_ptr<IPrivacyPolicyService> _privacyPolicyService;
    ::QuenloSDK::Module::Core::PrivacyPolicyTexts _privacyPolicyTexts;
};

}  // namespace QuenloSDK::Module::PrivacyPolicy
