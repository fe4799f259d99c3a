/*
 * Registers the seven accessor types in one call, so that each can be found by its name.
 */
#include "game/models/model_types.h"

#include "game/models/bonus_carousel_interface.h"
#include "game/models/building_model_interface.h"
#include "game/models/building_piggy_bank_model_interface.h"
#include "game/models/game_events_interface.h"
#include "game/models/player_persistent_data_interface.h"
#include "game/models/rolling_offer_model_interface.h"
#include "game/models/scene_manager_model_interface.h"

namespace Tarnwick::MVVM::Runtime {
// An accessor type missing from this list isn't registered here; the model types test looks up
// each entry of GeneratedAccessors by name.
void RegisterModelTypes() {
    ::Engine::RegisterTypesOf<BonusCarouselInterface, BuildingModelInterface, BuildingPiggyBankModelInterface,
                              GameEventsInterface, PlayerPersistentDataInterface, RollingOfferModelInterface,
                              SceneManagerModelInterface>();
}

}  // namespace Tarnwick::MVVM::Runtime
