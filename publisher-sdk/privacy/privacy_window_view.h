/*
 * Declares the component behind one layout of the privacy window, which hands out click events,
 * takes texts and an icon, and reports its size limits. The window code fills it through the text
 * setters and SetAppIcon, and listens on the three button events. UpdateViewSize then derives the
 * popup's size from the two relative factors and the two maximums. The engine references are
 * private, and outside code gets them read-only or through a method.
 */
#pragma once
// PrivacyWindowView: one layout (portrait or landscape) of the privacy window: its labels, icon,
// the three buttons and the popup rectangle, sized relative to the layout's own rectangle.
#include <climits>
#include <string>

#include "engine/core/script_behaviour.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace QuenloSDK::Module::PrivacyPolicy {

class PrivacyWindowView final : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(PrivacyWindowView, ::Engine::ScriptBehaviour,
                "QuenloSDK.Module.PrivacyPolicy.PrivacyWindowView", "QuenloSDK.Module.PrivacyPolicy")

public:
    ::Engine::Button::ButtonClickedEvent* OnAcceptClicked();
    ::Engine::Button::ButtonClickedEvent* OnPrivacyLinkClicked();
    ::Engine::Button::ButtonClickedEvent* OnTermsLinkClicked();

    void HeaderText(const std::string& text);
    void DescriptionText(const std::string& text);
    void PrivacyPolicyLinkText(const std::string& text);
    void TermsLinkText(const std::string& text);
    void AcceptText(const std::string& text);
    void SetAppIcon(const ::Engine::Ref<::Engine::Sprite>& image);

    // Zero or a negative maximum means no limit: INT_MAX then never wins the minimum in
    // UpdateViewSize. With a side of 1000 and a factor of 0.8, a maximum of 600 gives 600, while a
    // maximum of 0 gives 800.
    int MaxWidth() const { return _maxWidth > 0 ? _maxWidth : INT_MAX; }
    int MaxHeight() const { return _maxHeight > 0 ? _maxHeight : INT_MAX; }
    // Sizes the popup: the whole part of min(own side x relative, maximum).
    void UpdateViewSize();
    ::Engine::Ref<::Engine::RectTransform> RectTransform();
    // These four getters return references to the members themselves, so a caller that outlives
    // the view must copy the Ref.
    const ::Engine::Ref<::Engine::Button>& AcceptButton() const { return _acceptButton; }
    const ::Engine::Ref<::Engine::RectTransform>& PopupRect() const { return _popupRect; }
    const ::Engine::Ref<::Engine::Text>& Description() const { return _descriptionText; }
    const ::Engine::Ref<::Engine::Image>& Icon() const { return _iconSource; }

private:
    static void SetText(const ::Engine::Ref<::Engine::Text>& label, const std::string& text);

    int _maxHeight = 0;
    ::Engine::Ref<::Engine::Button> _acceptButton;
    ::Engine::Ref<::Engine::Button> _privacyLinkButton;
    ::Engine::Ref<::Engine::Button> _termsLinkButton;
    ::Engine::Ref<::Engine::RectTransform> _popupRect;
    ::Engine::Ref<::Engine::Text> _headerText;
    ::Engine::Ref<::Engine::Text> _descriptionText;
    ::Engine::Ref<::Engine::Text> _privacyLinkText;
    ::Engine::Ref<::Engine::Text> _termsLinkText;
    ::Engine::Ref<::Engine::Text> _acceptButtonText;
    ::Engine::Ref<::Engine::Image> _iconSource;
    // A fraction of the layout's own rectangle, not of the screen as the name suggests.
    float _widthRelativeToScreen = 0.9f;
    float _heightRelativeToScreen = 0.8f;
    int _maxWidth = 0;
    ::Engine::Ref<::Engine::RectTransform> _rectTransform;
};

}  // namespace QuenloSDK::Module::PrivacyPolicy
