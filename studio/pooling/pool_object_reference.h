#pragma once
// PoolObjectReference<T>: a serialized reference to a universal pool asset, typed by the component
// its user expects. It is valid when the pool's target type is T or derives from T, and marks itself
// invalid (IsInvalid) before saving and after loading when it is not.
#include <utility>

#include "engine/assets/serialization_hooks.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "studio/pooling/universal_pool_object.h"

namespace Tarnwick::Pooling::Runtime {

class IPoolObjectReference {
    ENGINE_INTERFACE(IPoolObjectReference, "Tarnwick.Pooling.Runtime.IPoolObjectReference",
                     "Tarnwick.Pooling.Runtime")

public:
    virtual ~IPoolObjectReference() = default;
    virtual bool IsInvalid() const = 0;
};

template <class T>
class PoolObjectReference : public ::Engine::SerializationHooks, public IPoolObjectReference {
    ENGINE_GENERIC_RECORD(PoolObjectReference, void, "Tarnwick.Pooling.Runtime.PoolObjectReference`1",
                          "Tarnwick.Pooling.Runtime", T)

    PoolObjectReference() = default;
    explicit PoolObjectReference(::Engine::Ref<UniversalPoolObject> pool) : _pool(std::move(pool)) {
        Validate();
    }

    ::Engine::Ref<T> Get() const { return _pool->template Get<T>(); }
    void Release(const ::Engine::Ref<T>& element) const { _pool->template Release<T>(element); }

    // False without a pool; else whether the pool's target type is T or derives from it.
    bool IsValidValue() {
        if (!_pool) {
            _isInvalid = false;
            return false;
        }
        const ::Engine::Type* target = _pool->TargetType();
        return target && ::Engine::TypeOf<T>()->IsAssignableFrom(target);
    }
    void Validate() { _isInvalid = _pool ? !IsValidValue() : false; }

    // The pool's source object as a T, when this reference is valid and the source is one.
    bool TryGetReferencePrefab(::Engine::Ref<T>& source) {
        source = IsValidValue() ? ::Engine::RefCast<T>(_pool->elementPrefab()) : ::Engine::Ref<T>();
        return static_cast<bool>(source);
    }

    void OnBeforeSerialize() override { Validate(); }
    void OnAfterDeserialize() override { Validate(); }
    bool IsInvalid() const override { return _isInvalid; }

    const ::Engine::Ref<UniversalPoolObject>& PoolAsset() const { return _pool; }

private:
    ::Engine::Ref<UniversalPoolObject> _pool;
    bool _isInvalid = false;
};

template <class T>
void PoolObjectReference<T>::Describe(::Engine::TypeBuilder<PoolObjectReference<T>>& t) {
    t.template ImplementsAll<::Engine::SerializationHooks, IPoolObjectReference>();
    t.Field("_pool", &PoolObjectReference<T>::_pool).SerializeField();
}

}  // namespace Tarnwick::Pooling::Runtime
