#pragma once
// The glue between the level flow, the player and the world graph:
// - PlayerLevelBinding (on the player's character): the player as the level's ILevelPlayer, its
//   death and revive events forwarded to the level's, a walk's path shown to it as its jump events.
// - CharacterSpawner: spawns a character prefab under its own object with a role module (enemy or
//   hostage) before sections collect their actors.
// - LevelStarter: raises the level-started event one frame after its level scene starts.
// - LevelOutcomeReporter: logs each level's outcome (won or lost, kills, currency, keys), saves, and
//   optionally quits the application once a level has ended.
// - LevelTimeLogger: logs how long each level took.
// - LevelEventsDispatcher: while enabled, the scene-manager model raises its level events from the world
//   graph manager's level workflow and completion events.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/enum_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "game/level/level_player.h"
#include "game/level/transition_path.h"
#include "game/models/game_events_interface.h"
#include "game/models/scene_manager_model_interface.h"
#include "game/weapons/player.h"
#include "studio/mvvm/value_provider.h"

namespace Game::Scripts::Runtime {

class TransitionEventsAdapter : public Weapons::ITransitionEvents {
public:
    explicit TransitionEventsAdapter(Level::TransitionPath& path);
    ~TransitionEventsAdapter() override;
    bool HasEvent(int type) const override;
    ::Engine::EventSink<int>& EventReached() override { return _reached; }

private:
    Level::TransitionPath* _path;
    ::Engine::EventToken _token = 0;
    ::Engine::Event<int> _reached;
};

class PlayerLevelBinding : public ::Engine::ScriptBehaviour, public Level::ILevelPlayer {
    ENGINE_TYPE(PlayerLevelBinding, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.PlayerLevelBinding",
                "Game.Scripts")

public:
    void Awake() override;
    void OnDestroy() override;

    ::Engine::Ref<::Engine::Transform> PlayerTransform() const override { return transform(); }
    bool Dead() const override { return _player && _player->Dead(); }
    void OnTransitionStarted(Level::TransitionPath& path) override;
    void OnTransitionUpdate(float t) override;
    void OnTransitionEnded() override;
    void SetTargetPosition(::Engine::Vector3 position) override;
    void SetTargetRotation(::Engine::Quaternion rotation) override;
    void UpdateTranslation() override;
    void EndJump() override;

private:
    ::Engine::Ref<Weapons::Player> _player;
    std::unique_ptr<TransitionEventsAdapter> _adapter;
    std::vector<std::pair<::Engine::EventSink<>*, ::Engine::EventToken>> _forwards;
};

enum class CharacterRole : int { Enemy = 0, Hostage = 1, None = 2 };
ENGINE_ENUM(CharacterRole, "Game.Scripts.Runtime.CharacterRole", "Game.Scripts", Enemy, Hostage, None)

class CharacterSpawner : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(CharacterSpawner, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.CharacterSpawner",
                "Game.Scripts")

public:
    void Awake() override;
    const ::Engine::Ref<::Engine::GameObject>& Spawned() const { return _spawned; }

private:
    ::Engine::Ref<::Engine::GameObject> _prefab;
    CharacterRole _role = CharacterRole::Enemy;
    ::Engine::Ref<::Engine::GameObject> _spawned;
};

class LevelStarter : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(LevelStarter, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.LevelStarter", "Game.Scripts")

public:
    void Start() override;

private:
    ::Engine::Routine StartLevel();
    ::Tarnwick::MVVM::Runtime::GameEventsInterface _gameEvents;
};

class LevelOutcomeReporter : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(LevelOutcomeReporter, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.LevelOutcomeReporter",
                "Game.Scripts")

public:
    void OnEnable() override;
    void OnDisable() override;
    // A level still running at quit reports how far it got.
    void OnApplicationQuit() override;
    const std::vector<std::string>& Outcomes() const { return _outcomes; }

private:
    void Report(bool won);
    ::Engine::Routine QuitSoon();

    ::Tarnwick::MVVM::Runtime::ValueProvider<int> _levelNumber{0};
    ::Tarnwick::MVVM::Runtime::ValueProvider<int> _levelKills{0};
    ::Tarnwick::MVVM::Runtime::ValueProvider<int> _levelMoney{0};
    ::Tarnwick::MVVM::Runtime::ValueProvider<int> _allMoney{0};
    ::Tarnwick::MVVM::Runtime::ValueProvider<int> _levelKeys{0};
    ::Tarnwick::MVVM::Runtime::ValueProvider<int> _allKeys{0};
    bool _quitAfterOutcome = false;
    std::vector<std::string> _outcomes;
    std::vector<std::function<void()>> _unsubscribe;
    int _keysBefore = 0;
    int _levelMoneyAtEnd = 0;
};

class LevelTimeLogger : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(LevelTimeLogger, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.LevelTimeLogger",
                "Game.Scripts")

public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void End(bool won);
    ::Tarnwick::MVVM::Runtime::GameEventsInterface _gameEvents;
    ::Tarnwick::MVVM::Runtime::ValueProvider<int> _levelNumber{0};
    std::optional<double> _startedAt;
    std::vector<std::function<void()>> _unsubscribe;
};

class LevelEventsDispatcher : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(LevelEventsDispatcher, ::Engine::ScriptBehaviour,
                "Game.Scripts.Runtime.LevelEventsDispatcher", "Game.Scripts")

public:
    void OnEnable() override { _sceneManagerModel.BindEvents(); }
    void OnDisable() override { _sceneManagerModel.UnbindEvents(); }

private:
    ::Tarnwick::MVVM::Runtime::SceneManagerModelInterface _sceneManagerModel;
};

void RegisterLevelGlueTypes();

}  // namespace Game::Scripts::Runtime
