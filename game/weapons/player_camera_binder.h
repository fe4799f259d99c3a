#pragma once
// PlayerCameraBinder: points the level's virtual camera (on the same object) at the current
// player: Follow = the player camera's pivot, LookAt = its look-at point. Applied when enabled and
// on every change of Player::Instance; no player, or one without a PlayerCamera, keeps the targets.
#include "engine/core/base/event.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/render/virtual_camera.h"

namespace Game::Scripts::Runtime {

namespace Weapons {
class Player;
}

class PlayerCameraBinder : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(PlayerCameraBinder, ::Engine::ScriptBehaviour,
                      "Game.Scripts.Runtime.PlayerCameraBinder", "Game.Scripts")

public:
    const ::Engine::Ref<::Engine::VirtualCamera>& Camera();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerChanged(const ::Engine::Ref<Weapons::Player>& player);

    ::Engine::Ref<::Engine::VirtualCamera> _camera;
    ::Engine::EventToken _token = 0;
};

}  // namespace Game::Scripts::Runtime
