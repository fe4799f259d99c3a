/*
 * Holds what colliders of all kinds share: the cached Bullet shape with its tag, the link to the
 * physics world and material defaults. Enabling registers the collider and disabling removes it;
 * destruction also forgets it for good. A geometry change goes to the world while the collider is
 * live and otherwise just drops the cached shape, which is built again on next use.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_util.h"

namespace Engine {

void Collider::Describe(TypeBuilder<Collider>& t) {
    t.Field("enabled", &Collider::_enabled).SerializeField();
    t.Field("isTrigger", &Collider::_isTrigger).SerializeField();
    t.Field("sharedMaterial", &Collider::_sharedMaterial).SerializeField();
}

Collider::Collider() {
    // Lets code that holds only the tag get back to this collider.
    _tag.user = this;
}

Collider::~Collider() {
    LeaveWorld();
}

void Collider::set_enabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    NotifyEnabledChanged();
}

void Collider::set_isTrigger(bool value) {
    if (_isTrigger == value) return;
    _isTrigger = value;
    // The tag is updated at once because Shape copies the flag only when it rebuilds.
    _tag.isTrigger = value;
    if (_live) PhysicsWorld::Get().ColliderChanged(this);
}

void Collider::set_sharedMaterial(Ref<PhysicMaterial> material) {
    _sharedMaterial = std::move(material);
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
    if (_live) {
        Transform* t = TransformPtr();
        // The cached body may be out of date after a change of attachment or a transform move, so
        // the world is synced before it is read.
        if (_attachDirty || (t && t->version() != _seenVersion)) PhysicsWorld::Get().Sync();
        return Ref<Rigidbody>(_body);
    }
    // Not in the world: the nearest body on the object or an ancestor.
    for (Transform* t = TransformPtr(); t; t = t->ParentPtr())
        if (auto rb = t->OwnerPtr()->GetComponent<Rigidbody>()) return rb;
    return {};
}

Vector3 Collider::AbsScale() const {
    Transform* t = TransformPtr();
    if (!t) return Vector3::one();
    const Vector3 s = ShapeUtil::Abs(t->lossyScale());
    // A non-finite scale falls back to the one the shape was last built with, so it causes no
    // rebuild.
    return PhysicsConvert::Finite(s) ? s : _shapeScale;
}

Vector3 Collider::WorldCenter() const {
    Transform* t = TransformPtr();
    return t ? t->TransformPoint(LocalCenter()) : LocalCenter();
}

Quaternion Collider::WorldRotation() const {
    Transform* t = TransformPtr();
    return t ? t->rotation() : Quaternion::identity();
}

Bounds Collider::bounds() const {
    return ComputeBounds(WorldCenter(), WorldRotation(), AbsScale());
}

// The shape is cached for one scale. The returned pointer is good only until a scale or geometry
// change replaces the shape.
btCollisionShape* Collider::Shape() {
    const Vector3 scale = AbsScale();
    if (!_shape || !(scale == _shapeScale)) {
        _shape.reset();
        _shapeScale = scale;
        _shape = BuildShape(scale);
        // The trigger flag is serialized and can be filled in without its setter, so the tag is
        // refreshed here.
        _tag.isTrigger = _isTrigger;
        PhysicsWorld::Get().Bullet().Tag(_shape.get(), _tag);
    }
    return _shape.get();
}

float Collider::Friction() const {
    // Without a material, friction is 0.6 and, below, bounciness is 0.
    return _sharedMaterial ? _sharedMaterial->Friction() : 0.6f;
}
float Collider::Bounciness() const {
    return _sharedMaterial ? _sharedMaterial->bounciness() : 0.0f;
}
PhysicMaterialCombine Collider::FrictionCombine() const {
    return _sharedMaterial ? _sharedMaterial->frictionCombine() : PhysicMaterialCombine::Average;
}
PhysicMaterialCombine Collider::BounceCombine() const {
    return _sharedMaterial ? _sharedMaterial->bounceCombine() : PhysicMaterialCombine::Average;
}

void Collider::GeometryChanged() {
    if (_live) {
        // The world may still be using the shape, so it is not freed here.
        PhysicsWorld::Get().ColliderChanged(this);
    } else {
        _shape.reset();  // rebuilt on next use
    }
}

void Collider::SetGeometry(float& field, float value) {
    // NaN and infinity are dropped and the old value stays, with no rebuild.
    if (!std::isfinite(value)) return;
    field = value;
    GeometryChanged();
}

void Collider::SetGeometry(Vector3& field, Vector3 value) {
    if (!PhysicsConvert::Finite(value)) return;
    field = value;
    GeometryChanged();
}

void Collider::LifecycleEnable() {
    // Once the collider has left for good, a late enable must not register it again.
    if (_gone) return;
    PhysicsWorld::Get().AddCollider(this);
}

void Collider::LifecycleDisable() {
    PhysicsWorld::Get().RemoveCollider(this);
}

// Reached from scheduled destruction, destruction and the destructor. The first call does the work
// and sets the flag that makes the others return early.
void Collider::LeaveWorld() {
    if (_gone) return;
    PhysicsWorld& w = PhysicsWorld::Get();
    w.RemoveCollider(this);
    w.ForgetCollider(this);
    _gone = true;
}

void Collider::LifecycleDestroyScheduled() {
    LeaveWorld();
}
void Collider::LifecycleDestroy() {
    LeaveWorld();
}

}  // namespace Engine
