// The game executable: parses the command line and runs the application.
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "engine/app/app_runner.h"
#include "engine/app/command_line.h"
#include "engine/core/base/main_thread.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
    Engine::MainThreadId::MarkMainThread();
    std::vector<std::string> args(argv + 1, argv + argc);
    Engine::ParsedCommandLine parsed = Engine::ParseCommandLine(args);
    if (!parsed.ok()) {
        std::cerr << "game: " << parsed.error << "\n" << Engine::UsageText();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << Engine::UsageText();
        return 0;
    }
    // Interrupts end the run through the normal quit sequence, so settings are saved.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    Engine::AppRunner runner(parsed.options);
    runner.stopRequested = [] { return g_stop != 0; };
    return runner.Run(std::cout, std::cerr);
}
