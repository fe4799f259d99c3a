// The scene manager over real content files (the default object loader).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/asset_database.h"
#include "engine/core/debug.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/test_temp_dir.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Writes a small content folder for each test and points the asset database at it, so that scenes
// are read from actual files.
class SceneFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        AssetDatabase::SetContentRoot(dir.path());
        // The order in this list sets the build indices: Boot 0, Level 1, Bad 2.
        Testing::WriteFile(dir / "build-list.json",
                           R"({"scenes": ["scenes/Boot", "scenes/Level", "scenes/Bad"]})");
        Testing::WriteFile(dir / "scenes/Boot.scene.json", R"({"objects": [{"name": "camera"}]})");
        Testing::WriteFile(
            dir / "scenes/Level.scene.json",
            R"({"objects": [{"name": "player", "children": [{"name": "gun"}]}, {"name": "enemy"}]})");
        // The text breaks off inside the second object, after a complete first one, so the load
        // has to fail as a whole and not keep "half".
        Testing::WriteFile(dir / "scenes/Bad.scene.json", R"({"objects": [{"name": "half"}, {"name": )");
    }
    // Lists root objects only, so the nested "gun" doesn't appear among Level's names.
    static std::vector<std::string> Roots(Scene s) {
        std::vector<std::string> names;
        for (auto& r : s.GetRootGameObjects()) names.push_back(r->name());
        return names;
    }
    Testing::TempDir dir;
};

TEST_F(SceneFilesTest, LoadsTheBuildListScenesFromTheirFiles) {
    Scene boot = SceneManager::LoadScene(0);
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
    EXPECT_EQ(boot.name(), "Boot");
    EXPECT_THAT(Roots(boot), ElementsAre("camera"));
    // Found by its short name, while the list holds "scenes/Level". Additive mode leaves Boot
    // loaded.
    Scene level = SceneManager::LoadScene("Level", LoadSceneMode::Additive);
    EXPECT_THAT(Roots(level), ElementsAre("player", "enemy"));
    EXPECT_EQ(level.buildIndex(), 1);
    EXPECT_TRUE(Debug::CapturedMessages(LogType::Error).empty());
}

TEST_F(SceneFilesTest, ABrokenSceneFileLeavesNothingBehind) {
    Scene boot = SceneManager::LoadScene("scenes/Boot");
    // Loaded additively so that Boot stays and can be checked afterwards; the failure is reported
    // by an invalid scene and a log entry, not by an exception.
    EXPECT_FALSE(SceneManager::LoadScene("scenes/Bad", LoadSceneMode::Additive).IsValid());
    EXPECT_THAT(Debug::CapturedMessages(LogType::Error),
                ElementsAre(HasSubstr("Scene 'scenes/Bad' couldn't be loaded: ")));
    // Both matchers look at the same log. ElementsAre with one matcher also demands exactly one
    // error, which must name the scene and its file.
    EXPECT_THAT(Debug::CapturedMessages(LogType::Error), ElementsAre(HasSubstr("scenes/Bad.scene.json")));
    // The failed scene must not be counted, become active or add its objects to Boot.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene(), boot);
    EXPECT_THAT(Roots(boot), ElementsAre("camera"));
}

}  // namespace
}  // namespace Engine
