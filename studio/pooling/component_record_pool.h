#pragma once
// ComponentRecordPool<T>: a component pool that also lists its handed-out elements, so they can be
// returned all at once (ReleaseAll) or destroyed with the pool's contents (Clear). A pool that goes
// away with elements still listed logs "Active elements in {0} were not released!".
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "studio/pooling/component_pool.h"

namespace Tarnwick::Pooling::Runtime {

template <class T = ::Engine::Component>
class ComponentRecordPool : public ComponentPool<T> {
public:
    using ComponentPool<T>::ComponentPool;
    using ComponentPool<T>::Release;

    ~ComponentRecordPool() override {
        const bool anyAlive = std::any_of(_activeElements.begin(), _activeElements.end(),
                                          [](const ::Engine::Ref<T>& e) { return static_cast<bool>(e); });
        if (anyAlive)
            ::Engine::Debug::Guarded([] {
                ::Engine::Debug::LogError(::Engine::Format(PoolingText::ActiveNotReleased, TypeName()));
            });
    }

    // "Tarnwick.Pooling.Runtime.ComponentRecordPool`1[" + the element type's full name + "]".
    static std::string TypeName() {
        return "Tarnwick.Pooling.Runtime.ComponentRecordPool`1[" + ::Engine::TypeOf<T>()->FullName() + "]";
    }

    const std::vector<::Engine::Ref<T>>& ActiveElements() const { return _activeElements; }

    // Returns every handed-out element exactly as Release does.
    void ReleaseAll() {
        const auto elements = _activeElements;
        for (const auto& e : elements)
            if (e) this->Release(e);
        _activeElements.clear();
    }

    // Destroys the handed-out elements directly (no element callbacks), then the inactive ones.
    void Clear() override {
        const auto elements = std::move(_activeElements);
        _activeElements.clear();
        for (const auto& e : elements)
            if (e) ::Engine::Object::Destroy(e->gameObject());
        ComponentPool<T>::Clear();
    }

protected:
    void OnGetObject(const ::Engine::Ref<T>& element) override {
        _activeElements.push_back(element);
        ComponentPool<T>::OnGetObject(element);
    }
    void OnReleaseObject(const ::Engine::Ref<T>& element) override {
        Remove(element);
        ComponentPool<T>::OnReleaseObject(element);
    }
    void DestroyObject(const ::Engine::Ref<T>& element) override {
        Remove(element);
        ComponentPool<T>::DestroyObject(element);
    }

private:
    void Remove(const ::Engine::Ref<T>& element) {
        auto it = std::find_if(_activeElements.begin(), _activeElements.end(),
                               [&](const ::Engine::Ref<T>& e) { return e.Identity() == element.Identity(); });
        if (it != _activeElements.end()) _activeElements.erase(it);
    }

    std::vector<::Engine::Ref<T>> _activeElements;
};

}  // namespace Tarnwick::Pooling::Runtime
