#pragma once
// AnimationRiggingFootPlanter: keeps one foot of an animated rig on uneven ground. Each frame, after
// all other updates, it casts a ray down under the foot; when the animated foot (the reference
// constraint's node) would sink below the ground plus _plantedYOffset, the two-bone IK takes over
// with its target on the ground, turned to the ground's slope. Otherwise the foot follows the
// animation. Without its constraints, IK target or raycast point it does nothing.
#include <utility>

#include "engine/animation/multi_parent_constraint.h"
#include "engine/animation/two_bone_ik_constraint.h"
#include "engine/core/math/layer_mask.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/transform.h"
#include "engine/core/type.h"

namespace Game::Scripts::Runtime::Characters {

class AnimationRiggingFootPlanter : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(AnimationRiggingFootPlanter, ::Engine::ScriptBehaviour,
                "Game.Scripts.Runtime.Characters.AnimationRiggingFootPlanter", "Game.Scripts")

public:
    void LateUpdate() override;

    void SetConstraints(::Engine::Ref<::Engine::MultiParentConstraint> footRefConstraint,
                        ::Engine::Ref<::Engine::TwoBoneIKConstraint> footIK) {
        _footRefConstraint = std::move(footRefConstraint);
        _footIK = std::move(footIK);
    }
    void SetRaycastPoint(::Engine::Ref<::Engine::Transform> raycastPoint) {
        _raycastPoint = std::move(raycastPoint);
    }
    void SetMask(::Engine::LayerMask mask) { _mask = mask; }
    void SetOffsets(float rayYOffset, float rayDistance, float plantedYOffset) {
        _rayYOffset = rayYOffset;
        _rayDistance = rayDistance;
        _plantedYOffset = plantedYOffset;
    }

    // The last ray's start and hit, for debug drawing.
    ::Engine::Vector3 RayStart() const { return _rayStart; }
    ::Engine::Vector3 RayHit() const { return _rayHit; }

private:
    ::Engine::Ref<::Engine::MultiParentConstraint> _footRefConstraint;
    ::Engine::Ref<::Engine::TwoBoneIKConstraint> _footIK;
    float _rayYOffset = 1.0f;
    float _rayDistance = 1.5f;
    float _plantedYOffset = 0.11f;
    ::Engine::LayerMask _mask;
    ::Engine::Ref<::Engine::Transform> _raycastPoint;

    ::Engine::Vector3 _rayStart;
    ::Engine::Vector3 _rayHit;
};

}  // namespace Game::Scripts::Runtime::Characters
