/*
 * Holds running tweens in a fixed number of slots and advances them in one phase of the engine
 * loop. Push takes a slot from the free stack and lists it in _used; UpdateTweens walks _used, and
 * RemoveAt gives the slot back once a tween has completed or stopped. The three arrays must change
 * together: between calls, a slot is either on the free stack or named by one _used entry.
 */
#include "studio/tweening/engine_base.h"

#include "engine/core/text/format.h"
#include "engine/core/time.h"
#include "studio/tweening/tween.h"
#include "studio/tweening/tweening_messages.h"
#include "studio/tweening/tweening_util.h"

namespace Tarnwick::Tweening::Runtime {

void EngineBase::Describe(::Engine::TypeBuilder<EngineBase>& t) {
    t.Implements<ITweenEngine>();
}

void EngineBase::Init(int capacity) {
    _capacity = capacity;
    _tweens.assign(static_cast<std::size_t>(capacity), nullptr);
    _freeIndexes.clear();
    _freeIndexes.reserve(static_cast<std::size_t>(capacity));
    // Descending order leaves slot 0 on top: capacity 3 stacks 2, 1, 0, and the first Push takes
    // 0.
    for (int i = capacity - 1; i >= 0; --i) _freeIndexes.push_back(i);
    _used.clear();
    _used.reserve(static_cast<std::size_t>(capacity));
}

bool EngineBase::Push(std::shared_ptr<ITween> tween) {
    if (_freeIndexes.empty()) {
        TweeningUtil::Log(::Engine::Format(Messages::EngineCapacityExceeded, updateType()),
                          ::Engine::LogType::Error);
        return false;
    }
    int slot = _freeIndexes.back();
    _freeIndexes.pop_back();
    ITween* raw = tween.get();
    _used.push_back(Used{raw, slot});
    _tweens[static_cast<std::size_t>(slot)] = std::move(tween);
    // This zero-length step goes through raw because the move above emptied the parameter.
    raw->Update(0.0f, 0.0f);
    return true;
}

void EngineBase::StopAll(bool invokeCallbacks) {
    // Tweens pushed by completion callbacks during the walk are not stopped by it.
    const std::size_t count = _used.size();
    for (std::size_t i = 0; i < count && i < _used.size(); ++i) {
        std::shared_ptr<ITween> tween = _tweens[static_cast<std::size_t>(_used[i].slot)];
        if (tween) tween->Stop(invokeCallbacks);
    }
}

void EngineBase::UpdateTweens(float scaledDelta, float unscaledDelta) {
    // Erasing during a backward walk skips nothing: removing entry 1 of 3 moves entry 2, already
    // visited, into its place, and index 0 comes next. Tweens pushed meanwhile land behind the
    // walk and wait for the next pass.
    for (std::size_t i = _used.size(); i-- > 0;) {
        // Tweens and their modules sit in pooled blocks: fetch the ones a few steps ahead.
        if (i >= 8) __builtin_prefetch(_used[i - 8].tween);
        // IsPlainTween reads the tween itself, hence the shorter distance: at i = 10 this reads
        // entry 6, whose block was requested at i = 14.
        if (i >= 4) {
            ITween* next = _used[i - 4].tween;
            if (next->IsPlainTween()) __builtin_prefetch(static_cast<Tween*>(next)->SoleModule());
        }
        ITween* tween = _used[i].tween;
        if (tween->Stopped() || !tween->Pushed()) {
            RemoveAt(static_cast<int>(i));
            continue;
        }
        if (tween->Paused()) continue;
        const bool completed = tween->IsPlainTween()
                                   ? static_cast<Tween*>(tween)->AdvanceInline(scaledDelta, unscaledDelta)
                                   : tween->Advance(scaledDelta, unscaledDelta);
        if (completed) RemoveAt(static_cast<int>(i));
    }
}

void EngineBase::RemoveAt(int usedPosition) {
    const int slot = _used[static_cast<std::size_t>(usedPosition)].slot;
    // The local owner keeps the tween alive through Dispose. The slot is freed only afterwards, so
    // a Push made meanwhile cannot be given it.
    std::shared_ptr<ITween> tween = std::move(_tweens[static_cast<std::size_t>(slot)]);
    tween->Dispose();
    _freeIndexes.push_back(slot);
    _used.erase(_used.begin() + usedPosition);
}

void PerFrameEngine::Update() {
    UpdateTweens(::Engine::Time::deltaTime(), ::Engine::Time::unscaledDeltaTime());
}

void PhysicsStepEngine::FixedUpdate() {
    UpdateTweens(::Engine::Time::fixedDeltaTime(), ::Engine::Time::fixedUnscaledDeltaTime());
}

void LateFrameEngine::LateUpdate() {
    UpdateTweens(::Engine::Time::deltaTime(), ::Engine::Time::unscaledDeltaTime());
}

}  // namespace Tarnwick::Tweening::Runtime
