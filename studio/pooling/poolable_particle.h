#pragma once
// PoolableParticle: a pooled particle effect that returns itself to its pool when its particle
// system stops, unless its user released it first. On creation it takes the particle system of its
// object and switches the system's stop action to the callback.
// ParticlePoolObject: the pool asset of such effects.
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"
#include "studio/pooling/pool_element_behaviour.h"
#include "studio/pooling/pool_object.h"

namespace Tarnwick::Pooling::Runtime {

class PoolableParticle : public PoolElementBehaviour {
    ENGINE_TYPE(PoolableParticle, PoolElementBehaviour, "Tarnwick.Pooling.Runtime.PoolableParticle",
                "Tarnwick.Pooling.Runtime")

public:
    const ::Engine::Ref<::Engine::ParticleSystem>& ParticleSystem() const { return _particleSystem; }
    bool Released() const { return _released; }

    void Awake() override;
    void OnGetInPool() override { _released = false; }
    void OnReleaseInPool() override { _released = true; }
    void OnParticleSystemStopped() override;

private:
    bool _released = false;
    ::Engine::Ref<::Engine::ParticleSystem> _particleSystem;
};

class ParticlePoolObject final : public PoolObject<PoolableParticle> {
    ENGINE_TYPE_PLAIN(ParticlePoolObject, PoolObject<PoolableParticle>,
                      "Tarnwick.Pooling.Runtime.ParticlePoolObject", "Tarnwick.Pooling.Runtime")
};

}  // namespace Tarnwick::Pooling::Runtime
