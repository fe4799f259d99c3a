/*
 * Builds the break limits that physics joints get and the per-bone table holding them. A value
 * looked up for a bone passes through ProcessConfigActionDefualt unless another callback is set,
 * and Apply then writes the result to a joint. The factories differ in their fallback limits:
 * finite ones or infinite ones.
 */
#include "game/characters/rig_dismembering_config.h"

#include <limits>

namespace Game::Scripts::Runtime::Characters {

void BoneBreakConfig::Describe(::Engine::TypeBuilder<BoneBreakConfig>& t) {
    t.Field("breakForce", &BoneBreakConfig::breakForce).Public();
    t.Field("breakTorque", &BoneBreakConfig::breakTorque).Public();
}

// No finite load exceeds an infinite limit, so a joint given these values does not break under
// force or torque.
BoneBreakConfig BoneBreakConfig::Infinity() {
    const float inf = std::numeric_limits<float>::infinity();
    return {inf, inf};
}

void BoneBreakConfig::Apply(::Engine::Joint& joint) const {
    joint.set_breakForce(breakForce);
    joint.set_breakTorque(breakTorque);
}

// The negated comparison also sends a NaN t to a. Between the ends, 500 to 1000 at t = 0.25 gives
// 625.
BoneBreakConfig BoneBreakConfig::Lerp(const BoneBreakConfig& a, const BoneBreakConfig& b, float t) {
    if (!(t > 0.0f)) return a;
    if (t >= 1.0f) return b;
    return {a.breakForce + (b.breakForce - a.breakForce) * t,
            a.breakTorque + (b.breakTorque - a.breakTorque) * t};
}

void RigDismemberingConfig::Describe(::Engine::TypeBuilder<RigDismemberingConfig>&) {}

RigDismemberingConfig RigDismemberingConfig::Default() {
    return RigDismemberingConfig(BoneBreakConfig::Default(), {Override::Default(BoneBreakConfig::Default())});
}

RigDismemberingConfig RigDismemberingConfig::Infinity() {
    return RigDismemberingConfig(BoneBreakConfig::Infinity(), {});
}

// With multiplier 2 the default 500 and 250 become 1000 and 500; the bone plays no part here, but
// a replacement callback may use it.
BoneBreakConfig RigDismemberingConfig::ProcessConfigActionDefualt(const RigDismemberingConfig& config,
                                                                  BoneBreakConfig value,
                                                                  ::Engine::HumanoidBone) {
    return {value.breakForce * config.multiplier, value.breakTorque * config.multiplier};
}

}  // namespace Game::Scripts::Runtime::Characters
