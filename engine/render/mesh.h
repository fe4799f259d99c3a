#pragma once
// Mesh: vertices and, per sub-mesh, a triangle index list, as data (nothing is drawn).
// Bounds are recalculated whenever vertices or triangles change. Triangles whose count is not a
// multiple of 3, or that name a vertex out of range, are refused (ArgumentException), leaving the
// mesh as it was. CombineMeshes replaces this mesh with the given pieces, each transformed by its
// matrix (useMatrices), as one sub-mesh (mergeSubMeshes) or one sub-mesh per piece; a piece without
// a mesh or with a sub-mesh index out of range is refused before anything changes.
// MeshFilter: the mesh a mesh renderer shows; `mesh` makes (once) an instance copy of the shared
// mesh that the filter owns and shows from then on.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/config_asset.h"
#include "engine/core/math/bounds.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/vector3.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace Engine {

class Mesh;

struct CombineInstance {
    Ref<Mesh> mesh;
    int subMeshIndex = 0;
    Matrix4x4 transform = Matrix4x4::identity();
};

class Mesh : public ConfigAsset {
    ENGINE_TYPE(Mesh, ConfigAsset, "Engine.Mesh", "Engine")

public:
    struct SubMesh {
        ENGINE_RECORD(SubMesh, void, "Engine.Mesh+SubMesh", "Engine")
        std::vector<int> triangles;
        friend bool operator==(const SubMesh&, const SubMesh&) = default;
    };

    Mesh() = default;
    // A copy of the source's data, named "<name> (Instance)".
    explicit Mesh(const Mesh& source);
    // A run-time mesh, owned by the asset registry.
    static Ref<Mesh> Create();

    const std::vector<Vector3>& vertices() const { return _vertices; }
    void set_vertices(std::vector<Vector3> vertices);
    int vertexCount() const { return static_cast<int>(_vertices.size()); }
    int subMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    // Grows with empty sub-meshes or drops the tail; negative counts as 0.
    void set_subMeshCount(int count);
    // Throws IndexOutOfRange-style ArgumentOutOfRangeException for a sub-mesh that does not exist.
    const std::vector<int>& GetTriangles(int subMesh) const;
    void SetTriangles(std::vector<int> triangles, int subMesh);
    // Every sub-mesh's triangles, in order.
    std::vector<int> triangles() const;
    const Bounds& bounds() const { return _bounds; }
    void RecalculateBounds();
    void MarkDynamic() { _dynamic = true; }
    bool isDynamic() const { return _dynamic; }
    void Clear();

    void CombineMeshes(const std::vector<CombineInstance>& combine, bool mergeSubMeshes = true,
                       bool useMatrices = true);

private:
    void CheckTriangles(const std::vector<int>& triangles, int vertexCount) const;
    std::size_t CheckedSubMesh(int subMesh) const;

    std::vector<Vector3> _vertices;
    std::vector<SubMesh> _subMeshes;
    Bounds _bounds;
    bool _dynamic = false;
};

class MeshFilter : public Component {
    ENGINE_TYPE(MeshFilter, Component, "Engine.MeshFilter", "Engine")

public:
    const Ref<Mesh>& sharedMesh() const { return _sharedMesh; }
    void set_sharedMesh(Ref<Mesh> mesh) { _sharedMesh = std::move(mesh); }
    // The filter's own copy of the shared mesh (made on first access); none without a mesh.
    Ref<Mesh> mesh();
    void set_mesh(Ref<Mesh> mesh) { _sharedMesh = std::move(mesh); }

private:
    Ref<Mesh> _sharedMesh;
    std::unique_ptr<Mesh> _instance;
};

}  // namespace Engine
