/*
 * Resolves numeric member ids against the serialized _model and stores the result in member
 * references.
 */
#include "studio/mvvm/data_model_interface.h"

#include "engine/core/debug.h"
#include "engine/core/text/format.h"
#include "studio/mvvm/mvvm_extensions.h"
#include "studio/mvvm/mvvm_messages.h"

namespace Tarnwick::MVVM::Runtime {

void DataModelInterface::Describe(::Engine::TypeBuilder<DataModelInterface>& t) {
    t.Implements<::Engine::SerializationHooks>();
    t.Field("_model", &DataModelInterface::_model).SerializeField();
}

// Without a _model the reference is set to none and nothing is logged. A failed lookup is logged,
// not thrown, and the reference is still overwritten.
void DataModelInterface::CacheMember(DataModelMemberReference& reference, std::int32_t memberId) {
    ::Engine::Ref<DataModelMember> member;
    if (_model && !MVVMExtensions::TryGetMember(*_model, memberId, member))
        ::Engine::Debug::LogError(::Engine::Format(Messages::CantRestoreReference, "DataModelInterface",
                                                   memberId, reference.GetType()->FullName()));
    reference.set_Reference(member);
}

}  // namespace Tarnwick::MVVM::Runtime
