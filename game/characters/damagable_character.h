#pragma once
// DamagableCharacter: the character module that holds a non-player character's health and death.
// Hits without the bypass flag are refused for a short invulnerability (scaled time) after each
// accepted hit; team multipliers apply; a dead character refuses everything. Broken physics bones
// cost a share of the maximum health (the head kills when head shots are on), and after a
// configured number of new rope hits the character dies. It also keeps which ropes hang on which
// bone of its physics rig.
#include <functional>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/math/humanoid_bone.h"
#include "engine/core/ref.h"
#include "engine/haptics/haptics.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/characters/bone_component.h"
#include "game/characters/character_module.h"
#include "game/characters/damage.h"
#include "game/characters/damage_result.h"
#include "game/characters/idamagable.h"
#include "game/characters/rig_dismembering_config.h"
#include "game/characters/team.h"
#include "studio/audio/audio_event.h"
#include "studio/core/optional.h"
#include "studio/mvvm/local_property.h"
#include "studio/mvvm/value_provider.h"

namespace Game::Scripts::Runtime::Ropes {
class Rope;
struct ConnectedPoint;
}  // namespace Game::Scripts::Runtime::Ropes

namespace Game::Scripts::Runtime::Characters {

class DamagableCharacter : public CharacterModule, public IDamagable {
    ENGINE_TYPE(DamagableCharacter, CharacterModule, "Game.Scripts.Runtime.Characters.DamagableCharacter",
                "Game.Scripts")

public:
    static constexpr float InvulnerabilityDelay = 0.2f;
    static constexpr const char* NoBoneToRegisterMessage =
        "DamagableCharacter: a rope can't be registered on no bone";
    static constexpr const char* NoBoneToUnregisterMessage =
        "DamagableCharacter: a rope can't be unregistered from no bone";

    using DamageEvent = ::Engine::Event<const DamageResult&>;
    using DamageEventSink = ::Engine::EventSink<const DamageResult&>;
    using BoneDismemberingEvent = ::Engine::Event<const ::Engine::Ref<BoneComponent>&>;
    using BoneDismemberingEventSink = ::Engine::EventSink<const ::Engine::Ref<BoneComponent>&>;
    using RopeEvent = ::Engine::Event<const ::Engine::Ref<Ropes::Rope>&, const ::Engine::Ref<BoneComponent>&,
                                      const Ropes::ConnectedPoint&>;
    using StaticDeathEvent = ::Engine::Event<DamagableCharacter&, const DamageResult&>;
    using StaticDeathEventSink = ::Engine::EventSink<DamagableCharacter&, const DamageResult&>;

    void Awake() override;
    void OnDestroy() override;
    void Init() override {}
    void LateInit() override;

    // IDamagable.
    bool Dead() const override { return _dead; }
    ::Engine::Ref<Team> GetTeam() const override { return _team; }
    // The physics rig's hips body position; the module's own position without one.
    ::Engine::Vector3 GetDamagablePosition() const override;
    DamageResult TakeDamage(const Damage& damage) override;
    ::Engine::Ref<IDamagable> GetDamagable() override { return this; }

    const ::Tarnwick::MVVM::Runtime::IReadOnlyProperty<float>& Health() const { return _health; }
    ::Tarnwick::MVVM::Runtime::IReadOnlyProperty<float>& Health() { return _health; }
    float MaxHealth() const { return _maxHealthScaled; }
    float HealthNormalized() const;
    bool HeadShotEnabled() const { return _headShotEnabled; }
    // The head's break limits while a rope holds it (dismembering reads them).
    const BoneBreakConfig& HeadBoneBreakConfig() const { return _headBoneForce; }
    // True while a hit without the bypass flag would be refused.
    bool Invulnerable() const;
    float BoneBreakDamage() const { return _boneBreakDamage; }
    int HitsCount() const { return _hitsCount; }
    int ConnectedRopesCount() const { return _connectedRopesCount; }
    const std::vector<::Engine::Ref<::Engine::Material>>& GetDeadMaterials() const { return _deadMaterials; }
    // The equipment material, else the first dead material, else none.
    ::Engine::Ref<::Engine::Material> GetEquipmentMaterial() const;

    // Throw ArgumentNullException without a bone component.
    void RegisterRope(const ::Engine::Ref<Ropes::Rope>& rope,
                      const ::Engine::Ref<BoneComponent>& boneComponent, const Ropes::ConnectedPoint& point,
                      bool isNewConnection);
    void UnregisterRope(const ::Engine::Ref<Ropes::Rope>& rope,
                        const ::Engine::Ref<BoneComponent>& boneComponent,
                        const Ropes::ConnectedPoint& point);
    bool IsRopeConnectedToBone(::Engine::HumanoidBone bone) const;
    // Bone by bone in humanoid bone order, each bone's ropes in the order they came; a rope on two
    // bones is listed twice. Ropes destroyed meanwhile are left out.
    std::vector<::Engine::Ref<Ropes::Rope>> EnumerateConnectedRopes() const;
    void RegisterHit();

    DamageEvent Damaged;
    DamageEvent Died;
    BoneDismemberingEvent BoneDismembered;
    RopeEvent RopeConnected;
    RopeEvent RopeDisconnected;
    static DamageEventSink& sDamaged();
    static StaticDeathEventSink& sDied();

    // Configuration (content sets these through the described fields).
    void set_Team(::Engine::Ref<Team> value) { _team = std::move(value); }
    void set_AllBonesIgnore(bool value) { _allBonesIgnore = value; }
    void set_IgnoredBones(std::vector<::Engine::HumanoidBone> value) { _ignoredBones = std::move(value); }
    void set_BodyRenderer(::Engine::Ref<::Engine::Renderer> value) { _bodyRenderer = std::move(value); }
    void set_BonesCountMultiplier(float value) { _bonesCountMultiplier = value; }
    void set_MaxHealthAtUnitScale(float value) { _maxHealth = value; }
    void set_HeadShotEnabled(bool value) { _headShotEnabled = value; }
    void set_KillHitsCount(::Tarnwick::MVVM::Runtime::ValueProvider<int> value) {
        _killHitsCount = std::move(value);
    }
    void set_DeadMaterials(std::vector<::Engine::Ref<::Engine::Material>> value) {
        _deadMaterials = std::move(value);
    }
    void set_HeadBoneForce(BoneBreakConfig value) { _headBoneForce = value; }
    void set_DeathHaptic(::Engine::HapticTypes value) { _deathHaptic = value; }
    void set_DeathSound(
        ::Tarnwick::Core::Runtime::Optional<::Engine::Ref<::Tarnwick::Core::Runtime::Audio::AudioEvent>>
            value) {
        _deathSound = std::move(value);
    }
    void set_EquipmentMaterial(::Engine::Ref<::Engine::Material> value) {
        _equipmentMaterial = std::move(value);
    }

private:
    void OnBoneBreaked(const ::Engine::Ref<BoneComponent>& component, float breakForce);
    void HandleDeath();

    // Configured.
    ::Engine::Ref<Team> _team;
    bool _allBonesIgnore = false;
    std::vector<::Engine::HumanoidBone> _ignoredBones;
    ::Engine::Ref<::Engine::Renderer> _bodyRenderer;
    float _bonesCountMultiplier = 0.5f;
    float _maxHealth = 100.0f;
    bool _headShotEnabled = true;
    ::Tarnwick::MVVM::Runtime::ValueProvider<int> _killHitsCount{0};  // off unless configured
    std::vector<::Engine::Ref<::Engine::Material>> _deadMaterials;
    ::Engine::Ref<::Engine::Material> _equipmentMaterial;
    BoneBreakConfig _headBoneForce{0.0f, 0.0f};
    ::Engine::HapticTypes _deathHaptic = ::Engine::HapticTypes::MediumImpact;
    ::Tarnwick::Core::Runtime::Optional<::Engine::Ref<::Tarnwick::Core::Runtime::Audio::AudioEvent>>
        _deathSound;

    // Runtime.
    ::Tarnwick::MVVM::Runtime::LocalProperty<float> _health{0.0f};
    float _maxHealthScaled = 0.0f;
    double _invulnerableUntil = -1.0;  // scaled time
    bool _dead = false;
    float _boneBreakDamage = 0.0f;
    int _hitsCount = 0;
    struct BoneRopes {
        ::Engine::Ref<BoneComponent> bone;
        std::vector<::Engine::Ref<Ropes::Rope>> ropes;
    };
    // Sorted by the bone's humanoid bone.
    std::vector<BoneRopes> _ropesByBone;
    std::vector<BoneRopes>::iterator FindBone(const ::Engine::Ref<BoneComponent>& bone);
    int _connectedRopesCount = 0;
    ::Engine::Ref<RigController> _subscribedRig;
};

}  // namespace Game::Scripts::Runtime::Characters
