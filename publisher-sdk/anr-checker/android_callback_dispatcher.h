#pragma once
// AndroidCallbackDispatcher: the persistent object that knows the main thread. Work that needs the
// platform runtime (making the watchdog's callback objects) goes through CheckThreadAttach: at once on
// the main thread, else with the calling thread attached to the runtime for the duration. Callbacks
// themselves are not sent to the main thread.
#include <functional>
#include <thread>

#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"

namespace QuenloSDK::Module::AnrChecker {

class AndroidCallbackDispatcher final : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(AndroidCallbackDispatcher, ::Engine::ScriptBehaviour,
                      "QuenloSDK.Module.AnrChecker.AndroidCallbackDispatcher", "QuenloSDK.Module.AnrChecker")

public:
    static constexpr const char* ObjectName = "ANRChecker - AndroidCallbackDispatcher";
    static constexpr const char* RunOnLoadName = "QuenloSDK.AndroidCallbackDispatcher.Initialize";

    struct RuntimeHooks {
        std::function<void()> attachCurrentThread;
        std::function<void()> detachCurrentThread;
    };

    // Makes the persistent dispatcher unless one exists.
    static void Initialize();
    static void RegisterRunOnLoad();
    static ::Engine::Ref<AndroidCallbackDispatcher> Instance();
    // How a thread joins and leaves the platform runtime (none in this build unless set). Reset with the
    // statics.
    static void SetRuntimeHooks(RuntimeHooks hooks);
    // At once when there is no dispatcher, no recorded main thread, or this is the main thread; otherwise
    // attached around the action (detached even when it throws).
    static void CheckThreadAttach(const std::function<void()>& action);

    std::thread::id MainThread() const { return _mainThread; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::thread::id _mainThread{};
};

}  // namespace QuenloSDK::Module::AnrChecker
