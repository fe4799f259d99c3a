/*
 * Builds scene objects, owns their component lists and carries activation and queries through the
 * hierarchy, whose links run through the Transforms. An object's activeInHierarchy is a cached
 * combination of its own flag and its parent's cached value. SetActive therefore goes through
 * RefreshActivation, which updates the caches of the affected subtree first and then hands the
 * changed components to Lifecycle together. Components added later reach Lifecycle through Attach.
 */
#include "engine/core/game_object.h"

#include "engine/core/debug.h"
#include "engine/core/lifecycle.h"
#include "engine/core/transform.h"

namespace Engine {

// The Transform goes straight into the list, as Attach refuses Transforms. That makes it the first
// component, and _transform is a non-owning pointer to it.
GameObject::GameObject(std::string name) {
    set_name(std::move(name));
    auto t = std::make_unique<Transform>();
    _transform = t.get();
    t->_gameObject = this;
    _components.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Later components first; the Transform (and with it the children) last.
    while (!_components.empty()) {
        // The component leaves the list before its destructor runs, so code reached from there
        // finds just the components not yet destroyed.
        std::unique_ptr<Component> c = std::move(_components.back());
        _components.pop_back();
        c.reset();
    }
}

GameObject* GameObject::Make(std::string name) {
    return new GameObject(std::move(name));
}

Ref<GameObject> GameObject::Create(std::string name) {
    return Create(std::move(name), SceneRegistry::GetActiveScene());
}

Ref<GameObject> GameObject::Create(std::string name, Scene scene) {
    std::unique_ptr<GameObject> owned(Make(std::move(name)));
    // Taken before the move, which leaves owned empty.
    Ref<GameObject> ref(owned.get());
    SceneRegistry::AddRoot(scene, std::move(owned));
    return ref;
}

// A null or destroyed parent falls back to a root in the active scene.
Ref<GameObject> GameObject::Create(std::string name, Transform* parent) {
    if (!parent || parent->IsDestroyed()) return Create(std::move(name));
    std::unique_ptr<GameObject> owned(Make(std::move(name)));
    GameObject* go = owned.get();
    Ref<GameObject> ref(go);
    parent->AdoptChild(std::move(owned));
    // A new object starts with the cached flag true. It has no children and no component besides
    // its Transform, so copying the parent's value is enough and no RefreshActivation is needed.
    go->_activeInHierarchy = parent->OwnerPtr()->_activeInHierarchy;
    return ref;
}

void GameObject::set_layer(int layer) {
    if (layer < 0 || layer > 31)
        throw ArgumentException("A layer must be in the range 0 to 31, got " + std::to_string(layer) + ".",
                                "layer");
    _layer = layer;
}

void GameObject::SetActive(bool value) {
    if (_activeSelf == value || _destroying || IsDestroyed()) return;
    _activeSelf = value;
    RefreshActivation();
}

// Starts from the parent's cached value, which must be up to date. Example: A is active, its child
// B has activeSelf false, and C is below B. A.SetActive(false) changes A; B was already inactive
// in the hierarchy, so it is skipped and C is not even visited.
void GameObject::RefreshActivation() {
    GameObject* parent = ParentObject();
    bool parentActive = parent ? parent->_activeInHierarchy : true;
    std::vector<Component*> changed;
    // Pre-order; a subtree whose state does not change is left alone.
    std::vector<std::pair<GameObject*, bool>> stack{{this, parentActive}};
    while (!stack.empty()) {
        auto [g, above] = stack.back();
        stack.pop_back();
        bool now = above && g->_activeSelf;
        if (now == g->_activeInHierarchy) continue;
        g->_activeInHierarchy = now;
        for (auto& c : g->_components) changed.push_back(c.get());
        Transform* t = g->_transform;
        // Pushed last to first, because the stack pops the newest entry: with children B and C, B
        // and its descendants are handled before C.
        for (std::size_t i = t->ChildCount(); i-- > 0;) stack.push_back({t->ChildObject(i), now});
    }
    // Runs after the whole walk, so code called from Refresh sees the final activeInHierarchy
    // throughout the subtree.
    if (!changed.empty()) Lifecycle::detail::Refresh(changed, true);
}

Ref<Transform> GameObject::transform() const {
    return Ref<Transform>(_transform);
}

GameObject* GameObject::ParentObject() const {
    Transform* p = _transform ? _transform->ParentPtr() : nullptr;
    return p ? p->OwnerPtr() : nullptr;
}

// Matches by runtime type: null, non-creatable and non-component types are logged and give an
// empty Ref.
Ref<Component> GameObject::AddComponent(const Type* type) {
    if (!type || !type->CanCreateObject() || !Component::StaticType()->IsAssignableFrom(type)) {
        Debug::LogError("AddComponent: " + std::string(type ? type->FullName() : "null") +
                            " is not a creatable component type.",
                        this);
        return {};
    }
    Object* o = type->CreateObject();
    auto* c = dynamic_cast<Component*>(o);
    if (!c) {
        delete o;
        return {};
    }
    Ref<Component> ref(c);
    Attach(std::unique_ptr<Component>(c));
    return ref;
}

// Takes ownership in every case: when refused, c is destroyed on return and the caller gets null,
// so a raw pointer kept from before must not be used then.
Component* GameObject::Attach(std::unique_ptr<Component> c) {
    if (_destroying || IsDestroyed()) return nullptr;
    if (dynamic_cast<Transform*>(c.get())) {
        Debug::LogError("A GameObject has exactly one Transform; another cannot be added.", this);
        return nullptr;
    }
    Component* raw = c.get();
    raw->_gameObject = this;
    _components.push_back(std::move(c));
    // Comes last, so lifecycle code started here already finds the component in the list and its
    // owner set.
    Lifecycle::detail::ComponentAdded(raw);
    return raw;
}

// Hands ownership to the caller and keeps the order of the remaining components. The component's
// _gameObject is left as it was; null means c is not on this object.
std::unique_ptr<Component> GameObject::Detach(Component* c) {
    for (auto it = _components.begin(); it != _components.end(); ++it)
        if (it->get() == c) {
            std::unique_ptr<Component> out = std::move(*it);
            _components.erase(it);
            return out;
        }
    return nullptr;
}

Ref<Component> GameObject::GetComponent(const Type* type) const {
    if (!type) return {};
    for (auto& c : _components)
        if (type->IsAssignableFrom(c->GetType())) return Ref<Component>(c.get());
    return {};
}

void GameObject::GetComponents(const Type* type, std::vector<Ref<Component>>& list) const {
    list.clear();
    if (!type) return;
    for (auto& c : _components)
        if (type->IsAssignableFrom(c->GetType())) list.emplace_back(c.get());
}

Ref<Component> GameObject::GetComponentInChildren(const Type* type, bool includeInactive) const {
    Ref<Component> found;
    // found is overwritten at each visited object, so it ends up empty when none matches, which is
    // also the outcome for a null type.
    VisitHierarchyUntil(includeInactive, [&](const GameObject& g) {
        found = g.GetComponent(type);
        return found != nullptr;
    });
    return found;
}

void GameObject::GetComponentsInChildren(const Type* type, bool includeInactive,
                                         std::vector<Ref<Component>>& list) const {
    list.clear();
    if (!type) return;
    // Returning false keeps the walk going through the whole hierarchy.
    VisitHierarchyUntil(includeInactive, [&](const GameObject& g) {
        for (auto& c : g._components)
            if (type->IsAssignableFrom(c->GetType())) list.emplace_back(c.get());
        return false;
    });
}

// An inactive object is passed over but does not end the climb: from an inactive child of an
// active parent, the parent's component can still be found without includeInactive.
Ref<Component> GameObject::GetComponentInParent(const Type* type, bool includeInactive) const {
    for (const GameObject* g = this; g; g = g->ParentObject())
        if (includeInactive || g->_activeInHierarchy)
            if (auto r = g->GetComponent(type)) return r;
    return {};
}

// A snapshot of non-owning pointers: the list may change while a caller iterates over the copy,
// but a destroyed component leaves a dangling entry in it.
std::vector<Component*> GameObject::ComponentList() const {
    std::vector<Component*> out;
    out.reserve(_components.size());
    for (auto& c : _components) out.push_back(c.get());
    return out;
}

void GameObject::VisitHierarchy(bool includeInactive, const std::function<void(GameObject&)>& visit) {
    if (!includeInactive && !_activeInHierarchy) return;
    visit(*this);
    Transform* t = _transform;
    for (std::size_t i = 0; i < t->ChildCount(); ++i)
        t->ChildObject(i)->VisitHierarchy(includeInactive, visit);
}

// A true result travels up through the recursion, so no further sibling or subtree is visited at
// any level. Skipping an inactive object drops its subtree too, as nothing below it can be active
// in the hierarchy.
bool GameObject::VisitHierarchyUntil(bool includeInactive,
                                     const std::function<bool(const GameObject&)>& visit) const {
    if (!includeInactive && !_activeInHierarchy) return false;
    if (visit(*this)) return true;
    Transform* t = _transform;
    for (std::size_t i = 0; i < t->ChildCount(); ++i)
        if (t->ChildObject(i)->VisitHierarchyUntil(includeInactive, visit)) return true;
    return false;
}

void GameObject::AssignSceneRecursive(int sceneHandle) {
    _sceneHandle = sceneHandle;
    for (std::size_t i = 0; i < _transform->ChildCount(); ++i)
        _transform->ChildObject(i)->AssignSceneRecursive(sceneHandle);
}

void GameObject::DestroyNow() {
    Lifecycle::detail::DestroyGameObjectNow(this);
}

}  // namespace Engine
