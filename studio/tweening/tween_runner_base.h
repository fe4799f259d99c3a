#pragma once
// TweenRunnerBase: a component that builds a designer-described tween (or sequence) and plays it
// when told to (Run), and on its own when enabled or disabled, per its automatic behaviours. Each
// play builds a new tween from the module caches taken at initialization, with the blackboard's
// current slot values. Runs before components of the default order (-100).
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/callback_list.h"
#include "engine/core/script_behaviour.h"
#include "studio/tweening/blackboard.h"
#include "studio/tweening/i_tween_handle.h"
#include "studio/tweening/tween_contract.h"

namespace Tarnwick::Tweening::Runtime {

enum class AutoBehaviour : std::int32_t { None = 0, Stop = 1, Reset = 2, Play = 4 };
ENGINE_FLAGS_ENUM(AutoBehaviour, "Tarnwick.Tweening.Runtime.AutoBehaviour", "Tarnwick.Tweening.Runtime", None,
                  Stop, Reset, Play)

class TweenRunnerBase : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(TweenRunnerBase, ::Engine::ScriptBehaviour, "Tarnwick.Tweening.Runtime.TweenRunnerBase",
                "Tarnwick.Tweening.Runtime")

public:
    static constexpr int ExecutionOrder = -100;
    // The designer-bindable event carrying the tween.
    using TweenCallback = ::Engine::CallbackList<std::shared_ptr<ITween>>;

    void Run();
    // Stops the current tween if alive, without completion callbacks.
    void Stop();
    void SetPause(bool isPaused);
    void ResetValues();
    void StopAndReset();
    // A new tween or sequence from the description, not pushed; the current handle is unchanged.
    virtual ITweenHandlePtr ConstructTween() = 0;
    void ValidateInitialization();

    static bool TryGetAliveTween(TweenRunnerBase& runner, std::shared_ptr<ITween>& tween);
    static ITweenHandlePtr GetHandle(TweenRunnerBase& runner) { return runner.GetHandle(); }
    static void ForceRun(TweenRunnerBase& runner) { runner.Run_Internal(); }
    static void ForceInit(TweenRunnerBase& runner) { runner.Init(); }

    Runtime::UpdateType UpdateType() const { return _updateType; }
    void set_UpdateType(Runtime::UpdateType value) { _updateType = value; }
    AutoBehaviour EnableBehaviour() const { return _onEnable; }
    void set_EnableBehaviour(AutoBehaviour value) { _onEnable = value; }
    AutoBehaviour DisableBehaviour() const { return _onDisable; }
    void set_DisableBehaviour(AutoBehaviour value) { _onDisable = value; }
    AutoBehaviour OnRunBehaviour() const { return _onRun; }
    void set_OnRunBehaviour(AutoBehaviour value) { _onRun = value; }
    Blackboard& blackboard() { return _blackboard; }
    bool IsInitialized() const { return _isInitialized; }

    TweenCallback& TweenPlayed() { return _playCallback; }
    TweenCallback& TweenStarted() { return _startCallback; }
    TweenCallback& TweenUpdated() { return _updateCallback; }
    TweenCallback& TweenPauseChanged() { return _pauseChangedCallback; }
    TweenCallback& TweenCompleted() { return _completeCallback; }

protected:
    void Awake() override { Init(); }
    void OnEnable() override { ExecuteAutoBehaviour(_onEnable); }
    void OnDisable() override { ExecuteAutoBehaviour(_onDisable); }

    virtual void Init() { _isInitialized = true; }
    // The handle of the last tween played (an empty one before the first play).
    virtual ITweenHandlePtr GetHandle() = 0;
    virtual void Run_Internal() = 0;

    // Subscribes the runner's events to a new tween, pushes it and raises TweenPlayed.
    void Play(ITween& tween, ITweenHandle<>& handle);
    // Hook for subclasses that relay more events (new loops).
    virtual void SubscribeExtra(ITween&) {}

private:
    void ExecuteAutoBehaviour(AutoBehaviour flags);

    Runtime::UpdateType _updateType = Runtime::UpdateType::PerFrame;
    Blackboard _blackboard;
    AutoBehaviour _onEnable = AutoBehaviour::None;
    AutoBehaviour _onDisable = AutoBehaviour::Stop | AutoBehaviour::Reset;
    AutoBehaviour _onRun = AutoBehaviour::Play;
    TweenCallback _playCallback;
    TweenCallback _startCallback;
    TweenCallback _completeCallback;
    TweenCallback _pauseChangedCallback;
    TweenCallback _updateCallback;

protected:
    std::function<void()> _onCompleteInternal;

private:
    bool _isInitialized = false;
};

}  // namespace Tarnwick::Tweening::Runtime
