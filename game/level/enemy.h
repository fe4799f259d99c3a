#pragma once
// Enemy: marks a character that must die to clear its section. KillAllOnPlayerRevive kills each
// given enemy outright and blows its body away from the player.
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "game/characters/character_module.h"
#include "game/level/level_player.h"

namespace Game::Scripts::Runtime::Level {

class Enemy : public Characters::CharacterModule {
    ENGINE_TYPE(Enemy, Characters::CharacterModule, "Game.Scripts.Runtime.Characters.Enemy", "Game.Scripts")

public:
    using CharacterModule::Init;
    void Init() override {}
    static void KillAllOnPlayerRevive(const std::vector<::Engine::Ref<Enemy>>& enemies,
                                      const ::Engine::Ref<ILevelPlayer>& player);
};

}  // namespace Game::Scripts::Runtime::Level
