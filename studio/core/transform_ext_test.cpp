/*
 * Moves one child from a parent to another, then to the root, then to a destroyed parent, and
 * checks that its world pose stays the same throughout. The pose is recorded once, before the
 * first move, so errors that build up over the moves count too. Comparisons use small tolerances
 * because the matrix work is done in floats.
 */
#include "studio/core/transform_ext.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"

namespace Tarnwick::Core::Runtime {
namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Ref;
using Engine::Transform;
using Engine::Vector3;

struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

Pose WorldPose(const Transform& t) {
    return {t.position(), t.rotation(), t.lossyScale()};
}

void ExpectSamePose(const Pose& a, const Pose& b) {
    EXPECT_LT(Vector3::Distance(a.position, b.position), 1e-4f);
    EXPECT_LT(Quaternion::Angle(a.rotation, b.rotation), 0.05f);
    EXPECT_LT(Vector3::Distance(a.scale, b.scale), 1e-4f);
}

// The values are local to the parent; without a parent they are world values as well.
Ref<GameObject> MakeNode(const char* name, Vector3 position, Vector3 euler, Vector3 scale,
                         Transform* parent = nullptr) {
    auto go = parent ? GameObject::Create(name, parent) : GameObject::Create(name);
    go->transform()->set_localPosition(position);
    go->transform()->set_localRotation(Quaternion::Euler(euler));
    go->transform()->set_localScale(scale);
    return go;
}

TEST(TransformExtTest, SetParentKeepWorldScaleKeepsTheWorldPose) {
    auto oldParent = MakeNode("old", Vector3(1, 2, 3), Vector3(10, 20, 30), Vector3(2, 2, 2));
    // Its world scale is the old parent's 2 times (1, 3, 0.5), so (2, 6, 1). Under the new
    // parent's 0.5 the local scale has to become (4, 12, 2). Both parents scale uniformly, so the
    // rotated child is not sheared and its world scale is well defined.
    auto child = MakeNode("child", Vector3(0.5f, -1, 2), Vector3(-15, 45, 5), Vector3(1, 3, 0.5f),
                          oldParent->transform().Get());
    auto newParent = MakeNode("new", Vector3(-4, 0, 1), Vector3(0, -70, 15), Vector3(0.5f, 0.5f, 0.5f));

    const Pose before = WorldPose(*child->transform());
    TransformExt::SetParentKeepWorldScale(*child->transform(), newParent->transform());
    EXPECT_EQ(child->transform()->parent(), newParent->transform());
    ExpectSamePose(WorldPose(*child->transform()), before);
    // The local scale takes the parent's scale out.
    EXPECT_LT(Vector3::Distance(child->transform()->localScale(), Vector3(4, 12, 2)), 1e-4f);

    // At the root, local and world values coincide, which is why the local position can be
    // compared with the recorded world position.
    TransformExt::SetParentKeepWorldScale(*child->transform(), nullptr);
    EXPECT_EQ(child->transform()->parent(), nullptr);
    ExpectSamePose(WorldPose(*child->transform()), before);
    EXPECT_LT(Vector3::Distance(child->transform()->localPosition(), before.position), 1e-4f);

    // A destroyed parent counts as none.
    auto gone = MakeNode("gone", Vector3(9, 9, 9), Vector3(0, 90, 0), Vector3(3, 3, 3));
    // Taken while the object still exists, so the Ref is not empty but refers to something
    // destroyed by the time it is used.
    Ref<Transform> dead = gone->transform();
    Engine::Object::DestroyImmediate(gone);
    TransformExt::SetParentKeepWorldScale(*child->transform(), dead);
    EXPECT_EQ(child->transform()->parent(), nullptr);
    ExpectSamePose(WorldPose(*child->transform()), before);
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime
