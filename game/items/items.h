#pragma once
// Items: designer-made weapon and hand definitions with a persistent opened state, the templates
// they spawn and the per-bone adjustments a hand gives to parts mounted on it.
//   SetPersistentState: an equal state changes nothing; else the state is stored, then the
//   class-wide sPersistenStateChanged and the item's PersistenStateChanged are raised.
//   ItemComponent::ItemSource is set once: reading it unset, setting it twice or to none throws.
//   Spawn clones a template under a parent at zero local position and identity rotation and sets its
//   ItemSource to the item.
#include <string>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/config_asset.h"
#include "engine/core/game_object.h"
#include "engine/core/math/humanoid_bone.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/transform.h"
#include "studio/core/guid_field.h"

namespace Game::Scripts::Runtime::Items {

class ItemTag : public ::Engine::ConfigAsset {
    ENGINE_TYPE_PLAIN(ItemTag, ::Engine::ConfigAsset, "Game.Scripts.Runtime.Items.ItemTag", "Game.Scripts")
};

struct ItemPersistentState {
    ENGINE_RECORD(ItemPersistentState, void, "Game.Scripts.Runtime.Items.ItemPersistentState", "Game.Scripts")
    bool Opened = false;
    static ItemPersistentState Default() { return {}; }
    friend bool operator==(const ItemPersistentState&, const ItemPersistentState&) = default;
};

class Item;

// Base of spawned hand and weapon components.
class ItemComponent : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(ItemComponent, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Items.ItemComponent",
                      "Game.Scripts")

public:
    static constexpr const char* NotSetMessage = "Item source is not set";
    static constexpr const char* AlreadySetMessage = "Item source is already set";
    static constexpr const char* NullSourceMessage = "Item source cannot be null";

    const ::Engine::Ref<Item>& ItemSource() const;
    void SetItemSource(const ::Engine::Ref<Item>& item);

private:
    ::Engine::Ref<Item> _itemSource;
    bool _itemSourceSet = false;
};

// One adjustment of position, rotation (Euler degrees) and scale offsets.
struct TransformAdaptableData {
    ENGINE_RECORD(TransformAdaptableData, void, "Game.Scripts.Runtime.Characters.TransformAdaptableData",
                  "Game.Scripts")
    enum AdaptableType : int { ShiftPosition_ = 2, ShiftRotation_ = 4, ShiftScale_ = 8 };

    int AdaptableTypes = 0;
    ::Engine::Vector3 ShiftPosition;
    ::Engine::Vector3 ShiftRotation;
    ::Engine::Vector3 ShiftScale;

    bool ValidShiftPosition() const { return (AdaptableTypes & ShiftPosition_) != 0; }
    bool ValidShiftRotation() const { return (AdaptableTypes & ShiftRotation_) != 0; }
    bool ValidShiftScale() const { return (AdaptableTypes & ShiftScale_) != 0; }
};

struct TransformAdaptableBoneData : TransformAdaptableData {
    ENGINE_RECORD(TransformAdaptableBoneData, TransformAdaptableData,
                  "Game.Scripts.Runtime.Characters.TransformAdaptableBoneData", "Game.Scripts")
    ::Engine::HumanoidBone Bone = ::Engine::HumanoidBone::Hips;
};

// A template and the humanoid bone it belongs to: an object template, or an item component's.
struct TemplateHolder {
    ENGINE_RECORD(TemplateHolder, void, "Game.Scripts.Runtime.Items.TemplateHolder", "Game.Scripts")
    ::Engine::Ref<::Engine::GameObject> Template;
    ::Engine::HumanoidBone Bone = ::Engine::HumanoidBone::RightHand;
};

struct ComponentTemplateHolder {
    ENGINE_RECORD(ComponentTemplateHolder, void, "Game.Scripts.Runtime.Items.TemplateHolder`1",
                  "Game.Scripts")
    ::Engine::Ref<ItemComponent> Template;
    ::Engine::HumanoidBone Bone = ::Engine::HumanoidBone::RightHand;
};

class Item : public ::Engine::ConfigAsset {
    ENGINE_TYPE(Item, ::Engine::ConfigAsset, "Game.Scripts.Runtime.Items.Item", "Game.Scripts")

public:
    using PersistentStateChangedCallback = ::Engine::Event<Item&, ItemPersistentState, ItemPersistentState>;
    using PersistentStateChangedCallbackSink =
        ::Engine::EventSink<Item&, ItemPersistentState, ItemPersistentState>;

    Item();

    std::string GUID() const { return _guid.Value(); }
    ::Tarnwick::Core::Runtime::GUIDField& guidField() { return _guid; }
    const ::Engine::Ref<ItemTag>& Tag() const { return _tag; }
    void set_Tag(::Engine::Ref<ItemTag> tag) { _tag = std::move(tag); }
    const ::Engine::Ref<::Engine::Object>& GetIcon() const { return _icon; }
    const ::Engine::Ref<::Engine::Object>& GetClosedIcon() const { return _closedIcon; }

    ItemPersistentState GetPersistentState() const { return _persistentState; }
    void SetPersistentState(ItemPersistentState newState);

    // The spawned clone's component of the template's type, its ItemSource set to this item.
    ::Engine::Ref<ItemComponent> Spawn(const ::Engine::Ref<ItemComponent>& templateComponent,
                                       const ::Engine::Ref<::Engine::Transform>& parent);

    PersistentStateChangedCallback PersistenStateChanged;
    static PersistentStateChangedCallbackSink& sPersistenStateChanged();

private:
    ::Tarnwick::Core::Runtime::GUIDField _guid;
    ::Engine::Ref<ItemTag> _tag;
    ItemPersistentState _persistentState;
    ::Engine::Ref<::Engine::Object> _icon;
    ::Engine::Ref<::Engine::Object> _closedIcon;
};

class WeaponItem : public Item {
    ENGINE_TYPE(WeaponItem, Item, "Game.Scripts.Runtime.Items.WeaponItem", "Game.Scripts")

public:
    // Template is the weapon's ItemComponent (a WeaponItemComponent in content).
    const ComponentTemplateHolder& WeaponTemplate() const { return _weaponTemplate; }
    const std::vector<TemplateHolder>& AdditionalParts() const { return _additionalParts; }
    const ::Engine::Ref<::Engine::Object>& HandAnimatorContorller() const { return _handAnimatorContorller; }
    void set_WeaponTemplate(ComponentTemplateHolder value) { _weaponTemplate = std::move(value); }
    void set_AdditionalParts(std::vector<TemplateHolder> value) { _additionalParts = std::move(value); }

    // Spawns WeaponTemplate's template under parent (no bone applied); none when it is no ItemComponent.
    ::Engine::Ref<ItemComponent> Spawn(const ::Engine::Ref<::Engine::Transform>& parent);

private:
    ComponentTemplateHolder _weaponTemplate;
    std::vector<TemplateHolder> _additionalParts;
    ::Engine::Ref<::Engine::Object> _handAnimatorContorller;
};

class HandItem : public Item {
    ENGINE_TYPE(HandItem, Item, "Game.Scripts.Runtime.Items.HandItem", "Game.Scripts")

public:
    const std::vector<TransformAdaptableBoneData>& AdaptableTransforms() const { return _adaptableDatas; }
    void set_AdaptableTransforms(std::vector<TransformAdaptableBoneData> value) {
        _adaptableDatas = std::move(value);
    }
    void set_Templates(::Engine::Ref<ItemComponent> hand, ::Engine::Ref<ItemComponent> alternative) {
        _handTemplate = std::move(hand);
        _alternativeHandTemplate = std::move(alternative);
    }
    // None when the item has no such template.
    ::Engine::Ref<ItemComponent> Spawn(const ::Engine::Ref<::Engine::Transform>& parent);
    ::Engine::Ref<ItemComponent> SpawnAlternative(const ::Engine::Ref<::Engine::Transform>& parent);

private:
    ::Engine::Ref<ItemComponent> _handTemplate;
    ::Engine::Ref<ItemComponent> _alternativeHandTemplate;
    std::vector<TransformAdaptableBoneData> _adaptableDatas;
};

}  // namespace Game::Scripts::Runtime::Items
