#pragma once
// FinishHelicopterPattern: a helicopter hovers above its resting place (at a random yaw, ladder up)
// from the start of the level. Before the finish walk it descends and lowers its ladder, waits
// _waitHelicopter s, hides the player's current hand and, once the hand's rig is on, stops the
// gun (no shooting, current rope dropped, weapon parts cleared). When the final jump starts both
// hands play their grab animation and reach for the ladder (once per path).
#include <memory>

#include "engine/core/math/vector2.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/type.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/level/finish_behaviour.h"
#include "studio/tweening/tween_handle.h"

namespace Game::Scripts::Runtime::Weapons {
class PlayerWeaponController;
}

namespace Game::Scripts::Runtime::Level {

class FinishHelicopterPattern : public FinishPattern {
    ENGINE_TYPE(FinishHelicopterPattern, FinishPattern, "Game.Scripts.Runtime.Level.FinishHelicopterPattern",
                "Game.Scripts")

public:
    void Start() override;
    void OnDestroy() override;
    ::Engine::Routine BeforeMovement(std::shared_ptr<TransitionPath> path) override;
    ::Engine::Routine AfterMovement() override;

    void set_Helicopter(::Engine::Ref<::Engine::Transform> helicopter,
                        ::Engine::Ref<::Engine::SkinnedMeshRenderer> ladder) {
        _helicopter = std::move(helicopter);
        _ladder = std::move(ladder);
    }
    void set_IkPoints(::Engine::Ref<::Engine::Transform> right, ::Engine::Ref<::Engine::Transform> left) {
        _rightIkPoint = std::move(right);
        _leftIkPoint = std::move(left);
    }
    void set_Timing(float moveDown, float wait) {
        _helicopterMoveDownDuration = moveDown;
        _waitHelicopter = wait;
    }
    bool HandsOnLadder() const { return _handsPlaced; }

private:
    void OnPathEvent(const TimeEventDefinition& e);
    static ::Engine::Ref<Weapons::PlayerWeaponController> WeaponController();

    ::Engine::Ref<::Engine::Transform> _helicopter;
    float _helicopterUpPosition = 2.0f;
    float _helicopterMoveDownDuration = 1.5f;
    ::Engine::Vector2 _helicopterUpRotationRange{-45.0f, 45.0f};
    ::Engine::Ref<::Engine::SkinnedMeshRenderer> _ladder;
    int _ladderBlendShapeIndex = 0;
    float _ladderBlendShapeMin = 0.0f;
    float _ladderBlendShapeMax = 100.0f;
    ::Engine::Ref<::Engine::Transform> _rightIkPoint;
    ::Engine::Ref<::Engine::Transform> _leftIkPoint;
    float _waitHelicopter = 2.0f;
    ::Tarnwick::Tweening::Runtime::TweenHandle _helicopterTween;
    std::shared_ptr<TransitionPath> _path;
    ::Engine::EventToken _pathToken = 0;
    bool _handsPlaced = false;
};

}  // namespace Game::Scripts::Runtime::Level
