#pragma once
// UniversalPoolObject: a pool asset whose element type is chosen in data (_serializedTargetType, a
// component type). Get<T> and Release<T> accept T only when it is the target type or derives from
// it; otherwise they throw "Invalid requested type {0}. Pool target type is {1}." and touch nothing.
// An element taken for a T that turns out not to be one is released again and logged, never left out.
#include <memory>
#include <vector>

#include "engine/assets/serialization_hooks.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/component.h"
#include "engine/core/config_asset.h"
#include "engine/core/text/format.h"
#include "studio/core/serializable_type.h"
#include "studio/pooling/component_pool.h"
#include "studio/pooling/pool_object.h"

namespace Tarnwick::Pooling::Runtime {

class UniversalPoolObject final : public PoolObject<void>, public ::Engine::SerializationHooks {
    ENGINE_TYPE(UniversalPoolObject, PoolObject<void>, "Tarnwick.Pooling.Runtime.UniversalPoolObject",
                "Tarnwick.Pooling.Runtime")

public:
    UniversalPoolObject();

    // Throws "Pool element prefab is null!" without a source and "Pool target type not found. ..."
    // when the target type does not resolve. Each call builds a new pool; elements of an earlier one
    // still return to theirs.
    void Init() override;
    // The serialized target type, resolved anew.
    const ::Engine::Type* GetTargetType() const override { return _serializedTargetType.Get(); }
    void OnBeforeSerialize() override {}
    void OnAfterDeserialize() override { _targetType = _serializedTargetType.Get(); }

    // An element that is not a T goes straight back to the pool: logged, and empty is returned.
    template <class T>
    ::Engine::Ref<T> Get() {
        CheckRequested(::Engine::TypeOf<T>());
        ::Engine::Ref<::Engine::Component> element = Built().Get();
        ::Engine::Ref<T> typed = ::Engine::RefCast<T>(element);
        if (!typed && element) ReturnMismatched(element, ::Engine::TypeOf<T>());
        return typed;
    }
    template <class T>
    void Release(const ::Engine::Ref<T>& element) {
        CheckRequested(::Engine::TypeOf<T>());
        Built().Release(::Engine::Ref<::Engine::Component>(element));
    }

    // The target type as last resolved (after loading, or by Init).
    const ::Engine::Type* TargetType() const { return _targetType; }
    const ::Engine::Ref<::Engine::Component>& elementPrefab() const { return _elementPrefab; }
    void set_elementPrefab(::Engine::Ref<::Engine::Component> value) { _elementPrefab = std::move(value); }
    const PoolConfig& config() const { return _config; }
    void set_config(const PoolConfig& value) { _config = value; }
    void set_serializedTargetType(::Tarnwick::Core::Runtime::SerializableType type);
    // The built pool, or null before Init.
    ComponentPool<>* Pool() const { return _pool.get(); }

private:
    void CheckRequested(const ::Engine::Type* requested) const;
    void ReturnMismatched(const ::Engine::Ref<::Engine::Component>& element, const ::Engine::Type* requested);
    ComponentPool<>& Built() const;

    ::Tarnwick::Core::Runtime::SerializableType _serializedTargetType;
    ::Engine::Ref<::Engine::Component> _elementPrefab;
    PoolConfig _config = PoolConfig::Default();
    const ::Engine::Type* _targetType = nullptr;
    std::unique_ptr<ComponentPool<>> _pool;
    std::vector<std::unique_ptr<ComponentPool<>>> _retired;  // earlier pools, kept for their elements
};

}  // namespace Tarnwick::Pooling::Runtime
