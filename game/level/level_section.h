#pragma once
// LevelSection: a box-shaped trigger volume of a level. It knows the enemies and hostages below it
// (collected once, among its active descendants, when it is created), the actors overlapping it
// and the stand point of the player. At most one section is active (ActiveSection); Activate and
// Deactivate only move that mark and raise the events (instance first, then class-wide); waking
// and putting to sleep the actors inside are separate calls. A destroyed section counts as none.
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/math/bounds.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "engine/physics/box_collider.h"
#include "game/section-actors/section_actor.h"
#include "studio/mvvm/event_reference.h"

namespace Game::Scripts::Runtime::Level {

class Enemy;
class Hostage;
class SectionTransition;

enum class BoundsDetectionMode : int { Colliders = 0, Renderers = 1 };

class LevelSection : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(LevelSection, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Level.LevelSection",
                "Game.Scripts")

public:
    using SectionCallback = ::Engine::Event<LevelSection&>;
    using SectionCallbackSink = ::Engine::EventSink<LevelSection&>;

    static ::Engine::Ref<LevelSection> ActiveSection();
    static SectionCallbackSink& sSectionActivated();
    static SectionCallbackSink& sSectionDeactivated();

    SectionCallback SectionActivated;
    SectionCallback SectionDeactivated;

    void Awake() override;
    void OnTriggerEnter(::Engine::Collider& other) override;
    void OnTriggerExit(::Engine::Collider& other) override;

    bool Active() const;
    void Activate();
    void Deactivate();
    void ActivateActors();
    void DeactivateActors();
    void SetTransformToStartPoint(::Engine::Transform& t) const;
    void AdjustCollider(BoundsDetectionMode mode);
    ::Engine::Bounds CalculateBounds(const std::vector<::Engine::Bounds>& boxes) const;

    const std::vector<::Engine::Ref<ISectionActor>>& CurrentActors() const { return _currentActors; }
    ::Engine::Bounds Bounds() const;
    ::Engine::Ref<SectionTransition> Transition();
    bool StartSection() const { return _startSection; }
    const ::Engine::Ref<::Engine::Transform>& PlayerStandPoint() const { return _playerStandPoint; }
    const std::vector<::Engine::Ref<Enemy>>& Enemies() const { return _enemies; }
    const std::vector<::Engine::Ref<Hostage>>& Hostages() const { return _hostages; }

    void set_StartSection(bool value) { _startSection = value; }
    void set_PlayerStandPoint(::Engine::Ref<::Engine::Transform> value) {
        _playerStandPoint = std::move(value);
    }

private:
    void FindActors(::Engine::Collider& other, std::vector<::Engine::Ref<ISectionActor>>& found) const;

    bool _startSection = false;
    ::Engine::Ref<::Engine::Transform> _playerStandPoint;
    std::vector<::Engine::Ref<Enemy>> _enemies;
    std::vector<::Engine::Ref<Hostage>> _hostages;
    ::Engine::Ref<SectionTransition> _transition;
    ::Engine::Ref<::Engine::BoxCollider> _triggerCollider;
    std::vector<::Engine::Ref<ISectionActor>> _currentActors;
};

}  // namespace Game::Scripts::Runtime::Level
