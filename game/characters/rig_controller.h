#pragma once
// RigController: one rig (animation or physics) and its humanoid bones, found through the rig's
// animator. On the physics rig it makes the joints follow another rig (PhysicsMimic), poses bones
// directly (Mimic), tracks grounding from the bones' contacts and recomputes the rig's bounds each
// physics step.
#include <map>
#include <set>
#include <unordered_set>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/base/event.h"
#include "engine/core/math/bounds.h"
#include "engine/core/math/humanoid_bone.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "engine/physics/collision.h"
#include "game/characters/bone.h"
#include "game/characters/bone_component.h"
#include "game/characters/joint_drive_config.h"
#include "game/characters/rig_dismembering_config.h"
#include "game/characters/rig_drive_config.h"

namespace Game::Scripts::Runtime::Characters {

class RigController : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(RigController, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Characters.RigController",
                "Game.Scripts")

public:
    struct AnimatorSettings {
        ENGINE_RECORD(AnimatorSettings, void,
                      "Game.Scripts.Runtime.Characters.RigController+AnimatorSettings", "Game.Scripts")
        // Enabled flag, root motion, culling mode, in that order.
        void Apply(::Engine::Animator& animator) const;

        bool Enabled = false;
        bool ApplyRootMotion = false;
        ::Engine::AnimatorCullingMode CullingMode = ::Engine::AnimatorCullingMode::AlwaysAnimate;
    };

    struct Settings {
        ENGINE_RECORD(Settings, void, "Game.Scripts.Runtime.Characters.RigController+Settings",
                      "Game.Scripts")

        bool AttachBoneComponents = false;
        std::vector<::Engine::HumanoidBone> PhysicsMimicingIgnoreList;
        RigController::AnimatorSettings AnimatorSettings;
    };

    // The controller on rigRoot (added when there is none), given settings and initialised anew.
    static ::Engine::Ref<RigController> CreateOrGet(const ::Engine::Ref<::Engine::GameObject>& rigRoot,
                                                    const Settings& settings);

    // Rebuilds the bone maps from the animator's humanoid mapping.
    void Init();

    const ::Engine::Ref<::Engine::Animator>& Animator() const { return _animator; }
    std::vector<Bone> Bones() const;
    const Bone& Hips() const { return _hips; }
    bool HasCollision() const { return _hasCollision; }
    const ::Engine::Bounds& Bounds() const { return _bounds; }
    const std::unordered_set<::Engine::Ref<BoneComponent>>& ActiveBoneComponents() const {
        return _activeBoneComponents;
    }
    const Settings& GetSettings() const { return _settings; }

    std::vector<::Engine::Ref<::Engine::Rigidbody>> Rigidbodies() const;
    // Live colliders only.
    std::vector<::Engine::Ref<::Engine::Collider>> Colliders() const;

    bool TryGetBone(::Engine::HumanoidBone type, Bone& bone) const;
    // Still answers for a detached bone.
    bool TryGetBoneComponent(::Engine::HumanoidBone type, ::Engine::Ref<BoneComponent>& component) const;

    // Drives every jointed bone this rig shares with animationRig towards its local rotation there.
    void PhysicsMimic(const RigController& animationRig, const RigDriveConfig& config);
    // Poses this rig's bones from animationRig's local rotations and positions; with skipPhysicsBones
    // only the jointless ones.
    void Mimic(const RigController& animationRig, bool skipPhysicsBones);
    // This rig's root takes physicsRig's root world position, then its world rotation.
    void SyncToPhysics(const RigController& physicsRig);
    void SetJointDrives(const RigDriveConfig& config);
    // Every jointed bone of the map gets the config's break limits for it.
    void SetDismemberingConfig(const RigDismemberingConfig& config);
    // Destroys the joint of a random attached bone other than the hips and head; raises nothing.
    void DetachRandomBone_Button();
    // The drive goes to the slerp, angular YZ and angular X drives, in that order.
    static void SetJointDrives(::Engine::ConfigurableJoint& joint, const JointDriveConfig& config);

    // Contact handlers of the bone components: an upward contact (dot with up above 0.5) grounds
    // the rig; any ending contact clears it.
    void OnBoneCollisionStay(const ::Engine::Ref<BoneComponent>& bone, ::Engine::Collision& collision);
    void OnBoneCollisionExit(const ::Engine::Ref<BoneComponent>& bone, ::Engine::Collision& collision);
    // Detaches the bone and then the first chain below it from the rig, one event per bone, parent
    // first; a bone already detached is left alone.
    void OnBoneBreaked(const ::Engine::Ref<BoneComponent>& component, float breakForce);
    // The node that holds detached bones of every rig (made on the first break in a scene).
    static ::Engine::Ref<::Engine::Transform> DetachedBonesRoot();
    static constexpr const char* DetachedBonesRootName = "DetachedBones";

    ::Engine::EventSink<const ::Engine::Ref<BoneComponent>&, float>& BoneBreaked() { return _boneBreaked; }

    void Awake() override;

private:
    void FixedUpdate() override;
    void InitBones();
    void RecalculateBounds();

    Settings _settings;
    int _activeBonesCount = 0;
    ::Engine::Ref<::Engine::Animator> _animator;
    std::map<::Engine::HumanoidBone, Bone> _bones;
    std::set<::Engine::HumanoidBone> _mimicIgnoredBones;
    std::unordered_set<::Engine::Ref<BoneComponent>> _activeBoneComponents;
    std::map<::Engine::HumanoidBone, ::Engine::Ref<BoneComponent>> _boneComponents;
    Bone _hips;
    bool _hasCollision = false;
    ::Engine::Bounds _bounds;
    ::Engine::Event<const ::Engine::Ref<BoneComponent>&, float> _boneBreaked;
};

}  // namespace Game::Scripts::Runtime::Characters
