/*
 * Runs DataModelSave against an in-memory save system with two one-property models. Each test
 * changes the live values, saves or loads through saves that share that system, and reads the
 * properties back. The defaults, 100 and 5, differ from the values set in the tests, so a reset, a
 * restore and an untouched model can be told apart.
 */
#include "studio/saving/data_model_save.h"

#include <gtest/gtest.h>

#include "studio/mvvm/mvvm_types.h"
#include "studio/mvvm/property_members.h"
#include "studio/saving/saving_test_support.h"

namespace SavingTest {
namespace {

using Tarnwick::MVVM::Runtime::DataModel;
using Tarnwick::MVVM::Runtime::Members::IntProperty;

class DataModelSaveTest : public ::testing::Test {
protected:
    struct Model {
        Ref<DataModel> model;
        Ref<IntProperty> money;
    };

    void SetUp() override {
        Tarnwick::MVVM::Runtime::MVVMTypes::Register();
        system = Engine::ConfigAsset::CreateInstance<MemorySaveSystem>();
        a = MakeModel("model-a", 100);
        b = MakeModel("model-b", 5);
    }

    // A model with one saving Int32 property "money" of the given default.
    static Model MakeModel(const std::string& guid, int defaultMoney) {
        Model m{Engine::ConfigAsset::CreateInstance<DataModel>(),
                Engine::ConfigAsset::CreateInstance<IntProperty>()};
        m.model->set_name(guid);
        m.model->set_GUID(guid);
        m.money->GUIDFieldValue().SetUserDefinedID(guid + "/money");
        m.money->set_SaveStateFlag(true);
        m.money->set_DefaultValue(defaultMoney);
        m.model->AddMember(m.money);
        return m;
    }

    Ref<DataModelSave> MakeSave(std::initializer_list<Ref<DataModel>> models) {
        auto save = SavingTest::MakeSave<DataModelSave>("models");
        for (const auto& m : models) save->AddModel(m);
        // Saves made in one test share this system and the identifier "models", so a second save
        // reads the file that the first one wrote.
        save->SaveSystem = system;
        return save;
    }

    Ref<MemorySaveSystem> system;
    Model a, b;
};

TEST_F(DataModelSaveTest, ModelStateSurvivesASaveAndTheNextRun) {
    a.money->set_Value(7);
    b.money->set_Value(8);
    MakeSave({a.model, b.model})->Save();
    // Overwrites the live values, so the 7 and 8 expected below can come only from the file.
    a.money->set_Value(0);
    b.money->set_Value(0);

    auto next = MakeSave({a.model, b.model});
    ASSERT_TRUE(next->Load());
    EXPECT_EQ(a.money->Value(), 7);
    EXPECT_EQ(b.money->Value(), 8);
    auto entries = next->File();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].key, "model-a");
    auto states = Engine::BoxedArray::To<Tarnwick::MVVM::Runtime::MemberSave>(entries[0].value);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].guid, "model-a/money");
}

TEST_F(DataModelSaveTest, ListedModelWithoutEntryIsResetWhileOthersAreRestored) {
    a.money->set_Value(7);
    MakeSave({a.model})->Save();
    // Neither saved nor the default: ending at 5 shows that the load reset the model instead of
    // skipping it.
    b.money->set_Value(99);
    ASSERT_TRUE(MakeSave({a.model, b.model})->Load());
    EXPECT_EQ(a.money->Value(), 7);
    EXPECT_EQ(b.money->Value(), 5);
}

TEST_F(DataModelSaveTest, NoFileResetsEveryListedModel) {
    a.money->set_Value(1);
    b.money->set_Value(2);
    // Load reports false, yet the defaults are still applied: 1 becomes 100 and 2 becomes 5.
    EXPECT_FALSE(MakeSave({a.model, b.model})->Load());
    EXPECT_EQ(a.money->Value(), 100);
    EXPECT_EQ(b.money->Value(), 5);
}

TEST_F(DataModelSaveTest, RemovedModelLosesItsEntryAtTheNextSave) {
    auto save = MakeSave({a.model, b.model});
    save->Save();
    auto fewer = MakeSave({a.model});
    // This load brings in the old file with its "model-b" entry. Serialize rebuilds the dictionary
    // from the current models alone, so the entry is gone after the next save.
    fewer->Load();
    fewer->Save();
    fewer->Load();
    ASSERT_EQ(fewer->File().size(), 1u);
    EXPECT_EQ(fewer->File()[0].key, "model-a");
}

TEST_F(DataModelSaveTest, RuntimeModelIsWrittenButRestoredOnlyOnRequest) {
    auto save = MakeSave({a.model});
    save->RuntimeModels().Add(b.model);
    b.money->set_Value(42);
    save->Save();
    b.money->set_Value(1);

    auto next = MakeSave({a.model});
    next->RuntimeModels().Add(b.model);
    ASSERT_TRUE(next->Load());
    // The load read the entry of 42 but did not apply it, because Deserialize walks the listed
    // models only.
    EXPECT_EQ(b.money->Value(), 1);
    next->LoadModel(b.model);
    EXPECT_EQ(b.money->Value(), 42);
}

TEST_F(DataModelSaveTest, SharedGuidFailsTheSaveAndWritesNothing) {
    auto save = MakeSave({a.model});
    // The same model is now both listed and a runtime model, so EnumerateModels returns it twice
    // and the second Add of "model-a" throws before a file is written.
    save->RuntimeModels().Add(a.model);
    EXPECT_THROW(save->Save(), Engine::DuplicateKeyException);
    EXPECT_FALSE(system->SaveExists("models"));
}

TEST_F(DataModelSaveTest, EntryThatIsNoMemberSaveArrayIsACastError) {
    // The entry holds a plain 3 where an array of MemberSave belongs. The mismatch surfaces only
    // when LoadModel converts the entry.
    system->SaveFile(Engine::BoxedArray::From(std::vector<AdaptableSave::Entry>{{"model-a", Boxed::From(3)}}),
                     "models");
    a.money->set_Value(9);
    EXPECT_THROW(MakeSave({a.model})->Load(), Engine::InvalidCastException);
    // Still 9, neither 3 nor the default 100: the failed load changed nothing in the model.
    EXPECT_EQ(a.money->Value(), 9);
}

}  // namespace
}  // namespace SavingTest
