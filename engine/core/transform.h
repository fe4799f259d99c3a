#pragma once
// Transform: position, rotation and scale of a GameObject, and its place in the hierarchy.
// Every GameObject has exactly one, created with it; it owns the object's children.
//
// World = parent world x TRS(local). World values are cached and recomputed lazily after a
// change of this transform or of an ancestor. version() grows with every change of this
// transform's world pose (own writes and ancestors' writes alike), so systems that mirror poses
// (physics) can tell when an object was moved from outside.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"

namespace Engine {

enum class Space { World = 0, Self = 1 };

class Transform : public Component {
    ENGINE_TYPE_PLAIN(Transform, Component, "Engine.Transform", "Engine")

public:
    Transform();
    ~Transform() override;

    // --- local and world pose ---
    Vector3 localPosition() const { return _localPosition; }
    void set_localPosition(Vector3 value);
    Quaternion localRotation() const { return _localRotation; }
    void set_localRotation(Quaternion value);
    Vector3 localScale() const { return _localScale; }
    void set_localScale(Vector3 value);
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void set_localEulerAngles(Vector3 value) { set_localRotation(Quaternion::Euler(value)); }

    Vector3 position() const;
    void set_position(Vector3 value);
    Quaternion rotation() const;
    void set_rotation(Quaternion value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void set_eulerAngles(Vector3 value) { set_rotation(Quaternion::Euler(value)); }
    // World scale, exact without skew (rotated, non-uniformly scaled parents make it approximate).
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    void set_forward(Vector3 value) { set_rotation(Quaternion::LookRotation(value)); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void set_up(Vector3 value) { set_rotation(Quaternion::FromToRotation(Vector3::up(), value)); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    void set_right(Vector3 value) { set_rotation(Quaternion::FromToRotation(Vector3::right(), value)); }

    const Matrix4x4& localToWorldMatrix() const;
    const Matrix4x4& worldToLocalMatrix() const;

    Vector3 TransformPoint(Vector3 point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }
    Vector3 InverseTransformPoint(Vector3 point) const {
        return worldToLocalMatrix().MultiplyPoint3x4(point);
    }
    // Rotation only.
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const {
        return Quaternion::Inverse(rotation()) * direction;
    }
    // Rotation and scale.
    Vector3 TransformVector(Vector3 vector) const { return localToWorldMatrix().MultiplyVector(vector); }
    Vector3 InverseTransformVector(Vector3 vector) const {
        return worldToLocalMatrix().MultiplyVector(vector);
    }

    // Points forward at the target; nothing when the target is at the position.
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up());
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    void Rotate(float xAngle, float yAngle, float zAngle, Space relativeTo = Space::Self) {
        Rotate(Vector3(xAngle, yAngle, zAngle), relativeTo);
    }
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Translate(Vector3 translation, const Transform* relativeTo);

    // Set by every change of the world pose (also through ancestors); cleared by its readers.
    bool hasChanged() const { return _hasChanged; }
    void set_hasChanged(bool value) { _hasChanged = value; }
    // Grows with every change of the world pose, own or inherited.
    std::uint64_t version() const { return _version; }

    // --- hierarchy ---
    Ref<Transform> parent() const { return Ref<Transform>(_parent); }
    void set_parent(Transform* parent) { SetParent(parent, true); }
    // worldPositionStays keeps the world pose, otherwise the local values. A parent in another
    // scene moves the object into that scene; no parent makes it a root of its current scene.
    // Parenting to itself or a descendant is refused with an error log.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    template <class T>
    void SetParent(const Ref<T>& parent, bool worldPositionStays = true) {
        SetParent(static_cast<Transform*>(parent.Get()), worldPositionStays);
    }
    void SetParent(std::nullptr_t, bool worldPositionStays = true) {
        SetParent(static_cast<Transform*>(nullptr), worldPositionStays);
    }
    Ref<Transform> root() const;
    int childCount() const { return static_cast<int>(_children.size()); }
    // Throws ArgumentOutOfRangeException ("Transform child out of bounds") outside 0..childCount-1.
    Ref<Transform> GetChild(int index) const;
    // A direct child by name, or a path "a/b/c" below this transform; null when absent.
    Ref<Transform> Find(std::string_view name) const;
    bool IsChildOf(const Transform* parent) const;  // itself counts
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the sibling range
    void SetAsFirstSibling();
    void SetAsLastSibling();
    void DetachChildren();

    // --- engine internals ---
    Transform* ParentPtr() const { return _parent; }
    GameObject* ChildObject(std::size_t i) const { return _children[i].get(); }
    std::size_t ChildCount() const { return _children.size(); }
    // Appends an owned root-less object as a child (no callbacks, no pose change).
    void AdoptChild(std::unique_ptr<GameObject> child, int index = -1);
    std::unique_ptr<GameObject> TakeChild(GameObject* child);

protected:
    void DestroyNow() override;

private:
    friend class GameObject;

    // Reparenting: keep the world pose (stays) or the local values.
    void BeforeMove(bool worldPositionStays);
    void AfterMove(bool worldPositionStays);

    // The world pose of this transform and its descendants changed.
    void MarkChanged();
    void EnsureWorld() const;

    Transform* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;

    Vector3 _localPosition = Vector3::zero();
    Quaternion _localRotation = Quaternion::identity();
    Vector3 _localScale = Vector3::one();

    mutable Matrix4x4 _world = Matrix4x4::identity();
    mutable Matrix4x4 _worldInverse = Matrix4x4::identity();
    mutable Quaternion _worldRotation = Quaternion::identity();
    mutable bool _worldDirty = true;
    mutable bool _inverseDirty = true;
    bool _hasChanged = true;
    std::uint64_t _version = 0;

    // World pose kept across a reparenting.
    Vector3 _movePosition;
    Quaternion _moveRotation;
    Vector3 _moveScale;
};

}  // namespace Engine
