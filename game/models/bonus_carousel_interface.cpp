/*
 * Registers the carousel accessor's property fields with the type system as public, each under a
 * string equal to its C++ name. The strings are written by hand, so renaming a field in the header
 * does not change the registered name.
 */
#include "game/models/bonus_carousel_interface.h"

namespace Tarnwick::MVVM::Runtime {

void BonusCarouselInterface::Describe(::Engine::TypeBuilder<BonusCarouselInterface>& t) {
    t.Field("StartFromLevel", &BonusCarouselInterface::StartFromLevel).Public();
    t.Field("ClaimNumber", &BonusCarouselInterface::ClaimNumber).Public();
    t.Field("CorrectionValue", &BonusCarouselInterface::CorrectionValue).Public();
    t.Field("CorrectionMultiplierNumber", &BonusCarouselInterface::CorrectionMultiplierNumber).Public();
    t.Field("BonusCarouselAvailable", &BonusCarouselInterface::BonusCarouselAvailable).Public();
    t.Field("JData", &BonusCarouselInterface::JData).Public();
    t.Field("ClearedRewards", &BonusCarouselInterface::ClearedRewards).Public();
    t.Field("RewardAvailable", &BonusCarouselInterface::RewardAvailable).Public();
}

}  // namespace Tarnwick::MVVM::Runtime
