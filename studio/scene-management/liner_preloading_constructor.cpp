#include "studio/scene-management/liner_preloading_constructor.h"

#include "studio/scene-management/preloading_modules_manager.h"

namespace Tarnwick::Scripts::Runtime {

void LinerPreloadingConstructor::Describe(::Engine::TypeBuilder<LinerPreloadingConstructor>& t) {
    t.Implements<::Tarnwick::SceneManagement::Runtime::IPreloadingPurposeSetter>();
    t.Field("_activePurpose", &LinerPreloadingConstructor::_activePurpose).SerializeField();
    t.Field("_defaultPurpose", &LinerPreloadingConstructor::_defaultPurpose).SerializeField();
    t.Field("_finishPurpose", &LinerPreloadingConstructor::_finishPurpose).SerializeField();
    t.Field("_modules", &LinerPreloadingConstructor::_modules).SerializeField();
}

::Engine::Routine LinerPreloadingConstructor::LoadingBehavior(
    ::Engine::Ref<::Tarnwick::SceneManagement::Runtime::PreloadingModulesManager> manager) {
    // Over a copy: the list is designer data, but a step may run for frames.
    const ModuleList templates = _modules;
    for (const auto& moduleTemplate : templates) {
        auto module = manager->CreateModule(moduleTemplate);
        _activePurpose.set_Value(module->GetPurpose());
        ::Engine::RoutineHandle step = manager->StartCoroutine(module->Load());
        co_await step;
        if (_finishPurpose.Enabled) _activePurpose.set_Value(_finishPurpose.Value);
    }
}

}  // namespace Tarnwick::Scripts::Runtime
