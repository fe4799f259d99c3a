#pragma once
// TweenConstructor: a scope that builds a tween and starts it when the scope ends. The caller adds
// modules and callbacks to the handed-out handle inside the scope; Dispose (or the end of the
// scope) pushes it into the engine of the stored update type, once.
#include "studio/tweening/base_tween_data.h"
#include "studio/tweening/tween_handle.h"

namespace Tarnwick::Tweening::Runtime {

class TweenConstructor {
public:
    TweenConstructor(const BaseTweenData& data, TweenHandle& handle,
                     UpdateType typeUpdate = UpdateType::PerFrame);
    TweenConstructor(float duration, TweenHandle& handle, UpdateType typeUpdate = UpdateType::PerFrame);
    TweenConstructor(float duration, float delay, TweenHandle& handle,
                     UpdateType typeUpdate = UpdateType::PerFrame);
    TweenConstructor(UpdateType typeUpdate, const TweenHandle& tweenHandle, TweenHandle& handle);
    TweenConstructor(const TweenConstructor&) = delete;
    TweenConstructor& operator=(const TweenConstructor&) = delete;
    // Pushes unless Dispose already did; a failure is logged (destructors never throw).
    ~TweenConstructor();

    void Dispose();

private:
    TweenHandle _tweenHandle;
    UpdateType _typeUpdate;
    bool _disposed = false;
};

}  // namespace Tarnwick::Tweening::Runtime
