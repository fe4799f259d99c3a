// The bundled demo: the world graph's first level played headless by the bundled input script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/app_runner.h"
#include "engine/assets/asset_database.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/run_on_load.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/storage/test_temp_dir.h"
#include "game/app/app_test_support.h"
#include "game/app/game_libraries.h"
#include "game/characters/active_ragdoll.h"
#include "game/characters/damagable_character.h"
#include "game/characters/rig_controller.h"
#include "game/level/cage.h"
#include "game/level/enemy.h"
#include "game/level/hostage.h"
#include "game/level/level_section.h"
#include "game/level/sections_manager.h"
#include "game/models/scene_manager_model_interface.h"
#include "studio/scene-management/world_graph_manager.h"

namespace Game::Scripts::Runtime {
namespace {

using Testing::SourceDir;

// What a test needs from one finished run. The out field joins the normal and the error output, so
// one string explains a failed exit code.
struct DemoRun {
    int code = 0;
    Engine::RunSummary summary;
    std::string log;
    std::string out;
};

// Runs the bundled game once on a portrait screen. The optional callback is registered from
// RunBundled's prepare step, thus after the statics are reset and the libraries registered, and it
// fires once the first scene has loaded.
DemoRun Play(const std::string& dataDir, const std::string& input, int frames,
             std::function<void()> afterFirstScene = {}) {
    Engine::AppOptions options = Testing::BundledOptions(dataDir, frames, input);
    options.screenWidth = 1080;
    options.screenHeight = 1920;
    Testing::GameRun game = Testing::RunBundled(options, [&](Engine::AppRunner&) {
        if (afterFirstScene)
            Engine::RunOnLoad::Register(Engine::RunOnLoadPhase::AfterFirstSceneLoad, "probe",
                                        afterFirstScene);
    });
    return {game.code, game.summary, game.log, game.out + game.err};
}

// Returns the last log line that starts with "[level]", or an empty string if there is none.
// Calling rfind with position 0 tests only the start of the line, so the same text further along
// does not match.
std::string OutcomeOf(const DemoRun& run) {
    std::istringstream lines(run.log);
    std::string line, found;
    while (std::getline(lines, line))
        if (line.rfind("[level]", 0) == 0) found = line;
    return found;
}

// Collects what the boot scene's theme processor placed at the level's decoration anchor once the
// level loaded.
void WatchThemedDecor(std::vector<std::string>& shown) {
    // The handler keeps a reference to the vector, which must therefore outlive the run. It
    // appends on each level load, so a run that loaded two levels would list the decorations of
    // both.
    Tarnwick::SceneManagement::Runtime::WorldGraphManager::Level().AfterLoad().Add(
        [&shown](auto&&, auto&&, Engine::Scene scene) {
            // Looks only at direct children of root objects named "DecorAnchor" and skips inactive
            // ones, so a decoration that is present but switched off is not reported.
            for (const auto& root : scene.GetRootGameObjects())
                if (root->name() == "DecorAnchor")
                    for (int i = 0; i < root->transform()->childCount(); ++i)
                        if (auto child = root->transform()->GetChild(i)->gameObject(); child->activeSelf())
                            shown.push_back(child->name());
        });
}

// Each level also shows the decoration of its theme: a lamp for the first, a banner for the second.
TEST(DemoLevelTest, TheScriptWinsTheFirstLevelAndASecondRunContinuesWithTheNext) {
    // Both runs save into this folder, which is how the second one knows the first level is done.
    // The totals show it: 55 earned and then 30 gives money 85, and the one key from the first run
    // is still there with none added.
    Engine::Testing::TempDir data;
    const std::string script = SourceDir() + "/content/input/Level_01.txt";
    // The scene-manager model's level events, as a view of the model sees them.
    using Tarnwick::MVVM::Runtime::SceneManagerModelInterface;
    // Declared outside the callback, since the view has to stay alive after the callback returns
    // to receive the level's events during the rest of the run.
    std::unique_ptr<SceneManagerModelInterface> view;
    std::vector<std::string> modelEvents, firstDecor, secondDecor;
    DemoRun first = Play(data.path(), script, 1500, [&] {
        WatchThemedDecor(firstDecor);
        // The model is loaded inside the callback because Play resets the engine's statics at its
        // start, and content is available only after that.
        view =
            std::make_unique<SceneManagerModelInterface>(Engine::RefCast<Tarnwick::MVVM::Runtime::DataModel>(
                Engine::AssetDatabase::Load("models/SceneManagerModel")));
        view->AfterLevelLoaded.Invoked().Add([&] { modelEvents.push_back("afterLoad"); });
        view->BeforeLevelCompletion.Invoked().Add([&] { modelEvents.push_back("beforeCompletion"); });
        view->AfterLevelCompletion.Invoked().Add([&] { modelEvents.push_back("afterCompletion"); });
    });
    // Dropped before the second run, so the view does not live on through that run's reset of the
    // statics.
    view.reset();
    ASSERT_EQ(first.code, 0) << first.out;
    EXPECT_EQ(modelEvents, (std::vector<std::string>{"afterLoad", "beforeCompletion", "afterCompletion"}))
        << "the boot scene's dispatcher binds the model to the world graph's level workflow";
    EXPECT_EQ(first.summary.errors, 0) << first.log;
    EXPECT_EQ(OutcomeOf(first),
              "[level] level 1 won: kills 3, currency earned 55 (money 55), keys 1 (keys 1)")
        << first.log;
    // 1500 is the frame limit given to Play, so a lower count means that the game ended by itself.
    EXPECT_LT(first.summary.frames, 1500) << "the level's end quits the run";
    EXPECT_EQ(firstDecor, std::vector<std::string>{"Lamp(Clone)"});

    // The same input script is played again; only the saved progress makes this run a different
    // level.
    DemoRun second = Play(data.path(), script, 1500, [&] { WatchThemedDecor(secondDecor); });
    ASSERT_EQ(second.code, 0) << second.out;
    EXPECT_EQ(second.summary.errors, 0) << second.log;
    EXPECT_EQ(OutcomeOf(second),
              "[level] level 2 won: kills 3, currency earned 30 (money 85), keys 0 (keys 1)")
        << second.log;
    EXPECT_EQ(secondDecor, std::vector<std::string>{"Banner(Clone)"});
}

}  // namespace
}  // namespace Game::Scripts::Runtime
