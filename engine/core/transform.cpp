/*
 * Holds the transform tree and computes poses in it. A parent owns its children's GameObjects,
 * SceneRegistry owns the roots, and _parent is a plain back pointer, so reparenting means moving
 * ownership from one holder to another. The local position, rotation and scale are the source of
 * truth; the world matrix, world rotation and inverse are caches that MarkChanged marks stale down
 * the subtree and the getters rebuild on demand. SetParent joins both halves and runs script
 * callbacks before and after the move, so it checks its objects again after them.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/scene.h"
#include "engine/core/script_behaviour.h"

namespace Engine {
namespace {

// Behaviours of the subtree (pre-order) on active objects, as handles.
std::vector<Ref<ScriptBehaviour>> SubtreeBehaviours(GameObject* root) {
    // A snapshot: behaviours added while the callbacks run are not called. Handles are used
    // because a callback may destroy a behaviour further down the list.
    std::vector<Ref<ScriptBehaviour>> out;
    root->VisitHierarchy(false, [&out](GameObject& g) {
        for (std::size_t i = 0; i < g.ComponentCount(); ++i)
            if (auto* b = dynamic_cast<ScriptBehaviour*>(g.ComponentAt(i)); b && b->IsAwoken())
                out.emplace_back(b);
    });
    return out;
}

// Checks each behaviour again just before its turn, since an earlier callback may have destroyed
// it or deactivated its object.
template <class F>
void Deliver(const std::vector<Ref<ScriptBehaviour>>& list, F call) {
    for (auto& r : list)
        if (ScriptBehaviour* b = r.Get())
            if (b->OwnerPtr() && b->OwnerPtr()->activeInHierarchy())
                Lifecycle::detail::Guarded(b, [&] { call(*b); });
}

// Notifies the behaviours on t's own object only, not those in its subtree. Null is accepted
// because SetParent passes the old and new parent, and either may be missing or already gone.
void ChildrenChanged(Transform* t) {
    if (!t || t->IsDestroyed() || !t->OwnerPtr() || t->OwnerPtr()->IsBeingDestroyed()) return;
    std::vector<Ref<ScriptBehaviour>> list;
    GameObject* g = t->OwnerPtr();
    if (!g->activeInHierarchy()) return;
    for (std::size_t i = 0; i < g->ComponentCount(); ++i)
        if (auto* b = dynamic_cast<ScriptBehaviour*>(g->ComponentAt(i)); b && b->IsAwoken())
            list.emplace_back(b);
    Deliver(list, [](ScriptBehaviour& b) { b.OnTransformChildrenChanged(); });
}

}  // namespace

Transform::Transform() = default;

Transform::~Transform() {
    // Children last-first, so each sees its earlier siblings still in place.
    while (!_children.empty()) {
        // The child leaves the list before it is destroyed, so _children holds no entry that is
        // being torn down. The loop then looks at the list afresh.
        std::unique_ptr<GameObject> c = std::move(_children.back());
        _children.pop_back();
        c.reset();
    }
}

void Transform::DestroyNow() {
    GameObject* g = OwnerPtr();
    // Refused only while the owner is alive; when the GameObject itself is being destroyed the
    // call goes through.
    if (g && !g->IsBeingDestroyed()) {
        Debug::LogError("Destroying the Transform is not permitted; destroy its GameObject instead.", g);
        return;
    }
    Component::DestroyNow();
}

Ref<Transform> Transform::root() const {
    const Transform* t = this;
    while (t->_parent) t = t->_parent;
    return Ref<Transform>(const_cast<Transform*>(t));
}

Ref<Transform> Transform::GetChild(int index) const {
    // A bad index throws, whereas Find returns an empty handle for a missing name.
    if (index < 0 || index >= childCount())
        throw ArgumentOutOfRangeException("Transform child out of bounds", "index");
    return _children[index]->transform();
}

// Follows a path such as "arm/hand" one part at a time through direct children. The first child
// with a matching name is taken and there is no way back: if that "arm" has no "hand", a second
// "arm" is not tried. An empty part matches only a child whose name is empty.
Ref<Transform> Transform::Find(std::string_view name) const {
    const Transform* t = this;
    while (true) {
        auto slash = name.find('/');
        // Without a slash the position is npos, and substr then gives the whole rest of the path.
        std::string_view part = name.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& c : t->_children)
            if (c->name() == part) {
                next = c->TransformPtr();
                break;
            }
        if (!next) return {};
        t = next;
        if (slash == std::string_view::npos) return Ref<Transform>(const_cast<Transform*>(t));
        name = name.substr(slash + 1);
    }
}

// A transform counts as a child of itself, which SetParent relies on to refuse parenting an object
// to itself.
bool Transform::IsChildOf(const Transform* parent) const {
    if (!parent) return false;
    for (const Transform* t = this; t; t = t->_parent)
        if (t == parent) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return OwnerPtr() ? SceneRegistry::RootIndex(OwnerPtr()) : 0;
    for (std::size_t i = 0; i < _parent->_children.size(); ++i)
        if (_parent->_children[i].get() == OwnerPtr()) return static_cast<int>(i);
    // The owner is not in its parent's list; SetSiblingIndex takes this as nothing to move.
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* g = OwnerPtr();
    if (!g) return;
    if (!_parent) {
        SceneRegistry::SetRootIndex(g, index);
        return;
    }
    auto& v = _parent->_children;
    int from = GetSiblingIndex();
    // The target is the index after the move, so it needs no correction for the removal: moving A
    // to 2 in A B C D leaves B C D, and the insertion gives B C A D.
    int to = std::clamp(index, 0, static_cast<int>(v.size()) - 1);
    if (from < 0 || from == to) return;
    // Ownership is taken out before the erase, which would otherwise destroy the object.
    std::unique_ptr<GameObject> owned = std::move(v[from]);
    v.erase(v.begin() + from);
    v.insert(v.begin() + to, std::move(owned));
    ChildrenChanged(_parent);
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::SetAsLastSibling() {
    // Far above any real child count; for a child it is clamped to the last place.
    SetSiblingIndex(1 << 30);
}

void Transform::DetachChildren() {
    // Children go from the back, so removing one shifts no others. Each becomes a root and keeps
    // its world pose.
    while (!_children.empty())
        _children.back()->TransformPtr()->SetParent(static_cast<Transform*>(nullptr), true);
}

// Takes ownership and links the child, but leaves its pose alone; the caller has to run AfterMove
// afterwards, as SetParent does. An index outside 0..size appends.
void Transform::AdoptChild(std::unique_ptr<GameObject> child, int index) {
    GameObject* c = child.get();
    c->TransformPtr()->_parent = this;
    c->AssignSceneRecursive(OwnerPtr()->scene().handle);
    if (index < 0 || index > static_cast<int>(_children.size()))
        _children.push_back(std::move(child));
    else
        _children.insert(_children.begin() + index, std::move(child));
}

// Hands ownership to the caller, or returns null when child is not in the list. Dropping the
// result destroys the object.
std::unique_ptr<GameObject> Transform::TakeChild(GameObject* child) {
    for (auto it = _children.begin(); it != _children.end(); ++it)
        if (it->get() == child) {
            std::unique_ptr<GameObject> out = std::move(*it);
            _children.erase(it);
            out->TransformPtr()->_parent = nullptr;
            return out;
        }
    return nullptr;
}

// Moves this object under parent, or to the scene's roots when parent is null. The order matters:
// callbacks first, then new checks, saving the world pose, the change of owner, restoring the
// pose, activation, and the final callbacks. Nothing happens if either side is being destroyed or
// the parent is unchanged.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* self = OwnerPtr();
    if (!self || self->IsBeingDestroyed() || IsDestroyed()) return;
    if (parent && (parent->IsDestroyed() || !parent->OwnerPtr() || parent->OwnerPtr()->IsBeingDestroyed()))
        return;
    if (parent == _parent) return;
    // A cycle would make the subtree own itself, and the walks up _parent would never end.
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("Cannot parent " + self->name() + " to itself or one of its children.", self);
        return;
    }
    Lifecycle::detail::CallbackScope scope;
    // Raw pointers cannot show that a callback destroyed their object, so these handles are tested
    // before self or parent is used again.
    Ref<Transform> selfRef(this);
    Ref<Transform> parentRef(parent);

    Deliver(SubtreeBehaviours(self), [](ScriptBehaviour& b) { b.OnBeforeTransformParentChanged(); });
    // The callbacks may have moved or destroyed things.
    if (!selfRef || self->IsBeingDestroyed() ||
        (parent && (!parentRef || parent->OwnerPtr()->IsBeingDestroyed())))
        return;
    // A callback may itself have reparented something, so the checks made before the callbacks no
    // longer count.
    if (parent == _parent || (parent && parent->IsChildOf(this))) return;

    // Must run while the old parent is still linked, because the world pose is computed through
    // it.
    BeforeMove(worldPositionStays);
    Ref<Transform> oldParent(_parent);
    std::unique_ptr<GameObject> owned = _parent ? _parent->TakeChild(self) : SceneRegistry::TakeRoot(self);
    if (!owned) return;
    if (parent)
        parent->AdoptChild(std::move(owned));
    else
        SceneRegistry::AddRoot(self->scene(), std::move(owned));
    AfterMove(worldPositionStays);

    // The object may be gone after this call, hence the test before self is used again.
    self->RefreshActivation();
    if (!selfRef) return;
    Deliver(SubtreeBehaviours(self), [](ScriptBehaviour& b) { b.OnTransformParentChanged(); });
    // Both parents are read through handles, since the callbacks just delivered may have destroyed
    // either one.
    ChildrenChanged(oldParent.Get());
    ChildrenChanged(parentRef.Get());
}

// --- pose ---

void Transform::MarkChanged() {
    // Every descendant's world pose depends on this one.
    std::vector<Transform*> stack{this};
    // An explicit stack keeps deep trees off the call stack. Branches that are already stale are
    // walked too, because _hasChanged and _version must record every change; the cost therefore
    // grows with the whole subtree.
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->_worldDirty = true;
        t->_inverseDirty = true;
        t->_hasChanged = true;
        ++t->_version;
        for (auto& c : t->_children) stack.push_back(c->TransformPtr());
    }
}

// Rebuilds the world cache, bringing ancestors up to date first and stopping at the first one that
// is current. This works because MarkChanged marks all descendants: a current transform never sits
// below a stale one.
void Transform::EnsureWorld() const {
    if (!_worldDirty) return;
    Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    if (_parent) {
        _parent->EnsureWorld();
        // The local matrix is on the right, so it applies first and the parent's pose after it.
        _world = _parent->_world * local;
        _worldRotation = _parent->_worldRotation * _localRotation;
    } else {
        _world = local;
        _worldRotation = _localRotation;
    }
    _worldDirty = false;
    // The inverse is only marked here and computed when worldToLocalMatrix asks for it.
    _inverseDirty = true;
}

void Transform::set_localPosition(Vector3 value) {
    _localPosition = value;
    MarkChanged();
}

void Transform::set_localRotation(Quaternion value) {
    // Keeps the rotation at unit length, so repeated small rotations do not let it drift.
    _localRotation = Quaternion::Normalize(value);
    MarkChanged();
}

void Transform::set_localScale(Vector3 value) {
    _localScale = value;
    MarkChanged();
}

Vector3 Transform::position() const {
    EnsureWorld();
    return _world.GetPosition();
}

void Transform::set_position(Vector3 value) {
    // The value is brought into the parent's space: under an unrotated, unscaled parent at
    // (10,0,0), world (12,0,0) is stored as (2,0,0).
    set_localPosition(_parent ? _parent->InverseTransformPoint(value) : value);
}

Quaternion Transform::rotation() const {
    EnsureWorld();
    return _worldRotation;
}

void Transform::set_rotation(Quaternion value) {
    // World rotation is parent times local, so the local part is the parent's inverse times the
    // world value.
    set_localRotation(_parent ? Quaternion::Inverse(_parent->rotation()) * value : value);
}

Vector3 Transform::lossyScale() const {
    EnsureWorld();
    // Remove the world rotation; the diagonal of what is left is the scale.
    Matrix4x4 m = Matrix4x4::Rotate(Quaternion::Inverse(_worldRotation)) * _world;
    // Under a rotated child of an unevenly scaled parent the matrix also holds shear; it lies off
    // the diagonal and is dropped, so the result is then only an approximation.
    return Vector3(m.m00, m.m11, m.m22);
}

// Sets both fields before a single MarkChanged, so the subtree is walked once and _version rises
// by one, not two.
void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    _localPosition = _parent ? _parent->InverseTransformPoint(position) : position;
    _localRotation =
        Quaternion::Normalize(_parent ? Quaternion::Inverse(_parent->rotation()) * rotation : rotation);
    MarkChanged();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    EnsureWorld();
    return _world;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
    EnsureWorld();
    // Tested after EnsureWorld, because rebuilding the world matrix is one of the things that sets
    // this flag.
    if (_inverseDirty) {
        _worldInverse = _world.inverse();
        _inverseDirty = false;
    }
    return _worldInverse;
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 forward = worldPosition - position();
    // A target closer than about 1e-6 gives no usable direction, so the rotation stays as it is.
    if (forward.sqrMagnitude() < 1e-12f) return;
    set_rotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the object's own axes, on the left about the world
    // axes.
    if (relativeTo == Space::Self)
        set_localRotation(_localRotation * q);
    else
        set_rotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self)
        set_localRotation(_localRotation * Quaternion::AngleAxis(angle, axis));
    else
        set_rotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

// Swings the position about point and turns the object by the same angle. With point at the
// origin, 180 degrees about y takes (1,0,0) to (-1,0,0).
void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    Vector3 offset = position() - point;
    SetPositionAndRotation(point + q * offset, q * rotation());
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    if (relativeTo == Space::Self)
        set_position(position() + TransformDirection(translation));
    else
        set_position(position() + translation);
}

void Transform::Translate(Vector3 translation, const Transform* relativeTo) {
    // A null relativeTo means the translation is along the world axes.
    if (relativeTo)
        set_position(position() + relativeTo->TransformDirection(translation));
    else
        set_position(position() + translation);
}

// First half of a reparenting: it parks the world pose in members for AfterMove, which must be
// called with the same flag.
void Transform::BeforeMove(bool worldPositionStays) {
    if (!worldPositionStays) return;
    _movePosition = position();
    _moveRotation = rotation();
    _moveScale = lossyScale();
}

void Transform::AfterMove(bool worldPositionStays) {
    if (worldPositionStays) {
        if (_parent) {
            // Fields are written directly instead of through the setters, so the subtree is marked
            // once, at the end.
            _localPosition = _parent->InverseTransformPoint(_movePosition);
            _localRotation = Quaternion::Normalize(Quaternion::Inverse(_parent->rotation()) * _moveRotation);
            Vector3 p = _parent->lossyScale();
            // World scale 2 under parent scale 4 becomes 0.5. A parent scale of 0 cannot be
            // divided out, so the world value is kept as the local one.
            auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
            _localScale = Vector3(div(_moveScale.x, p.x), div(_moveScale.y, p.y), div(_moveScale.z, p.z));
        } else {
            _localPosition = _movePosition;
            _localRotation = _moveRotation;
            _localScale = _moveScale;
        }
    }
    // Needed even when the local values are kept, because the same values give another world pose
    // under the new parent.
    MarkChanged();
}

}  // namespace Engine
