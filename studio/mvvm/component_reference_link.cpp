/*
 * Writes a target component into a model property when the link is enabled and, if flagged, takes
 * it back on disable; the flags gate just these automatic calls, so SetReference and
 * RemoveReference still work when called directly.
 */
#include "studio/mvvm/component_reference_link.h"

#include "studio/core/component_ext.h"

namespace Tarnwick::Core::Runtime {

void ComponentReferenceLink::Describe(::Engine::TypeBuilder<ComponentReferenceLink>& t) {
    t.Field("_target", &ComponentReferenceLink::_target).SerializeField();
    t.Field("_source", &ComponentReferenceLink::_source).SerializeField();
    t.Field("_autoReference", &ComponentReferenceLink::_autoReference).SerializeField();
    t.Field("_autoRemoveReference", &ComponentReferenceLink::_autoRemoveReference).SerializeField();
}

void ComponentReferenceLink::SetReference() {
    _source.set_Value(_target);
}

void ComponentReferenceLink::RemoveReference() {
    if (_source.Value() == _target) _source.set_Value(::Engine::Ref<::Engine::Component>());
}

void ComponentReferenceLink::OnEnable() {
    if (_autoReference) SetReference();
}

void ComponentReferenceLink::OnDisable() {
    if (_autoRemoveReference) RemoveReference();
}

void ComponentReferenceLink::OnValidate() {
    // Fills an empty target only; a target already assigned is kept, even one on another object.
    ComponentExt::Cache(*this, _target);
}

}  // namespace Tarnwick::Core::Runtime
