#include "game/ui/aim_input_panel.h"
#include "game/ui/aim_panel_test_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"

namespace Game::Scripts::Runtime::UI {
namespace {

TEST(AimInputPanelTest, TouchesAnywhereReachThePanelThroughTheEventSystemInOrder) {
    auto panel = Testing::MakeAimPanel();
    std::vector<std::string> seen;
    AimInputPanel::PointerDown().Add([&](const auto&) { seen.push_back(panel->Pressed() ? "down pressed" : "down"); });
    AimInputPanel::PointerMove().Add([&](const auto&) { seen.push_back("move"); });
    AimInputPanel::PointerDrag().Add([&](const auto& d) { seen.push_back("drag " + std::to_string(int(d.delta.x))); });
    AimInputPanel::PointerUp().Add([&](const auto& d) {
        seen.push_back(std::string(panel->Pressed() ? "up pressed " : "up ") + std::to_string(int(d.position.x)));
    });
    panel->OnPointerMove({{5, 5}, {}});  // a move without a down is no drag
    ::Engine::Input::PointerDown({100, 100});
    ::Engine::Step(0.02);
    ::Engine::Input::PointerMove({130, 100});
    ::Engine::Step(0.02);
    ::Engine::Input::PointerUp({130, 100});
    ::Engine::Step(0.02);
    EXPECT_EQ(seen, (std::vector<std::string>{"move", "down pressed", "move", "drag 30", "up pressed 130"}));
    EXPECT_FALSE(panel->Pressed());
}

TEST(AimInputPanelTest, OnlyOneLivePanel) {
    auto first = ::Engine::GameObject::Create("First");
    auto live = first->AddComponent<AimInputPanel>();
    ::Engine::GameObject::Create("Second")->AddComponent<AimInputPanel>();  // fails at creation, logged
    EXPECT_EQ(AimInputPanel::sInstance().Get(), live.Get());
    EXPECT_EQ(::Engine::Debug::CapturedMessages(::Engine::LogType::Exception).size(), 1u);
    ::Engine::Object::Destroy(first.Get());
    ::Engine::Step(0.02);
    auto third = ::Engine::GameObject::Create("Third")->AddComponent<AimInputPanel>();
    EXPECT_EQ(AimInputPanel::sInstance().Get(), third.Get());
}

}  // namespace
}  // namespace Game::Scripts::Runtime::UI
