/*
 * Passes each operation of a package on to its sub-saves and packs their records into one
 * dictionary keyed by identifier. Apart from SetLoadState, the operations check the whole list for
 * nulls first, so a bad list throws before any sub-save is touched.
 */
#include "studio/saving/save_package.h"

#include <string>
#include <typeinfo>

#include "engine/core/base/exceptions.h"
#include "engine/core/text/format.h"
#include "studio/saving/saving_messages.h"
#include "studio/saving/static_container.h"

namespace Tarnwick::Saving::Runtime {

void SavePackage::CheckSubSaves() const {
    for (std::size_t i = 0; i < _subSaves.size(); ++i)
        if (!_subSaves[i])
            throw ::Engine::ArgumentNullException(
                ::Engine::Format(SavingText::NullSubSave, static_cast<int>(i), ID()), "_subSaves");
}

bool SavePackage::Register(const ::Engine::Ref<ISaveSystem>& saveSystem) {
    CheckSubSaves();
    bool all = AdaptableSave::Register(saveSystem);
    // The call stands left of && so that it runs even after an earlier failure; the other way
    // round, later sub-saves would stay unregistered.
    for (const auto& sub : _subSaves) all = sub->Register(saveSystem) && all;
    return all;
}

void SavePackage::SetLoadState(bool state) {
    AdaptableSave::SetLoadState(state);
    for (const auto& sub : _subSaves)
        if (sub) sub->SetLoadState(state);
}

void SavePackage::LoadDefault() {
    CheckSubSaves();
    for (const auto& sub : _subSaves) sub->LoadDefault();
}

AdaptableSave::Entries SavePackage::Serialize() {
    CheckSubSaves();
    // Add throws on a repeated key, so the keys of the previous save or load have to go first.
    _runtimeData.Clear();
    for (const auto& sub : _subSaves) _runtimeData.Add(sub->ID(), sub->SerializeWithoutType());
    return _runtimeData.ToSave();
}

void SavePackage::Deserialize(Entries entries) {
    CheckSubSaves();
    // Reads entries before the move below gives them away.
    _runtimeData.FromSave(entries);
    _file = std::move(entries);
    for (const auto& sub : _subSaves) {
        if (const ::Engine::Boxed* value = _runtimeData.Find(sub->ID()))
            sub->DeserializeWithoutType(*value);
        else
            sub->LoadDefault();
    }
}

void SavePackage::Describe(::Engine::TypeBuilder<SavePackage>& t) {
    t.Attribute(NestedAssetParentAttribute{"_subSaves"});
    // Allows export and import, and excludes packages and static containers as children. This only
    // describes the list to tools; AddSubSave does not enforce it.
    NestedAssetParentSettingsAttribute settings(true, true, {typeid(SavePackage), typeid(StaticContainer)});
    settings.draggable = true;
    t.Attribute(std::move(settings));
    t.Field("_subSaves", &SavePackage::_subSaves).SerializeField();
}

}  // namespace Tarnwick::Saving::Runtime
