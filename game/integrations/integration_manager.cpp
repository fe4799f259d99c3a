/*
 * Builds the registry of integration modules when a root awakes and hands it out through a static
 * accessor. The shared slot outlives any one root, so callers reach the registry without holding
 * the manager.
 */
#include "game/integrations/integration_manager.h"

#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"

namespace Game::Scripts::Runtime::Integrations {

void IntegrationManager::Describe(::Engine::TypeBuilder<IntegrationManager>& t) {
    t.Field("_levelNumber", &IntegrationManager::_levelNumber).SerializeField();
}

namespace {
struct LocatorSlot {
    std::shared_ptr<IntegrationManager::Locator> locator = std::make_shared<IntegrationManager::Locator>();
};
}  // namespace

// Fetch this anew after a root awakes: Awake replaces the pointer, and a reference kept from
// before may dangle.
IntegrationManager::Locator& IntegrationManager::ServiceLocator() {
    return *::Engine::Statics::Instance<LocatorSlot>().locator;
}

void IntegrationManager::Log(std::string_view message) {
    ::Engine::Debug::Log(message);
}

void IntegrationManager::Awake() {
    ::Engine::Statics::Instance<LocatorSlot>().locator = std::make_shared<Locator>();
    Locator& locator = ServiceLocator();
    for (const ::Engine::Ref<IntegrationModule>& module : GetComponentsInChildren<IntegrationModule>(false)) {
        if (!module) continue;
        // Registering comes before Init, so a module can look up itself and those ahead of it, but
        // not later ones.
        locator.Register(module->GetType(),
                         ::Tarnwick::Core::Runtime::ServiceLocatorPattern::BoxService(module));
        module->Init(*this);
    }
}

}  // namespace Game::Scripts::Runtime::Integrations
