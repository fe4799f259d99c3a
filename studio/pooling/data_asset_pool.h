#pragma once
// DataAssetPool<T>: a pool of configuration assets. Without a source each new element is a fresh
// default instance of T; with one, a copy of it. DataAssetPool<> serves any configuration asset.
// GenericScriptablePool<T>: one source-less DataAssetPool per T with the default configuration.
#include <memory>
#include <utility>

#include "engine/core/base/tagged_static.h"
#include "engine/core/config_asset.h"
#include "studio/pooling/engine_object_pool.h"

namespace Tarnwick::Pooling::Runtime {

template <class T = ::Engine::ConfigAsset>
class DataAssetPool : public EngineObjectPool<T> {
public:
    using EngineObjectPool<T>::Release;

    DataAssetPool() : DataAssetPool(PoolConfig::Default()) {}
    explicit DataAssetPool(const PoolConfig& config)
        : EngineObjectPool<T>(nullptr, config), _createClearObject(true) {}
    explicit DataAssetPool(::Engine::Ref<T> source, const PoolConfig& config = PoolConfig::Default())
        : EngineObjectPool<T>(std::move(source), config), _createClearObject(false) {}

protected:
    ::Engine::Ref<T> CreateObject() override {
        if (_createClearObject) return ::Engine::ConfigAsset::CreateInstance<T>();
        return EngineObjectPool<T>::CreateObject();
    }

private:
    bool _createClearObject;
};

template <class T>
struct GenericScriptablePool {
    static ::Engine::Ref<T> Get() { return _pool().Get(); }
    static PooledObject<T> Get(::Engine::Ref<T>& value) { return _pool().Get(value); }
    static void Release(const ::Engine::Ref<T>& value) { _pool().Release(value); }

private:
    // Made on first use of T; a statics reset drops it (the next use makes a new one).
    static DataAssetPool<T>& _pool() {
        auto& slot = ::Engine::TaggedStatic<std::unique_ptr<DataAssetPool<T>>, GenericScriptablePool>();
        if (!slot) slot = std::make_unique<DataAssetPool<T>>();
        return *slot;
    }
};

}  // namespace Tarnwick::Pooling::Runtime
