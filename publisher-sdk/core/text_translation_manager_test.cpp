/*
 * Checks where GetText looks for a text and that a lookup which misses leaves one warning.
 * Captured log lines are cleared after the setup, so the final list holds only what the lookups
 * wrote.
 */
#include "publisher-sdk/core/text_translation_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Core {
namespace {

using ::testing::ElementsAre;

TEST(TextTranslationManagerTest, FallsBackToTheDefaultLanguageThenToTheKey) {
    auto manager = Quenlo::ServiceLocator()->Resolve<ITextTranslationManager>();
    ASSERT_TRUE(manager);
    manager->AddTranslation("en", "accept", "Accept");
    manager->AddTranslation("de", "accept", "Akzeptieren");
    ::Engine::Debug::ClearCaptured();
    EXPECT_EQ(manager->GetText("accept", "de"), "Akzeptieren");
    EXPECT_EQ(manager->GetText("accept", "fr"), "Accept");
    // A key missing from the default language itself logs one warning, not two, before the key
    // comes back.
    EXPECT_EQ(manager->GetText("header", "en"), "header");
    EXPECT_THAT(::Engine::Debug::CapturedMessages(::Engine::LogType::Warning),
                ElementsAre("Quenlo:W: Text with key:accept in not presented in fr",
                            "Quenlo:W: Text with key:header in not presented in en"));
}

}  // namespace
}  // namespace QuenloSDK::Module::Core
