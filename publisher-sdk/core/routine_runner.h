#pragma once
// The routine runner on the SDK's persistent object: runs routines that resume once per frame.
#include <functional>

#include "engine/core/routine.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"

namespace QuenloSDK::Module::Core {

class IRoutineRunner {
    ENGINE_INTERFACE(IRoutineRunner, "QuenloSDK.Module.Core.IRoutineRunner", "QuenloSDK.Module.Core")

public:
    virtual ~IRoutineRunner() = default;
    virtual ::Engine::RoutineHandle Run(::Engine::Routine routine) = 0;
    // action after delay seconds of scaled time.
    virtual ::Engine::RoutineHandle Run(float delay, std::function<void()> action) = 0;
    virtual void Stop(const ::Engine::RoutineHandle& handle) = 0;
};

class RoutineRunner final : public ::Engine::ScriptBehaviour, public IRoutineRunner {
    ENGINE_TYPE(RoutineRunner, ::Engine::ScriptBehaviour, "QuenloSDK.Module.Core.RoutineRunner",
                "QuenloSDK.Module.Core")

public:
    ::Engine::RoutineHandle Run(::Engine::Routine routine) override;
    ::Engine::RoutineHandle Run(float delay, std::function<void()> action) override;
    void Stop(const ::Engine::RoutineHandle& handle) override;
};

}  // namespace QuenloSDK::Module::Core
