/*
 * Passes each builder setting on to the tween behind Target() and returns the same handle, so that
 * calls can be chained.
 */
#include "studio/tweening/tween_handle.h"

#include "studio/tweening/ease_aggregator.h"

namespace Tarnwick::Tweening::Runtime {

TweenHandle& TweenHandle::AddModule(std::shared_ptr<ITweenModule> module) {
    Target().AddModule(std::move(module));
    return *this;
}

// Unwraps the function and goes through the Ease overload, so both forms end in the same setter.
// EaseAggregator is only forward-declared in the header, which is why this body lives here.
TweenHandle& TweenHandle::SetEase(const EaseAggregator& ease) {
    return SetEase(ease.func());
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    Target().set_Ease(std::move(ease));
    return *this;
}

TweenHandle& TweenHandle::SetLoopType(LoopType loopType) {
    Target().set_LoopType(loopType);
    return *this;
}

TweenHandle& TweenHandle::SetIgnoreTimescale(bool ignoreTimescale) {
    Target().set_IgnoreTimescale(ignoreTimescale);
    return *this;
}

TweenHandle& TweenHandle::SetMaxLoopCount(int count) {
    Target().set_MaxLoopCount(count);
    return *this;
}

}  // namespace Tarnwick::Tweening::Runtime
