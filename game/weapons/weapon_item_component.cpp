/*
 * Implements the mounting helpers: node adjustments, the lookup of gun holders by bone, and the
 * link between a weapon and its holder. A weapon's Awake finds the ignore group that Init later
 * fills with the holder's colliders, so Init has to run after Awake for collisions to be ignored.
 */
#include "game/weapons/weapon_item_component.h"

#include "engine/core/debug.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/text/format.h"
#include "game/characters/active_ragdoll.h"
#include "game/characters/damagable_character.h"
#include "game/characters/rig_controller.h"

namespace Game::Scripts::Runtime::Weapons {

// Registers the private node list as a serialized field. The string is its registered name, so
// renaming the C++ member alone does not change it.
void TransformAdapter::Describe(::Engine::TypeBuilder<TransformAdapter>& t) {
    t.Field("_changeObjects", &TransformAdapter::_changeObjects).SerializeField();
}

void TransformAdapter::Adapt(const Items::TransformAdaptableData& data) {
    if (data.ValidShiftPosition()) ShiftPosition(data.ShiftPosition);
    if (data.ValidShiftRotation()) ShiftRotation(data.ShiftRotation);
    if (data.ValidShiftScale()) ShiftScale(data.ShiftScale);
}

void TransformAdapter::ShiftPosition(::Engine::Vector3 offset) {
    for (const auto& node : _changeObjects) {
        if (node) node->set_localPosition(node->localPosition() + offset);
    }
}

// Adds Euler angles axis by axis and rebuilds the rotation from the sum, so (0, 30, 0) shifted by
// (0, 90, 0) becomes (0, 120, 0). Empty node references are skipped, as in the other shifts.
void TransformAdapter::ShiftRotation(::Engine::Vector3 angleOffset) {
    for (const auto& node : _changeObjects) {
        if (node)
            node->set_localRotation(::Engine::Quaternion::Euler(node->localEulerAngles() + angleOffset));
    }
}

// The offset is added, not multiplied: 0 leaves an axis unchanged, and -1 takes a scale of 1 down
// to 0.
void TransformAdapter::ShiftScale(::Engine::Vector3 offset) {
    for (const auto& node : _changeObjects) {
        if (node) node->set_localScale(node->localScale() + offset);
    }
}

void GunHolder::Describe(::Engine::TypeBuilder<GunHolder>& t) {
    t.Field("_bone", &GunHolder::_bone).SerializeField();
}

std::map<::Engine::HumanoidBone, ::Engine::Ref<GunHolder>> GunHolder::CollectHolders(
    const ::Engine::Component& root) {
    // One buffer serves every call and keeps its capacity, so calls must not overlap. It is
    // cleared again before returning so that it holds no references in between.
    static std::vector<::Engine::Ref<GunHolder>> shared;
    shared.clear();
    root.GetComponentsInChildren<GunHolder>(false, shared);
    std::map<::Engine::HumanoidBone, ::Engine::Ref<GunHolder>> holders;
    for (const auto& holder : shared) {
        // emplace does not overwrite an existing key. Holders for right, left and right hand give
        // two entries and one logged error.
        if (!holders.emplace(holder->Bone(), holder).second) {
            ::Engine::Debug::LogError(::Engine::Format(DuplicateFormat, static_cast<int>(holder->Bone())));
        }
    }
    shared.clear();
    return holders;
}

}  // namespace Game::Scripts::Runtime::Weapons

namespace Game::Scripts::Runtime::Weapons {

void WeaponItemComponent::Awake() {
    // The true argument includes inactive children in the search.
    _collidersIgnoreGroup = GetComponentInChildren<Characters::CollidersIgnoreGroup>(true);
}

void WeaponItemComponent::Init(const ::Engine::Ref<Characters::IDamagable>& damagable) {
    // Stored before the checks, so a holder that is not a character, or has no physics rig, is
    // still recorded.
    _damagable = damagable;
    if (!_collidersIgnoreGroup) return;
    auto character = ::Engine::RefCast<Characters::DamagableCharacter>(damagable);
    if (!character) return;
    const auto ragdoll = character->Ragdoll();
    const auto rig = ragdoll ? ragdoll->PhysicsRig() : ::Engine::Ref<Characters::RigController>();
    if (!rig) return;
    _collidersIgnoreGroup->SetCollidersIgnoreMatrix(rig->Colliders(), true);
}

}  // namespace Game::Scripts::Runtime::Weapons
