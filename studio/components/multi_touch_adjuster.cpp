/*
 * Copies the serialized flag into the engine-wide multi-touch switch in Awake; changing the flag
 * later does not reach the engine.
 */
#include "studio/components/multi_touch_adjuster.h"

#include "engine/core/input.h"

namespace Tarnwick::Components::Runtime {

void MultiTouchAdjuster::Describe(::Engine::TypeBuilder<MultiTouchAdjuster>& t) {
    t.Field("_isEnable", &MultiTouchAdjuster::_isEnable).SerializeField();
}

void MultiTouchAdjuster::Awake() {
    ::Engine::Input::set_multiTouchEnabled(_isEnable);
}

}  // namespace Tarnwick::Components::Runtime
