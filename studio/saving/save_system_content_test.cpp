// The save system and its saves configured from content files, and the defaults of a new asset.
#include <gtest/gtest.h>

#include "engine/assets/asset_database.h"
#include "studio/saving/save_system_test_fixture.h"
#include "studio/saving/saving_types.h"

namespace SavingTest {
namespace {

class SaveSystemContentTest : public SaveSystemTest {
protected:
    void SetUp() override {
        SaveSystemTest::SetUp();
        RegisterTypes();
        Engine::RegisterTypesOf<IntSave>();
        Engine::AssetDatabase::SetContentRoot(content.path());
    }
    Engine::Testing::TempDir content;
};

TEST_F(SaveSystemContentTest, NewAssetHasTheDesignDefaults) {
    EXPECT_TRUE(system->enabled());
    ASSERT_EQ(system->subFolders().size(), 1u);
    EXPECT_EQ(system->subFolders()[0].Name(), "save");
    EXPECT_EQ(system->subFolders()[0]._oldName, "save");
    EXPECT_EQ(system->CurrentSubFolderId(), 0);
    EXPECT_EQ(system->directorySettings().extension, ".save");
    const AutosavingSettings& autosave = system->autosavingSettings();
    EXPECT_TRUE(autosave.autosaveInterval.Enabled);
    EXPECT_EQ(autosave.autosaveInterval.Value, 120.0f);
    EXPECT_TRUE(autosave.onApplicationQuit);
    EXPECT_FALSE(autosave.onApplicationLooseFocus);
    EXPECT_FALSE(autosave.onApplicationPause);
}

TEST_F(SaveSystemContentTest, ConfiguredAssetWritesWhereItsSettingsSay) {
    Engine::Testing::WriteFile(content / "saving/score.asset.json", R"({
        "$type": "SavingTest.IntSave",
        "_saveID": {"idType": 1, "_saveID": "score", "_GUID": ""},
        "_file": 3
    })");
    Engine::Testing::WriteFile(content / "saving/SaveSystem.asset.json", R"({
        "$type": "Tarnwick.Saving.Runtime.SaveSystem",
        "_logEvents": false,
        "_directorySettings": {"extension": ".dat"},
        "_subFolders": [{"_name": "first", "_oldName": "first"}, {"_name": "second", "_oldName": "second"}],
        "_currentSubFolderId": 1,
        "_autosavingSettings": {"autosaveInterval": {"Enabled": false, "Value": 30}, "onApplicationPause": true},
        "_saves": [{"asset": "saving/score"}]
    })");
    auto loaded = Engine::RefCast<SaveSystem>(Engine::AssetDatabase::Load("saving/SaveSystem"));
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->saves().size(), 1u);
    auto save = Engine::RefCast<IntSave>(loaded->saves()[0]);
    ASSERT_TRUE(save);
    EXPECT_EQ(save->ID(), "score");
    EXPECT_EQ(save->File(), 3);

    loaded->Init();
    EXPECT_FALSE(loaded->AutoSaver->settings().autosaveInterval.Enabled);
    EXPECT_TRUE(loaded->AutoSaver->settings().onApplicationPause);
    loaded->SaveAll();
    EXPECT_TRUE(FileSystem::FileExists(root + "second/score.dat"));
    EXPECT_TRUE(FileSystem::FileExists(root + "second/STATIC_CONTAINER.dat"));
    EXPECT_TRUE(Messages(LogType::Log).empty());
    loaded->Destory();
}

}  // namespace
}  // namespace SavingTest
