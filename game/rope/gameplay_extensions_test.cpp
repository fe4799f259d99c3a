/*
 * Checks GameplayExtensions::TrySpawn, which clones a static mesh template for one end of a
 * connected rope. SetUp connects a rope to a wall object and gives its skin a material, and each
 * test then passes one of the connection's ends to TrySpawn. The first test covers both overloads
 * on success; the second covers the refusals, which return false and leave the output reference
 * empty.
 */
#include "game/rope/gameplay_extensions.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/rope/rope_test_util.h"

namespace Game::Scripts::Runtime::Ropes {
namespace {

using ::Engine::GameObject;
using ::Engine::Ref;
using ::Engine::Vector3;

// A connected rope and a static mesh template whose renderer sits on a child.
class TrySpawnTest : public ::testing::Test {
protected:
    void SetUp() override {
        material = ::Engine::ConfigAsset::CreateInstance<::Engine::Material>();
        rig.skin->set_StaticMeshesMaterial(material);
        auto templateObject = GameObject::Create("StaticMesh");
        auto child = GameObject::Create("Mesh");
        child->transform()->SetParent(templateObject->transform(), false);
        child->AddComponent<::Engine::MeshRenderer>();
        mesh = templateObject->AddComponent<StaticRopeMesh>();

        rope = rig.pool->Get();
        wall = GameObject::Create("Wall");
        // End B's point lies three units along -z from end A's, so a clone placed at the wrong end
        // would miss the position checks.
        rope->MakeConnection(ConnectionPoint::Static(wall->transform(), Vector3(0, 1, 0), Vector3::up()),
                             ConnectionPoint::Static(wall->transform(), Vector3(0, 1, -3), Vector3::up()),
                             true);
    }

    Testing::RopeRig rig{3};
    Ref<::Engine::Material> material;
    Ref<StaticRopeMesh> mesh;
    Ref<Rope> rope;
    Ref<GameObject> wall;
};

TEST_F(TrySpawnTest, ASkinThatAllowsStaticMeshesGetsASkinnedCloneUnderTheEndAnchor) {
    // A reference into the current connection, valid while the rope stays connected.
    const ConnectedPoint& end = rope->CurrentConnection()->B();
    Ref<StaticRopeMesh> instance;
    ASSERT_TRUE(GameplayExtensions::TrySpawn(mesh, end, instance));
    ASSERT_TRUE(instance);
    EXPECT_NE(instance, mesh);
    EXPECT_EQ(instance->transform()->parent(), end.ConnectedAnchor->transform());
    EXPECT_LT((instance->transform()->position() - end.ConnectedAnchor->transform()->position()).magnitude(),
              1e-4f);
    EXPECT_EQ(instance->Renderer()->sharedMaterial(), material);
    EXPECT_EQ(mesh->Renderer()->sharedMaterial(), Ref<::Engine::Material>());  // the template is untouched

    Ref<StaticRopeMesh> placed;
    ASSERT_TRUE(GameplayExtensions::TrySpawn(mesh, end, ::Engine::Quaternion::identity(), placed));
    // The point was given relative to the wall, which stays at the origin, so its world position
    // has the same numbers.
    EXPECT_LT((placed->transform()->position() - Vector3(0, 1, -3)).magnitude(), 1e-4f);
}

TEST_F(TrySpawnTest, WithoutStaticMeshesOrAMeshNothingIsSpawned) {
    const ConnectedPoint& end = rope->CurrentConnection()->A();
    rig.skin->set_SpawnStaticMeshes(false);
    const int children = end.ConnectedAnchor->transform()->childCount();
    Ref<StaticRopeMesh> instance = mesh;  // cleared on failure
    EXPECT_FALSE(GameplayExtensions::TrySpawn(mesh, end, instance));
    EXPECT_FALSE(instance);
    // An unchanged child count shows that no clone was left under the anchor.
    EXPECT_EQ(end.ConnectedAnchor->transform()->childCount(), children);
    // Allowed again, so the next two refusals can only come from the missing mesh and the empty
    // end.
    rig.skin->set_SpawnStaticMeshes(true);
    EXPECT_FALSE(GameplayExtensions::TrySpawn(Ref<StaticRopeMesh>(), end, instance));
    EXPECT_FALSE(GameplayExtensions::TrySpawn(mesh, ConnectedPoint{}, instance));
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Ropes
