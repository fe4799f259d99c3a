// The bundled boss, shield bearer and glider rider in their range, played through the game's own
// runner: the section wakes them, the player fights back through pointer input only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "engine/app/app_runner.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/test_temp_dir.h"
#include "engine/ui/canvas_group.h"
#include "game/app/game_libraries.h"
#include "game/characters/active_ragdoll.h"
#include "game/characters/rig_controller.h"
#include "game/enemies/boss.h"
#include "game/enemies/character_feedbacks.h"
#include "game/enemies/level_object_ab_selector.h"
#include "game/enemies/rider_controllers.h"
#include "game/weapons/glider.h"
#include "game/weapons/grenade.h"
#include "game/weapons/player.h"
#include "studio/scene-management/world_graph_project_settings.h"

namespace Game::Scripts::Runtime {
namespace {

using Engine::Ref;
using Engine::Vector3;

std::string SourceDir() {
    const char* dir = std::getenv("TW_SOURCE_DIR");
    return dir ? dir : ".";
}

// What the range looked like, sampled once per frame.
struct RangeRun {
    // Start values mark what was not seen yet: -1 for a distance, frame or alpha never sampled,
    // and 1e9 so that the first real distance is smaller. Fields ending in AtEnd are overwritten
    // on each frame, so they hold the last sample.
    int code = 0;
    int errors = 0;
    std::string log;
    bool bossTaunted = false;
    float bossStartDistance = -1, bossClosest = 1e9f;
    int playerDiedAtFrame = -1;
    int grenadesThrown = 0;
    bool riderOnGliderAtStart = false, riderStillOnGlider = false, riderOnGliderAfterFirstShot = false;
    bool gliderKinematicAtEnd = true;
    int gliderFiniteRopes = 0;
    bool extraGuardShown = false;
    float gliderTopSpeed = 0;
    bool bossAngryAtStart = false;
    float healthBarAlphaAtStart = -1;
    bool shieldOnAfterFirstShot = false, shieldOnAtEnd = true, shieldDetached = false;
    bool bodyCollidersOffWhileShielded = false;
};

// Frame -> what a finger does then.
using Script = std::map<int, std::function<void()>>;

// Builds its own runner, loads the range scene directly and uses the stopRequested hook as a probe
// that acts and samples as the game runs. The script maker receives the result by reference, so a
// scripted step can also read or write samples.
RangeRun Play(int frames, const std::function<Script(RangeRun&)>& makeScript) {
    Engine::Statics::ResetAll();
    RegisterGameLibraries();
    Engine::Testing::TempDir data;
    Engine::AppOptions options;
    options.contentDir = SourceDir() + "/content";
    options.dataDir = data.path();
    options.frames = frames;
    options.seed = 7;
    options.screenWidth = 1080;
    options.screenHeight = 1920;
    Engine::AppRunner runner(options);
    // Replaces the normal start: the world graph's init sequence is switched off before EnemyRange
    // is loaded as the first scene.
    runner.loadFirstScene = [] {
        if (auto settings = Tarnwick::SceneManagement::Runtime::WorldGraphProjectSettings::Get())
            settings->set_ExecuteInitSequence(false);
        Engine::SceneManager::LoadScene("scenes/EnemyRange");
    };
    RangeRun run;
    Script script = makeScript(run);
    int frame = 0;
    runner.stopRequested = [&] {
        ++frame;
        // Counting starts at 1, and the scripted step runs before this frame's sampling. A step at
        // frame 60 therefore reads values gathered up to frame 59.
        if (auto step = script.find(frame); step != script.end()) step->second();
        auto player = Weapons::Player::Instance().GetValue();
        for (const auto& boss : Engine::Object::FindObjectsOfType<Characters::Boss>()) {
            if (boss->Taunting()) run.bossTaunted = true;
            if (!player) continue;
            const float d = (boss->transform()->position() - player->transform()->position()).magnitude();
            // Set on the first frame that has both a boss and a player, and left alone afterwards.
            if (run.bossStartDistance < 0) run.bossStartDistance = d;
            run.bossClosest = std::min(run.bossClosest, d);
        }
        if (player && player->Dead() && run.playerDiedAtFrame < 0) run.playerDiedAtFrame = frame;
        for (const auto& thrower : Engine::Object::FindObjectsOfType<Weapons::GrenadeThrower>())
            run.grenadesThrown = std::max(run.grenadesThrown, thrower->ActiveGrenadeCount());
        for (const auto& rider : Engine::Object::FindObjectsOfType<Characters::GliderCharacterController>()) {
            if (frame == 5) run.riderOnGliderAtStart = rider->OnGlider();
            run.riderStillOnGlider = rider->OnGlider();
            if (frame == 60) run.riderOnGliderAfterFirstShot = rider->OnGlider();
        }
        for (const auto& shield :
             Engine::Object::FindObjectsOfType<Characters::ShieldCharacterController>()) {
            run.shieldOnAtEnd = shield->ShieldActive();
            if (frame == 20) {
                // The flag becomes true only if not one of the rig's colliders is enabled at frame
                // 20.
                bool anyOn = false;
                for (const auto& c : shield->Ragdoll()->PhysicsRig()->Colliders())
                    anyOn = anyOn || c->enabled();
                run.bodyCollidersOffWhileShielded = !anyOn;
            }
        }
        for (const auto& glider : Engine::Object::FindObjectsOfType<Weapons::Glider>()) {
            // Subscribes on a single frame, so each connection is counted once and not once per
            // frame.
            if (frame == 5)
                glider->RopeConntected.Add(
                    [&run](const std::shared_ptr<Ropes::RopeConnection>&) { ++run.gliderFiniteRopes; });
            run.gliderTopSpeed = std::max(run.gliderTopSpeed, glider->Speed());
            run.gliderKinematicAtEnd = glider->GetComponent<Engine::Rigidbody>()->isKinematic();
        }
        if (frame == 20) {
            for (const auto& emotes : Engine::Object::FindObjectsOfType<Characters::CharacterEmotes>())
                run.bossAngryAtStart = emotes->ActiveEmote() && emotes->ActiveEmote()->name() == "Angry";
            for (const auto& bar : Engine::Object::FindObjectsOfType<Engine::CanvasGroup>())
                run.healthBarAlphaAtStart = bar->alpha();
        }
        for (const auto& selector : Engine::Object::FindObjectsOfType<Characters::LevelObjectAbSelector>())
            run.extraGuardShown = selector->transform()->GetChild(0)->gameObject()->activeSelf();
        // Once true it stays true, so a shield that came off at any time is remembered.
        for (const auto& e : Engine::Object::FindObjectsOfType<Weapons::DetachableEquipment>())
            run.shieldDetached = run.shieldDetached || e->IsDetached();
        // Never asks for a stop, so the frame limit or the game itself ends the run.
        return false;
    };
    std::ostringstream out, err;
    run.code = runner.Run(out, err);
    run.errors = runner.Summary().errors;
    // Undoes the switch made in loadFirstScene, so that the init sequence does not stay off for
    // later users of the same settings object.
    if (auto settings = Tarnwick::SceneManagement::Runtime::WorldGraphProjectSettings::Get())
        settings->set_ExecuteInitSequence(true);
    for (const auto& entry : Engine::Debug::Captured()) run.log += entry.message + "\n";
    return run;
}

// Needs a main camera, so it can be called only from steps that run while the scene is up.
Engine::Vector2 ScreenPoint(Vector3 world) {
    const Vector3 p = Engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
}

// Touch, drag onto the point, release there: three frames of a finger.
void Shot(Script& script, int frame, const std::function<Vector3()>& target) {
    // Starts 30 pixels left of and 10 above or below the target, so the later move is a real drag.
    // The target is a function asked anew at each step, which lets the shot follow a moving
    // object. A shot at frame 30 presses at 30, moves at 32 and lifts at 34.
    script[frame] = [target] {
        Engine::Input::PointerDown(ScreenPoint(target()) + Engine::Vector2(-30, 10));
    };
    script[frame + 2] = [target] { Engine::Input::PointerMove(ScreenPoint(target())); };
    script[frame + 4] = [target] { Engine::Input::PointerUp(ScreenPoint(target())); };
}

// Aims slightly below the origin of the first glider found, or at the world origin if there is
// none.
Vector3 GliderPosition() {
    for (const auto& glider : Engine::Object::FindObjectsOfType<Weapons::Glider>())
        return glider->transform()->position() - Vector3(0, 0.05f, 0);
    return {};
}

// Uses the first shield found and falls back to the world origin, as GliderPosition does.
Vector3 ShieldPosition() {
    for (const auto& shield : Engine::Object::FindObjectsOfType<Weapons::ShieldEquipment>())
        return shield->transform()->position();
    return {};
}

// The script is empty, so the player never acts and what happens in these 600 frames comes from
// the enemies and the section that wakes them.
TEST(EnemyRangeTest, WokenByTheSectionTheBossTauntsWalksUpAndKillsTheRiderThrowsAndTheShieldHolds) {
    RangeRun run = Play(600, [](RangeRun&) { return Script{}; });
    ASSERT_EQ(run.code, 0) << run.log;
    EXPECT_EQ(run.errors, 0) << run.log;
    // This text in the log would point to content naming a field that its type does not have.
    EXPECT_EQ(run.log.find("no serialized field"), std::string::npos) << run.log;
    EXPECT_TRUE(run.bossTaunted) << run.log;
    EXPECT_GT(run.bossStartDistance, 10.0f);
    EXPECT_LT(run.bossClosest, 2.0f) << "the boss walked up to the player";
    EXPECT_GT(run.playerDiedAtFrame, 0) << "and struck it down";
    EXPECT_TRUE(run.riderOnGliderAtStart);
    EXPECT_TRUE(run.extraGuardShown) << "its remote parameters show it from level 0 on";
    EXPECT_GT(run.gliderTopSpeed, 0.0f) << "the section woke the glider";
    EXPECT_GT(run.grenadesThrown, 0) << "the rider threw at the player from its glider";
    EXPECT_TRUE(run.bodyCollidersOffWhileShielded);
    EXPECT_TRUE(run.bossAngryAtStart);
    EXPECT_EQ(run.healthBarAlphaAtStart, 0.0f) << "the shield bearer's bar waits for a health change";
    EXPECT_TRUE(run.shieldOnAtEnd);
    EXPECT_FALSE(run.shieldDetached);
}

// The first shot takes frames 30 to 34 and the shield is looked at on frame 60. The second takes
// 70 to 74, which leaves 66 of the 140 frames for the shield to come off.
TEST(EnemyRangeTest, ARopeFromTheGunDoesNotTearTheShieldOffTheSecondShotThatMakesItFiniteDoes) {
    RangeRun run = Play(140, [](RangeRun& r) {
        Script script;
        Shot(script, 30, ShieldPosition);
        script[60] = [&r] { r.shieldOnAfterFirstShot = !r.shieldDetached; };
        Shot(script, 70,
             [] { return ShieldPosition() + Vector3(-1.5f, -1.0f, -1.0f); });  // the ground beside it
        return script;
    });
    ASSERT_EQ(run.code, 0) << run.log;
    EXPECT_TRUE(run.shieldOnAfterFirstShot) << run.log;
    EXPECT_TRUE(run.shieldDetached) << run.log;
    EXPECT_FALSE(run.shieldOnAtEnd) << "the bearer is hittable again";
}

// Uses the same timing as the shield test, with the rider sampled on frame 60 between the two
// shots.
TEST(EnemyRangeTest, TheRiderStaysOnItsGliderUnderARopeFromTheGunAndDropsWhenTheRopeJoinsTwoShotPoints) {
    RangeRun run = Play(140, [](RangeRun&) {
        Script script;
        Shot(script, 30, GliderPosition);
        // Reads the glider's x at each step of the shot, while height 0 and depth 8 stay fixed, so
        // the second end lands on the ground under wherever the glider has flown.
        Shot(script, 70, [] { return Vector3(GliderPosition().x, 0.0f, 8.0f); });  // the ground below
        return script;
    });
    ASSERT_EQ(run.code, 0) << run.log;
    EXPECT_TRUE(run.riderOnGliderAfterFirstShot) << run.log;
    EXPECT_EQ(run.gliderFiniteRopes, 1) << "the first shot hit the glider, the second made the rope finite";
    EXPECT_FALSE(run.riderStillOnGlider) << run.log;
    // The field starts as true, so this passes only if a glider was found and had stopped being
    // kinematic by the last sample.
    EXPECT_FALSE(run.gliderKinematicAtEnd) << "the glider falls free";
}

}  // namespace
}  // namespace Game::Scripts::Runtime
