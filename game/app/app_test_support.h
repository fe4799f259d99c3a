#pragma once
// Test support for runs of the whole game: the source folder (TW_SOURCE_DIR, else the working
// folder), options for the bundled content, and one run from a clean start (statics reset, the
// game's libraries registered) that collects the output, the summary and every logged message.
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>

#include "engine/app/app_runner.h"
#include "engine/app/command_line.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "game/app/game_libraries.h"

namespace Game::Scripts::Runtime::Testing {

inline std::string SourceDir() {
    const char* dir = std::getenv("TW_SOURCE_DIR");
    return dir ? dir : ".";
}

// The bundled content, saving into dataDir, for that many frames, with a fixed seed so that runs repeat.
inline Engine::AppOptions BundledOptions(const std::string& dataDir, int frames,
                                         const std::string& inputFile = "") {
    Engine::AppOptions options;
    options.contentDir = SourceDir() + "/content";
    options.dataDir = dataDir;
    options.frames = frames;
    options.inputFile = inputFile;
    options.seed = 7;
    return options;
}

struct GameRun {
    int code = 0;
    std::string out, err;
    Engine::RunSummary summary;
    std::string log;  // every logged message, one per line
};

// `prepare` runs after the registration, before the run: probes, start-up entries, runner hooks.
inline GameRun RunBundled(const Engine::AppOptions& options,
                          const std::function<void(Engine::AppRunner&)>& prepare = {}) {
    Engine::Statics::ResetAll();
    RegisterGameLibraries();
    Engine::AppRunner runner(options);
    if (prepare) prepare(runner);
    GameRun run;
    std::ostringstream out, err;
    run.code = runner.Run(out, err);
    run.out = out.str();
    run.err = err.str();
    run.summary = runner.Summary();
    for (const auto& entry : Engine::Debug::Captured()) run.log += entry.message + "\n";
    return run;
}

}  // namespace Game::Scripts::Runtime::Testing
