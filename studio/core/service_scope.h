#pragma once
// Service scopes: objects that create a locator and fill it with their services.
//
// ServiceScopeBase configures its locator once the derived scope is fully built, so it is made with
// ServiceScopeBase::Create<TScope>(...) (a constructor cannot reach the derived Configure).
#include <memory>
#include <utility>

#include "studio/core/service_locator.h"

namespace Tarnwick::Core::Runtime::ServiceLocatorPattern {

class IServiceScope {
    ENGINE_INTERFACE(IServiceScope, "Tarnwick.Core.Runtime.ServiceLocatorPattern.IServiceScope",
                     "Tarnwick.Core.Runtime")

public:
    virtual ~IServiceScope() = default;
    virtual const std::shared_ptr<IServiceLocator>& Locator() const = 0;
};

class ServiceScopeBase : public IServiceScope {
public:
    ~ServiceScopeBase() override = default;

    const std::shared_ptr<IServiceLocator>& Locator() const override { return _locator; }

    // Builds the scope (its constructor passes a locator, or none for a new ServiceLocator, to the
    // base), then calls Configure(Locator()).
    template <class TScope, class... Args>
    static std::shared_ptr<TScope> Create(Args&&... args) {
        static_assert(std::is_base_of_v<ServiceScopeBase, TScope>);
        auto scope = std::make_shared<TScope>(std::forward<Args>(args)...);
        ServiceScopeBase& base = *scope;
        base.Configure(*base._locator);
        return scope;
    }

protected:
    explicit ServiceScopeBase(std::shared_ptr<IServiceLocator> locator = nullptr)
        : _locator(locator ? std::move(locator) : std::make_shared<ServiceLocator>()) {}

    virtual void Configure(IServiceLocator& locator) = 0;

private:
    std::shared_ptr<IServiceLocator> _locator;
};

}  // namespace Tarnwick::Core::Runtime::ServiceLocatorPattern
