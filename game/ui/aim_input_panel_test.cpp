/*
 * Tests the aim panel and the crosshair that follows it. Touches are fed to the engine's input and
 * delivered by stepping a frame, so they take the whole path through canvas, raycast and panel to
 * the static events and on to AimUI.
 */
#include "game/ui/aim_input_panel.h"
#include "game/ui/aim_panel_test_util.h"
#include "game/ui/aim_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Game::Scripts::Runtime::UI {
namespace {

TEST(AimInputPanelTest, TouchesAnywhereReachThePanelThroughTheEventSystemInOrder) {
    auto panel = Testing::MakeAimPanel();
    std::vector<std::string> seen;
    // The handlers record the pressed flag as they run, which shows that down sets it before
    // raising and up clears it after.
    AimInputPanel::PointerDown().Add(
        [&](const auto&) { seen.push_back(panel->Pressed() ? "down pressed" : "down"); });
    AimInputPanel::PointerMove().Add([&](const auto&) { seen.push_back("move"); });
    AimInputPanel::PointerDrag().Add(
        [&](const auto& d) { seen.push_back("drag " + std::to_string(int(d.delta.x))); });
    AimInputPanel::PointerUp().Add([&](const auto& d) {
        seen.push_back(std::string(panel->Pressed() ? "up pressed " : "up ") +
                       std::to_string(int(d.position.x)));
    });
    panel->OnPointerMove({{5, 5}, {}});  // a move without a down is no drag
    ::Engine::Input::PointerDown({100, 100});
    ::Engine::Step(0.02);
    ::Engine::Input::PointerMove({130, 100});
    ::Engine::Step(0.02);
    ::Engine::Input::PointerUp({130, 100});
    ::Engine::Step(0.02);
    // The first "move" is the direct call made before the touch. The step from 100 to 130 then
    // yields both a move and a drag, with a delta of 30.
    EXPECT_EQ(seen, (std::vector<std::string>{"move", "down pressed", "move", "drag 30", "up pressed 130"}));
    EXPECT_FALSE(panel->Pressed());
}

TEST(AimInputPanelTest, OnlyOneLivePanel) {
    auto first = ::Engine::GameObject::Create("First");
    auto live = first->AddComponent<AimInputPanel>();
    ::Engine::GameObject::Create("Second")->AddComponent<AimInputPanel>();  // fails at creation, logged
    // The rejected panel has not replaced the first one.
    EXPECT_EQ(AimInputPanel::sInstance().Get(), live.Get());
    EXPECT_EQ(::Engine::Debug::CapturedMessages(::Engine::LogType::Exception).size(), 1u);
    ::Engine::Object::Destroy(first.Get());
    ::Engine::Step(0.02);
    // With the first panel destroyed and a frame stepped, a new one is accepted.
    auto third = ::Engine::GameObject::Create("Third")->AddComponent<AimInputPanel>();
    EXPECT_EQ(AimInputPanel::sInstance().Get(), third.Get());
}

}  // namespace
}  // namespace Game::Scripts::Runtime::UI

namespace Game::Scripts::Runtime::UI {
namespace {

TEST(AimUITest, CrosshairShowsUnderTheFingerOnlyWhilePressed) {
    auto panel = Testing::MakeAimPanel();
    // The crosshair's parent is the rectangle in which AimUI places it.
    auto area = ::Engine::GameObject::Create("AimArea", panel->transform()->parent().Get());
    area->AddComponent<::Engine::RectTransform>()->set_sizeDelta({1080, 1920});
    auto cross = ::Engine::GameObject::Create("Crosshair", area->transform().Get());
    cross->AddComponent<::Engine::RectTransform>();
    auto image = cross->AddComponent<::Engine::Image>();
    // The crosshair sits under the finger, so as a raycast target it could take the touch meant
    // for the panel.
    image->set_raycastTarget(false);
    auto ui = ::Engine::GameObject::Create("AimUI")->AddComponent<AimUI>();
    // OnEnable looks up the parent and subscribes only if a crosshair is set, so the component is
    // enabled again after set_Aim.
    ui->set_enabled(false);
    ui->set_Aim(image);
    ui->set_enabled(true);
    EXPECT_FALSE(cross->activeSelf());
    ::Engine::Input::PointerDown({300, 400});
    ::Engine::Step(0.02);
    EXPECT_TRUE(cross->activeSelf());
    // The test compares two positions, which keeps it independent of where the rectangle has its
    // origin.
    const ::Engine::Vector3 first = cross->transform()->localPosition();
    ::Engine::Input::PointerMove({350, 400});
    ::Engine::Step(0.02);
    // A move of 50 pixels, from 300 to 350, shifts the crosshair by 50 units.
    EXPECT_NEAR(cross->transform()->localPosition().x - first.x, 50.0f, 1e-3f);
    EXPECT_EQ(cross->transform()->localPosition().z, 0.0f);
    ::Engine::Input::PointerUp({350, 400});
    ::Engine::Step(0.02);
    EXPECT_FALSE(cross->activeSelf());
}

}  // namespace
}  // namespace Game::Scripts::Runtime::UI
