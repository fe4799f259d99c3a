#pragma once
// SharedContentRequester: runs its requests in order when invoked; designers bind Invoke to UI events.
#include <vector>

#include "engine/core/script_behaviour.h"
#include "studio/components/shared_content_request.h"

namespace Tarnwick::SharedContents::Runtime {

class SharedContentRequester : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(SharedContentRequester, ::Engine::ScriptBehaviour,
                "Tarnwick.SharedContents.Runtime.SharedContentRequester", "Tarnwick.SharedContents.Runtime")

public:
    std::vector<GenericSharedContentRequest>& Requests() { return _requests; }
    void Invoke();

private:
    std::vector<GenericSharedContentRequest> _requests;
};

}  // namespace Tarnwick::SharedContents::Runtime
