/*
 * Describes the item types to the engine, changes an item's opened state and spawns item
 * templates. WeaponItem and HandItem pass their own template to Item::Spawn, which clones it,
 * places the clone and ties it to the item through SetItemSource. SetPersistentState reports a
 * change on two events: one shared by all items and kept in the engine's statics, and one
 * belonging to the item.
 */
#include "game/items/items.h"

#include "engine/assets/instantiate.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"
#include "engine/core/math/quaternion.h"

namespace Game::Scripts::Runtime::Items {

void ItemPersistentState::Describe(::Engine::TypeBuilder<ItemPersistentState>& t) {
    t.SaveRecord();
    t.ValueType();
    t.Field("Opened", &ItemPersistentState::Opened).Public();
}

void TransformAdaptableData::Describe(::Engine::TypeBuilder<TransformAdaptableData>& t) {
    // A bit mask that tells which of the three shifts count. With 6 (2 + 4), ValidShiftPosition
    // and ValidShiftRotation hold and ValidShiftScale does not, whatever ShiftScale contains.
    t.Field("AdaptableTypes", &TransformAdaptableData::AdaptableTypes).Public();
    t.Field("ShiftPosition", &TransformAdaptableData::ShiftPosition).Public();
    t.Field("ShiftRotation", &TransformAdaptableData::ShiftRotation).Public();
    t.Field("ShiftScale", &TransformAdaptableData::ShiftScale).Public();
}

// Adds only Bone; the mask and the shifts are described by the base record's own Describe.
void TransformAdaptableBoneData::Describe(::Engine::TypeBuilder<TransformAdaptableBoneData>& t) {
    t.Field("Bone", &TransformAdaptableBoneData::Bone).Public();
}

void TemplateHolder::Describe(::Engine::TypeBuilder<TemplateHolder>& t) {
    t.Field("Template", &TemplateHolder::Template).Public();
    t.Field("Bone", &TemplateHolder::Bone).Public();
}

void ComponentTemplateHolder::Describe(::Engine::TypeBuilder<ComponentTemplateHolder>& t) {
    t.Field("Template", &ComponentTemplateHolder::Template).Public();
    t.Field("Bone", &ComponentTemplateHolder::Bone).Public();
}

// --- ItemComponent ---

const ::Engine::Ref<Item>& ItemComponent::ItemSource() const {
    // The flag decides, not the reference, so being set does not depend on what the reference
    // holds later.
    if (!_itemSourceSet) throw ::Engine::InvalidOperationException(NotSetMessage);
    return _itemSource;
}

void ItemComponent::SetItemSource(const ::Engine::Ref<Item>& item) {
    // Checked before the flag, so a null argument is reported as such even on a component that
    // already has its source.
    if (!item) throw ::Engine::ArgumentNullException(NullSourceMessage);
    if (_itemSourceSet) throw ::Engine::InvalidOperationException(AlreadySetMessage);
    _itemSource = item;
    _itemSourceSet = true;
}

// --- Item ---

Item::Item() : _guid(::Tarnwick::Core::Runtime::GUIDField::Default()) {}

void Item::Describe(::Engine::TypeBuilder<Item>& t) {
    t.Field("_guid", &Item::_guid).SerializeField();
    t.Field("_tag", &Item::_tag).SerializeField();
    t.Field("_persistentState", &Item::_persistentState).SerializeField();
    t.Field("_icon", &Item::_icon).SerializeField();
    t.Field("_closedIcon", &Item::_closedIcon).SerializeField();
}

namespace {
// Holds the event shared by all items; Reset drops its listeners.
struct ItemStatics {
    Item::PersistentStateChangedCallback changed;
    void Reset() { changed.Clear(); }
};
}  // namespace

Item::PersistentStateChangedCallbackSink& Item::sPersistenStateChanged() {
    return ::Engine::Statics::Instance<ItemStatics>().changed;
}

void Item::SetPersistentState(ItemPersistentState newState) {
    if (newState == _persistentState) return;
    ItemPersistentState old = _persistentState;
    // Stored before either event is raised, so a listener that reads GetPersistentState sees the
    // new value, and one that sets the same state again stops at the equality test above.
    _persistentState = newState;
    ::Engine::Statics::Instance<ItemStatics>().changed.Raise(*this, old, newState);
    PersistenStateChanged.Raise(*this, old, newState);
}

::Engine::Ref<ItemComponent> Item::Spawn(const ::Engine::Ref<ItemComponent>& templateComponent,
                                         const ::Engine::Ref<::Engine::Transform>& parent) {
    // An item without this template is a normal case and gives none instead of throwing.
    if (!templateComponent) return {};
    auto spawned = ::Engine::RefCast<ItemComponent>(
        ::Engine::Instantiate(templateComponent.Get(), parent ? parent.Get() : nullptr));
    if (!spawned) return {};
    // Only position and rotation are reset; the clone's scale is not touched here.
    spawned->transform()->set_localPosition(::Engine::Vector3::zero());
    spawned->transform()->set_localRotation(::Engine::Quaternion::identity());
    // This uses up the clone's single allowed SetItemSource call, so a caller that sets the source
    // again gets an exception.
    spawned->SetItemSource(::Engine::Ref<Item>(this));
    return spawned;
}

void WeaponItem::Describe(::Engine::TypeBuilder<WeaponItem>& t) {
    t.Field("_weaponTemplate", &WeaponItem::_weaponTemplate).SerializeField();
    t.Field("_additionalParts", &WeaponItem::_additionalParts).SerializeField();
    t.Field("_handAnimatorContorller", &WeaponItem::_handAnimatorContorller).SerializeField();
}

::Engine::Ref<ItemComponent> WeaponItem::Spawn(const ::Engine::Ref<::Engine::Transform>& parent) {
    // The Item:: prefix is needed because the one-argument Spawn hides the base overload.
    // Additional parts are not spawned here.
    return Item::Spawn(_weaponTemplate.Template, parent);
}

void HandItem::Describe(::Engine::TypeBuilder<HandItem>& t) {
    t.Field("_handTemplate", &HandItem::_handTemplate).SerializeField();
    t.Field("_alternativeHandTemplate", &HandItem::_alternativeHandTemplate).SerializeField();
    t.Field("_adaptableDatas", &HandItem::_adaptableDatas).SerializeField();
}

::Engine::Ref<ItemComponent> HandItem::Spawn(const ::Engine::Ref<::Engine::Transform>& parent) {
    return Item::Spawn(_handTemplate, parent);
}

::Engine::Ref<ItemComponent> HandItem::SpawnAlternative(const ::Engine::Ref<::Engine::Transform>& parent) {
    // There is no fallback to _handTemplate: without an alternative the result is none.
    return Item::Spawn(_alternativeHandTemplate, parent);
}

}  // namespace Game::Scripts::Runtime::Items
