/*
 * Checks how connection points are built from hits, bodies, transforms and whole objects, and
 * which agent and character they pick up. The expected local points are worked out by hand from
 * box positions, and moving an object afterwards shows that the point follows it. Small provider
 * components placed in a hierarchy stand for the things a rope can hold on to, so the upward
 * search can be tested without a full character.
 */
#include "game/rope/connection_point.h"

#include <gtest/gtest.h>

#include "engine/physics/physics_test_util.h"
#include "game/characters/character.h"
#include "game/rope/rope_test_util.h"

namespace Game::Scripts::Runtime::Ropes {
namespace {

using ::Engine::GameObject;
using ::Engine::Ref;
using ::Engine::Vector3;
using Testing::RecordingAgent;

// Compares each axis with a small tolerance, because the points have been through transforms and
// normalisation.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

::Engine::RaycastHit HitOn(const Ref<GameObject>& object, Vector3 point, Vector3 normal) {
    ::Engine::RaycastHit hit;
    hit.point = point;
    hit.normal = normal;
    // The object needs a collider, since the next line reads the body through it.
    hit.collider = object->GetComponent<::Engine::Collider>();
    hit.rigidbody = hit.collider->attachedRigidbody();
    return hit;
}

TEST(ConnectionPoint, HitsOnStaticAndDynamicObjectsKeepThePointInTheirReferenceSpace) {
    auto wall = ::Engine::Testing::MakeBox("Wall", Vector3(10, 0, 0), Vector3(1, 4, 4));
    // The wall's centre is at x = 10 and the hit at x = 9.5. The normal has length 2, so using it
    // unnormalised would move the point by 1 instead of 0.5. The right result is x = 9, which is
    // -1 from the centre.
    auto hitWall = ConnectionPoint::FromHit(HitOn(wall, Vector3(9.5f, 1, 0), Vector3(-2, 0, 0)), 0.5f);
    EXPECT_FALSE(hitWall.IsDynamic);
    EXPECT_EQ(hitWall.Parent, wall->transform());
    ExpectNear(hitWall.LocalPoint, Vector3(-1, 1, 0));  // moved out by the unit normal x 0.5
    ExpectNear(hitWall.Normal, Vector3(-2, 0, 0));      // the raw normal is kept
    ExpectNear(hitWall.WorldPoint(), Vector3(9, 1, 0));

    // A child collider of a body gives a point in the body's space.
    auto crate = ::Engine::Testing::MakeBox("Crate", Vector3(0, 5, 0), Vector3(1, 1, 1), true);
    auto lid = ::Engine::Testing::MakeBox("Lid", Vector3(0, 6, 0), Vector3(1, 0.2f, 1));
    // The lid has a collider but no body of its own, so its attached body is the crate's.
    lid->transform()->SetParent(crate->transform(), true);
    // The large offset of 3 would show at once if the zero normal were used. The local y is 6.1 -
    // 5 = 1.1 from the crate; measured from the lid it would be 0.1.
    auto hitLid = ConnectionPoint::FromHit(HitOn(lid, Vector3(0, 6.1f, 0), Vector3(0, 0, 0)), 3.0f);
    EXPECT_TRUE(hitLid.IsDynamic);
    EXPECT_EQ(hitLid.Rigidbody, crate->GetComponent<::Engine::Rigidbody>());
    ExpectNear(hitLid.LocalPoint, Vector3(0, 1.1f, 0));  // zero normal: no offset
    // Only the body is moved; the stored local point stays the same and the world point shifts by
    // 2 along x.
    crate->transform()->set_position(Vector3(2, 5, 0));
    ExpectNear(hitLid.WorldPoint(), Vector3(2, 6.1f, 0));  // follows the body
}

// What counts is the object the point is kept relative to, not the position, nor whether the point
// is dynamic or static.
TEST(ConnectionPoint, EqualsParentComparesReferenceObjects) {
    auto body = ::Engine::Testing::MakeBox("Body", Vector3::zero(), Vector3::one(), true);
    auto rb = body->GetComponent<::Engine::Rigidbody>();
    auto part = GameObject::Create("Part");
    part->transform()->SetParent(body->transform(), false);
    auto wall = GameObject::Create("Wall");
    auto otherWall = GameObject::Create("OtherWall");

    struct Case {
        const char* name;
        ConnectionPoint a, b;
        bool equal;
    };
    // The last two cases belong together: a child of the body is a different reference, while the
    // body's own transform is the same one, even though one point is dynamic and the other static.
    const Case cases[] = {
        {"two points on one body", ConnectionPoint::Dynamic(rb, Vector3(1, 0, 0), Vector3::up()),
         ConnectionPoint::Dynamic(rb, Vector3(0, 1, 0), Vector3::up()), true},
        {"static points on one transform",
         ConnectionPoint::Static(wall->transform(), Vector3::zero(), Vector3::up()),
         ConnectionPoint::Static(wall->transform(), Vector3::one(), Vector3::up()), true},
        {"static points on two objects",
         ConnectionPoint::Static(wall->transform(), Vector3::zero(), Vector3::up()),
         ConnectionPoint::Static(otherWall->transform(), Vector3::zero(), Vector3::up()), false},
        {"a body and a static child of it", ConnectionPoint::Dynamic(rb, Vector3::zero(), Vector3::up()),
         ConnectionPoint::Static(part->transform(), Vector3::zero(), Vector3::up()), false},
        {"a body and its own transform as parent",
         ConnectionPoint::Dynamic(rb, Vector3::zero(), Vector3::up()),
         ConnectionPoint::Static(body->transform(), Vector3::zero(), Vector3::up()), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Checked both ways round, as the comparison must be symmetric.
        EXPECT_EQ(c.a.EqualsParent(c.b), c.equal);
        EXPECT_EQ(c.b.EqualsParent(c.a), c.equal);
    }
}

// Root and middle each have an agent and the leaf has none, so a search from the leaf must stop at
// middle and not go on to root.
TEST(ConnectionPoint, TheNearestActiveProviderAboveTheTargetGivesTheAgent) {
    auto root = GameObject::Create("Root");
    auto rootAgent = root->AddComponent<RecordingAgent>();
    auto middle = GameObject::Create("Middle");
    middle->transform()->SetParent(root->transform(), false);
    auto middleAgent = middle->AddComponent<RecordingAgent>();
    auto leaf = GameObject::Create("Leaf");
    leaf->transform()->SetParent(middle->transform(), false);

    Ref<Characters::Character> character;
    EXPECT_EQ(ConnectionPoint::GetRopeAgent(leaf->transform(), character),
              Ref<IRopeAgent>(middleAgent.Get()));
    EXPECT_FALSE(character);  // only bones name a character
    auto point = ConnectionPoint::Static(leaf->transform(), Vector3::zero(), Vector3::up());
    EXPECT_EQ(point.Agent, Ref<IRopeAgent>(middleAgent.Get()));

    // The search now starts on the inactive object itself, which shows that the target is not
    // exempt from the skipping.
    middle->SetActive(false);  // an inactive object is skipped
    EXPECT_EQ(ConnectionPoint::GetRopeAgent(middle->transform(), character),
              Ref<IRopeAgent>(rootAgent.Get()));

    // With no provider, no target, or an object without either, the agent is empty and nothing
    // fails.
    auto loose = GameObject::Create("Loose");
    EXPECT_FALSE(ConnectionPoint::GetRopeAgent(loose->transform(), character));
    EXPECT_FALSE(ConnectionPoint::GetRopeAgent(nullptr, character));
    EXPECT_FALSE(ConnectionPoint::FromObject(*loose).Agent);
}

// A provider that belongs to a character, as a ragdoll bone does.
class BoneLikeProvider : public RecordingAgent {
    ENGINE_TYPE_PLAIN(BoneLikeProvider, RecordingAgent, "Game.Scripts.Runtime.Ropes.Testing.BoneLikeProvider",
                      "Game.Scripts")

public:
    Ref<Characters::Character> GetRopeCharacter() const override { return owner; }
    // Set by the test; while it is empty the provider names no character.
    Ref<Characters::Character> owner;
};

TEST(ConnectionPoint, OnlyAProviderThatNamesACharacterGivesOne) {
    auto body = GameObject::Create("Enemy");
    auto character = body->AddComponent<Characters::Character>();
    auto arm = ::Engine::Testing::MakeBox("Arm", Vector3::zero(), Vector3::one(), true);
    arm->transform()->SetParent(body->transform(), true);
    // The provider sits on the arm with the body, so the search from the body's transform finds it
    // at the first step.
    auto bone = arm->AddComponent<BoneLikeProvider>();
    bone->owner = character;
    auto onBone =
        ConnectionPoint::Dynamic(arm->GetComponent<::Engine::Rigidbody>(), Vector3::zero(), Vector3::up());
    EXPECT_EQ(onBone.Character, character);
    EXPECT_EQ(onBone.Agent, Ref<IRopeAgent>(bone.Get()));

    // Equipment carried by the character is an agent of its own and names no character.
    auto shield = GameObject::Create("Shield");
    // The shield hangs below the object that has the Character component. The character still
    // stays empty, because it comes from the provider found and not from a component search.
    shield->transform()->SetParent(body->transform(), false);
    auto equipment = shield->AddComponent<RecordingAgent>();
    auto onShield = ConnectionPoint::Static(shield->transform(), Vector3::zero(), Vector3::up());
    EXPECT_EQ(onShield.Agent, Ref<IRopeAgent>(equipment.Get()));
    EXPECT_FALSE(onShield.Character);
}

// The body's position or the transform's position becomes the point, and the normal is up, as
// there is no hit to take one from.
TEST(ConnectionPoint, FromObjectUsesTheBodyWhenThereIsOne) {
    auto body = ::Engine::Testing::MakeBox("Body", Vector3(1, 2, 3), Vector3::one(), true);
    auto dynamicPoint = ConnectionPoint::FromObject(*body);
    EXPECT_TRUE(dynamicPoint.IsDynamic);
    ExpectNear(dynamicPoint.WorldPoint(), Vector3(1, 2, 3));
    ExpectNear(dynamicPoint.Normal, Vector3::up());
    auto plain = GameObject::Create("Plain");
    plain->transform()->set_position(Vector3(4, 0, 0));
    auto staticPoint = ConnectionPoint::FromObject(*plain);
    EXPECT_FALSE(staticPoint.IsDynamic);
    EXPECT_EQ(staticPoint.Parent, plain->transform());
    // The point is the object's own origin, so it is zero in local space although the object
    // stands at x = 4.
    ExpectNear(staticPoint.LocalPoint, Vector3::zero());
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Ropes
