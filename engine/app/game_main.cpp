#include "engine/app/game_main.h"

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "engine/app/app_runner.h"
#include "engine/app/command_line.h"
#include "engine/core/base/main_thread.h"

namespace Engine {
namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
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
    if (registerLibraries) registerLibraries();
    // Interrupts end the run through the normal quit sequence, so settings are saved.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    AppRunner runner(parsed.options);
    runner.stopRequested = [] { return g_stop != 0; };
    return runner.Run(std::cout, std::cerr);
}

}  // namespace Engine
