#pragma once
// Weapon parts and the mounting of weapons on hand rigs.
//   TransformAdapter: nudges its nodes by an adjustment's offsets; shifts add to the current values.
//   GunHolder: marks a hand-rig bone that weapon parts mount on; CollectHolders maps active holders
//   under a root by bone (the first of a bone wins, the repeat is logged).
//   WeaponAnimationEvents: the hand animator's events, relayed as Shooted and RecoilEnded.
//   WeaponItemComponent: a spawned weapon, remembering who holds it (its damage's dealer).
#include <map>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/math/humanoid_bone.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/transform.h"
#include "game/characters/colliders_ignore_group.h"
#include "game/characters/idamagable.h"
#include "game/items/items.h"

namespace Game::Scripts::Runtime::Weapons {

class TransformAdapter : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(TransformAdapter, ::Engine::ScriptBehaviour,
                "Game.Scripts.Runtime.Characters.TransformAdapter", "Game.Scripts")

public:
    void Adapt(const Items::TransformAdaptableData& data);
    void ShiftPosition(::Engine::Vector3 offset);
    void ShiftRotation(::Engine::Vector3 angleOffset);
    void ShiftScale(::Engine::Vector3 offset);
    void set_ChangeObjects(std::vector<::Engine::Ref<::Engine::Transform>> nodes) {
        _changeObjects = std::move(nodes);
    }

private:
    std::vector<::Engine::Ref<::Engine::Transform>> _changeObjects;
};

class GunHolder : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(GunHolder, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Weapons.GunHolder",
                "Game.Scripts")

public:
    static constexpr const char* DuplicateFormat = "Gun holder for bone {0} is already registered";

    ::Engine::HumanoidBone Bone() const { return _bone; }
    void set_Bone(::Engine::HumanoidBone bone) { _bone = bone; }
    static std::map<::Engine::HumanoidBone, ::Engine::Ref<GunHolder>> CollectHolders(
        const ::Engine::Component& root);

private:
    ::Engine::HumanoidBone _bone = ::Engine::HumanoidBone::RightHand;
};

class WeaponAnimationEvents : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(WeaponAnimationEvents, ::Engine::ScriptBehaviour,
                      "Game.Scripts.Runtime.Weapons.WeaponAnimationEvents", "Game.Scripts")

public:
    // Called by the hand clips' animation events.
    void OnShoot() { Shooted.Raise(); }
    void OnRecoilEnded() { RecoilEnded.Raise(); }

    ::Engine::OwnedEvent<WeaponAnimationEvents> RecoilEnded;
    ::Engine::OwnedEvent<WeaponAnimationEvents> Shooted;
};

class WeaponItemComponent : public Items::ItemComponent {
    ENGINE_TYPE_PLAIN(WeaponItemComponent, Items::ItemComponent,
                      "Game.Scripts.Runtime.Weapons.WeaponItemComponent", "Game.Scripts")

public:
    struct WeaponPart {
        ::Engine::Ref<::Engine::Transform> Part;
        ::Engine::HumanoidBone Bone = ::Engine::HumanoidBone::RightHand;
    };

    ::Engine::Ref<Items::WeaponItem> WeaponSource() const {
        return ::Engine::RefCast<Items::WeaponItem>(ItemSource());
    }
    const ::Engine::Ref<Characters::IDamagable>& Damagable() const { return _damagable; }
    void set_Damagable(::Engine::Ref<Characters::IDamagable> value) { _damagable = std::move(value); }

    void Awake() override;
    // The holder becomes the weapon's damagable owner. A character holder's physics rig colliders
    // are ignored by the weapon's ignore group (replacing the earlier holder's); another holder
    // keeps colliding with the weapon.
    void Init(const ::Engine::Ref<Characters::IDamagable>& damagable);
    const ::Engine::Ref<Characters::CollidersIgnoreGroup>& IgnoreGroup() const {
        return _collidersIgnoreGroup;
    }

private:
    ::Engine::Ref<Characters::IDamagable> _damagable;
    ::Engine::Ref<Characters::CollidersIgnoreGroup> _collidersIgnoreGroup;
};

}  // namespace Game::Scripts::Runtime::Weapons
