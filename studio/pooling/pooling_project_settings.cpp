/*
 * Builds the project's pools before the first scene loads. RegisterRunOnLoad hands the static Init
 * to the engine's start-up phase; Init then fetches the settings and walks containers, each of
 * which builds its own pool assets.
 */
#include "studio/pooling/pooling_project_settings.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/debug.h"
#include "engine/core/run_on_load.h"
#include "engine/core/text/format.h"
#include "studio/pooling/pooling_messages.h"

namespace Tarnwick::Pooling::Runtime {

void PoolingProjectSettings::Describe(::Engine::TypeBuilder<PoolingProjectSettings>& t) {
    t.Attribute(::Tarnwick::ProjectSettings::Runtime::ProjectSettingsAttribute{"Pooling"});
    t.Field("_containers", &PoolingProjectSettings::_containers).SerializeField();
}

void PoolingProjectSettings::Init() {
    auto settings = Get();
    if (!settings) {
        ::Engine::Debug::LogWarning(PoolingText::NoSettings);
        // Start-up goes on without pools; using a pool asset that nothing else has initialized
        // then throws.
        return;
    }
    // The loop walks a copy, so a change to _containers during an Init cannot invalidate it.
    const List list = settings->_containers;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i])
            throw ::Engine::Exception(::Engine::Format(PoolingText::ContainerNull, static_cast<int>(i)));
        // An exception from one container leaves the loop, so the containers after it stay
        // unbuilt.
        list[i]->Init();
    }
}

void PoolingProjectSettings::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::BeforeFirstSceneLoad, RunOnLoadName,
                                  &PoolingProjectSettings::Init);
}

}  // namespace Tarnwick::Pooling::Runtime
