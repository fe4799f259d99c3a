#include "studio/mvvm/data_model_member.h"

#include "studio/mvvm/data_model.h"

namespace Tarnwick::MVVM::Runtime {

void DataModelMember::Describe(::Engine::TypeBuilder<DataModelMember>& t) {
    t.Field("_guid", &DataModelMember::_guid).SerializeField();
    t.Field("_model", &DataModelMember::_model).SerializeField();
}

DataModelMember::DataModelMember() : _guid(::Tarnwick::Core::Runtime::GUIDField::Default()) {}

std::int32_t DataModelMember::GUIDHash() const {
    return ::Tarnwick::Core::Runtime::GUIDField::StringToHash(GUID());
}

void NoValue::Describe(::Engine::TypeBuilder<NoValue>&) {}

}  // namespace Tarnwick::MVVM::Runtime
