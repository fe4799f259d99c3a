/*
 * Checks the conversion between dictionary and entries, the rules of IsValueDefault, and whole
 * loads and saves of a WalletSave through a MemorySaveSystem.
 */
#include "studio/saving/adaptable_save.h"

#include <gtest/gtest.h>

#include "studio/saving/saving_test_support.h"

namespace SavingTest {
namespace {

using RuntimeData = AdaptableSave::RuntimeData;
using Entry = AdaptableSave::Entry;

TEST(AdaptableSaveRuntimeData, ToSaveAndFromSaveKeepOrderAndEmptiness) {
    RuntimeData data;
    EXPECT_TRUE(data.ToSave().empty());
    // The keys are out of alphabetical order and one value is null, so the checks below catch both
    // sorting and dropping of null entries.
    data.FromSave({{"b", Boxed::From(2)}, {"a", Boxed::From("x")}, {"n", Boxed()}});
    auto entries = data.ToSave();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "b");
    EXPECT_EQ(entries[1].key, "a");
    EXPECT_EQ(entries[1].value.Get<std::string>(), "x");
    EXPECT_TRUE(entries[2].value.IsNull());
    data.FromSave({});
    EXPECT_EQ(data.Count(), 0);
}

TEST(AdaptableSaveRuntimeData, RepeatedKeyFailsAndLeavesTheDictionary) {
    RuntimeData data;
    data.FromSave({{"keep", Boxed::From(1)}});
    // The first "k" is accepted and the second throws; neither may show up, so the count stays 1
    // with only "keep".
    EXPECT_THROW(data.FromSave({{"k", Boxed::From(1)}, {"k", Boxed::From(2)}}),
                 Engine::DuplicateKeyException);
    ASSERT_EQ(data.Count(), 1);
    EXPECT_TRUE(data.ContainsKey("keep"));
}

TEST(AdaptableSave, IsValueDefault) {
    EXPECT_TRUE(AdaptableSave::IsValueDefault(0));
    EXPECT_TRUE(AdaptableSave::IsValueDefault(false));
    EXPECT_TRUE(AdaptableSave::IsValueDefault(0.0f));
    EXPECT_TRUE(AdaptableSave::IsValueDefault(0.0));
    EXPECT_TRUE(AdaptableSave::IsValueDefault(Boxed()));
    EXPECT_TRUE(AdaptableSave::IsValueDefault(std::shared_ptr<int>()));
    EXPECT_FALSE(AdaptableSave::IsValueDefault(1));
    EXPECT_FALSE(AdaptableSave::IsValueDefault(true));
    EXPECT_FALSE(AdaptableSave::IsValueDefault(-0.5f));
    // A box counts as default only when it holds nothing: a boxed 0 is a value, although the plain
    // int 0 above is a default.
    EXPECT_FALSE(AdaptableSave::IsValueDefault(Boxed::From(0)));
}

TEST(AdaptableSave, OlderFileWithoutAKeyGetsThatDefault) {
    auto system = Engine::ConfigAsset::CreateInstance<MemorySaveSystem>();
    // An older build wrote only the coins.
    system->SaveFile(Engine::BoxedArray::From(std::vector<Entry>{{"coins", Boxed::From(70)}}), "wallet");
    auto wallet = MakeSave<WalletSave>("wallet");
    // Set to something other than the default, so that "nobody" below can only come from Load.
    wallet->owner = "changed";
    wallet->Register(system);
    ASSERT_TRUE(wallet->Load());
    EXPECT_EQ(wallet->coins, 70);
    EXPECT_EQ(wallet->owner, "nobody");

    wallet->owner = "ann";
    wallet->Save();
    // A second wallet with the same file name starts without the first one's state, so 70 and
    // "ann" must come from what Save wrote.
    auto next = MakeSave<WalletSave>("wallet");
    next->SaveSystem = system;
    ASSERT_TRUE(next->Load());
    EXPECT_EQ(next->coins, 70);
    EXPECT_EQ(next->owner, "ann");
}

TEST(AdaptableSave, FileRootThatIsNoEntryArrayIsACastError) {
    auto system = Engine::ConfigAsset::CreateInstance<MemorySaveSystem>();
    // Storing a boxed int works; the failure comes at Load, when the root is turned into entries.
    system->SaveFile(Boxed::From(12), "wallet");
    auto wallet = MakeSave<WalletSave>("wallet");
    wallet->SaveSystem = system;
    EXPECT_THROW(wallet->Load(), Engine::InvalidCastException);
    // The cast fails before any entry reaches the wallet, so coins keeps its 10.
    EXPECT_EQ(wallet->coins, 10);
}

}  // namespace
}  // namespace SavingTest
