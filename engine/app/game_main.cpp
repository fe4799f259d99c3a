/*
 * Turns the process arguments into one application run and its exit code: 2 for a bad command
 * line, 0 for the help text, otherwise what AppRunner returns. Signal handlers only set a flag,
 * which the runner polls between frames, so the quit sequence runs in normal code.
 */
#include "engine/app/game_main.h"

#include <csignal>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "engine/app/app_runner.h"
#include "engine/app/command_line.h"
#include "engine/core/base/main_thread.h"
#include "engine/core/run_on_load.h"

namespace Engine {
namespace {
// A type that a signal handler may write to. Nothing clears it, so a stop request stays in force
// for the rest of the process.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) {
    g_stop = 1;
}
}  // namespace

int RunGameMain(int argc, char** argv, const std::function<void()>& registerLibraries) {
    MainThreadId::MarkMainThread();
    std::vector<std::string> args(argv + 1, argv + argc);
    ParsedCommandLine parsed = ParseCommandLine(args);
    if (!parsed.ok()) {
        std::cerr << "game: " << parsed.error << "\n" << UsageText();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << UsageText();
        return 0;
    }
    if (parsed.options.shuffleRunOnLoad) {
        std::uint32_t seed = parsed.options.shuffleRunOnLoadSeed.value_or(std::random_device{}());
        RunOnLoad::SetShuffleSeed(seed);
        // The seed replays an order that showed a fault: --shuffle-run-on-load=SEED.
        std::cout << "[boot] start-up entries shuffled with seed " << seed << std::endl;
    }
    if (registerLibraries) registerLibraries();
    // Interrupts end the run through the normal quit sequence, so settings are saved.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    AppRunner runner(parsed.options);
    runner.stopRequested = [] { return g_stop != 0; };
    return runner.Run(std::cout, std::cerr);
}

}  // namespace Engine
