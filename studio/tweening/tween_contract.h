#pragma once
// The shared vocabulary of tweening: update types, loop types, callback types and ITween, the
// interface through which the engines hold and advance tweens and sequences alike.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/base/delegate.h"
#include "engine/core/enum_type.h"
#include "engine/core/type.h"
#include "studio/tweening/tween_event.h"

namespace Tarnwick::Tweening::Runtime {

enum class UpdateType : std::int32_t { PerFrame = 0, PhysicsStep = 1, LateFrame = 2, Segmented = 3 };
ENGINE_ENUM(UpdateType, "Tarnwick.Tweening.Runtime.UpdateType", "Tarnwick.Tweening.Runtime", PerFrame,
            PhysicsStep, LateFrame, Segmented)

enum class LoopType : std::int32_t { None = 0, PingPong = 1, Repeat = 2 };
ENGINE_ENUM(LoopType, "Tarnwick.Tweening.Runtime.LoopType", "Tarnwick.Tweening.Runtime", None, PingPong,
            Repeat)

class ITween;
class Tween;

// Callback types. Tween and sequence events hand the tween by reference.
using Ease = std::function<float(float)>;
using StartCallback = ::Engine::Delegate<void(ITween&)>;
using EmptyStartCallback = std::function<void()>;
using UpdateCallback = ::Engine::Delegate<void(ITween&)>;
using EmptyUpdateCallback = std::function<void()>;
using ProgressUpdateCallback = std::function<void(float)>;
using RawProgressUpdateCallback = std::function<void(float, float)>;
using CastedUpdateCallback = std::function<void(Tween&)>;
using PauseStateChangedCallback = ::Engine::Delegate<void(ITween&, bool)>;
using NewLoopCallback = ::Engine::Delegate<void(ITween&)>;
using CompleteCallback = ::Engine::Delegate<void(ITween&)>;
using CastedCompleteCallback = std::function<void(Tween&)>;

using TweenCallbackEvent = TweenEvent<ITween&>;
using PauseChangedEvent = TweenEvent<ITween&, bool>;

// Held by std::shared_ptr: by its handle until pushed, then by its engine or its sequence.
class ITween : public std::enable_shared_from_this<ITween> {
    ENGINE_INTERFACE(ITween, "Tarnwick.Tweening.Runtime.ITween", "Tarnwick.Tweening.Runtime")

public:
    virtual ~ITween() = default;

    virtual TweenCallbackEvent& Started() = 0;
    virtual TweenCallbackEvent& Completed() = 0;
    virtual TweenCallbackEvent& Updated() = 0;
    // Plain state read by the engines on every pass (no virtual call).
    bool Pushed() const { return _pushed; }
    bool Stopped() const { return _stopped; }
    bool Paused() const { return _paused; }
    virtual bool IsCompleted() const = 0;
    virtual void Update(float scaledDelta, float unscaledDelta) = 0;
    // Update, then IsCompleted: the engines' per-pass step, in one call.
    virtual bool Advance(float scaledDelta, float unscaledDelta) {
        Update(scaledDelta, unscaledDelta);
        return IsCompleted();
    }
    virtual void SetPause(bool isPaused) = 0;
    virtual void Stop(bool invokeCallbacks = false) = 0;
    virtual void ResetValues() = 0;
    virtual void Complete() = 0;
    virtual void Push(UpdateType updateType) = 0;
    virtual void Dispose() = 0;

    // Set by Tween: the engines step such a tween without a virtual call.
    bool IsPlainTween() const { return _plainTween; }

protected:
    bool _pushed = false;
    bool _stopped = false;
    bool _paused = false;
    bool _plainTween = false;
};

}  // namespace Tarnwick::Tweening::Runtime
