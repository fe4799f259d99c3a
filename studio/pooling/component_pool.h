#pragma once
// ComponentPool<T>: a pool of scene objects reached through their component T. Elements are copied
// from the source as children of the pool's parent; a released element is deactivated and, with
// SetParentOnRelease, moved back under the parent. Without a parent the pool gets its own holder
// under "pools_v2", named after the source. ComponentPool<> serves any component.
#include <utility>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "studio/pooling/engine_object_pool.h"
#include "studio/pooling/pool_parent_provider.h"

namespace Tarnwick::Pooling::Runtime {

template <class T = ::Engine::Component>
class ComponentPool : public EngineObjectPool<T> {
public:
    using EngineObjectPool<T>::Release;

    // An empty parent asks PoolParentProvider for a holder (ArgumentNullException without a source).
    ComponentPool(::Engine::Ref<T> source, ::Engine::Ref<::Engine::Transform> parent,
                  const PoolConfig& config = PoolConfig::Default())
        : EngineObjectPool<T>(std::move(source), config), _parent(std::move(parent)) {
        if (!_parent) {
            if (!this->objectSource)
                throw ::Engine::ArgumentNullException(PoolingText::SourceMissing, "objectSource");
            _parent = PoolParentProvider::GetParent(this->objectSource->name());
        }
    }

    bool SetParentOnRelease() const { return _setParentOnRelease; }
    void set_SetParentOnRelease(bool value) { _setParentOnRelease = value; }
    const ::Engine::Ref<::Engine::Transform>& Parent() const { return _parent; }

protected:
    ::Engine::Ref<T> CreateObject() override { return ::Engine::Instantiate(this->objectSource, _parent); }
    void OnGetObject(const ::Engine::Ref<T>& element) override { element->gameObject()->SetActive(true); }
    void OnReleaseObject(const ::Engine::Ref<T>& element) override {
        element->gameObject()->SetActive(false);
        if (_setParentOnRelease) element->transform()->SetParent(_parent);
    }
    void DestroyObject(const ::Engine::Ref<T>& element) override {
        ::Engine::Object::Destroy(element->gameObject());
    }

    ::Engine::Ref<::Engine::Transform> _parent;

private:
    bool _setParentOnRelease = true;
};

}  // namespace Tarnwick::Pooling::Runtime
