#pragma once
// MVVMEventInvokeButton: fires model events when a UI button is clicked. When created it adds its
// Invoke to the click list of a button on its own object (none: nothing is added, and Invoke can
// still be wired from any callback list by name). Invoke raises each event's argument-less
// invocation in list order; an event without a member fails with a NullReferenceException and the
// events after it are not invoked. The click listener is withdrawn when this component is destroyed.
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/ui/button.h"
#include "studio/mvvm/event_reference.h"

namespace Tarnwick::MVVM::Runtime {

class MVVMEventInvokeButton : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(MVVMEventInvokeButton, ::Engine::ScriptBehaviour,
                "Tarnwick.MVVM.Runtime.MVVMEventInvokeButton", "Tarnwick.MVVM.Runtime")

public:
    void Invoke();
    std::vector<Event<>>& Events() { return _events; }

    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Event<>> _events;
    ::Engine::Ref<::Engine::Button> _button;
    ::Engine::EventToken _clickToken = 0;
};

}  // namespace Tarnwick::MVVM::Runtime
