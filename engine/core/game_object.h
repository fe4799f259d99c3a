#pragma once
// GameObject: a named scene object with a Transform and a list of components.
//
// Creation: GameObject::Create(name) makes a root of the active scene (the scene owns it) and
// returns a Ref; Create(name, scene) picks the scene; Create(name, parent) makes the last child of
// parent, in parent's scene, with an identity local pose. There is no public constructor.
//
// Components: AddComponent<T>() / AddComponent(type) attach a new T. On an active object its Awake
// and (when enabled) OnEnable run inside the call, unless an ActivationBatch is open (lifecycle.h).
//
// Queries (T is a class or an interface; list overloads clear the list first). Disabled
// components are found. Component order is the order of addition, the Transform first.
//   GetComponent / TryGetComponent / GetComponents: this object.
//   ...InChildren: this object, then descendants depth-first pre-order, children in sibling
//     order; without includeInactive, inactive objects and their subtrees are skipped.
//   ...InParent: this object, then its ancestors nearest first; without includeInactive, inactive
//     objects are skipped.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"

namespace Engine {

class Boxed;
class Transform;

class GameObject : public Object {
    ENGINE_TYPE_PLAIN(GameObject, Object, "Engine.GameObject", "Engine")

public:
    static Ref<GameObject> Create(std::string name = "New Game Object");
    static Ref<GameObject> Create(std::string name, Scene scene);
    static Ref<GameObject> Create(std::string name, Transform* parent);
    ~GameObject() override;

    const std::string& tag() const { return _tag; }
    void set_tag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    // 0..31; other values throw ArgumentException.
    void set_layer(int layer);

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool value);

    Scene scene() const { return Scene{_sceneHandle}; }
    Ref<Transform> transform() const;

    template <class T>
    Ref<T> AddComponent() {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
        T* raw = new T();
        Component* added = Attach(std::unique_ptr<Component>(raw));
        return added ? Ref<T>(raw) : Ref<T>();
    }
    // A new component of a creatable component type; null for others (logged).
    Ref<Component> AddComponent(const Type* type);

    template <class T>
    Ref<T> GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return Ref<T>(t);
        return {};
    }
    Ref<Component> GetComponent(const Type* type) const;
    template <class T>
    bool TryGetComponent(Ref<T>& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    void GetComponents(std::vector<Ref<T>>& list) const {
        list.clear();
        Collect(list);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> list;
        Collect(list);
        return list;
    }
    void GetComponents(const Type* type, std::vector<Ref<Component>>& list) const;

    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        Ref<T> found;
        VisitHierarchyUntil(includeInactive, [&found](const GameObject& g) {
            found = g.GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    Ref<Component> GetComponentInChildren(const Type* type, bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(bool includeInactive, std::vector<Ref<T>>& list) const {
        list.clear();
        VisitHierarchyUntil(includeInactive, [&list](const GameObject& g) {
            g.Collect(list);
            return false;
        });
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> list;
        GetComponentsInChildren(includeInactive, list);
        return list;
    }
    void GetComponentsInChildren(const Type* type, bool includeInactive,
                                 std::vector<Ref<Component>>& list) const;

    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* g = this; g; g = g->ParentObject())
            if (includeInactive || g->_activeInHierarchy)
                if (auto r = g->GetComponent<T>()) return r;
        return {};
    }
    Ref<Component> GetComponentInParent(const Type* type, bool includeInactive = false) const;
    template <class T>
    void GetComponentsInParent(bool includeInactive, std::vector<Ref<T>>& list) const {
        list.clear();
        for (const GameObject* g = this; g; g = g->ParentObject())
            if (includeInactive || g->_activeInHierarchy) g->Collect(list);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<Ref<T>> list;
        GetComponentsInParent(includeInactive, list);
        return list;
    }

    // Calls the handler named methodName on every component that registered one (send_message.h),
    // in component order. No receiver: one warning per (object, name).
    void SendMessage(std::string_view methodName);
    void SendMessage(std::string_view methodName, const Boxed& argument);

    // --- engine internals ---
    Transform* TransformPtr() const { return _transform; }
    GameObject* ParentObject() const;
    std::size_t ComponentCount() const { return _components.size(); }
    Component* ComponentAt(std::size_t i) const { return _components[i].get(); }
    std::vector<Component*> ComponentList() const;
    // Pre-order over this object and its descendants (all of them, or only active subtrees).
    void VisitHierarchy(bool includeInactive, const std::function<void(GameObject&)>& visit);
    // Pre-order; stops when visit returns true.
    bool VisitHierarchyUntil(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    bool IsBeingDestroyed() const { return _destroying; }
    // Sets the scene of this object and its descendants (the scene registry keeps ownership).
    void AssignSceneRecursive(int sceneHandle);

protected:
    void DestroyNow() override;

private:
    friend class Transform;
    friend class SceneRegistry;
    friend struct LifecycleAccess;
    friend struct std::default_delete<GameObject>;

    explicit GameObject(std::string name);
    static GameObject* Make(std::string name);

    template <class T>
    void Collect(std::vector<Ref<T>>& list) const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) list.emplace_back(t);
    }
    // Adds c to this object (running its lifecycle); returns nullptr when refused.
    Component* Attach(std::unique_ptr<Component> c);
    std::unique_ptr<Component> Detach(Component* c);
    // Recomputes activeInHierarchy below this object (parent given) and runs the transitions.
    void RefreshActivation();

    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
    std::string _tag = "Untagged";
    int _layer = 0;
    int _sceneHandle = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroying = false;
};

// Component query bodies (declared in component.h).
template <class T>
Ref<T> Component::GetComponent() const {
    return _gameObject ? _gameObject->GetComponent<T>() : Ref<T>();
}
template <class T>
bool Component::TryGetComponent(Ref<T>& out) const {
    out = GetComponent<T>();
    return out != nullptr;
}
template <class T>
void Component::GetComponents(std::vector<Ref<T>>& list) const {
    list.clear();
    if (_gameObject) _gameObject->GetComponents(list);
}
template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
    std::vector<Ref<T>> list;
    GetComponents(list);
    return list;
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject ? _gameObject->GetComponentInChildren<T>(includeInactive) : Ref<T>();
}
template <class T>
void Component::GetComponentsInChildren(bool includeInactive, std::vector<Ref<T>>& list) const {
    list.clear();
    if (_gameObject) _gameObject->GetComponentsInChildren(includeInactive, list);
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Ref<T>> list;
    GetComponentsInChildren(includeInactive, list);
    return list;
}
template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject ? _gameObject->GetComponentInParent<T>(includeInactive) : Ref<T>();
}
template <class T>
void Component::GetComponentsInParent(bool includeInactive, std::vector<Ref<T>>& list) const {
    list.clear();
    if (_gameObject) _gameObject->GetComponentsInParent(includeInactive, list);
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInParent(bool includeInactive) const {
    std::vector<Ref<T>> list;
    GetComponentsInParent(includeInactive, list);
    return list;
}

}  // namespace Engine
