/*
 * Runs each timer on a tween of its own: a start creates the tween, and its update and completion
 * events call the stored tick and end callbacks. One-shot timers come from a shared pool, whose
 * running list owns them until their end callback has run. A timer must go through Init before it
 * is started, because the callbacks are called without a check for empty ones.
 */
#include "studio/tweening/timer.h"

#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/base/tagged_static.h"
#include "studio/tweening/tweening_messages.h"

namespace Tarnwick::Tweening::Runtime {

namespace {

struct TimerPool {
    std::vector<std::shared_ptr<Timer>> idle;
    std::vector<std::shared_ptr<Timer>> running;  // one-shot timers between start and end
};

struct PoolTag;
TimerPool& Pool() {
    return ::Engine::TaggedStatic<TimerPool, PoolTag>([](TimerPool& p) {
        p.running.clear();
        p.idle.clear();
    });
}

// An empty callback becomes one that does nothing, so the tween's lambdas can call it
// unconditionally; calling an empty std::function would throw.
Timer::TimerEndCallback OrNothing(Timer::TimerEndCallback cb) {
    return cb ? std::move(cb) : [](Timer&) {};
}
Timer::TimerTickCallback OrNothing(Timer::TimerTickCallback cb) {
    return cb ? std::move(cb) : [](Timer&, float) {};
}

}  // namespace

std::shared_ptr<Timer> Timer::Create(float duration, TimerEndCallback onTimerEnded,
                                     TimerTickCallback onTimerTick, UpdateType updateType,
                                     bool ignoreTimescale) {
    auto timer = std::make_shared<Timer>();
    timer->Init(duration, updateType, OrNothing(std::move(onTimerEnded)), OrNothing(std::move(onTimerTick)),
                ignoreTimescale);
    return timer;
}

void Timer::Start(float duration, TimerEndCallback onTimerEnded, TimerTickCallback onTimerTick,
                  UpdateType updateType, bool ignoreTimescale) {
    auto& pool = Pool();
    std::shared_ptr<Timer> timer;
    if (pool.idle.empty()) {
        timer = std::make_shared<Timer>();
    } else {
        timer = std::move(pool.idle.back());
        pool.idle.pop_back();
    }
    // This entry keeps the timer alive while it runs, as the tween's callbacks hold only a raw
    // pointer to it.
    pool.running.push_back(timer);
    TimerEndCallback end = [callerEnd = OrNothing(std::move(onTimerEnded))](Timer& t) {
        // The caller's callback runs while the timer is still listed as running, so a one-shot
        // start inside it cannot take this timer. The list is searched only afterwards, since such
        // a start may have grown it and moved its storage.
        callerEnd(t);
        auto& running = Pool().running;
        for (auto it = running.begin(); it != running.end(); ++it) {
            if (it->get() == &t) {
                Pool().idle.push_back(std::move(*it));
                running.erase(it);
                break;
            }
        }
    };
    timer->Init(duration, updateType, std::move(end), OrNothing(std::move(onTimerTick)), ignoreTimescale);
    timer->Start();
}

int Timer::PooledCount() {
    return static_cast<int>(Pool().idle.size());
}

Timer::~Timer() {
    _tweenHandle.StopIfAlive(false);
}

Timer& Timer::Init(float duration, UpdateType updateType, TimerEndCallback onTimerEnded,
                   TimerTickCallback onTimerTick, bool ignoreTimescale) {
    _duration = duration;
    _updateType = updateType;
    _onEnd = std::move(onTimerEnded);
    _onTick = std::move(onTimerTick);
    _ignoreTimescale = ignoreTimescale;
    // A reused timer lets go of its previous tween here. The elapsed time is not reset and shows
    // the last run until the next tick.
    _tweenHandle = TweenHandle::Empty();
    return *this;
}

// Step marks a tween stopped before it raises Completed, so this is already false inside the end
// callback, which may therefore call Start again.
bool Timer::IsRunning() const {
    std::shared_ptr<Tween> tween;
    return _tweenHandle.TryGetValue(tween) && !tween->Stopped();
}

void Timer::set_Duration(float value) {
    if (IsRunning()) throw ::Engine::InvalidOperationException(Messages::TimerDurationWhileRunning);
    _duration = value;
}

bool Timer::Start() {
    if (IsRunning()) return false;
    // The destructor stops the running tween, so its callbacks never outlive the timer.
    Timer* self = this;
    TweenHandle handle = Tween::Create(_duration);
    handle.SetIgnoreTimescale(_ignoreTimescale)
        .AddOnUpdate([self](Tween& t) {
            self->_elapsedTime = t.Time();
            self->_onTick(*self, self->_elapsedTime);
        })
        .AddOnComplete([self]() { self->_onEnd(*self); });
    // The handle is stored before the push because the push itself raises a first tick, and a tick
    // callback may query or stop the timer.
    _tweenHandle = handle;
    _tweenHandle.Push(_updateType);
    return true;
}

bool Timer::Stop() {
    if (!IsRunning()) return false;
    _tweenHandle.StopIfAlive(false);
    return true;
}

bool Timer::Restart() {
    // Both results are taken before they are combined; a short-circuiting Stop() && Start() would
    // leave an idle timer unstarted.
    const bool wasRunning = Stop();
    const bool started = Start();
    return wasRunning && started;
}

}  // namespace Tarnwick::Tweening::Runtime
