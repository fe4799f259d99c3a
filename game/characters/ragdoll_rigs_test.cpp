// Where the rigs come from: the pooled animation rig, its hidden renderers, layers, and the feet.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/send_message.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physic_material.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/active_ragdoll.h"
#include "game/characters/feets_friction_adapter.h"
#include "game/characters/ragdoll_test_rig.h"
#include "studio/pooling/universal_pool_object.h"

namespace Game::Scripts::Runtime::Characters {
namespace {

using ::Engine::HumanoidBone;
using ::Engine::Ref;
using ::Tarnwick::Pooling::Runtime::PoolObjectReference;
using ::Tarnwick::Pooling::Runtime::UniversalPoolObject;
using Testing::RagdollCharacter;

// Two characters are built in turn from one pool. The first draws an instance of the prefab, its
// destruction must return that instance, and the second must receive the same object with its
// bones mapped again.
TEST(RagdollRigsTest, TheAnimationRigComesFromThePoolHiddenAndGoesBackWithTheCharacter) {
    Ref<UniversalPoolObject> pool;
    Ref<::Engine::GameObject> prefab;
    // Runs inside each character's constructor, before it wakes. The pool is made on the first
    // call and kept outside the lambda, so the second character shares it.
    auto usePool = [&](RagdollCharacter& c) {
        c.root->set_layer(9);
        if (!pool) {
            // The first character's own animation root becomes the prefab. It gets a renderer
            // child so that there is something to hide, and is switched off so that it takes no
            // part in the scene itself.
            prefab = c.animationRoot;
            ::Engine::GameObject::Create("mesh", prefab->transform().Get())
                ->AddComponent<::Engine::SpriteRenderer>();
            prefab->SetActive(false);
            pool = ::Engine::ConfigAsset::CreateInstance<UniversalPoolObject>();
            pool->set_elementPrefab(prefab->transform());
            pool->set_serializedTargetType(
                ::Tarnwick::Core::Runtime::SerializableType(::Engine::TypeOf<::Engine::Transform>()));
            pool->Init();
        }
        c.ragdoll->animationRigPool() = PoolObjectReference<::Engine::Transform>(pool);
        // With no root assigned, the ragdoll has to fetch its rig from the pool when it wakes.
        c.ragdoll->set_animationRigRoot({});
    };
    auto first = std::make_unique<RagdollCharacter>(usePool);
    Ref<::Engine::GameObject> rig = first->ragdoll->animationRigRoot();
    ASSERT_TRUE(rig);
    EXPECT_NE(rig, prefab);
    EXPECT_EQ(first->ragdoll->AnimationRig()->gameObject(), rig);
    // The instance must keep the prefab's animator mapping, otherwise no bones would be found on
    // it.
    EXPECT_EQ(first->ragdoll->AnimationRig()->Bones().size(), 11u);
    EXPECT_FALSE(rig->transform()->Find("mesh")->gameObject()->activeSelf());
    // The layer was set on the character's root alone, so both rigs must have taken it over from
    // there.
    EXPECT_EQ(rig->layer(), 9);
    EXPECT_EQ(first->physicsBones.at(HumanoidBone::Head)->gameObject()->layer(), 9);

    ::Engine::Object::DestroyImmediate(first->root.Get());
    EXPECT_EQ(pool->Pool()->CountInactive(), 1);
    EXPECT_TRUE(rig);  // returned, not destroyed

    RagdollCharacter second(usePool);
    EXPECT_EQ(second.ragdoll->animationRigRoot(), rig);
    EXPECT_EQ(second.ragdoll->AnimationRig(),
              rig->GetComponent<RigController>());  // the same controller, re-initialised
    EXPECT_EQ(second.ragdoll->AnimationRig()->Bones().size(), 11u);
}

// Activating one leg gives that foot the active material and the other the inactive one, so the
// second message must swap them. The toes collider hangs below the left foot and has to change
// with it.
TEST(RagdollRigsTest, FeetTakeTheActiveOrInactiveMaterialByAnimationEvent) {
    auto physics = ::Engine::GameObject::Create("physics");
    auto animator = physics->AddComponent<::Engine::Animator>();
    auto left = ::Engine::GameObject::Create("footL", physics->transform().Get());
    auto leftSole = left->AddComponent<::Engine::BoxCollider>();
    auto toes = ::Engine::GameObject::Create("toesL", left->transform().Get());
    auto toesSole = toes->AddComponent<::Engine::BoxCollider>();
    auto right = ::Engine::GameObject::Create("footR", physics->transform().Get());
    auto rightSole = right->AddComponent<::Engine::BoxCollider>();
    // Mapped before CreateOrGet, whose Init reads the bones from the animator; a later mapping
    // would not be seen until the next Init.
    animator->SetBoneTransform(HumanoidBone::LeftFoot, left->transform());
    animator->SetBoneTransform(HumanoidBone::RightFoot, right->transform());
    Ref<RigController> rig = RigController::CreateOrGet(physics, {});

    ::Engine::PhysicMaterial grip("grip"), slide("slide");
    FeetsFrictionAdapter::Settings settings;
    settings.ActiveFeetMaterial = Ref<::Engine::PhysicMaterial>(&grip);
    settings.InactiveFeetMaterial = Ref<::Engine::PhysicMaterial>(&slide);
    auto animation = ::Engine::GameObject::Create("animation");
    Ref<FeetsFrictionAdapter> adapter = FeetsFrictionAdapter::CreateOrGet(animation, rig, settings);
    EXPECT_EQ(FeetsFrictionAdapter::CreateOrGet(animation, rig, settings), adapter);

    // The message goes by name to the animation object, while the materials change on the physics
    // rig handed to the adapter.
    animation->SendMessage("SetLeftLegActive");
    EXPECT_EQ(leftSole->sharedMaterial(), settings.ActiveFeetMaterial);
    EXPECT_EQ(toesSole->sharedMaterial(), settings.ActiveFeetMaterial);
    EXPECT_EQ(rightSole->sharedMaterial(), settings.InactiveFeetMaterial);
    animation->SendMessage("SetRightLegActive");
    EXPECT_EQ(leftSole->sharedMaterial(), settings.InactiveFeetMaterial);
    EXPECT_EQ(rightSole->sharedMaterial(), settings.ActiveFeetMaterial);
}

TEST(RagdollRigsTest, OnlyAnUpwardContactGroundsTheRigAndAnyEndingContactClearsIt) {
    Ref<RigController> rig = RigController::CreateOrGet(::Engine::GameObject::Create("rig"), {});
    // One contact with a normal is enough, since the stay handler looks at nothing but the contact
    // count and the first normal.
    auto contact = [](::Engine::Vector3 normal) {
        ::Engine::Collision collision;
        collision._contacts.push_back({{}, normal, 0.0f, {}, {}});
        return collision;
    };
    struct Case {
        const char* name;
        ::Engine::Vector3 normal;
        bool grounds;
    };
    // The gentle slope has an up component of 0.8, a tilt of about 37 degrees, and passes the
    // limit of 0.5. At sixty degrees the component is exactly 0.5, and the strict comparison
    // rejects it.
    const Case cases[] = {
        {"floor", {0, 1, 0}, true},
        {"gentle slope", {0.6f, 0.8f, 0}, true},
        {"exactly sixty degrees", {0.8660254f, 0.5f, 0}, false},
        {"wall", {1, 0, 0}, false},
        {"ceiling", {0, -1, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::Engine::Collision ending;
        // The stay handler sets the flag but does not clear it, so each case starts with an exit;
        // otherwise the floor case would make the later ones look grounded.
        rig->OnBoneCollisionExit({}, ending);
        ::Engine::Collision stay = contact(c.normal);
        rig->OnBoneCollisionStay({}, stay);
        EXPECT_EQ(rig->HasCollision(), c.grounds);
    }
    ::Engine::Collision floor = contact({0, 1, 0}), wall = contact({1, 0, 0}), none;
    rig->OnBoneCollisionStay({}, floor);
    rig->OnBoneCollisionStay({}, wall);  // a side contact does not unground
    // Without contacts the handler returns before it asks for the first one, so the flag keeps its
    // value.
    rig->OnBoneCollisionStay({}, none);
    EXPECT_TRUE(rig->HasCollision());
    rig->OnBoneCollisionExit({}, wall);  // any ending contact clears, even while others touch
    EXPECT_FALSE(rig->HasCollision());
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Characters
