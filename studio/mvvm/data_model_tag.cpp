#include "studio/mvvm/data_model_tag.h"

#include "engine/core/base/exceptions.h"
#include "studio/mvvm/member_attributes.h"
#include "studio/mvvm/mvvm_messages.h"

namespace Tarnwick::MVVM::Runtime {

::Engine::Boxed DataModelTag<void>::State() const {
    throw ::Engine::NotSupportedException(Messages::NoState);
}

::Engine::Boxed DataModelTag<void>::DefaultState() const {
    throw ::Engine::NotSupportedException(Messages::NoState);
}

void UniversalTag::Describe(::Engine::TypeBuilder<UniversalTag>& t) {
    t.Attribute(Members::CustomMemberDisplayName{"UniversalTag"});
}

}  // namespace Tarnwick::MVVM::Runtime
