/*
 * Checks Transform through its public interface: pose maths, cached world values, reparenting,
 * sibling order, callbacks, scenes and activity. The tests build small object trees with Make,
 * change one transform and read the effect on it or on its relatives, comparing floats with a
 * tolerance and rotations as orientations. The callback test gathers its evidence in a shared
 * string log filled by a probe component, so it has to empty that log first. Within a test, later
 * steps build on the pose or order left by earlier ones.
 */
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/script_behaviour.h"

namespace Engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b, const char* what = "") {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// A quaternion and its negation describe the same rotation, so the absolute dot product is
// compared with 1; comparing components would reject an equal orientation of opposite sign.
void ExpectSameRotation(Quaternion a, Quaternion b, const char* what = "") {
    EXPECT_NEAR(std::abs(Quaternion::Dot(a, b)), 1.0f, 1e-5f) << what;
}

Ref<Transform> Make(const char* name, Transform* parent = nullptr) {
    return (parent ? GameObject::Create(name, parent) : GameObject::Create(name))->transform();
}

TEST(TransformTest, WorldIsParentWorldTimesLocal) {
    Ref<Transform> p = Make("p");
    p->set_localPosition({1, 2, 3});
    p->set_localRotation(Quaternion::Euler(0, 90, 0));
    p->set_localScale({2, 2, 2});
    Ref<Transform> c = Make("c", p.Get());
    c->set_localPosition({1, 0, 0});
    c->set_localRotation(Quaternion::Euler(0, 90, 0));

    // +x rotated 90 degrees about y is -z, times scale 2.
    ExpectNear(c->position(), {1, 2, 1});
    ExpectSameRotation(c->rotation(), Quaternion::Euler(0, 180, 0));
    ExpectNear(c->lossyScale(), {2, 2, 2});
    ExpectNear(c->forward(), {0, 0, -1});
    ExpectNear(p->TransformPoint({1, 0, 0}), c->position());
    ExpectNear(p->InverseTransformPoint(c->position()), {1, 0, 0});
    ExpectNear(p->TransformDirection({1, 0, 0}), {0, 0, -1});
    // Scale counts here but not in TransformDirection above: the same input gives length 2 instead
    // of 1.
    ExpectNear(p->TransformVector({1, 0, 0}), {0, 0, -2});
    ExpectNear(p->InverseTransformDirection({0, 0, -1}), {1, 0, 0});

    // Writing world values solves for the local ones.
    c->set_position({5, 2, 3});
    // The world offset from the parent is (4, 0, 0). Undoing the 90 degree turn about y gives (0,
    // 0, 4), and dividing by scale 2 gives (0, 0, 2).
    ExpectNear(c->localPosition(), {0, 0, 2});
    c->set_rotation(Quaternion::identity());
    ExpectSameRotation(c->localRotation(), Quaternion::Euler(0, -90, 0));
    ExpectNear(c->worldToLocalMatrix().MultiplyPoint3x4(c->position()), {0, 0, 0});
}

TEST(TransformTest, CachedWorldFollowsAncestorWritesAndVersionGrows) {
    Ref<Transform> p = Make("p");
    Ref<Transform> c = Make("c", p.Get());
    c->set_localPosition({0, 1, 0});
    // This read fills the cached world value before the parent moves. Without it the later read
    // might compute the pose for the first time and could not reveal a stale cache.
    ExpectNear(c->position(), {0, 1, 0});
    auto before = c->version();
    c->set_hasChanged(false);
    p->set_position({10, 0, 0});
    EXPECT_GT(c->version(), before);
    EXPECT_TRUE(c->hasChanged());
    ExpectNear(c->position(), {10, 1, 0});
    auto read = c->version();
    (void)c->position();
    EXPECT_EQ(c->version(), read) << "reading does not count as a change";
}

TEST(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
    struct Case {
        bool stays;
        Vector3 localPosition;
        Vector3 position;
    } cases[] = {
        {true, {-2.5f, 0, 0}, {0, 0, 0}},  // world kept under a parent at x=5 with scale 2
        {false, {0, 0, 0}, {5, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stays);
        Ref<Transform> parent = Make("parent");
        parent->set_position({5, 0, 0});
        parent->set_localScale({2, 2, 2});
        parent->set_rotation(Quaternion::Euler(0, 0, 0));
        Ref<Transform> t = Make("t");
        t->SetParent(parent, c.stays);
        ExpectNear(t->localPosition(), c.localPosition);
        ExpectNear(t->position(), c.position);
        // Keeping the world pose needs a local scale of 0.5, since 0.5 x 2 = 1; keeping the local
        // values leaves 1, which the parent doubles.
        ExpectNear(t->lossyScale(), c.stays ? Vector3(1, 1, 1) : Vector3(2, 2, 2));
        t->SetParent(nullptr, true);
        EXPECT_FALSE(t->parent());
        ExpectNear(t->position(), c.position);
    }
}

TEST(TransformTest, LookAtRotateTranslate) {
    Ref<Transform> t = Make("t");
    t->set_position({1, 0, 0});
    t->LookAt(Vector3(1, 0, 5));
    ExpectNear(t->forward(), {0, 0, 1});
    t->LookAt(Vector3(11, 0, 0));
    ExpectNear(t->forward(), {1, 0, 0});
    t->Translate({0, 0, 2});  // along its own forward
    ExpectNear(t->position(), {3, 0, 0});
    t->Translate({0, 0, 2}, Space::World);
    ExpectNear(t->position(), {3, 0, 2});
    t->Rotate(0, -90, 0);
    // A turn of -90 degrees about y takes the forward axis from +x back to +z.
    ExpectNear(t->forward(), {0, 0, 1});
    t->RotateAround({0, 0, 0}, {0, 1, 0}, 180);
    // Half a turn about the y axis through the origin negates x and z, both in the position and in
    // the forward axis.
    ExpectNear(t->position(), {-3, 0, -2});
    ExpectNear(t->forward(), {0, 0, -1});
    t->SetPositionAndRotation({1, 1, 1}, Quaternion::Euler(90, 0, 0));
    ExpectNear(t->forward(), {0, -1, 0});
    ExpectNear(t->up(), {0, 0, 1});
}

TEST(TransformTest, ChildrenFindAndSiblingOrder) {
    Ref<Transform> root = Make("root");
    Ref<Transform> a = Make("a", root.Get());
    Ref<Transform> b = Make("b", root.Get());
    Ref<Transform> deep = Make("deep", Make("inner", b.Get()).Get());
    EXPECT_EQ(root->childCount(), 2);
    EXPECT_TRUE(root->Find("b/inner/deep") == deep);
    EXPECT_FALSE(root->Find("deep")) << "a plain name looks at direct children only";
    EXPECT_FALSE(root->Find("b/missing"));
    EXPECT_TRUE(deep->root() == root);
    EXPECT_TRUE(deep->IsChildOf(b.Get()));
    EXPECT_THROW(root->GetChild(2), ArgumentOutOfRangeException);

    b->SetAsFirstSibling();
    EXPECT_TRUE(root->GetChild(0) == b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    b->SetSiblingIndex(99);
    EXPECT_EQ(b->GetSiblingIndex(), 1);

    // Drops earlier log entries so that the count below covers just the refused reparenting.
    Debug::ClearCaptured();
    root->SetParent(deep);
    EXPECT_FALSE(root->parent()) << "no cycles";
    EXPECT_EQ(Debug::CapturedMessages(LogType::Error).size(), 1u);
}

std::vector<std::string> gCalls;

// Records which object received which hierarchy callback, as "name.callback", so one comparison
// covers receivers and order together.
class HierarchyProbe : public ScriptBehaviour {
public:
    void OnBeforeTransformParentChanged() override { Log("before"); }
    void OnTransformParentChanged() override { Log("changed"); }
    void OnTransformChildrenChanged() override { Log("children"); }

private:
    void Log(const char* what) { gCalls.push_back(gameObject()->name() + "." + what); }
};

TEST(TransformTest, HierarchyCallbacksReachTheMovedSubtreeAndBothParents) {
    gCalls.clear();
    Ref<Transform> oldParent = Make("old");
    Ref<Transform> newParent = Make("new");
    Ref<Transform> moved = Make("moved", oldParent.Get());
    Ref<Transform> child = Make("child", moved.Get());
    // Probes are added after the tree is built, so the parenting done during creation leaves no
    // entries in the log.
    for (auto& t : {oldParent, newParent, moved, child}) t->gameObject()->AddComponent<HierarchyProbe>();
    moved->SetParent(newParent);
    // The moved subtree hears "before" from the top down, then "changed" in the same order; after
    // that the old parent and then the new one hear that their children changed.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"moved.before", "child.before", "moved.changed",
                                                "child.changed", "old.children", "new.children"}));
}

TEST(TransformTest, ReparentingMovesObjectsAcrossScenes) {
    Scene other = SceneRegistry::Create("other");
    Ref<Transform> host = GameObject::Create("host", other)->transform();
    Ref<Transform> moved = Make("moved");
    Ref<Transform> child = Make("child", moved.Get());
    moved->SetParent(host);
    EXPECT_EQ(moved->gameObject()->scene(), other);
    EXPECT_EQ(child->gameObject()->scene(), other);
    EXPECT_EQ(SceneRegistry::GetActiveScene().rootCount(), 0);
    moved->SetParent(nullptr);
    EXPECT_EQ(moved->gameObject()->scene(), other) << "a new root stays in its scene";
    // The roots are host and moved; child still hangs under moved and does not count.
    EXPECT_EQ(other.rootCount(), 2);
}

TEST(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    Ref<Transform> off = Make("off");
    off->gameObject()->SetActive(false);
    Ref<Transform> t = Make("t");
    Ref<HierarchyProbe> probe = t->gameObject()->AddComponent<HierarchyProbe>();
    // Establishes that the probe starts out active, so the later check proves that the move
    // switched it off.
    EXPECT_TRUE(probe->IsLifecycleActive());
    t->SetParent(off);
    EXPECT_FALSE(t->gameObject()->activeInHierarchy());
    EXPECT_TRUE(t->gameObject()->activeSelf());
    EXPECT_FALSE(probe->IsLifecycleActive());
}

}  // namespace
}  // namespace Engine
