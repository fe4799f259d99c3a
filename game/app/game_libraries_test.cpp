#include "game/app/game_libraries.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "engine/app/app_runner.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/storage/test_temp_dir.h"
#include "publisher-sdk/core/quenlo.h"

namespace Game::Scripts::Runtime {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

std::string SourceDir() {
    const char* dir = std::getenv("TW_SOURCE_DIR");
    return dir ? dir : ".";
}

struct Boot {
    std::string out, err;
    Engine::RunSummary summary;
    std::string log;  // every logged message, one per line
    bool sdkInitialized = false;
};

Boot RunGame(const std::string& dataDir, int frames) {
    Engine::Statics::ResetAll();
    RegisterGameLibraries();
    Engine::AppOptions options;
    options.contentDir = SourceDir() + "/content";
    options.dataDir = dataDir;
    options.frames = frames;
    Engine::AppRunner runner(options);
    bool sdkInitialized = false;
    QuenloSDK::Module::Core::Quenlo::OnInitialized().Add([&sdkInitialized] { sdkInitialized = true; });
    std::ostringstream out, err;
    int code = runner.Run(out, err);
    EXPECT_EQ(code, 0) << err.str();
    std::string log;
    for (const auto& entry : Engine::Debug::Captured()) log += entry.message + "\n";
    return {out.str(), err.str(), runner.Summary(), log, sdkInitialized};
}

// The bundled content boots cleanly, and its saves carry over to the next run.
TEST(GameLibrariesTest, BundledContentBootsAndKeepsItsSavesAcrossRuns) {
    Engine::Testing::TempDir data;
    Boot first = RunGame(data.path(), 30);
    EXPECT_EQ(first.summary.errors, 0) << first.log;
    EXPECT_EQ(first.summary.warnings, 0) << first.log;
    EXPECT_THAT(first.log, HasSubstr("models WITH DEFAULT VALUE"));
    EXPECT_TRUE(first.sdkInitialized) << "the first scene's bootstrap starts the publisher SDK";
    EXPECT_TRUE(std::filesystem::exists(data / "saves/save/models.save"));
    EXPECT_TRUE(std::filesystem::exists(data / "saves/save/STATIC_CONTAINER.save"));

    Boot second = RunGame(data.path(), 1);
    EXPECT_EQ(second.summary.errors, 0) << second.log;
    EXPECT_THAT(second.log, HasSubstr("is loaded"));
    EXPECT_THAT(second.log, Not(HasSubstr("WITH DEFAULT VALUE")));
}

}  // namespace
}  // namespace Game::Scripts::Runtime
