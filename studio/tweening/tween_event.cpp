#include "studio/tweening/tween_event.h"

namespace Tarnwick::Tweening::Runtime::detail {

TweenEventToken NextTweenEventToken() {
    static TweenEventToken next = 1;  // main thread only; tokens only need to be distinct
    return next++;
}

}  // namespace Tarnwick::Tweening::Runtime::detail
