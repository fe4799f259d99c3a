/*
 * Tests that physics types can be found by name, that their fields can be written through
 * reflection, and that material settings reach the simulation. The first two tests look only at
 * the registry, while the others build objects and step the frame loop. The last one pairs a table
 * of combine modes with a drop test of two spheres on a floor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/type_registration_test_util.h"
#include "engine/core/value_types.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics_test_util.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/spring_joint.h"

namespace Engine {
namespace {

// One type, the name it must be found under, and a sample of its fields; a field missing from the
// sample is not checked.
struct TypeCase {
    const Type* type;
    const char* name;
    std::vector<std::string> fields;  // a few that content sets
};

TEST(PhysicsTypes, ComponentsAreRegisteredWithTheirSerializedFields) {
    const TypeCase cases[] = {
        {TypeOf<Rigidbody>(),
         "Engine.Rigidbody",
         {"mass", "drag", "angularDrag", "useGravity", "isKinematic", "constraints"}},
        {TypeOf<BoxCollider>(), "Engine.BoxCollider", {"isTrigger", "sharedMaterial", "center", "size"}},
        {TypeOf<SphereCollider>(), "Engine.SphereCollider", {"center", "radius"}},
        {TypeOf<CapsuleCollider>(), "Engine.CapsuleCollider", {"radius", "height", "direction"}},
        {TypeOf<MeshCollider>(), "Engine.MeshCollider", {"convex"}},
        {TypeOf<ConfigurableJoint>(),
         "Engine.ConfigurableJoint",
         {"connectedBody", "anchor", "axis", "breakForce", "secondaryAxis", "angularXMotion",
          "lowAngularXLimit", "targetRotation", "slerpDrive", "configuredInWorldSpace"}},
        {TypeOf<FixedJoint>(), "Engine.FixedJoint", {"connectedBody", "breakTorque"}},
        {TypeOf<SpringJoint>(), "Engine.SpringJoint", {"spring", "damper", "minDistance", "maxDistance"}},
        {TypeOf<PhysicMaterial>(),
         "Engine.PhysicMaterial",
         {"dynamicFriction", "staticFriction", "bounciness", "frictionCombine"}},
        {TypeOf<JointDrive>(), "Engine.JointDrive", {"positionSpring", "positionDamper", "maximumForce"}},
    };
    for (const TypeCase& c : cases) {
        // Compares pointers, so the name must lead to the very same type object that TypeOf
        // returns. A failure ends the test before any field is looked up.
        ASSERT_EQ(Type::Find(c.name), c.type) << c.name;
        for (const std::string& f : c.fields) EXPECT_NE(c.type->FindField(f), nullptr) << c.name << "." << f;
    }
    EXPECT_TRUE(TypeOf<BoxCollider>()->IsComponent());
    EXPECT_TRUE(TypeOf<Collider>()->IsAssignableFrom(TypeOf<CapsuleCollider>()));
    // The value 112 is three bits set together, yet it must print as the one combined name.
    EXPECT_EQ(ToString(RigidbodyConstraints::FreezeRotation), "FreezeRotation");
    EXPECT_EQ(static_cast<int>(ForceMode::Acceleration), 5);
}

TEST(PhysicsTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    // The table holds TypeOf functions rather than their results, so building it does not call
    // TypeOf, which might register a type before registration is tested. One entry uses the longer
    // form with the assembly name after a comma.
    Testing::ExpectRegistersAll(&RegisterPhysicsTypes,
                                {
                                    {"Engine.Rigidbody", &TypeOf<Rigidbody>},
                                    {"Engine.Collider", &TypeOf<Collider>},
                                    {"Engine.MeshCollider, Engine", &TypeOf<MeshCollider>},
                                    {"Engine.ConfigurableJoint", &TypeOf<ConfigurableJoint>},
                                    {"Engine.SpringJoint", &TypeOf<SpringJoint>},
                                    {"Engine.PhysicMaterial", &TypeOf<PhysicMaterial>},
                                    {"Engine.SoftJointLimitSpring", &TypeOf<SoftJointLimitSpring>},
                                    {"Engine.RigidbodyConstraints", &TypeOf<RigidbodyConstraints>},
                                    {"Engine.ConfigurableJointMotion", &TypeOf<ConfigurableJointMotion>},
                                },
                                Testing::DescribedTypeNames("engine/physics"));
}

TEST(PhysicsTypes, FieldsSetBeforeActivationTakeEffect) {
    auto go = GameObject::Create("loaded");
    // Deactivated before the components are added, so the fields below are written while the
    // object is still inactive.
    go->SetActive(false);
    go->transform()->set_position(Vector3(0, 4, 0));
    auto box = go->AddComponent<BoxCollider>();
    auto body = go->AddComponent<Rigidbody>();
    // Written through the field descriptors instead of the setters, so the new values must be
    // picked up when the object becomes active.
    TypeOf<Rigidbody>()->FindField("mass")->Set(Instance(*body.Get()), Boxed::From(3.0f));
    TypeOf<Rigidbody>()->FindField("useGravity")->Set(Instance(*body.Get()), Boxed::From(false));
    TypeOf<BoxCollider>()->FindField("size")->Set(Instance(*box.Get()), Boxed::From(Vector3(2, 2, 2)));
    go->SetActive(true);
    // A solid box has inertia m(h² + d²) / 12 about an axis: 3 × (4 + 4) / 12 = 2. The result
    // depends on both the mass and the size having arrived.
    EXPECT_NEAR(body->inertiaTensor().x, 3.0f * 8.0f / 12.0f, 1e-4f);
    Testing::Steps(5);
    // With gravity off the body must still be at its starting height after five steps.
    EXPECT_NEAR(go->transform()->position().y, 4.0f, 1e-6f);
}

// Two modes and the result expected from them for the fixed inputs 0.2 and 0.8.
struct CombineCase {
    PhysicMaterialCombine a, b;
    float expected;  // of 0.2 and 0.8
};

TEST(PhysicMaterial, CombinesByTheHigherRankedModeAndBouncesBodies) {
    const CombineCase cases[] = {
        {PhysicMaterialCombine::Average, PhysicMaterialCombine::Average, 0.5f},
        {PhysicMaterialCombine::Average, PhysicMaterialCombine::Minimum, 0.2f},
        {PhysicMaterialCombine::Multiply, PhysicMaterialCombine::Minimum, 0.16f},
        {PhysicMaterialCombine::Multiply, PhysicMaterialCombine::Maximum, 0.8f},
    };
    for (const CombineCase& c : cases) {
        EXPECT_NEAR(PhysicMaterial::Combine(0.2f, c.a, 0.8f, c.b), c.expected, 1e-6f);
        // Swaps values and modes together, since the result must not depend on which surface comes
        // first.
        EXPECT_NEAR(PhysicMaterial::Combine(0.8f, c.b, 0.2f, c.a), c.expected, 1e-6f);
    }
    auto floor = Testing::MakeFloor();
    // Both spheres start at the same height and differ only in material, so they reach the floor
    // together and can be compared.
    auto dead = Testing::MakeSphere("dead", Vector3(0, 2, 0), 0.25f, true);
    auto ball = Testing::MakeSphere("ball", Vector3(3, 2, 0), 0.25f, true);
    PhysicMaterial rubber("rubber");
    rubber.set_bounciness(0.9f);
    // Maximum outranks the default Average, so against a bounciness of 0 the pair keeps 0.9;
    // averaging would give 0.45.
    rubber.set_bounceCombine(PhysicMaterialCombine::Maximum);
    ball->GetComponent<Collider>()->set_sharedMaterial(Ref<PhysicMaterial>(&rubber));
    float deadPeak = 0, ballPeak = 0;
    bool bounced = false;
    for (int i = 0; i < 80; ++i) {
        Testing::Steps(1);
        // Peaks count only after the ball first moves upward, because the starting height of 2
        // would otherwise be the highest value for both spheres.
        if (ball->GetComponent<Rigidbody>()->velocity().y > 0.5f) bounced = true;
        if (bounced) {
            ballPeak = std::max(ballPeak, ball->transform()->position().y);
            deadPeak = std::max(deadPeak, dead->transform()->position().y);
        }
    }
    EXPECT_TRUE(bounced);
    // The ball falls about 1.75 and an ideal rebound keeps 0.9² = 0.81 of that, putting its centre
    // near 1.67; the limit of 1 leaves room for losses. The other sphere should stay near its
    // resting height of 0.25.
    EXPECT_GT(ballPeak, 1.0f);
    EXPECT_LT(deadPeak, 0.4f);
    // The material is a local object that is destroyed before the ball reference, so the collider
    // must let go of it first.
    ball->GetComponent<Collider>()->set_sharedMaterial(nullptr);
}

}  // namespace
}  // namespace Engine
