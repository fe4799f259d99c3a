/*
 * Checks the start-up asset list, the build list and the repository's own content. The fixture
 * writes small JSON files under Root(), and the tests read the shared Journal to see which
 * settings assets were enabled and in which order. OnEnable adds one journal line, so a second
 * load that returns the same object adds none. The last test leaves Root() and points
 * AssetDatabase at the real content folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/assets_test_fixture.h"
#include "engine/assets/build_list.h"
#include "engine/assets/project_settings_loader.h"
#include "engine/assets/scene_file.h"

namespace AssetsTest {
namespace {

using Engine::BuildList;
using Engine::ProjectSettingsLoader;
using Engine::Ref;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A settings asset that journals the order it is enabled in.
class OrderedSettings : public Engine::ConfigAsset {
    ENGINE_TYPE(OrderedSettings, Engine::ConfigAsset, "AssetsTest.OrderedSettings", "Game.Scripts")

public:
    int value = 0;
    // With value 2, B gives "enable B 2". Since value starts at 0, the 2 also shows that fields
    // are filled before OnEnable runs.
    void OnEnable() override { Journal().push_back("enable " + name() + " " + std::to_string(value)); }
};
void OrderedSettings::Describe(Engine::TypeBuilder<OrderedSettings>& t) {
    t.Field("value", &OrderedSettings::value).Public();
}

class ProjectSettings : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        (void)Engine::TypeOf<OrderedSettings>();
        Write("settings/B.asset.json", R"({"$type": "AssetsTest.OrderedSettings", "value": 2})");
        Write("settings/A.asset.json", R"({"$type": "AssetsTest.OrderedSettings", "value": 1})");
    }
};

TEST_F(ProjectSettings, LoadsAndEnablesInListOrder) {
    // B is listed before A, so the expected order cannot come from sorting by name. One entry has
    // the extension and the other does not; both forms resolve.
    Write("project-settings.json", R"({"assets": ["settings/B", "settings/A.asset.json"]})");
    auto loaded = ProjectSettingsLoader::LoadAll(Root());
    EXPECT_THAT(Journal(), ElementsAre("enable B 2", "enable A 1"));
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0]->name(), "B");
    // Also as a bare list; an asset loads once.
    Write("project-settings.json", R"(["settings/A"])");
    EXPECT_EQ(ProjectSettingsLoader::LoadAll(Root())[0], loaded[1]);
    EXPECT_EQ(Journal().size(), 2u);
}

TEST_F(ProjectSettings, MissingListLoadsNothingAndBadEntriesDoNotStopTheOthers) {
    EXPECT_TRUE(ProjectSettingsLoader::LoadAll(Root()).empty());
    Write("project-settings.json", R"({"assets": ["settings/None", "settings/A"]})");
    // The first entry fails, yet A is enabled before the error is thrown, as the journal shows
    // afterwards.
    EXPECT_THAT(ErrorOf([&] { ProjectSettingsLoader::LoadAll(Root()); }),
                HasSubstr("settings/None: no content file"));
    EXPECT_THAT(Journal(), ElementsAre("enable A 1"));
    Write("project-settings.json", R"({"assets": "settings/A"})");
    EXPECT_THAT(ErrorOf([&] { ProjectSettingsLoader::LoadAll(Root()); }),
                HasSubstr("project-settings.json: assets: expected an array of asset paths"));
}

TEST_F(ProjectSettings, BuildListIndexesScenesByPosition) {
    // The entries come in three forms: plain, with the extension, and with outer slashes. Lookup
    // ignores the difference, so the slashed third entry is found by its name with the extension.
    Write("build-list.json",
          R"({"scenes": ["scenes/Boot", "scenes/Level_01.scene.json", "/scenes/Level_02/"]})");
    EXPECT_EQ(BuildList::Count(), 3);
    EXPECT_EQ(BuildList::IndexOf("scenes/Boot"), 0);
    EXPECT_EQ(BuildList::IndexOf("scenes/Level_01"), 1);
    EXPECT_EQ(BuildList::IndexOf("scenes/Level_02.scene.json"), 2);
    EXPECT_EQ(BuildList::IndexOf("scenes/Level_03"), -1);
    EXPECT_EQ(BuildList::PathAt(1), "scenes/Level_01");
    // With three entries the valid positions are 0 to 2; a position outside them gives an empty
    // text, not an error.
    EXPECT_EQ(BuildList::PathAt(3), "");
    EXPECT_EQ(BuildList::PathAt(-1), "");

    Write("build-list.json", R"({"scenes": ["a", 3]})");
    EXPECT_THAT(ErrorOf([] { BuildList::Reload(); }),
                HasSubstr("build-list.json: scenes[1]: a scene path must be a text"));
}

TEST_F(ProjectSettings, RepositoryContentIsValid) {
    const char* source = std::getenv("TW_SOURCE_DIR");
    // Without the variable the root is ./content, so the result then depends on the folder the
    // test runs from.
    std::string root = std::string(source ? source : ".") + "/content";
    Engine::AssetDatabase::SetContentRoot(root);
    BuildList::Reload();
    ASSERT_GE(BuildList::Count(), 1);
    EXPECT_EQ(BuildList::PathAt(0), "scenes/Boot");
    EXPECT_NO_THROW(ProjectSettingsLoader::ListedPaths());
    Engine::Scene boot = Engine::SceneRegistry::Create("Boot", "scenes/Boot", 0);
    EXPECT_FALSE(Engine::LoadSceneObjects("scenes/Boot", boot).empty());
}

}  // namespace
}  // namespace AssetsTest
