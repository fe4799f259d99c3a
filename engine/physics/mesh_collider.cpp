/*
 * Builds Bullet shapes and bounds from a triangle list. SetTriangles cleans the input once, so
 * BuildShape and ComputeBounds can index the stored data without checks. BuildShape picks a convex
 * hull or a triangle mesh through UsesHull, which depends on the attached body as well as on the
 * convex flag.
 */
#include "engine/physics/mesh_collider.h"

#include <algorithm>
#include <limits>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/rigidbody.h"

namespace Engine {

void MeshCollider::Describe(TypeBuilder<MeshCollider>& t) {
    t.Field("convex", &MeshCollider::_convex).SerializeField();
}

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::set_convex(bool value) {
    _convex = value;
    GeometryChanged();
}

void MeshCollider::SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices) {
    _vertices.clear();
    // A bad vertex becomes zero and is not dropped, because removing it would shift the indices of
    // those after it.
    for (const Vector3& v : vertices) _vertices.push_back(PhysicsConvert::Finite(v) ? v : Vector3::zero());
    _indices.clear();
    const int n = static_cast<int>(_vertices.size());
    // An incomplete last triangle is ignored: seven indices give two triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        _indices.insert(_indices.end(), {a, b, c});
    }
    GeometryChanged();
}

// Kinematic bodies keep the exact triangles; only a non-kinematic one forces the hull.
bool MeshCollider::UsesHull() const {
    if (_convex) return true;
    Ref<Rigidbody> body = attachedRigidbody();
    return body && !body->isKinematic();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vector3& scale) const {
    const btVector3 s(scale.x, scale.y, scale.z);
    if (UsesHull() || _indices.empty()) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the box update, which recalcLocalAabb then does once for all
        // points.
        for (const Vector3& v : _vertices) hull->addPoint(PhysicsConvert::ToBt(v) * s, false);
        hull->recalcLocalAabb();
        hull->setMargin(btScalar(0.01));
        return hull;
    }
    // The mesh shape only points at this data, so replacing it ends the use of any earlier mesh
    // shape.
    _mesh = std::make_unique<btTriangleMesh>();
    for (size_t i = 0; i + 2 < _indices.size(); i += 3)
        _mesh->addTriangle(PhysicsConvert::ToBt(_vertices[static_cast<size_t>(_indices[i])]) * s,
                           PhysicsConvert::ToBt(_vertices[static_cast<size_t>(_indices[i + 1])]) * s,
                           PhysicsConvert::ToBt(_vertices[static_cast<size_t>(_indices[i + 2])]) * s);
    return std::make_unique<btBvhTriangleMeshShape>(_mesh.get(), true);
}

Bounds MeshCollider::ComputeBounds(const Vector3& center, const Quaternion& rotation,
                                   const Vector3& scale) const {
    Bounds b;
    b.set_center(center);
    if (_vertices.empty()) return b;
    // Inverted infinities let the first vertex set both corners.
    Vector3 lo = Vector3::positiveInfinity(), hi = Vector3::negativeInfinity();
    for (const Vector3& v : _vertices) {
        const Vector3 w = center + rotation * Vector3(v.x * scale.x, v.y * scale.y, v.z * scale.z);
        lo = Vector3::Min(lo, w);
        hi = Vector3::Max(hi, w);
    }
    b.SetMinMax(lo, hi);
    return b;
}

}  // namespace Engine
