/*
 * Advances particles once per frame: Update passes the frame time to Simulate, which moves and
 * ages the live ones, drops the expired, emits new ones while playing and then looks for a full
 * stop. Stop ends only the timed emission, so the system counts as stopped once the last particle
 * has gone. _stopHandled limits the stop action to one run per stop: Play and Emit arm it,
 * RunStopAction disarms it. It starts disarmed, so a system that never played or emitted triggers
 * nothing.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace Engine {

void ParticleSystem::Awake() {
    if (_main.playOnAwake) Play();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Play(bool) {
    // Only a start from rest resets the clock and the owed emission; Play on a playing system
    // leaves both running.
    if (!_playing) {
        _time = 0.0f;
        _emitDebt = 0.0f;
    }
    _playing = true;
    _stopHandled = false;
}

void ParticleSystem::Stop(bool) {
    _playing = false;
}

void ParticleSystem::Clear(bool) {
    _particles.clear();
}

Particle ParticleSystem::NewParticle() const {
    Particle p;
    auto own = transform();
    Vector3 origin = Vector3::zero();
    Vector3 forward = Vector3::forward();
    switch (_main.simulationSpace) {
        case ParticleSystemSimulationSpace::Local:
            break;
        case ParticleSystemSimulationSpace::World:
            origin = own->position();
            forward = own->forward();
            break;
        case ParticleSystemSimulationSpace::Custom:
            if (_main.customSimulationSpace) {
                origin = _main.customSimulationSpace->InverseTransformPoint(own->position());
                forward = _main.customSimulationSpace->InverseTransformDirection(own->forward());
            } else {
                origin = own->position();
                forward = own->forward();
            }
            break;
    }
    p.position = origin;
    p.velocity = forward * _main.startSpeed;
    p.startLifetime = _main.startLifetime;
    p.remainingLifetime = _main.startLifetime;
    return p;
}

void ParticleSystem::Emit(int count) {
    // The count is read again on each pass, so emission ends at the cap; a negative maxParticles
    // counts as 0.
    for (int i = 0; i < count && particleCount() < std::max(0, _main.maxParticles); ++i)
        _particles.push_back(NewParticle());
    if (count > 0) _stopHandled = false;
}

int ParticleSystem::GetParticles(std::vector<Particle>& buffer) const {
    return GetParticles(buffer, static_cast<int>(buffer.size()));
}

int ParticleSystem::GetParticles(std::vector<Particle>& buffer, int size) const {
    // The buffer is never resized: with 7 live particles, size 10 and a buffer of 4, min gives 7
    // and the clamp 4. A negative size copies none.
    const int n = std::clamp(std::min(size, particleCount()), 0, static_cast<int>(buffer.size()));
    std::copy_n(_particles.begin(), n, buffer.begin());
    return n;
}

void ParticleSystem::SetParticles(const std::vector<Particle>& buffer, int size) {
    const int n =
        std::clamp(std::min(size, static_cast<int>(buffer.size())), 0, std::max(0, _main.maxParticles));
    _particles.assign(buffer.begin(), buffer.begin() + n);
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0.0f || !std::isfinite(dt)) return;
    // Existing particles move before emission, so a newly emitted one keeps its origin and full
    // lifetime until the next step.
    for (Particle& p : _particles) {
        p.position = p.position + p.velocity * dt;
        p.remainingLifetime -= dt;
    }
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(),
                                    [](const Particle& p) { return p.remainingLifetime <= 0.0f; }),
                     _particles.end());
    if (_playing) {
        _time += dt;
        _emitDebt += _emission.rateOverTime * dt;
        // Fractions carry over: at rate 10 and dt 0.25 the debt is 2.5, so 2 are emitted and 0.5
        // waits, and the next step emits 3. The cap keeps the cast within int range.
        const int whole = static_cast<int>(std::floor(std::min(_emitDebt, 1e6f)));
        _emitDebt -= static_cast<float>(whole);
        Emit(whole);
        // When looping with duration 5, a time of 5.5 wraps to 0.5; the duration test keeps fmod
        // from dividing by zero.
        if (!_main.loop && _time >= _main.duration)
            _playing = false;
        else if (_main.loop && _main.duration > 0.0f && _time >= _main.duration)
            _time = std::fmod(_time, _main.duration);
    }
    if (isStopped() && !_stopHandled) RunStopAction();
}

void ParticleSystem::RunStopAction() {
    // Set before the action, so that a callback calling Play or Emit can arm the next stop without
    // being overwritten here.
    _stopHandled = true;
    switch (_main.stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            gameObject()->SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            Object::Destroy(gameObject());
            break;
        case ParticleSystemStopAction::Callback:
            for (const auto& behaviour : gameObject()->GetComponents<ScriptBehaviour>())
                behaviour->OnParticleSystemStopped();
            break;
    }
}

}  // namespace Engine
