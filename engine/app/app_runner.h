#pragma once
// Boots the application through its start-up phases, runs the frame loop and the quit sequence.
#include <functional>
#include <iosfwd>
#include <optional>

#include "engine/app/command_line.h"
#include "engine/core/input_script.h"
#include "engine/core/screen.h"

namespace Engine {

struct RunSummary {
    int frames = 0;
    double simulatedSeconds = 0;
    int objectsAlive = 0;  // scene objects at the end of the last frame, before the quit sequence
    int errors = 0;        // errors, assertions and exceptions logged during the run
    int warnings = 0;
    int messages = 0;
    int haptics = 0;  // vibrations played during the run (the recorder's count)
};

class AppRunner {
public:
    explicit AppRunner(AppOptions options);

    // Start-up hooks, run at their phase; a throwing hook fails the boot. Left empty, they load the
    // content folder's project settings and the build list's first scene (a scene that fails to
    // load fails the boot; an empty build list loads none).
    std::function<void()> loadSettingsAssets;
    std::function<void()> loadFirstScene;
    // Applied before the first phase; --screen replaces its size (a wider than high screen is
    // landscape).
    DeviceProfile deviceProfile;
    // Polled before every frame; true asks the application to quit (signals, tests).
    std::function<bool()> stopRequested;
    // Runs after the last frame, before the quit sequence (tests read the final state here).
    std::function<void()> beforeQuit;

    // Progress lines and the summary go to out, failures to err. Returns the process exit code:
    // 0 after a clean run, 1 when the content folder or input file is missing, or the boot or the
    // loop threw (the quit sequence and the settings flush still run then). A bad input script
    // fails the boot. Its events are queued before the frame they name (frames count from 1).
    int Run(std::ostream& out, std::ostream& err);
    const RunSummary& Summary() const { return _summary; }

private:
    void Boot(std::ostream& out);
    void Loop(std::ostream& out);
    void Quit(std::ostream& out);

    AppOptions _options;
    RunSummary _summary;
    std::optional<InputScript> _input;
};

// Scene objects (with all their children) in the loaded scenes and the persistent scene.
int CountSceneObjects();

}  // namespace Engine
