/*
 * Raises the service events: Initialize announces the start, and a derived service reports its
 * result later through InvokeOnServiceInitialized.
 */
#include "publisher-sdk/core/iinitializable.h"

namespace QuenloSDK::Module::Core {

void AbstractInitializable::Describe(::Engine::TypeBuilder<AbstractInitializable>& t) {
    t.Implements<IInitializable>();
}

// An override that skips this base call raises no start event, so InitObserver would never time
// the service.
void AbstractInitializable::Initialize(bool) {
    _onStart.Raise(*this);
}

void AbstractInitializable::InvokeOnServiceInitialized(InitializationStatus status) {
    _onInitialized.Raise(*this, status);
}

}  // namespace QuenloSDK::Module::Core
