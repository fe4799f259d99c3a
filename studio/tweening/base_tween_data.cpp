#include "studio/tweening/base_tween_data.h"

#include "studio/tweening/tween.h"
#include "studio/tweening/tween_handle.h"

namespace Tarnwick::Tweening::Runtime {

void BaseTweenData::Describe(::Engine::TypeBuilder<BaseTweenData>& t) {
    t.Serializable().ValueType();
    t.Field("delay", &BaseTweenData::delay);
    t.Field("duration", &BaseTweenData::duration);
    t.Field("ease", &BaseTweenData::ease);
    t.Field("maxLoopsCount", &BaseTweenData::maxLoopsCount);
    t.Field("loopType", &BaseTweenData::loopType);
    t.Field("ignoreTimescale", &BaseTweenData::ignoreTimescale);
}

TweenHandle Tween::Create(const BaseTweenData& data) {
    return TweenHandle(std::make_shared<Tween>(data.duration, data.delay, data.maxLoopsCount, data.loopType,
                                               data.ease.func(), data.ignoreTimescale));
}

}  // namespace Tarnwick::Tweening::Runtime
