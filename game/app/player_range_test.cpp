// The bundled player on the rope range, driven only by an input script: the path a finger takes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/app/app_runner.h"
#include "engine/assets/asset_database.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/test_temp_dir.h"
#include "game/app/app_test_support.h"
#include "game/app/game_libraries.h"
#include "game/items/items.h"
#include "game/weapons/gun_component.h"
#include "game/weapons/magnet_behaviour.h"
#include "game/weapons/player.h"
#include "game/weapons/player_camera.h"
#include "game/weapons/player_weapon_controller.h"
#include "studio/scene-management/world_graph_project_settings.h"

namespace Game::Scripts::Runtime {
namespace {

// Calls onChange every frame.
class FrameWatch : public Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(FrameWatch, Engine::ScriptBehaviour, "Tests.FrameWatch", "Tests")

public:
    void Update() override {
        // The handler is assigned after AddComponent returns, so an Update without one has to be
        // harmless.
        if (onChange) onChange();
    }
    std::function<void()> onChange;
};

// What one Play measured. The fields are filled by callbacks while the game runs, and a value of
// -1 means that the measurement was never taken, which a plain 0 could not tell apart from a real
// result.
struct RangeRun {
    int code = 0;
    Engine::RunSummary summary;
    std::string log;
    int shots = 0;
    int ropesAtEnd = -1;
    // startGap is taken when a rope joins two rigidbodies; endGap is overwritten on each poll, so
    // it ends as the last distance seen.
    float startGap = 0, endGap = 0;
    std::string equippedHand;
    float cameraOffPivot = -1;  // distance of the main camera from the player's camera pivot
    int bodyVertices = -1;      // of the mesh the player's skin put on its body
    int magnetFramesShown = 0;  // textures shown in turn on the lines of magnet ropes
};

// Crates at x = -2 and 2, 10 units in front of the camera, on a 1080 x 1920 screen.
// equip, when given, runs once on the player's weapon controller as soon as the player exists.
RangeRun Play(const std::string& dataDir, const std::string& script, int frames,
              std::function<void(Weapons::PlayerWeaponController&)> equip = {}) {
    // Lives until Play returns, so the script file is there for the whole run.
    Engine::Testing::TempDir scriptDir;
    const std::string scriptPath = scriptDir.path() + "/aim.txt";
    // The unnamed stream closes at the end of this statement, so the script is fully written
    // before the game opens it.
    std::ofstream(scriptPath) << script;
    Engine::AppOptions options = Testing::BundledOptions(dataDir, frames, scriptPath);
    options.screenWidth = 1080;
    options.screenHeight = 1920;
    RangeRun run;
    // Shared by the callbacks below: the connection handler stores the two bodies, and the poll in
    // stopRequested measures between them.
    Engine::Ref<Engine::Rigidbody> first, second;
    Testing::GameRun game = Testing::RunBundled(options, [&](Engine::AppRunner& runner) {
        // The range alone: the world graph's levels stay unloaded.
        runner.loadFirstScene = [] {
            if (auto settings = Tarnwick::SceneManagement::Runtime::WorldGraphProjectSettings::Get())
                settings->set_ExecuteInitSequence(false);
            Engine::SceneManager::LoadScene("scenes/RopeRange");
        };
        Weapons::GunComponent::sShooted().Add([&run] { ++run.shots; });
        Ropes::Rope::ConnectionMade().Add(
            [&](Ropes::Rope&, const std::shared_ptr<Ropes::RopeConnection>& connection) {
                // Only a finite connection with a rigidbody at both ends gives a starting gap. The
                // bodies are kept for endGap.
                if (!connection->IsFinite()) return;
                first = connection->A().OriginalPoint.Rigidbody;
                second = connection->B().OriginalPoint.Rigidbody;
                if (first && second) run.startGap = (first->position() - second->position()).magnitude();
            });
        Ropes::Rope::ConnectionMade().Add(
            [&](Ropes::Rope& rope, const std::shared_ptr<Ropes::RopeConnection>&) {
                // The cast comes back empty for a rope with any other behaviour, so ordinary ropes
                // get no watcher.
                if (auto magnet = Engine::RefCast<Weapons::MagnetBehaviour>(rope.CustomBehaviour())) {
                    // Held on the heap because the watcher goes on using it after this handler has
                    // returned. Each magnet rope gets its own, so two ropes do not disturb each
                    // other's count.
                    auto last = std::make_shared<const Engine::Texture2D*>(nullptr);
                    magnet->gameObject()->AddComponent<FrameWatch>()->onChange = [&run, magnet, last] {
                        if (!magnet || !magnet->Line()) return;
                        Engine::MaterialPropertyBlock block;
                        magnet->Line()->GetPropertyBlock(block);
                        const Engine::Texture2D* shown =
                            block.GetTexture(Engine::Shader::PropertyToID("_MainTex")).Get();
                        // Counts changes, not distinct textures: A, A, B, A adds 3. A frame with
                        // no texture adds nothing but clears the last one, so the next texture
                        // counts again.
                        if (shown && shown != *last) ++run.magnetFramesShown;
                        *last = shown;
                    };
                }
            });
        // Used as a regular probe rather than to stop anything: every path returns false, so the
        // run's length is left to the frame count in the options.
        runner.stopRequested = [&] {
            if (equip) {
                if (auto player = Weapons::Player::Instance().GetValue();
                    player && player->WeaponController()) {
                    equip(*player->WeaponController());
                    // Emptied after the call so that the weapon is set once and not again on each
                    // later poll.
                    equip = {};
                }
            }
            if (first && second) run.endGap = (first->position() - second->position()).magnitude();
            // These readings overwrite the earlier ones, so the result holds the last state in
            // which the player, its camera pivot and its controller could be found.
            if (auto player = Weapons::Player::Instance().GetValue()) {
                auto controller = player->WeaponController();
                auto view = player->GetComponent<Weapons::PlayerCamera>();
                auto main = Engine::Camera::main();
                if (view && view->Follow() && main) {
                    run.cameraOffPivot =
                        (main->transform()->position() - view->Follow()->position()).magnitude();
                }
                if (auto filter = player->GetComponentInChildren<Engine::MeshFilter>();
                    filter && filter->sharedMesh())
                    run.bodyVertices = filter->sharedMesh()->vertexCount();
                // Without a controller the rope count and hand keep the values of an earlier poll.
                if (!controller) return false;
                run.ropesAtEnd = controller->ActiveRopeCount();
                if (controller->CurrentHand())
                    run.equippedHand = controller->CurrentHand()->ItemSource()->GUID();
            }
            return false;
        };
    });
    // Undoes the switch made in loadFirstScene, so that later runs in this process get their init
    // sequence back.
    if (auto settings = Tarnwick::SceneManagement::Runtime::WorldGraphProjectSettings::Get())
        settings->set_ExecuteInitSequence(true);
    run.code = game.code;
    run.summary = game.summary;
    run.log = game.log;
    return run;
}

// The touch points lie 332 pixels either side of the screen's centre column, 540 - 332 = 208 and
// 540 + 332 = 872, at half height, 960, to match crates at x = -2 and 2. The first touch starts
// off the crate and is dragged onto it, so the shot must go where the finger is released. The
// third release must leave the shot count at 2.
TEST(PlayerRangeTest, TouchDragReleaseAimsAndTwoShotsRopeTheCratesTogether) {
    Engine::Testing::TempDir data;
    const std::string script =
        "# first shot: touch, drag onto the left crate, release\n"
        "10 down 300 900\n"
        "12 move 208 960\n"
        "14 up 208 960\n"
        "# second shot on the right crate\n"
        "20 down 872 960\n"
        "22 up 872 960\n"
        "# a release over empty sky does nothing\n"
        "30 down 540 1800\n"
        "32 up 540 1800\n";
    RangeRun run = Play(data.path(), script, 240);
    ASSERT_EQ(run.code, 0) << run.log;
    EXPECT_EQ(run.summary.errors, 0) << run.log;
    EXPECT_EQ(run.shots, 2) << run.log;
    // Two shots make one rope, as each shot supplies one of its ends.
    EXPECT_EQ(run.ropesAtEnd, 1);
    // The crates start about 4 units apart, so 3 leaves room for some movement before the rope is
    // complete. The rope must then close the gap by more than 0.5.
    EXPECT_GT(run.startGap, 3.0f);
    EXPECT_LT(run.endGap, run.startGap - 0.5f) << "the completed rope pulls the crates together";
    EXPECT_EQ(run.equippedHand, "hand.default");
    EXPECT_NEAR(run.cameraOffPivot, 0.0f, 1e-3f) << "the level camera follows the player's pivot";
    EXPECT_EQ(run.bodyVertices, 8) << "the player's default skin dressed its body";
}

TEST(PlayerRangeTest, TheBundledMagnetGunsRopesAnimateTheirLines) {
    Engine::Testing::TempDir data;
    const std::string script =
        "10 down 208 960\n"
        "12 up 208 960\n"
        "20 down 872 960\n"
        "22 up 872 960\n";
    // The callback swaps the weapon on the first poll that finds a player with a controller, so
    // that the shots scripted from frame 10 on come from the magnet gun.
    RangeRun run = Play(data.path(), script, 120, [](Weapons::PlayerWeaponController& controller) {
        controller.SetWeapon(
            Engine::RefCast<Items::WeaponItem>(Engine::AssetDatabase::Load("items/MagnetGun")));
    });
    ASSERT_EQ(run.code, 0) << run.log;
    EXPECT_EQ(run.summary.errors, 0) << run.log;
    EXPECT_EQ(run.shots, 2) << run.log;
    // The first texture seen already counts as 1, so a line that never changes its texture fails
    // here.
    EXPECT_GT(run.magnetFramesShown, 1) << "the line's texture flips between the frames";
}

}  // namespace
}  // namespace Game::Scripts::Runtime
