#include "studio/debug/debug_types.h"

#include "studio/debug/content_provider.h"
#include "studio/debug/debug_panel.h"
#include "studio/debug/logger_provider.h"
#include "studio/debug/options_provider.h"

namespace Tarnwick::Core::Runtime::Debugging {

void RegisterTypes() {
    ::Engine::RegisterTypesOf<SafeAreaZone, BaseSettings, DebugPanel, ContentProvider, OptionsProvider, LoggerProvider>();
}

}  // namespace Tarnwick::Core::Runtime::Debugging
