#pragma once
// TweenHandle: the handle of a Tween. Before the push it is the builder (fluent operations that
// return the handle); after it, a remote control whose IfAlive operations act while the tween exists.
#include <memory>
#include <type_traits>
#include <utility>

#include "studio/tweening/i_tween_handle.h"
#include "studio/tweening/tween.h"

namespace Tarnwick::Tweening::Runtime {

class EaseAggregator;

class TweenHandle final : public ITweenHandle<Tween> {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<Tween> tween) : ITweenHandle<Tween>(std::move(tween)) {}

    // A new handle that holds nothing and is never alive.
    static TweenHandle Empty() { return TweenHandle(); }

    TweenHandle& AddModule(std::shared_ptr<ITweenModule> module);
    TweenHandle& SetEase(const EaseAggregator& ease);
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetEase(float (*ease)(float)) { return SetEase(Ease(ease)); }
    TweenHandle& SetLoopType(LoopType loopType);
    TweenHandle& SetIgnoreTimescale(bool ignoreTimescale);
    // Stored unchanged (no clamping, unlike the constructor).
    TweenHandle& SetMaxLoopCount(int count);

    // StartCallback (the tween) or EmptyStartCallback (no argument).
    template <class F>
    TweenHandle& AddOnStart(F&& callback) {
        if constexpr (std::is_invocable_v<F&, ITween&>) {
            Target().Started().Add(StartCallback(std::forward<F>(callback)));
        } else {
            static_assert(std::is_invocable_v<F&>, "AddOnStart takes (ITween&) or ()");
            Target().Started().Add(StartCallback([f = std::forward<F>(callback)](ITween&) mutable { f(); }));
        }
        return *this;
    }

    // UpdateCallback (ITween&), CastedUpdateCallback (Tween&), RawProgressUpdateCallback
    // (progress, raw progress), ProgressUpdateCallback (progress) or EmptyUpdateCallback ().
    // Progress values are read when the update event is raised.
    template <class F>
    TweenHandle& AddOnUpdate(F&& callback) {
        if constexpr (std::is_invocable_v<F&, ITween&>) {
            Target().Updated().Add(UpdateCallback(std::forward<F>(callback)));
        } else if constexpr (std::is_invocable_v<F&, Tween&>) {
            Target().Updated().Add(UpdateCallback(
                [f = std::forward<F>(callback)](ITween& t) mutable { f(static_cast<Tween&>(t)); }));
        } else if constexpr (std::is_invocable_v<F&, float, float>) {
            Target().Updated().Add(UpdateCallback([f = std::forward<F>(callback)](ITween& t) mutable {
                auto& tween = static_cast<Tween&>(t);
                f(tween.Progress(), tween.RawProgress());
            }));
        } else if constexpr (std::is_invocable_v<F&, float>) {
            Target().Updated().Add(UpdateCallback([f = std::forward<F>(callback)](ITween& t) mutable {
                f(static_cast<Tween&>(t).Progress());
            }));
        } else {
            static_assert(std::is_invocable_v<F&>, "AddOnUpdate: unsupported callback");
            Target().Updated().Add(UpdateCallback([f = std::forward<F>(callback)](ITween&) mutable { f(); }));
        }
        return *this;
    }

    TweenHandle& AddOnPauseChanged(PauseStateChangedCallback callback) {
        Target().PauseChanged().Add(std::move(callback));
        return *this;
    }
    TweenHandle& AddOnNewLoop(NewLoopCallback callback) {
        Target().NewLoopStarted().Add(std::move(callback));
        return *this;
    }

    // CompleteCallback (ITween&), CastedCompleteCallback (Tween&) or an action without arguments.
    template <class F>
    TweenHandle& AddOnComplete(F&& callback) {
        if constexpr (std::is_invocable_v<F&, ITween&>) {
            Target().Completed().Add(CompleteCallback(std::forward<F>(callback)));
        } else if constexpr (std::is_invocable_v<F&, Tween&>) {
            Target().Completed().Add(CompleteCallback(
                [f = std::forward<F>(callback)](ITween& t) mutable { f(static_cast<Tween&>(t)); }));
        } else {
            static_assert(std::is_invocable_v<F&>, "AddOnComplete: unsupported callback");
            Target().Completed().Add(
                CompleteCallback([f = std::forward<F>(callback)](ITween&) mutable { f(); }));
        }
        return *this;
    }
};

}  // namespace Tarnwick::Tweening::Runtime
