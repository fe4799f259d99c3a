/*
 * Every frame starts by giving the foot back to the animation and ends by handing it to the IK
 * only if the ray finds ground above the allowed height. Both weights are written anew each time,
 * so no planted state carries over between frames, and each early return leaves the foot animated.
 */
#include "game/characters/animation_rigging_foot_planter.h"

#include "engine/core/math/quaternion.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"

namespace Game::Scripts::Runtime::Characters {

using ::Engine::Quaternion;
using ::Engine::Vector3;

void AnimationRiggingFootPlanter::Describe(::Engine::TypeBuilder<AnimationRiggingFootPlanter>& t) {
    t.Field("_footRefConstraint", &AnimationRiggingFootPlanter::_footRefConstraint).SerializeField();
    t.Field("_footIK", &AnimationRiggingFootPlanter::_footIK).SerializeField();
    t.Field("_rayYOffset", &AnimationRiggingFootPlanter::_rayYOffset).SerializeField();
    t.Field("_rayDistance", &AnimationRiggingFootPlanter::_rayDistance).SerializeField();
    t.Field("_plantedYOffset", &AnimationRiggingFootPlanter::_plantedYOffset).SerializeField();
    t.AccessorField<int>(
         "_mask", +[](const AnimationRiggingFootPlanter& p) { return p._mask.value; },
         +[](AnimationRiggingFootPlanter& p, int value) { p._mask = ::Engine::LayerMask(value); })
        .SerializeField();
    t.Field("_raycastPoint", &AnimationRiggingFootPlanter::_raycastPoint).SerializeField();
    t.Field("_rayStart", &AnimationRiggingFootPlanter::_rayStart);
    t.Field("_rayHit", &AnimationRiggingFootPlanter::_rayHit);
}

void AnimationRiggingFootPlanter::LateUpdate() {
    // Checked before any write, so an incomplete setup keeps its weights and position.
    if (!_footRefConstraint || !_footIK || !_raycastPoint) return;
    _footIK->set_weight(0.0f);
    _footRefConstraint->set_weight(1.0f);

    const ::Engine::Ref<::Engine::Transform> reference = _footRefConstraint->transform();
    transform()->set_position(reference->position());

    _rayStart = _raycastPoint->position() + Vector3::up() * _rayYOffset;
    const float footHeight = reference->position().y;

    ::Engine::RaycastHit hit;
    // On a miss _rayHit keeps the last point that was hit.
    if (!::Engine::Physics::Raycast(_rayStart, Vector3::down(), hit, _rayDistance, _mask.value)) return;
    _rayHit = hit.point;

    const ::Engine::Ref<::Engine::Transform>& target = _footIK->data().target;
    // With ground at 0 and an offset of 0.11, a foot at 0.105 is planted and one at 0.115 stays
    // animated.
    if (!target || footHeight >= hit.point.y + _plantedYOffset) return;
    _footIK->set_weight(1.0f);
    // The slope turn multiplies from the left, so it acts in world space on top of the animated
    // rotation and the foot keeps its heading.
    target->SetPositionAndRotation(
        hit.point + Vector3::up() * _plantedYOffset,
        Quaternion::FromToRotation(Vector3::up(), hit.normal) * reference->rotation());
}

}  // namespace Game::Scripts::Runtime::Characters
