#pragma once
// PooledObject<T>: the scoped handle of Get(out value); disposing it (or its destructor) releases
// the element back into its pool once. Nothing happens when the pool is gone.
#include <memory>
#include <utility>

#include "engine/core/debug.h"
#include "engine/core/ref.h"
#include "studio/pooling/pool_interfaces.h"

namespace Tarnwick::Pooling::Runtime {

template <class T>
class EngineObjectPool;

template <class T>
class PooledObject {
public:
    PooledObject() = default;
    PooledObject(std::shared_ptr<const PoolLink> link, EngineObjectPool<T>* pool, ::Engine::Ref<T> element)
        : _link(std::move(link)), _pool(pool), _element(std::move(element)) {}
    PooledObject(const PooledObject&) = delete;
    PooledObject& operator=(const PooledObject&) = delete;
    PooledObject(PooledObject&& other) noexcept { Swap(other); }
    PooledObject& operator=(PooledObject&& other) noexcept {
        if (this != &other) {
            PooledObject old(std::move(*this));
            Swap(other);
        }
        return *this;
    }
    // A failing release is logged: a destructor never throws.
    ~PooledObject() {
        ::Engine::Debug::Guarded([this] { Dispose(); });
    }

    void Dispose() {
        auto* pool = _link && _link->pool ? _pool : nullptr;
        auto element = std::move(_element);
        _link.reset();
        _pool = nullptr;
        if (pool) pool->Release(element);
    }

private:
    void Swap(PooledObject& other) noexcept {
        std::swap(_link, other._link);
        std::swap(_pool, other._pool);
        std::swap(_element, other._element);
    }

    std::shared_ptr<const PoolLink> _link;
    EngineObjectPool<T>* _pool = nullptr;
    ::Engine::Ref<T> _element;
};

}  // namespace Tarnwick::Pooling::Runtime
