#include "studio/scene-management/preloading_modules_manager.h"

#include "engine/assets/instantiate.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/game_object.h"
#include "engine/core/waits.h"
#include "studio/core/coroutine_ext.h"

namespace Tarnwick::SceneManagement::Runtime {

void PreloadingModulesManager::Describe(::Engine::TypeBuilder<PreloadingModulesManager>&) {}

void PreloadingModule::Describe(::Engine::TypeBuilder<PreloadingModule>& t) {
    t.Field("_purpose", &PreloadingModule::_purpose).SerializeField();
}

void PreloadingDelayModule::Describe(::Engine::TypeBuilder<PreloadingDelayModule>& t) {
    t.Field("_delay", &PreloadingDelayModule::_delay).SerializeField();
}

::Engine::Routine PreloadingDelayModule::Load() {
    ::Engine::WaitForSeconds wait{_delay};
    co_await wait;
}

::Engine::Routine PreloadingModulesManager::BeginLoad(
    ::Engine::Ref<PreloadingModulesConstructor> constructor) {
    if (constructor == nullptr) throw ::Engine::ArgumentNullException("Value cannot be null.", "constructor");
    auto go = ::Engine::GameObject::Create(constructor->name() + POSTFIX_NAME);
    ::Engine::Ref<PreloadingModulesManager> manager = go->AddComponent<PreloadingModulesManager>();
    manager->_constructor = constructor;
    ::Engine::RoutineHandle chain = manager->StartCoroutine(constructor->LoadingBehavior(manager));
    co_await chain;
}

::Engine::Ref<PreloadingModule> PreloadingModulesManager::CreateModule(
    const ::Engine::Ref<PreloadingModule>& moduleTemplate) {
    ::Engine::Ref<PreloadingModule> module = ::Engine::Instantiate(moduleTemplate, transform());
    module->Init(::Engine::Ref<PreloadingModulesManager>(this));
    module->LateInit();
    ::Tarnwick::Core::Runtime::CoroutineExt::WaitForFrame(this, [module] {
        if (module) module->DelayedInit();
    });
    return module;
}

}  // namespace Tarnwick::SceneManagement::Runtime
