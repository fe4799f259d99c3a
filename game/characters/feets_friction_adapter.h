#pragma once
// FeetsFrictionAdapter: switches the friction materials of the physics rig's feet. Animation events
// of the animation rig's clips call SetLeftLegActive / SetRightLegActive by name: the foot of the
// active leg gets ActiveFeetMaterial, the other InactiveFeetMaterial. A foot detached since is skipped.
#include "engine/animation/animation_clip.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "engine/physics/physic_material.h"
#include "game/characters/bone.h"
#include "game/characters/rig_controller.h"

namespace Game::Scripts::Runtime::Characters {

class FeetsFrictionAdapter : public ::Engine::ScriptBehaviour, public ::Engine::IAnimationEventReceiver {
    ENGINE_TYPE(FeetsFrictionAdapter, ::Engine::ScriptBehaviour,
                "Game.Scripts.Runtime.Characters.FeetsFrictionAdapter", "Game.Scripts")

public:
    struct Settings {
        ENGINE_RECORD(Settings, void, "Game.Scripts.Runtime.Characters.FeetsFrictionAdapter+Settings",
                      "Game.Scripts")

        ::Engine::Ref<::Engine::PhysicMaterial> ActiveFeetMaterial;
        ::Engine::Ref<::Engine::PhysicMaterial> InactiveFeetMaterial;
    };

    // The adapter on animatorRoot (added when there is none), given the rig and settings, initialised.
    static ::Engine::Ref<FeetsFrictionAdapter> CreateOrGet(
        const ::Engine::Ref<::Engine::GameObject>& animatorRoot,
        const ::Engine::Ref<RigController>& physicsRig, const Settings& settings);

    // Takes both feet from the physics rig, each with its child colliders.
    void Init();
    void SetLeftLegActive();
    void SetRightLegActive();
    // "SetLeftLegActive" and "SetRightLegActive" from the clips.
    bool ReceiveAnimationEvent(const ::Engine::AnimationEvent& animationEvent) override;

    // Registers the two message names that animation events use.
    FeetsFrictionAdapter();

private:
    void SetPhysicsMaterial(const Bone& bone, const ::Engine::Ref<::Engine::PhysicMaterial>& material) const;

    Settings _settings;
    ::Engine::Ref<RigController> _physicsRig;
    Bone _leftFoot;
    Bone _rightFoot;
};

}  // namespace Game::Scripts::Runtime::Characters
