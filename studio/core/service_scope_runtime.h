#pragma once
// RuntimeServiceScopeBase: a component that creates its locator and configures it when it is
// created (Awake), before components of default execution order (execution order -1).
#include <memory>

#include "engine/core/script_behaviour.h"
#include "studio/core/service_scope.h"

namespace Tarnwick::Core::Runtime::ServiceLocatorPattern {

class RuntimeServiceScopeBase : public ::Engine::ScriptBehaviour, public IServiceScope {
    ENGINE_TYPE(RuntimeServiceScopeBase, ::Engine::ScriptBehaviour,
                "Tarnwick.Core.Runtime.ServiceLocatorPattern.RuntimeServiceScopeBase",
                "Tarnwick.Core.Runtime")

public:
    const std::shared_ptr<IServiceLocator>& Locator() const override { return _locator; }

    // Locator = CreateLocator(), then Configure(Locator); NullReferenceException when no locator came.
    void Awake() override;

protected:
    virtual std::shared_ptr<IServiceLocator> CreateLocator() = 0;
    virtual void Configure(IServiceLocator& locator) = 0;

private:
    std::shared_ptr<IServiceLocator> _locator;
};

}  // namespace Tarnwick::Core::Runtime::ServiceLocatorPattern
