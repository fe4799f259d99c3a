#pragma once
// Tween: turns elapsed time into a progress value and hands it to its modules. Built through the
// Create factories, configured through its handle, then pushed into the engine of one update type,
// which owns it, advances it and disposes it when it stops or completes.
#include <memory>
#include <vector>

#include "studio/tweening/tween_contract.h"
#include "studio/tweening/tween_module.h"

namespace Tarnwick::Tweening::Runtime {

class TweenHandle;
struct BaseTweenData;

class Tween final : public ITween {
public:
    using ModuleList = std::vector<std::shared_ptr<ITweenModule>>;

    Tween(float duration, float delay, int maxLoopsCount, LoopType loopType, Ease ease, bool ignoreTimescale);
    ~Tween() override;

    // A new tween held by shared pointer, its storage taken from the tweens' block pool.
    static std::shared_ptr<Tween> New(float duration, float delay, int maxLoopsCount, LoopType loopType,
                                      Ease ease, bool ignoreTimescale);

    static TweenHandle Create(float duration);
    static TweenHandle Create(float duration, float delay);
    static TweenHandle Create(const BaseTweenData& data);

    // ITween
    TweenCallbackEvent& Started() override { return _started; }
    TweenCallbackEvent& Completed() override { return _completed; }
    TweenCallbackEvent& Updated() override { return _updated; }
    bool IsCompleted() const override { return ReachedEnd(_time, _duration); }
    void Update(float scaledDelta, float unscaledDelta) override;
    bool Advance(float scaledDelta, float unscaledDelta) override;
    // Advance for the engines' loops, inlined there.
    [[gnu::always_inline]] bool AdvanceInline(float scaledDelta, float unscaledDelta) {
        Step(scaledDelta, unscaledDelta);
        return IsCompleted();
    }
    void SetPause(bool isPaused) override;
    void Stop(bool invokeCallbacks = false) override;
    void ResetValues() override;
    void Complete() override;
    void Push(UpdateType updateType) override;
    void Dispose() override;

    PauseChangedEvent& PauseChanged() { return _pauseChanged; }
    TweenCallbackEvent& NewLoopStarted() { return _newLoopStarted; }

    void AddModule(std::shared_ptr<ITweenModule> module);
    const ModuleList& Modules() const { return _modules; }
    // The module when there is exactly one, else null.
    ITweenModule* SoleModule() const { return _soleModule; }

    // Marks the tween as taken by an owner (a sequence sets it on its members).
    void set_Pushed(bool value) { _pushed = value; }

    int Direction() const { return _direction; }
    float Duration() const { return _duration; }
    void set_Duration(float value) { _duration = value; }
    float Time() const { return _time; }
    void set_Time(float value) { _time = value; }
    const Ease& GetEase() const { return _ease; }
    void set_Ease(Ease ease);

    LoopType loopType() const { return _loopType; }
    void set_LoopType(LoopType value) { _loopType = value; }
    int MaxLoopCount() const { return _maxLoopCount; }
    void set_MaxLoopCount(int value) { _maxLoopCount = value; }
    int CurrentLoopCount() const { return _currentLoopCount; }
    bool IgnoreTimescale() const { return _ignoreTimescale; }
    void set_IgnoreTimescale(bool value) { _ignoreTimescale = value; }
    float Delay() const { return _delay; }
    float CurrentDelay() const { return _currentDelay; }
    void set_CurrentDelay(float value) { _currentDelay = value; }

    float RawProgress() const { return _duration == 0.0f ? 0.0f : Clamp01(_time / _duration); }
    float Progress() const { return ProgressFrom(RawProgress()); }
    float MaxDuration() const;

    static constexpr int UnboundedLoops = 2147483647;

private:
    static float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
    // Clamp01(time / duration) >= 1 with duration != 0; for a positive finite duration that is
    // time >= duration, without the division.
    static bool ReachedEnd(float time, float duration) {
        if (duration > 0.0f && duration <= 3.40282347e38f) return time >= duration;
        return duration != 0.0f && Clamp01(time / duration) >= 1.0f;
    }
    void ReleaseResources();
    // The whole update; Update and Advance share it.
    [[gnu::always_inline]] void Step(float scaledDelta, float unscaledDelta);
    // A loop reached its end: the modules get its last value; true when it was the last loop.
    [[gnu::noinline]] bool EndLoop();
    [[noreturn]] static void ThrowNoEase();
    float Eased(float k) const { return _easeFn ? _easeFn(k) : _ease(k); }
    float ProgressFrom(float raw) const {
        if (!HasEase()) ThrowNoEase();
        return Eased(_direction < 0 ? 1.0f - raw : raw);
    }
    bool HasEase() const { return _easeFn || _ease; }

    // What every update reads comes first (two cache lines with the interface's state).
    bool _ignoreTimescale;
    bool _delayEnded = false;
    bool _tweenStartTriggered = false;
    bool _disposed = false;
    float _duration;
    float _time = 0.0f;
    int _direction = 1;
    float (*_easeFn)(float) = nullptr;    // the plain function behind a preset ease, called directly
    ITweenModule* _soleModule = nullptr;  // the module when there is exactly one, read without the list
    TweenCallbackEvent _updated;
    ModuleList _modules;  // storage taken from a shared pool of lists
    TweenCallbackEvent _started;
    LoopType _loopType;
    int _maxLoopCount;
    int _currentLoopCount = 1;
    float _delay;
    float _currentDelay = 0.0f;
    Ease _ease;
    PauseChangedEvent _pauseChanged;
    TweenCallbackEvent _newLoopStarted;
    TweenCallbackEvent _completed;
};

// The whole update, shared by Update, Advance and the engines' loops.
inline void Tween::Step(float scaledDelta, float unscaledDelta) {
    if (_stopped) return;
    if (!HasEase()) ThrowNoEase();
    const float delta = _ignoreTimescale ? unscaledDelta : scaledDelta;
    if (!_delayEnded) {
        _currentDelay += delta;
        if (_currentDelay < _delay) return;
        _delayEnded = true;
        _tweenStartTriggered = true;
    }
    if (_tweenStartTriggered) {
        _tweenStartTriggered = false;
        _started.Raise(*this);
    }

    _time += delta;

    // The raw progress of this update, unless the end of a loop moved the time.
    bool completionPending = false;
    float raw = 0.0f;
    if (_duration != 0.0f) {
        const float ratio = _time / _duration;
        if (ratio >= 1.0f) [[unlikely]] {
            completionPending = EndLoop();
            raw = RawProgress();
        } else {
            raw = Clamp01(ratio);
        }
    }

    if (_soleModule) {
        _soleModule->OnUpdate(ProgressFrom(raw));
    } else if (!_modules.empty()) {
        const float progress = ProgressFrom(raw);
        for (std::size_t i = 0; i < _modules.size(); ++i) _modules[i]->OnUpdate(progress);
    }
    _updated.Raise(*this);

    if (completionPending && !_stopped) {
        _stopped = true;
        _completed.Raise(*this);
    }
}

}  // namespace Tarnwick::Tweening::Runtime
