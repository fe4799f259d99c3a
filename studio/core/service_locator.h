#pragma once
// ServiceLocator: the registry of IServiceLocator, safe to use from any thread.
//
// Every stored service is non-null and an instance of its key type; the key is the exact type given
// at registration, so a service registered under its class is not found under a base or interface.
// A failed call leaves the registry unchanged. OnRegistered runs after a successful registration, on
// the registering thread and outside the registry's lock.
#include <mutex>
#include <unordered_map>
#include <vector>

#include "studio/core/service_locator_interface.h"

namespace Tarnwick::Core::Runtime::ServiceLocatorPattern {

class ServiceLocator : public IServiceLocator {
    ENGINE_RECORD_POLY(ServiceLocator, void, "Tarnwick.Core.Runtime.ServiceLocatorPattern.ServiceLocator",
                       "Tarnwick.Core.Runtime")

public:
    ServiceLocator() = default;
    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;
    ~ServiceLocator() override = default;

    using IServiceLocator::Get;
    using IServiceLocator::IsRegistered;
    using IServiceLocator::Register;
    using IServiceLocator::TryGet;

    // ArgumentNullException (`service`, then `type`); ArgumentException when the key type is not
    // assignable from the service's type, or when the key is already present.
    void Register(const ::Engine::Type* type, const ::Engine::Boxed& service) override;
    // ArgumentNullException (`type`); KeyNotFoundException when the key is absent.
    ::Engine::Boxed Get(const ::Engine::Type* type) const override;
    // False with an empty box for a null type or an absent key.
    bool TryGet(const ::Engine::Type* type, ::Engine::Boxed& service) const override;
    // ArgumentNullException (`type`).
    bool IsRegistered(const ::Engine::Type* type) const override;
    std::vector<::Engine::Boxed> GetEnumerator() const override;

protected:
    virtual void OnRegistered(const ::Engine::Type* type, const ::Engine::Boxed& service);

    // Removes the key atomically; the removed service, or an empty box when the key was absent.
    ::Engine::Boxed Remove(const ::Engine::Type* type);

private:
    mutable std::mutex _mutex;
    std::unordered_map<const ::Engine::Type*, ::Engine::Boxed> services;
};

}  // namespace Tarnwick::Core::Runtime::ServiceLocatorPattern
