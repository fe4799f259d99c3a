#pragma once
// Collider: the shape of an object for contacts, triggers and queries. A collider belongs to the
// nearest body on its object or an ancestor (a body is a compound of its colliders); without one
// it is static level geometry. Triggers are objects of their own that follow their body.
// `enabled` switches the collider in and out of the world at once; ignored pairs survive.
#include <cstdint>
#include <memory>

// Bullet stays out of this header: its types are only named here.
class btCollisionObject;
class btCollisionShape;

#include "engine/core/component.h"
#include "engine/core/math/bounds.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/physics/collision_filter.h"
#include "engine/physics/physic_material.h"

namespace Engine {

class Rigidbody;
class PhysicsWorld;

namespace ColliderText {
inline constexpr const char* ClosestPointUnsupported =
    "ClosestPoint works with box, sphere and capsule colliders only; the position is given back.";
}  // namespace ColliderText

class Collider : public Component {
    ENGINE_TYPE(Collider, Component, "Engine.Collider", "Engine")

public:
    Collider();
    ~Collider() override;

    bool enabled() const { return _enabled; }
    void set_enabled(bool value);
    bool isTrigger() const { return _isTrigger; }
    void set_isTrigger(bool value);
    Ref<PhysicMaterial> sharedMaterial() const { return _sharedMaterial; }
    void set_sharedMaterial(Ref<PhysicMaterial> material);
    // The body this collider is part of (on its object or the nearest ancestor), if any.
    Ref<Rigidbody> attachedRigidbody() const;
    // World box of the geometry, without collision margins; kept while disabled.
    Bounds bounds() const;
    // The point of the collider's volume nearest to position: position itself when inside. A
    // collider out of the world (disabled, on an inactive object, destroyed) gives position back,
    // as do kinds without the geometry for it (mesh colliders, with a warning).
    Vector3 ClosestPoint(Vector3 position) const;
    // The point of `bounds` nearest to position (position itself when inside); works while disabled.
    Vector3 ClosestPointOnBounds(Vector3 position) const { return bounds().ClosestPoint(position); }

    bool EnabledSelf() const override { return _enabled; }

    // --- engine internals ---
    ColliderTag& Tag() { return _tag; }
    const ColliderTag& Tag() const { return _tag; }
    // The scaled shape about the collider's centre, built on demand.
    btCollisionShape* Shape();
    // World pose of the shape: the node's rotation, at the node's point of the centre.
    Vector3 WorldCenter() const;
    Quaternion WorldRotation() const;
    // Friction and bounciness for contacts.
    float Friction() const;
    float Bounciness() const;
    PhysicMaterialCombine FrictionCombine() const;
    PhysicMaterialCombine BounceCombine() const;
    bool IsLive() const { return _live; }

protected:
    // The shape for the given absolute world scale, centred on the collider's centre.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const = 0;
    // Local geometry (the node's unscaled space about the centre) extremes for bounds: the
    // world box of the shape given its world centre, rotation and absolute scale.
    virtual Bounds ComputeBounds(const Vector3& center, const Quaternion& rotation,
                                 const Vector3& scale) const = 0;
    virtual Vector3 LocalCenter() const { return Vector3::zero(); }
    // Moves local (relative to the world centre, along the node's axes, in world units) to the
    // nearest point of the shape for the given absolute scale; false for kinds without it.
    virtual bool ClosestLocalPoint(const Vector3& scale, Vector3& local) const;
    // Subclasses call this after a change of their geometry.
    void GeometryChanged();
    // Stores a finite value into a geometry field and calls GeometryChanged; a non-finite one is
    // ignored.
    void SetGeometry(float& field, float value);
    void SetGeometry(Vector3& field, Vector3 value);

    void LifecycleEnable() override;
    void LifecycleDisable() override;
    void LifecycleDestroyScheduled() override;
    void LifecycleDestroy() override;

private:
    friend class PhysicsWorld;
    friend class Physics;
    friend class Rigidbody;

    void LeaveWorld();
    Vector3 AbsScale() const;

    bool _enabled = true;
    bool _isTrigger = false;
    Ref<PhysicMaterial> _sharedMaterial;

    // World-side state (PhysicsWorld).
    ColliderTag _tag;
    std::unique_ptr<btCollisionShape> _shape;
    Vector3 _shapeScale = Vector3::one();
    std::unique_ptr<btCollisionObject> _object;  // standalone: static geometry or a trigger
    Rigidbody* _body = nullptr;                  // attached body (live)
    bool _live = false;
    bool _gone = false;
    bool _inCompound = false;
    bool _attachDirty = true;
    std::uint64_t _seenVersion = ~std::uint64_t(0);
};

}  // namespace Engine
