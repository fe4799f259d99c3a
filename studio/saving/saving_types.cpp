#include "studio/saving/saving_types.h"

#include "engine/serialization/boxed_array.h"
#include "studio/saving/adaptable_class.h"
#include "studio/saving/adaptable_save.h"
#include "studio/saving/auto_saver.h"
#include "studio/saving/autosaving_settings.h"
#include "studio/saving/data_model_save.h"
#include "studio/saving/directory_settings.h"
#include "studio/saving/nested_asset.h"
#include "studio/saving/save_id.h"
#include "studio/saving/save_package.h"
#include "studio/saving/save_system.h"
#include "studio/saving/save_system_core.h"
#include "studio/saving/saveable_base.h"
#include "studio/saving/serialization_binder_object.h"
#include "studio/saving/static_container.h"

namespace Tarnwick::Saving::Runtime {

void RegisterTypes() {
    ::Engine::RegisterTypesOf<SaveID, SaveID::IDType, NestedAsset, NestedAssetParentBase, SaveableBase,
                              AdaptableSaveEntry, AdaptableSave, AdaptableClass, SavePackage, StaticContainer,
                              DataModelSave>();
    ::Engine::RegisterTypesOf<SaveSystemCore::SerializationType, SaveSystemPath, SaveSystemPath::PathType,
                              SaveSubFolder, DirectorySettings, AutosavingSettings, AutoSaver,
                              SerializationBinderObject, SaveSystem>();
    // Adaptable files have an Entry[] root.
    (void)::Engine::BoxedArray::TypeFor(::Engine::TypeOf<AdaptableSaveEntry>());
}

}  // namespace Tarnwick::Saving::Runtime
