/*
 * Registers the library's types with the engine in one call: the untyped member kinds and the
 * member reference first, then the model, the saved record and the concrete members, and lastly
 * the groups handled by two helpers.
 */
#include "studio/mvvm/mvvm_types.h"

#include "studio/mvvm/applicator_types.h"
#include "studio/mvvm/binding_types.h"
#include "studio/mvvm/collection_members.h"
#include "studio/mvvm/collection_property.h"
#include "studio/mvvm/data_model.h"
#include "studio/mvvm/data_model_event.h"
#include "studio/mvvm/data_model_interface.h"
#include "studio/mvvm/data_model_member.h"
#include "studio/mvvm/data_model_member_reference.h"
#include "studio/mvvm/data_model_property.h"
#include "studio/mvvm/data_model_tag.h"
#include "studio/mvvm/event_members.h"
#include "studio/mvvm/event_reference.h"
#include "studio/mvvm/member_save.h"
#include "studio/mvvm/property_members.h"
#include "studio/mvvm/property_reference.h"

namespace Tarnwick::MVVM::Runtime {

// The test fixture calls this before it creates a model, and does so again for each test, so a
// repeated call in one process has to be harmless.
void MVVMTypes::Register() {
    using namespace Members;
    ::Engine::RegisterTypesOf<DataModelMember, DataModelProperty<void>, DataModelEvent<void>,
                              DataModelTag<void>, DataModelInterface, DataModelMemberReference>();
    ::Engine::RegisterTypesOf<DataModel, MemberSave, NoValue, IntProperty, BoolProperty, FloatProperty,
                              LongProperty, DoubleProperty, StringProperty, SpriteProperty, ObjectProperty,
                              ComponentProperty, CameraProperty, AnimationCurveProperty, Vector2Property,
                              Vector3Property, Vector4Property, VoidEvent, BoolEvent, IntEvent, FloatEvent,
                              StringEvent, IntTag, FloatTag, UniversalTag, BoolCollectionProperty,
                              IntCollectionProperty, StringCollectionProperty, SpriteCollectionProperty,
                              ObjectCollectionProperty, Property<>, Event<>, Tag<>, CollectionProperty<>>();
    // The binding and applicator types are registered by their own functions; a new type of those
    // groups belongs there, while a new member type belongs in the list above.
    RegisterBindingTypes();
    RegisterApplicatorTypes();
}

}  // namespace Tarnwick::MVVM::Runtime
