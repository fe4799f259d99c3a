/*
 * Maps an animator's humanoid bones to transforms, bodies, joints and colliders, and updates that
 * map as bones break off. CreateOrGet stores the settings and runs Init, which has to happen
 * before the drive, mimic and lookup calls have bones to work on. An animation rig is the source
 * for PhysicsMimic, which steers joints, and for Mimic, which copies local poses. Events from the
 * bone components feed the grounded flag and OnBoneBreaked, which takes a bone out of the map and
 * parks it under a root shared by the rigs.
 */
#include "game/characters/rig_controller.h"

#include <limits>

#include "engine/core/base/statics.h"
#include "engine/core/game_object.h"
#include "engine/core/math/random.h"
#include "engine/core/math/vector3.h"
#include "engine/core/transform.h"
#include "engine/scenes/scene_manager.h"
#include "studio/extensions/configurable_joint_ext.h"

namespace Game::Scripts::Runtime::Characters {

using ::Engine::HumanoidBone;
using ::Engine::Ref;

namespace {
// Shared by every rig: the node that holds detached bones and the list for the descendant search.
struct DetachedBones {
    Ref<::Engine::Transform> root;
    // Scratch list, cleared and refilled at each use; its contents mean nothing between calls.
    std::vector<Ref<BoneComponent>> components;
};
}  // namespace

void RigController::AnimatorSettings::Describe(::Engine::TypeBuilder<AnimatorSettings>& t) {
    t.Field("Enabled", &AnimatorSettings::Enabled).Public();
    t.Field("ApplyRootMotion", &AnimatorSettings::ApplyRootMotion).Public();
    t.Field("CullingMode", &AnimatorSettings::CullingMode).Public();
}

void RigController::Settings::Describe(::Engine::TypeBuilder<Settings>& t) {
    t.Field("AttachBoneComponents", &Settings::AttachBoneComponents).Public();
    t.Field("PhysicsMimicingIgnoreList", &Settings::PhysicsMimicingIgnoreList).Public();
    t.Field("AnimatorSettings", &Settings::AnimatorSettings).Public();
}

void RigController::Describe(::Engine::TypeBuilder<RigController>& t) {
    t.Field("_settings", &RigController::_settings).SerializeField();
    t.Field("_activeBonesCount", &RigController::_activeBonesCount).SerializeField();
}

void RigController::AnimatorSettings::Apply(::Engine::Animator& animator) const {
    animator.set_enabled(Enabled);
    animator.set_applyRootMotion(ApplyRootMotion);
    animator.set_cullingMode(CullingMode);
}

// Calling this again on the same root keeps the controller but replaces its settings and rebuilds
// its bones, which is how a pooled rig gets reused. rigRoot must not be null.
Ref<RigController> RigController::CreateOrGet(const Ref<::Engine::GameObject>& rigRoot,
                                              const Settings& settings) {
    Ref<RigController> controller = rigRoot->GetComponent<RigController>();
    if (!controller) controller = rigRoot->AddComponent<RigController>();
    controller->_settings = settings;
    controller->Init();
    return controller;
}

void RigController::Awake() {
    if (!_animator) _animator = GetComponentInChildren<::Engine::Animator>(false);
}

void RigController::Init() {
    // Looked up here as well, because Init can be called before Awake has run, for instance on an
    // inactive object.
    if (!_animator) _animator = GetComponentInChildren<::Engine::Animator>(false);
    _mimicIgnoredBones = std::set<HumanoidBone>(_settings.PhysicsMimicingIgnoreList.begin(),
                                                _settings.PhysicsMimicingIgnoreList.end());
    // Components of an earlier initialisation stop reporting to this rig.
    for (const auto& [type, component] : _boneComponents) {
        // The component may have been destroyed since the last Init.
        if (!component) continue;
        component->BoneBreaked().Remove(this, &RigController::OnBoneBreaked);
        component->CollisionStay().Remove(this, &RigController::OnBoneCollisionStay);
        component->CollisionExit().Remove(this, &RigController::OnBoneCollisionExit);
    }
    _activeBoneComponents.clear();
    if (_animator) _settings.AnimatorSettings.Apply(*_animator);
    _bones.clear();
    _boneComponents.clear();
    InitBones();
}

// Fills the maps from the animator, and expects Init to have emptied them. Without an animator the
// loop does not run, which leaves no bones, a count of 0 and an empty hips.
void RigController::InitBones() {
    for (int i = 0; i < ::Engine::HumanoidBoneCount && _animator; ++i) {
        const auto type = static_cast<HumanoidBone>(i);
        Ref<::Engine::Transform> node = _animator->GetBoneTransform(type);
        if (!node) continue;
        Bone bone(node, type);
        // For the head, lower legs and lower arms the colliders further down the hierarchy are
        // taken in too, so that shapes below them belong to a bone.
        if (type == HumanoidBone::Head || type == HumanoidBone::LeftLowerLeg ||
            type == HumanoidBone::RightLowerLeg || type == HumanoidBone::LeftLowerArm ||
            type == HumanoidBone::RightLowerArm)
            bone = bone.WithChildColliders();
        _bones[type] = bone;
        // A bone without a rigidbody still gets its entry in _bones, but no component, so it sends
        // no events and is not counted.
        if (_settings.AttachBoneComponents && bone.Rigidbody) {
            Ref<BoneComponent> component = BoneComponent::AttachToBone(this, bone);
            component->BoneBreaked().Add(this, &RigController::OnBoneBreaked);
            component->CollisionStay().Add(this, &RigController::OnBoneCollisionStay);
            component->CollisionExit().Add(this, &RigController::OnBoneCollisionExit);
            _activeBoneComponents.insert(component);
            _boneComponents[type] = component;
        }
    }
    _activeBonesCount = static_cast<int>(_boneComponents.size());
    auto hips = _bones.find(HumanoidBone::Hips);
    // A copy, so the hips can still be read after OnBoneBreaked has erased its entry from _bones.
    _hips = hips != _bones.end() ? hips->second : Bone();
}

std::vector<Bone> RigController::Bones() const {
    std::vector<Bone> out;
    out.reserve(_bones.size());
    for (const auto& [type, bone] : _bones) out.push_back(bone);
    return out;
}

std::vector<Ref<::Engine::Rigidbody>> RigController::Rigidbodies() const {
    std::vector<Ref<::Engine::Rigidbody>> out;
    for (const auto& [type, bone] : _bones)
        if (bone.Rigidbody) out.push_back(bone.Rigidbody);
    return out;
}

std::vector<Ref<::Engine::Collider>> RigController::Colliders() const {
    std::vector<Ref<::Engine::Collider>> out;
    // Colliders destroyed since Init are left out.
    for (const auto& [type, bone] : _bones)
        for (const auto& collider : bone.Colliders)
            if (collider) out.push_back(collider);
    return out;
}

bool RigController::TryGetBone(HumanoidBone type, Bone& bone) const {
    auto it = _bones.find(type);
    if (it == _bones.end()) {
        // The output is reset on failure, so the caller does not keep a bone from an earlier
        // lookup.
        bone = Bone();
        return false;
    }
    bone = it->second;
    return true;
}

// Broken bones are still found here, because OnBoneBreaked leaves _boneComponents alone, while
// TryGetBone no longer knows them. A destroyed component counts as not found.
bool RigController::TryGetBoneComponent(HumanoidBone type, Ref<BoneComponent>& component) const {
    auto it = _boneComponents.find(type);
    component = it != _boneComponents.end() ? it->second : Ref<BoneComponent>();
    return static_cast<bool>(component);
}

// The same drive goes to slerp, X and YZ, so the strength does not depend on which of them the
// joint uses.
void RigController::SetJointDrives(::Engine::ConfigurableJoint& joint, const JointDriveConfig& config) {
    const ::Engine::JointDrive drive = config.ToJointDrive();
    joint.set_slerpDrive(drive);
    joint.set_angularYZDrive(drive);
    joint.set_angularXDrive(drive);
}

// Bones that have broken off are no longer in _bones and keep the drives they had.
void RigController::SetJointDrives(const RigDriveConfig& config) {
    for (const auto& [type, bone] : _bones)
        if (bone.Joint) SetJointDrives(*bone.Joint, config.GetConfigForBone(bone.BoneType));
}

void RigController::SetDismemberingConfig(const RigDismemberingConfig& config) {
    for (const auto& [type, bone] : _bones)
        if (bone.Joint) config.GetConfigForBone(bone.BoneType).Apply(*bone.Joint);
}

void RigController::DetachRandomBone_Button() {
    std::vector<Ref<BoneComponent>> candidates;
    for (const auto& component : _activeBoneComponents) {
        if (!component) continue;
        const HumanoidBone type = component->Bone().BoneType;
        // The hips and the head are not offered for detaching.
        if (type != HumanoidBone::Hips && type != HumanoidBone::Head) candidates.push_back(component);
    }
    if (candidates.empty()) return;
    // The upper bound is exclusive: with 3 candidates the index is 0, 1 or 2. The empty case has
    // returned above.
    const Ref<BoneComponent> picked =
        candidates[static_cast<std::size_t>(::Engine::Random::Range(0, static_cast<int>(candidates.size())))];
    // Destroys the joint and nothing else; the bone lists are not touched here.
    if (picked->Bone().Joint) ::Engine::Object::Destroy(picked->Bone().Joint.Get());
}

// Steers the joints towards the animation's local rotations and leaves the movement to the
// physics. Bones on the ignore list, without a joint, or present in just one of the rigs are
// passed over.
void RigController::PhysicsMimic(const RigController& animationRig, const RigDriveConfig& config) {
    for (const auto& [type, animationBone] : animationRig._bones) {
        auto it = _bones.find(type);
        if (it == _bones.end()) continue;
        const Bone& physicsBone = it->second;
        if (!physicsBone.Joint || _mimicIgnoredBones.count(type) != 0 || !animationBone.Transform) continue;
        // The target is set against the rotation the bone started with, so InitialRotation has to
        // go along with the animated one.
        SetJointDrives(*physicsBone.Joint, config.GetConfigForBone(physicsBone.BoneType));
        ::Tarnwick::Core::Runtime::ConfigurableJointExt::SetTargetRotationLocal(
            *physicsBone.Joint, animationBone.Transform->localRotation(), physicsBone.InitialRotation);
    }
}

// Writes the local pose straight into the transforms. With skipPhysicsBones set, jointed bones are
// left to the physics, which would otherwise be overridden.
void RigController::Mimic(const RigController& animationRig, bool skipPhysicsBones) {
    for (const auto& [type, animationBone] : animationRig._bones) {
        auto it = _bones.find(type);
        if (it == _bones.end()) continue;
        const Bone& physicsBone = it->second;
        if (skipPhysicsBones && physicsBone.Joint) continue;
        if (!physicsBone.Transform || !animationBone.Transform) continue;
        physicsBone.Transform->set_localRotation(animationBone.Transform->localRotation());
        physicsBone.Transform->set_localPosition(animationBone.Transform->localPosition());
    }
}

// Moves this rig's root onto the physics rig's root; scale and the bones' local poses stay as they
// are.
void RigController::SyncToPhysics(const RigController& physicsRig) {
    transform()->set_position(physicsRig.transform()->position());
    transform()->set_rotation(physicsRig.transform()->rotation());
}

void RigController::OnBoneCollisionStay(const Ref<BoneComponent>&, ::Engine::Collision& collision) {
    if (collision.contactCount() == 0) return;
    const ::Engine::ContactPoint contact = collision.GetContact(0);
    // Both vectors have unit length, so the dot product is the cosine of the tilt: the first
    // contact must lie less than 60 degrees from flat. A normal of (0.6, 0.8, 0) gives 0.8 and
    // grounds the rig.
    if (::Engine::Vector3::Dot(::Engine::Vector3::up(), contact.normal) > 0.5f) _hasCollision = true;
}

void RigController::OnBoneCollisionExit(const Ref<BoneComponent>&, ::Engine::Collision&) {
    // If another bone still rests on the ground, its next stay event sets the flag again.
    _hasCollision = false;
}

void RigController::OnBoneBreaked(const Ref<BoneComponent>& component, float breakForce) {
    const auto active = _activeBoneComponents.find(component);
    // A bone that was already handled is no longer in the active set, so a second report stops
    // here and the count drops once per bone.
    if (!component || active == _activeBoneComponents.end()) return;
    _activeBoneComponents.erase(active);
    --_activeBonesCount;
    component->BoneBreaked().Remove(this, &RigController::OnBoneBreaked);
    component->CollisionStay().Remove(this, &RigController::OnBoneCollisionStay);
    component->CollisionExit().Remove(this, &RigController::OnBoneCollisionExit);
    const HumanoidBone type = component->Bone().BoneType;
    // From now on the drive and mimic calls no longer reach this bone.
    _bones.erase(type);
    // The hips stays readable, but its joint is no longer the rig's to drive.
    if (type == HumanoidBone::Hips) _hips.Joint = {};

    DetachedBones& shared = ::Engine::Statics::Instance<DetachedBones>();
    // The holder is made at the first break and put in the breaking rig's scene; if it has been
    // destroyed since, a new one is made.
    if (!shared.root) {
        Ref<::Engine::GameObject> holder = ::Engine::GameObject::Create(DetachedBonesRootName);
        ::Engine::SceneManager::MoveGameObjectToScene(holder, gameObject()->scene());
        shared.root = holder->transform();
    }
    // Passing true keeps the world pose, so the bone does not jump when it changes parent.
    component->transform()->SetParent(shared.root, true);
    component->set_IsChanBroken(true);
    // Raised after the bookkeeping, so listeners see the bone already detached, flagged and out of
    // the count.
    _boneBreaked.Raise(component, breakForce);

    shared.components.clear();
    component->GetComponentsInChildren<BoneComponent>(false, shared.components);
    for (const Ref<BoneComponent>& next : shared.components) {
        // The search can return the starting component itself.
        if (next == component) continue;
        // This bone comes off because of the one above it, not through a measured force, and is
        // reported with infinity.
        OnBoneBreaked(next, std::numeric_limits<float>::infinity());
        break;
    }
}

// Empty until a bone of some rig has broken off.
Ref<::Engine::Transform> RigController::DetachedBonesRoot() {
    return ::Engine::Statics::Instance<DetachedBones>().root;
}

void RigController::FixedUpdate() {
    RecalculateBounds();
}

// Starts from the stored hips, so the box still includes it after it has broken off, then grows by
// the bones that are still active.
void RigController::RecalculateBounds() {
    ::Engine::Bounds box = _hips.GetBounds();
    for (const auto& component : _activeBoneComponents) {
        // A bone without colliders has no extent to add.
        if (!component || component->Bone().Colliders.empty()) continue;
        box.Encapsulate(component->Bone().GetBounds());
    }
    _bounds = box;
}

}  // namespace Game::Scripts::Runtime::Characters
