#include "publisher-sdk/privacy/privacy_policy_controller.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "publisher-sdk/core/iservice_locator.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::PrivacyPolicy {

namespace Core = ::QuenloSDK::Module::Core;

namespace {

constexpr const char* ReviewParagraph =
    "Please read our Terms of Use, which sets out the terms of use of this game, and our Privacy Policy, which "
    "explains what information of yours we process, how we process your information, the privacy rights available "
    "to you, and instructions on exercising such privacy rights.";
constexpr const char* DefaultAcceptParagraph =
    "By tapping the \u201CContinue\u201D button, you confirm that you acknowledge and accept our Terms of Use and "
    "Privacy Policy.";
constexpr const char* ChoicesParagraph =
    "Tap the \u201CContinue\u201D button to select your privacy choices before you start the game. You can change "
    "your selection later in the Privacy Settings section in the game settings menu.";
constexpr const char* ChoicesAcceptParagraph =
    "By tapping the \u201CContinue\u201D button and setting up your privacy choices, you confirm that you acknowledge "
    "and accept our Terms of Use and Privacy Policy.";
constexpr const char* EuReviewParagraph =
    "To be consistent with data protection laws in the EU, we are asking you to take a moment to review our Terms of "
    "Use, which sets out the terms of use of this game, and our Privacy Policy, which explains what information of "
    "yours we process, how we process your information, the privacy rights available to you, and instructions on "
    "exercising such privacy rights.";

std::string Paragraphs(std::initializer_list<const char*> parts) {
    std::string out;
    for (const char* part : parts) {
        if (!out.empty()) out += "\n\n";
        out += part;
    }
    return out;
}

int SideOf(float rectSide, float relative, int maximum) {
    const float limit = maximum <= 0 ? static_cast<float>(INT_MAX) : static_cast<float>(maximum);
    const float side = std::min(rectSide * relative, limit);
    if (!(side > 0)) return 0;  // also NaN
    if (side >= static_cast<float>(INT_MAX)) return INT_MAX;
    return static_cast<int>(std::floor(side));
}

}  // namespace

void PrivacyPolicyController::Describe(::Engine::TypeBuilder<PrivacyPolicyController>& t) {
    t.Field("_landscapeStartWidth", &PrivacyPolicyController::_landscapeStartWidth).SerializeField();
}

Core::PrivacyPolicyTexts PrivacyPolicyController::DefaultTexts() {
    return Core::PrivacyPolicyTexts(DefaultHeader, Paragraphs({ReviewParagraph, DefaultAcceptParagraph}),
                                    Paragraphs({ReviewParagraph, ChoicesParagraph, ChoicesAcceptParagraph}),
                                    DefaultPrivacyLinkText, DefaultTermsLinkText, DefaultAcceptText,
                                    Paragraphs({EuReviewParagraph, ChoicesParagraph, ChoicesAcceptParagraph}));
}

PopupSize PrivacyPolicyController::PopupSizeFor(float rectWidth, float rectHeight, float widthRelative,
                                                float heightRelative, int maxWidth, int maxHeight) {
    return {SideOf(rectWidth, widthRelative, maxWidth), SideOf(rectHeight, heightRelative, maxHeight)};
}

void PrivacyPolicyController::Awake() {
    auto locator = Core::Quenlo::ServiceLocator();
    _privacyPolicyService = locator->Resolve<IPrivacyPolicyService>();
    if (auto texts = locator->Resolve<Core::PrivacyPolicyTexts>())
        _privacyPolicyTexts = *texts;
    else
        _privacyPolicyTexts = DefaultTexts();
}

std::string PrivacyPolicyController::DescriptionText() const {
    if (_privacyPolicyService && _privacyPolicyService->IsTcfGdprNeeded())
        return _privacyPolicyService->IsGdprAccepted() ? _privacyPolicyTexts.DefaultToTcfDescription
                                                       : _privacyPolicyTexts.TcfDescription;
    return _privacyPolicyTexts.DefaultDescription;
}

void PrivacyPolicyController::Accept() {
    if (!_privacyPolicyService) return;
    _privacyPolicyService->AcceptPrivacyPolicy();
    if (_privacyPolicyService->IsTcfGdprNeeded()) _privacyPolicyService->AcceptTcfPrivacyPolicy();
}

void PrivacyPolicyController::OpenPrivacyPolicyLink() {
    if (_privacyPolicyService) _privacyPolicyService->OpenPrivacyPolicyLink();
}

void PrivacyPolicyController::OpenTermsOfUseLink() {
    if (_privacyPolicyService) _privacyPolicyService->OpenTermsOfUseLink();
}

}  // namespace QuenloSDK::Module::PrivacyPolicy
