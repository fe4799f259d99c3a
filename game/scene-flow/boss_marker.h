#pragma once
// BossMarker: a scene handle property without data; a level whose handle carries one is a boss level
// (the level progress bar looks for it on the levels of the current graph).
#include "studio/scene-management/scene_handle_member.h"

namespace Game::Scripts::Runtime::SceneHandles {

class BossMarker final : public ::Tarnwick::SceneManagement::Runtime::SceneHandleProperty {
    ENGINE_TYPE_PLAIN(BossMarker, ::Tarnwick::SceneManagement::Runtime::SceneHandleProperty,
                      "Game.Scripts.Runtime.SceneHandles.BossMarker", "Game.Scripts")
};

}  // namespace Game::Scripts::Runtime::SceneHandles
