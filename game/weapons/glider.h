#pragma once
// Glider: an airborne mount that swings between _pointA and _pointB on a sine curve while its body
// is kinematic. Its speed grows while active and dies away while paused (within 0.._maxAcceleration);
// it leans into its motion and turns its inner model to TargetYRotation. A rope joining two shot
// points raises RopeConntected (the rider then drops); BecameNonKinematic hands it to physics.
#include <memory>

#include "engine/core/base/event.h"
#include "engine/core/math/animation_curve.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "game/rope-agents/rope_agent.h"
#include "game/rope/rope_connection.h"

namespace Game::Scripts::Runtime::Weapons {

class Glider : public ::Engine::ScriptBehaviour, public Ropes::IRopeAgent, public Ropes::IRopeAgentProvider {
    ENGINE_TYPE(Glider, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Characters.Glider", "Game.Scripts")

public:
    Ropes::ConnectionConfig ConnectionConfig() const override { return _connectionConfig; }
    void RegisterRope(const ::Engine::Ref<Ropes::Rope>& rope,
                      const std::shared_ptr<Ropes::RopeConnection>& connection,
                      const Ropes::ConnectedPoint& point, bool isNewConnection) override;
    void UnregisterRope(const ::Engine::Ref<Ropes::Rope>&, const std::shared_ptr<Ropes::RopeConnection>&,
                        const Ropes::ConnectedPoint&) override {}
    ::Engine::Ref<Ropes::IRopeAgent> GetRopetAgent() override { return this; }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // Section actor callbacks.
    void OnActorActivated() { Paused = false; }
    void OnActorDeactivated() { Paused = true; }

    void MountCharacter(const ::Engine::Ref<::Engine::Transform>& character);
    void BecameNonKinematic();
    float Speed() const { return _speed; }

    void set_Path(::Engine::Ref<::Engine::Transform> a, ::Engine::Ref<::Engine::Transform> b) {
        _pointA = std::move(a);
        _pointB = std::move(b);
    }

    float TargetYRotation = 0.0f;
    bool Paused = true;
    ::Engine::OwnedEvent<Glider, const std::shared_ptr<Ropes::RopeConnection>&> RopeConntected;

private:
    void Float(::Engine::Vector3 position, float delta);
    ::Engine::Vector3 PathPoint(float t) const;
    float PathLength() const;

    ::Engine::Ref<::Engine::Transform> _characterMountPoint;
    float _accelerationGrowRate = 5.0f;
    float _accelerationDecreaseRate = 10.0f;
    float _maxAcceleration = 5.0f;
    Ropes::ConnectionConfig _connectionConfig{false, 0.5f};
    ::Engine::AnimationCurve _moveSpeedCurve = ::Engine::AnimationCurve::Constant(0, 1, 1);
    float _startPositionOnPath = 0.5f;
    float _tiltAngleGrowRate = 2.0f;
    float _tiltAngleDecreaceRate = 6.0f;
    ::Engine::Ref<::Engine::Transform> _yRotationModel;
    ::Engine::Ref<::Engine::Transform> _pointA;
    ::Engine::Ref<::Engine::Transform> _pointB;

    float _distanceOnPath = 0.0f;
    ::Engine::Ref<::Engine::Rigidbody> _rigidbody;
    float _speed = 0.0f;
    ::Engine::Vector3 _lastPosition;
    ::Engine::Vector3 _tilt;
};

}  // namespace Game::Scripts::Runtime::Weapons
