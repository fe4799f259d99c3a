#pragma once
// ParticlesTargetFollow: pulls the live particles of the particle system on its object towards a
// target point over their lifetime, after every frame's updates. The target is a scene node's
// position, a point given by code, or a point carried from camera A's view into camera B's. A
// linked system mirrors the pulled positions and remaining lifetimes. While it works, a system
// never keeps more than MaxParticlesCount live particles.
#include <functional>
#include <vector>

#include "engine/core/curve_types.h"
#include "engine/core/enum_type.h"
#include "engine/core/math/animation_curve.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "studio/mvvm/component_reference.h"

namespace Tarnwick::Components::Runtime {

class ParticlesTargetFollow : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(ParticlesTargetFollow, ::Engine::ScriptBehaviour,
                "Tarnwick.Components.Runtime.ParticlesTargetFollow", "Tarnwick.Components.Runtime")

public:
    enum class OverrideType { None = 0, Scripted = 1, CameraToCamera = 2, CameraProjection = 3 };
    using TargetPositionOverride =
        std::function<::Engine::Vector3(const ::Engine::Ref<::Engine::Transform>&)>;
    static constexpr int MAX_PARTICLES_COUNT = 512;

    ::Engine::Ref<::Engine::Transform> Target() const { return _target.Reference(); }
    void set_Target(::Engine::Ref<::Engine::Transform> value) {
        _target.SetDirectReference(std::move(value));
    }
    OverrideType PositionOverrideType() const { return _positionOverrideType; }
    void set_PositionOverrideType(OverrideType value) { _positionOverrideType = value; }
    ::Engine::Ref<::Engine::Camera> CameraA() const { return _cameraA.Reference(); }
    void set_CameraA(::Engine::Ref<::Engine::Camera> value) { _cameraA.SetDirectReference(std::move(value)); }
    // Camera B is set from code through this setter (designers set it in data).
    void set_CameraB(::Engine::Ref<::Engine::Camera> value) { _cameraB.SetDirectReference(std::move(value)); }
    bool KeepProjectionDistance() const { return _keepProjectionDistance; }
    void set_KeepProjectionDistance(bool value) { _keepProjectionDistance = value; }
    int MaxParticlesCount() const { return _maxParticlesCount; }
    // Clamped to [0, MAX_PARTICLES_COUNT]; a change resizes both buffers.
    void set_MaxParticlesCount(int value);
    const ::Engine::AnimationCurve& PositionOverLifetime() const { return _positionOverLifetime; }
    void set_PositionOverLifetime(::Engine::AnimationCurve value) {
        _positionOverLifetime = std::move(value);
    }
    ::Engine::Ref<::Engine::ParticleSystem> LinkedParticleSystem() const { return _linkedParticleSystem; }
    void set_LinkedParticleSystem(::Engine::Ref<::Engine::ParticleSystem> value) {
        _linkedParticleSystem = std::move(value);
    }
    ::Engine::Ref<::Engine::ParticleSystem> TargetedParticleSystem() const { return _targetedParticleSystem; }
    void set_TargetedParticleSystem(::Engine::Ref<::Engine::ParticleSystem> value) {
        _targetedParticleSystem = std::move(value);
    }
    const TargetPositionOverride& PositionOverride() const { return _positionOverride; }
    // A present callback switches to Scripted, an absent one back to None.
    void set_PositionOverride(TargetPositionOverride value);

    bool HasValidPositionSource() const;
    ::Engine::Vector3 FinalTargetPosition() const;

    // camera A's viewport point of worldPos, turned back into a world point by camera B.
    static ::Engine::Vector3 ConvertWorldPositionBetweenCameras(::Engine::Vector3 worldPos,
                                                                const ::Engine::Camera& cameraA,
                                                                const ::Engine::Camera& cameraB);
    // Camera B's ray through that viewport point, met with the plane through
    // projectionDistanceSource that faces camera B; the ray's origin when the ray runs along the plane.
    static ::Engine::Vector3 ConvertWorldPositionBetweenCameras(::Engine::Vector3 worldPos,
                                                                const ::Engine::Camera& cameraA,
                                                                const ::Engine::Camera& cameraB,
                                                                ::Engine::Vector3 projectionDistanceSource);

    void Play();
    void Play(int count);

    void OnEnable() override;
    // The pull of one frame.
    void Apply();

private:
    void LateUpdate() override { Apply(); }
    void EnsureBuffers();

    ::Tarnwick::MVVM::Runtime::ComponentReference<::Engine::Transform> _target;
    OverrideType _positionOverrideType = OverrideType::None;
    ::Tarnwick::MVVM::Runtime::ComponentReference<::Engine::Camera> _cameraA;
    ::Tarnwick::MVVM::Runtime::ComponentReference<::Engine::Camera> _cameraB;
    bool _keepProjectionDistance = false;
    int _maxParticlesCount = 50;
    ::Engine::AnimationCurve _positionOverLifetime =
        ::Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    ::Engine::Ref<::Engine::ParticleSystem> _linkedParticleSystem;
    ::Engine::Ref<::Engine::ParticleSystem> _targetedParticleSystem;
    std::vector<::Engine::Particle> _particles;
    std::vector<::Engine::Particle> _linkedParticles;
    TargetPositionOverride _positionOverride;
};

ENGINE_ENUM(ParticlesTargetFollow::OverrideType,
            "Tarnwick.Components.Runtime.ParticlesTargetFollow+OverrideType", "Tarnwick.Components.Runtime",
            None, Scripted, CameraToCamera, CameraProjection)

}  // namespace Tarnwick::Components::Runtime
