#pragma once
// ParticleSystem: particles as data, with a simple CPU model. While playing it emits at
// emission.rateOverTime (and by Emit), moves every particle linearly by its velocity and counts
// its remaining lifetime down; a particle whose lifetime runs out is removed. Positions are in the
// simulation space: the system's local space (Local), world space (World) or the custom node's
// local space (Custom; world space without a node). New particles start at the space's origin of
// the system (its position) with startSpeed along its forward and startLifetime.
// A non-looping system stops playing after `duration`; a system that is not playing and has no
// particle left has stopped, and then its stopAction runs once (Callback sends
// OnParticleSystemStopped to the object's behaviours).
#include <vector>

#include "engine/core/enum_type.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/render/renderer.h"

namespace Engine {

class Transform;

enum class ParticleSystemSimulationSpace { Local = 0, World = 1, Custom = 2 };
ENGINE_ENUM(ParticleSystemSimulationSpace, "Engine.ParticleSystemSimulationSpace", "Engine", Local, World,
            Custom)

enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };
ENGINE_ENUM(ParticleSystemStopAction, "Engine.ParticleSystemStopAction", "Engine", None, Disable, Destroy,
            Callback)

// Where new particles are said to come from (data only: emission stays at the system's origin).
enum class ParticleSystemShapeType {
    Sphere = 0,
    Box = 5,
    Mesh = 6,
    MeshRenderer = 13,
    SkinnedMeshRenderer = 14
};
ENGINE_ENUM(ParticleSystemShapeType, "Engine.ParticleSystemShapeType", "Engine", Sphere, Box, Mesh,
            MeshRenderer, SkinnedMeshRenderer)

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
    Vector3 rotation3D;
    Color startColor = Color::white();
    float startSize = 1.0f;
};

class ParticleSystem : public ScriptBehaviour {
    ENGINE_TYPE_PLAIN(ParticleSystem, ScriptBehaviour, "Engine.ParticleSystem", "Engine")

public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        Ref<Transform> customSimulationSpace;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
        int maxParticles = 1000;
        bool playOnAwake = true;
    };
    struct EmissionModule {
        float rateOverTime = 10.0f;
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Sphere;
        Ref<MeshRenderer> meshRenderer;
    };

    MainModule& main() { return _main; }
    const MainModule& main() const { return _main; }
    EmissionModule& emission() { return _emission; }
    ShapeModule& shape() { return _shape; }
    const ShapeModule& shape() const { return _shape; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    // n new particles at once (also while not playing), up to maxParticles.
    void Emit(int count);
    bool isPlaying() const { return _playing; }
    bool isStopped() const { return !_playing && _particles.empty(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    float time() const { return _time; }

    // Copies up to buffer.size() (or size, when smaller) live particles; returns how many.
    int GetParticles(std::vector<Particle>& buffer) const;
    int GetParticles(std::vector<Particle>& buffer, int size) const;
    // The live particles become the first n of buffer (n clamped to the buffer and to maxParticles).
    void SetParticles(const std::vector<Particle>& buffer, int size);

    // One step of dt seconds (the frame's update calls it with the scaled frame time).
    void Simulate(float dt);

    void Awake() override;

private:
    void Update() override;
    Particle NewParticle() const;
    void RunStopAction();

    MainModule _main;
    EmissionModule _emission;
    ShapeModule _shape;
    std::vector<Particle> _particles;
    bool _playing = false;
    bool _stopHandled = true;
    float _time = 0.0f;
    float _emitDebt = 0.0f;
};

}  // namespace Engine
