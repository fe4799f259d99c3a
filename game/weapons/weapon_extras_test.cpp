/*
 * Covers two helpers around weapons: the handover of a weapon between holders, seen through the
 * physics engine's ignored collider pairs, and the magnet's line animation, seen through the
 * renderer's property block. Both cases register the weapon types before they create components,
 * and advance time by explicit steps.
 */
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "game/characters/damagable_character.h"
#include "game/characters/ragdoll_test_rig.h"
#include "game/rope/rope.h"
#include "game/weapons/magnet_behaviour.h"
#include "game/weapons/weapon_item_component.h"
#include "game/weapons/weapons_types.h"

namespace Game::Scripts::Runtime::Weapons {
namespace {

using ::Engine::GameObject;
using ::Engine::Ref;

// The weapon's Awake looks up the ignore group once, so the object stays inactive until the blade
// collider and the group are in place.
Ref<WeaponItemComponent> MakeWeapon() {
    auto go = GameObject::Create("weapon");
    go->SetActive(false);
    auto blade = GameObject::Create("blade", go->transform().Get());
    blade->AddComponent<::Engine::BoxCollider>();
    go->AddComponent<Characters::CollidersIgnoreGroup>();
    auto weapon = go->AddComponent<WeaponItemComponent>();
    go->SetActive(true);
    return weapon;
}

TEST(WeaponItemComponentTest, StopsCollidingWithACharacterHolderOnlyAndForgetsTheEarlierOne) {
    RegisterWeaponTypes();
    Ref<Characters::DamagableCharacter> first, second;
    // The callback adds the damagable component to the ragdoll's root and keeps a reference for
    // the Init calls below. Its auto parameter makes the type of c.root dependent, which is why
    // the call needs the template keyword.
    Characters::Testing::RagdollCharacter a(
        [&](auto& c) { first = c.root->template AddComponent<Characters::DamagableCharacter>(); });
    Characters::Testing::RagdollCharacter b(
        [&](auto& c) { second = c.root->template AddComponent<Characters::DamagableCharacter>(); });
    ::Engine::Step(0.02);
    auto weapon = MakeWeapon();
    auto blade = weapon->GetComponentInChildren<::Engine::BoxCollider>();
    const auto ignoresAll = [&](const Ref<Characters::DamagableCharacter>& who) {
        const auto colliders = who->Ragdoll()->PhysicsRig()->Colliders();
        // Starts false for an empty collider list, so a rig without colliders cannot pass as fully
        // ignored.
        bool all = !colliders.empty();
        for (const auto& c : colliders) all = all && ::Engine::Physics::GetIgnoreCollision(blade, c);
        return all;
    };
    // A separate test is needed because a false ignoresAll would also fit a holder with just one
    // collider restored. Here a single pair still ignored is enough to return true.
    const auto ignoresAny = [&](const Ref<Characters::DamagableCharacter>& who) {
        for (const auto& c : who->Ragdoll()->PhysicsRig()->Colliders())
            if (::Engine::Physics::GetIgnoreCollision(blade, c)) return true;
        return false;
    };
    weapon->Init(first);
    EXPECT_TRUE(ignoresAll(first));
    weapon->Init(second);
    EXPECT_TRUE(ignoresAll(second));
    EXPECT_FALSE(ignoresAny(first)) << "the earlier holder collides again";
    EXPECT_EQ(weapon->Damagable(), Ref<Characters::IDamagable>(second));
}

// With 0.05 s per frame and steps of 0.02 s, the first step ends at 0.02 s and still shows frame
// 0. Three more reach 0.08 s, past the first change, and show frame 1. Another three reach 0.14 s,
// past the second change, and return to frame 0.
TEST(MagnetBehaviourTest, FlipsTheLineTextureEachFrameDurationAndClearsItsBlockWhenDestroyed) {
    RegisterWeaponTypes();
    auto ropeObject = GameObject::Create("rope");
    auto rope = ropeObject->AddComponent<Ropes::Rope>();
    auto lineObject = GameObject::Create("line", ropeObject->transform().Get());
    auto line = lineObject->AddComponent<::Engine::LineRenderer>();
    lineObject->SetActive(false);  // an inactive line renderer still counts
    auto frames = std::vector<Ref<::Engine::Texture2D>>{::Engine::Texture2D::Create(1, 1),
                                                        ::Engine::Texture2D::Create(1, 1)};
    auto magnetObject = GameObject::Create("magnet", ropeObject->transform().Get());
    auto magnet = magnetObject->AddComponent<MagnetBehaviour>();
    magnet->set_Animation(frames);
    magnet->set_FrameDuration(0.05f);
    magnet->Init(rope);
    // Reads the texture from the line's property block, where the magnet puts it, and not from the
    // material.
    const auto shown = [&] {
        ::Engine::MaterialPropertyBlock block;
        line->GetPropertyBlock(block);
        return block.GetTexture(::Engine::Shader::PropertyToID("_MainTex"));
    };
    EXPECT_EQ(shown(), frames[0]);
    ::Engine::Step(0.02);
    EXPECT_EQ(shown(), frames[0]);
    for (int i = 0; i < 3; ++i) ::Engine::Step(0.02);
    EXPECT_EQ(shown(), frames[1]);
    for (int i = 0; i < 3; ++i) ::Engine::Step(0.02);
    EXPECT_EQ(shown(), frames[0]) << "the frames wrap around";
    ::Engine::Object::DestroyImmediate(magnetObject.Get());
    EXPECT_FALSE(line->HasPropertyBlock());
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Weapons
