/*
 * Registers the module base, the managers and the small components with the engine's type system
 * in one call. A class added to this group is registered here only once it is named in a list.
 */
#include "game/integrations/integrations_types.h"

#include "engine/core/type_of.h"
#include "game/integrations/ads_manager.h"
#include "game/integrations/integration_components.h"
#include "game/integrations/integration_manager.h"

namespace Game::Scripts::Runtime::Integrations {

void RegisterIntegrationTypes() {
    ::Engine::RegisterTypesOf<IntegrationModule, IntegrationManager, AdsManager>();
    ::Engine::RegisterTypesOf<AdsIntegrator, AnrCheckerStarter, CMPChecker, DisableAtPlatform,
                              PrivacyButton>();
}

}  // namespace Game::Scripts::Runtime::Integrations
