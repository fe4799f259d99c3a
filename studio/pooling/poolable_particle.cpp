/*
 * Ties a particle system's stop callback to the pool return of its component.
 */
#include "studio/pooling/poolable_particle.h"

namespace Tarnwick::Pooling::Runtime {

void PoolableParticle::Describe(::Engine::TypeBuilder<PoolableParticle>&) {}

void PoolableParticle::Awake() {
    _particleSystem = GetComponent<::Engine::ParticleSystem>();
    if (_particleSystem) _particleSystem->main().stopAction = ::Engine::ParticleSystemStopAction::Callback;
}

void PoolableParticle::OnParticleSystemStopped() {
    // After an early release _released is already true, and returning again would release an
    // inactive element.
    if (!_released) ReturnToPool();
}

}  // namespace Tarnwick::Pooling::Runtime
