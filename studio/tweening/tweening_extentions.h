#pragma once
// TweeningExtentions: building a runner's tween into a caller's handle variable, finishing the
// tween the variable held before.
#include "studio/tweening/i_tween_handle.h"
#include "studio/tweening/tween_runner_base.h"

namespace Tarnwick::Tweening::Runtime {

struct TweeningExtentions {
    // Completes (completePrevious) or silently stops the variable's tween if alive, then stores the
    // runner's new, unpushed tween in it.
    static void ConstructTween(TweenRunnerBase& runnerBase, ITweenHandlePtr& handle,
                               bool completePrevious = true);
    // The same, then pushes the new tween into the per-frame engine.
    static void ConstructTweenAndPush(TweenRunnerBase& runnerBase, ITweenHandlePtr& handle,
                                      bool completePrevious = true);
    // The same as ConstructTweenAndPush, then completes the new tween at once (its end values applied).
    static void ConstructTweenAndComplete(TweenRunnerBase& runnerBase, ITweenHandlePtr& handle,
                                          bool completePrevious = true);
};

}  // namespace Tarnwick::Tweening::Runtime
