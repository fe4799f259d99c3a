#pragma once
// FinishBehaviour: the optional scripted end of a level, run by the sections manager after the
// last section: its pattern stages something before and after one more walk. Whether it runs is
// _isEnable as read at the level start (while the object was on); until then changes of a bound
// property are announced through onEnableChenged. The walk keeps the full blended rotation.
#include <memory>

#include "engine/core/base/event.h"
#include "engine/core/curve_types.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "game/level/level_player.h"
#include "game/level/transition_path.h"
#include "game/models/game_events_interface.h"
#include "studio/mvvm/value_provider.h"

namespace Game::Scripts::Runtime::Level {

class FinishPattern : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(FinishPattern, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Level.FinishPattern",
                      "Game.Scripts")

public:
    virtual ::Engine::Routine BeforeMovement(std::shared_ptr<TransitionPath> path) = 0;
    virtual ::Engine::Routine AfterMovement() = 0;
};

class FinishBehaviour : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(FinishBehaviour, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Level.FinishBehaviour",
                "Game.Scripts")

public:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    bool ValidBehaviour() const;
    ::Engine::Routine Transition(::Engine::Ref<ILevelPlayer> player, bool immediate);
    std::shared_ptr<TransitionPath> CreatePathFromTransition(const ::Engine::Transform& target) const;
    ::Engine::OwnedEvent<FinishBehaviour> onEnableChenged;

    void set_IsEnable(::Tarnwick::MVVM::Runtime::ValueProvider<bool> value) { _isEnable = std::move(value); }
    void set_Transition(std::shared_ptr<TransitionImplBase> value) { _transition = std::move(value); }
    void set_Pattern(::Engine::Ref<FinishPattern> value) { _pattern = std::move(value); }
    void set_GameEvents(::Tarnwick::MVVM::Runtime::GameEventsInterface value) {
        _gameEvents = std::move(value);
    }

private:
    void OnLevelStarted();

    ::Tarnwick::MVVM::Runtime::ValueProvider<bool> _isEnable{true};
    ::Engine::Ref<FinishPattern> _pattern;
    ::Tarnwick::MVVM::Runtime::GameEventsInterface _gameEvents;
    std::shared_ptr<TransitionImplBase> _transition;
    ::Engine::AnimationCurve _rotationOverPath;
    ::Engine::AnimationCurve _speedOverPath = ::Engine::AnimationCurve::EaseInOut(0, 1, 1, 1);
    std::optional<bool> _enabledAtLevelStart;
    ::Engine::EventToken _propertyToken = 0;
    ::Engine::EventToken _levelStartedToken = 0;
};

}  // namespace Game::Scripts::Runtime::Level
