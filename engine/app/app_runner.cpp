/*
 * Runs the application once: boots the engine over a content folder, steps frames until a limit or
 * a quit, then shuts down and prints a summary. Run calls Boot, Loop and Quit in turn; an
 * exception from Boot or Loop still leads to Quit, and a failure in any of the three gives exit
 * code 1. They share _summary and _input: Boot loads the input script, Loop feeds it and counts
 * frames, Quit counts the objects left. Optional hooks replace the loading of settings and first
 * scene, request a stop, or run before the quit sequence.
 */
#include "engine/app/app_runner.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/build_list.h"
#include "engine/assets/project_settings_loader.h"
#include "engine/core/application.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/run_on_load.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/haptics/haptics.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/save_status.h"
#include "engine/storage/shared_preferences.h"
#include "engine/storage/stored_settings.h"
#if __has_include("engine/core/math/random.h")
#include "engine/core/math/random.h"
// Defined when the random header exists. Boot then seeds the generator; otherwise it only reports
// that a given seed is ignored.
#define TW_APP_HAS_RANDOM 1
#endif

namespace Engine {
namespace {

// Counts the object itself plus all its descendants by recursion: a root with two children, one of
// which has a child, gives 4. The pointer must not be null.
int CountTree(const GameObject* go) {
    int n = 1;
    Transform* t = go->transform().Get();
    if (!t) return n;
    for (std::size_t i = 0; i < t->ChildCount(); ++i) n += CountTree(t->ChildObject(i));
    return n;
}

// Counts what is logged while it lives (from any thread).
class LogCounter {
public:
    LogCounter()
        : _subscription(LogEvents::MessageReceivedThreaded(),
                        LogEvents::MessageReceivedThreaded().Add(
                            [this](const std::string&, const std::string&, LogType type) { Count(type); })) {}
    void Fill(RunSummary& s) const {
        s.errors = _errors.load();
        s.warnings = _warnings.load();
        s.messages = _messages.load();
    }

private:
    void Count(LogType type) {
        switch (type) {
            case LogType::Warning:
                ++_warnings;
                break;
            case LogType::Log:
                ++_messages;
                break;
            // Any kind other than Log and Warning counts as an error.
            default:
                ++_errors;
                break;
        }
    }
    std::atomic<int> _errors{0}, _warnings{0}, _messages{0};
    // Declared after the counters because its handler writes to them: they exist before the
    // subscription is made and outlive it on destruction.
    Subscription _subscription;
};

void Phase(std::ostream& out, const std::string& line) {
    // std::endl flushes, so this line is already out if the next boot step fails.
    out << "[boot] " << line << std::endl;
}

std::string Count(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string Initialisers(RunOnLoadPhase phase) {
    return Count(RunOnLoad::Names(phase).size(), "initialiser", "initialisers");
}

std::string Dpi(float dpi) {
    std::ostringstream s;
    // Stream formatting drops trailing zeros: 420.0f prints as 420, where std::to_string would
    // give 420.000000.
    s << dpi;
    return s.str();
}

// The build list's first scene, loaded synchronously; the phase line to print.
std::string LoadFirstSceneFromBuildList() {
    if (BuildList::Count() == 0) return "first scene: none (the build list is empty)";
    const std::string path = BuildList::PathAt(0);
    Scene scene = SceneManager::LoadScene(0);
    // A failed load arrives as an invalid scene. Throwing here ends Boot before the next phase,
    // and Run reports the path.
    if (!scene.IsValid()) throw Exception("the first scene '" + path + "' could not be loaded (see the log)");
    return "first scene " + path +
           " loaded: " + Count(static_cast<std::size_t>(scene.rootCount()), "root object", "root objects");
}

}  // namespace

int CountSceneObjects() {
    std::vector<Scene> scenes = SceneRegistry::LoadedScenes();
    // The persistent scene is added by hand so that objects kept across scene loads are counted
    // too.
    scenes.push_back(SceneRegistry::PersistentScene());
    int n = 0;
    std::vector<GameObject*> roots;
    for (const Scene& scene : scenes) {
        SceneRegistry::RootObjects(scene, roots);
        for (const GameObject* go : roots) n += CountTree(go);
    }
    return n;
}

AppRunner::AppRunner(AppOptions options) : _options(std::move(options)) {}

int AppRunner::Run(std::ostream& out, std::ostream& err) {
    _summary = RunSummary();
    Haptics::ClearRecord();
    std::error_code ec;
    // The error_code overloads report a failed lookup as false instead of throwing. Both early
    // returns come before anything is booted, so they skip Quit and print no summary line.
    if (!std::filesystem::is_directory(_options.contentDir, ec)) {
        err << "game: content folder '" << _options.contentDir << "' not found" << std::endl;
        return 1;
    }
    if (!_options.inputFile.empty() && !std::filesystem::is_regular_file(_options.inputFile, ec)) {
        err << "game: input file '" << _options.inputFile << "' not found" << std::endl;
        return 1;
    }
    // Lives from before Boot until after Quit, so errors logged during start-up and during saving
    // both reach the summary. Logged errors alone do not change the exit code.
    LogCounter counter;
    int code = 0;
    try {
        Boot(out);
        Loop(out);
    } catch (const std::exception& e) {
        err << "game: " << ExceptionTypeName(e) << ": " << e.what() << std::endl;
        code = 1;
    }
    // The quit sequence and the settings flush run whatever happened after boot began.
    try {
        Quit(out);
    } catch (const std::exception& e) {
        err << "game: quit: " << ExceptionTypeName(e) << ": " << e.what() << std::endl;
        code = 1;
    }
    counter.Fill(_summary);
    _summary.haptics = static_cast<int>(Haptics::Played().size());
    // A separate stream keeps std::fixed and the precision from sticking to the caller's stream.
    std::ostringstream line;
    line << "summary: frames " << _summary.frames << ", simulated " << std::fixed << std::setprecision(3)
         << _summary.simulatedSeconds << " s, objects alive " << _summary.objectsAlive << ", log errors "
         << _summary.errors << ", warnings " << _summary.warnings << ", messages " << _summary.messages
         << ", haptics " << _summary.haptics;
    out << line.str() << std::endl;
    return code;
}

void AppRunner::Boot(std::ostream& out) {
    Debug::SetStderrLevel(_options.logLevel);
    // Has to come before the Get below, which passes the chosen directory on to the application.
    if (!_options.dataDir.empty()) DataDirectory::Set(_options.dataDir);
    Application::set_persistentDataPath(DataDirectory::Get());
    Phase(out, "data directory " + Application::persistentDataPath() + ", content " + _options.contentDir);
#ifdef TW_APP_HAS_RANDOM
    if (_options.seed) Random::InitState(*_options.seed);
#else
    if (_options.seed) Phase(out, "--seed ignored: this build has no shared random generator");
#endif

    AssetDatabase::SetContentRoot(_options.contentDir);
    DeviceProfile profile = deviceProfile;
    // Both sizes must be above 0, or the profile stays as it is. The safe area was given for the
    // old size, so it is dropped with it; a square screen counts as portrait.
    if (_options.screenWidth > 0 && _options.screenHeight > 0) {
        profile.width = _options.screenWidth;
        profile.height = _options.screenHeight;
        profile.safeArea.reset();
        profile.orientation =
            profile.width > profile.height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }
    Device::ApplyProfile(profile);
    Phase(out, "screen " + std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()) + " at " +
                   Dpi(Screen::dpi()) + " dpi, " + ToString(Screen::orientation()));
    _input.reset();
    if (!_options.inputFile.empty()) {
        _input = InputScript::Load(_options.inputFile);
        Phase(out, "input script " + _options.inputFile + ": " +
                       Count(_input->events().size(), "event", "events") + " up to frame " +
                       std::to_string(_input->lastFrame()));
    }

    // Project settings are in place before the first start-up phase runs.
    if (loadSettingsAssets) {
        loadSettingsAssets();
        Phase(out, "settings assets loaded");
    } else {
        // A content error stops the boot: the run fails with the loader's message.
        auto loaded = ProjectSettingsLoader::LoadAll(_options.contentDir);
        Phase(out, "project settings: " + Count(loaded.size(), "asset", "assets") + " loaded");
    }
    Phase(out, "after code load: " + Initialisers(RunOnLoadPhase::AfterCodeLoad));
    RunOnLoad::RunPhase(RunOnLoadPhase::AfterCodeLoad);
    Phase(out, "before first scene: " + Initialisers(RunOnLoadPhase::BeforeFirstSceneLoad));
    RunOnLoad::RunPhase(RunOnLoadPhase::BeforeFirstSceneLoad);
    if (loadFirstScene) {
        loadFirstScene();
        Phase(out, "first scene loaded");
    } else {
        Phase(out, LoadFirstSceneFromBuildList());
    }
    Phase(out, "after first scene: " + Initialisers(RunOnLoadPhase::AfterFirstSceneLoad));
    RunOnLoad::RunPhase(RunOnLoadPhase::AfterFirstSceneLoad);
}

void AppRunner::Loop(std::ostream& out) {
    const std::optional<int> limit = _options.FramesToRun();
    out << "[run] " << (limit ? std::to_string(*limit) + " frames" : std::string("until quit")) << " at dt "
        << _options.dt << (_options.realtime ? ", real time" : "") << std::endl;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // Both conditions are tested before each frame: a limit of 0 steps nothing, and without a
    // limit only a quit ends the loop normally.
    while ((!limit || _summary.frames < *limit) && !Application::hasQuit()) {
        // Asks the application to quit but does not leave the loop, so this pass still steps and
        // counts one frame.
        if (stopRequested && stopRequested()) Application::Quit();
        // The summary holds the completed frames, so adding 1 gives the coming one: the first pass
        // queues frame 1. Queueing must precede Step for that frame to see its input.
        if (_input) _input->QueueFrame(_summary.frames + 1);
        Step(_options.dt);
        ++_summary.frames;
        _summary.simulatedSeconds += _options.dt;
        // Waits for a time measured from the start, not for dt after each step, so delays do not
        // add up. At dt 0.02, the wait after frame 50 ends 1.0 s after the start; a late frame
        // does not wait.
        if (_options.realtime)
            std::this_thread::sleep_until(start +
                                          std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(_summary.frames * _options.dt)));
    }
}

void AppRunner::Quit(std::ostream& out) {
    // Counted first, because the hook and the quit sequence may destroy objects.
    _summary.objectsAlive = CountSceneObjects();
    if (beforeQuit) beforeQuit();
    // Skipped when the application has already quit, so the sequence does not run a second time.
    if (!Application::hasQuit()) Application::RunQuitSequence();
    bool saved = StoredSettings::Flush();
    // Flush stands to the left of &&, so the preferences are flushed even when the settings above
    // failed.
    saved = SharedPreferences::Flush() && saved;
    for (const std::string& failure : SaveStatus::Outstanding()) {
        // Run's log counter is still alive here, so each failure adds one to the summary's errors.
        Debug::LogError("not saved: " + failure);
        saved = false;
    }
    out << "[quit] quit sequence done, " << (saved ? "settings saved" : "settings NOT saved (see the log)")
        << std::endl;
    // Thrown last, after both flushes and the quit line; Run turns it into exit code 1 and still
    // prints the summary.
    if (!saved) throw IOException("stored settings or saves could not be saved");
}

}  // namespace Engine
