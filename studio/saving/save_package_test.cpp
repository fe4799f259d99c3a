/*
 * Saves and loads a package over an integer save and a wallet save, using an in-memory save
 * system. Build creates new objects but keeps the system's files, so calling it twice in a test
 * stands for a second run of the game. The tests then look at both the sub-saves and the names of
 * the files written.
 */
#include "studio/saving/save_package.h"

#include <gtest/gtest.h>

#include "studio/saving/saving_test_support.h"

namespace SavingTest {
namespace {

class SavePackageTest : public ::testing::Test {
protected:
    void SetUp() override { system = Engine::ConfigAsset::CreateInstance<MemorySaveSystem>(); }

    // A package "pack" over a score save and a wallet save, as a new run would build it.
    void Build(bool withWallet = true) {
        // The new objects reuse the old identifiers, which would count as taken and make Register
        // return false. The files are left in place for the next load.
        system->registered.Clear();
        package = MakeSave<SavePackage>("pack");
        score = MakeSave<IntSave>("score");
        // A default unlike any score set in the tests, so a reset is recognisable.
        score->defaults = -1;
        package->AddSubSave(score);
        if (withWallet) {
            wallet = MakeSave<WalletSave>("wallet");
            package->AddSubSave(wallet);
        }
        ASSERT_TRUE(package->Register(system));
    }

    Ref<MemorySaveSystem> system;
    Ref<SavePackage> package;
    Ref<IntSave> score;
    Ref<WalletSave> wallet;
};

TEST_F(SavePackageTest, OneFileHoldsEverySubSaveAndRestoresThem) {
    Build();
    EXPECT_EQ(system->registered.Keys(), (std::vector<std::string>{"pack", "score", "wallet"}));
    score->set_File(12);
    wallet->coins = 99;
    package->Save();
    // All three saves are registered, but saving the package writes one file.
    EXPECT_EQ(system->files.Keys(), std::vector<std::string>{"pack"});

    Build();
    ASSERT_TRUE(package->Load());
    EXPECT_EQ(score->File(), 12);
    EXPECT_EQ(wallet->coins, 99);
    EXPECT_TRUE(score->SuccessfulyLoaded);
    EXPECT_TRUE(wallet->SuccessfulyLoaded);
    // The file's entries are keyed by sub-save and hold each sub-save's own root.
    auto entries = package->File();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].key, "score");
    // The score's record is the bare number, with no wrapper around it.
    EXPECT_EQ(entries[0].value.Get<int>(), 12);
    EXPECT_EQ(entries[1].key, "wallet");
    // The wallet is itself made of entries, so its record is an entry array nested in the
    // package's array.
    EXPECT_EQ(entries[1].value.GetType(),
              Engine::BoxedArray::TypeFor(Engine::TypeOf<AdaptableSave::Entry>()));
}

TEST_F(SavePackageTest, SubSaveAddedAfterTheFileLoadsDefaultsAndIsStillMarkedLoaded) {
    Build(false);
    score->set_File(5);
    package->Save();

    Build(true);
    wallet->coins = 1234;
    ASSERT_TRUE(package->Load());
    EXPECT_EQ(score->File(), 5);
    // The file has no wallet entry, so 1234 gives way to the wallet's default of 10. The load
    // state still becomes true, since the package passes its own state to each sub-save.
    EXPECT_EQ(wallet->coins, 10);
    EXPECT_TRUE(wallet->SuccessfulyLoaded);
}

TEST_F(SavePackageTest, MissingFileDefaultsEverySubSaveAsNotLoaded) {
    Build();
    // Set to true first, so the false expected below shows that the failed load reached the
    // sub-save.
    score->SetLoadState(true);
    wallet->coins = 3;
    EXPECT_FALSE(package->Load());
    EXPECT_EQ(score->File(), -1);
    EXPECT_EQ(wallet->coins, 10);
    EXPECT_FALSE(score->SuccessfulyLoaded);
    EXPECT_FALSE(wallet->SuccessfulyLoaded);
}

TEST_F(SavePackageTest, SubSaveSavedAloneGetsItsOwnFileThatThePackageNeverReads) {
    Build();
    score->set_File(1);
    package->Save();
    // From here the two files disagree: "pack" holds 1 and "score" holds 2. Loading the package
    // has to give 1.
    score->set_File(2);
    score->Save();
    EXPECT_EQ(system->files.Keys(), (std::vector<std::string>{"pack", "score"}));
    Build();
    package->Load();
    EXPECT_EQ(score->File(), 1);
}

TEST_F(SavePackageTest, DuplicateSubSaveIdsAreReportedAndRefusedOnSave) {
    package = MakeSave<SavePackage>("pack");
    package->AddSubSave(MakeSave<IntSave>("twin"));
    package->AddSubSave(MakeSave<IntSave>("twin"));
    // The second "twin" is refused as taken; registration reports this through its result and does
    // not throw.
    EXPECT_FALSE(package->Register(system));
    // Serialize throws when it adds the second "twin", which is before anything is handed to the
    // save system.
    EXPECT_THROW(package->Save(), Engine::DuplicateKeyException);
    EXPECT_FALSE(system->SaveExists("pack"));
}

TEST_F(SavePackageTest, EntryOfTheWrongTypeFailsTheLoad) {
    // Stores a text under "score", where the integer save expects a number; the package passes the
    // value on and the sub-save's conversion throws.
    system->SaveFile(
        Engine::BoxedArray::From(std::vector<AdaptableSave::Entry>{{"score", Boxed::From("text")}}), "pack");
    Build();
    EXPECT_THROW(package->Load(), Engine::InvalidCastException);
}

TEST_F(SavePackageTest, NullSubSaveIsAConfigurationError) {
    package = MakeSave<SavePackage>("pack");
    package->AddSubSave(MakeSave<IntSave>("fine"));
    package->AddSubSave(Ref<SaveableBase>());
    EXPECT_THROW(package->Register(system), Engine::ArgumentNullException);
    // Neither the package nor the valid first sub-save was registered, because the null check
    // covers the whole list beforehand.
    EXPECT_TRUE(system->registered.Empty());
}

}  // namespace
}  // namespace SavingTest
