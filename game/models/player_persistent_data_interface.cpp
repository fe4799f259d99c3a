/*
 * Describes the ten property references of the player data accessor to the engine's type system,
 * each under a name equal to its C++ field.
 */
#include "game/models/player_persistent_data_interface.h"

namespace Tarnwick::MVVM::Runtime {

// A property added to the class needs its own line here, besides its id and its CacheMember call;
// nothing derives one from the others.
void PlayerPersistentDataInterface::Describe(::Engine::TypeBuilder<PlayerPersistentDataInterface>& t) {
    t.Field("LevelMoney", &PlayerPersistentDataInterface::LevelMoney).Public();
    t.Field("AllMoney", &PlayerPersistentDataInterface::AllMoney).Public();
    t.Field("LevelHammers", &PlayerPersistentDataInterface::LevelHammers).Public();
    t.Field("LevelKeys", &PlayerPersistentDataInterface::LevelKeys).Public();
    t.Field("AllKeys", &PlayerPersistentDataInterface::AllKeys).Public();
    t.Field("AllHammers", &PlayerPersistentDataInterface::AllHammers).Public();
    t.Field("SkipRV", &PlayerPersistentDataInterface::SkipRV).Public();
    t.Field("Gems", &PlayerPersistentDataInterface::Gems).Public();
    t.Field("VipAvailable", &PlayerPersistentDataInterface::VipAvailable).Public();
    t.Field("VipItemOpenedBefore", &PlayerPersistentDataInterface::VipItemOpenedBefore).Public();
}

}  // namespace Tarnwick::MVVM::Runtime
