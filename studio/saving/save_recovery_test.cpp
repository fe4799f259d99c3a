// Files that exist but cannot be read: start-up keeps the defaults, direct loads report the error.
#include <gtest/gtest.h>

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "engine/storage/save_status.h"
#include "studio/saving/save_system_test_fixture.h"

namespace SavingTest {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// Tests here share one pattern: FirstRun leaves good files, the test damages something on disk,
// then NewRun and Init load it again. The damage has to come after Destory and before the next
// Init, except where a test wants the start-up pass out of the way.
class SaveRecoveryTest : public SaveSystemTest {
protected:
    // Writes score 12 and wallet 33 in a first run and returns the score file's bytes.
    std::vector<std::uint8_t> FirstRun() {
        // Values are set after Init because Init loads every save and would replace anything set
        // earlier.
        system->Init();
        score->set_File(12);
        wallet->coins = 33;
        system->SaveAll();
        // Unbinds the triggers and the autosaver, so this run cannot write over the bytes a test
        // puts in place later.
        system->Destory();
        return FileSystem::ReadAllBytes(File("save", "score"));
    }
};

TEST_F(SaveRecoveryTest, UnreadableFileAtStartUpIsLoggedSetAsideAndDefaulted) {
    const auto good = FirstRun();
    // Valid serializer output whose root is a string: the load has to fail on the type, not on
    // broken bytes.
    std::vector<std::uint8_t> otherRoot;
    SaveSystemCore::Serialize(SaveSystemCore::SerializationType::Binary, otherRoot,
                              Boxed::From(std::string("text")));
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // All four cases are regular files, so each takes the move-aside branch of LoadRecovering. The
    // truncated one keeps the first half of the good bytes, rounded down.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"truncated",
         std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"garbage", {0xde, 0xad, 0xbe, 0xef, 0x00, 0x11}},
        {"another record type", otherRoot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the score file is replaced. The wallet file stays from FirstRun, which is why the
        // wallet still reads 33 in each round.
        FileSystem::WriteAllBytesAtomic(File("save", "score"), c.bytes);
        NewRun();
        system->Init();
        // The default is -1 and the good file held 12, so this value can only come from the
        // defaults.
        EXPECT_EQ(score->File(), -1);
        EXPECT_FALSE(score->SuccessfulyLoaded);
        EXPECT_EQ(wallet->coins, 33);
        auto errors = Messages(LogType::Error);
        // Has to stop the test on failure, since errors[0] is read right after.
        ASSERT_EQ(errors.size(), 1u);
        // rfind with position 0 can match only at the start, so this is a prefix check. The
        // exception text that follows differs from case to case.
        EXPECT_EQ(errors[0].rfind("SaveSystem: Save score could not be read, defaults loaded: ", 0), 0u)
            << errors[0];
        EXPECT_THAT(errors[0], HasSubstr("moved to '" + File("save", "score") + ".damaged-1'"));
        // One damaged save does not end the pass: the container before it and the wallet after it
        // load normally and carry no default marker.
        EXPECT_EQ(Messages(LogType::Log),
                  std::vector<std::string>{"SaveSystem: Next Saves is loaded: \nSTATIC_CONTAINER\n"
                                           "score WITH DEFAULT VALUE\nwallet\n"});
        EXPECT_FALSE(FileSystem::FileExists(File("save", "score")));
        EXPECT_EQ(FileSystem::ReadAllBytes(File("save", "score") + ".damaged-1"), c.bytes);
        system->Destory();
        // Frees number 1 again. Without this the second round would move its file to ".damaged-2"
        // and the message check would fail.
        std::filesystem::remove(File("save", "score") + ".damaged-1");
    }
}

// A file that was moved aside leaves no entry in _blocked, so SaveAll may write the score in the
// same run. The third run proves it by reading 8 back.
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
    // Written after Init on purpose: had the damage been there at start-up, the file would have
    // been moved aside and the loads below would find none.
    FileSystem::WriteAllBytesAtomic(File("save", "score"), std::vector<std::uint8_t>{0, 1, 0, 0});
    // Drops what Init logged, so the last check covers just the three loads below.
    Engine::Debug::ClearCaptured();
    // 5 is neither the default -1 nor the stored 12, so finding it unchanged shows that a failed
    // load neither assigns nor defaults.
    score->set_File(5);
    // The exception leaves LoadAllWith inside its loop, before the summary is logged.
    EXPECT_THROW(system->LoadAll(), Engine::SerializationException);
    EXPECT_THROW(system->Load(*score), Engine::SerializationException);
    EXPECT_THROW(system->LoadFile("score"), Engine::SerializationException);
    EXPECT_EQ(score->File(), 5);
    EXPECT_TRUE(Messages(LogType::Log).empty());
}

TEST_F(SaveRecoveryTest, EveryDamagedCopyIsKeptAside) {
    FirstRun();
    const std::vector<std::string> damaged = {"first bad", "second bad", "third bad"};
    // Each round damages the same path while the earlier copies remain, so MoveAside has to go on
    // to .damaged-1, then -2, then -3.
    for (const std::string& bytes : damaged) {
        Engine::Testing::WriteFile(File("save", "score"), bytes);
        NewRun();
        system->Init();
        EXPECT_EQ(score->File(), -1);
        system->Destory();
    }
    // Copies are numbered from 1 and the vector from 0, so damaged[0] is expected in ".damaged-1".
    for (std::size_t i = 0; i < damaged.size(); ++i)
        EXPECT_EQ(Engine::Testing::ReadFile(File("save", "score") + ".damaged-" + std::to_string(i + 1)),
                  damaged[i]);
}

TEST_F(SaveRecoveryTest, OversizedFileIsDamagedUnreadAndKeptWhole) {
    FirstRun();
    const std::string file = File("save", "score");
    // Extends the file with zero bytes to 67108865, one above the 64 << 20 limit and so the
    // smallest size that is refused. The test need not write that much data itself.
    ASSERT_EQ(::truncate(file.c_str(), static_cast<off_t>(SaveSystem::MaxFileBytes) + 1), 0);
    NewRun();
    system->Init();
    EXPECT_EQ(score->File(), -1);
    EXPECT_EQ(wallet->coins, 33);
    ASSERT_EQ(Messages(LogType::Error).size(), 1u);
    EXPECT_THAT(Messages(LogType::Error)[0], HasSubstr("larger than the limit"));
    // The full size shows that the file was renamed as a whole, not cut down to the limit.
    EXPECT_EQ(fs::file_size(file + ".damaged-1"), SaveSystem::MaxFileBytes + 1);
}

// Whatever sits in the way of a save file is kept as it is, its save is refused for the run, and the
// failure reaches the caller and the run's save status.
TEST_F(SaveRecoveryTest, NonRegularFileInPlaceOfASaveIsKeptAndItsSavesFail) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        // Relative to root; empty stands for the saves folder itself.
        std::string keptPath;
        // True when the obstacle replaces a whole folder, so that the wallet has no place to be
        // written either.
        bool walletToo;
    };
    const std::vector<Case> cases = {
        {"folder as the save file",
         [this] { fs::create_directories(File("save", "score") + "/player data"); },
         "save/score.save/player data", false},
        {"FIFO as the save file", [this] { ASSERT_EQ(::mkfifo(File("save", "score").c_str(), 0600), 0); },
         "save/score.save", false},
        {"file as the slot folder",
         [this] {
             // The folder has to go first, because a file cannot be created under a name that a
             // folder holds.
             fs::remove_all(root + "save");
             Engine::Testing::WriteFile(root + "save", "player data");
         },
         "save", true},
        {"file as the saves folder",
         [this] {
             fs::remove_all(root);
             Engine::Testing::WriteFile(root.substr(0, root.size() - 1), "player data");
         },
         "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty data directory, as the previous one may have left a file
        // where a folder is needed.
        fs::remove_all(dir.path());
        fs::create_directories(root + "save");
        // Clears the failures the previous case reported for these two files, so they do not carry
        // over into the Outstanding check.
        Engine::SaveStatus::Succeeded(File("save", "score"));
        Engine::SaveStatus::Succeeded(File("save", "wallet"));
        c.arrange();
        // root ends in a slash, which is cut off to name the saves folder as a plain path.
        const std::string kept = c.keptPath.empty() ? root.substr(0, root.size() - 1) : root + c.keptPath;
        // Taken before the run, to be compared once start-up and SaveAll have both met the
        // obstacle.
        const std::string kind = FileSystem::KindOf(kept);
        NewRun();
        system->Init();
        EXPECT_FALSE(score->SuccessfulyLoaded);
        EXPECT_THAT(Messages(LogType::Error), Contains(HasSubstr("score will not be saved this run")));
        EXPECT_EQ(Messages(LogType::Log)[0].find("score WITH DEFAULT VALUE") != std::string::npos, true);
        // A try block instead of EXPECT_THROW, because the message is checked as well.
        try {
            system->SaveAll();
            ADD_FAILURE() << "SaveAll reported success";
        } catch (const Engine::IOException& e) {
            // SaveAll joins the failed IDs in top-level order, so the score comes directly before
            // the wallet.
            EXPECT_THAT(e.Message(), HasSubstr(c.walletToo ? "score, wallet" : "not saved: score"));
        }
        EXPECT_EQ(FileSystem::KindOf(kept), kind) << "the player's data stays where it was";
        EXPECT_FALSE(Engine::SaveStatus::Outstanding().empty());
        EXPECT_EQ(FileSystem::FileExists(File("save", "wallet")), !c.walletToo)
            << "the others are still written";
        system->Destory();
    }
}

TEST_F(SaveRecoveryTest, FailedMoveAsideLeavesTheDamagedFileUnwrittenForTheRun) {
    // A name so long that "<name>.damaged-1" exceeds the file system's limit: the rename fails.
    const std::string id(245, 'p');
    // With ".save" the file name has 250 characters, within the usual limit of 255. ".damaged-1"
    // adds ten more and makes 260, so normal writes work and only the rename fails.
    auto longSave = MakeSave<IntSave>(id);
    system->saves() = {score, longSave};
    system->Init();
    longSave->set_File(5);
    // This save has to succeed, which shows that the long name alone does not stop writing.
    system->SaveAll();
    system->Destory();
    Engine::Testing::WriteFile(File("save", id), "damaged progress");
    NewRun();
    longSave = MakeSave<IntSave>(id);
    system->saves() = {score, longSave};
    system->Init();
    ASSERT_EQ(Messages(LogType::Error).size(), 1u);
    EXPECT_THAT(Messages(LogType::Error)[0], HasSubstr(id + " will not be saved this run"));
    // SaveAll collects the failure and throws at the end, while Save passes on the refusal
    // directly. Both meet the _blocked entry made at start-up.
    EXPECT_THROW(system->SaveAll(), Engine::IOException);
    EXPECT_THROW(system->Save(*longSave), Engine::IOException);
    EXPECT_EQ(Engine::Testing::ReadFile(File("save", id)), "damaged progress");
    // Two refused writes of the same file count as one outstanding entry.
    EXPECT_EQ(Engine::SaveStatus::Outstanding().size(), 1u);
    system->Destory();
}

TEST_F(SaveRecoveryTest, KilledAutosavesLeaveAValidSaveAndNoLeftoversBlockLaterSaves) {
    system->Init();
    for (int round = 0; round < 4; ++round) {
        Engine::Testing::KillDuringWrites(2 + round, [&] {
            // Counting starts at the default -1, so the first increment gives 0. The later check
            // for a value above 0 therefore needs a file from a further round.
            score->set_File(score->File() + 1);
            system->SaveAll();
        });
    }
    system->Destory();
    // Leftovers of earlier runs that had this same pid, more than any fixed retry count.
    const std::string pid = std::to_string(::getpid());
    for (int i = 0; i < 1001; ++i)
        Engine::Testing::WriteFile(root + "save/.score.save.tmp-" + pid + "-" + std::to_string(i), "partial");
    NewRun();
    // The recovering load removes stale temporaries before it reads the first save, so the exact
    // file list below holds only the three saves.
    system->Init();
    EXPECT_TRUE(score->SuccessfulyLoaded);
    EXPECT_GT(score->File(), 0);
    EXPECT_TRUE(Messages(LogType::Error).empty());
    EXPECT_EQ(FileSystem::EnumerateFiles(root + "save", false),
              (std::vector<std::string>{File("save", "STATIC_CONTAINER"), File("save", "score"),
                                        File("save", "wallet")}));
    // Saving once more shows that writing still works after the clean-up; an exception here would
    // fail the test.
    score->set_File(100);
    system->SaveAll();
    system->Destory();
}

TEST_F(SaveRecoveryTest, ReadingAMissingFileDirectlyIsAnIOError) {
    system->Init();
    // LoadFile reads the path without asking SaveExists first, so a missing file is an error here
    // and not a reason for defaults.
    EXPECT_THROW(system->LoadFile("nothing"), Engine::IOException);
}

}  // namespace
}  // namespace SavingTest
