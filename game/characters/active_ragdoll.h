#pragma once
// ActiveRagdoll: the character module that owns an animation rig (taken from a pool, never drawn)
// and a physics rig whose joints follow it through their motors each physics step. The hips joint
// (configured in world space) holds the body upright towards TargetRotation while the rig is
// grounded and balancing. At initialisation masses, the rig drive multiplier and the balance drive
// scale with the x component of the character's world scale.
#include "engine/animation/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/fixed_joint.h"
#include "game/characters/character_module.h"
#include "game/characters/feets_friction_adapter.h"
#include "game/characters/joint_drive_config.h"
#include "game/characters/rig_controller.h"
#include "game/characters/rig_drive_config.h"
#include "game/characters/solver_settings.h"
#include "studio/pooling/pool_object_reference.h"

namespace Game::Scripts::Runtime::Characters {

namespace ActiveRagdollText {
inline constexpr const char* NoHipsJoint = "ActiveRagdoll: the physics rig's hips has no configurable joint.";
inline constexpr const char* NoHips = "ActiveRagdoll: the physics rig has no hips bone.";
}  // namespace ActiveRagdollText

class ActiveRagdoll : public CharacterModule {
    ENGINE_TYPE(ActiveRagdoll, CharacterModule, "Game.Scripts.Runtime.Characters.ActiveRagdoll",
                "Game.Scripts")

public:
    ActiveRagdoll();

    const ::Engine::Ref<RigController>& AnimationRig() const { return _animationRig; }
    const ::Engine::Ref<RigController>& PhysicsRig() const { return _physicsRig; }

    // Yaw only; all zeros until first set.
    ::Engine::Quaternion TargetRotation() const { return _targetRotation; }
    void set_TargetRotation(::Engine::Quaternion rotation);
    bool BalanceEnabled() const { return _balanceEnabled; }
    void set_BalanceEnabled(bool value) { _balanceEnabled = value; }
    // The physics rig's grounding, taken each physics step.
    bool Grounded() const { return _grounded; }
    bool AlignToAnimations() const { return _alignToAnimations; }
    void set_AlignToAnimations(bool value);
    bool PhysicsEnabled() const { return _physicsEnabled; }
    void set_PhysicsEnabled(bool value);
    // The fixed joint that carries the character object along with the hips, or nothing.
    const ::Engine::Ref<::Engine::FixedJoint>& RootJoint() const { return _rootJoint; }

    void Init() override;
    // Lets the character object go for good: the root joint is removed now and never made again
    // (death does this).
    void ReleaseRoot();
    bool RootReleased() const { return _rootReleased; }
    // Samples the reference pose clip at its time onto the animation rig, then poses the physics
    // rig's jointless bones from it.
    void RestorePhysicsRigReferencePose();

    // Designer values; set before the component wakes.
    SolverSettings& solverSettings() { return _solverSettings; }
    ::Tarnwick::Pooling::Runtime::PoolObjectReference<::Engine::Transform>& animationRigPool() {
        return _animationRigPool;
    }
    RigController::Settings& animationRigSettings() { return _animationRigSettings; }
    RigController::Settings& physicsRigSettings() { return _physicsRigSettings; }
    FeetsFrictionAdapter::Settings& feetsFrictionAdapterSettings() { return _feetsFrictionAdapterSettings; }
    void set_physicsRigRoot(::Engine::Ref<::Engine::GameObject> root) { _physicsRigRoot = std::move(root); }
    // Used when no pool is set: the character brings its own animation rig.
    void set_animationRigRoot(::Engine::Ref<::Engine::GameObject> root) {
        _animationRigRoot = std::move(root);
    }
    const ::Engine::Ref<::Engine::GameObject>& animationRigRoot() const { return _animationRigRoot; }
    RigDriveConfig& rigDriveSettings() { return _rigDriveSettings; }
    JointDriveConfig& groundedBalanceDrive() { return _groundedBalanceDrive; }
    void set_referencePose(::Engine::Ref<::Engine::AnimationClip> clip, float time) {
        _referencePose = std::move(clip);
        _referencePoseTime = time;
    }

    void Awake() override;
    void OnDestroy() override;

private:
    void FixedUpdate() override;
    void LateUpdate() override;
    void SetupRigidbodyProperties(const RigController& rig) const;
    void SetCollidersIgnoreMatrix() const;
    void OnPhysicsBoneBreaked(const ::Engine::Ref<BoneComponent>& component, float breakForce);

    SolverSettings _solverSettings = SolverSettings::Default();
    ::Tarnwick::Pooling::Runtime::PoolObjectReference<::Engine::Transform> _animationRigPool;
    RigController::Settings _animationRigSettings;
    FeetsFrictionAdapter::Settings _feetsFrictionAdapterSettings;
    ::Engine::Ref<::Engine::GameObject> _physicsRigRoot;
    RigController::Settings _physicsRigSettings;
    RigDriveConfig _rigDriveSettings = RigDriveConfig::Default();
    ::Engine::Ref<::Engine::AnimationClip> _referencePose;
    float _referencePoseTime = 1.0f;
    JointDriveConfig _groundedBalanceDrive = JointDriveConfig::Default();

    ::Engine::Ref<::Engine::GameObject> _animationRigRoot;
    bool _animationRigFromPool = false;
    ::Engine::Quaternion _targetRotation{0.0f, 0.0f, 0.0f, 0.0f};
    ::Engine::Ref<::Engine::ConfigurableJoint> _hipsJoint;
    ::Engine::Quaternion _hipsStartRotation;
    bool _alignToAnimations = true;
    bool _physicsEnabled = true;
    ::Engine::Ref<::Engine::FixedJoint> _rootJoint;
    ::Engine::Ref<RigController> _animationRig;
    ::Engine::Ref<RigController> _physicsRig;
    bool _balanceEnabled = true;
    bool _grounded = false;
    bool _rootReleased = false;
};

}  // namespace Game::Scripts::Runtime::Characters
