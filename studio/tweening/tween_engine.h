#pragma once
// ITweenEngine: an engine that owns running tweens of one update type and advances them.
#include <memory>

#include "engine/core/type.h"
#include "studio/tweening/tween_contract.h"

namespace Tarnwick::Tweening::Runtime {

class ITweenEngine {
    ENGINE_INTERFACE(ITweenEngine, "Tarnwick.Tweening.Runtime.ITweenEngine", "Tarnwick.Tweening.Runtime")

public:
    virtual ~ITweenEngine() = default;
    virtual UpdateType updateType() const = 0;
    virtual int RunningCount() const = 0;
    virtual int MaxCount() const = 0;
    virtual void Init(int capacity) = 0;
    // Takes the tween and updates it once with zero deltas; false (with the capacity error logged)
    // when the engine is full and the tween was not taken.
    virtual bool Push(std::shared_ptr<ITween> tween) = 0;
    virtual void StopAll(bool invokeCallbacks) = 0;
};

}  // namespace Tarnwick::Tweening::Runtime
