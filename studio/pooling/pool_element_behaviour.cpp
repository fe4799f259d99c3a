/*
 * Sends a pooled component back through its PoolRef, which is read again on each call and can have
 * become empty.
 */
#include "studio/pooling/pool_element_behaviour.h"

namespace Tarnwick::Pooling::Runtime {

void PoolElementBehaviour::Describe(::Engine::TypeBuilder<PoolElementBehaviour>& t) {
    t.ImplementsAll<IPoolElement, IReturnablePoolElement>();
}

void PoolElementBehaviour::ReturnToPool() {
    if (IPool* pool = _pool.Get()) pool->Release(*this);
}

}  // namespace Tarnwick::Pooling::Runtime
