#pragma once
// QuenloBootstrap: placed in the first scene; starts the SDK when it starts.
#include "engine/core/script_behaviour.h"

namespace QuenloSDK::Module::Core {

class QuenloBootstrap final : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(QuenloBootstrap, ::Engine::ScriptBehaviour, "QuenloSDK.Module.Core.QuenloBootstrap",
                      "QuenloSDK.Module.Core")

public:
    void Start() override;
};

}  // namespace QuenloSDK::Module::Core
