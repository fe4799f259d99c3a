/*
 * Turns pointer events and section activity into a pivot heading, two tilt angles and an aim ray.
 * The pointer handlers and actor callbacks store only rays, flags and clamped angles; Update reads
 * them once a frame and moves the transforms. It turns the pivot and tilts the axes first, then
 * picks the aim ray for the hand, and places the look-at point last. Init has to run earlier, as
 * it supplies the camera, the rotation axes and the look-at point's resting place.
 */
#include "game/weapons/player_camera.h"

#include <algorithm>

#include "engine/core/math/quaternion.h"
#include "engine/core/time.h"
#include "game/section-actors/section_actor.h"
#include "game/weapons/player.h"
#include "game/weapons/player_weapon_controller.h"

namespace Game::Scripts::Runtime::Weapons {

using ::Engine::Quaternion;
using ::Engine::Ref;
using ::Engine::Vector3;

void PlayerCamera::Axis::Describe(::Engine::TypeBuilder<Axis>& t) {
    t.Field("transform", &Axis::transform).Public();
    t.Field("anglesRange", &Axis::anglesRange).Public();
    t.Field("rotationAxis", &Axis::rotationAxis).Public();
    t.Field("currentAngle", &Axis::currentAngle).Public();
}

void PlayerCamera::Describe(::Engine::TypeBuilder<PlayerCamera>& t) {
    t.Implements<Level::ISectionActor>();
    t.Field("_cameraTargetPivot", &PlayerCamera::_cameraTargetPivot).SerializeField();
    t.Field("_lookAt", &PlayerCamera::_lookAt).SerializeField();
    t.Field("_cameraRef", &PlayerCamera::_cameraRef).SerializeField();
    t.Field("_handLerpSpeed", &PlayerCamera::_handLerpSpeed).SerializeField();
    t.Field("_useOffsetCamera", &PlayerCamera::_useOffsetCamera).SerializeField();
    t.Field("_cameraOffsetSensitivity", &PlayerCamera::_cameraOffsetSensitivity).SerializeField();
    t.Field("_xAxis", &PlayerCamera::_xAxis).SerializeField();
    t.Field("_yAxis", &PlayerCamera::_yAxis).SerializeField();
    t.Field("_axisLerpSpeed", &PlayerCamera::_axisLerpSpeed).SerializeField();
    t.Field("_useAdaptiveCamera", &PlayerCamera::_useAdaptiveCamera).SerializeField();
    t.Field("_adaptiveCameraLerpSpeed", &PlayerCamera::_adaptiveCameraLerpSpeed).SerializeField();
}

void PlayerCamera::Init() {
    Owner()->Modules().TryGet(_weaponController);
    Owner()->Modules().TryGet(_player);
    _camera = _cameraRef ? _cameraRef : ::Engine::Camera::main();
    // The axes are fixed here, so a serialized rotationAxis is overwritten: _yAxis turns the view
    // sideways, _xAxis up and down.
    _yAxis.rotationAxis = Vector3::up();
    _xAxis.rotationAxis = Vector3::right();
    // Captured once and not refreshed by set_Targets, so the look-at point has to be set before
    // Init for Update to put it back where it was.
    if (_lookAt) _lookAtInitialLocalPosition = _lookAt->localPosition();
}

void PlayerCamera::OnModuleEnable() {
    using Data = UI::AimInputPanel::PointerEventData;
    _downToken = UI::AimInputPanel::PointerDown().Add([this](const Data& d) { OnPointerDown(d); });
    _dragToken = UI::AimInputPanel::PointerDrag().Add([this](const Data& d) { OnPointerDrag(d); });
    _upToken = UI::AimInputPanel::PointerUp().Add([this](const Data& d) { OnPointerUp(d); });
}

void PlayerCamera::OnModuleDisable() {
    UI::AimInputPanel::PointerDown().Remove(_downToken);
    UI::AimInputPanel::PointerDrag().Remove(_dragToken);
    UI::AimInputPanel::PointerUp().Remove(_upToken);
    _downToken = _dragToken = _upToken = 0;
}

void PlayerCamera::OnPointerDown(const UI::AimInputPanel::PointerEventData& data) {
    if (_camera) _pointerRay = _camera->ScreenPointToRay(Vector3(data.position.x, data.position.y, 0));
    _pointerPressed = true;
}

void PlayerCamera::OnPointerDrag(const UI::AimInputPanel::PointerEventData& data) {
    if (_camera) _pointerRay = _camera->ScreenPointToRay(Vector3(data.position.x, data.position.y, 0));
    // The ray is refreshed above even while tilting is off, so aiming keeps following the finger.
    if (!_offsetEnabled) return;
    const float scale = ::Engine::Time::deltaTime() * _cameraOffsetSensitivity;
    // A sideways drag turns about the up axis; an upward one gives a negative angle about the
    // right axis. With sensitivity 5 and a 0.02 s frame, a delta of 10 adds 10 * 0.02 * 5 = 1.
    CalculateAxis(_yAxis, data.delta.x * scale);
    CalculateAxis(_xAxis, -data.delta.y * scale);
}

// Drag past the end is not stored up: in the range -25 to 25, 20 + 10 stops at 25 and a later -5
// gives 20 at once. std::clamp needs anglesRange.x not above anglesRange.y.
void PlayerCamera::CalculateAxis(Axis& axis, float delta) {
    axis.currentAngle = std::clamp(axis.currentAngle + delta, axis.anglesRange.x, axis.anglesRange.y);
}

void PlayerCamera::ResetAngles() {
    _xAxis.currentAngle = 0;
    _yAxis.currentAngle = 0;
}

void PlayerCamera::OnActorActivated() {
    _actorActive = true;
    _offsetEnabled = true;
    ResetAngles();
}

void PlayerCamera::OnActorDeactivated() {
    _actorActive = false;
    _offsetEnabled = false;
    ResetAngles();
}

void PlayerCamera::Update() {
    const float dt = ::Engine::Time::deltaTime();
    if (_cameraTargetPivot) {
        Quaternion target = transform()->rotation();
        if (AdaptiveCameraActive()) {
            const Vector3 towards =
                Level::SectionEnemies::CurrentBounds().center() - _cameraTargetPivot->position();
            // Enemies centred on the pivot (within 0.0001 units) give no direction to look in, so
            // the player's own heading stays the target.
            if (towards.sqrMagnitude() > 1e-8f) target = Quaternion::LookRotation(towards);
        }
        // The fraction is speed times frame time: 2 * 0.02 covers 4% of the remaining turn, so the
        // pivot slows as it nears the target.
        _cameraTargetPivot->set_rotation(
            Quaternion::Slerp(_cameraTargetPivot->rotation(), target, _adaptiveCameraLerpSpeed * dt));
    }
    for (Axis* axis : {&_xAxis, &_yAxis}) {
        if (!axis->transform) continue;
        // With offsets off the target is the identity, so the tilt eases out although the angles
        // were reset at once.
        const Quaternion target = OffsetCameraActive()
                                      ? Quaternion::AngleAxis(axis->currentAngle, axis->rotationAxis)
                                      : Quaternion::identity();
        axis->transform->set_localRotation(
            Quaternion::Lerp(axis->transform->localRotation(), target, _axisLerpSpeed * dt));
    }
    if (_pointerPressed) {
        // This is the ray of the last down or drag event; it is not recomputed while the finger
        // rests.
        _aimRay = _pointerRay;
    } else if (_camera) {
        _aimRay = _camera->ViewportPointToRay(Vector3(0.5f, 0.5f, -10.0f));
    }
    if (_weaponController && _weaponController->CurrentHand()) {
        if (Ref<::Engine::Transform> aiming = _weaponController->CurrentHand()->AimingAxis()) {
            aiming->set_rotation(Quaternion::Slerp(
                aiming->rotation(), Quaternion::LookRotation(_aimRay.direction()), _handLerpSpeed * dt));
        }
    }
    if (!_lookAt) return;
    Ref<Characters::IDamagable> killer;
    if (_player && _player->Dead()) killer = _player->DeathDamageResult().Damage.Dealer;
    if (killer) {
        _lookAt->set_position(killer->GetDamagablePosition());
    } else {
        // Local space, so the point moves with its parent again once there is no killer, for
        // example after a revive.
        _lookAt->set_localPosition(_lookAtInitialLocalPosition);
    }
}

}  // namespace Game::Scripts::Runtime::Weapons
