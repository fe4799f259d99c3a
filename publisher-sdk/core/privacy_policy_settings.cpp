/*
 * Registers the privacy window's texts and settings with the engine's type system and fills the
 * texts with a check for blanks. The constructor and the copying overload both end in the
 * seven-argument FillTexts, so the check and the fallback live in one place. A blank text is
 * reported through the SDK logger but does not stop the fill.
 */
#include "publisher-sdk/core/privacy_policy_settings.h"

#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Core {

// Each string registered here equals its member's name; a new text needs a line here as well as a
// place in both FillTexts overloads.
void PrivacyPolicyTexts::Describe(::Engine::TypeBuilder<PrivacyPolicyTexts>& t) {
    t.Field("Header", &PrivacyPolicyTexts::Header).Public();
    t.Field("DefaultDescription", &PrivacyPolicyTexts::DefaultDescription).Public();
    t.Field("TcfDescription", &PrivacyPolicyTexts::TcfDescription).Public();
    t.Field("DefaultToTcfDescription", &PrivacyPolicyTexts::DefaultToTcfDescription).Public();
    t.Field("PrivacyPolicyLinkText", &PrivacyPolicyTexts::PrivacyPolicyLinkText).Public();
    t.Field("TermsOfUseLinkText", &PrivacyPolicyTexts::TermsOfUseLinkText).Public();
    t.Field("AcceptButton", &PrivacyPolicyTexts::AcceptButton).Public();
}

// The links, the template and the flag go in through SerializeField, while the nested texts object
// is registered as public.
void PrivacyPolicySettings::Describe(::Engine::TypeBuilder<PrivacyPolicySettings>& t) {
    t.Field("_privacyPolicyTemplate", &PrivacyPolicySettings::_privacyPolicyTemplate).SerializeField();
    t.Field("_iosPrivacyPolicyLink", &PrivacyPolicySettings::_iosPrivacyPolicyLink).SerializeField();
    t.Field("_iosTermsLink", &PrivacyPolicySettings::_iosTermsLink).SerializeField();
    t.Field("_androidPrivacyPolicyLink", &PrivacyPolicySettings::_androidPrivacyPolicyLink).SerializeField();
    t.Field("_androidTermsLink", &PrivacyPolicySettings::_androidTermsLink).SerializeField();
    t.Field("_useAdNetworkConsentForn", &PrivacyPolicySettings::_useAdNetworkConsentForn).SerializeField();
    t.Field("PrivacyPolicyTexts", &PrivacyPolicySettings::PrivacyPolicyTexts).Public();
}

namespace {
// An empty view counts as blank too, because find_first_not_of finds nothing in it and returns
// npos.
bool IsBlank(std::string_view s) {
    return s.find_first_not_of(" \t\n\r\f\v") == std::string_view::npos;
}
}  // namespace

PrivacyPolicyTexts::PrivacyPolicyTexts(std::string_view header, std::string_view defaultDescription,
                                       std::string_view tcfDescription,
                                       std::string_view privacyPolicyLinkText,
                                       std::string_view termsOfUseLinkText, std::string_view acceptButton,
                                       std::string_view defaultToTcfDescription) {
    FillTexts(header, defaultDescription, tcfDescription, privacyPolicyLinkText, termsOfUseLinkText,
              acceptButton, defaultToTcfDescription);
}

// A blank text calls Quenlo::Logger(), whose first use loads the Settings asset to choose a log
// level.
void PrivacyPolicyTexts::FillTexts(std::string_view header, std::string_view defaultDescription,
                                   std::string_view tcfDescription, std::string_view privacyPolicyLinkText,
                                   std::string_view termsOfUseLinkText, std::string_view acceptButton,
                                   std::string_view defaultToTcfDescription) {
    // The names are the parameter names that end up in the log message. defaultToTcfDescription is
    // left out because a blank there is allowed and has a fallback.
    const std::pair<const char*, std::string_view> checked[] = {
        {"header", header},
        {"defaultDescription", defaultDescription},
        {"tcfDescription", tcfDescription},
        {"privacyPolicyLinkText", privacyPolicyLinkText},
        {"termsOfUseLinkText", termsOfUseLinkText},
        {"acceptButton", acceptButton},
    };
    for (const auto& [name, text] : checked)
        if (IsBlank(text)) Quenlo::Logger()->LogError(std::string(InvalidTextMessage) + name);
    // The assignments run whatever the check found, so a text of " " is logged and then stored as
    // " ".
    Header = header;
    DefaultDescription = defaultDescription;
    TcfDescription = tcfDescription;
    PrivacyPolicyLinkText = privacyPolicyLinkText;
    TermsOfUseLinkText = termsOfUseLinkText;
    AcceptButton = acceptButton;
    // With a TCF text of "T", an argument of "" or a tab stores "T", while "D2T" is stored as
    // given. If both are blank, the blank TCF text is what remains.
    DefaultToTcfDescription = IsBlank(defaultToTcfDescription) ? tcfDescription : defaultToTcfDescription;
}

// Passes views into the source's strings, so nothing is copied until the assignments. The source's
// fallback is already resolved, and its blank texts are logged again for the copy.
void PrivacyPolicyTexts::FillTexts(const PrivacyPolicyTexts& texts) {
    FillTexts(texts.Header, texts.DefaultDescription, texts.TcfDescription, texts.PrivacyPolicyLinkText,
              texts.TermsOfUseLinkText, texts.AcceptButton, texts.DefaultToTcfDescription);
}

}  // namespace QuenloSDK::Module::Core
