#include "game/ui/aim_input_panel.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"
#include "engine/core/input.h"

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
PanelStatics& Statics() { return ::Engine::Statics::Instance<PanelStatics>(); }
::Engine::Ref<AimInputPanel>& Current() { return Statics().instance; }
}  // namespace

AimInputPanel::PointerEventCallback& AimInputPanel::PointerDown() { return Statics().down; }
AimInputPanel::PointerEventCallback& AimInputPanel::PointerMove() { return Statics().move; }
AimInputPanel::PointerEventCallback& AimInputPanel::PointerDrag() { return Statics().drag; }
AimInputPanel::PointerEventCallback& AimInputPanel::PointerUp() { return Statics().up; }

::Engine::Ref<AimInputPanel> AimInputPanel::sInstance() { return Current(); }

void AimInputPanel::Awake() {
    if (Current() && Current().Get() != this) throw ::Engine::InvalidOperationException(SecondPanelMessage);
    Current() = ::Engine::Ref<AimInputPanel>(this);
    _registered = true;
}

void AimInputPanel::OnDestroy() {
    if (_registered && Current().Get() == this) Current() = {};
}

void AimInputPanel::Update() {
    const ::Engine::Vector3 mouse = ::Engine::Input::mousePosition();
    const ::Engine::Vector2 position(mouse.x, mouse.y);
    const ::Engine::Vector2 delta = position - _lastPosition;
    if (::Engine::Input::GetMouseButtonDown(0)) {
        _lastPosition = position;
        OnPointerDown({position, {}});
    } else if (::Engine::Input::GetMouseButton(0) && (delta.x != 0.0f || delta.y != 0.0f)) {
        _lastPosition = position;
        OnPointerMove({position, delta});
    }
    if (::Engine::Input::GetMouseButtonUp(0)) {
        _lastPosition = position;
        OnPointerUp({position, delta});
    }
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
