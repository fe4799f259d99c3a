/*
 * Holds the application's state and events in two Statics instances. Focus, pause and low-memory
 * calls only queue notices; DeliverQueuedEvents later applies them in order and tells the
 * lifecycle and the subscribers. Quit likewise just sets a flag, and RunQuitSequence does the
 * work.
 */
#include "engine/core/application.h"

#include <utility>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"
#include "engine/core/lifecycle.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

struct Notice {
    // LowMemory notices carry a value that delivery ignores.
    enum Kind { Focus, Pause, LowMemory } kind;
    bool value;
};

struct AppState {
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    bool quitDone = false;
    int targetFrameRate = -1;
    std::string persistentDataPath;
    std::vector<Notice> queued;
};

AppState& A() {
    return Statics::Instance<AppState>();
}

struct AppEvents {
    Event<bool> focusChanged;
    Event<> lowMemory;
    Event<> quitting;

    // Events cannot be copied or assigned, so they are emptied one by one.
    void Reset() {
        focusChanged.Clear();
        lowMemory.Clear();
        quitting.Clear();
    }
};

AppEvents& E() {
    return Statics::Instance<AppEvents>();
}

}  // namespace

bool Application::isPlaying() {
    return !A().quitDone;
}
bool Application::isFocused() {
    return A().focused;
}
bool Application::isPaused() {
    return A().paused;
}
int Application::targetFrameRate() {
    return A().targetFrameRate;
}
void Application::set_targetFrameRate(int value) {
    A().targetFrameRate = value;
}
const std::string& Application::persistentDataPath() {
    return A().persistentDataPath;
}
void Application::set_persistentDataPath(std::string path) {
    A().persistentDataPath = std::move(path);
}

void Application::Quit() {
    A().quitRequested = true;
}
bool Application::isQuitRequested() {
    return A().quitRequested;
}
bool Application::hasQuit() {
    return A().quitDone;
}

EventSink<bool>& Application::focusChanged() {
    return E().focusChanged;
}
EventSink<>& Application::lowMemory() {
    return E().lowMemory;
}
EventSink<>& Application::quitting() {
    return E().quitting;
}

void Application::SetFocus(bool focused) {
    A().queued.push_back({Notice::Focus, focused});
}
void Application::SetPause(bool paused) {
    A().queued.push_back({Notice::Pause, paused});
}
void Application::GoToBackground() {
    SetFocus(false);
    SetPause(true);
}
void Application::ReturnFromBackground() {
    SetPause(false);
    SetFocus(true);
}
void Application::SimulateLowMemory() {
    A().queued.push_back({Notice::LowMemory, true});
}
void Application::SpendInBackground(double seconds) {
    TimeDriver::AdvanceRealTime(seconds);
}

void Application::DeliverQueuedEvents() {
    auto& a = A();
    if (a.queued.empty()) return;
    std::vector<Notice> batch;
    // Taking the queue first lets a handler call SetFocus or SetPause safely during the loop: its
    // notice lands in the emptied queue and waits for the next delivery.
    batch.swap(a.queued);
    for (const Notice& n : batch) {
        switch (n.kind) {
            case Notice::Focus:
                // Compared at delivery, not when queued: from focused, false then true delivers
                // both, while true alone delivers nothing.
                if (a.focused == n.value) break;
                // Set before the callbacks, so they read the new value.
                a.focused = n.value;
                Lifecycle::ApplicationFocus(n.value);
                Debug::Guarded([&] { E().focusChanged.Raise(n.value); });
                break;
            case Notice::Pause:
                if (a.paused == n.value) break;
                a.paused = n.value;
                Lifecycle::ApplicationPause(n.value);
                break;
            case Notice::LowMemory:
                Debug::Guarded([] { E().lowMemory.Raise(); });
                break;
        }
    }
}

void Application::RunQuitSequence() {
    auto& a = A();
    if (a.quitDone) return;
    a.quitRequested = true;
    Lifecycle::ApplicationQuit();
    // A throwing handler cuts this raise short, but the guard keeps it from skipping the
    // destruction below.
    Debug::Guarded([] { E().quitting.Raise(); });
    Lifecycle::DestroyAllForQuit();
    // Set last, so isPlaying still returns true while quit callbacks and destruction run.
    a.quitDone = true;
}

}  // namespace Engine
