/*
 * Builds each hazard in a small scene, sets it off by stepping physics or calling it directly, and
 * checks the effect from outside: velocities, ignored pairs, damage results, rope connections,
 * destroyed clones. Target is a victim that logs the hits it accepts, while the explosion tests
 * use a ragdoll, because a plain damagable doesn't count as a character there. Where a component
 * is set up on an inactive object, activation comes last, so that it wakes with its references in
 * place.
 */
#include "game/level/hazards.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_test_util.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/renderer.h"
#include "game/characters/damagable_character.h"
#include "game/characters/damage.h"
#include "game/characters/ragdoll_test_rig.h"
#include "game/level/drone.h"
#include "game/rope/anchor_point.h"
#include "game/rope/rope_test_util.h"

namespace Game::Scripts::Runtime::Level {
namespace {

using ::Engine::GameObject;
using ::Engine::Ref;
using ::Engine::Vector3;

// A damagable with one free body that accepts hits until it refuses them.
class Target : public ::Engine::ScriptBehaviour, public Characters::IDamagable {
    ENGINE_TYPE_PLAIN(Target, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Level.Testing.HazardTarget",
                      "Game.Scripts")

public:
    bool Dead() const override { return false; }
    Ref<Characters::Team> GetTeam() const override { return {}; }
    Vector3 GetDamagablePosition() const override { return transform()->position(); }
    Characters::DamageResult TakeDamage(const Characters::Damage& d) override {
        // The refusal comes before the logging, so damages holds accepted hits alone and a test
        // can count them without filtering.
        if (refuse) return Characters::DamageResult::Fail(d);
        damages.push_back(d);
        // A raw pointer is kept beside the stored Damage because its Dealer reference may read as
        // null once the dealer is destroyed; the drone test compares dealers after the drone is
        // gone.
        dealers.push_back(d.Dealer.Get());
        return Characters::DamageResult::Success(d, false, this);
    }
    Ref<Characters::IDamagable> GetDamagable() override { return this; }
    bool refuse = false;
    std::vector<Characters::Damage> damages;
    std::vector<Characters::IDamagable*> dealers;  // as they were when hit
};

// Gravity is off so that falling doesn't add to a target's velocity; the spike wall test relies on
// this for its exact zero.
Ref<Target> MakeTarget(const std::string& name, Vector3 at) {
    auto object = ::Engine::Testing::MakeBox(name, at, Vector3(0.4f, 0.4f, 0.4f), true);
    object->GetComponent<::Engine::Rigidbody>()->set_useGravity(false);
    return object->AddComponent<Target>();
}

void Steps(int n) {
    for (int i = 0; i < n; ++i) ::Engine::Step(0.02);
}

TEST(SpikeWall, PullsEveryHurtVictimTowardsItsPlaneFromEitherSideEvenOnceItRefusesDamage) {
    auto dealer = GameObject::Create("spikes")->AddComponent<DamageDealer>();
    auto plane = GameObject::Create("plane");  // forward +z through the origin
    auto wall = GameObject::Create("wall");
    // Switched off before SpikeWall is added, so that Awake runs at the later activation, when the
    // dealer and the plane are already set.
    wall->SetActive(false);
    auto spikes = wall->AddComponent<SpikeWall>();
    spikes->set_DamageDealer(dealer);
    spikes->set_NormalPlane(plane->transform());
    wall->SetActive(true);

    auto front = MakeTarget("front", Vector3(0, 0, 3));
    auto back = MakeTarget("back", Vector3(0, 0, -3));
    auto bystander = MakeTarget("bystander", Vector3(3, 0, 3));
    // Contacts are fed in by hand, so the targets needn't touch any spikes; the single step that
    // follows lets the dealer hurt both and the wall take them in as victims.
    dealer->AddContact(Ref<Characters::IDamagable>(front), {});
    dealer->AddContact(Ref<Characters::IDamagable>(back), {});
    Steps(1);
    ASSERT_EQ(spikes->Victims().size(), 2u);
    front->refuse = back->refuse = true;  // dead ragdolls stay pinned
    Steps(10);
    // The plane lies at z = 0, so a pull towards it means negative z speed for the body at z = 3
    // and positive for the one at z = -3. A force in one fixed direction would fail one of the two
    // checks.
    EXPECT_LT(front->GetComponent<::Engine::Rigidbody>()->velocity().z, -0.1f);
    EXPECT_GT(back->GetComponent<::Engine::Rigidbody>()->velocity().z, 0.1f);
    EXPECT_EQ(bystander->GetComponent<::Engine::Rigidbody>()->velocity().magnitude(), 0.0f);
}

TEST(Fan, SpinsItsRotorUpToTheCap) {
    auto rotor = ::Engine::Testing::MakeBox("rotor", {}, Vector3(2, 0.2f, 0.2f), true)
                     ->GetComponent<::Engine::Rigidbody>();
    rotor->set_useGravity(false);
    auto fan = rotor->gameObject()->AddComponent<Fan>();
    fan->set_Rotor(rotor);
    Steps(200);
    // 200 steps are 4 seconds of torque from rest. The lower bound shows that the rotor gets close
    // to the default cap of 5, not just that it turns; the upper bound leaves 0.001 for rounding.
    EXPECT_GT(rotor->angularVelocity().magnitude(), 4.0f);
    EXPECT_LE(rotor->angularVelocity().magnitude(), 5.0f + 1e-3f);
}

TEST(IgnoreCollidersSetup, EveryPairOfTheTwoGroupsIgnoresEachOther) {
    auto make = [](const char* n) { return GameObject::Create(n)->AddComponent<::Engine::BoxCollider>(); };
    Ref<::Engine::Collider> a1 = make("a1"), a2 = make("a2"), b1 = make("b1");
    auto object = GameObject::Create("setup");
    object->SetActive(false);
    object->AddComponent<IgnoreCollidersSetup>()->set_Colliders({a1, a2}, {b1});
    object->SetActive(true);
    EXPECT_TRUE(::Engine::Physics::GetIgnoreCollision(a1, b1));
    EXPECT_TRUE(::Engine::Physics::GetIgnoreCollision(a2, b1));
    // Two colliders of the same group must still collide: just the pairs across the groups are
    // switched off.
    EXPECT_FALSE(::Engine::Physics::GetIgnoreCollision(a1, a2));
}

// A ragdoll enemy and a barrel close enough to hurt it: the offset (0, 1, 1) is about 1.41 units
// from the enemy's root, well inside the radius of 3. The tests call Explosion themselves, so none
// depends on a collision.
class ExplosionObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        enemy = std::make_unique<Characters::Testing::RagdollCharacter>(
            [&](Characters::Testing::RagdollCharacter& c) {
                // The root is reached through c because enemy may not be assigned yet when this
                // callback runs.
                damagable = c.root->AddComponent<Characters::DamagableCharacter>();
            });
        Steps(1);
        barrel = GameObject::Create("barrel");
        barrel->transform()->set_position(enemy->root->transform()->position() + Vector3(0, 1, 1));
        barrel->AddComponent<::Engine::SphereCollider>()->set_radius(0.3f);
        explosion = barrel->AddComponent<ExplosionObject>();
        explosion->set_Radius(3.0f);
        explosion->set_Damage(30.0f);
    }

    std::unique_ptr<Characters::Testing::RagdollCharacter> enemy;
    Ref<Characters::DamagableCharacter> damagable;
    Ref<GameObject> barrel;
    Ref<ExplosionObject> explosion;
};

TEST_F(ExplosionObjectTest, DamagesEachCharacterInItsRadiusOnceCutsItsRopesAndSwitchesOff) {
    Ropes::Testing::RopeRig rig{3};
    auto rope = rig.pool->Get();
    rope->MakeConnection(
        Ropes::ConnectionPoint::Static(barrel->transform(), barrel->transform()->position(), Vector3::up()),
        Ropes::ConnectionPoint::Static(GameObject::Create("post")->transform(), Vector3(0, 3, 5),
                                       Vector3::up()),
        true);
    // Without this check, the later one for a cut rope would also pass if no connection had been
    // made at all.
    ASSERT_TRUE(rope->CurrentConnection());
    std::vector<Characters::DamageResult> results;
    Characters::DamagableCharacter::sDamaged().Add(
        [&](const Characters::DamageResult& r) { results.push_back(r); });
    const float before = damagable->Health().GetValue();

    explosion->Explosion();
    ASSERT_EQ(results.size(), 1u);  // many bone colliders, one character
    // One blast costs exactly the 30 set in SetUp; a hit per bone collider would take a multiple
    // of it.
    EXPECT_EQ(damagable->Health().GetValue(), before - 30.0f);
    Ref<ExplosionObject> agent;
    EXPECT_TRUE(results[0].Damage.TryGetAgent(agent));
    EXPECT_EQ(agent, explosion);
    EXPECT_TRUE(results[0].Damage.BaypassInvulnerabilityDelay);
    EXPECT_FALSE(rope->CurrentConnection());
    EXPECT_TRUE(explosion->Exploded());
    EXPECT_FALSE(barrel->activeSelf());
}

TEST_F(ExplosionObjectTest, IsSetOffOnlyByACharactersBoneAndNotWhenNothingIsInRange) {
    // Being damagable isn't enough: the crate has a body and takes hits but belongs to no
    // character, so it is turned down with the bone rule on and, further down, with it off.
    auto target = MakeTarget("crate", barrel->transform()->position() + Vector3(0, 0, 0.5f));
    EXPECT_FALSE(
        explosion->ValidCharacter(Ref<Characters::IDamagableProvider>(target)));  // no bone, no character
    auto bone = enemy->root->GetComponentsInChildren<Characters::BoneComponent>(true);
    ASSERT_FALSE(bone.empty());
    EXPECT_TRUE(explosion->ValidCharacter(Ref<Characters::IDamagableProvider>(bone.front())));
    explosion->set_OnlyWithBones(false);
    EXPECT_FALSE(
        explosion->ValidCharacter(Ref<Characters::IDamagableProvider>(target)));  // still no character

    // Far from everything and without a collider of its own, the query finds nothing.
    barrel->transform()->set_position(Vector3(100, 100, 100));
    ::Engine::Object::Destroy(barrel->GetComponent<::Engine::SphereCollider>());
    // The step lets the destruction take effect; before it, the query could still find the
    // barrel's own collider.
    Steps(1);
    explosion->Explosion();
    // A blast that finds no collider leaves the object unspent: it isn't marked as exploded and
    // stays active.
    EXPECT_FALSE(explosion->Exploded());
    EXPECT_TRUE(barrel->activeSelf());
}

TEST(Saw, WrapsAMeshCloneAroundItsDrumAtEachRopeEndOrShowsTheAnchorModelWithoutOne) {
    Ropes::Testing::RopeRig rig{3};
    auto sawObject = GameObject::Create("saw");
    sawObject->transform()->set_position(Vector3(0, 2, 0));
    auto drum = GameObject::Create("drum", sawObject->transform().Get());
    auto templateObject = GameObject::Create("wrap");
    templateObject->transform()->set_localPosition(Vector3(0, 0.3f, 0.1f));
    templateObject->AddComponent<::Engine::MeshRenderer>();
    auto wrap = templateObject->AddComponent<Ropes::StaticRopeMesh>();
    auto saw = sawObject->AddComponent<Saw>();
    auto post = GameObject::Create("post");
    // The saw end is passed first, so it becomes the connection's A side, which the anchor checks
    // below read.
    auto join = [&](const Ref<Ropes::Rope>& rope, Vector3 at) {
        rope->MakeConnection(
            Ropes::ConnectionPoint::Static(sawObject->transform(), at, Vector3::up()),
            Ropes::ConnectionPoint::Static(post->transform(), Vector3(0, 0, -5), Vector3::up()), true);
    };

    auto bare = rig.pool->Get();
    join(bare, Vector3(0.4f, 2, 0));  // neither skin override nor own mesh: the anchor model shows
    EXPECT_TRUE(saw->MeshesOf(bare).empty());
    EXPECT_TRUE(bare->CurrentConnection()->A().ConnectedAnchor->DisplayModel()->activeSelf());

    saw->set_Drum(drum->transform(), wrap);
    auto rope = rig.pool->Get();
    join(rope, Vector3(0.7f, 2, 0));
    ASSERT_EQ(saw->MeshesOf(rope).size(), 1u);
    auto clone = saw->MeshesOf(rope)[0];
    EXPECT_EQ(clone->transform()->parent(), drum->transform());
    // x follows the rope: a contact at world x 0.7 and a drum at x 0 give 0.7. If y followed too,
    // the contact height of 2 would show in the next check instead of the template's 0.3.
    EXPECT_NEAR(clone->transform()->localPosition().x, 0.7f, 1e-4f);
    EXPECT_NEAR(clone->transform()->localPosition().y, 0.3f, 1e-4f);  // y and z as in the template
    EXPECT_FALSE(rope->CurrentConnection()->A().ConnectedAnchor->DisplayModel()->activeSelf());

    rope->DestroyConnection();
    ::Engine::Step(0.02);
    // Dropping the connection removes the rope's entry and destroys the clone; after the step, the
    // reference held from before tests false.
    EXPECT_TRUE(saw->MeshesOf(rope).empty());
    EXPECT_FALSE(clone);
}

TEST(Drone, AKamikazeDroneHitByAThrownBodyBlowsUpAndItsGrenadeDamagesWhatIsAround) {
    auto grenadeObject = GameObject::Create("grenade");
    grenadeObject->SetActive(false);
    grenadeObject->AddComponent<::Engine::SphereCollider>()->set_radius(0.1f);
    grenadeObject->AddComponent<::Engine::Rigidbody>();
    auto grenade = grenadeObject->AddComponent<Weapons::Grenade>();
    Weapons::Grenade::Settings settings;
    settings.ExplosionRadius = 3.0f;
    // The delay of 100 s is far longer than the 0.6 s this test runs, so a blast within it must
    // come from the impact and not from the timer.
    settings.ExplosionDelay = 100.0f;
    grenade->set_Settings(settings);

    auto droneObject = GameObject::Create("drone");
    droneObject->SetActive(false);
    droneObject->transform()->set_position(Vector3(0, 5, 0));
    auto body = GameObject::Create("explosion body", droneObject->transform().Get());
    body->transform()->set_localPosition({});
    body->AddComponent<::Engine::SphereCollider>()->set_radius(0.5f);
    auto explosionBody = body->AddComponent<::Engine::Rigidbody>();
    auto drone = droneObject->AddComponent<Drone>();
    drone->set_FlyOutType(DroneFlyOutType::Kamikaze);
    drone->set_Blast(explosionBody, grenade, 40.0f);
    droneObject->SetActive(true);
    // Taken while the drone lives, since its reference tests false afterwards. The cast gives the
    // address of the IDamagable part, the kind of pointer Target logs, so the two can be compared
    // without being dereferenced.
    auto* dealer = static_cast<Characters::IDamagable*>(drone.Get());

    auto bystander = MakeTarget("bystander", Vector3(1.5f, 5, 0));
    auto far = MakeTarget("far", Vector3(10, 5, 0));
    auto thrown = ::Engine::Testing::MakeBox("thrown", Vector3(0, 7, 0), Vector3(0.3f, 0.3f, 0.3f), true);
    // The box starts 2 units above the centre of a sphere of radius 0.5, so at 10 units per second
    // it arrives in under 0.15 s, about 7 steps; 30 steps leave room for the blast.
    thrown->GetComponent<::Engine::Rigidbody>()->set_velocity(Vector3(0, -10, 0));
    Steps(30);

    EXPECT_FALSE(drone);  // blown up and destroyed
    ASSERT_EQ(bystander->damages.size(), 1u);
    EXPECT_EQ(bystander->damages[0].Amount, 40.0f);
    EXPECT_EQ(bystander->dealers[0], dealer);
    EXPECT_TRUE(far->damages.empty());
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Level
