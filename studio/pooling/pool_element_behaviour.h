#pragma once
// PoolElementBehaviour: base of pooled components. The pool sets Pool when it creates the element and
// on each release; ReturnToPool releases the element into that pool, and does nothing without one.
// The four pool callbacks do nothing here.
#include <utility>

#include "engine/core/script_behaviour.h"
#include "studio/pooling/pool_interfaces.h"

namespace Tarnwick::Pooling::Runtime {

class PoolElementBehaviour : public ::Engine::ScriptBehaviour,
                             public IPoolElement,
                             public IReturnablePoolElement {
    ENGINE_TYPE(PoolElementBehaviour, ::Engine::ScriptBehaviour,
                "Tarnwick.Pooling.Runtime.PoolElementBehaviour", "Tarnwick.Pooling.Runtime")

public:
    PoolRef Pool() const override { return _pool; }
    void set_Pool(PoolRef pool) override { _pool = std::move(pool); }
    void OnCreateInPool() override {}
    void OnGetInPool() override {}
    void OnReleaseInPool() override {}
    void OnDestroyInPool() override {}
    void ReturnToPool() override;

private:
    PoolRef _pool;
};

}  // namespace Tarnwick::Pooling::Runtime
