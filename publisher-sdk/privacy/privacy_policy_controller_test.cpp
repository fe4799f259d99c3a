/*
 * Tests the controller's calculations and default texts, plus the listing of the storage keys,
 * without starting the SDK. The popup size is run through a table, the layout choice through a
 * bare component with no views, and the texts through their paragraph counts and shared endings.
 */
#include "publisher-sdk/privacy/privacy_policy_controller.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/game_object.h"
#include "publisher-sdk/core/hermetic_content_test_support.h"
#include "publisher-sdk/core/sdk_core_types.h"
#include "publisher-sdk/core/sdk_utility.h"
#include "publisher-sdk/privacy/privacy_policy_constants.h"
#include "publisher-sdk/privacy/privacy_types.h"

namespace QuenloSDK::Module::PrivacyPolicy {
namespace {

TEST(PrivacyPolicyController, PopupSideIsTheWholePartOfTheRelativeSideCappedByItsMaximum) {
    struct Case {
        float rect, relative;
        int maximum, expected;
    };
    // Each row is applied to both axes. 999 × 0.5 is 499.5 and shows the cut to 499; 1e12 lies
    // beyond the int range and must stop at INT_MAX.
    const Case cases[] = {
        {1000, 0.8f, 0, 800},                               // no maximum: the full relative side
        {1000, 0.8f, -5, 800},                              // negative maximum: no limit either
        {1000, 0.8f, 600, 600},                             // capped
        {1000, 0.8f, 800, 800},                             // exactly at the cap
        {999, 0.5f, 0, 499},                                // whole part, not rounded
        {0, 0.5f, 0, 0},        {1e12f, 1.0f, 0, INT_MAX},  // no overflow past the integer range
    };
    for (const auto& c : cases) {
        const PopupSize size = PrivacyPolicyController::PopupSizeFor(c.rect, c.rect, c.relative, c.relative,
                                                                     c.maximum, c.maximum);
        EXPECT_EQ(size, (PopupSize{c.expected, c.expected}))
            << c.rect << " x " << c.relative << " max " << c.maximum;
    }
    // Different values on the two axes catch a mix-up of width and height: 1000 × 0.5 = 500 has no
    // limit, while 2000 × 0.25 = 500 is cut to 300.
    EXPECT_EQ(PrivacyPolicyController::PopupSizeFor(1000, 2000, 0.5f, 0.25f, 0, 300), (PopupSize{500, 300}));
}

TEST(PrivacyPolicyController, LandscapeLayoutFromTheConfiguredSafeAreaWidth) {
    Core::RegisterTypes();
    RegisterTypes();
    auto go = ::Engine::GameObject::Create("window");
    auto controller = go->AddComponent<PrivacyPolicyController>();
    EXPECT_EQ(controller->LandscapeStartWidth(), 481);
    // The boundary itself counts as landscape: 481 is the first width that does, 480 the last that
    // does not.
    EXPECT_TRUE(controller->UsesLandscapeLayout(481));
    EXPECT_FALSE(controller->UsesLandscapeLayout(480));
    // Without a bound service the window shows the default texts and its actions do nothing.
    EXPECT_EQ(controller->DescriptionText(), PrivacyPolicyController::DefaultTexts().DefaultDescription);
    // No expectation follows these calls; the test passes if they return without a service.
    controller->Accept();
    controller->OpenTermsOfUseLink();
}

TEST(PrivacyPolicyController, DefaultTextsHaveTheirParagraphsAndLabels) {
    const auto texts = PrivacyPolicyController::DefaultTexts();
    EXPECT_EQ(texts.PrivacyPolicyLinkText, "Privacy Policy");
    EXPECT_EQ(texts.TermsOfUseLinkText, "Terms of Use");
    EXPECT_EQ(texts.AcceptButton, "Continue");
    auto paragraphs = [](const std::string& text) {
        // Starts at 1 because n separators part n + 1 paragraphs; the search resumes two
        // characters on, past the separator just found.
        std::size_t n = 1;
        for (std::size_t at = text.find("\n\n"); at != std::string::npos; at = text.find("\n\n", at + 2)) ++n;
        return n;
    };
    EXPECT_EQ(paragraphs(texts.DefaultDescription), 2u);
    EXPECT_EQ(paragraphs(texts.TcfDescription), 3u);
    EXPECT_EQ(paragraphs(texts.DefaultToTcfDescription), 3u);
    // rfind with position 0 can match only at the very start, which makes this a prefix check.
    EXPECT_EQ(texts.DefaultToTcfDescription.rfind("To be consistent with data protection laws in the EU", 0),
              0u);
    // The consent-platform texts share their last two paragraphs.
    EXPECT_EQ(texts.TcfDescription.substr(texts.TcfDescription.find("\n\n")),
              texts.DefaultToTcfDescription.substr(texts.DefaultToTcfDescription.find("\n\n")));
}

}  // namespace
}  // namespace QuenloSDK::Module::PrivacyPolicy

namespace QuenloSDK::Module::PrivacyPolicy {
namespace {

TEST(PrivacyPolicyConstantsTest, AllConstantsAreListedByNameInOrder) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // Compares names, values, order and count, so adding a key to Constants() means extending this
    // list too.
    EXPECT_EQ(Core::SdkUtility::GetAllConstants<PrivacyPolicyConstants>(),
              (Pairs{{"GdprKey", "QuenloGDPR"}, {"TcfGdprKey", "QuenloTcfGDPR"}}));
}

}  // namespace
}  // namespace QuenloSDK::Module::PrivacyPolicy
