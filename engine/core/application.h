#pragma once
// Application facts and events, focus/pause delivery and the quit sequence.
#include <string>

#include "engine/core/base/event.h"
#include "engine/core/debug.h"

namespace Engine {

enum class RuntimePlatform {
    OSXEditor,
    OSXPlayer,
    WindowsPlayer,
    WindowsEditor,
    IPhonePlayer,
    Android,
    LinuxPlayer,
    LinuxEditor,
    WebGLPlayer,
};

class Application {
public:
    using LogEvent = EventSink<const std::string&, const std::string&, LogType>;

    static bool isPlaying();
    static bool isEditor() { return false; }
    static RuntimePlatform platform() { return RuntimePlatform::Android; }
    // As last delivered at frame begin.
    static bool isFocused();
    static bool isPaused();

    static int targetFrameRate();
    static void set_targetFrameRate(int value);
    static const std::string& persistentDataPath();
    static void set_persistentDataPath(std::string path);

    // Requests the end of the run; the frame loop runs the quit sequence after the current frame.
    static void Quit();
    static bool isQuitRequested();
    // True once the quit sequence has run.
    static bool hasQuit();

    static EventSink<bool>& focusChanged();
    static EventSink<>& lowMemory();
    static EventSink<>& quitting();
    static LogEvent& logMessageReceived() { return LogEvents::MessageReceived(); }
    static LogEvent& logMessageReceivedThreaded() { return LogEvents::MessageReceivedThreaded(); }

    // For tests and the runner. Queued and delivered at the next frame begin, in call order;
    // a value equal to the current one delivers nothing. Going to the background is
    // SetFocus(false), SetPause(true); coming back is SetPause(false), SetFocus(true).
    static void SetFocus(bool focused);
    static void SetPause(bool paused);
    static void GoToBackground();
    static void ReturnFromBackground();
    // Queues a low-memory notice for the next frame begin.
    static void SimulateLowMemory();
    // Time away from the app: the real clocks advance, no frame runs.
    static void SpendInBackground(double seconds);

    // Driver side: frame begin delivers the queued events; the quit sequence runs
    // OnApplicationQuit on every behaviour, then `quitting`, then destroys every object. Once only.
    static void DeliverQueuedEvents();
    static void RunQuitSequence();
};

}  // namespace Engine
