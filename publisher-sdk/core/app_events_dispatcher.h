/*
 * Separates what users of the dispatcher see, an interface with events and two state queries, from
 * the script behaviour whose callbacks feed it. Changes can be followed through the events or
 * polled through the flags. The events are members of the dispatcher, so the returned references
 * are valid only as long as it exists.
 */
#pragma once
// The application-events dispatcher on the SDK's persistent object: records and forwards focus and
// pause changes, and announces its own destruction.
#include "engine/core/base/event.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"

namespace QuenloSDK::Module::Core {

class IAppEventsDispatcher {
    ENGINE_INTERFACE(IAppEventsDispatcher, "QuenloSDK.Module.Core.IAppEventsDispatcher",
                     "QuenloSDK.Module.Core")

public:
    virtual ~IAppEventsDispatcher() = default;
    virtual ::Engine::EventSink<bool>& OnFocus() = 0;
    virtual ::Engine::EventSink<bool>& OnPause() = 0;
    // Raised from OnDestroy, while the event members still exist, which gives holders of this
    // interface a chance to drop their references.
    virtual ::Engine::EventSink<>& OnDispatcherDestroy() = 0;
    virtual bool IsPaused() const = 0;
    virtual bool IsFocused() const = 0;
};

class AppEventsDispatcher final : public ::Engine::ScriptBehaviour, public IAppEventsDispatcher {
    ENGINE_TYPE(AppEventsDispatcher, ::Engine::ScriptBehaviour, "QuenloSDK.Module.Core.AppEventsDispatcher",
                "QuenloSDK.Module.Core")

public:
    ::Engine::EventSink<bool>& OnFocus() override { return _onFocus; }
    ::Engine::EventSink<bool>& OnPause() override { return _onPause; }
    ::Engine::EventSink<>& OnDispatcherDestroy() override { return _onDispatcherDestroy; }
    bool IsPaused() const override { return _isPaused; }
    bool IsFocused() const override { return _isFocused; }

    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool pause) override;
    void OnDestroy() override;

private:
    // Until the first callback arrives, the application counts as focused and not paused.
    bool _isPaused = false;
    bool _isFocused = true;
    ::Engine::Event<bool> _onFocus;
    ::Engine::Event<bool> _onPause;
    ::Engine::Event<> _onDispatcherDestroy;
};

}  // namespace QuenloSDK::Module::Core
