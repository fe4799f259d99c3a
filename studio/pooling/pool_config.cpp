/*
 * Registers the pool settings as public fields and supplies one shared default instance, built on
 * first use.
 */
#include "studio/pooling/pool_config.h"

namespace Tarnwick::Pooling::Runtime {

void PoolConfig::Describe(::Engine::TypeBuilder<PoolConfig>& t) {
    t.ValueType();
    t.Field("defaultCapacity", &PoolConfig::defaultCapacity).Public();
    t.Field("maxSize", &PoolConfig::maxSize).Public();
    t.Field("collectionCheck", &PoolConfig::collectionCheck).Public();
    t.Field("abstractionSupport", &PoolConfig::abstractionSupport).Public();
}

const PoolConfig& PoolConfig::Default() {
    // The braces fill the fields in declaration order: 10 is defaultCapacity, 10000 is maxSize.
    static const PoolConfig config{10, 10000, true, true};
    return config;
}

}  // namespace Tarnwick::Pooling::Runtime
