/*
 * Covers the creation, setup, loop ends and teardown of a tween; the work of each update is in
 * Step, which Update and Advance share. Modules are added before the push and activated as they
 * are added. When a loop is over, Step calls EndLoop, which either reports the last loop or
 * rewinds the time for another. The module list is borrowed from a shared pool and goes back on
 * disposal or destruction.
 */
#include "studio/tweening/tween.h"

#include <limits>

#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "studio/tweening/block_allocator.h"
#include "studio/tweening/easing.h"
#include "studio/tweening/tween_engines.h"
#include "studio/tweening/tween_handle.h"
#include "studio/tweening/tween_module.h"
#include "studio/tweening/tweening_messages.h"
#include "studio/tweening/tweening_util.h"

namespace Tarnwick::Tweening::Runtime {

namespace {

// Shared pool of module lists: a list goes back emptied, keeping its capacity.
struct ListPool {
    std::vector<Tween::ModuleList> idle;

    Tween::ModuleList Get() {
        if (idle.empty()) return {};
        Tween::ModuleList l = std::move(idle.back());
        idle.pop_back();
        return l;
    }
    void Release(Tween::ModuleList&& l) {
        l.clear();
        // A list that never allocated has no capacity worth keeping.
        if (l.capacity() > 0) idle.push_back(std::move(l));
    }
};

ListPool& Lists() {
    static ListPool* pool = new ListPool();  // never freed: tweens release lists from destructors
    return *pool;
}

}  // namespace

Tween::Tween(float duration, float delay, int maxLoopsCount, LoopType loopType, Ease ease,
             bool ignoreTimescale)
    : _ignoreTimescale(ignoreTimescale),
      _duration(duration),
      _modules(Lists().Get()),
      _loopType(loopType),
      _maxLoopCount(maxLoopsCount < 0 || maxLoopsCount >= UnboundedLoops ? UnboundedLoops : maxLoopsCount),
      _delay(delay),
      _ease() {
    _plainTween = true;
    set_Ease(std::move(ease));
    // Without a delay both flags are preset, so the first update skips the delay and raises
    // Started at once. Otherwise Step sets them when the accumulated delay reaches the limit.
    if (delay <= 0.0f) {
        _delayEnded = true;
        _tweenStartTriggered = true;
    }
}

Tween::~Tween() {
    if (!_disposed) ReleaseResources();
}

std::shared_ptr<Tween> Tween::New(float duration, float delay, int maxLoopsCount, LoopType loopType,
                                  Ease ease, bool ignoreTimescale) {
    return std::allocate_shared<Tween>(BlockAllocator<Tween>(), duration, delay, maxLoopsCount, loopType,
                                       std::move(ease), ignoreTimescale);
}

TweenHandle Tween::Create(float duration) {
    return Create(duration, 0.0f);
}

TweenHandle Tween::Create(float duration, float delay) {
    // The unbounded count has no effect under LoopType::None, which plays once; it applies as soon
    // as a looping type is set.
    return TweenHandle(New(duration, delay, UnboundedLoops, LoopType::None, Ease(&Easing::Linear), false));
}

void Tween::ThrowNoEase() {
    throw ::Engine::NullReferenceException(Messages::NoTween);
}

void Tween::set_Ease(Ease ease) {
    _ease = std::move(ease);
    // target() gives a pointer only if the ease wraps a plain function; a lambda with captures
    // yields null, and Eased then goes through _ease. Both must change together, since Eased
    // prefers _easeFn.
    auto* plain = _ease.target<float (*)(float)>();
    _easeFn = plain ? *plain : nullptr;
}

float Tween::MaxDuration() const {
    // With a delay of 0.5, a duration of 2 and 3 loops the result is 6.5; under LoopType::None it
    // is 2.5.
    const float loops = _loopType != LoopType::None ? static_cast<float>(_maxLoopCount) : 1.0f;
    return _delay + _duration * loops;
}

void Tween::AddModule(std::shared_ptr<ITweenModule> module) {
    if (_disposed) return;
    if (_pushed) {
        TweeningUtil::Log(Messages::AddModuleAfterPush, ::Engine::LogType::Error);
        return;
    }
    module->Activate(*this);
    _modules.push_back(std::move(module));
    // Step uses this shortcut instead of the list, so it must return to null once a second module
    // is added.
    _soleModule = _modules.size() == 1 ? _modules.front().get() : nullptr;
}

void Tween::Push(UpdateType updateType) {
    // A tween claimed by an owner through set_Pushed is refused here as well.
    if (_pushed) {
        TweeningUtil::Log(Messages::TweenAlreadyPushed, ::Engine::LogType::Error);
        return;
    }
    // A full engine refuses the tween; it then stays unpushed and can be pushed again.
    if (TweenEngines::GetEngine(updateType).Push(std::static_pointer_cast<Tween>(shared_from_this())))
        _pushed = true;
}

bool Tween::EndLoop() {
    // The count starts at 1, so with a maximum of 3 the first two ends continue and the third
    // returns true.
    const bool lastLoop = _loopType == LoopType::None || _currentLoopCount >= _maxLoopCount;
    for (std::size_t i = 0; i < _modules.size(); ++i) {
        ITweenModule& module = *_modules[i];
        // The time is at or past the duration here, so modules get the exact end of the loop; the
        // clamp cuts off an ease that overshoots [0, 1].
        module.OnUpdate(Clamp01(Progress()));
        module.OnLoopCompleted();
        // A relative module takes the value just reached as its new start. Ping-pong skips this
        // because it travels back over the same range.
        if (!lastLoop && module.RelativeValues() && _loopType != LoopType::PingPong) module.Activate(*this);
    }
    if (lastLoop) return true;
    if (_loopType == LoopType::PingPong) _direction = -_direction;
    // Time beyond the end is dropped: a loop of 1 that reached 1.2 continues from 0, not 0.2. The
    // last loop returns earlier and keeps its time, so IsCompleted still holds.
    _time = 0.0f;
    ++_currentLoopCount;
    _newLoopStarted.Raise(*this);
    return false;
}

void Tween::Update(float scaledDelta, float unscaledDelta) {
    Step(scaledDelta, unscaledDelta);
}

bool Tween::Advance(float scaledDelta, float unscaledDelta) {
    Step(scaledDelta, unscaledDelta);
    return IsCompleted();
}

void Tween::SetPause(bool isPaused) {
    if (isPaused == _paused) return;
    _paused = isPaused;
    _pauseChanged.Raise(*this, isPaused);
}

void Tween::Stop(bool invokeCallbacks) {
    if (_stopped) return;
    // Set before the event is raised, so a callback sees a stopped tween and a nested Stop returns
    // early.
    _stopped = true;
    if (invokeCallbacks) _completed.Raise(*this);
}

void Tween::Complete() {
    // Delay and time are moved to their ends and one ordinary update does the rest, so a tween
    // still waiting also raises Started before its modules get their end value.
    _currentDelay = _delay;
    _time = _duration;
    const float largest = std::numeric_limits<float>::max();
    Update(largest, largest);
}

void Tween::ResetValues() {
    // Modules receive 0 directly, without the ease or direction; the tween's own time does not
    // change.
    for (std::size_t i = 0; i < _modules.size(); ++i) _modules[i]->OnUpdate(0.0f);
}

void Tween::Dispose() {
    if (_disposed) {
        ::Engine::Debug::LogError(Messages::DisposedTwice);
        return;
    }
    ReleaseResources();
}

void Tween::ReleaseResources() {
    _disposed = true;
    _soleModule = nullptr;
    // The tween is emptied before its modules are disposed, so a module that reaches back into it
    // finds no half-disposed list.
    ModuleList list = std::move(_modules);
    _modules = ModuleList();
    for (auto& module : list) module->Dispose();
    Lists().Release(std::move(list));
}

}  // namespace Tarnwick::Tweening::Runtime
