#pragma once
// PreloadingModule: one step of a preloading chain, a component template created only when its
// turn comes. Init runs right after creation (owner set), LateInit right after it, DelayedInit one
// frame later (possibly while Load still runs); Load is the step's routine.
#include <string>

#include "engine/core/routine.h"
#include "studio/core/module_behaviour.h"

namespace Tarnwick::SceneManagement::Runtime {

class PreloadingModulesManager;

class PreloadingModule : public ::Tarnwick::Common::Runtime::ModuleBehaviour<PreloadingModulesManager> {
    ENGINE_TYPE(PreloadingModule, ::Tarnwick::Common::Runtime::ModuleBehaviour<PreloadingModulesManager>,
                "Tarnwick.SceneManagement.Runtime.PreloadingModule", "Tarnwick.SceneManagement.Runtime")

public:
    using ::Tarnwick::Common::Runtime::ModuleBehaviour<PreloadingModulesManager>::Init;
    void Init() override = 0;
    void LateInit() override {}
    void DelayedInit() override {}
    void OnModuleEnable() override {}
    void OnModuleDisable() override {}
    virtual ::Engine::Routine Load() = 0;
    virtual std::string GetPurpose() { return _purpose; }

protected:
    std::string _purpose;
};

// Waits _delay seconds of scaled time.
class PreloadingDelayModule : public PreloadingModule {
    ENGINE_TYPE(PreloadingDelayModule, PreloadingModule,
                "Tarnwick.SceneManagement.Runtime.PreloadingDelayModule", "Tarnwick.SceneManagement.Runtime")

public:
    void Init() override {}
    ::Engine::Routine Load() override;

private:
    float _delay = 5.0f;
};

}  // namespace Tarnwick::SceneManagement::Runtime

// The module base's type names its owner: every user of a module sees the owner class too.
#include "studio/scene-management/preloading_modules_manager.h"  // IWYU pragma: export
