/*
 * Declares six small records and an enumeration for the serialization tests and describes them to
 * the type registry. A record's ENGINE_RECORD line ties the struct to its full type name and
 * library name, and its Describe function gives the member names and says whether it counts as a
 * value type. RegisterAll asks for the type of each record, and of a vector of Kind, so that a
 * lookup by name can find them once it has run.
 */
#pragma once
// Stand-ins for the studio's and the game's save records, under the names the reference streams use.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum_type.h"
#include "engine/core/type.h"

namespace SaveTest {

// Entry's ENGINE_RECORD line spells this text again as a literal, so the two have to change
// together.
inline constexpr const char* kSaving = "Tarnwick.Saving.Runtime";
inline constexpr const char* kMvvm = "Tarnwick.MVVM.Runtime";
inline constexpr const char* kGame = "Game.Scripts.Runtime";

// The values have a gap: Hand is the third name but is stored as 7, so code that confuses position
// with value shows up in a test.
enum class Kind { None = 0, Weapon = 1, Hand = 7 };
ENGINE_ENUM(Kind, "Game.Scripts.Runtime.Items.Kind", "Game.Scripts.Runtime", None, Weapon, Hand)

struct Entry {
    ENGINE_RECORD(Entry, void, "Tarnwick.Saving.Runtime.AdaptableSave+Entry", "Tarnwick.Saving.Runtime")
    std::string key;
    // The box carries its own type, so two entries may hold values of different types, or null.
    Engine::Boxed value;
};
inline void Entry::Describe(Engine::TypeBuilder<Entry>& t) {
    t.ValueType().SaveRecord();
    t.Field("key", &Entry::key).Public();
    t.Field("value", &Entry::value).Public();
}

struct MemberSave {
    ENGINE_RECORD(MemberSave, void, "Tarnwick.MVVM.Runtime.DataModel+MemberSave", "Tarnwick.MVVM.Runtime")
    std::string guid;
    Engine::Boxed data;
};
inline void MemberSave::Describe(Engine::TypeBuilder<MemberSave>& t) {
    t.ValueType().SaveRecord();
    t.Field("guid", &MemberSave::guid).Public();
    t.Field("data", &MemberSave::data).Public();
}

// ID is optional so that a null string stays distinct from an empty one.
struct RuntimeItem {
    ENGINE_RECORD(RuntimeItem, void, "Game.Scripts.Runtime.Items.RuntimeItem", "Game.Scripts.Runtime")
    std::optional<std::string> ID;
};
inline void RuntimeItem::Describe(Engine::TypeBuilder<RuntimeItem>& t) {
    t.SaveRecord();
    t.Field("ID", &RuntimeItem::ID).Public();
}

struct TaggedOpenableItem {
    ENGINE_RECORD(TaggedOpenableItem, void, "Game.Scripts.Runtime.Items.TaggedOpenableItem",
                  "Game.Scripts.Runtime")
    float Progress = 0;
    bool IsOpened = false;
    // The type needs its namespace here because the member has the same name and hides it inside
    // the struct. The pointer may be null, meaning no item.
    std::shared_ptr<SaveTest::RuntimeItem> RuntimeItem;
};
inline void TaggedOpenableItem::Describe(Engine::TypeBuilder<TaggedOpenableItem>& t) {
    t.SaveRecord();
    t.Field("Progress", &TaggedOpenableItem::Progress).Public();
    t.Field("IsOpened", &TaggedOpenableItem::IsOpened).Public();
    t.Field("RuntimeItem", &TaggedOpenableItem::RuntimeItem).Public();
}

struct ItemPersistentState {
    ENGINE_RECORD(ItemPersistentState, void, "Game.Scripts.Runtime.Items.ItemPersistentState",
                  "Game.Scripts.Runtime")
    bool Opened = false;
};
inline void ItemPersistentState::Describe(Engine::TypeBuilder<ItemPersistentState>& t) {
    // Described as a value type, so SerializationInfo::GetValue refuses a null when asked for this
    // type; the records without ValueType() are references and may be null.
    t.ValueType().SaveRecord();
    t.Field("Opened", &ItemPersistentState::Opened).Public();
}

struct EquippedItems {
    ENGINE_RECORD(EquippedItems, void, "Game.Scripts.Runtime.Items.EquippedItems", "Game.Scripts.Runtime")
    std::vector<std::string> Items;
    int Slot = 0;
};
inline void EquippedItems::Describe(Engine::TypeBuilder<EquippedItems>& t) {
    t.SaveRecord();
    t.Field("Items", &EquippedItems::Items).Public();
    t.Field("Slot", &EquippedItems::Slot).Public();
}

// Registers every stand-in (and the lists the streams name) before a stream is read.
inline void RegisterAll() {
    (void)Engine::TypeOf<Entry>();
    (void)Engine::TypeOf<MemberSave>();
    (void)Engine::TypeOf<RuntimeItem>();
    (void)Engine::TypeOf<TaggedOpenableItem>();
    (void)Engine::TypeOf<ItemPersistentState>();
    (void)Engine::TypeOf<EquippedItems>();
    (void)Engine::TypeOf<std::vector<Kind>>();
}

}  // namespace SaveTest
