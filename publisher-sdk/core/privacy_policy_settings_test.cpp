/*
 * Checks the blank-text reports and the TCF fallback of PrivacyPolicyTexts through the constructor
 * and through copying.
 */
#include "publisher-sdk/core/privacy_policy_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/debug.h"

namespace QuenloSDK::Module::Core {
namespace {

using ::testing::ElementsAre;

TEST(PrivacyPolicyTextsTest, BlankTextsAreReportedByArgumentAndStillSet) {
    ::Engine::Debug::ClearCaptured();
    // Four arguments are blank: a space, two empty strings and a tab. Only three errors follow,
    // since the last argument, an empty default-to-TCF text, is not among the checked ones.
    PrivacyPolicyTexts texts("Privacy", " ", "TCF text", "", "Terms", "\t", "");
    EXPECT_THAT(::Engine::Debug::CapturedMessages(::Engine::LogType::Error),
                ElementsAre("Quenlo:E: Invalid text! Argument: defaultDescription",
                            "Quenlo:E: Invalid text! Argument: privacyPolicyLinkText",
                            "Quenlo:E: Invalid text! Argument: acceptButton"));
    EXPECT_EQ(texts.Header, "Privacy");
    EXPECT_EQ(texts.DefaultDescription, " ");
    EXPECT_EQ(texts.DefaultToTcfDescription, "TCF text");  // blank: the TCF text stands in
}

// The source's seven texts all differ, so a swapped argument in the copying overload would show up
// in the comparisons.
TEST(PrivacyPolicyTextsTest, CopyingKeepsAnOwnDefaultToTcfDescription) {
    PrivacyPolicyTexts source("H", "D", "T", "P", "U", "A", "D2T");
    PrivacyPolicyTexts copy;
    ::Engine::Debug::ClearCaptured();
    copy.FillTexts(source);
    EXPECT_TRUE(::Engine::Debug::CapturedMessages(::Engine::LogType::Error).empty());
    // "T" here would mean that the fallback had replaced a text that was present.
    EXPECT_EQ(copy.DefaultToTcfDescription, "D2T");
    EXPECT_EQ(copy.AcceptButton, "A");
    EXPECT_EQ(copy.TermsOfUseLinkText, "U");
}

}  // namespace
}  // namespace QuenloSDK::Module::Core
