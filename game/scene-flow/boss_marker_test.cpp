/*
 * Writes two scene handles into a temporary content folder, one listing a BossMarker among its
 * properties and one without, then loads both through AssetDatabase and checks that only the first
 * yields a marker.
 */
#include "game/scene-flow/boss_marker.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/storage/test_temp_dir.h"
#include "game/scene-flow/scene_flow_types.h"
#include "studio/scene-management/scene_handle.h"
#include "studio/scene-management/scene_management_types.h"

namespace Game::Scripts::Runtime::SceneHandles {
namespace {

using ::Tarnwick::SceneManagement::Runtime::SceneHandle;

// A boss level is told from an ordinary one by the marker in its handle's properties, as content writes it.
TEST(BossMarkerTest, AHandleFromContentCarriesItsMarker) {
    ::Tarnwick::SceneManagement::Runtime::RegisterTypes();
    // Both registrations must come before the loads, since the files name their types by "$type"
    // strings.
    RegisterSceneFlowTypes();
    ::Engine::Testing::TempDir dir;
    ::Engine::AssetDatabase::SetContentRoot(dir.path());
    ::Engine::Testing::WriteFile(dir / "levels/Boss1.asset.json",
                                 R"({"$type": "Tarnwick.SceneManagement.Runtime.SceneHandle",
        "_properties": [{"asset": "levels/Boss1/Boss"}]})");
    ::Engine::Testing::WriteFile(
        dir / "levels/Boss1/Boss.asset.json",
        R"({"$type": "Game.Scripts.Runtime.SceneHandles.BossMarker", "_handle": {"asset": "levels/Boss1"}})");
    ::Engine::Testing::WriteFile(dir / "levels/Plain.asset.json",
                                 R"({"$type": "Tarnwick.SceneManagement.Runtime.SceneHandle"})");

    // The handle and its marker refer to each other by asset path, so loading the handle has to
    // bring in the marker as well.
    auto boss = ::Engine::RefCast<SceneHandle>(::Engine::AssetDatabase::Load("levels/Boss1"));
    auto plain = ::Engine::RefCast<SceneHandle>(::Engine::AssetDatabase::Load("levels/Plain"));
    // Stops the test here if either load or cast failed, before the refs are used.
    ASSERT_TRUE(boss && plain);
    ::Engine::Ref<BossMarker> marker;
    ASSERT_TRUE(boss->TryGetProperty(marker));
    // The marker's "_handle" must lead back to the very object that was loaded, not to a second
    // copy.
    EXPECT_EQ(marker->Handle(), boss);
    std::vector<::Engine::Ref<BossMarker>> markers;
    // For a handle without properties the list form returns false and leaves the list empty.
    EXPECT_FALSE(plain->TryGetProperties(markers));
    EXPECT_TRUE(markers.empty());
}

}  // namespace
}  // namespace Game::Scripts::Runtime::SceneHandles
