#pragma once
// DynamicServiceLocator: a ServiceLocator whose services can be removed, with events raised on the
// calling thread after every successful registration and removal.
#include "studio/core/service_locator.h"
#include "studio/core/service_locator_callbacks.h"

namespace Tarnwick::Core::Runtime::ServiceLocatorPattern {

class DynamicServiceLocator : public ServiceLocator,
                              public IUnregisterableServiceLocator,
                              public IServiceLocatorCallbacks {
    ENGINE_RECORD_POLY(DynamicServiceLocator, ServiceLocator,
                       "Tarnwick.Core.Runtime.ServiceLocatorPattern.DynamicServiceLocator",
                       "Tarnwick.Core.Runtime")

public:
    using IUnregisterableServiceLocator::Unregister;

    // ArgumentNullException (`type`); false (and no event) when the key was absent, else raises
    // onUnregistered(type, removed service) and returns true.
    bool Unregister(const ::Engine::Type* type) override;

    ::Engine::EventToken add_onRegistered(ServiceHandler handler) override {
        return onRegistered.Add(std::move(handler));
    }
    bool remove_onRegistered(const ServiceHandler& handler) override { return onRegistered.Remove(handler); }
    bool remove_onRegistered(::Engine::EventToken token) override { return onRegistered.Remove(token); }
    ::Engine::EventToken add_onUnregistered(ServiceHandler handler) override {
        return onUnregistered.Add(std::move(handler));
    }
    bool remove_onUnregistered(const ServiceHandler& handler) override {
        return onUnregistered.Remove(handler);
    }
    bool remove_onUnregistered(::Engine::EventToken token) override { return onUnregistered.Remove(token); }

protected:
    void OnRegistered(const ::Engine::Type* type, const ::Engine::Boxed& service) override;

private:
    ServiceEvent onRegistered;
    ServiceEvent onUnregistered;
};

}  // namespace Tarnwick::Core::Runtime::ServiceLocatorPattern
