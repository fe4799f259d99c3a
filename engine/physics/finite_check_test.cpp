/*
 * Feeds NaN and infinities to physics setters and checks what is logged and what is kept. Joint
 * and rigidbody setters must log one exact message each, while collider and spring setters must
 * stay silent and hold their earlier values. The log checks rely on clearing the captured messages
 * just before the calls under test. A last test reads each collider's center through its reflected
 * field.
 */
#include "engine/physics/finite_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/type.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/spring_joint.h"

namespace Engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(FiniteCheck, RefusalsLogOneExactMessageNamingTheOwner) {
    auto go = GameObject::Create("arm");
    auto joint = go->AddComponent<ConfigurableJoint>();  // adds the body it needs
    auto body = go->GetComponent<Rigidbody>();
    struct Case {
        // Holds the call back until the loop runs it, after the log has been cleared.
        std::function<void()> set;
        std::string message;
    };
    // The bad value moves between components and signs, so a check of x alone would not pass.
    // Anchor and axis messages say \"Joint\", while targetRotation names ConfigurableJoint.
    const Case cases[] = {
        {[&] { joint->set_anchor(Vector3(kNaN, 0, 0)); },
         "Joint anchor must be finite on 'arm'; the value was ignored."},
        {[&] { joint->set_connectedAnchor(Vector3(0, kInf, 0)); },
         "Joint connectedAnchor must be finite on 'arm'; the value was ignored."},
        {[&] { joint->set_axis(Vector3(0, 0, -kInf)); },
         "Joint axis must be finite on 'arm'; the value was ignored."},
        {[&] { joint->set_targetRotation(Quaternion(0, kNaN, 0, 1)); },
         "ConfigurableJoint targetRotation must be finite on 'arm'; the value was ignored."},
        {[&] { body->set_velocity(Vector3(kNaN, 0, 0)); },
         "Rigidbody velocity must be finite on 'arm'; the value was ignored."},
    };
    for (const Case& c : cases) {
        Debug::ClearCaptured();
        c.set();
        const auto errors = Debug::CapturedMessages(LogType::Error);
        // Asserts rather than expects, because errors[0] is read next and needs an entry.
        ASSERT_EQ(errors.size(), 1u) << c.message;
        EXPECT_EQ(errors[0], c.message);
    }
    // No finite anchor or axis was set in this test, so these are the values the joint started
    // with.
    EXPECT_TRUE(joint->anchor().Equals(Vector3::zero()));
    EXPECT_TRUE(joint->axis().Equals(Vector3(1, 0, 0)));

    Debug::ClearCaptured();
    // The passing case: a finite value returns false and leaves the log empty.
    EXPECT_FALSE(PhysicsCheck::RefuseNonFinite(*body, "Rigidbody", "mass", true));
    EXPECT_TRUE(Debug::CapturedMessages(LogType::Error).empty());
}

// Shape and spring setters take finite values and quietly ignore the rest.
TEST(FiniteCheck, ShapeAndSpringSettersIgnoreNonFiniteValues) {
    auto go = GameObject::Create("shapes");
    auto box = go->AddComponent<BoxCollider>();
    auto sphere = go->AddComponent<SphereCollider>();
    auto capsule = go->AddComponent<CapsuleCollider>();
    // Known finite values go in first, so the checks below can tell a kept value from one that was
    // reset or partly written.
    box->set_center(Vector3(1, 2, 3));
    box->set_size(Vector3(2, 2, 2));
    sphere->set_center(Vector3(0, 1, 0));
    sphere->set_radius(2.0f);
    capsule->set_center(Vector3(0, 0, 4));
    capsule->set_radius(0.25f);
    capsule->set_height(3.0f);
    auto spring = go->AddComponent<SpringJoint>();
    spring->set_spring(50.0f);
    spring->set_damper(1.0f);
    spring->set_minDistance(0.5f);
    spring->set_maxDistance(2.0f);
    spring->set_tolerance(0.1f);

    Debug::ClearCaptured();
    box->set_center(Vector3(kNaN, 0, 0));
    // One bad component has to refuse the whole vector: the size must stay (2, 2, 2), not take the
    // zeros in X and Z.
    box->set_size(Vector3(0, kInf, 0));
    sphere->set_center(Vector3(0, 0, kInf));
    sphere->set_radius(kNaN);
    capsule->set_center(Vector3(-kInf, 0, 0));
    capsule->set_radius(kInf);
    capsule->set_height(kNaN);
    spring->set_spring(kNaN);
    spring->set_damper(kInf);
    spring->set_minDistance(-kInf);
    spring->set_maxDistance(kNaN);
    spring->set_tolerance(kInf);
    // Unlike the joint and rigidbody setters above, these refuse without an error.
    EXPECT_TRUE(Debug::CapturedMessages(LogType::Error).empty());

    EXPECT_TRUE(box->center().Equals(Vector3(1, 2, 3)));
    EXPECT_TRUE(box->size().Equals(Vector3(2, 2, 2)));
    EXPECT_TRUE(sphere->center().Equals(Vector3(0, 1, 0)));
    EXPECT_EQ(sphere->radius(), 2.0f);
    EXPECT_TRUE(capsule->center().Equals(Vector3(0, 0, 4)));
    EXPECT_EQ(capsule->radius(), 0.25f);
    EXPECT_EQ(capsule->height(), 3.0f);
    EXPECT_EQ(spring->spring(), 50.0f);
    EXPECT_EQ(spring->damper(), 1.0f);
    EXPECT_EQ(spring->minDistance(), 0.5f);
    EXPECT_EQ(spring->maxDistance(), 2.0f);
    EXPECT_EQ(spring->tolerance(), 0.1f);
    // The bounds sit on each kept centre.
    EXPECT_TRUE(box->bounds().center().Equals(Vector3(1, 2, 3)));
    EXPECT_TRUE(sphere->bounds().center().Equals(Vector3(0, 1, 0)));
    EXPECT_TRUE(capsule->bounds().center().Equals(Vector3(0, 0, 4)));
}

// Each kind serializes its own "center", read from the right object.
TEST(FiniteCheck, EachShapeKindSerializesItsCenter) {
    auto go = GameObject::Create("centres");
    auto box = go->AddComponent<BoxCollider>();
    auto sphere = go->AddComponent<SphereCollider>();
    auto capsule = go->AddComponent<CapsuleCollider>();
    // Each centre lies on its own axis with its own length, so a field that read another collider
    // would give a visibly different vector.
    box->set_center(Vector3(1, 0, 0));
    sphere->set_center(Vector3(0, 2, 0));
    capsule->set_center(Vector3(0, 0, 3));
    struct Case {
        const Type* type;
        // A plain pointer; the handles above stay in scope for the whole loop.
        Object* object;
        Vector3 center;
    };
    const Case cases[] = {{TypeOf<BoxCollider>(), box.Get(), Vector3(1, 0, 0)},
                          {TypeOf<SphereCollider>(), sphere.Get(), Vector3(0, 2, 0)},
                          {TypeOf<CapsuleCollider>(), capsule.Get(), Vector3(0, 0, 3)}};
    for (const Case& c : cases) {
        const FieldInfo* field = c.type->FindField("center");
        // Stops here on a missing field, since the next lines dereference it.
        ASSERT_NE(field, nullptr) << c.type->FullName();
        // The field must belong to the concrete collider type and not to Collider, the direct base
        // of all three.
        EXPECT_EQ(field->DeclaringType(), c.type);
        EXPECT_TRUE(field->Get(*c.object).Get<Vector3>().Equals(c.center)) << c.type->FullName();
        EXPECT_EQ(c.type->BaseType(), TypeOf<Collider>());
    }
}

}  // namespace
}  // namespace Engine
