/*
 * Puts a runner's new tween into a caller's handle variable in three steps that build on one
 * another: construct, push, complete. The previous tween is ended before the runner builds its
 * successor.
 */
#include "studio/tweening/tweening_extentions.h"

namespace Tarnwick::Tweening::Runtime {

void TweeningExtentions::ConstructTween(TweenRunnerBase& runnerBase, ITweenHandlePtr& handle,
                                        bool completePrevious) {
    if (handle) {
        if (completePrevious)
            handle->CompleteIfAlive();
        else
            handle->StopIfAlive(false);
    }
    handle = runnerBase.ConstructTween();
}

void TweeningExtentions::ConstructTweenAndPush(TweenRunnerBase& runnerBase, ITweenHandlePtr& handle,
                                               bool completePrevious) {
    ConstructTween(runnerBase, handle, completePrevious);
    // The handle is used without a null check, so the runner has to have returned a tween.
    handle->Push(UpdateType::PerFrame);
}

void TweeningExtentions::ConstructTweenAndComplete(TweenRunnerBase& runnerBase, ITweenHandlePtr& handle,
                                                   bool completePrevious) {
    ConstructTweenAndPush(runnerBase, handle, completePrevious);
    handle->CompleteIfAlive();
}

}  // namespace Tarnwick::Tweening::Runtime
