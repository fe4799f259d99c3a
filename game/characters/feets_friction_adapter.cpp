/*
 * Swaps the friction materials on the feet of a physics rig as the animation moves weight from one
 * leg to the other. CreateOrGet stores the settings and the rig, then Init looks up both feet and
 * keeps them with their colliders. Animation events arrive by registered message name or through
 * ReceiveAnimationEvent, and both ways end in the same two methods.
 */
#include "game/characters/feets_friction_adapter.h"

#include "engine/core/game_object.h"
#include "engine/core/send_message.h"

namespace Game::Scripts::Runtime::Characters {

void FeetsFrictionAdapter::Settings::Describe(::Engine::TypeBuilder<Settings>& t) {
    t.Field("ActiveFeetMaterial", &Settings::ActiveFeetMaterial).Public();
    t.Field("InactiveFeetMaterial", &Settings::InactiveFeetMaterial).Public();
}

void FeetsFrictionAdapter::Describe(::Engine::TypeBuilder<FeetsFrictionAdapter>& t) {
    t.Field("_settings", &FeetsFrictionAdapter::_settings).SerializeField();
}

FeetsFrictionAdapter::FeetsFrictionAdapter() {
    ::Engine::Messages::Register(*this, "SetLeftLegActive", [this] { SetLeftLegActive(); });
    ::Engine::Messages::Register(*this, "SetRightLegActive", [this] { SetRightLegActive(); });
}

::Engine::Ref<FeetsFrictionAdapter> FeetsFrictionAdapter::CreateOrGet(
    const ::Engine::Ref<::Engine::GameObject>& animatorRoot, const ::Engine::Ref<RigController>& physicsRig,
    const Settings& settings) {
    ::Engine::Ref<FeetsFrictionAdapter> adapter = animatorRoot->GetComponent<FeetsFrictionAdapter>();
    // Reusing an existing adapter keeps one per root; a repeated call just replaces its settings
    // and rig.
    if (!adapter) adapter = animatorRoot->AddComponent<FeetsFrictionAdapter>();
    adapter->_settings = settings;
    adapter->_physicsRig = physicsRig;
    // Must follow the two assignments, because Init reads the rig.
    adapter->Init();
    return adapter;
}

void FeetsFrictionAdapter::Init() {
    // Cleared first, so a missing rig or foot does not leave a foot from an earlier rig behind. No
    // material is set until the first leg event.
    _leftFoot = {};
    _rightFoot = {};
    if (!_physicsRig) return;
    Bone foot;
    if (_physicsRig->TryGetBone(::Engine::HumanoidBone::LeftFoot, foot))
        _leftFoot = foot.WithChildColliders();
    if (_physicsRig->TryGetBone(::Engine::HumanoidBone::RightFoot, foot))
        _rightFoot = foot.WithChildColliders();
}

void FeetsFrictionAdapter::SetLeftLegActive() {
    SetPhysicsMaterial(_leftFoot, _settings.ActiveFeetMaterial);
    SetPhysicsMaterial(_rightFoot, _settings.InactiveFeetMaterial);
}

void FeetsFrictionAdapter::SetRightLegActive() {
    SetPhysicsMaterial(_rightFoot, _settings.ActiveFeetMaterial);
    SetPhysicsMaterial(_leftFoot, _settings.InactiveFeetMaterial);
}

void FeetsFrictionAdapter::SetPhysicsMaterial(const Bone& bone,
                                              const ::Engine::Ref<::Engine::PhysicMaterial>& material) const {
    Bone current;
    // The rig is asked again each time, because a foot found in Init may have been detached since.
    // The looked-up bone only answers that question; the materials go to the colliders stored in
    // Init.
    if (!bone.Transform || !_physicsRig || !_physicsRig->TryGetBone(bone.BoneType, current)) return;
    for (const auto& collider : bone.Colliders)
        if (collider) collider->set_sharedMaterial(material);
}

// These names must match the ones registered in the constructor. False tells the caller that the
// event was not handled here.
bool FeetsFrictionAdapter::ReceiveAnimationEvent(const ::Engine::AnimationEvent& animationEvent) {
    if (animationEvent.functionName == "SetLeftLegActive")
        SetLeftLegActive();
    else if (animationEvent.functionName == "SetRightLegActive")
        SetRightLegActive();
    else
        return false;
    return true;
}

}  // namespace Game::Scripts::Runtime::Characters
