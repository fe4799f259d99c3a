/*
 * Adds removal and change events to the base locator. Unregister takes the service out through the
 * inherited Remove and then raises onUnregistered; the OnRegistered override passes each
 * registration reported by the base class on to onRegistered.
 */
#include "studio/core/dynamic_service_locator.h"

#include "engine/core/base/exceptions.h"
#include "studio/core/service_locator_messages.h"

namespace Tarnwick::Core::Runtime::ServiceLocatorPattern {

void DynamicServiceLocator::Describe(::Engine::TypeBuilder<DynamicServiceLocator>& t) {
    t.Implements<IUnregisterableServiceLocator>().Implements<IServiceLocatorCallbacks>();
}

bool DynamicServiceLocator::Unregister(const ::Engine::Type* type) {
    if (!type) throw ::Engine::ArgumentNullException(Messages::ValueCannotBeNull, Messages::TypeParam);
    ::Engine::Boxed removed = Remove(type);
    // A null box means that the key was absent.
    if (removed.IsNull()) return false;
    // Raised after the removal, so handlers find the type already unregistered; the local box
    // still gives them the service.
    onUnregistered.Raise(type, removed);
    return true;
}

void DynamicServiceLocator::OnRegistered(const ::Engine::Type* type, const ::Engine::Boxed& service) {
    onRegistered.Raise(type, service);
}

}  // namespace Tarnwick::Core::Runtime::ServiceLocatorPattern
