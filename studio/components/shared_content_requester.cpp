/*
 * Runs the stored requests one after another on Invoke, each updating its property before the next
 * begins, and registers Invoke by name for binding.
 */
#include "studio/components/shared_content_requester.h"

namespace Tarnwick::SharedContents::Runtime {

void SharedContentRequester::Describe(::Engine::TypeBuilder<SharedContentRequester>& t) {
    t.Field("_requests", &SharedContentRequester::_requests).SerializeField();
    t.Method("Invoke", &SharedContentRequester::Invoke);
}

void SharedContentRequester::Invoke() {
    for (auto& request : _requests) request.GenericInvoke();
}

}  // namespace Tarnwick::SharedContents::Runtime
