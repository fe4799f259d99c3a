// The bundled demo: the world graph's first level played headless by the bundled input script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/app/app_runner.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/storage/test_temp_dir.h"
#include "game/app/game_libraries.h"
#include "game/characters/active_ragdoll.h"
#include "game/characters/damagable_character.h"
#include "game/characters/rig_controller.h"
#include "game/level/cage.h"
#include "game/level/enemy.h"
#include "game/level/hostage.h"
#include "game/level/level_section.h"
#include "game/level/sections_manager.h"

namespace Game::Scripts::Runtime {
namespace {

std::string SourceDir() {
    const char* dir = std::getenv("TW_SOURCE_DIR");
    return dir ? dir : ".";
}

struct DemoRun {
    int code = 0;
    Engine::RunSummary summary;
    std::string log;
    std::string out;
};

DemoRun Play(const std::string& dataDir, const std::string& input, int frames) {
    Engine::Statics::ResetAll();
    RegisterGameLibraries();
    Engine::AppOptions options;
    options.contentDir = SourceDir() + "/content";
    options.dataDir = dataDir;
    options.frames = frames;
    options.screenWidth = 1080;
    options.screenHeight = 1920;
    options.inputFile = input;
    Engine::AppRunner runner(options);
    DemoRun run;
    std::ostringstream out, err;
    run.code = runner.Run(out, err);
    run.summary = runner.Summary();
    run.out = out.str() + err.str();
    for (const auto& entry : Engine::Debug::Captured()) run.log += entry.message + "\n";
    return run;
}

std::string OutcomeOf(const DemoRun& run) {
    std::istringstream lines(run.log);
    std::string line, found;
    while (std::getline(lines, line))
        if (line.rfind("[level]", 0) == 0) found = line;
    return found;
}

TEST(DemoLevelTest, TheScriptWinsTheFirstLevelAndASecondRunContinuesWithTheNext) {
    Engine::Testing::TempDir data;
    const std::string script = SourceDir() + "/content/input/Level_01.txt";
    DemoRun first = Play(data.path(), script, 1500);
    ASSERT_EQ(first.code, 0) << first.out;
    EXPECT_EQ(first.summary.errors, 0) << first.log;
    EXPECT_EQ(OutcomeOf(first),
              "[level] level 1 won: kills 3, currency earned 55 (money 55), keys 1 (keys 1)")
        << first.log;
    EXPECT_LT(first.summary.frames, 1500) << "the level's end quits the run";

    DemoRun second = Play(data.path(), script, 1500);
    ASSERT_EQ(second.code, 0) << second.out;
    EXPECT_EQ(second.summary.errors, 0) << second.log;
    EXPECT_EQ(OutcomeOf(second),
              "[level] level 2 won: kills 3, currency earned 30 (money 85), keys 0 (keys 1)")
        << second.log;
}

}  // namespace
}  // namespace Game::Scripts::Runtime
