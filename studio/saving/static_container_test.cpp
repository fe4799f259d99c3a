#include "studio/saving/static_container.h"

#include <gtest/gtest.h>

#include "studio/saving/saving_test_support.h"

namespace SavingTest {
namespace {

class StaticContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        system = Engine::ConfigAsset::CreateInstance<MemorySaveSystem>();
        container = Engine::ConfigAsset::CreateInstance<StaticContainer>();
        container->Register(system);
    }
    Ref<MemorySaveSystem> system;
    Ref<StaticContainer> container;
};

TEST_F(StaticContainerTest, IdentifierIsFixedWhateverTheAssetSays) {
    container->set_saveID(SaveID("other"));
    EXPECT_EQ(container->ID(), "STATIC_CONTAINER");
    EXPECT_TRUE(system->registered.ContainsKey("STATIC_CONTAINER"));
}

TEST_F(StaticContainerTest, TypedValuesSurviveASaveAndTheNextRun) {
    EXPECT_EQ(container->GetInt("level", 5), 5);
    container->SetInt("level", 7);
    container->SetFloat("volume", 0.25f);
    container->SetBool("muted", true);
    container->SetString("name", "");
    container->SetValue("spot", Engine::Vector3(1, 2, 3));
    container->Save();

    auto next = Engine::ConfigAsset::CreateInstance<StaticContainer>();
    next->SaveSystem = system;
    ASSERT_TRUE(next->Load());
    EXPECT_EQ(next->GetInt("level", 5), 7);
    EXPECT_EQ(next->GetFloat("volume", 1), 0.25f);
    EXPECT_TRUE(next->GetBool("muted", false));
    EXPECT_TRUE(next->HasValue("name"));
    EXPECT_EQ(next->GetString("name", "fallback"), "");
    EXPECT_EQ(next->GetValue("spot", Engine::Vector3()), Engine::Vector3(1, 2, 3));
}

TEST_F(StaticContainerTest, NoFileEmptiesTheStore) {
    container->SetInt("a", 1);
    EXPECT_FALSE(container->Load());
    EXPECT_FALSE(container->HasValue("a"));
    EXPECT_TRUE(container->Serialize().empty());
}

TEST_F(StaticContainerTest, SetTwiceKeepsOneEntryAndDeleteReportsPresence) {
    container->SetInt("k", 1);
    container->SetInt("k", 2);
    ASSERT_EQ(container->Serialize().size(), 1u);
    EXPECT_EQ(container->GetInt("k"), 2);
    EXPECT_FALSE(container->DeleteValue("absent"));
    EXPECT_EQ(container->Serialize().size(), 1u);
    EXPECT_TRUE(container->DeleteValue("k"));
    EXPECT_FALSE(container->HasValue("k"));
    EXPECT_EQ(container->GetInt("k", 9), 9);
}

TEST_F(StaticContainerTest, ReadingAsAnotherTypeIsACastError) {
    container->SetInt("n", 3);
    EXPECT_THROW(container->GetFloat("n"), Engine::InvalidCastException);
    EXPECT_THROW(container->GetString("n"), Engine::InvalidCastException);
    container->SetString("s", "x");
    EXPECT_THROW(container->GetBool("s"), Engine::InvalidCastException);
}

TEST_F(StaticContainerTest, LoadReplacesTheStore) {
    container->SetInt("saved", 1);
    container->Save();
    container->DeleteValue("saved");
    container->SetInt("unsaved", 2);
    container->Load();
    EXPECT_TRUE(container->HasValue("saved"));
    EXPECT_FALSE(container->HasValue("unsaved"));
}

}  // namespace
}  // namespace SavingTest
