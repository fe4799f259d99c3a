/*
 * Gives the controller one layout of the privacy window to work with: click events to listen to,
 * labels and an icon to fill, and a popup to size. The view holds no policy logic and does not
 * react to clicks itself. Its parts are serialized references that may be unset, so each access
 * checks first and a layout can leave a part out. The popup's size follows the layout's own
 * rectangle and is worked out by the controller's PopupSizeFor.
 */
#include "publisher-sdk/privacy/privacy_window_view.h"

#include "publisher-sdk/privacy/privacy_policy_controller.h"

namespace QuenloSDK::Module::PrivacyPolicy {

// The strings are the serialized names of the parts and size limits, so renaming one also affects
// saved layout data. The cached _rectTransform is left out because it is looked up at run time.
void PrivacyWindowView::Describe(::Engine::TypeBuilder<PrivacyWindowView>& t) {
    t.Field("_maxHeight", &PrivacyWindowView::_maxHeight).SerializeField();
    t.Field("_acceptButton", &PrivacyWindowView::_acceptButton).SerializeField();
    t.Field("_privacyLinkButton", &PrivacyWindowView::_privacyLinkButton).SerializeField();
    t.Field("_termsLinkButton", &PrivacyWindowView::_termsLinkButton).SerializeField();
    t.Field("_popupRect", &PrivacyWindowView::_popupRect).SerializeField();
    t.Field("_headerText", &PrivacyWindowView::_headerText).SerializeField();
    t.Field("_descriptionText", &PrivacyWindowView::_descriptionText).SerializeField();
    t.Field("_privacyLinkText", &PrivacyWindowView::_privacyLinkText).SerializeField();
    t.Field("_termsLinkText", &PrivacyWindowView::_termsLinkText).SerializeField();
    t.Field("_acceptButtonText", &PrivacyWindowView::_acceptButtonText).SerializeField();
    t.Field("_iconSource", &PrivacyWindowView::_iconSource).SerializeField();
    t.Field("_widthRelativeToScreen", &PrivacyWindowView::_widthRelativeToScreen).SerializeField();
    t.Field("_heightRelativeToScreen", &PrivacyWindowView::_heightRelativeToScreen).SerializeField();
    t.Field("_maxWidth", &PrivacyWindowView::_maxWidth).SerializeField();
}

namespace {
::Engine::Button::ButtonClickedEvent* ClickOf(const ::Engine::Ref<::Engine::Button>& button) {
    // The result is null for an unset button, so callers must test it before adding a listener. It
    // points into the button and must not be kept longer than the button lives.
    return button ? &button->onClick() : nullptr;
}
}  // namespace

::Engine::Button::ButtonClickedEvent* PrivacyWindowView::OnAcceptClicked() {
    return ClickOf(_acceptButton);
}
::Engine::Button::ButtonClickedEvent* PrivacyWindowView::OnPrivacyLinkClicked() {
    return ClickOf(_privacyLinkButton);
}
::Engine::Button::ButtonClickedEvent* PrivacyWindowView::OnTermsLinkClicked() {
    return ClickOf(_termsLinkButton);
}

void PrivacyWindowView::SetText(const ::Engine::Ref<::Engine::Text>& label, const std::string& text) {
    // A missing label is skipped silently; the other texts are still set.
    if (label) label->set_text(text);
}
void PrivacyWindowView::HeaderText(const std::string& text) {
    SetText(_headerText, text);
}
void PrivacyWindowView::DescriptionText(const std::string& text) {
    SetText(_descriptionText, text);
}
void PrivacyWindowView::PrivacyPolicyLinkText(const std::string& text) {
    SetText(_privacyLinkText, text);
}
void PrivacyWindowView::TermsLinkText(const std::string& text) {
    SetText(_termsLinkText, text);
}
void PrivacyWindowView::AcceptText(const std::string& text) {
    SetText(_acceptButtonText, text);
}

void PrivacyWindowView::SetAppIcon(const ::Engine::Ref<::Engine::Sprite>& image) {
    if (_iconSource) _iconSource->set_sprite(image);
}

::Engine::Ref<::Engine::RectTransform> PrivacyWindowView::RectTransform() {
    // Looked up on first use and then kept. If nothing was found the reference stays empty, and
    // the next call looks again.
    if (!_rectTransform) _rectTransform = gameObject()->GetComponent<::Engine::RectTransform>();
    return _rectTransform;
}

// Has to run again whenever the layout's rectangle changes, for example after a rotation, because
// the popup's size is computed once per call and not tracked.
void PrivacyWindowView::UpdateViewSize() {
    auto own = RectTransform();
    // With either rectangle missing the popup keeps the size it had.
    if (!own || !_popupRect) return;
    const auto rect = own->rect();
    // Takes the available size, the share of it to use and the upper limits. On the default phone
    // the resulting width must be above 300 and at most 420 units, as the portrait test checks.
    const PopupSize size = PrivacyPolicyController::PopupSizeFor(
        rect.width, rect.height, _widthRelativeToScreen, _heightRelativeToScreen, _maxWidth, _maxHeight);
    _popupRect->set_sizeDelta({static_cast<float>(size.Width), static_cast<float>(size.Height)});
}

}  // namespace QuenloSDK::Module::PrivacyPolicy
