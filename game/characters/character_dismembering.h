#pragma once
// CharacterDismembering: decides when limbs come off. Each physics step the joints' break limits
// follow the number of finite ropes on the character (one config per count, the last for more);
// hits by listed agent kinds cut a random listed bone off at once and fling it. Each detachment
// may set an animator flag and plays a sound.
#include <string>
#include <vector>

#include "engine/core/math/humanoid_bone.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "game/characters/character_module.h"
#include "game/characters/rig_dismembering_config.h"
#include "studio/audio/audio_event.h"
#include "studio/core/optional.h"
#include "studio/core/serializable_type.h"
#include "studio/mvvm/collection_property.h"

namespace Game::Scripts::Runtime::Characters {

class BoneComponent;
class DamagableCharacter;
class CharacterKinematicRagdoll;
struct DamageResult;

class CharacterDismembering : public CharacterModule {
    ENGINE_TYPE(CharacterDismembering, CharacterModule,
                "Game.Scripts.Runtime.Characters.CharacterDismembering", "Game.Scripts")

public:
    static constexpr const char* NoConfigsMessage =
        "CharacterDismembering needs at least one rope count config";

    struct AnimatorModifier {
        ENGINE_RECORD(AnimatorModifier, void,
                      "Game.Scripts.Runtime.Characters.CharacterDismembering+AnimatorModifier",
                      "Game.Scripts")
        std::string AnimatorBool;
        bool BoolState = false;
        ::Tarnwick::MVVM::Runtime::CollectionProperty<::Engine::HumanoidBone> Chain;
        // Bones named directly (used when no chain member is referenced).
        std::vector<::Engine::HumanoidBone> ChainBones;
        bool Contains(::Engine::HumanoidBone bone) const;
    };

    struct AdditionalDismemberingConfig {
        ENGINE_RECORD(AdditionalDismemberingConfig, void,
                      "Game.Scripts.Runtime.Characters.CharacterDismembering+AdditionalDismemberingConfig",
                      "Game.Scripts")
        const std::vector<::Tarnwick::Core::Runtime::SerializableType>& Types() const { return _types; }
        const std::vector<::Engine::HumanoidBone>& BonesWhiteList() const { return _bonesWhiteList; }
        std::vector<::Tarnwick::Core::Runtime::SerializableType> _types;
        std::vector<::Engine::HumanoidBone> _bonesWhiteList;
    };

    CharacterDismembering();
    void Init() override;
    void LateInit() override;
    void OnDestroy() override;

    BoneBreakConfig ProcessConfigAction(const RigDismemberingConfig& config, BoneBreakConfig value,
                                        ::Engine::HumanoidBone bone) const;
    // The finite ropes on the character, a rope on two bones counted twice.
    int FiniteRopesCount() const;

    std::vector<RigDismemberingConfig>& RopesCountToConfig() { return _ropesCountToConfig; }
    void set_AnimatorDetachModifier(std::vector<AnimatorModifier> value) {
        _animatorDetachModifier = std::move(value);
    }
    void set_DismemberingOnDamageConfigs(std::vector<AdditionalDismemberingConfig> value) {
        _dismemberingOnDamageCongigs = std::move(value);
    }
    void set_DismemberingSound(
        ::Tarnwick::Core::Runtime::Optional<::Engine::Ref<::Tarnwick::Core::Runtime::Audio::AudioEvent>>
            value) {
        _dismemberingSound = std::move(value);
    }

private:
    void FixedUpdate() override;
    void OnDamaged(const DamageResult& result);
    void OnBoneBreaked(const ::Engine::Ref<BoneComponent>& component, float breakForce);
    void PlaySound() const;

    std::vector<RigDismemberingConfig> _ropesCountToConfig;
    std::vector<AnimatorModifier> _animatorDetachModifier;
    bool _isDismemberingByDamage = false;
    std::vector<AdditionalDismemberingConfig> _dismemberingOnDamageCongigs;
    float _dismemberingOnDamageForce = 10.0f;
    ::Tarnwick::Core::Runtime::Optional<::Engine::Ref<::Tarnwick::Core::Runtime::Audio::AudioEvent>>
        _dismemberingSound;

    ::Engine::Ref<DamagableCharacter> _damagableCharacter;
    ::Engine::Ref<CharacterKinematicRagdoll> _kinematicRagdoll;
    ::Engine::Ref<class RigController> _rig;
};

}  // namespace Game::Scripts::Runtime::Characters
