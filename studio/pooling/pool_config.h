#pragma once
// PoolConfig: the settings of one pool, serialized on pool assets.
#include "engine/core/type.h"

namespace Tarnwick::Pooling::Runtime {

struct PoolConfig {
    ENGINE_RECORD(PoolConfig, void, "Tarnwick.Pooling.Runtime.PoolConfig", "Tarnwick.Pooling.Runtime")

    // Reserved room of the inactive store, in elements; nothing is created up front.
    int defaultCapacity = 10;
    // The most inactive elements kept; must be greater than 0.
    int maxSize = 10000;
    // Each release checks that the element is not already inactive.
    bool collectionCheck = true;
    // Elements implementing IPoolElement get the pool callbacks and their pool.
    bool abstractionSupport = true;

    // {10, 10000, true, true}.
    static const PoolConfig& Default();
};

}  // namespace Tarnwick::Pooling::Runtime
