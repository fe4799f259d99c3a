/*
 * Registers the asset fields with the engine under fixed names and marks them as serialized, so
 * that the descriptions are stored with their assets.
 */
#include "studio/tweening/tween_object.h"

namespace Tarnwick::Tweening::Runtime {

void TweenObject::Describe(::Engine::TypeBuilder<TweenObject>& t) {
    t.Field("_inlineTween", &TweenObject::_inlineTween).SerializeField();
}

void TweenSequenceObject::Describe(::Engine::TypeBuilder<TweenSequenceObject>& t) {
    t.Field("_sequenceMode", &TweenSequenceObject::_sequenceMode).SerializeField();
    t.Field("_inlineTweens", &TweenSequenceObject::_inlineTweens).SerializeField();
}

}  // namespace Tarnwick::Tweening::Runtime
