/*
 * Couples an animated rig and a simulated one so that each feeds the other. Awake obtains the rigs
 * and wraps them in controllers, and Init, which needs those controllers, prepares the bodies, the
 * colliders and the hips joint. From then on each physics step drives the physics rig towards the
 * animation and syncs the animation rig back to the result, while LateUpdate copies the pose
 * directly when physics is off. The alignment and physics flags choose between these paths, and
 * changing either one restores the reference pose.
 */
#include "game/characters/active_ragdoll.h"

#include <cmath>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "studio/extensions/configurable_joint_ext.h"

namespace Game::Scripts::Runtime::Characters {

using ::Engine::Ref;

void ActiveRagdoll::Describe(::Engine::TypeBuilder<ActiveRagdoll>& t) {
    t.Field("_solverSettings", &ActiveRagdoll::_solverSettings).SerializeField();
    t.Field("_animationRigPool", &ActiveRagdoll::_animationRigPool).SerializeField();
    t.Field("_animationRigSettings", &ActiveRagdoll::_animationRigSettings).SerializeField();
    t.Field("_feetsFrictionAdapterSettings", &ActiveRagdoll::_feetsFrictionAdapterSettings).SerializeField();
    t.Field("_physicsRigRoot", &ActiveRagdoll::_physicsRigRoot).SerializeField();
    t.Field("_physicsRigSettings", &ActiveRagdoll::_physicsRigSettings).SerializeField();
    t.Field("_rigDriveSettings", &ActiveRagdoll::_rigDriveSettings).SerializeField();
    t.Field("_referencePose", &ActiveRagdoll::_referencePose).SerializeField();
    t.Field("_referencePoseTime", &ActiveRagdoll::_referencePoseTime).SerializeField();
    t.Field("_groundedBalanceDrive", &ActiveRagdoll::_groundedBalanceDrive).SerializeField();
    t.Field("_animationRigRoot", &ActiveRagdoll::_animationRigRoot).SerializeField();
}

ActiveRagdoll::ActiveRagdoll() = default;

void ActiveRagdoll::Awake() {
    // A rig from the pool replaces one set by hand. If there is no pool, or it gives nothing, the
    // root already set is kept.
    if (_animationRigPool.PoolAsset()) {
        Ref<::Engine::Transform> element = _animationRigPool.Get();
        if (element) {
            _animationRigRoot = element->gameObject();
            // Remembered so that OnDestroy returns only a borrowed rig to the pool and leaves the
            // character's own alone.
            _animationRigFromPool = true;
        }
    }
    if (_animationRigRoot)
        _animationRig = RigController::CreateOrGet(_animationRigRoot, _animationRigSettings);
    if (_physicsRigRoot) _physicsRig = RigController::CreateOrGet(_physicsRigRoot, _physicsRigSettings);
    if (_animationRigRoot)
        FeetsFrictionAdapter::CreateOrGet(_animationRigRoot, _physicsRig, _feetsFrictionAdapterSettings);

    // Both hierarchies take the character's layer, whatever layers their own objects came with.
    const int layer = gameObject()->layer();
    for (const Ref<::Engine::GameObject>& root : {_animationRigRoot, _physicsRigRoot}) {
        if (!root) continue;
        for (const auto& node : root->GetComponentsInChildren<::Engine::Transform>(false))
            node->gameObject()->set_layer(layer);
    }
    // Switches off the objects that hold the renderers, not just the renderers, so the animation
    // rig supplies poses without being seen.
    if (_animationRigRoot)
        for (const auto& renderer : _animationRigRoot->GetComponentsInChildren<::Engine::Renderer>(false))
            if (renderer) renderer->gameObject()->SetActive(false);
}

// Only the hips matter here. Dropping the reference makes FixedUpdate and set_TargetRotation skip
// a joint that no longer exists.
void ActiveRagdoll::OnPhysicsBoneBreaked(const Ref<BoneComponent>& component, float) {
    if (component && component->Bone().BoneType == ::Engine::HumanoidBone::Hips) _hipsJoint = {};
}

// The flag outlasts the joint: set_PhysicsEnabled checks it and makes no new root joint once it is
// set.
void ActiveRagdoll::ReleaseRoot() {
    _rootReleased = true;
    if (_rootJoint) ::Engine::Object::DestroyImmediate(_rootJoint.Get());
    _rootJoint = {};
}

void ActiveRagdoll::OnDestroy() {
    // The controller's event must not keep a handler on a destroyed component.
    if (_physicsRig) _physicsRig->BoneBreaked().Remove(this, &ActiveRagdoll::OnPhysicsBoneBreaked);
    if (_animationRigRoot && _animationRigFromPool) _animationRigPool.Release(_animationRigRoot->transform());
    _animationRigRoot = {};
    _animationRigFromPool = false;
}

void ActiveRagdoll::Init() {
    if (!_physicsRig || !_physicsRig->Hips().Transform)
        throw ::Engine::InvalidOperationException(ActiveRagdollText::NoHips);
    // Taken before the joint is used, because set_TargetRotation expresses its target relative to
    // this starting rotation.
    _hipsStartRotation = _physicsRig->Hips().Transform->rotation();
    if (_animationRig) SetupRigidbodyProperties(*_animationRig);
    SetupRigidbodyProperties(*_physicsRig);
    SetCollidersIgnoreMatrix();
    _hipsJoint = _physicsRig->Hips().Joint;
    if (!_hipsJoint) throw ::Engine::InvalidOperationException(ActiveRagdollText::NoHipsJoint);
    // Removing first keeps a single subscription if the handler is already attached.
    _physicsRig->BoneBreaked().Remove(this, &ActiveRagdoll::OnPhysicsBoneBreaked);
    _physicsRig->BoneBreaked().Add(this, &ActiveRagdoll::OnPhysicsBoneBreaked);

    // At a scale of 2 a body of mass 3 becomes 6 and the drive multiplier becomes 2, so the motors
    // grow along with the weight they move. Only x is read, which suits a uniform scale.
    const float scale = transform()->lossyScale().x;
    for (const auto& body : _physicsRig->Rigidbodies()) body->set_mass(body->mass() * scale);
    _rigDriveSettings.multiplier = scale;
    _groundedBalanceDrive = _groundedBalanceDrive * scale;
    set_PhysicsEnabled(true);
}

void ActiveRagdoll::SetupRigidbodyProperties(const RigController& rig) const {
    for (const auto& body : rig.Rigidbodies()) _solverSettings.Apply(*body);
}

// Turns off collisions between the physics rig's own colliders, so that overlapping limbs do not
// push each other apart. Three colliders give six calls, one for each ordered pair.
void ActiveRagdoll::SetCollidersIgnoreMatrix() const {
    const std::vector<Ref<::Engine::Collider>> colliders = _physicsRig->Colliders();
    for (std::size_t i = 0; i < colliders.size(); ++i)
        for (std::size_t j = 0; j < colliders.size(); ++j)
            if (i != j) ::Engine::Physics::IgnoreCollision(colliders[i], colliders[j], true);
}

// Grounding is read first because the hips drive depends on it. The sync back to the animation rig
// comes last and runs even when alignment or physics is off.
void ActiveRagdoll::FixedUpdate() {
    if (!_physicsRig) return;
    _grounded = _physicsRig->HasCollision();
    if (_hipsJoint) {
        // In the air or with balance off the drive is zero, so nothing holds the hips upright and
        // the body can tumble.
        const JointDriveConfig hips =
            _grounded && _balanceEnabled ? _groundedBalanceDrive : JointDriveConfig::Zero();
        const ::Engine::JointDrive drive = hips.ToJointDrive();
        // A configurable joint uses either the X and YZ drives or the slerp drive, depending on
        // its rotation mode. Setting all three works for both.
        _hipsJoint->set_angularXDrive(drive);
        _hipsJoint->set_angularYZDrive(drive);
        _hipsJoint->set_slerpDrive(drive);
    }
    if (!_animationRig) return;
    if (_alignToAnimations && _physicsEnabled) _physicsRig->PhysicsMimic(*_animationRig, _rigDriveSettings);
    _animationRig->SyncToPhysics(*_physicsRig);
}

void ActiveRagdoll::LateUpdate() {
    // The counterpart of PhysicsMimic in FixedUpdate: _physicsEnabled selects one or the other, so
    // motors and direct posing never compete.
    if (_alignToAnimations && !_physicsEnabled && _physicsRig && _animationRig)
        _physicsRig->Mimic(*_animationRig, false);
}

// Without a clip or an animation root the sampling is skipped, and the physics rig takes whatever
// pose the animation rig has at that moment.
void ActiveRagdoll::RestorePhysicsRigReferencePose() {
    if (_referencePose && _animationRigRoot)
        _referencePose->SampleAnimation(*_animationRigRoot, _referencePoseTime);
    if (_physicsRig && _animationRig) _physicsRig->Mimic(*_animationRig, true);
}

void ActiveRagdoll::set_TargetRotation(::Engine::Quaternion rotation) {
    // fmod keeps the sign, so -450 becomes -90 and then 270, while 450 becomes 90. Pitch and roll
    // are dropped.
    float yaw = std::fmod(rotation.eulerAngles().y, 360.0f);
    if (yaw < 0.0f) yaw += 360.0f;
    _targetRotation = ::Engine::Quaternion::Euler(0.0f, yaw, 0.0f);
    // The yaw is stored even without a hips joint, so TargetRotation still reports it after the
    // hips have broken.
    if (_hipsJoint)
        ::Tarnwick::Core::Runtime::ConfigurableJointExt::SetTargetRotation(*_hipsJoint, _targetRotation,
                                                                           _hipsStartRotation);
}

void ActiveRagdoll::set_AlignToAnimations(bool value) {
    if (value == _alignToAnimations) return;
    _alignToAnimations = value;
    // FixedUpdate stops calling PhysicsMimic once alignment is off, so the drives are zeroed here
    // or the joints would go on pulling with their last ones. Turning it on again lets the next
    // physics step set them.
    if (!value && _physicsRig) _physicsRig->SetJointDrives(RigDriveConfig::Zero());
    RestorePhysicsRigReferencePose();
}

// Setting the current value does nothing, so the velocities and the root joint are touched only on
// a real change.
void ActiveRagdoll::set_PhysicsEnabled(bool value) {
    if (value == _physicsEnabled) return;
    _physicsEnabled = value;
    if (!_physicsRig) return;
    const auto bodies = _physicsRig->Rigidbodies();
    for (const auto& body : bodies) body->set_isKinematic(!value);
    if (value) {
        // The bodies start from rest, without any motion left over from the time they were
        // kinematic.
        for (const auto& body : bodies) {
            body->set_velocity({});
            body->set_angularVelocity({});
        }
        // The old joint goes before a new one is added, so the character object is never tied to
        // the hips twice.
        if (_rootJoint) ::Engine::Object::DestroyImmediate(_rootJoint.Get());
        _rootJoint = {};
        if (!_rootReleased) {
            _rootJoint = gameObject()->AddComponent<::Engine::FixedJoint>();
            _rootJoint->set_connectedBody(_physicsRig->Hips().Rigidbody);
        }
    } else if (_rootJoint) {
        ::Engine::Object::Destroy(_rootJoint.Get());
        _rootJoint = {};
    }
    RestorePhysicsRigReferencePose();
}

}  // namespace Game::Scripts::Runtime::Characters
