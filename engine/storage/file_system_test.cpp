/*
 * Exercises the file helpers against a real temporary folder, looking at both the reported error
 * and what is left on disk afterwards. Many cases pair a refused operation with a check that the
 * existing files kept their content. Others build links, FIFOs, sparse files and leftover
 * temporaries to reach the less common branches. The fixture supplies the folder, and only the
 * path segment test does without it because it works on strings alone.
 */
#include "engine/storage/file_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/base/exceptions.h"
#include "engine/storage/test_temp_dir.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::ReadFile;
using Testing::TempDir;
using Testing::WriteFile;

// Copies the whole view, including embedded NULs.
std::vector<std::uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

class FileSystemTest : public ::testing::Test {
protected:
    TempDir tmp;
};

TEST_F(FileSystemTest, AtomicWriteReplacesContentAndLeavesNoTemporary) {
    const std::string target = tmp / "slot.save";
    FileSystem::WriteAllBytesAtomic(target, Bytes("first, longer content"));
    // The length 7 keeps the NUL inside the content. Being shorter than the first write, it would
    // also expose a leftover tail of the old bytes.
    FileSystem::WriteAllBytesAtomic(target, Bytes(std::string("se\0cond", 7)));
    EXPECT_EQ(FileSystem::ReadAllBytes(target), Bytes(std::string("se\0cond", 7)));
    // Zero bytes is a valid write: the target becomes empty and is not removed.
    FileSystem::WriteAllTextAtomic(target, "");
    EXPECT_EQ(FileSystem::ReadAllText(target), "");
    // The listing includes dot files, so a leftover temporary would show up here.
    EXPECT_THAT(FileSystem::EnumerateFiles(tmp.path(), true), ElementsAre(target));
}

TEST_F(FileSystemTest, AtomicWriteFailureKeepsOldTargetAndRemovesTemporary) {
    // The rename cannot replace a non-empty folder: the folder and its file must survive.
    const std::string target = tmp / "prefs.json";
    WriteFile(target + "/inside.txt", "old");
    try {
        // The temporary is written in full before the rename fails, so this reaches the last
        // clean-up step of the write.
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
        // Compares the whole message, so a change of wording in the opener breaks this test.
        EXPECT_EQ(e.Message(), "Could not find file '" + (tmp / "absent.save") + "'.");
    }
    // Opening a folder for reading succeeds on POSIX; the check for a regular file is what refuses
    // it.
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
    // One call names a file itself, the other a path below a file, and both must fail.
    EXPECT_THROW(FileSystem::CreateDirectory(tmp / "a/file"), IOException);
    EXPECT_THROW(FileSystem::CreateDirectory(tmp / "a/file/below"), IOException);
}

TEST_F(FileSystemTest, DeleteFileIgnoresMissingAndRefusesFolders) {
    WriteFile(tmp / "x.save", "x");
    FileSystem::DeleteFile(tmp / "x.save");
    EXPECT_FALSE(fs::exists(tmp / "x.save"));
    // Deleting a second time meets a missing file, which is accepted.
    FileSystem::DeleteFile(tmp / "x.save");
    FileSystem::CreateDirectory(tmp / "dir");
    EXPECT_THROW(FileSystem::DeleteFile(tmp / "dir"), IOException);
    EXPECT_TRUE(fs::is_directory(tmp / "dir"));
}

TEST_F(FileSystemTest, EnumerateFilesIsSortedFullPathsOfFilesOnly) {
    // The names fix the byte order: 'B' sorts before 'a', and "a.save" before "a.save.bak", of
    // which it is a prefix.
    for (const char* f : {"b.save", "a.save", "B.save", "sub/c.save", "sub/deeper/d.save", "a.save.bak"})
        WriteFile(tmp / f, f);
    // An empty folder must leave no trace in the listings.
    FileSystem::CreateDirectory(tmp / "empty");
    EXPECT_THAT(FileSystem::EnumerateFiles(tmp.path(), false),
                ElementsAre(tmp / "B.save", tmp / "a.save", tmp / "a.save.bak", tmp / "b.save"));
    EXPECT_THAT(FileSystem::EnumerateFiles(tmp.path(), true),
                ElementsAre(tmp / "B.save", tmp / "a.save", tmp / "a.save.bak", tmp / "b.save",
                            tmp / "sub/c.save", tmp / "sub/deeper/d.save"));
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
    // The source is opened before the target is created, so a missing source leaves no empty "new"
    // behind.
    EXPECT_THROW(FileSystem::CopyFile(tmp / "absent", tmp / "new"), IOException);
    EXPECT_FALSE(fs::exists(tmp / "new"));
}

TEST_F(FileSystemTest, MoveDirectoryRefusesAnExistingTarget) {
    WriteFile(tmp / "old/x.save", "x");
    WriteFile(tmp / "busy/y.save", "y");
    FileSystem::MoveDirectory(tmp / "old", tmp / "new");
    EXPECT_EQ(ReadFile(tmp / "new/x.save"), "x");
    EXPECT_FALSE(fs::exists(tmp / "old"));
    // Both folders hold a file, so the checks that follow would notice a merge or a loss on either
    // side.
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
    // Three dots are an ordinary name, unlike "." and "..". The last case passes its length of 3,
    // because the literal alone would end at the NUL and become the valid "a".
    const Case cases[] = {
        {"save", true},
        {"9b2f0c1e-1d3a-4c55-9a0b-0123456789ab", true},
        {"a.b", true},
        {"...", true},
        {"", false},
        {".", false},
        {"..", false},
        {"a/b", false},
        {"/abs", false},
        {"a\\b", false},
        {"..\\x", false},
        {"save/", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileSystem::IsSafePathSegment(c.segment), c.safe) << "'" << c.segment << "'";
}

TEST_F(FileSystemTest, IsInsideNormalisesAndResolvesLinks) {
    const std::string root = tmp / "root";
    WriteFile(root + "/slot/a.save", "a");
    FileSystem::CreateDirectory(tmp / "root2");
    // "out" leads from root to a sibling folder, while "alias" leads from outside to a folder
    // within root.
    fs::create_directory_symlink(tmp / "root2", root + "/out");
    fs::create_directory_symlink(root + "/slot", tmp / "alias");
    struct Case {
        std::string path;
        bool inside;
    };
    // "slot/.." folds to root itself, which is not strictly inside. In "missing/../out/x" the
    // folder "missing" does not exist, so ".." has to be folded before links are resolved, or the
    // link "out" would go unnoticed.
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
    // Covers root in several spellings, its parents, a link out of root and a plain path outside
    // it.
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
        // Both files are read again after each path, so a refusal that came too late would be tied
        // to the path that caused it.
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
    // The link sits two levels down, so the recursive removal meets it on its way and must remove
    // the link alone.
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

TEST_F(FileSystemTest, NonRegularFilesFailAtOnceWithoutBlocking) {
    const std::string fifo = tmp / "prefs.json";
    // No writer ever opens the FIFO, so a blocking open would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_THROW(FileSystem::ReadAllText(fifo), IOException);
    EXPECT_THROW(FileSystem::ReadAllBytes(tmp.path()), IOException);
    EXPECT_EQ(FileSystem::KindOf(fifo), "other");
    EXPECT_EQ(FileSystem::KindOf(tmp.path()), "folder");
    EXPECT_EQ(FileSystem::KindOf(tmp / "none"), "missing");
    WriteFile(tmp / "file", "x");
    EXPECT_EQ(FileSystem::KindOf(tmp / "file"), "regular");
    // The parent is a regular file, which is reported differently from a name that is merely
    // absent.
    EXPECT_EQ(FileSystem::KindOf(tmp / "file/below"), "unreadable");
}

TEST_F(FileSystemTest, SizeBoundRefusesLargerFilesUnread) {
    const std::string exact = tmp / "exact";
    WriteFile(exact, "12345");
    // The bound is inclusive: 5 bytes pass a limit of 5 and fail a limit of 4.
    EXPECT_EQ(FileSystem::ReadAllText(exact, 5), "12345");
    EXPECT_THROW(FileSystem::ReadAllText(exact, 4), FileTooLargeException);
    // A sparse 1 GiB file: refused from its size, so nothing near 1 GiB is ever allocated.
    const std::string huge = tmp / "huge";
    WriteFile(huge, "");
    // Extending with truncate sets the size to 2^30 without writing that much data.
    ASSERT_EQ(::truncate(huge.c_str(), 1LL << 30), 0);
    try {
        FileSystem::ReadAllBytes(huge, 1 << 20);
        ADD_FAILURE() << "no exception";
    } catch (const FileTooLargeException& e) {
        // 1 << 20 is 1048576, the number expected in the message.
        EXPECT_THAT(e.Message(), HasSubstr("larger than the limit of 1048576 bytes"));
    }
}

TEST_F(FileSystemTest, KilledWritesLeaveTheOldOrANewFileAndLeftoversAreRemoved) {
    const std::string target = tmp / "slot.save";
    FileSystem::WriteAllTextAtomic(target, "start");
    for (int round = 0; round < 5; ++round) {
        int n = 0;
        Testing::KillDuringWrites(3 + round, [&] {
            // Each write repeats one letter, and length and letter both follow n % 7. For n = 8
            // that is 21000 times 'b'. Content mixed from two writes would therefore hold two
            // different letters.
            FileSystem::WriteAllTextAtomic(
                target, std::string(20000 + 1000 * (n % 7), static_cast<char>('a' + n % 7)));
            ++n;
        });
        const std::string text = ReadFile(target);
        ASSERT_FALSE(text.empty());
        // Looks for a byte that differs from the first one; npos means the content is uniform.
        EXPECT_EQ(text.find_first_not_of(text[0]), std::string::npos) << "a torn write";
    }
    // Leftovers of earlier runs, some with this very pid (a game that always runs as pid 1).
    const std::string pid = std::to_string(::getpid());
    // These names carry this process's pid but not its random token, so the clean-up must treat
    // them as foreign and remove them.
    for (int i = 0; i < 1100; ++i)
        WriteFile(tmp / (".slot.save.tmp-" + pid + "-" + std::to_string(i)), "old");
    WriteFile(tmp / ".slot.save.tmp-1-00000000deadbeef-0", "old");
    FileSystem::WriteAllTextAtomic(target, "still writes");
    EXPECT_EQ(ReadFile(target), "still writes");
    // The marker is followed by a letter instead of a pid, so the clean-up must leave this file
    // alone.
    WriteFile(tmp / ".hidden.tmp-notes", "kept: not a temporary name");
    // 1100 files from the loop and the one for pid 1 make 1101. The killed writes above may have
    // left more, hence "at least".
    EXPECT_GE(FileSystem::RemoveStaleTemporaries(tmp.path()), 1101);
    EXPECT_THAT(FileSystem::EnumerateFiles(tmp.path(), false),
                ElementsAre(tmp / ".hidden.tmp-notes", target));
}

TEST_F(FileSystemTest, MoveAsideNumbersCopiesAndNeverReplaces) {
    const std::string file = tmp / "a.save";
    WriteFile(file, "one");
    EXPECT_EQ(FileSystem::MoveAside(file, ".damaged-"), file + ".damaged-1");
    WriteFile(file, "two");
    // The name with 1 is taken by now, so the search moves on to 2.
    EXPECT_EQ(FileSystem::MoveAside(file, ".damaged-"), file + ".damaged-2");
    EXPECT_EQ(ReadFile(file + ".damaged-1"), "one");
    EXPECT_EQ(ReadFile(file + ".damaged-2"), "two");
    // The same path is now a folder, which shows that moving aside is not limited to files.
    fs::create_directories(file + "/inner");
    EXPECT_EQ(FileSystem::MoveAside(file, ".damaged-"), file + ".damaged-3");
    EXPECT_TRUE(FileSystem::DirectoryExists(file + ".damaged-3/inner"));
    // The last move took the path away, so the rename finds no source and the error is thrown
    // instead of trying further numbers.
    EXPECT_THROW(FileSystem::MoveAside(file, ".damaged-"), IOException) << "nothing left to move";
}

}  // namespace
}  // namespace Engine
