#pragma once
// SectionTransition: the way out of a section. It builds a path from the player's pose through its
// generator and moves the player's targets along it at Speed x speed curve (scaled time), turning
// from the path's heading to the end point's rotation by the rotation curve, keeping only the yaw.
// Valid: a valid generator and a connected section whose object is on; the last section's is not.
//
// WalkPath is the walk both this and the finish sequence use: immediate walks jump to the end pose.
#include <memory>

#include "engine/core/base/event.h"
#include "engine/core/curve_types.h"
#include "engine/core/math/animation_curve.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "game/level/level_player.h"
#include "game/level/transition_path.h"

namespace Game::Scripts::Runtime::Level {

class LevelSection;

struct WalkSettings {
    const TransitionImplBase* transition = nullptr;
    ::Engine::AnimationCurve speedOverPath;
    ::Engine::AnimationCurve rotationOverPath;
    bool yawOnly = true;
};

::Engine::Routine WalkPath(WalkSettings settings, ::Engine::Ref<ILevelPlayer> player,
                           std::shared_ptr<TransitionPath> path, bool immediate);

class SectionTransition : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(SectionTransition, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Level.SectionTransition",
                "Game.Scripts")

public:
    static constexpr const char* NoConnectedSectionMessage =
        "SectionTransition: the transition has no connected section";

    bool Valid() const;
    const ::Engine::Ref<LevelSection>& ConnectedSection() const { return _connectedSection; }
    const ::Engine::AnimationCurve& SpeedOverPath() const { return _speedOverPath; }
    ::Engine::Routine Transition(::Engine::Ref<ILevelPlayer> player, bool immediate);
    std::shared_ptr<TransitionPath> CreatePathFromTransition(const ::Engine::Transform& target) const;
    void OverrideConnectedSection(::Engine::Ref<LevelSection> section) {
        _connectedSection = std::move(section);
    }
    void OverrideTransition(std::shared_ptr<TransitionImplBase> transition) {
        _transition = std::move(transition);
    }
    ::Engine::Bounds Bounds() const;
    const std::shared_ptr<TransitionImplBase>& Generator() const { return _transition; }

    ::Engine::OwnedEvent<SectionTransition, bool> onChangedActiveState;

private:
    std::shared_ptr<TransitionImplBase> _transition = std::make_shared<TwoPointTransition>();
    ::Engine::AnimationCurve _rotationOverPath = DefaultRotationCurve();
    ::Engine::AnimationCurve _speedOverPath = ::Engine::AnimationCurve::EaseInOut(0, 1, 1, 1);
    ::Engine::Ref<LevelSection> _connectedSection;

public:
    static ::Engine::AnimationCurve DefaultRotationCurve();
};

}  // namespace Game::Scripts::Runtime::Level
