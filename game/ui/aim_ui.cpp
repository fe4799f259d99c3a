/*
 * Moves and shows the crosshair in answer to the static events of AimInputPanel. OnEnable looks up
 * the area and subscribes, Place does the positioning for both down and drag, and OnDisable ends
 * the subscriptions.
 */
#include "game/ui/aim_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Game::Scripts::Runtime::UI {

void AimUI::Describe(::Engine::TypeBuilder<AimUI>& t) {
    t.Field("_aim", &AimUI::_aim).SerializeField();
    t.Field("_uiCamera", &AimUI::_uiCamera).SerializeField();
}

void AimUI::OnEnable() {
    _camera = _uiCamera;
    _aimArea = {};
    // Without a crosshair nothing is subscribed, so setting one later takes effect at the next
    // enable.
    if (!_aim) return;
    if (auto parent = _aim->transform()->parent())
        _aimArea = parent->gameObject()->GetComponent<::Engine::RectTransform>();
    _aim->gameObject()->SetActive(false);
    using Data = AimInputPanel::PointerEventData;
    _downToken = AimInputPanel::PointerDown().Add([this](const Data& d) {
        // Checked on each event, since the image can be destroyed while the subscription lives on.
        if (_aim) _aim->gameObject()->SetActive(true);
        Place(d);
    });
    _dragToken = AimInputPanel::PointerDrag().Add([this](const Data& d) { Place(d); });
    _upToken = AimInputPanel::PointerUp().Add([this](const Data&) {
        if (_aim) _aim->gameObject()->SetActive(false);
    });
}

// The handlers capture this, so they must not stay subscribed once the component is disabled.
void AimUI::OnDisable() {
    AimInputPanel::PointerDown().Remove(_downToken);
    AimInputPanel::PointerDrag().Remove(_dragToken);
    AimInputPanel::PointerUp().Remove(_upToken);
    _downToken = _dragToken = _upToken = 0;
}

void AimUI::Place(const AimInputPanel::PointerEventData& data) {
    if (!_aim || !_aimArea) return;
    ::Engine::Vector2 local;
    // If the point cannot be converted, the crosshair keeps its last position.
    if (!::Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(_aimArea, data.position, _camera,
                                                                            local))
        return;
    _aim->transform()->set_localPosition(::Engine::Vector3(local.x, local.y, 0.0f));
}

}  // namespace Game::Scripts::Runtime::UI
