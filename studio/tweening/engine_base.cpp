#include "studio/tweening/engine_base.h"

#include "engine/core/text/format.h"
#include "engine/core/time.h"
#include "studio/tweening/tweening_messages.h"
#include "studio/tweening/tweening_util.h"

namespace Tarnwick::Tweening::Runtime {

void EngineBase::Describe(::Engine::TypeBuilder<EngineBase>& t) { t.Implements<ITweenEngine>(); }

void EngineBase::Init(int capacity) {
    _capacity = capacity;
    _tweens.assign(static_cast<std::size_t>(capacity), nullptr);
    _freeIndexes.clear();
    _freeIndexes.reserve(static_cast<std::size_t>(capacity));
    for (int i = capacity - 1; i >= 0; --i) _freeIndexes.push_back(i);
    _usedIndexes.clear();
    _usedIndexes.reserve(static_cast<std::size_t>(capacity));
}

bool EngineBase::Push(std::shared_ptr<ITween> tween) {
    if (_freeIndexes.empty()) {
        TweeningUtil::Log(::Engine::Format(Messages::EngineCapacityExceeded, updateType()), ::Engine::LogType::Error);
        return false;
    }
    int slot = _freeIndexes.back();
    _freeIndexes.pop_back();
    _usedIndexes.push_back(slot);
    ITween* raw = tween.get();
    _tweens[static_cast<std::size_t>(slot)] = std::move(tween);
    raw->Update(0.0f, 0.0f);
    return true;
}

void EngineBase::StopAll(bool invokeCallbacks) {
    // Tweens pushed by completion callbacks during the walk are not stopped by it.
    const std::size_t count = _usedIndexes.size();
    for (std::size_t i = 0; i < count && i < _usedIndexes.size(); ++i) {
        std::shared_ptr<ITween> tween = _tweens[static_cast<std::size_t>(_usedIndexes[i])];
        if (tween) tween->Stop(invokeCallbacks);
    }
}

void EngineBase::UpdateTweens(float scaledDelta, float unscaledDelta) {
    for (int i = static_cast<int>(_usedIndexes.size()) - 1; i >= 0; --i) {
        // The held tweens live apart on the heap: fetch the next one while this one runs.
        if (i > 0) __builtin_prefetch(_tweens[static_cast<std::size_t>(_usedIndexes[static_cast<std::size_t>(i - 1)])].get());
        ITween* tween = _tweens[static_cast<std::size_t>(_usedIndexes[static_cast<std::size_t>(i)])].get();
        if (tween->Stopped() || !tween->Pushed()) {
            RemoveAt(i);
            continue;
        }
        if (tween->Paused()) continue;
        tween->Update(scaledDelta, unscaledDelta);
        if (tween->IsCompleted()) RemoveAt(i);
    }
}

void EngineBase::RemoveAt(int usedPosition) {
    const int slot = _usedIndexes[static_cast<std::size_t>(usedPosition)];
    std::shared_ptr<ITween> tween = std::move(_tweens[static_cast<std::size_t>(slot)]);
    tween->Dispose();
    _freeIndexes.push_back(slot);
    _usedIndexes.erase(_usedIndexes.begin() + usedPosition);
}

void PerFrameEngine::Update() { UpdateTweens(::Engine::Time::deltaTime(), ::Engine::Time::unscaledDeltaTime()); }

void PhysicsStepEngine::FixedUpdate() {
    UpdateTweens(::Engine::Time::fixedDeltaTime(), ::Engine::Time::fixedUnscaledDeltaTime());
}

void LateFrameEngine::LateUpdate() { UpdateTweens(::Engine::Time::deltaTime(), ::Engine::Time::unscaledDeltaTime()); }

}  // namespace Tarnwick::Tweening::Runtime
