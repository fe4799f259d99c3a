#pragma once
// IChangableEnableState: something that is on or off and reports its changes. The event is shared so
// that listeners living in the element tree can outlive its owner (see WeakSubscription).
#include <memory>

#include "engine/core/base/event.h"

namespace Tarnwick::Core::Runtime::Debugging {

using EnableStateEvent = ::Engine::Event<bool>;
using EnableStateEventSink = ::Engine::EventSink<bool>;

class IChangableEnableState {
public:
    virtual ~IChangableEnableState() = default;
    virtual bool EnableState() const = 0;
    virtual std::shared_ptr<EnableStateEventSink> EnableStateChanged() = 0;
    EnableStateEventSink& onEnableStateChanged() { return *EnableStateChanged(); }
};

// A subscription that removes its handler only while the event still exists.
template <class... Args>
class WeakSubscription {
public:
    WeakSubscription() = default;
    template <class F>
    WeakSubscription(const std::shared_ptr<::Engine::EventSink<Args...>>& event, F&& handler)
        : _event(event), _token(event->Add(std::forward<F>(handler))) {}
    WeakSubscription(WeakSubscription&& o) noexcept : _event(std::move(o._event)), _token(o._token) {
        o._event.reset();
    }
    WeakSubscription& operator=(WeakSubscription&& o) noexcept {
        if (this != &o) {
            Reset();
            _event = std::move(o._event);
            _token = o._token;
            o._event.reset();
        }
        return *this;
    }
    ~WeakSubscription() { Reset(); }
    void Reset() {
        if (auto e = _event.lock()) e->Remove(_token);
        _event.reset();
    }

private:
    std::weak_ptr<::Engine::EventSink<Args...>> _event;
    ::Engine::EventToken _token = 0;
};

}  // namespace Tarnwick::Core::Runtime::Debugging
