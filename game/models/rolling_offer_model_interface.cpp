/*
 * Describes the eight references of the rolling offer accessor: seven properties and the
 * OpenRollingOffer event.
 */
#include "game/models/rolling_offer_model_interface.h"

namespace Tarnwick::MVVM::Runtime {

// Covers the references only; the ids and SourceGUID are class constants and have no entry here.
void RollingOfferModelInterface::Describe(::Engine::TypeBuilder<RollingOfferModelInterface>& t) {
    t.Field("ClaimNumber", &RollingOfferModelInterface::ClaimNumber).Public();
    t.Field("CorrectionMultiplierNumber", &RollingOfferModelInterface::CorrectionMultiplierNumber).Public();
    t.Field("CorrectionValue", &RollingOfferModelInterface::CorrectionValue).Public();
    t.Field("JData", &RollingOfferModelInterface::JData).Public();
    t.Field("OpenRollingOffer", &RollingOfferModelInterface::OpenRollingOffer).Public();
    t.Field("RollingOfferAvailable", &RollingOfferModelInterface::RollingOfferAvailable).Public();
    t.Field("RollingOfferEmpty", &RollingOfferModelInterface::RollingOfferEmpty).Public();
    t.Field("IsMenuOpened", &RollingOfferModelInterface::IsMenuOpened).Public();
}

}  // namespace Tarnwick::MVVM::Runtime
