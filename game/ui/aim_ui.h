#pragma once
// AimUI: the crosshair under the finger. Hidden whenever it is enabled, shown and placed on a
// pointer down, placed on every drag, hidden on the pointer up. Placing converts the pointer's
// screen position into the crosshair parent's rectangle through the interface camera (z = 0).
#include "engine/core/base/event.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/aim_input_panel.h"

namespace Game::Scripts::Runtime::UI {

class AimUI : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(AimUI, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.UI.AimUI", "Game.Scripts")

public:
    void OnEnable() override;
    void OnDisable() override;
    void set_Aim(::Engine::Ref<::Engine::Image> aim) { _aim = std::move(aim); }

private:
    void Place(const AimInputPanel::PointerEventData& data);

    ::Engine::Ref<::Engine::Image> _aim;
    ::Engine::Ref<::Engine::Camera> _uiCamera;
    ::Engine::Ref<::Engine::RectTransform> _aimArea;
    ::Engine::Ref<::Engine::Camera> _camera;
    ::Engine::EventToken _downToken = 0, _dragToken = 0, _upToken = 0;
};

}  // namespace Game::Scripts::Runtime::UI
