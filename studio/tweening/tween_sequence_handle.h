/*
 * Wraps a sequence in the common handle type and adds appending and callback registration. The
 * callback methods return the handle itself, so that calls can be chained.
 */
#pragma once
// TweenSequenceHandle: the handle of a TweenSequence.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "studio/tweening/i_tween_handle.h"
#include "studio/tweening/tween_sequence.h"

namespace Tarnwick::Tweening::Runtime {

class TweenHandle;

class TweenSequenceHandle final : public ITweenHandle<TweenSequence> {
public:
    TweenSequenceHandle() = default;
    explicit TweenSequenceHandle(std::shared_ptr<TweenSequence> sequence)
        : ITweenHandle<TweenSequence>(std::move(sequence)) {}

    static TweenSequenceHandle Empty() { return TweenSequenceHandle(); }

    // On success the passed handle gives up its strong reference; if the sequence is already
    // pushed, it keeps it.
    void Append(TweenHandle& tweenReference) { Target().Append(tweenReference); }

    // UpdateCallback (ITween&) or an action without arguments.
    template <class F>
    TweenSequenceHandle& AddOnUpdate(F&& callback) {
        // Decided at compile time. A callable that accepts both forms, such as a generic lambda
        // with variadic parameters, takes this branch and receives the tween.
        if constexpr (std::is_invocable_v<F&, ITween&>) {
            Target().Updated().Add(UpdateCallback(std::forward<F>(callback)));
        } else {
            // Holds its own copy of the callable, and is mutable so that one with changing state
            // can be called.
            Target().Updated().Add(UpdateCallback([f = std::forward<F>(callback)](ITween&) mutable { f(); }));
        }
        return *this;
    }
    // CompleteCallback (ITween&) or an action without arguments.
    template <class F>
    TweenSequenceHandle& AddOnComplete(F&& callback) {
        if constexpr (std::is_invocable_v<F&, ITween&>) {
            Target().Completed().Add(CompleteCallback(std::forward<F>(callback)));
        } else {
            Target().Completed().Add(
                CompleteCallback([f = std::forward<F>(callback)](ITween&) mutable { f(); }));
        }
        return *this;
    }
};

}  // namespace Tarnwick::Tweening::Runtime
