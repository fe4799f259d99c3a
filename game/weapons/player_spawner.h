#pragma once
// PlayerSpawner: places a clone of the player template at its own position and rotation when it
// wakes (a level's player stand point).
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"

namespace Game::Scripts::Runtime::Weapons {

class PlayerSpawner : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(PlayerSpawner, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Player.PlayerSpawner",
                "Game.Scripts")

public:
    void Awake() override;
    const ::Engine::Ref<::Engine::GameObject>& Spawned() const { return _spawned; }

private:
    ::Engine::Ref<::Engine::GameObject> _playerPrefab;
    ::Engine::Ref<::Engine::GameObject> _spawned;
};

}  // namespace Game::Scripts::Runtime::Weapons
