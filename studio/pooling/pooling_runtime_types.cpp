/*
 * Passes the pooling types, interfaces and the PoolObject<void> base included, to the engine's
 * registry in one RegisterTypesOf call.
 */
#include "studio/pooling/pooling_runtime_types.h"

#include "studio/pooling/pool_config.h"
#include "studio/pooling/pool_element_behaviour.h"
#include "studio/pooling/pool_object_reference.h"
#include "studio/pooling/pool_objects_container.h"
#include "studio/pooling/poolable_particle.h"
#include "studio/pooling/pooling_project_settings.h"

namespace Tarnwick::Pooling::Runtime {
// Concrete pools and the bases and interfaces they build on are listed together; a type left out
// is not registered here.
void RegisterTypes() {
    ::Engine::RegisterTypesOf<PoolConfig, IPool, IPoolElement, IReturnablePoolElement, IPoolObjectReference,
                              PoolObject<void>, ComponentPoolObject, UniversalPoolObject,
                              PoolObjectsContainer, PoolingProjectSettings, PoolElementBehaviour,
                              PoolableParticle, ParticlePoolObject>();
}

}  // namespace Tarnwick::Pooling::Runtime
