#pragma once
// The optional sides of a locator: removal of services, and events on registration and removal.
#include "engine/core/base/delegate.h"
#include "engine/core/base/event.h"
#include "engine/core/boxed.h"
#include "engine/core/type.h"
#include "studio/core/service_locator_interface.h"

namespace Tarnwick::Core::Runtime::ServiceLocatorPattern {

class IUnregisterableServiceLocator {
    ENGINE_INTERFACE(IUnregisterableServiceLocator,
                     "Tarnwick.Core.Runtime.ServiceLocatorPattern.IUnregisterableServiceLocator",
                     "Tarnwick.Core.Runtime")

public:
    virtual ~IUnregisterableServiceLocator() = default;

    template <class T>
    bool Unregister() {
        return Unregister(::Engine::TypeOf<typename ServiceHandle<T>::Key>());
    }
    virtual bool Unregister(const ::Engine::Type* type) = 0;
};

// Handlers receive (key type, service).
using ServiceEvent = ::Engine::Event<const ::Engine::Type*, const ::Engine::Boxed&>;
using ServiceEventSink = ::Engine::EventSink<const ::Engine::Type*, const ::Engine::Boxed&>;
using ServiceHandler = ServiceEvent::Handler;

class IServiceLocatorCallbacks {
    ENGINE_INTERFACE(IServiceLocatorCallbacks,
                     "Tarnwick.Core.Runtime.ServiceLocatorPattern.IServiceLocatorCallbacks",
                     "Tarnwick.Core.Runtime")

public:
    virtual ~IServiceLocatorCallbacks() = default;

    virtual ::Engine::EventToken add_onRegistered(ServiceHandler handler) = 0;
    virtual bool remove_onRegistered(const ServiceHandler& handler) = 0;
    virtual bool remove_onRegistered(::Engine::EventToken token) = 0;
    virtual ::Engine::EventToken add_onUnregistered(ServiceHandler handler) = 0;
    virtual bool remove_onUnregistered(const ServiceHandler& handler) = 0;
    virtual bool remove_onUnregistered(::Engine::EventToken token) = 0;
};

}  // namespace Tarnwick::Core::Runtime::ServiceLocatorPattern
