// Slot folders: selection, adding, copying, deleting, and the names allowed in paths.
#include <gtest/gtest.h>

#include <regex>

#include "studio/saving/save_system_test_fixture.h"

namespace SavingTest {
namespace {

class SaveSlotsTest : public SaveSystemTest {
protected:
    // Slots a, b, c (in place of the default one), each holding a score file of its own value.
    void ThreeSlots() {
        // Replaced before Init, because Init already loads from the current slot.
        system->subFolders() = {SaveSystem::SubFolder("a"), SaveSystem::SubFolder("b"),
                                SaveSystem::SubFolder("c")};
        system->Init();
        for (int i = 0; i < 3; ++i) {
            // Has to precede set_File: changing the slot reloads the score and would discard a
            // value set before. The slots end up with 10, 11 and 12, and c stays current.
            system->ChangeSubFolder(i);
            score->set_File(10 + i);
            system->SaveAll();
        }
    }
};

TEST_F(SaveSlotsTest, ChangeSubFolderClampsAndReloads) {
    ThreeSlots();
    struct Case {
        int asked, selected, score;
    };
    // Valid indices are 0 to 2. -5 is raised to 0 and reads 10; 99 and 3, the first index past the
    // end, are lowered to 2 and read 12.
    for (const Case& c : {Case{-5, 0, 10}, Case{99, 2, 12}, Case{1, 1, 11}, Case{3, 2, 12}}) {
        system->ChangeSubFolder(c.asked);
        EXPECT_EQ(system->CurrentSubFolderId(), c.selected) << c.asked;
        EXPECT_EQ(score->File(), c.score) << c.asked;
    }
    // The last case asked for 3, which leaves slot c selected.
    EXPECT_EQ(system->CurrentSavePath(), root + "c/");
}

// A slot without a key-value file starts with an empty container, and saving it writes none of the
// previous slot's values.
TEST_F(SaveSlotsTest, ASlotWithoutAContainerFileDoesNotInheritThePreviousSlotsValues) {
    // Only slot a gets a container file at first; slot b has no folder yet.
    system->subFolders() = {SaveSystem::SubFolder("a"), SaveSystem::SubFolder("b")};
    system->Init();
    SaveSystem::Container()->SetInt("coins", 5);
    system->SaveAll();
    system->ChangeSubFolder(1);
    EXPECT_FALSE(SaveSystem::Container()->HasValue("coins"));
    system->SaveAll();
    // Selecting the same index again still reloads, so this reads the file that slot b has just
    // written.
    system->ChangeSubFolder(1);
    EXPECT_FALSE(SaveSystem::Container()->HasValue("coins")) << "slot b's own file holds nothing";
    // Returning to slot a shows that its 5 was kept on disk and not lost when the container was
    // emptied.
    system->ChangeSubFolder(0);
    EXPECT_EQ(SaveSystem::Container()->GetInt("coins"), 5);
}

TEST_F(SaveSlotsTest, DeletingAnEarlierSlotKeepsTheIndexSoTheNextSlotBecomesCurrent) {
    ThreeSlots();
    // With b current at index 1, deleting a moves b to 0 and c to 1. The index stays 1, so c is
    // loaded and the score reads 12.
    system->ChangeSubFolder(1);
    // Leaves the deletion list as the first message; the reload that follows in DeleteSubFolder
    // logs after it.
    Engine::Debug::ClearCaptured();
    system->DeleteSubFolder(0);
    EXPECT_FALSE(FileSystem::DirectoryExists(root + "a"));
    EXPECT_EQ(system->CurrentSubFolderId(), 1);
    EXPECT_EQ(system->CurrentSavePath(), root + "c/");
    EXPECT_EQ(score->File(), 12);
    auto logs = Messages(LogType::Log);
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs[0], "SaveSystem: Next save files was deleted:\n" + File("a", "STATIC_CONTAINER") + "\n" +
                           File("a", "score") + "\n" + File("a", "wallet") + "\n");
}

TEST_F(SaveSlotsTest, DeletingTheLastSlotLeavesAFreshDefaultSlot) {
    system->Init();
    system->SaveAll();
    system->DeleteSubFolder(0);
    ASSERT_EQ(system->subFolders().size(), 1u);
    // The emptied list is refilled by DeleteSubFolder itself, before it selects a slot again.
    EXPECT_EQ(system->subFolders()[0].Name(), "save");
    EXPECT_EQ(system->CurrentSubFolderId(), 0);
    // Loading the fresh slot writes nothing, so no score file exists until the next save.
    EXPECT_FALSE(FileSystem::FileExists(File("save", "score")));
    // Only index 0 exists, and SlotAt throws before anything is deleted.
    EXPECT_THROW(system->DeleteSubFolder(3), Engine::ArgumentOutOfRangeException);
}

TEST_F(SaveSlotsTest, CopySubFolderCopiesFilesIntoANewGuidSlot) {
    ThreeSlots();
    ASSERT_TRUE(system->CopySubFolder(1));
    ASSERT_EQ(system->subFolders().size(), 4u);
    // New slots are appended, so the copy of slot 1 sits at index 3 and the other indices do not
    // move.
    const std::string copy = system->subFolders()[3].Name();
    EXPECT_TRUE(
        std::regex_match(copy, std::regex("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")));
    system->ChangeSubFolder(3);
    // 11 is the value of slot b, the source, although c with 12 was current during the copy.
    EXPECT_EQ(score->File(), 11);
    EXPECT_TRUE(score->SuccessfulyLoaded);

    // A slot that was never written: the new slot is still added.
    system->AddSubFolder("empty");
    // "empty" is at index 4 and has no folder. CopySubFolder appends its new slot before it looks
    // for the source, hence false together with six slots.
    EXPECT_FALSE(system->CopySubFolder(4));
    EXPECT_EQ(system->subFolders().size(), 6u);
}

TEST_F(SaveSlotsTest, AddedSlotsAndTrailingSlashes) {
    system->AddSubFolder("slot/");
    system->AddSubFolder();
    // The slash in the name is not doubled in the path.
    EXPECT_EQ(system->GetSubFolderPath(1), root + "slot/");
    // The overload taking a name only builds a path; no slot called x has to exist.
    EXPECT_EQ(system->GetSubFolderPath("x"), root + "x/");
    // 32 hexadecimal digits and four hyphens make 36 characters.
    EXPECT_EQ(system->subFolders()[2].Name().size(), 36u);
    EXPECT_EQ(system->RootSavePath(), root);
}

TEST_F(SaveSlotsTest, DeletingAMissingFolderDoesNothing) {
    system->Init();
    // Init logs its load summary, which would spoil the check for an empty log.
    Engine::Debug::ClearCaptured();
    // Nothing was saved, so neither folder exists and DeleteSavesAt returns before it logs.
    system->DeleteCurrentSave();
    system->DeleteAllSaves();
    EXPECT_TRUE(Messages(LogType::Log).empty());
}

TEST_F(SaveSlotsTest, DeleteAllSavesRemovesEverySlot) {
    ThreeSlots();
    system->DeleteAllSaves();
    EXPECT_FALSE(FileSystem::DirectoryExists(root));
    // The data directory above the save root has to survive.
    EXPECT_TRUE(FileSystem::DirectoryExists(dir.path()));
}

TEST_F(SaveSlotsTest, NamesThatWouldLeaveTheSaveRootAreRefused) {
    // Lies in the data directory, next to the save root, and has to be intact after all the
    // refused calls.
    Engine::Testing::WriteFile(dir.path() + "/keep.txt", "precious");
    system->Init();
    for (const char* name : {"..", "../x", "a/b", "/tmp/abs", "", ".", "a\\b"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(system->AddSubFolder(name), Engine::ArgumentException);
        EXPECT_THROW(system->GetSubFolderPath(std::string(name)), Engine::ArgumentException);
    }
    // The name is checked before the slot is appended, so a refused name leaves the list as it
    // was.
    EXPECT_EQ(system->subFolders().size(), 1u);
    // Keys become "<key>.save", which must be one name inside the slot.
    for (const char* key : {"../x", "a/b", "/tmp/abs", "a\\b"}) {
        SCOPED_TRACE(key);
        EXPECT_THROW(system->SaveFile(Boxed::From(1), key), Engine::ArgumentException);
        EXPECT_THROW(system->SaveExists(key), Engine::ArgumentException);
    }
    // With ".save" appended, ".." would be the ordinary name "...save". Only an empty extension
    // turns these keys into path steps.
    system->directorySettings().extension = "";
    for (const char* key : {"..", "."})
        EXPECT_THROW(system->SaveFile(Boxed::From(1), key), Engine::ArgumentException);
    system->directorySettings().extension = ".save";
    // emplace_back goes around the check in AddSubFolder, so the refusal has to come when the path
    // is built.
    system->subFolders().emplace_back("../..");  // a slot edited in by hand
    EXPECT_THROW(system->ChangeSubFolder(1), Engine::ArgumentException);
    // ChangeSubFolder builds the path before it stores the index, so the old slot stays current.
    EXPECT_EQ(system->CurrentSubFolderId(), 0);
    EXPECT_THROW(system->DeleteSubFolder(1), Engine::ArgumentException);
    EXPECT_THROW(system->DeleteSavesAt(dir.path()), Engine::ArgumentException);
    // Begins with the root as text but leads to its parent, so comparing prefixes would not be
    // enough.
    EXPECT_THROW(system->DeleteSavesAt(root + "../"), Engine::ArgumentException);
    EXPECT_EQ(Engine::Testing::ReadFile(dir.path() + "/keep.txt"), "precious");
}

}  // namespace
}  // namespace SavingTest
