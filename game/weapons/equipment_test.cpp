/*
 * Checks that a shield is torn off its holder by a rope only once that rope is tied at both ends,
 * and that one dead material replaces whatever a renderer had in its slots. The first test fires
 * through a player rig in pairs: one shot leaves a rope hanging from the gun, the next ties its
 * free end. The second test needs no player.
 */
#include "game/weapons/equipment.h"

#include <gtest/gtest.h>

#include "engine/physics/physics_test_util.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/weapons/player_test_rig.h"

namespace Game::Scripts::Runtime::Weapons {
namespace {

using ::Engine::Ref;
using ::Engine::Vector3;

TEST(DetachableEquipmentTest, OnFiniteConnectionOnlyTheCompletingShotTearsItOffAndOnlyOnce) {
    Testing::PlayerRig rig;
    rig.SpawnPlayer();
    auto holder = ::Engine::GameObject::Create("Enemy");
    auto shieldObject = ::Engine::Testing::MakeBox("Shield", Vector3(-2, 0, 0), Vector3(1, 1, 0.2f), true);
    shieldObject->transform()->SetParent(holder->transform(), true);
    auto shield = shieldObject->AddComponent<DetachableEquipment>();
    shield->set_DetachOnFiniteConnection(true);
    auto other = Ropes::Testing::FreeBody("B", Vector3(2, 0, 0));
    // One counter for the shield's own event and one for the event shared by the class.
    int instance = 0, classWide = 0;
    shield->Detached.Add([&](DetachableEquipment&, const Ropes::ConnectedPoint&) { ++instance; });
    DetachableEquipment::sDetached().Add(
        [&](DetachableEquipment&, const Ropes::ConnectedPoint&) { ++classWide; });

    rig.ShootAt(Vector3(-2, 0, 0));
    EXPECT_FALSE(shield->IsDetached()) << "a rope hanging from the gun";
    rig.ShootAt(other->position());
    EXPECT_TRUE(shield->IsDetached());
    EXPECT_FALSE(shield->transform()->parent());
    EXPECT_FALSE(shieldObject->GetComponent<::Engine::Rigidbody>()->isKinematic());
    // A second full pair of shots at the shield, now detached; both counters must stay at 1.
    rig.ShootAt(shield->transform()->position());
    rig.ShootAt(other->position());
    EXPECT_EQ(instance, 1);
    EXPECT_EQ(classWide, 1);
}

TEST(CharacterEquipmentTest, DeadMaterialFillsEverySlot) {
    auto object = ::Engine::GameObject::Create("Armour");
    auto renderer = object->AddComponent<::Engine::MeshRenderer>();
    renderer->set_sharedMaterials({nullptr, nullptr, nullptr});
    auto equipment = object->AddComponent<CharacterEquipment>();
    auto dead = ::Engine::ConfigAsset::CreateInstance<::Engine::Material>();
    equipment->SetMaterial(dead);
    // Checked first, because the loop below would pass on an empty list.
    ASSERT_EQ(renderer->sharedMaterials().size(), 3u);
    for (const auto& material : renderer->sharedMaterials()) EXPECT_EQ(material, dead);
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Weapons
