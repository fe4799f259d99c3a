/*
 * Declares one concrete collection member class per element type, using a macro that derives it
 * from the template base and records its type.
 */
#pragma once
// The library's collection members. Engine-object collections never save.
#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "studio/mvvm/data_model_collection_property.h"

namespace Tarnwick::MVVM::Runtime {

// The class name is also turned into text for the registered type name, as in
// "Tarnwick.MVVM.Runtime.BoolCollectionProperty", so renaming a class changes the name it is
// registered under.
#define TW_MVVM_COLLECTION_MEMBER(Name, ElementType)                                                      \
    class Name : public DataModelCollectionProperty<ElementType> {                                        \
        ENGINE_TYPE_PLAIN(Name, DataModelCollectionProperty<ElementType>, "Tarnwick.MVVM.Runtime." #Name, \
                          "Tarnwick.MVVM.Runtime")                                                        \
    }

TW_MVVM_COLLECTION_MEMBER(BoolCollectionProperty, bool);
TW_MVVM_COLLECTION_MEMBER(IntCollectionProperty, std::int32_t);
TW_MVVM_COLLECTION_MEMBER(StringCollectionProperty, std::string);
TW_MVVM_COLLECTION_MEMBER(SpriteCollectionProperty, ::Engine::Ref<::Engine::Sprite>);
TW_MVVM_COLLECTION_MEMBER(ObjectCollectionProperty, ::Engine::Ref<::Engine::Object>);

#undef TW_MVVM_COLLECTION_MEMBER

}  // namespace Tarnwick::MVVM::Runtime
