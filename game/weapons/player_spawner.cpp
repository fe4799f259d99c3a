/*
 * Registers the template as a serialized field and clones it in Awake; the clone is kept for
 * Spawned(), which stays null when there is no template.
 */
#include "game/weapons/player_spawner.h"

#include "engine/assets/instantiate.h"
#include "engine/core/transform.h"

namespace Game::Scripts::Runtime::Weapons {

void PlayerSpawner::Describe(::Engine::TypeBuilder<PlayerSpawner>& t) {
    t.Field("_playerPrefab", &PlayerSpawner::_playerPrefab).SerializeField();
}

void PlayerSpawner::Awake() {
    if (!_playerPrefab) return;
    _spawned = ::Engine::RefCast<::Engine::GameObject>(
        ::Engine::Instantiate(_playerPrefab.Get(), transform()->position(), transform()->rotation()));
}

}  // namespace Game::Scripts::Runtime::Weapons
