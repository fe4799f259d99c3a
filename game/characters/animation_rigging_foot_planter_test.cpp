/*
 * Runs the planter by calling LateUpdate directly on a small hand-built foot, then checks the two
 * constraint weights, the IK target and the recorded ray. FootRig supplies the objects; a test
 * adds ground, places the animated foot and runs one or more updates. The later tests cover sloped
 * ground, lifting the foot again, absent pieces and settings loaded from a prefab. A short test of
 * RigTransferData closes the file.
 */
#include "game/characters/animation_rigging_foot_planter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/assets/asset_database.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/storage/test_temp_dir.h"
#include "game/characters/characters_types.h"
#include "game/characters/rig_transfer_data.h"

namespace Game::Scripts::Runtime::Characters {
namespace {

using ::Engine::GameObject;
using ::Engine::Quaternion;
using ::Engine::Ref;
using ::Engine::Vector3;

constexpr int kGroundLayer = 8;
// Bit 8 set gives 256, the same value the prefab test writes as its _mask.
constexpr int kGroundMask = 1 << kGroundLayer;
const Vector3 kFootXZ{0.2f, 0.0f, 0.3f};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// One foot: the animated reference, the IK with its target, the raycast point under the foot and
// the planter. Both constraints start in the state opposite to the one a frame must leave them in.
struct FootRig {
    Ref<GameObject> ground;
    Ref<::Engine::MultiParentConstraint> reference;
    Ref<::Engine::TwoBoneIKConstraint> ik;
    Ref<::Engine::Transform> target;
    Ref<::Engine::Transform> raycastPoint;
    Ref<AnimationRiggingFootPlanter> planter;

    FootRig() {
        reference = GameObject::Create("foot ref")->AddComponent<::Engine::MultiParentConstraint>();
        ik = GameObject::Create("foot ik")->AddComponent<::Engine::TwoBoneIKConstraint>();
        target = GameObject::Create("foot target")->transform();
        // The planter reads the target through the IK's data, so the rig's own reference and the
        // planter's see the same transform.
        ik->data().target = target;
        raycastPoint = GameObject::Create("raycast point")->transform();
        // At height 0, so with the planter's default offsets the ray runs from y = 1.0 down to y =
        // -0.5.
        raycastPoint->set_position(kFootXZ);
        planter = GameObject::Create("planter")->AddComponent<AnimationRiggingFootPlanter>();
        planter->SetConstraints(reference, ik);
        planter->SetRaycastPoint(raycastPoint);
        planter->SetMask(kGroundMask);
        reference->set_weight(0.0f);
        ik->set_weight(1.0f);
    }

    // A wide slab whose top face passes through `top`, tilted by `tilt` about its own origin there.
    void AddGround(Vector3 top, Quaternion tilt = Quaternion::identity(), int layer = kGroundLayer) {
        ground = GameObject::Create("ground");
        ground->set_layer(layer);
        // The box is 1 high and centred on its origin, so the centre goes half a unit down along
        // the tilted up axis. This keeps the top face passing through `top` at any tilt.
        ground->transform()->SetPositionAndRotation(top + tilt * Vector3{0.0f, -0.5f, 0.0f}, tilt);
        ground->AddComponent<::Engine::BoxCollider>()->set_size({10.0f, 1.0f, 10.0f});
    }

    // Only the height and rotation vary; x and z stay above the raycast point, so the foot and the
    // ray share one vertical line.
    void SetFoot(float height, Quaternion rotation = Quaternion::identity()) {
        reference->transform()->SetPositionAndRotation({kFootXZ.x, height, kFootXZ.z}, rotation);
    }
};

TEST(AnimationRiggingFootPlanter, PlantsOnlyAFootThatWouldSinkBelowTheGroundWithinTheRaysReach) {
    struct Case {
        const char* name;
        std::optional<float> groundTop;
        float footHeight;
        int groundLayer;
        bool planted;
    };
    // The ray spans y = 1.0 to -0.5, so ground at -0.45 is hit and ground at -0.6 is not. The
    // planted height is the ground plus 0.11, which the cases at 0.115 and 0.105 straddle. With
    // the ground's top at 1.2 the ray starts inside the box, and that counts as no hit.
    const Case cases[] = {
        {"resting foot on flat ground", 0.0f, 0.05f, kGroundLayer, true},
        {"foot below the ground", 0.0f, -0.2f, kGroundLayer, true},
        {"foot lifted during a step", 0.0f, 0.3f, kGroundLayer, false},
        {"foot just above the planted height", 0.0f, 0.115f, kGroundLayer, false},
        {"foot just below the planted height", 0.0f, 0.105f, kGroundLayer, true},
        {"ground near the ray's lower end", -0.45f, -0.4f, kGroundLayer, true},
        {"ground beyond the ray's reach", -0.6f, -0.7f, kGroundLayer, false},
        {"ray starts inside the ground", 1.2f, 0.05f, kGroundLayer, false},
        {"ground on a layer outside the mask", 0.0f, 0.05f, 0, false},
        {"no ground at all", std::nullopt, 0.05f, kGroundLayer, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FootRig rig;
        if (c.groundTop) rig.AddGround({0.0f, *c.groundTop, 0.0f}, Quaternion::identity(), c.groundLayer);
        // On flat ground the slope turn is the identity, so the target must receive exactly this
        // rotation.
        const Quaternion footRotation = Quaternion::Euler(10.0f, 40.0f, 0.0f);
        rig.SetFoot(c.footHeight, footRotation);
        // Parked far away so that a target moved by mistake shows up in the cases that must not
        // plant.
        rig.target->SetPositionAndRotation({9, 9, 9}, Quaternion::identity());

        rig.planter->LateUpdate();

        EXPECT_EQ(rig.reference->weight(), 1.0f);
        EXPECT_EQ(rig.ik->weight(), c.planted ? 1.0f : 0.0f);
        // The planter's own object follows the animated foot in every case, planted or not.
        ExpectNear(rig.planter->transform()->position(), {kFootXZ.x, c.footHeight, kFootXZ.z});
        ExpectNear(rig.planter->RayStart(), {kFootXZ.x, 1.0f, kFootXZ.z});
        if (c.planted) {
            ExpectNear(rig.target->position(), {kFootXZ.x, *c.groundTop + 0.11f, kFootXZ.z});
            EXPECT_LT(Quaternion::Angle(rig.target->rotation(), footRotation), 0.01f);
            ExpectNear(rig.planter->RayHit(), {kFootXZ.x, *c.groundTop, kFootXZ.z});
        } else {
            ExpectNear(rig.target->position(), {9, 9, 9});
        }
        // Removed so that its collider cannot be hit by the next case's ray. The other objects of
        // the rig have no collider and can stay.
        if (rig.ground) ::Engine::Object::DestroyImmediate(rig.ground);
    }
}

TEST(AnimationRiggingFootPlanter, TurnsThePlantedTargetToTheSlope) {
    FootRig rig;
    const Quaternion tilt = Quaternion::Euler(0.0f, 0.0f, 30.0f);
    // The slab passes through the foot's own x and z at height 0, so the ray hits at y = 0
    // whatever the tilt.
    rig.AddGround({kFootXZ.x, 0.0f, kFootXZ.z}, tilt);
    // A pure yaw leaves the foot's up axis vertical, so after planting the target's up must equal
    // the slope's normal.
    const Quaternion footRotation = Quaternion::Euler(0.0f, 25.0f, 0.0f);
    rig.SetFoot(0.05f, footRotation);

    rig.planter->LateUpdate();

    ASSERT_EQ(rig.ik->weight(), 1.0f);
    // The 0.11 is added along world up and not along the slope's normal, so x and z stay those of
    // the foot.
    ExpectNear(rig.target->position(), {kFootXZ.x, 0.11f, kFootXZ.z});
    ExpectNear(rig.target->up(), tilt * Vector3::up());
    // The turn from the animated rotation is 30 degrees about the slope's level axis (world z).
    float angle = 0.0f;
    Vector3 axis;
    (rig.target->rotation() * Quaternion::Inverse(footRotation)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 30.0f, 0.05f);
    // The absolute value is taken because a rotation about an axis and its opposite about the
    // reversed axis are the same turn.
    EXPECT_NEAR(std::fabs(axis.z), 1.0f, 1e-3f);
}

TEST(AnimationRiggingFootPlanter, LiftingAPlantedFootHandsItBackToTheAnimation) {
    FootRig rig;
    rig.AddGround({0.0f, 0.0f, 0.0f});
    rig.SetFoot(0.05f);
    rig.planter->LateUpdate();
    // Makes sure the foot really was planted; otherwise the checks after lifting would prove
    // nothing.
    ASSERT_EQ(rig.ik->weight(), 1.0f);

    rig.SetFoot(0.3f);
    rig.planter->LateUpdate();
    EXPECT_EQ(rig.ik->weight(), 0.0f);
    EXPECT_EQ(rig.reference->weight(), 1.0f);
}

TEST(AnimationRiggingFootPlanter, MissingPiecesNeverFailTheFrame) {
    {
        SCOPED_TRACE("no constraints or raycast point: nothing is touched");
        auto planter = GameObject::Create("planter")->AddComponent<AnimationRiggingFootPlanter>();
        planter->transform()->set_position({1, 2, 3});
        planter->LateUpdate();
        // A planter that got past its guard would have moved itself to the reference foot.
        ExpectNear(planter->transform()->position(), {1, 2, 3});
    }
    {
        SCOPED_TRACE("no IK target: the foot follows the animation");
        FootRig rig;
        rig.AddGround({0.0f, 0.0f, 0.0f});
        rig.SetFoot(0.05f);
        rig.ik->data().target = nullptr;
        rig.planter->LateUpdate();
        // The weights are written before the target is looked at, so the animation still takes
        // over although nothing can be planted.
        EXPECT_EQ(rig.ik->weight(), 0.0f);
        EXPECT_EQ(rig.reference->weight(), 1.0f);
        ::Engine::Object::DestroyImmediate(rig.ground);
    }
    {
        SCOPED_TRACE("destroyed reference constraint");
        FootRig rig;
        rig.AddGround({0.0f, 0.0f, 0.0f});
        ::Engine::Object::DestroyImmediate(rig.reference->gameObject());
        rig.planter->LateUpdate();
        // The IK keeps the weight of 1 from the rig's constructor, which shows that the update
        // stopped before writing any weight.
        EXPECT_EQ(rig.ik->weight(), 1.0f);
    }
}

TEST(AnimationRiggingFootPlanter, LoadsItsSettingsAndRigReferencesFromAPrefab) {
    // Registered before loading, so that the type names in the prefab's text can be resolved to
    // these classes.
    RegisterTypes();
    ::Engine::Testing::TempDir dir;
    ::Engine::AssetDatabase::SetContentRoot(dir.path());
    ::Engine::Debug::ClearCaptured();
    ::Engine::Testing::WriteFile(dir / "prefabs/Foot.prefab.json", R"({"children": [
            {"name": "Planter", "components": [
                {"$type": "Game.Scripts.Runtime.Characters.AnimationRiggingFootPlanter",
                 "_footRefConstraint": {"ref": 2}, "_footIK": {"ref": 3}, "_raycastPoint": {"ref": 4},
                 "_rayYOffset": 0.5, "_rayDistance": 2, "_plantedYOffset": 0.2, "_mask": 256}]},
            {"name": "Ref", "components": [{"$type": "Engine.Animations.Rigging.MultiParentConstraint", "id": 2}]},
            {"name": "IK", "components": [{"$type": "Engine.Animations.Rigging.TwoBoneIKConstraint", "id": 3,
                                           "m_Data": {"target": {"ref": 5}}}],
             "children": [{"name": "Target", "id": 5}]},
            {"name": "Under", "id": 4}]})");
    Ref<GameObject> foot = ::Engine::RefCast<GameObject>(::Engine::AssetDatabase::Load("prefabs/Foot"));
    ASSERT_TRUE(foot);

    Ref<AnimationRiggingFootPlanter> planter =
        foot->transform()->Find("Planter")->GetComponent<AnimationRiggingFootPlanter>();
    ASSERT_TRUE(planter);
    auto ik = foot->transform()->Find("IK")->GetComponent<::Engine::TwoBoneIKConstraint>();
    ASSERT_TRUE(ik);
    ASSERT_TRUE(ik->data().target);
    // The reference with id 5 points to a child of the IK's object, so references nested inside a
    // component's data must resolve as well.
    EXPECT_EQ(ik->data().target->gameObject()->name(), "Target");

    // Ground on layer 8 (mask 256) at 0, foot at 0.15: planted 0.2 above the ground by the loaded offset.
    FootRig rig;
    // This rig is used only for its ground; the planter updated below is the one from the prefab.
    rig.AddGround({0.0f, 0.0f, 0.0f});
    foot->transform()->Find("Under")->set_position(kFootXZ);
    foot->transform()->Find("Ref")->set_position({kFootXZ.x, 0.15f, kFootXZ.z});
    planter->LateUpdate();
    // A foot at 0.15 lies below 0 + 0.2 but above the default 0.11, so it is planted only if the
    // offset from the prefab was applied.
    EXPECT_EQ(ik->weight(), 1.0f);
    ExpectNear(ik->data().target->position(), {kFootXZ.x, 0.2f, kFootXZ.z});
    ExpectNear(planter->RayStart(), {kFootXZ.x, 0.5f, kFootXZ.z});
}

TEST(RigTransferData, StartsEmptyAndSetBonesReplacesTheList) {
    Ref<RigTransferData> data = ::Engine::ConfigAsset::CreateInstance<RigTransferData>();
    EXPECT_TRUE(data->GetBones().empty());
    data->SetBones({"Hips", "Spine", "Head"});
    data->SetBones({"LeftFoot"});
    // Had the second call appended, the list would hold four names.
    EXPECT_EQ(data->GetBones(), (std::vector<std::string>{"LeftFoot"}));
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Characters
