/*
 * Holds a tween handle and an update type, and pushes the tween at most once. The constructors
 * create a tween or adopt an existing handle and copy it out to the caller, who configures it
 * before Dispose or the destructor pushes it.
 */
#include "studio/tweening/tween_constructor.h"

#include <exception>

#include "engine/core/debug.h"

namespace Tarnwick::Tweening::Runtime {

TweenConstructor::TweenConstructor(const BaseTweenData& data, TweenHandle& handle, UpdateType typeUpdate)
    : _tweenHandle(Tween::Create(data)), _typeUpdate(typeUpdate) {
    handle = _tweenHandle;
}

TweenConstructor::TweenConstructor(float duration, TweenHandle& handle, UpdateType typeUpdate)
    : _tweenHandle(Tween::Create(duration)), _typeUpdate(typeUpdate) {
    handle = _tweenHandle;
}

TweenConstructor::TweenConstructor(float duration, float delay, TweenHandle& handle, UpdateType typeUpdate)
    : _tweenHandle(Tween::Create(duration, delay)), _typeUpdate(typeUpdate) {
    handle = _tweenHandle;
}

TweenConstructor::TweenConstructor(UpdateType typeUpdate, const TweenHandle& tweenHandle, TweenHandle& handle)
    : _tweenHandle(tweenHandle), _typeUpdate(typeUpdate) {
    handle = _tweenHandle;
}

void TweenConstructor::Dispose() {
    if (_disposed) return;
    // Set before the push, so if Push throws, the destructor does not try a second time.
    _disposed = true;
    _tweenHandle.Push(_typeUpdate);
}

TweenConstructor::~TweenConstructor() {
    // An exception leaving a destructor would terminate the program; an explicit Dispose passes it
    // on to the caller instead.
    try {
        Dispose();
    } catch (const std::exception& e) {
        ::Engine::Debug::LogException(e);
    }
}

}  // namespace Tarnwick::Tweening::Runtime
