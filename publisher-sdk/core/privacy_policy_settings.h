/*
 * Holds the data behind the privacy window as two engine-registered records, with the texts nested
 * in the settings. Texts can be assigned directly or passed through FillTexts, and only the latter
 * checks for blanks and applies the fallback.
 */
#pragma once
// Settings of the privacy window: its template, the policy and terms links, and its texts.
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"

namespace QuenloSDK::Module::Core {

class PrivacyPolicyTexts {
    ENGINE_RECORD_POLY(PrivacyPolicyTexts, void, "QuenloSDK.Module.Core.PrivacyPolicyTexts",
                       "QuenloSDK.Module.Core")
    static constexpr const char* InvalidTextMessage = "Invalid text! Argument: ";

    // Leaves every text empty and logs nothing; checking starts with FillTexts.
    PrivacyPolicyTexts() = default;
    // All seven parameters have the same type, so a swapped pair compiles. defaultToTcfDescription
    // comes last here, though its member stands fourth.
    PrivacyPolicyTexts(std::string_view header, std::string_view defaultDescription,
                       std::string_view tcfDescription, std::string_view privacyPolicyLinkText,
                       std::string_view termsOfUseLinkText, std::string_view acceptButton,
                       std::string_view defaultToTcfDescription);
    virtual ~PrivacyPolicyTexts() = default;

    // Logs each of the first six that is empty or blank; the TCF text stands in for a blank
    // default-to-TCF description.
    void FillTexts(std::string_view header, std::string_view defaultDescription,
                   std::string_view tcfDescription, std::string_view privacyPolicyLinkText,
                   std::string_view termsOfUseLinkText, std::string_view acceptButton,
                   std::string_view defaultToTcfDescription);
    // Goes through the same check as the other overload, so blank source texts are logged once
    // more.
    void FillTexts(const PrivacyPolicyTexts& texts);

    std::string Header;
    std::string DefaultDescription;
    std::string TcfDescription;
    // After FillTexts this is blank only if TcfDescription is blank as well.
    std::string DefaultToTcfDescription;
    std::string PrivacyPolicyLinkText;
    std::string TermsOfUseLinkText;
    std::string AcceptButton;
};

// PrivacyPolicyTexts names both a member and its type, which is why that member's declaration
// spells the type with its full namespace.
class PrivacyPolicySettings {
    ENGINE_RECORD_POLY(PrivacyPolicySettings, void, "QuenloSDK.Module.Core.PrivacyPolicySettings",
                       "QuenloSDK.Module.Core")
    virtual ~PrivacyPolicySettings() = default;

    ::Engine::Ref<::Engine::GameObject> _privacyPolicyTemplate;
    // Policy and terms links are kept apart for iOS and Android; all four start empty.
    std::string _iosPrivacyPolicyLink;
    std::string _iosTermsLink;
    std::string _androidPrivacyPolicyLink;
    std::string _androidTermsLink;
    bool _useAdNetworkConsentForn = false;
    ::QuenloSDK::Module::Core::PrivacyPolicyTexts PrivacyPolicyTexts;
};

}  // namespace QuenloSDK::Module::Core
