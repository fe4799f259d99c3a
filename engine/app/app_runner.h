#pragma once
// Boots the application through its start-up phases, runs the frame loop and the quit sequence.
#include <functional>
#include <iosfwd>

#include "engine/app/command_line.h"

namespace Engine {

struct RunSummary {
    int frames = 0;
    double simulatedSeconds = 0;
    int objectsAlive = 0;  // scene objects at the end of the last frame, before the quit sequence
    int errors = 0;        // errors, assertions and exceptions logged during the run
    int warnings = 0;
    int messages = 0;
};

class AppRunner {
public:
    explicit AppRunner(AppOptions options);

    // Start-up hooks, run at their phase; a throwing hook fails the boot.
    std::function<void()> loadSettingsAssets;
    std::function<void()> loadFirstScene;
    // Polled before every frame; true asks the application to quit (signals, tests).
    std::function<bool()> stopRequested;

    // Progress lines and the summary go to out, failures to err. Returns the process exit code:
    // 0 after a clean run, 1 when the content folder or input file is missing, or the boot or the
    // loop threw (the quit sequence and the settings flush still run then).
    int Run(std::ostream& out, std::ostream& err);
    const RunSummary& Summary() const { return _summary; }

private:
    void Boot(std::ostream& out);
    void Loop(std::ostream& out);
    void Quit(std::ostream& out);

    AppOptions _options;
    RunSummary _summary;
};

// Scene objects (with all their children) in the loaded scenes and the persistent scene.
int CountSceneObjects();

}  // namespace Engine
