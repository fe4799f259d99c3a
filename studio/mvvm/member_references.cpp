/*
 * Gives the type builder the serialized layout of the member references: the base asks for the
 * serialization hooks, and the property, event and tag references each list one field under its
 * own name.
 */
#include "studio/mvvm/collection_property.h"
#include "studio/mvvm/data_model_member_reference.h"
#include "studio/mvvm/event_reference.h"
#include "studio/mvvm/property_reference.h"

namespace Tarnwick::MVVM::Runtime {

void DataModelMemberReference::Describe(::Engine::TypeBuilder<DataModelMemberReference>& t) {
    t.Implements<::Engine::SerializationHooks>();
}

void Property<void>::Describe(::Engine::TypeBuilder<Property<void>>& t) {
    t.Field("_property", &Property<void>::_property).SerializeField();
}

void Event<void>::Describe(::Engine::TypeBuilder<Event<void>>& t) {
    t.Field("_event", &Event<void>::_event).SerializeField();
}

void Tag<void>::Describe(::Engine::TypeBuilder<Tag<void>>& t) {
    t.Field("_tag", &Tag<void>::_tag).SerializeField();
}

// Leaves the builder untouched, so no serialized field is declared here.
void CollectionProperty<void>::Describe(::Engine::TypeBuilder<CollectionProperty<void>>&) {}

}  // namespace Tarnwick::MVVM::Runtime
