#pragma once
// MeshCollider: a triangle list in node space. Static geometry uses the triangles as given;
// `convex` colliders, and any on a dynamic body, use their convex hull.
#include <vector>

class btTriangleMesh;

#include "engine/physics/collider.h"

namespace Engine {

class MeshCollider : public Collider {
    ENGINE_TYPE(MeshCollider, Collider, "Engine.MeshCollider", "Engine")

public:
    MeshCollider();
    ~MeshCollider() override;

    bool convex() const { return _convex; }
    void set_convex(bool value);
    // Three indices per triangle; triangles with an index out of range are dropped.
    void SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices);
    const std::vector<Vector3>& vertices() const { return _vertices; }
    const std::vector<int>& triangles() const { return _indices; }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    Bounds ComputeBounds(const Vector3& center, const Quaternion& rotation,
                         const Vector3& scale) const override;

private:
    bool UsesHull() const;

    bool _convex = false;
    std::vector<Vector3> _vertices;
    std::vector<int> _indices;
    mutable std::unique_ptr<btTriangleMesh> _mesh;  // kept alive for the mesh shape
};

}  // namespace Engine
