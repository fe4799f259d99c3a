#pragma once
// ValueProviderReference: the binding adapter of a value provider. It copies the provider's mode and,
// in property mode, its shared Property reference object at construction. Outside property mode it
// allows an empty member, gets none and ignores Set; in property mode Get is the property's member and
// Set stores a member into that reference object (a member that is no property is an
// InvalidCastException; none stores none).
#include <memory>

#include "engine/core/ref.h"
#include "studio/mvvm/data_model.h"
#include "studio/mvvm/value_provider.h"

namespace Tarnwick::MVVM::Runtime {

class ValueProviderReference final : public DataModel::IMemberReference {
public:
    explicit ValueProviderReference(const IValueProvider& provider);

    bool AllowNull() const override { return !_inPropertyMode; }
    void Set(const ::Engine::Ref<DataModelMember>& member) override;
    ::Engine::Ref<DataModelMember> Get() const override;

private:
    bool _inPropertyMode;
    std::shared_ptr<IValueProvider::UntypedProperty> _property;
};

}  // namespace Tarnwick::MVVM::Runtime
