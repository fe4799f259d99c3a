#include "game/ui/aim_input_panel.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"

namespace Game::Scripts::Runtime::UI {

namespace {
struct PanelStatics {
    ::Engine::Ref<AimInputPanel> instance;
    AimInputPanel::PointerEventCallback down, move, drag, up;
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

AimInputPanel::PointerEventCallback& AimInputPanel::PointerDown() {
    return Statics().down;
}
AimInputPanel::PointerEventCallback& AimInputPanel::PointerMove() {
    return Statics().move;
}
AimInputPanel::PointerEventCallback& AimInputPanel::PointerDrag() {
    return Statics().drag;
}
AimInputPanel::PointerEventCallback& AimInputPanel::PointerUp() {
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
    if (Current() && Current().Get() != this) throw ::Engine::InvalidOperationException(SecondPanelMessage);
    Current() = ::Engine::Ref<AimInputPanel>(this);
    _registered = true;
}

void AimInputPanel::OnDestroy() {
    if (_registered && Current().Get() == this) Current() = {};
}

void AimInputPanel::OnPointerDown(const PointerEventData& data) {
    _pressed = true;
    PointerDown().Raise(data);
}

void AimInputPanel::OnPointerMove(const PointerEventData& data) {
    PointerMove().Raise(data);
    if (_pressed) PointerDrag().Raise(data);
}

void AimInputPanel::OnPointerUp(const PointerEventData& data) {
    PointerUp().Raise(data);
    _pressed = false;
}

}  // namespace Game::Scripts::Runtime::UI
