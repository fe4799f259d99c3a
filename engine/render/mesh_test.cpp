/*
 * Checks that refused input leaves a mesh unchanged, that combined pieces get shifted indexes, and
 * that a filter hands out its own copy of the shared mesh.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include "engine/core/base/exceptions.h"
#include "engine/core/game_object.h"
#include "engine/render/render_types.h"

namespace Engine {
namespace {

// Its first vertex lies at x. The order matters: SetTriangles needs the vertices and the slot to
// exist already.
Ref<Mesh> Triangle(float x) {
    auto mesh = Mesh::Create();
    mesh->set_vertices({{x, 0, 0}, {x + 1, 0, 0}, {x, 1, 0}});
    mesh->set_subMeshCount(1);
    mesh->SetTriangles({0, 1, 2}, 0);
    return mesh;
}

TEST(MeshTest, RefusedTrianglesLeaveTheMeshAndBoundsFollowTheVertices) {
    RegisterRenderTypes();
    auto mesh = Triangle(2);
    EXPECT_EQ(mesh->bounds().min(), Vector3(2, 0, 0));
    EXPECT_EQ(mesh->bounds().max(), Vector3(3, 1, 0));
    EXPECT_THROW(mesh->SetTriangles({0, 1}, 0), ArgumentException);
    // Index 3 equals the vertex count, so it is the first one out of range; the next call fails on
    // the slot instead, as only sub-mesh 0 exists.
    EXPECT_THROW(mesh->SetTriangles({0, 1, 3}, 0), ArgumentException);
    EXPECT_THROW(mesh->SetTriangles({0, 1, 2}, 1), ArgumentOutOfRangeException);
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{0, 1, 2}));
}

TEST(MeshTest, CombineMeshesMergedOrPerPieceWithOrWithoutMatrices) {
    auto a = Triangle(0), b = Triangle(5);
    const Matrix4x4 up = Matrix4x4::Translate(Vector3(0, 10, 0));
    auto merged = Mesh::Create();
    merged->CombineMeshes({{a, 0, up}, {b, 0, up}});
    EXPECT_EQ(merged->subMeshCount(), 1);
    EXPECT_EQ(merged->GetTriangles(0), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Vertex 3 is the first one of b, (5, 0, 0), raised by 10.
    EXPECT_EQ(merged->vertices()[3], Vector3(5, 10, 0));
    auto separate = Mesh::Create();
    separate->CombineMeshes({{a, 0, up}, {b, 0, up}}, false, false);
    EXPECT_EQ(separate->subMeshCount(), 2);
    // The pieces have separate sub-meshes but share one vertex array, hence 3, 4, 5.
    EXPECT_EQ(separate->GetTriangles(1), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(separate->vertices()[3], Vector3(5, 0, 0));
    // The first piece is valid and the second names a missing sub-mesh, so this fails if data is
    // replaced before all pieces are checked.
    EXPECT_THROW(separate->CombineMeshes({{a, 0, up}, {b, 1, up}}), ArgumentOutOfRangeException);
    EXPECT_EQ(separate->subMeshCount(), 2) << "a refused piece changes nothing";
}

TEST(MeshFilterTest, MeshMakesOneOwnCopyAndLeavesTheSharedMeshAlone) {
    auto shared = Triangle(0);
    auto filter = GameObject::Create("body")->AddComponent<MeshFilter>();
    EXPECT_FALSE(filter->mesh());
    filter->set_sharedMesh(shared);
    Ref<Mesh> own = filter->mesh();
    own->set_vertices({{0, 0, 0}, {9, 0, 0}, {0, 9, 0}});
    // The first access made the copy the filter's shared mesh, so this one finds it and makes no
    // other.
    EXPECT_EQ(filter->mesh(), own);
    EXPECT_EQ(filter->sharedMesh(), own);
    EXPECT_EQ(shared->vertices()[1], Vector3(1, 0, 0));
}

}  // namespace
}  // namespace Engine
