#pragma once
// Handle<T>: a weak reference to a T plus a strong one held from the moment the target is built
// until it is handed to its owner. Copies share one state, so they never duplicate the strong
// reference. A default handle holds nothing and is never alive.
#include <memory>
#include <utility>

#include "engine/core/base/exceptions.h"
#include "studio/tweening/tweening_messages.h"

namespace Tarnwick::Tweening::Runtime {

template <class T>
class Handle {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<T> target) : _state(std::make_shared<State>()) {
        _state->weak = target;
        _state->strongReferenceExist = target != nullptr;
        _state->strongReference = std::move(target);
    }

    // The target object still exists.
    bool IsAlive() const { return _state && !_state->weak.expired(); }
    bool strongReferenceExist() const { return _state && _state->strongReferenceExist; }

    // The strong reference while it exists, else the weak target (null once it is gone).
    std::shared_ptr<T> GetValue() const {
        if (!_state) return nullptr;
        if (_state->strongReferenceExist) return _state->strongReference;
        return _state->weak.lock();
    }
    bool TryGetValue(std::shared_ptr<T>& value) const {
        value = GetValue();
        return IsAlive();
    }
    void DisposeStrongReference() {
        if (!strongReferenceExist())
            throw ::Engine::InvalidOperationException(Messages::StrongReferenceDisposed);
        _state->strongReferenceExist = false;
        _state->strongReference.reset();
    }

    // Copies are the same handle.
    bool SameHandle(const Handle& other) const { return _state == other._state; }

private:
    struct State {
        std::weak_ptr<T> weak;
        std::shared_ptr<T> strongReference;
        bool strongReferenceExist = false;
    };
    std::shared_ptr<State> _state;
};

}  // namespace Tarnwick::Tweening::Runtime
