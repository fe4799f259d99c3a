#pragma once
// Component: a part of a GameObject. Components are created by GameObject::AddComponent and owned
// by their object; a component made on its own (new T()) has no object until added.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"

namespace Engine {

class Boxed;
class GameObject;
class Transform;
struct MessageHandlers;

class Component : public Object {
    ENGINE_TYPE_PLAIN(Component, Object, "Engine.Component", "Engine")

public:
    Component();
    ~Component() override;

    Ref<GameObject> gameObject() const;
    Ref<Transform> transform() const;
    // The GameObject's name (renaming a component renames its object).
    const std::string& name() const override;
    void set_name(std::string name) override;
    const std::string& tag() const;
    void set_tag(std::string tag);
    bool CompareTag(std::string_view tag) const;

    // Queries on the component's GameObject (see GameObject).
    template <class T>
    Ref<T> GetComponent() const;
    Ref<Component> GetComponent(const Type* type) const;
    template <class T>
    bool TryGetComponent(Ref<T>& out) const;
    template <class T>
    void GetComponents(std::vector<Ref<T>>& list) const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(bool includeInactive, std::vector<Ref<T>>& list) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInParent(bool includeInactive, std::vector<Ref<T>>& list) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const;

    void SendMessage(std::string_view methodName) const;
    void SendMessage(std::string_view methodName, const Boxed& argument) const;

    // --- engine internals ---
    GameObject* OwnerPtr() const { return _gameObject; }
    Transform* TransformPtr() const;
    // Whether the component counts as enabled for the lifecycle (Behaviour: its enabled flag).
    virtual bool EnabledSelf() const { return true; }
    // Enabled and on an active object, OnEnable delivered and no OnDisable since.
    bool IsLifecycleActive() const { return _lcActive; }
    bool IsAwoken() const { return _awoken; }
    std::uint64_t CreationSequence() const { return _creationSeq; }
    MessageHandlers* Handlers() const { return _handlers.get(); }
    MessageHandlers& EnsureHandlers();

protected:
    // Lifecycle transitions; ScriptBehaviour forwards them to its hooks, engine components
    // (colliders, bodies, renderers) use them to join and leave their systems.
    virtual void LifecycleAwake() {}
    virtual void LifecycleEnable() {}
    virtual void LifecycleDisable() {}
    virtual void LifecycleDestroy() {}
    // Destroy was called with no delay: the object is gone at the end of the frame.
    virtual void LifecycleDestroyScheduled() {}
    // A subclass calls this after its EnabledSelf() changed.
    void NotifyEnabledChanged();
    void DestroyNow() override;

private:
    friend class GameObject;
    friend struct LifecycleAccess;

    GameObject* _gameObject = nullptr;
    std::uint64_t _creationSeq;
    std::unique_ptr<MessageHandlers> _handlers;
    bool _awoken = false;
    bool _lcActive = false;
    bool _destroying = false;
};

}  // namespace Engine

// The query bodies need GameObject.
#include "engine/core/game_object.h"
