#pragma once
// IntegrationManager: the root of the game's integration modules. At creation it makes a fresh
// service registry (the static ServiceLocator, replaced by every new root), then registers each
// active IntegrationModule of its object and children, in hierarchy order, under the module's own
// class and initialises it before registering the next. A second module of one class stops the
// loop with the registry's "already registered" error.
#include <memory>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "studio/core/service_locator.h"
#include "studio/mvvm/value_provider.h"

namespace Game::Scripts::Runtime::Integrations {

class IntegrationManager;

class IntegrationModule : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(IntegrationModule, ::Engine::ScriptBehaviour,
                      "Game.Scripts.Runtime.Integrations.IntegrationModule", "Game.Scripts")

public:
    virtual void Init(IntegrationManager& root) = 0;
};

class IntegrationManager : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(IntegrationManager, ::Engine::ScriptBehaviour,
                "Game.Scripts.Runtime.Integrations.IntegrationManager", "Game.Scripts")

public:
    using Locator = ::Tarnwick::Core::Runtime::ServiceLocatorPattern::ServiceLocator;

    // The registry of the last root created; an empty one before any.
    static Locator& ServiceLocator();
    static void Log(std::string_view message);

    int LevelNumber() const { return _levelNumber.Value(); }
    void set_LevelNumber(::Tarnwick::MVVM::Runtime::ValueProvider<int> value) {
        _levelNumber = std::move(value);
    }

    void Awake() override;

private:
    ::Tarnwick::MVVM::Runtime::ValueProvider<int> _levelNumber{0};
};

}  // namespace Game::Scripts::Runtime::Integrations
