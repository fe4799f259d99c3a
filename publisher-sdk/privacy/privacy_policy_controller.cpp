/*
 * Drives the privacy window from creation to destruction. Awake resolves the services, settles the
 * texts and canvas scale and fills both layouts; Start and later screen events call Refresh, which
 * picks one layout and moves the button listeners to it. Button taps go through Accept and the
 * link methods to the privacy service, and closing the window is not done here. OnDestroy takes
 * back the subscriptions, since the callbacks hold a bare this pointer.
 */
#include "publisher-sdk/privacy/privacy_policy_controller.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "publisher-sdk/core/iservice_locator.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/privacy/privacy_window_view.h"

namespace QuenloSDK::Module::PrivacyPolicy {

namespace Core = ::QuenloSDK::Module::Core;

namespace {

constexpr const char* ReviewParagraph =
    "Please read our Terms of Use, which sets out the terms of use of this game, and our Privacy Policy, "
    "which "
    "explains what information of yours we process, how we process your information, the privacy rights "
    "available "
    "to you, and instructions on exercising such privacy rights.";
constexpr const char* DefaultAcceptParagraph =
    "By tapping the \u201CContinue\u201D button, you confirm that you acknowledge and accept our Terms of "
    "Use and "
    "Privacy Policy.";
constexpr const char* ChoicesParagraph =
    "Tap the \u201CContinue\u201D button to select your privacy choices before you start the game. You can "
    "change "
    "your selection later in the Privacy Settings section in the game settings menu.";
constexpr const char* ChoicesAcceptParagraph =
    "By tapping the \u201CContinue\u201D button and setting up your privacy choices, you confirm that you "
    "acknowledge "
    "and accept our Terms of Use and Privacy Policy.";
constexpr const char* EuReviewParagraph =
    "To be consistent with data protection laws in the EU, we are asking you to take a moment to review our "
    "Terms of "
    "Use, which sets out the terms of use of this game, and our Privacy Policy, which explains what "
    "information of "
    "yours we process, how we process your information, the privacy rights available to you, and "
    "instructions on "
    "exercising such privacy rights.";

// Puts a blank line between parts and none before the first or after the last: parts A and B give
// A, an empty line, then B.
std::string Paragraphs(std::initializer_list<const char*> parts) {
    std::string out;
    for (const char* part : parts) {
        if (!out.empty()) out += "\n\n";
        out += part;
    }
    return out;
}

int SideOf(float rectSide, float relative, int maximum) {
    // As a float, INT_MAX rounds up to 2147483648, one past the largest int. The clamp below
    // therefore tests with >= before the cast, which would be undefined for a value out of range.
    const float limit = maximum <= 0 ? static_cast<float>(INT_MAX) : static_cast<float>(maximum);
    const float side = std::min(rectSide * relative, limit);
    // std::min returns its first argument when that is NaN, so a NaN side reaches this line, and
    // the negated test catches it along with zero and negative sides.
    if (!(side > 0)) return 0;  // also NaN
    if (side >= static_cast<float>(INT_MAX)) return INT_MAX;
    return static_cast<int>(std::floor(side));
}

}  // namespace

void PrivacyPolicyController::Describe(::Engine::TypeBuilder<PrivacyPolicyController>& t) {
    t.Field("_safeAreaRect", &PrivacyPolicyController::_safeAreaRect).SerializeField();
    t.Field("_canvasScaler", &PrivacyPolicyController::_canvasScaler).SerializeField();
    t.Field("_landscapeStartWidth", &PrivacyPolicyController::_landscapeStartWidth).SerializeField();
    t.Field("_portraitWindow", &PrivacyPolicyController::_portraitWindow).SerializeField();
    t.Field("_landscapeWindow", &PrivacyPolicyController::_landscapeWindow).SerializeField();
    t.Field("_defaultIcon", &PrivacyPolicyController::_defaultIcon).SerializeField();
}

Core::PrivacyPolicyTexts PrivacyPolicyController::DefaultTexts() {
    // The order of the arguments matters, as all of them are text: the last is the description for
    // users who accepted before the consent platform applied, and it differs from the third only
    // in its first paragraph.
    return Core::PrivacyPolicyTexts(
        DefaultHeader, Paragraphs({ReviewParagraph, DefaultAcceptParagraph}),
        Paragraphs({ReviewParagraph, ChoicesParagraph, ChoicesAcceptParagraph}), DefaultPrivacyLinkText,
        DefaultTermsLinkText, DefaultAcceptText,
        Paragraphs({EuReviewParagraph, ChoicesParagraph, ChoicesAcceptParagraph}));
}

PopupSize PrivacyPolicyController::PopupSizeFor(float rectWidth, float rectHeight, float widthRelative,
                                                float heightRelative, int maxWidth, int maxHeight) {
    return {SideOf(rectWidth, widthRelative, maxWidth), SideOf(rectHeight, heightRelative, maxHeight)};
}

void PrivacyPolicyController::Awake() {
    auto locator = Core::Quenlo::ServiceLocator();
    // Resolved before the views are filled, because FillTexts reaches DescriptionText, which asks
    // this service for the user's state.
    _privacyPolicyService = locator->Resolve<IPrivacyPolicyService>();
    // The texts are copied, so changing the registered object later does not alter a window that
    // is already awake.
    if (auto texts = locator->Resolve<Core::PrivacyPolicyTexts>())
        _privacyPolicyTexts = *texts;
    else
        _privacyPolicyTexts = DefaultTexts();
    _screenOrientationService = locator->Resolve<Core::IScreenOrientationService>();
    if (_canvasScaler) {
        _canvasScaler->set_uiScaleMode(::Engine::ScaleMode::ConstantPixelSize);
        // One canvas unit is one pixel at 160 dpi; at 480 dpi the scale is 3, so 1080 pixels span
        // 360 units.
        _canvasScaler->set_scaleFactor(::Engine::Screen::dpi() / 160.0f);
    }
    if (_screenOrientationService) {
        _orientationToken =
            _screenOrientationService->OnOrientationChanged().Add([this](Core::Orientation) { Refresh(); });
        _sizeToken =
            _screenOrientationService->OnScreenSizeChanged().Add([this](::Engine::Vector2) { Refresh(); });
    }
    ::Engine::Ref<::Engine::Sprite> icon = _defaultIcon;
    // An app icon from the settings wins over the serialized default, as a sprite over the whole
    // texture.
    if (auto settings = Core::Quenlo::Settings(); settings && settings->AppIconTexture) {
        const auto& texture = settings->AppIconTexture;
        icon = ::Engine::Sprite::Create(
            texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
            {0.5f, 0.5f});
    }
    // Both layouts are filled now, the hidden one too, so Refresh can switch between them without
    // setting texts again. Either may be unassigned.
    for (auto* view : {_portraitWindow.Get(), _landscapeWindow.Get()}) {
        if (!view) continue;
        FillTexts(*view);
        view->SetAppIcon(icon);
    }
}

void PrivacyPolicyController::Start() {
    Refresh();
}

void PrivacyPolicyController::OnDestroy() {
    if (_screenOrientationService) {
        // A zero token stands for no subscription, so it is not passed to Remove.
        if (_orientationToken) _screenOrientationService->OnOrientationChanged().Remove(_orientationToken);
        if (_sizeToken) _screenOrientationService->OnScreenSizeChanged().Remove(_sizeToken);
    }
    _orientationToken = _sizeToken = 0;
    RemoveListeners();
}

void PrivacyPolicyController::FillTexts(PrivacyWindowView& view) const {
    view.HeaderText(_privacyPolicyTexts.Header);
    view.DescriptionText(DescriptionText());
    view.PrivacyPolicyLinkText(_privacyPolicyTexts.PrivacyPolicyLinkText);
    view.TermsLinkText(_privacyPolicyTexts.TermsOfUseLinkText);
    view.AcceptText(_privacyPolicyTexts.AcceptButton);
}

// The slots are fixed as accept, privacy link, terms link, and RemoveListeners relies on the same
// order. A view that returns no event for a button leaves that slot at zero.
void PrivacyPolicyController::AddListeners(PrivacyWindowView& view) {
    std::array<::Engine::EventToken, 3> tokens{};
    if (auto* accept = view.OnAcceptClicked()) tokens[0] = accept->AddListener([this] { Accept(); });
    if (auto* privacy = view.OnPrivacyLinkClicked())
        tokens[1] = privacy->AddListener([this] { OpenPrivacyPolicyLink(); });
    if (auto* terms = view.OnTermsLinkClicked())
        tokens[2] = terms->AddListener([this] { OpenTermsOfUseLink(); });
    _listeners.emplace_back(::Engine::Ref<PrivacyWindowView>(&view), tokens);
}

void PrivacyPolicyController::RemoveListeners() {
    for (auto& [view, tokens] : _listeners) {
        // An empty reference is skipped, since the events are reached through the view.
        if (!view) continue;
        if (auto* accept = view->OnAcceptClicked()) accept->RemoveListener(tokens[0]);
        if (auto* privacy = view->OnPrivacyLinkClicked()) privacy->RemoveListener(tokens[1]);
        if (auto* terms = view->OnTermsLinkClicked()) terms->RemoveListener(tokens[2]);
    }
    _listeners.clear();
}

// Can be repeated: when the chosen layout is already shown it is only resized, and when the choice
// differs the listeners move with it.
void PrivacyPolicyController::Refresh() {
    const float width = static_cast<float>(::Engine::Screen::width());
    const float height = static_cast<float>(::Engine::Screen::height());
    const Core::Insets insets = _screenUtility.GetScreenInsets();
    // Only the side insets narrow the width that picks the layout. With 1500 pixels, side insets
    // of 57 in total and a scale of 3, this gives 1443 pixels or 481 units, which reaches the
    // default landscape start; three pixels less gives 480 and portrait.
    float safeWidth = width - static_cast<float>(insets.Left + insets.Right);
    // Anchors are fractions of the screen, so a zero width or height would divide by zero. A width
    // of 1000 pixels with insets of 50 left and 30 right gives x anchors of 0.05 and 0.97.
    if (_safeAreaRect && width > 0 && height > 0) {
        _safeAreaRect->set_anchorMin({std::fabs(insets.Left / width), std::fabs(insets.Bottom / height)});
        _safeAreaRect->set_anchorMax(
            {1 - std::fabs(insets.Right / width), 1 - std::fabs(insets.Top / height)});
        // With no size added to the anchors, the rectangle matches the safe area exactly.
        _safeAreaRect->set_sizeDelta({0, 0});
    }
    // The safe area and the layouts are measured in canvas units.
    const float scale = _canvasScaler ? _canvasScaler->scaleFactor() : 1.0f;
    ::Engine::Ref<PrivacyWindowView> next =
        UsesLandscapeLayout(static_cast<int>(safeWidth / scale)) ? _landscapeWindow : _portraitWindow;
    // If the wanted layout is not assigned, the one shown before stays up with its listeners.
    if (!next) return;
    // Returning here leaves the listeners alone; adding them again would make one tap call its
    // handler twice.
    if (next == _currentActiveWindow) {
        next->UpdateViewSize();
        return;
    }
    // The old view loses its listeners before the new one gets its own, so _listeners holds the
    // shown view alone.
    RemoveListeners();
    if (_currentActiveWindow) _currentActiveWindow->gameObject()->SetActive(false);
    _currentActiveWindow = next;
    // Sized before it is activated, so it does not appear with old measurements.
    next->UpdateViewSize();
    next->gameObject()->SetActive(true);
    AddListeners(*next);
}

// An earlier acceptance matters only while the consent platform is needed; without that need, or
// without a service, it is not looked at.
std::string PrivacyPolicyController::DescriptionText() const {
    if (_privacyPolicyService && _privacyPolicyService->IsTcfGdprNeeded())
        return _privacyPolicyService->IsGdprAccepted() ? _privacyPolicyTexts.DefaultToTcfDescription
                                                       : _privacyPolicyTexts.TcfDescription;
    return _privacyPolicyTexts.DefaultDescription;
}

void PrivacyPolicyController::Accept() {
    if (!_privacyPolicyService) return;
    _privacyPolicyService->AcceptPrivacyPolicy();
    // One tap records both acceptances where the consent platform applies, and the policy's alone
    // elsewhere.
    if (_privacyPolicyService->IsTcfGdprNeeded()) _privacyPolicyService->AcceptTcfPrivacyPolicy();
}

void PrivacyPolicyController::OpenPrivacyPolicyLink() {
    if (_privacyPolicyService) _privacyPolicyService->OpenPrivacyPolicyLink();
}

void PrivacyPolicyController::OpenTermsOfUseLink() {
    if (_privacyPolicyService) _privacyPolicyService->OpenTermsOfUseLink();
}

}  // namespace QuenloSDK::Module::PrivacyPolicy
