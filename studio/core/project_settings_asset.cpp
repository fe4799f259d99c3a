/*
 * Passes settings messages to the engine's debug log, or drops them while LOG is false.
 */
#include "studio/core/project_settings_asset.h"

#include "engine/core/debug.h"

namespace Tarnwick::ProjectSettings::Runtime {

void ProjectSettingsAsset<void>::Log(std::string_view message) {
    if constexpr (LOG)
        ::Engine::Debug::Log(message);
    else
        (void)message;
}

}  // namespace Tarnwick::ProjectSettings::Runtime
