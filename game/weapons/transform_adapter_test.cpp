/*
 * Checks that an adapter applies just the shifts whose flags are set and that repeated calls add
 * up. Flag value 2 selects position and 10 adds scale, so the rotation offset of 90 must have no
 * effect in either call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "game/weapons/weapon_item_component.h"

namespace Game::Scripts::Runtime::Weapons {
namespace {

using ::Engine::Vector3;

TEST(TransformAdapterTest, ShiftsAddToTheNodesForTheFlagsSet) {
    auto node = ::Engine::GameObject::Create("Node");
    auto adapter = ::Engine::GameObject::Create("Part")->AddComponent<TransformAdapter>();
    adapter->set_ChangeObjects({node->transform()});
    Items::TransformAdaptableData data;
    data.AdaptableTypes = 10;  // position and scale
    data.ShiftPosition = Vector3(0, 0.1f, 0);
    data.ShiftRotation = Vector3(0, 90, 0);
    data.ShiftScale = Vector3(-1, -1, -1);
    adapter->Adapt(data);
    // A new node has scale 1, and 1 + (-1) gives 0.
    EXPECT_FLOAT_EQ(node->transform()->localScale().x, 0.0f);
    data.AdaptableTypes = 2;
    adapter->Adapt(data);
    // Position was shifted in both calls: 0 + 0.1 + 0.1 = 0.2.
    EXPECT_NEAR(node->transform()->localPosition().y, 0.2f, 1e-6f);
    EXPECT_NEAR(node->transform()->localEulerAngles().y, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Weapons
