/*
 * Registers the timing settings as public fields and turns a set of them into a new tween wrapped
 * in a handle.
 */
#include "studio/tweening/base_tween_data.h"

#include "studio/tweening/tween.h"
#include "studio/tweening/tween_handle.h"

namespace Tarnwick::Tweening::Runtime {

void BaseTweenData::Describe(::Engine::TypeBuilder<BaseTweenData>& t) {
    t.Serializable().ValueType();
    t.Field("delay", &BaseTweenData::delay).Public();
    t.Field("duration", &BaseTweenData::duration).Public();
    t.Field("ease", &BaseTweenData::ease).Public();
    t.Field("maxLoopsCount", &BaseTweenData::maxLoopsCount).Public();
    t.Field("loopType", &BaseTweenData::loopType).Public();
    t.Field("ignoreTimescale", &BaseTweenData::ignoreTimescale).Public();
}

TweenHandle Tween::Create(const BaseTweenData& data) {
    // Duration comes before delay here, the reverse of their order in the struct; both are floats,
    // so a swap would compile unnoticed.
    return TweenHandle(Tween::New(data.duration, data.delay, data.maxLoopsCount, data.loopType,
                                  data.ease.func(), data.ignoreTimescale));
}

}  // namespace Tarnwick::Tweening::Runtime
