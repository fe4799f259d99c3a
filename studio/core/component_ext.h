#pragma once
// Component lookup and caching, settings copies and node matrices. "Empty" means absent or destroyed.
#include <memory>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type.h"
#include "studio/core/extension_messages.h"
#include "studio/core/interface_wrapper.h"

namespace Tarnwick::Core::Runtime {

struct ComponentExt {
    // When component is empty, fills it with the first T on `from`.
    template <class T>
    static void Cache(Engine::Ref<T>& component, const Engine::Ref<Engine::GameObject>& from) {
        if (component == nullptr) component = from->template GetComponent<T>();
    }
    template <class T>
    static void Cache(const Engine::Component& behaviour, Engine::Ref<T>& component) {
        Cache(component, behaviour.gameObject());
    }

    // T must be an interface (ArgumentException otherwise). When the wrapper's reference is empty, it
    // gets the first T component of `from`, or stays empty. The shared form first creates an absent wrapper.
    template <class T>
    static void Cache(Common::Runtime::InterfaceWrapper<T>& wrapper,
                      const Engine::Ref<Engine::GameObject>& from) {
        RequireInterface<T>();
        if (wrapper.InternalReference() == nullptr)
            wrapper.set_InternalReference(ObjectOf(from->template GetComponent<T>()));
    }
    template <class T>
    static void Cache(std::shared_ptr<Common::Runtime::InterfaceWrapper<T>>& wrapper,
                      const Engine::Ref<Engine::GameObject>& from) {
        RequireInterface<T>();
        if (!wrapper) wrapper = std::make_shared<Common::Runtime::InterfaceWrapper<T>>();
        Cache(*wrapper, from);
    }
    template <class T>
    static void Cache(const Engine::Component& behaviour, Common::Runtime::InterfaceWrapper<T>& wrapper) {
        Cache(wrapper, behaviour.gameObject());
    }
    template <class T>
    static void Cache(const Engine::Component& behaviour,
                      std::shared_ptr<Common::Runtime::InterfaceWrapper<T>>& wrapper) {
        Cache(wrapper, behaviour.gameObject());
    }

    template <class T>
    static Engine::Ref<T> GetOrCache(Engine::Ref<T>& component, const Engine::Ref<Engine::GameObject>& from) {
        Cache(component, from);
        return component;
    }
    template <class T>
    static Engine::Ref<T> GetOrCache(const Engine::Component& behaviour, Engine::Ref<T>& component) {
        Cache(component, behaviour.gameObject());
        return component;
    }

    // When component is empty, fills it with the first T on `from` or its active descendants.
    template <class T>
    static void CacheInChildrens(Engine::Ref<T>& component, const Engine::Ref<Engine::GameObject>& from) {
        if (component == nullptr) component = from->template GetComponentInChildren<T>(false);
    }
    template <class T>
    static void CacheInChildrens(const Engine::Component& behaviour, Engine::Ref<T>& component) {
        CacheInChildrens(component, behaviour.gameObject());
    }

    // When the list is empty, fills it with every T on `from` and all its descendants, inactive ones
    // included.
    template <class T>
    static void CacheInChildrens(std::vector<Engine::Ref<T>>& components,
                                 const Engine::Ref<Engine::GameObject>& from) {
        if (components.empty()) from->template GetComponentsInChildren<T>(true, components);
    }
    template <class T>
    static void CacheInChildrens(const Engine::Component& behaviour,
                                 std::vector<Engine::Ref<T>>& components) {
        CacheInChildrens(components, behaviour.gameObject());
    }

    template <class T>
    static std::vector<Engine::Ref<T>>& GetOrCacheInChildrens(std::vector<Engine::Ref<T>>& components,
                                                              const Engine::Ref<Engine::GameObject>& from) {
        CacheInChildrens(components, from);
        return components;
    }
    template <class T>
    static std::vector<Engine::Ref<T>>& GetOrCacheInChildrens(const Engine::Component& behaviour,
                                                              std::vector<Engine::Ref<T>>& components) {
        CacheInChildrens(components, behaviour.gameObject());
        return components;
    }

    // Copies T's described settings from source onto target: every described field, then every
    // readable, writable, non-obsolete described property. The identity (name, tag, owner) and the
    // enabled flag are never copied.
    template <class T>
    static void CopyComponentSettings(const T& source, T& target) {
        CopySettings(Engine::TypeOf<T>(), const_cast<T&>(source), target);
    }

    // TRS of the node's world position, world rotation and lossy scale.
    static Engine::Matrix4x4 GetTRSMatrix(const Engine::Transform& transform);

private:
    template <class T>
    static void RequireInterface() {
        if (!Engine::TypeOf<T>()->IsInterface())
            throw Engine::ArgumentException(ExtensionText::TypeMustBeInterface);
    }
    template <class T>
    static Engine::Ref<Engine::Object> ObjectOf(const Engine::Ref<T>& component) {
        return Engine::Ref<Engine::Object>(component.GetObject());
    }
    static void CopySettings(const Engine::Type* type, Engine::Object& source, Engine::Object& target);
};

}  // namespace Tarnwick::Core::Runtime
