#include "studio/core/service_scope_runtime.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/boxed.h"

namespace Tarnwick::Core::Runtime::ServiceLocatorPattern {

void RuntimeServiceScopeBase::Describe(::Engine::TypeBuilder<RuntimeServiceScopeBase>& t) {
    t.ExecutionOrder(-1).Implements<IServiceScope>();
}

void RuntimeServiceScopeBase::Awake() {
    _locator = CreateLocator();
    if (!_locator) throw ::Engine::NullReferenceException(::Engine::BoxText::NullReference);
    Configure(*_locator);
}

}  // namespace Tarnwick::Core::Runtime::ServiceLocatorPattern
