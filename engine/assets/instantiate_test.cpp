/*
 * Tests Instantiate on scene objects, components, prefabs and assets. The fixture builds a small
 * tree whose fields point inward, outward and to a shared value, so one clone shows which
 * references move to the copies and which stay. The journal records the hook calls, and the tests
 * compare it exactly, so it is cleared after each setup step that may write to it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/assets_test_fixture.h"
#include "engine/assets/instantiate.h"
#include "engine/core/scene.h"

namespace AssetsTest {
namespace {

using Engine::GameObject;
using Engine::Instantiate;
using Engine::Quaternion;
using Engine::Ref;
using Engine::RefCast;
using Engine::SceneRegistry;
using Engine::Transform;
using Engine::Vector3;
using ::testing::ElementsAre;

// A root "Rig" with a child "Arm"; the root's mover points at its own child, at itself, at an outside
// object and at a shared polymorphic value.
class Cloning : public ContentTest {
protected:
    // The two movers point at each other and share one Circle, so both remapping across the tree
    // and shared records are exercised. The outside object is the control: handles to it must not
    // change.
    void SetUp() override {
        ContentTest::SetUp();
        outside = GameObject::Create("Outside");
        rig = GameObject::Create("Rig");
        rig->transform()->set_localPosition(Vector3(1, 0, 0));
        arm = GameObject::Create("Arm", rig->transform().Get());
        arm->transform()->set_localPosition(Vector3(0, 2, 0));
        rigMover = rig->AddComponent<Mover>();
        armMover = arm->AddComponent<Mover>();
        rigMover->speed = 3;
        // A value other than the default, so a clone that wrongly copied this field would show 99
        // instead of 0.
        rigMover->runtimeState = 99;
        rigMover->target = arm;
        rigMover->partner = armMover;
        rigMover->anchor = outside->transform();
        // Mixes a child, an outsider and the root itself, so the list must be remapped element by
        // element and keep its order.
        rigMover->list = {arm, outside, rig};
        rigMover->inner.target = arm;
        rigMover->shape = std::make_shared<Circle>();
        armMover->partner = rigMover;
        armMover->shape = rigMover->shape;
        // Building the rig may have written entries; the tests should see only what Instantiate
        // causes.
        Journal().clear();
    }
    Ref<GameObject> outside, rig, arm;
    Ref<Mover> rigMover, armMover;
};

// Follows each kind of reference set up by the fixture from the clone's side. The partner check
// goes both ways, which holds only if all components exist before the first field is copied.
TEST_F(Cloning, ReferencesInsideTheTreePointToTheCopiesOthersAreKept) {
    Ref<GameObject> clone = Instantiate(rig);
    ASSERT_TRUE(clone);
    EXPECT_NE(clone, rig);
    EXPECT_EQ(clone->name(), "Rig(Clone)");
    Ref<GameObject> cloneArm = clone->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(cloneArm->name(), "Arm");  // only the root is renamed
    Ref<Mover> m = clone->GetComponent<Mover>();
    Ref<Mover> am = cloneArm->GetComponent<Mover>();
    EXPECT_EQ(m->speed, 3.0f);
    EXPECT_EQ(m->runtimeState, 0);  // not serialized: construction default
    EXPECT_EQ(m->target, cloneArm);
    EXPECT_EQ(m->partner, am);
    EXPECT_EQ(am->partner, m);
    EXPECT_EQ(m->anchor, outside->transform());
    EXPECT_THAT(m->list, ElementsAre(cloneArm, outside, clone));
    EXPECT_EQ(m->inner.target, cloneArm);  // inside a nested record
    // Polymorphic values are copied, and two slots sharing one value share its copy.
    ASSERT_TRUE(m->shape);
    // The first check proves the value was copied; the next proves both movers got the same copy,
    // through the record map shared by the whole call.
    EXPECT_NE(m->shape, rigMover->shape);
    EXPECT_EQ(am->shape, m->shape);
    // The original is untouched.
    EXPECT_EQ(rigMover->target, arm);
    // Copying must not write back: the original's handles still lead to the original arm and
    // mover.
    EXPECT_EQ(armMover->partner, rigMover);
}

// The order is by phase, not by object: the deserialize hook for the whole tree, then Awake for
// all, then OnEnable for all, each with the root before its child.
TEST_F(Cloning, AwakeAndOnEnableRunInsideTheCallForActiveClones) {
    Instantiate(rig);
    EXPECT_THAT(Journal(), ElementsAre("After Rig(Clone)", "After Arm", "Awake Rig(Clone)", "Awake Arm",
                                       "OnEnable Rig(Clone)", "OnEnable Arm"));
    Journal().clear();
    rig->SetActive(false);
    // Deactivating the rig may itself write entries, so the journal is emptied again before the
    // clone.
    Journal().clear();
    Ref<GameObject> inactive = Instantiate(rig);
    EXPECT_FALSE(inactive->activeSelf());
    // An inactive clone still has its fields filled, so the deserialize hooks run, but nothing
    // wakes.
    EXPECT_THAT(Journal(), ElementsAre("After Rig(Clone)", "After Arm"));
}

// The active scene and the parent's scene differ here, so a clone that ends up in the wrong one is
// noticed.
TEST_F(Cloning, PlacementAndScene) {
    Engine::Scene other = SceneRegistry::Create("Other");
    Ref<GameObject> parent = GameObject::Create("Parent", other);
    parent->transform()->set_localPosition(Vector3(10, 0, 0));
    arm->transform()->set_localRotation(Quaternion::Euler(Vector3(0, 90, 0)));

    // No parent: the active scene, the original's world pose.
    Ref<GameObject> a = Instantiate(arm);
    EXPECT_EQ(a->scene(), SceneRegistry::GetActiveScene());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    // The arm's local (0, 2, 0) plus the rig's (1, 0, 0): the world pose is kept although the
    // clone has no parent.
    EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 0));
    // A parent: its last child, in its scene, with the original's local pose.
    GameObject::Create("First", parent->transform().Get());
    Ref<GameObject> b = Instantiate(arm, parent->transform());
    EXPECT_EQ(b->scene(), other);
    // "First" was added before and holds index 0, so the clone comes after it at 1.
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    // The local pose is taken over unchanged, so in the world the clone moves along with its new
    // parent.
    EXPECT_EQ(b->transform()->localPosition(), Vector3(0, 2, 0));
    // A position and rotation: the world pose, with or without a parent.
    Quaternion r = Quaternion::Euler(Vector3(0, 0, 45));
    Ref<GameObject> c = Instantiate(arm, Vector3(5, 5, 5), r);
    EXPECT_EQ(c->transform()->position(), Vector3(5, 5, 5));
    Ref<GameObject> d = Instantiate(arm, Vector3(5, 5, 5), r, parent->transform());
    EXPECT_EQ(d->transform()->parent(), parent->transform());
    // The requested world position (5, 5, 5) less the parent's (10, 0, 0) gives (-5, 5, 5).
    EXPECT_EQ(d->transform()->localPosition(), Vector3(-5, 5, 5));
}

// Cloning the arm's mover copies the arm alone, not the rig above it.
TEST_F(Cloning, AComponentClonesItsObjectAndGivesTheMatchingComponent) {
    Ref<Mover> copy = Instantiate(armMover);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, armMover);
    EXPECT_EQ(copy->gameObject()->name(), "Arm(Clone)");
    EXPECT_EQ(copy->partner, rigMover);  // outside the copied tree (the arm alone): kept
    // A Transform takes the same route as other components, but its copy comes from the map entry
    // CloneTree makes for it.
    Ref<Transform> t = Instantiate(arm->transform());
    EXPECT_EQ(t->gameObject()->name(), "Arm(Clone)");
}

// The target refers to the child by its file id 2, so the loaded prefab holds a handle inside its
// own tree, which the clone must remap to its own "Eye".
TEST_F(Cloning, PrefabClonesLandInTheActiveSceneAndWake) {
    Write("prefabs/Enemy.prefab.json", R"({"transform": {"localPosition": [0, 1, 0]},
        "components": [{"$type": "AssetsTest.Mover", "target": {"ref": 2}, "speed": 6}],
        "children": [{"name": "Eye", "id": 2}]})");
    Ref<GameObject> prefab = RefCast<GameObject>(Engine::AssetDatabase::Load("prefabs/Enemy"));
    Journal().clear();
    Ref<GameObject> e = Instantiate(prefab);
    EXPECT_EQ(e->name(), "Enemy(Clone)");
    EXPECT_EQ(e->scene(), SceneRegistry::GetActiveScene());
    EXPECT_EQ(e->transform()->position(), Vector3(0, 1, 0));
    EXPECT_EQ(e->GetComponent<Mover>()->target, e->transform()->Find("Eye")->gameObject());
    EXPECT_EQ(e->GetComponent<Mover>()->speed, 6.0f);
    // Only the root has a mover, hence one entry for each phase.
    EXPECT_THAT(Journal(), ElementsAre("After Enemy(Clone)", "Awake Enemy(Clone)", "OnEnable Enemy(Clone)"));
    // Waking belongs to the clone; the loaded prefab stays asleep.
    EXPECT_FALSE(prefab->GetComponent<Mover>()->IsAwoken());
}

// Fields that aren't serialized fall back to construction defaults: hidden was set to 5 on the
// original but is 11 on the copy.
TEST_F(Cloning, AssetCloneCopiesSerializedFieldsOnly) {
    Ref<AllKinds> a = Engine::ConfigAsset::CreateInstance<AllKinds>();
    a->set_name("Settings");
    a->count = 40;
    a->hidden = 5;
    // A reference to itself, to show that an asset clone keeps pointing at the original rather
    // than at the copy.
    a->other = a;
    a->shape = std::make_shared<Square>();
    Ref<AllKinds> b = Instantiate(a);
    ASSERT_TRUE(b);
    EXPECT_NE(b, a);
    EXPECT_EQ(b->name(), "Settings(Clone)");
    EXPECT_EQ(b->count, 40);
    EXPECT_EQ(b->hidden, 11);
    EXPECT_EQ(b->other, a);  // assets are not remapped
    EXPECT_NE(b->shape, a->shape);
    // The copy keeps the concrete class, although the field is declared with the base type.
    EXPECT_TRUE(std::dynamic_pointer_cast<Square>(b->shape));
    EXPECT_EQ(b->enables, 1);
}

// Covers a handle that never had a target and one whose target was destroyed after the handle was
// taken; both end in the same exception.
TEST_F(Cloning, NullOrDestroyedOriginalThrows) {
    EXPECT_THROW(Instantiate(Ref<GameObject>()), Engine::ArgumentException);
    Engine::Object::DestroyImmediate(outside);
    EXPECT_THROW(Instantiate(outside), Engine::ArgumentException);
}

}  // namespace
}  // namespace AssetsTest
