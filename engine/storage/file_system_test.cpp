#include "engine/storage/file_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/base/exceptions.h"
#include "engine/storage/test_temp_dir.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Testing::ReadFile;
using Testing::TempDir;
using Testing::WriteFile;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

class FileSystemTest : public ::testing::Test {
protected:
    TempDir tmp;
};

TEST_F(FileSystemTest, AtomicWriteReplacesContentAndLeavesNoTemporary) {
    const std::string target = tmp / "slot.save";
    FileSystem::WriteAllBytesAtomic(target, Bytes("first, longer content"));
    FileSystem::WriteAllBytesAtomic(target, Bytes(std::string("se\0cond", 7)));
    EXPECT_EQ(FileSystem::ReadAllBytes(target), Bytes(std::string("se\0cond", 7)));
    FileSystem::WriteAllTextAtomic(target, "");
    EXPECT_EQ(FileSystem::ReadAllText(target), "");
    EXPECT_THAT(FileSystem::EnumerateFiles(tmp.path(), true), ElementsAre(target));
}

TEST_F(FileSystemTest, AtomicWriteFailureKeepsOldTargetAndRemovesTemporary) {
    // The rename cannot replace a non-empty folder: the folder and its file must survive.
    const std::string target = tmp / "prefs.json";
    WriteFile(target + "/inside.txt", "old");
    try {
        FileSystem::WriteAllTextAtomic(target, "new");
        FAIL() << "no exception";
    } catch (const IOException& e) {
        EXPECT_THAT(e.Message(), HasSubstr(target));
    }
    EXPECT_EQ(ReadFile(target + "/inside.txt"), "old");
    EXPECT_THAT(FileSystem::EnumerateFiles(tmp.path(), true), ElementsAre(target + "/inside.txt"));

    // A missing folder is an error too, not a silent creation.
    EXPECT_THROW(FileSystem::WriteAllTextAtomic(tmp / "missing/x.save", "x"), IOException);
    EXPECT_FALSE(fs::exists(tmp / "missing"));
}

TEST_F(FileSystemTest, ReadErrorsNameThePath) {
    try {
        FileSystem::ReadAllBytes(tmp / "absent.save");
        FAIL() << "no exception";
    } catch (const IOException& e) {
        EXPECT_EQ(e.Message(), "Could not find file '" + (tmp / "absent.save") + "'.");
    }
    EXPECT_THROW(FileSystem::ReadAllText(tmp.path()), IOException);
}

TEST_F(FileSystemTest, ExistenceChecksAndCreateDirectory) {
    FileSystem::CreateDirectory(tmp / "a/b/c");
    FileSystem::CreateDirectory(tmp / "a/b/c");  // existing is fine
    WriteFile(tmp / "a/file", "x");
    EXPECT_TRUE(FileSystem::DirectoryExists(tmp / "a/b/c"));
    EXPECT_FALSE(FileSystem::FileExists(tmp / "a/b/c"));
    EXPECT_TRUE(FileSystem::FileExists(tmp / "a/file"));
    EXPECT_FALSE(FileSystem::DirectoryExists(tmp / "a/file"));
    EXPECT_FALSE(FileSystem::FileExists(""));
    EXPECT_THROW(FileSystem::CreateDirectory(tmp / "a/file"), IOException);
    EXPECT_THROW(FileSystem::CreateDirectory(tmp / "a/file/below"), IOException);
}

TEST_F(FileSystemTest, DeleteFileIgnoresMissingAndRefusesFolders) {
    WriteFile(tmp / "x.save", "x");
    FileSystem::DeleteFile(tmp / "x.save");
    EXPECT_FALSE(fs::exists(tmp / "x.save"));
    FileSystem::DeleteFile(tmp / "x.save");
    FileSystem::CreateDirectory(tmp / "dir");
    EXPECT_THROW(FileSystem::DeleteFile(tmp / "dir"), IOException);
    EXPECT_TRUE(fs::is_directory(tmp / "dir"));
}

TEST_F(FileSystemTest, EnumerateFilesIsSortedFullPathsOfFilesOnly) {
    for (const char* f : {"b.save", "a.save", "B.save", "sub/c.save", "sub/deeper/d.save", "a.save.bak"})
        WriteFile(tmp / f, f);
    FileSystem::CreateDirectory(tmp / "empty");
    EXPECT_THAT(FileSystem::EnumerateFiles(tmp.path(), false),
                ElementsAre(tmp / "B.save", tmp / "a.save", tmp / "a.save.bak", tmp / "b.save"));
    EXPECT_THAT(FileSystem::EnumerateFiles(tmp.path(), true),
                ElementsAre(tmp / "B.save", tmp / "a.save", tmp / "a.save.bak", tmp / "b.save", tmp / "sub/c.save",
                            tmp / "sub/deeper/d.save"));
    EXPECT_THROW(FileSystem::EnumerateFiles(tmp / "nowhere", true), IOException);
}

TEST_F(FileSystemTest, CopyFileNeverOverwrites) {
    WriteFile(tmp / "from", "source bytes");
    WriteFile(tmp / "taken", "keep me");
    FileSystem::CopyFile(tmp / "from", tmp / "to");
    EXPECT_EQ(ReadFile(tmp / "to"), "source bytes");
    try {
        FileSystem::CopyFile(tmp / "from", tmp / "taken");
        FAIL() << "no exception";
    } catch (const IOException& e) {
        EXPECT_EQ(e.Message(), "The file '" + (tmp / "taken") + "' already exists.");
    }
    EXPECT_EQ(ReadFile(tmp / "taken"), "keep me");
    EXPECT_THROW(FileSystem::CopyFile(tmp / "absent", tmp / "new"), IOException);
    EXPECT_FALSE(fs::exists(tmp / "new"));
}

TEST_F(FileSystemTest, MoveDirectoryRefusesAnExistingTarget) {
    WriteFile(tmp / "old/x.save", "x");
    WriteFile(tmp / "busy/y.save", "y");
    FileSystem::MoveDirectory(tmp / "old", tmp / "new");
    EXPECT_EQ(ReadFile(tmp / "new/x.save"), "x");
    EXPECT_FALSE(fs::exists(tmp / "old"));
    EXPECT_THROW(FileSystem::MoveDirectory(tmp / "new", tmp / "busy"), IOException);
    EXPECT_EQ(ReadFile(tmp / "new/x.save"), "x");
    EXPECT_EQ(ReadFile(tmp / "busy/y.save"), "y");
    EXPECT_THROW(FileSystem::MoveDirectory(tmp / "absent", tmp / "other"), IOException);
}

TEST(FileSystemGuards, SafePathSegments) {
    struct Case {
        std::string segment;
        bool safe;
    };
    const Case cases[] = {
        {"save", true},       {"9b2f0c1e-1d3a-4c55-9a0b-0123456789ab", true}, {"a.b", true}, {"...", true},
        {"", false},          {".", false},  {"..", false},  {"a/b", false},  {"/abs", false},
        {"a\\b", false},      {"..\\x", false}, {"save/", false}, {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) EXPECT_EQ(FileSystem::IsSafePathSegment(c.segment), c.safe) << "'" << c.segment << "'";
}

TEST_F(FileSystemTest, IsInsideNormalisesAndResolvesLinks) {
    const std::string root = tmp / "root";
    WriteFile(root + "/slot/a.save", "a");
    FileSystem::CreateDirectory(tmp / "root2");
    fs::create_directory_symlink(tmp / "root2", root + "/out");
    fs::create_directory_symlink(root + "/slot", tmp / "alias");
    struct Case {
        std::string path;
        bool inside;
    };
    const Case cases[] = {
        {root + "/slot", true},
        {root + "/slot/a.save", true},
        {root + "/not-yet", true},
        {root + "/slot/../slot", true},
        {root + "/", false},
        {root + "/.", false},
        {root, false},
        {root + "/slot/..", false},
        {root + "/..", false},
        {root + "/../root2", false},  // shares a name prefix with root, but is a sibling
        {tmp / "root2/x", false},
        {root + "/out", false},
        {root + "/out/x", false},
        {root + "/missing/../out/x", false},
        {"/etc", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(FileSystem::IsInside(root, c.path), c.inside) << c.path;
    // Root given through a link is the same folder.
    EXPECT_TRUE(FileSystem::IsInside(tmp / "alias", root + "/slot/a.save"));
}

TEST_F(FileSystemTest, GuardedDeleteRefusesAnythingNotStrictlyInsideRoot) {
    const std::string root = tmp / "saves";
    WriteFile(root + "/save/a.save", "a");
    WriteFile(tmp / "outside/keep.txt", "keep");
    fs::create_directory_symlink(tmp / "outside", root + "/link");
    const std::string refused[] = {
        root,
        root + "/",
        root + "/.",
        root + "/..",
        root + "/save/../..",
        root + "/link",
        root + "/missing/../link",
        tmp / "outside",
        tmp.path(),
        "/",
    };
    for (const auto& path : refused) {
        EXPECT_THROW(FileSystem::DeleteDirectoryRecursive(root, path), IOException) << path;
        EXPECT_EQ(ReadFile(root + "/save/a.save"), "a") << path;
        EXPECT_EQ(ReadFile(tmp / "outside/keep.txt"), "keep") << path;
    }
}

TEST_F(FileSystemTest, GuardedDeleteRemovesTheFolderButNeverFollowsLinksInIt) {
    const std::string root = tmp / "saves";
    WriteFile(root + "/save/a.save", "a");
    WriteFile(root + "/save/sub/b.save", "b");
    WriteFile(root + "/other/c.save", "c");
    WriteFile(tmp / "outside/keep.txt", "keep");
    fs::create_directory_symlink(tmp / "outside", root + "/save/sub/link");
    FileSystem::DeleteDirectoryRecursive(root, root + "/save");
    EXPECT_FALSE(fs::exists(root + "/save"));
    EXPECT_EQ(ReadFile(root + "/other/c.save"), "c");
    EXPECT_EQ(ReadFile(tmp / "outside/keep.txt"), "keep");
    // Missing folders inside root are no error; files are not folders.
    FileSystem::DeleteDirectoryRecursive(root, root + "/save");
    EXPECT_THROW(FileSystem::DeleteDirectoryRecursive(root, root + "/other/c.save"), IOException);
    EXPECT_EQ(ReadFile(root + "/other/c.save"), "c");
}

}  // namespace
}  // namespace Engine
