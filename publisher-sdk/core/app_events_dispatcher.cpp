/*
 * Turns engine callbacks into events; the focus and pause flags are stored before raising, so a
 * handler that queries the dispatcher already sees the new state.
 */
#include "publisher-sdk/core/app_events_dispatcher.h"

namespace QuenloSDK::Module::Core {

void AppEventsDispatcher::Describe(::Engine::TypeBuilder<AppEventsDispatcher>& t) {
    t.Implements<IAppEventsDispatcher>();
}

void AppEventsDispatcher::OnApplicationFocus(bool focus) {
    _isFocused = focus;
    _onFocus.Raise(focus);
}

void AppEventsDispatcher::OnApplicationPause(bool pause) {
    _isPaused = pause;
    _onPause.Raise(pause);
}

void AppEventsDispatcher::OnDestroy() {
    _onDispatcherDestroy.Raise();
}

}  // namespace QuenloSDK::Module::Core
