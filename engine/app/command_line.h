#pragma once
// The game's command line: options of a headless or real-time run.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/debug.h"

namespace Engine {

struct AppOptions {
    std::string contentDir = "content";
    std::string dataDir;  // empty: the default data directory
    std::optional<int> frames;
    std::optional<double> seconds;
    double dt = 1.0 / 60.0;
    bool realtime = false;
    std::optional<int> seed;
    // --shuffle-run-on-load: start-up entries run in a seeded random order within each phase;
    // without a given seed the game picks one (and prints it).
    bool shuffleRunOnLoad = false;
    std::optional<std::uint32_t> shuffleRunOnLoadSeed;
    int screenWidth = 0;  // 0: the device profile's own size
    int screenHeight = 0;
    std::string inputFile;
    LogType logLevel = LogType::Log;
    bool help = false;

    // Frames the run lasts: --frames, or --seconds rounded up to whole frames; nullopt runs until quit.
    std::optional<int> FramesToRun() const;
};

struct ParsedCommandLine {
    AppOptions options;
    std::string error;  // empty when the line is valid
    bool ok() const { return error.empty(); }
};

// Parses the arguments after the program name. Options take "--name value" or "--name=value"
// (--shuffle-run-on-load only "=SEED", its value being optional); unknown options, missing or
// malformed values, repeats and --frames with --seconds are errors.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();

}  // namespace Engine
