/*
 * Turns pointer calls on the live panel into events shared by the whole class. Listeners subscribe
 * through static sinks and need no panel to do so; the events and the reference to the live panel
 * sit together in one static record. Awake claims that reference and OnDestroy gives it up.
 */
#include "game/ui/aim_input_panel.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"

namespace Game::Scripts::Runtime::UI {

namespace {
struct PanelStatics {
    ::Engine::Ref<AimInputPanel> instance;
    AimInputPanel::PointerEventCallback down, move, drag, up;
    // Drops the handlers along with the panel, so no listener is carried past a reset.
    void Reset() {
        instance = {};
        down.Clear();
        move.Clear();
        drag.Clear();
        up.Clear();
    }
};
PanelStatics& Statics() {
    return ::Engine::Statics::Instance<PanelStatics>();
}
::Engine::Ref<AimInputPanel>& Current() {
    return Statics().instance;
}
}  // namespace

AimInputPanel::PointerEventCallbackSink& AimInputPanel::PointerDown() {
    return Statics().down;
}
AimInputPanel::PointerEventCallbackSink& AimInputPanel::PointerMove() {
    return Statics().move;
}
AimInputPanel::PointerEventCallbackSink& AimInputPanel::PointerDrag() {
    return Statics().drag;
}
AimInputPanel::PointerEventCallbackSink& AimInputPanel::PointerUp() {
    return Statics().up;
}

::Engine::Ref<AimInputPanel> AimInputPanel::sInstance() {
    return Current();
}

void AimInputPanel::Describe(::Engine::TypeBuilder<AimInputPanel>& t) {
    t.ImplementsAll<::Engine::IPointerDownHandler, ::Engine::IPointerMoveHandler,
                    ::Engine::IInitializePotentialDragHandler, ::Engine::IDragHandler,
                    ::Engine::IPointerUpHandler>();
}

void AimInputPanel::Awake() {
    // Thrown before _registered is set, so a rejected panel never counts as the owner.
    if (Current() && Current().Get() != this) throw ::Engine::InvalidOperationException(SecondPanelMessage);
    Current() = ::Engine::Ref<AimInputPanel>(this);
    _registered = true;
}

void AimInputPanel::OnDestroy() {
    // Only the panel that holds the reference may clear it; a rejected one being destroyed leaves
    // the live one in place.
    if (_registered && Current().Get() == this) Current() = {};
}

void AimInputPanel::OnPointerDown(const PointerEventData& data) {
    _pressed = true;
    Statics().down.Raise(data);
}

void AimInputPanel::OnPointerMove(const PointerEventData& data) {
    Statics().move.Raise(data);
    // The same data goes out as a move first and then as a drag.
    if (_pressed) Statics().drag.Raise(data);
}

void AimInputPanel::OnPointerUp(const PointerEventData& data) {
    Statics().up.Raise(data);
    _pressed = false;
}

}  // namespace Game::Scripts::Runtime::UI
