/*
 * Copies the player camera's two transforms into the virtual camera. OnEnable applies the current
 * player itself and then subscribes for later changes; OnDisable drops the subscription, whose
 * handler captures this.
 */
#include "game/weapons/player_camera_binder.h"

#include "game/weapons/player.h"
#include "game/weapons/player_camera.h"

namespace Game::Scripts::Runtime {

// Only a found camera is cached, so while there is none the lookup is repeated on the next call.
const ::Engine::Ref<::Engine::VirtualCamera>& PlayerCameraBinder::Camera() {
    if (!_camera) _camera = GetComponent<::Engine::VirtualCamera>();
    return _camera;
}

void PlayerCameraBinder::OnEnable() {
    OnPlayerChanged(Weapons::Player::Instance().GetValue());
    _token = Weapons::Player::Instance().ValueChanged().Add(
        [this](const ::Engine::Ref<Weapons::Player>&, const ::Engine::Ref<Weapons::Player>& now) {
            OnPlayerChanged(now);
        });
}

void PlayerCameraBinder::OnDisable() {
    Weapons::Player::Instance().ValueChanged().Remove(_token);
    _token = 0;
}

void PlayerCameraBinder::OnPlayerChanged(const ::Engine::Ref<Weapons::Player>& player) {
    if (!player) return;
    auto playerCamera = player->GetComponent<Weapons::PlayerCamera>();
    if (!playerCamera || !Camera()) return;
    Camera()->set_Follow(playerCamera->Follow());
    Camera()->set_LookAt(playerCamera->LookAt());
}

}  // namespace Game::Scripts::Runtime
