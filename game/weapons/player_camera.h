#pragma once
// PlayerCamera: the player's view and aim. A drag on the aim panel tilts the view within each
// axis's angle range while the player's section actor is active and offsets are allowed; the held
// hand's aiming axis turns towards the pointer ray while pressed, else towards the centre of the
// view; while active and adaptive, the pivot turns towards the centre of the current section's
// enemies; once the player is dead the look-at point moves to the killer, when the killing hit had one.
// Follow and LookAt are what the level's virtual camera follows (PlayerCameraBinder).
#include "engine/core/math/ray.h"
#include "engine/core/math/vector2.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/characters/character_module.h"
#include "game/section-actors/section_actor.h"
#include "game/ui/aim_input_panel.h"

namespace Game::Scripts::Runtime::Weapons {

class Player;
class PlayerWeaponController;

class PlayerCamera : public Characters::CharacterModule, public Level::ISectionActor {
    ENGINE_TYPE(PlayerCamera, Characters::CharacterModule, "Game.Scripts.Runtime.Player.PlayerCamera",
                "Game.Scripts")

public:
    struct Axis {
        ENGINE_RECORD(Axis, void, "Game.Scripts.Runtime.Player.PlayerCamera+Axis", "Game.Scripts")
        ::Engine::Ref<::Engine::Transform> transform;
        ::Engine::Vector2 anglesRange{-25.0f, 25.0f};
        ::Engine::Vector3 rotationAxis;
        float currentAngle = 0.0f;
    };

    void Init() override;
    void OnModuleEnable() override;
    void OnModuleDisable() override;
    void Update() override;

    // Section actor callbacks.
    void OnSectionEnter(Level::LevelSection&) override {}
    void OnSectionExit(Level::LevelSection&) override {}
    void OnActorActivated() override;
    void OnActorDeactivated() override;

    bool AdaptiveCameraActive() const { return _actorActive && _useAdaptiveCamera; }
    bool OffsetCameraActive() const { return _offsetEnabled && _useOffsetCamera; }
    const ::Engine::Ref<::Engine::Transform>& Follow() const { return _cameraTargetPivot; }
    const ::Engine::Ref<::Engine::Transform>& LookAt() const { return _lookAt; }
    const Axis& XAxis() const { return _xAxis; }
    const Axis& YAxis() const { return _yAxis; }
    const ::Engine::Ray& AimRay() const { return _aimRay; }

    void set_UseOffsetCamera(bool value) { _useOffsetCamera = value; }
    void set_UseAdaptiveCamera(bool value) { _useAdaptiveCamera = value; }
    void set_Targets(::Engine::Ref<::Engine::Transform> pivot, ::Engine::Ref<::Engine::Transform> lookAt) {
        _cameraTargetPivot = std::move(pivot);
        _lookAt = std::move(lookAt);
    }

private:
    void OnPointerDown(const UI::AimInputPanel::PointerEventData& data);
    void OnPointerDrag(const UI::AimInputPanel::PointerEventData& data);
    void OnPointerUp(const UI::AimInputPanel::PointerEventData&) { _pointerPressed = false; }
    void ResetAngles();
    static void CalculateAxis(Axis& axis, float delta);

    ::Engine::Ref<::Engine::Transform> _cameraTargetPivot;
    ::Engine::Ref<::Engine::Transform> _lookAt;
    ::Engine::Ref<::Engine::Camera> _cameraRef;
    float _handLerpSpeed = 2.0f;
    bool _useOffsetCamera = false;
    float _cameraOffsetSensitivity = 5.0f;
    Axis _xAxis;
    Axis _yAxis;
    float _axisLerpSpeed = 10.0f;
    bool _useAdaptiveCamera = false;
    float _adaptiveCameraLerpSpeed = 2.0f;

    ::Engine::Vector3 _lookAtInitialLocalPosition;
    ::Engine::Ref<Player> _player;
    bool _actorActive = false;
    bool _offsetEnabled = false;
    ::Engine::Ref<::Engine::Camera> _camera;
    ::Engine::Ray _pointerRay;
    ::Engine::Ray _aimRay;
    bool _pointerPressed = false;
    ::Engine::Ref<PlayerWeaponController> _weaponController;
    ::Engine::EventToken _downToken = 0, _dragToken = 0, _upToken = 0;
};

}  // namespace Game::Scripts::Runtime::Weapons
