/*
 * Pulls the live particles of a particle system toward a target, with a strength set by a curve
 * over each particle's life. Apply does the work: it checks that a position source is usable,
 * resolves the target position, converts it to the space the particles are simulated in, moves a
 * copied block of particles and writes it back. The position can be the target's own, come from a
 * function, or be mapped through cameras. Both particle buffers are reused between calls and sized
 * to the maximum count.
 */
#include "studio/components/particles_target_follow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/mathf.h"
#include "studio/core/single_ext.h"

namespace Tarnwick::Components::Runtime {

using ::Engine::Vector3;

void ParticlesTargetFollow::Describe(::Engine::TypeBuilder<ParticlesTargetFollow>& t) {
    t.Field("_target", &ParticlesTargetFollow::_target).SerializeField();
    t.Field("_positionOverrideType", &ParticlesTargetFollow::_positionOverrideType).SerializeField();
    t.Field("_cameraA", &ParticlesTargetFollow::_cameraA).SerializeField();
    t.Field("_cameraB", &ParticlesTargetFollow::_cameraB).SerializeField();
    t.Field("_keepProjectionDistance", &ParticlesTargetFollow::_keepProjectionDistance).SerializeField();
    t.Field("_maxParticlesCount", &ParticlesTargetFollow::_maxParticlesCount).SerializeField();
    t.Field("_positionOverLifetime", &ParticlesTargetFollow::_positionOverLifetime).SerializeField();
    t.Field("_linkedParticleSystem", &ParticlesTargetFollow::_linkedParticleSystem).SerializeField();
    t.Field("_targetedParticleSystem", &ParticlesTargetFollow::_targetedParticleSystem).SerializeField();
}

void ParticlesTargetFollow::set_MaxParticlesCount(int value) {
    value = std::clamp(value, 0, MAX_PARTICLES_COUNT);
    if (value == _maxParticlesCount) return;
    _maxParticlesCount = value;
    // Both buffers get the same size, because Apply uses one index for both.
    _particles.resize(static_cast<std::size_t>(value));
    _linkedParticles.resize(static_cast<std::size_t>(value));
}

void ParticlesTargetFollow::set_PositionOverride(TargetPositionOverride value) {
    _positionOverride = std::move(value);
    // Tested after the move, on the stored function. An empty function switches to None, which
    // also drops a camera mode chosen before.
    _positionOverrideType = _positionOverride ? OverrideType::Scripted : OverrideType::None;
}

bool ParticlesTargetFollow::HasValidPositionSource() const {
    if (!Target()) return false;
    switch (_positionOverrideType) {
        case OverrideType::None:
            return true;
        case OverrideType::Scripted:
            return static_cast<bool>(_positionOverride);
        case OverrideType::CameraToCamera:
            return _cameraA.Reference() && _cameraB.Reference();
        case OverrideType::CameraProjection:
            return static_cast<bool>(_cameraB.Reference());
    }
    return false;
}

// Needs HasValidPositionSource to have returned true: the target, the function and the cameras are
// used here without a further test.
Vector3 ParticlesTargetFollow::FinalTargetPosition() const {
    const auto target = Target();
    const Vector3 p = target->position();
    switch (_positionOverrideType) {
        case OverrideType::None:
            return p;
        case OverrideType::Scripted:
            return _positionOverride(target);
        case OverrideType::CameraToCamera:
            if (_keepProjectionDistance)
                return ConvertWorldPositionBetweenCameras(p, *_cameraA.Reference(), *_cameraB.Reference(),
                                                          transform()->position());
            return ConvertWorldPositionBetweenCameras(p, *_cameraA.Reference(), *_cameraB.Reference());
        case OverrideType::CameraProjection: {
            const auto cameraB = _cameraB.Reference();
            // Camera B on both sides keeps the target's place on its screen and only moves the
            // point along the line of sight to this object's depth.
            return ConvertWorldPositionBetweenCameras(p, *cameraB, *cameraB, transform()->position());
        }
    }
    return p;
}

Vector3 ParticlesTargetFollow::ConvertWorldPositionBetweenCameras(Vector3 worldPos,
                                                                  const ::Engine::Camera& cameraA,
                                                                  const ::Engine::Camera& cameraB) {
    return cameraB.ViewportToWorldPoint(cameraA.WorldToViewportPoint(worldPos));
}

// Sends a ray from camera B through the target's place in camera A's view and cuts it with the
// plane through projectionDistanceSource that faces camera B. With camera B at the origin looking
// along +z, a source at z = 10 and a ray direction of (0, 0, 1), the normal is (0, 0, -1), the
// denominator -1 and the distance -10 / -1 = 10.
Vector3 ParticlesTargetFollow::ConvertWorldPositionBetweenCameras(Vector3 worldPos,
                                                                  const ::Engine::Camera& cameraA,
                                                                  const ::Engine::Camera& cameraB,
                                                                  Vector3 projectionDistanceSource) {
    const ::Engine::Ray ray = cameraB.ViewportPointToRay(cameraA.WorldToViewportPoint(worldPos));
    const Vector3 forward = cameraB.transform()->forward();
    const Vector3 normal =
        forward.magnitude() > 0.00001f ? -(forward / forward.magnitude()) : Vector3::zero();
    const float denominator = Vector3::Dot(normal, ray.direction());
    // A ray parallel to the plane never meets it, and a zero forward gives the same zero
    // denominator; the ray origin is returned instead of dividing by zero.
    if (::Tarnwick::Core::Runtime::SingleExt::Approximately(denominator, 0.0f)) return ray.origin();
    const float distance = Vector3::Dot(projectionDistanceSource - ray.origin(), normal) / denominator;
    return ray.GetPoint(distance);
}

void ParticlesTargetFollow::Play() {
    if (_targetedParticleSystem) _targetedParticleSystem->Play();
}

void ParticlesTargetFollow::Play(int count) {
    if (_targetedParticleSystem) _targetedParticleSystem->Emit(count);
}

// Covers a count written straight into the serialized field, which does not pass through the
// setter's resize.
void ParticlesTargetFollow::EnsureBuffers() {
    const auto size = static_cast<std::size_t>(_maxParticlesCount);
    if (_particles.size() != size) _particles.assign(size, {});
    if (_linkedParticles.size() != size) _linkedParticles.assign(size, {});
}

void ParticlesTargetFollow::OnEnable() {
    _targetedParticleSystem = GetComponent<::Engine::ParticleSystem>();
    EnsureBuffers();
}

void ParticlesTargetFollow::Apply() {
    if (!_targetedParticleSystem || !HasValidPositionSource() || _targetedParticleSystem->particleCount() < 1)
        return;
    EnsureBuffers();
    Vector3 t = FinalTargetPosition();
    const auto& main = _targetedParticleSystem->main();
    // Particle positions are in simulation space, so the world target must be brought there too. A
    // custom space without a transform leaves the target in world coordinates.
    switch (main.simulationSpace) {
        case ::Engine::ParticleSystemSimulationSpace::Local:
            t = transform()->InverseTransformPoint(t);
            break;
        case ::Engine::ParticleSystemSimulationSpace::Custom:
            if (main.customSimulationSpace)
                t = main.customSimulationSpace->InverseTransformPoint(FinalTargetPosition());
            break;
        case ::Engine::ParticleSystemSimulationSpace::World:
            break;
    }
    const int n = _targetedParticleSystem->GetParticles(_particles, _maxParticlesCount);
    const int m =
        _linkedParticleSystem ? _linkedParticleSystem->GetParticles(_linkedParticles, _maxParticlesCount) : 0;
    for (int i = 0; i < n; ++i) {
        ::Engine::Particle& particle = _particles[static_cast<std::size_t>(i)];
        // A particle without lifetime counts as at its end.
        const float progress =
            particle.startLifetime > 0.0f
                ? (particle.startLifetime - particle.remainingLifetime) / particle.startLifetime
                : 1.0f;
        // The exponent makes long-lived particles hold back more: at a curve value of 0.5, a
        // lifetime of 1 gives 0.125 and a lifetime of 2 gives 0.5^6, about 0.016. A lifetime of 0
        // gives exponent 0, so k is 1 and the particle lands on the target at once.
        const float k = std::pow(::Engine::Mathf::Clamp01(_positionOverLifetime.Evaluate(progress)),
                                 particle.startLifetime * 3.0f);
        particle.position = particle.position + (t - particle.position) * k;
        if (_linkedParticleSystem) {
            ::Engine::Particle& linked = _linkedParticles[static_cast<std::size_t>(i)];
            linked.position = particle.position;
            linked.remainingLifetime = particle.remainingLifetime;
        }
    }
    _targetedParticleSystem->SetParticles(_particles, n);
    // The smaller count keeps slots past the linked system's own particles, which the loop may
    // have filled too, from being written back.
    if (_linkedParticleSystem) _linkedParticleSystem->SetParticles(_linkedParticles, std::min(n, m));
}

}  // namespace Tarnwick::Components::Runtime
