/*
 * Links rope load and damage to the breaking of the physics rig's joints. Init prepares the
 * configs and subscribes to damage, and LateInit subscribes to bone breaks once it has the rig.
 * From then on FixedUpdate hands the rig a config chosen by rope count, OnDamaged forces a break
 * for listed agents, and OnBoneBreaked reacts to breaks the rig reports. Without a rig the last
 * two paths do nothing.
 */
#include "game/characters/character_dismembering.h"

#include <algorithm>

#include "engine/core/base/exceptions.h"
#include "engine/core/math/random.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "game/characters/active_ragdoll.h"
#include "game/characters/animations_controller.h"
#include "game/characters/character_kinematic_ragdoll.h"
#include "game/characters/damagable_character.h"
#include "game/characters/rig_controller.h"

namespace Game::Scripts::Runtime::Characters {

using ::Engine::HumanoidBone;
using ::Engine::Ref;

void CharacterDismembering::AnimatorModifier::Describe(::Engine::TypeBuilder<AnimatorModifier>& t) {
    t.Field("AnimatorBool", &AnimatorModifier::AnimatorBool).Public();
    t.Field("BoolState", &AnimatorModifier::BoolState).Public();
    t.Field("Chain", &AnimatorModifier::Chain).Public();
    t.Field("ChainBones", &AnimatorModifier::ChainBones).Public();
}

// A referenced chain decides alone: when it lacks the bone the answer is false, even if ChainBones
// lists that bone.
bool CharacterDismembering::AnimatorModifier::Contains(HumanoidBone bone) const {
    if (Chain.Reference()) return Chain.Contains(bone);
    return std::find(ChainBones.begin(), ChainBones.end(), bone) != ChainBones.end();
}

void CharacterDismembering::AdditionalDismemberingConfig::Describe(
    ::Engine::TypeBuilder<AdditionalDismemberingConfig>& t) {
    t.Field("_types", &AdditionalDismemberingConfig::_types).SerializeField();
    t.Field("_bonesWhiteList", &AdditionalDismemberingConfig::_bonesWhiteList).SerializeField();
}

void CharacterDismembering::Describe(::Engine::TypeBuilder<CharacterDismembering>& t) {
    t.Field("_ropesCountToConfig", &CharacterDismembering::_ropesCountToConfig).SerializeField();
    t.Field("_animatorDetachModifier", &CharacterDismembering::_animatorDetachModifier).SerializeField();
    t.Field("_isDismemberingByDamage", &CharacterDismembering::_isDismemberingByDamage).SerializeField();
    t.Field("_dismemberingOnDamageCongigs", &CharacterDismembering::_dismemberingOnDamageCongigs)
        .SerializeField();
    t.Field("_dismemberingOnDamageForce", &CharacterDismembering::_dismemberingOnDamageForce)
        .SerializeField();
    t.Field("_dismemberingSound", &CharacterDismembering::_dismemberingSound).SerializeField();
}

// The position is the finite rope count: no rope takes the first entry, one rope the second, two
// or more the third. Reordering the entries changes which load each one applies to.
CharacterDismembering::CharacterDismembering()
    : _ropesCountToConfig{RigDismemberingConfig::Infinity(), RigDismemberingConfig::Default(),
                          RigDismemberingConfig::Default()} {}

void CharacterDismembering::Init() {
    _damagableCharacter = Sibling<DamagableCharacter>();
    _kinematicRagdoll = Sibling<CharacterKinematicRagdoll>();
    // Both checks throw before the handler is added, so a failed Init leaves no subscription
    // behind.
    if (_ropesCountToConfig.empty()) throw ::Engine::InvalidOperationException(NoConfigsMessage);
    const float scale = transform()->lossyScale().x;
    for (RigDismemberingConfig& config : _ropesCountToConfig) {
        // Capturing this lets the config's per-bone step ask this character about head shots and
        // ropes on the head, which the config alone knows nothing of.
        config.ProcessConfigAction = [this](const RigDismemberingConfig& c, BoneBreakConfig value,
                                            HumanoidBone bone) {
            return ProcessConfigAction(c, value, bone);
        };
        // Read once, from the world scale along x only; a later change of scale does not reach the
        // configs.
        config.multiplier = scale;
    }
    if (!_damagableCharacter)
        throw ::Engine::InvalidOperationException("CharacterDismembering needs a DamagableCharacter");
    _damagableCharacter->Damaged.Add(this, &CharacterDismembering::OnDamaged);
}

void CharacterDismembering::LateInit() {
    const Ref<ActiveRagdoll> ragdoll = Ragdoll();
    _rig = ragdoll ? ragdoll->PhysicsRig() : Ref<RigController>();
    if (_rig) _rig->BoneBreaked().Add(this, &CharacterDismembering::OnBoneBreaked);
}

// The rig reference kept since LateInit is used here, so the handler leaves the same rig it was
// added to, whatever the ragdoll returns by now. The checks cover a module whose Init or LateInit
// never got that far. Clearing _rig also makes any later FixedUpdate return at once.
void CharacterDismembering::OnDestroy() {
    if (_damagableCharacter) _damagableCharacter->Damaged.Remove(this, &CharacterDismembering::OnDamaged);
    if (_rig) _rig->BoneBreaked().Remove(this, &CharacterDismembering::OnBoneBreaked);
    _rig = {};
    CharacterModule::OnDestroy();
}

// Without a damagable character the count is 0, which selects the first config.
int CharacterDismembering::FiniteRopesCount() const {
    if (!_damagableCharacter) return 0;
    int n = 0;
    for (const Ref<Ropes::Rope>& rope : _damagableCharacter->EnumerateConnectedRopes())
        if (Ropes::IsFiniteRope(rope)) ++n;
    return n;
}

void CharacterDismembering::FixedUpdate() {
    if (!_rig || _ropesCountToConfig.empty()) return;
    // With three configs, 1 rope gives index 1 and 5 ropes give min(5, 2) = 2. The empty check
    // above must stay: size() - 1 on an empty vector would wrap to a huge index.
    const std::size_t index =
        std::min(static_cast<std::size_t>(FiniteRopesCount()), _ropesCountToConfig.size() - 1);
    _rig->SetDismemberingConfig(_ropesCountToConfig[index]);
}

// The head's own limits replace the incoming value only while head shots are enabled and a rope
// holds the head. The swap comes before the default step, so those limits go through the same
// processing as any other bone's.
BoneBreakConfig CharacterDismembering::ProcessConfigAction(const RigDismemberingConfig& config,
                                                           BoneBreakConfig value, HumanoidBone bone) const {
    if (bone == HumanoidBone::Head && _damagableCharacter && _damagableCharacter->HeadShotEnabled() &&
        _damagableCharacter->IsRopeConnectedToBone(HumanoidBone::Head))
        value = _damagableCharacter->HeadBoneBreakConfig();
    return RigDismemberingConfig::ProcessConfigActionDefualt(config, value, bone);
}

void CharacterDismembering::PlaySound() const {
    if (_dismemberingSound.Enabled && _dismemberingSound.Get()) _dismemberingSound.Get()->Invoke();
}

// The first modifier containing the bone wins, so the order of the list matters when chains
// overlap. The sound does not depend on a match or on an animator being there.
void CharacterDismembering::OnBoneBreaked(const Ref<BoneComponent>& component, float) {
    if (!component) return;
    const HumanoidBone bone = component->Bone().BoneType;
    for (const AnimatorModifier& modifier : _animatorDetachModifier) {
        if (!modifier.Contains(bone)) continue;
        const Ref<AnimationsController> animations = Animations();
        const Ref<::Engine::Animator> animator =
            animations ? animations->Animator() : Ref<::Engine::Animator>();
        if (animator) animator->SetBool(modifier.AnimatorBool, modifier.BoolState);
        break;
    }
    PlaySound();
}

void CharacterDismembering::OnDamaged(const DamageResult& result) {
    if (!_damagableCharacter || !result.Damage.Agent) return;
    // Types are compared by identity, so an agent of a class derived from a listed one does not
    // match. The first config listing the type is used and later ones are ignored.
    const ::Engine::Type* agentType = result.Damage.Agent->GetType();
    const AdditionalDismemberingConfig* entry = nullptr;
    for (const AdditionalDismemberingConfig& config : _dismemberingOnDamageCongigs) {
        for (const auto& type : config.Types())
            if (type.Get() == agentType) entry = &config;
        if (entry) break;
    }
    if (!entry || !_rig) return;
    std::vector<Ref<BoneComponent>> candidates;
    // Bones already broken or absent from the rig drop out here. A bone listed twice is entered
    // twice and so is picked twice as often.
    for (HumanoidBone bone : entry->BonesWhiteList()) {
        Ref<BoneComponent> component;
        if (_rig->TryGetBoneComponent(bone, component) && !component->Breaked())
            candidates.push_back(component);
    }
    if (candidates.empty()) return;
    // Leaving kinematic mode turns the rig's physics on, so the break and the pushes below act on
    // simulated bodies. Kinematic mode is switched on again afterwards.
    if (_kinematicRagdoll) _kinematicRagdoll->set_KinematicEnabled(false);
    // Relies on Range leaving out its upper bound: three candidates give 0, 1 or 2.
    const Ref<BoneComponent> picked =
        candidates[static_cast<std::size_t>(::Engine::Random::Range(0, static_cast<int>(candidates.size())))];
    picked->ForceBreak(0.0f);
    if (const Ref<::Engine::Rigidbody> body = picked->Bone().Rigidbody) {
        // The main push runs along the limb's own down axis, the small lift along world up.
        // VelocityChange ignores mass, so light and heavy limbs get the same change of speed.
        body->AddRelativeForce(::Engine::Vector3::down() * _dismemberingOnDamageForce,
                               ::Engine::ForceMode::VelocityChange);
        body->AddForce(::Engine::Vector3::up() * 0.5f, ::Engine::ForceMode::VelocityChange);
    }
    if (_kinematicRagdoll) _kinematicRagdoll->set_KinematicEnabled(true);
    PlaySound();
}

}  // namespace Game::Scripts::Runtime::Characters
