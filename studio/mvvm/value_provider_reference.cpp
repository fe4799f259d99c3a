/*
 * Forwards binding to the provider's own reference object, so a member stored here reaches the
 * provider and its copies. Outside property mode `_property` is null, and both methods test the
 * mode before using it.
 */
#include "studio/mvvm/value_provider_reference.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/boxed.h"
#include "engine/core/text/format.h"
#include "studio/mvvm/data_model_property.h"

namespace Tarnwick::MVVM::Runtime {

// The second initialiser reads `_inPropertyMode`, so that member must stay declared before
// `_property`.
ValueProviderReference::ValueProviderReference(const IValueProvider& provider)
    : _inPropertyMode(provider.InPropertyMode()),
      _property(_inPropertyMode ? provider.Property() : nullptr) {}

void ValueProviderReference::Set(const ::Engine::Ref<DataModelMember>& member) {
    if (!_inPropertyMode) return;
    // Checked before storing, so a refused member leaves the old reference in place.
    if (member && !dynamic_cast<DataModelProperty<>*>(member.Get()))
        throw ::Engine::InvalidCastException(
            ::Engine::Format(::Engine::BoxText::InvalidCast, member->GetType()->FullName(),
                             ::Engine::TypeOf<DataModelProperty<>>()->FullName()));
    _property->set_Reference(member);
}

::Engine::Ref<DataModelMember> ValueProviderReference::Get() const {
    return _inPropertyMode ? _property->Reference() : ::Engine::Ref<DataModelMember>();
}

}  // namespace Tarnwick::MVVM::Runtime
