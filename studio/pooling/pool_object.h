#pragma once
// Pool assets: a designer-configured source object and PoolConfig. Init (run at start-up for every
// asset the pooling settings list) builds the asset's component pool under its own "pools_v2"
// holder; Get and Release then hand elements out and take them back. Before Init they throw.
//   PoolObject<>          the abstract base: Init, GetTargetType.
//   PoolObject<T>         a pool of T components.
//   ComponentPoolObject   a pool of any component.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/component.h"
#include "engine/core/config_asset.h"
#include "engine/core/text/format.h"
#include "studio/pooling/component_pool.h"
#include "studio/pooling/pool_parent_provider.h"
#include "studio/pooling/pooling_messages.h"

namespace Tarnwick::Pooling::Runtime {

template <class T = void>
class PoolObject;

template <>
class PoolObject<void> : public ::Engine::ConfigAsset {
    ENGINE_TYPE_PLAIN(PoolObject, ::Engine::ConfigAsset, "Tarnwick.Pooling.Runtime.PoolObject",
                      "Tarnwick.Pooling.Runtime")

public:
    virtual void Init() = 0;
    virtual const ::Engine::Type* GetTargetType() const = 0;
};

template <class T>
class PoolObject : public PoolObject<void> {
    ENGINE_GENERIC_TYPE(PoolObject, PoolObject<void>, "Tarnwick.Pooling.Runtime.PoolObject`1",
                        "Tarnwick.Pooling.Runtime", T)

public:
    const ::Engine::Ref<T>& elementPrefab() const { return _elementPrefab; }
    void set_elementPrefab(::Engine::Ref<T> value) { _elementPrefab = std::move(value); }
    const PoolConfig& config() const { return _config; }
    void set_config(const PoolConfig& value) { _config = value; }

    // Throws "Pool element prefab is null!" without a source. Each call builds a new pool; elements
    // of an earlier one still return to theirs.
    void Init() override {
        if (!_elementPrefab) throw ::Engine::Exception(PoolingText::PrefabNull);
        auto holder = PoolParentProvider::GetParent(_elementPrefab->name());
        auto built = std::make_unique<ComponentPool<T>>(_elementPrefab, holder, _config);
        // A pool built before stays alive, so its elements can still return to it.
        if (_pool) _retired.push_back(std::move(_pool));
        _pool = std::move(built);
    }
    const ::Engine::Type* GetTargetType() const override { return ::Engine::TypeOf<T>(); }

    ::Engine::Ref<T> Get() { return Built().Get(); }
    void Release(const ::Engine::Ref<T>& element) { Built().Release(element); }
    // The built pool, or null before Init.
    ComponentPool<T>* Pool() const { return _pool.get(); }

private:
    ComponentPool<T>& Built() const {
        if (!_pool)
            throw ::Engine::InvalidOperationException(::Engine::Format(PoolingText::NotInitialized, name()));
        return *_pool;
    }

    ::Engine::Ref<T> _elementPrefab;
    PoolConfig _config = PoolConfig::Default();
    std::unique_ptr<ComponentPool<T>> _pool;
    std::vector<std::unique_ptr<ComponentPool<T>>> _retired;
};

template <class T>
void PoolObject<T>::Describe(::Engine::TypeBuilder<PoolObject<T>>& t) {
    t.Field("_elementPrefab", &PoolObject<T>::_elementPrefab).SerializeField();
    t.Field("_config", &PoolObject<T>::_config).SerializeField();
}

class ComponentPoolObject final : public PoolObject<::Engine::Component> {
    ENGINE_TYPE_PLAIN(ComponentPoolObject, PoolObject<::Engine::Component>,
                      "Tarnwick.Pooling.Runtime.ComponentPoolObject", "Tarnwick.Pooling.Runtime")
};

}  // namespace Tarnwick::Pooling::Runtime
