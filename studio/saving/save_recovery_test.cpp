// Files that exist but cannot be read: start-up keeps the defaults, direct loads report the error.
#include <gtest/gtest.h>

#include "studio/saving/save_system_test_fixture.h"

namespace SavingTest {
namespace {

class SaveRecoveryTest : public SaveSystemTest {
protected:
    // Writes score 12 and wallet 33 in a first run and returns the score file's bytes.
    std::vector<std::uint8_t> FirstRun() {
        system->Init();
        score->set_File(12);
        wallet->coins = 33;
        system->SaveAll();
        system->Destory();
        return FileSystem::ReadAllBytes(File("save", "score"));
    }
};

TEST_F(SaveRecoveryTest, UnreadableFileAtStartUpIsLoggedSetAsideAndDefaulted) {
    const auto good = FirstRun();
    std::vector<std::uint8_t> otherRoot;
    SaveSystemCore::Serialize(SaveSystemCore::SerializationType::Binary, otherRoot, Boxed::From(std::string("text")));
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"truncated", std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"garbage", {0xde, 0xad, 0xbe, 0xef, 0x00, 0x11}},
        {"another record type", otherRoot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FileSystem::WriteAllBytesAtomic(File("save", "score"), c.bytes);
        NewRun();
        system->Init();
        EXPECT_EQ(score->File(), -1);
        EXPECT_FALSE(score->SuccessfulyLoaded);
        EXPECT_EQ(wallet->coins, 33);
        auto errors = Messages(LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind("SaveSystem: Save score could not be read, defaults loaded: ", 0), 0u) << errors[0];
        EXPECT_EQ(Messages(LogType::Log),
                  std::vector<std::string>{"SaveSystem: Next Saves is loaded: \nSTATIC_CONTAINER\n"
                                           "score WITH DEFAULT VALUE\nwallet\n"});
        EXPECT_FALSE(FileSystem::FileExists(File("save", "score")));
        EXPECT_EQ(FileSystem::ReadAllBytes(File("save", "score") + ".damaged"), c.bytes);
        system->Destory();
    }
}

TEST_F(SaveRecoveryTest, NextSaveAfterRecoveryWritesAFreshFile) {
    FirstRun();
    FileSystem::WriteAllBytesAtomic(File("save", "score"), std::vector<std::uint8_t>{1, 2, 3});
    NewRun();
    system->Init();
    score->set_File(8);
    system->SaveAll();
    system->Destory();
    NewRun();
    system->Init();
    EXPECT_EQ(score->File(), 8);
    EXPECT_TRUE(Messages(LogType::Error).empty());
}

TEST_F(SaveRecoveryTest, DirectLoadsReportTheErrorToTheCaller) {
    FirstRun();
    NewRun();
    system->Init();
    FileSystem::WriteAllBytesAtomic(File("save", "score"), std::vector<std::uint8_t>{0, 1, 0, 0});
    Engine::Debug::ClearCaptured();
    score->set_File(5);
    EXPECT_THROW(system->LoadAll(), Engine::SerializationException);
    EXPECT_THROW(system->Load(*score), Engine::SerializationException);
    EXPECT_THROW(system->LoadFile("score"), Engine::SerializationException);
    EXPECT_EQ(score->File(), 5);
    EXPECT_TRUE(Messages(LogType::Log).empty());
}

TEST_F(SaveRecoveryTest, ReadingAMissingFileDirectlyIsAnIOError) {
    system->Init();
    EXPECT_THROW(system->LoadFile("nothing"), Engine::IOException);
}

}  // namespace
}  // namespace SavingTest
