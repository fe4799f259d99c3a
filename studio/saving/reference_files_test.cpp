// Save files written by another implementation of the format load through the save system.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/text/datetime.h"
#include "engine/serialization/test_files.h"
#include "studio/mvvm/property_members.h"
#include "studio/saving/data_model_save.h"
#include "studio/saving/save_system_test_fixture.h"

namespace SavingTest {

// The game enumeration the data-model file names.
enum class Kind { None = 0, Weapon = 1, Hand = 7 };
// The stored file identifies the type by name, so these strings have to stay as that file spells
// them.
ENGINE_ENUM(Kind, "Game.Scripts.Runtime.Items.Kind", "Game.Scripts.Runtime", None, Weapon, Hand)

namespace {

using Tarnwick::MVVM::Runtime::DataModel;
namespace Members = Tarnwick::MVVM::Runtime::Members;

// Works on files on disk: a test puts a reference file where the system looks for it, and Init
// does the loading.
class ReferenceFilesTest : public SaveSystemTest {
protected:
    // Copies a reference file into the slot folder "save" as the file of the given key. Call it
    // before Init, or the load will not see it.
    void Place(const std::string& referenceFile, const std::string& key) {
        FileSystem::CreateDirectory(root + "save");
        FileSystem::WriteAllBytesAtomic(File("save", key), Engine::Testing::ReadTestFile(referenceFile));
    }
};

TEST_F(ReferenceFilesTest, KeyValueContainerReadsEveryPrimitiveEntry) {
    Place("entries-primitives.save", "STATIC_CONTAINER");
    system->Init();
    auto c = SaveSystem::Container();
    ASSERT_TRUE(c->SuccessfulyLoaded);
    EXPECT_EQ(c->GetInt("int"), 42);
    EXPECT_EQ(c->GetInt("negative"), -7);
    EXPECT_EQ(c->GetFloat("float"), 1.5f);
    EXPECT_TRUE(c->GetBool("bool"));
    EXPECT_EQ(c->GetString("text"), "hello");
    // Spelled as UTF-8 bytes, so the check does not depend on the encoding of this source; it
    // covers two-byte and three-byte characters.
    EXPECT_EQ(c->GetString("unicode"), "\xC3\xA9t\xC3\xA9 \xE2\x98\x83");
    EXPECT_EQ(c->GetString("shared-2"), "shared-text");
    EXPECT_TRUE(c->HasValue("empty"));
    // The fallback "x" would come back if the entry counted as missing, so "" shows that an empty
    // text is kept as a value.
    EXPECT_EQ(c->GetString("empty", "x"), "");
    EXPECT_TRUE(c->HasValue("null"));
    // The number is 2 to the power of 40, too large for 32 bits; GetInt on the same entry has to
    // throw instead of cutting it short.
    EXPECT_EQ(c->GetValue<int64_t>("long", 0), int64_t{1099511627776});
    EXPECT_THROW(c->GetInt("long"), Engine::InvalidCastException);
    // Compares the kind alone, which keeps the result independent of the machine's time zone.
    EXPECT_EQ(c->GetValue("local-time", Engine::DateTime()).Kind(), Engine::DateTimeKind::Local);

    // Written back by this implementation, the values read the same.
    system->SaveAll();
    // The order matters: write, take down the running system, begin a new run, then Init, so the
    // values below come from the rewritten file and not from memory.
    system->Destory();
    NewRun();
    system->Init();
    EXPECT_EQ(SaveSystem::Container()->GetInt("int"), 42);
    EXPECT_EQ(SaveSystem::Container()->GetValue("utc-time", Engine::DateTime()).Kind(),
              Engine::DateTimeKind::Utc);
}

TEST_F(ReferenceFilesTest, DataModelFileRestoresTheModelsItNames) {
    (void)Engine::TypeOf<std::vector<Kind>>();
    Place("data-model.save", "models");
    auto player = Engine::ConfigAsset::CreateInstance<DataModel>();
    // The model GUID and the member identifiers are the keys into the reference file; a changed
    // one would no longer find its stored value.
    player->set_GUID("3f1c2a9e-0000-4000-8000-000000000001");
    auto money = Engine::ConfigAsset::CreateInstance<Members::IntProperty>();
    money->GUIDFieldValue().SetUserDefinedID("money");
    money->set_SaveStateFlag(true);
    auto name = Engine::ConfigAsset::CreateInstance<Members::StringProperty>();
    name->GUIDFieldValue().SetUserDefinedID("name");
    name->set_SaveStateFlag(true);
    player->AddMember(money);
    player->AddMember(name);

    auto empty = Engine::ConfigAsset::CreateInstance<DataModel>();
    empty->set_GUID("empty-model");
    auto count = Engine::ConfigAsset::CreateInstance<Members::IntProperty>();
    count->GUIDFieldValue().SetUserDefinedID("count");
    count->set_SaveStateFlag(true);
    count->set_DefaultValue(3);
    // Differs from the default of 3, so the last check can tell a reset from a value left alone.
    count->SetValueWithoutNotify(9);
    empty->AddMember(count);

    auto models = MakeSave<DataModelSave>("models");
    models->AddModel(player);
    models->AddModel(empty);
    // The test never calls Load itself: the save has to be in the list before Init, which loads
    // it.
    system->saves().push_back(models);
    system->Init();
    ASSERT_TRUE(models->SuccessfulyLoaded);
    EXPECT_EQ(money->Value(), 150);
    // Compared as an optional, which keeps an absent text apart from an empty one.
    EXPECT_EQ(name->Value(), std::optional<std::string>("Player"));
    EXPECT_EQ(count->Value(), 3);
}

}  // namespace
}  // namespace SavingTest
