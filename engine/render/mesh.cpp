/*
 * Checks, stores and combines mesh data, recomputing the bounds after each change. A mesh is
 * filled in order: vertices, then the sub-mesh count, then triangles, because SetTriangles needs
 * an existing slot and tests each index against the present vertex count. CombineMeshes builds its
 * result aside and moves it in at the end. MeshFilter swaps its shared mesh for a private copy
 * when mesh() is called.
 */
#include "engine/render/mesh.h"

#include <string>

#include "engine/core/base/exceptions.h"

namespace Engine {

void Mesh::SubMesh::Describe(TypeBuilder<SubMesh>& t) {
    t.Field("triangles", &SubMesh::triangles).Public();
}

void Mesh::Describe(TypeBuilder<Mesh>& t) {
    t.Field("m_Vertices", &Mesh::_vertices).SerializeField();
    t.Field("m_SubMeshes", &Mesh::_subMeshes).SerializeField();
}

Mesh::Mesh(const Mesh& source)
    : ConfigAsset(),
      _vertices(source._vertices),
      _subMeshes(source._subMeshes),
      _bounds(source._bounds),
      _dynamic(source._dynamic) {
    set_name(source.name() + " (Instance)");
}

Ref<Mesh> Mesh::Create() {
    return ConfigAsset::CreateInstance<Mesh>();
}

void Mesh::set_vertices(std::vector<Vector3> vertices) {
    _vertices = std::move(vertices);
    RecalculateBounds();
}

void Mesh::set_subMeshCount(int count) {
    _subMeshes.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
    RecalculateBounds();
}

std::size_t Mesh::CheckedSubMesh(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount())
        throw ArgumentOutOfRangeException("Sub-mesh index " + std::to_string(subMesh) + " is out of range.",
                                          "submesh");
    return static_cast<std::size_t>(subMesh);
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    return _subMeshes[CheckedSubMesh(subMesh)].triangles;
}

void Mesh::CheckTriangles(const std::vector<int>& triangles, int count) const {
    // An empty list passes, since 0 % 3 is 0. With 3 vertices, index 2 passes and 3 throws.
    if (triangles.size() % 3 != 0)
        throw ArgumentException("Triangle index count must be a multiple of 3.", "triangles");
    for (int index : triangles)
        if (index < 0 || index >= count)
            throw ArgumentException("A triangle names vertex " + std::to_string(index) + ", out of bounds.",
                                    "triangles");
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    // Both checks come before the move, so a throw leaves the old triangles in place.
    const std::size_t slot = CheckedSubMesh(subMesh);
    CheckTriangles(triangles, vertexCount());
    _subMeshes[slot].triangles = std::move(triangles);
    RecalculateBounds();
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const SubMesh& s : _subMeshes) all.insert(all.end(), s.triangles.begin(), s.triangles.end());
    return all;
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = Bounds();
        return;
    }
    // Starting from the first vertex rather than zero keeps the origin out of the box: x values 2
    // and 3 give 2 to 3, not 0 to 3.
    Vector3 lo = _vertices.front(), hi = _vertices.front();
    for (const Vector3& v : _vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    _bounds.SetMinMax(lo, hi);
}

void Mesh::Clear() {
    _vertices.clear();
    // The sub-meshes are emptied, not removed, so subMeshCount stays as it was.
    for (SubMesh& s : _subMeshes) s.triangles.clear();
    _bounds = Bounds();
}

void Mesh::CombineMeshes(const std::vector<CombineInstance>& combine, bool mergeSubMeshes, bool useMatrices) {
    for (const CombineInstance& piece : combine) {
        if (!piece.mesh) throw ArgumentNullException("A combined mesh is missing.", "combine");
        piece.mesh->CheckedSubMesh(piece.subMeshIndex);
    }
    // Building in locals keeps the sources intact even when a piece is this mesh itself. An empty
    // combine list gives no vertices, with one empty sub-mesh when merging and none otherwise.
    std::vector<Vector3> vertices;
    std::vector<SubMesh> subMeshes(mergeSubMeshes ? 1 : combine.size());
    for (std::size_t i = 0; i < combine.size(); ++i) {
        const CombineInstance& piece = combine[i];
        // Each piece brings all its vertices, whatever its sub-mesh, so its indexes shift by the
        // number already stored: after a 3-vertex piece, 0, 1, 2 become 3, 4, 5.
        const int base = static_cast<int>(vertices.size());
        for (const Vector3& v : piece.mesh->_vertices)
            vertices.push_back(useMatrices ? piece.transform.MultiplyPoint3x4(v) : v);
        std::vector<int>& out = subMeshes[mergeSubMeshes ? 0 : i].triangles;
        for (int index : piece.mesh->GetTriangles(piece.subMeshIndex)) out.push_back(base + index);
    }
    _vertices = std::move(vertices);
    _subMeshes = std::move(subMeshes);
    RecalculateBounds();
}

void MeshFilter::Describe(TypeBuilder<MeshFilter>& t) {
    t.Field("m_Mesh", &MeshFilter::_sharedMesh).SerializeField();
}

Ref<Mesh> MeshFilter::mesh() {
    if (!_sharedMesh) return {};
    // A mesh other than the filter's own copy, such as one set after the first access, is copied
    // afresh and the previous copy is destroyed; otherwise the same copy comes back.
    if (!_instance || _sharedMesh.Get() != _instance.get()) {
        _instance = std::make_unique<Mesh>(*_sharedMesh);
        _sharedMesh = Ref<Mesh>(_instance.get());
    }
    return _sharedMesh;
}

}  // namespace Engine
