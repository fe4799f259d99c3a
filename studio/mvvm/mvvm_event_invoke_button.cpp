/*
 * Ties a button's click to the component's event list for as long as the component exists, keeping
 * the listener token for the removal.
 */
#include "studio/mvvm/mvvm_event_invoke_button.h"

namespace Tarnwick::MVVM::Runtime {

using ::Engine::Ref;

void MVVMEventInvokeButton::Describe(::Engine::TypeBuilder<MVVMEventInvokeButton>& t) {
    t.Field("_events", &MVVMEventInvokeButton::_events).SerializeField();
    t.Method("Invoke", &MVVMEventInvokeButton::Invoke);
}

void MVVMEventInvokeButton::Awake() {
    _button = GetComponent<::Engine::Button>();
    if (!_button) return;
    // The listener captures a handle instead of the bare pointer, so a click after destruction
    // finds none and does nothing.
    const Ref<MVVMEventInvokeButton> self(this);
    _clickToken = _button->onClick().AddListener([self] {
        if (MVVMEventInvokeButton* invoker = self.Get()) invoker->Invoke();
    });
}

void MVVMEventInvokeButton::OnDestroy() {
    // The button may have been destroyed first; its click list is then not touched.
    if (::Engine::Button* button = _button.Get()) button->onClick().RemoveListener(_clickToken);
    _button.Reset();
}

void MVVMEventInvokeButton::Invoke() {
    // By index: an invoked event's handlers may edit the list.
    for (std::size_t i = 0; i < _events.size(); ++i) _events[i].Invoke();
}

}  // namespace Tarnwick::MVVM::Runtime
