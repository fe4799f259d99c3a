/*
 * Records the main thread through a persistent object and uses that record to decide whether an
 * action needs the runtime attached around it. Awake stores the thread id and OnDestroy clears it,
 * both in a State shared under a mutex; CheckThreadAttach compares its caller with that id. While
 * no id is stored, actions run without hooks.
 */
#include "publisher-sdk/anr-checker/android_callback_dispatcher.h"

#include <mutex>

#include "engine/core/base/tagged_static.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/run_on_load.h"

namespace QuenloSDK::Module::AnrChecker {

namespace {

struct State {
    ::Engine::Ref<AndroidCallbackDispatcher> instance;
    std::thread::id mainThread{};  // copied from the instance, read from any thread
    AndroidCallbackDispatcher::RuntimeHooks hooks;
    std::mutex mutex;
};

struct StateTag;
State& Statics() {
    return ::Engine::TaggedStatic<State, StateTag>([](State& s) {
        std::lock_guard lock(s.mutex);
        s.instance.Reset();
        s.mainThread = {};
        s.hooks = {};
    });
}

}  // namespace

void AndroidCallbackDispatcher::Initialize() {
    auto& state = Statics();
    if (state.instance) return;
    auto go = ::Engine::GameObject::Create(ObjectName);
    ::Engine::Object::DontDestroyOnLoad(go);
    // No lock is held here: Awake takes the same non-recursive mutex, so adding the component
    // under it could deadlock.
    state.instance = go->AddComponent<AndroidCallbackDispatcher>();
}

void AndroidCallbackDispatcher::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::BeforeFirstSceneLoad, RunOnLoadName,
                                  &AndroidCallbackDispatcher::Initialize);
}

::Engine::Ref<AndroidCallbackDispatcher> AndroidCallbackDispatcher::Instance() {
    return Statics().instance;
}

void AndroidCallbackDispatcher::SetRuntimeHooks(RuntimeHooks hooks) {
    auto& state = Statics();
    std::lock_guard lock(state.mutex);
    state.hooks = std::move(hooks);
}

void AndroidCallbackDispatcher::Awake() {
    _mainThread = std::this_thread::get_id();
    auto& state = Statics();
    std::lock_guard lock(state.mutex);
    state.mainThread = _mainThread;
}

void AndroidCallbackDispatcher::OnDestroy() {
    auto& state = Statics();
    std::lock_guard lock(state.mutex);
    // Clears the record only while it still holds this object's thread; an id stored from another
    // thread stays.
    if (state.mainThread == _mainThread) state.mainThread = {};
}

void AndroidCallbackDispatcher::CheckThreadAttach(const std::function<void()>& action) {
    auto& state = Statics();
    // Filled under the lock but called after its release, so a hook or the action may itself call
    // SetRuntimeHooks or CheckThreadAttach. For an at-once call both hooks stay empty and are
    // skipped.
    RuntimeHooks hooks;
    {
        std::lock_guard lock(state.mutex);
        const bool atOnce =
            state.mainThread == std::thread::id() || state.mainThread == std::this_thread::get_id();
        if (!atOnce) hooks = state.hooks;
    }
    if (hooks.attachCurrentThread) hooks.attachCurrentThread();
    // Made after the attach call, so an attach that throws is not followed by a detach.
    struct Detach {
        const std::function<void()>& detach;
        ~Detach() {
            if (detach) detach();
        }
    } detach{hooks.detachCurrentThread};
    action();
}

}  // namespace QuenloSDK::Module::AnrChecker
