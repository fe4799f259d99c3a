#include "studio/core/sub_systems_startup.h"

#include "studio/core/static_player_loop.h"
#include "studio/core/sub_systems_initializer.h"
#include "studio/core/sub_systems_project_settings.h"
#include "studio/core/sub_systems_updater.h"

namespace Tarnwick::Common::Runtime {

void RegisterStartup() {
    (void)::Engine::TypeOf<SubSystem>();
    (void)::Engine::TypeOf<SubSystemsProjectSettings>();
    (void)::Engine::TypeOf<SubSystemsInitializer::Updater>();
    ::Dovecrest::Core::Runtime::StaticPlayerLoop::RegisterRunOnLoad();
    SubSystemsInitializer::RegisterRunOnLoad();
}

}  // namespace Tarnwick::Common::Runtime
