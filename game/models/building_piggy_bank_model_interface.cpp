/*
 * Lists the accessor's five references for the engine's type description, pairing each name string
 * with its member pointer, all five as public fields.
 */
#include "game/models/building_piggy_bank_model_interface.h"

namespace Tarnwick::MVVM::Runtime {

void BuildingPiggyBankModelInterface::Describe(::Engine::TypeBuilder<BuildingPiggyBankModelInterface>& t) {
    t.Field("Capacity", &BuildingPiggyBankModelInterface::Capacity).Public();
    t.Field("CollectedCurrency", &BuildingPiggyBankModelInterface::CollectedCurrency).Public();
    t.Field("Fill", &BuildingPiggyBankModelInterface::Fill).Public();
    t.Field("SelectionCapacityReward", &BuildingPiggyBankModelInterface::SelectionCapacityReward).Public();
    // The event reference is described the same way as the four property references above.
    t.Field("ClaimCollectedCurrencies", &BuildingPiggyBankModelInterface::ClaimCollectedCurrencies).Public();
}

}  // namespace Tarnwick::MVVM::Runtime
