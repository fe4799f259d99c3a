/*
 * Builds the smallest interface tree in which a simulated touch reaches an AimInputPanel.
 */
#pragma once
// Test helper: an overlay canvas with a full-screen, raycast-target aim panel, as levels place it.
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/aim_input_panel.h"

namespace Game::Scripts::Runtime::UI::Testing {

inline ::Engine::Ref<AimInputPanel> MakeAimPanel() {
    auto canvas = ::Engine::GameObject::Create("AimCanvas");
    canvas->AddComponent<::Engine::RectTransform>();
    canvas->AddComponent<::Engine::Canvas>();
    canvas->AddComponent<::Engine::GraphicRaycaster>();
    auto panel = ::Engine::GameObject::Create("AimPanel", canvas->transform().Get());
    auto rect = panel->AddComponent<::Engine::RectTransform>();
    // Anchors at opposite corners with a size delta of 0 make the panel exactly as large as its
    // canvas.
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    rect->set_sizeDelta({0, 0});
    // The graphic the raycaster can hit; the panel component draws nothing itself.
    panel->AddComponent<::Engine::Image>();
    return panel->AddComponent<AimInputPanel>();
}

}  // namespace Game::Scripts::Runtime::UI::Testing
