#pragma once
// Timer: measures a duration with a linear tween without modules, reporting the elapsed time on
// every update of that tween and calling its end callback when the duration has passed.
#include <functional>
#include <memory>

#include "studio/tweening/tween_contract.h"
#include "studio/tweening/tween_handle.h"

namespace Tarnwick::Tweening::Runtime {

class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    using TimerEndCallback = std::function<void(Timer&)>;
    using TimerTickCallback = std::function<void(Timer&, float)>;

    // A new timer, initialised and not started.
    static std::shared_ptr<Timer> Create(float duration, TimerEndCallback onTimerEnded,
                                         TimerTickCallback onTimerTick = nullptr,
                                         UpdateType updateType = UpdateType::PerFrame,
                                         bool ignoreTimescale = false);
    // A one-shot timer from a shared pool; it goes back to the pool after the end callback ran.
    static void Start(float duration, TimerEndCallback onTimerEnded, TimerTickCallback onTimerTick = nullptr,
                      UpdateType updateType = UpdateType::PerFrame, bool ignoreTimescale = false);

    Timer& Init(float duration, UpdateType updateType, TimerEndCallback onTimerEnded,
                TimerTickCallback onTimerTick, bool ignoreTimescale);

    bool Start();
    bool Stop();
    bool Restart();

    float Duration() const { return _duration; }
    // Throws InvalidOperationException while running.
    void set_Duration(float value);
    bool IsRunning() const;
    float ElapsedTime() const { return _elapsedTime; }

    // Idle timers of the shared pool (for inspection).
    static int PooledCount();

private:
    TimerEndCallback _onEnd;
    TimerTickCallback _onTick;
    float _duration = 0.0f;
    TweenHandle _tweenHandle;
    bool _ignoreTimescale = false;
    UpdateType _updateType = UpdateType::PerFrame;
    float _elapsedTime = 0.0f;
};

}  // namespace Tarnwick::Tweening::Runtime
