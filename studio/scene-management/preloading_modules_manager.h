#pragma once
// PreloadingModulesManager: the component that runs one preloading chain. BeginLoad creates its
// object (in the active scene, named after the constructor asset + "[preloader]") and returns the
// chain routine. The owner base's own start is switched off: the chain alone drives the steps,
// which stay alive as children of the manager's object.
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "studio/core/modules_owner_behaviour.h"
#include "studio/scene-management/preloading_module.h"
#include "studio/scene-management/preloading_modules_constructor.h"

namespace Tarnwick::SceneManagement::Runtime {

class PreloadingModulesManager final
    : public ::Tarnwick::Common::Runtime::ModulesOwnerBehaviour<PreloadingModulesManager> {
    ENGINE_TYPE(PreloadingModulesManager,
                ::Tarnwick::Common::Runtime::ModulesOwnerBehaviour<PreloadingModulesManager>,
                "Tarnwick.SceneManagement.Runtime.PreloadingModulesManager",
                "Tarnwick.SceneManagement.Runtime")

public:
    static constexpr const char* POSTFIX_NAME = "[preloader]";

    // A null constructor fails the routine (ArgumentNullException).
    static ::Engine::Routine BeginLoad(::Engine::Ref<PreloadingModulesConstructor> constructor);
    // A step from its template, as a child of this object: Init with this owner, LateInit, and
    // DelayedInit one frame later.
    ::Engine::Ref<PreloadingModule> CreateModule(const ::Engine::Ref<PreloadingModule>& moduleTemplate);

    const ::Engine::Ref<PreloadingModulesConstructor>& Constructor() const { return _constructor; }

    void Start() override {}

private:
    ::Engine::Ref<PreloadingModulesConstructor> _constructor;
};

}  // namespace Tarnwick::SceneManagement::Runtime
