#pragma once
// The pool contracts: IPool (takes elements back), IPoolElement (an element that hears the pool's
// callbacks and knows its pool), IReturnablePoolElement (an element that can return itself).
//
// An element knows its pool through a PoolRef, which reads empty once that pool is gone, so an
// element that outlives its pool never reaches a dead one.
#include <memory>

#include "engine/core/type.h"

namespace Tarnwick::Pooling::Runtime {

class IPool;
class IPoolElement;

// Shared between a pool and the handles to it; the pool clears it when it goes away.
struct PoolLink {
    IPool* pool = nullptr;
};

// A non-owning handle to a pool; empty when none was set or the pool is gone.
class PoolRef {
public:
    PoolRef() = default;
    explicit PoolRef(std::shared_ptr<const PoolLink> link) : _link(std::move(link)) {}

    IPool* Get() const { return _link ? _link->pool : nullptr; }
    IPool* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // The same pool (every empty handle equals every other).
    bool operator==(const PoolRef& other) const { return Get() == other.Get(); }
    bool operator==(const IPool* pool) const { return Get() == pool; }

private:
    std::shared_ptr<const PoolLink> _link;
};

class IPool {
    ENGINE_INTERFACE(IPool, "Tarnwick.Pooling.Runtime.IPool", "Tarnwick.Pooling.Runtime")

public:
    virtual ~IPool() = default;
    // The element must be of the pool's element type (InvalidCastException otherwise).
    virtual void Release(IPoolElement& element) = 0;
};

class IPoolElement {
    ENGINE_INTERFACE(IPoolElement, "Tarnwick.Pooling.Runtime.IPoolElement", "Tarnwick.Pooling.Runtime")

public:
    virtual ~IPoolElement() = default;
    virtual PoolRef Pool() const = 0;
    virtual void set_Pool(PoolRef pool) = 0;
    virtual void OnCreateInPool() = 0;
    virtual void OnGetInPool() = 0;
    virtual void OnReleaseInPool() = 0;
    virtual void OnDestroyInPool() = 0;
};

class IReturnablePoolElement {
    ENGINE_INTERFACE(IReturnablePoolElement, "Tarnwick.Pooling.Runtime.IReturnablePoolElement",
                     "Tarnwick.Pooling.Runtime")

public:
    virtual ~IReturnablePoolElement() = default;
    virtual void ReturnToPool() = 0;
};

}  // namespace Tarnwick::Pooling::Runtime
