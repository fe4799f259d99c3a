/*
 * Registers the library's described types with the engine, so that they can be found by name
 * before other code has touched them.
 */
#include "studio/debug/debug_types.h"

#include "studio/debug/analysis_provider.h"
#include "studio/debug/content_provider.h"
#include "studio/debug/debug_panel.h"
#include "studio/debug/debug_panel_project_settings.h"
#include "studio/debug/fps_statistics.h"
#include "studio/debug/logger_provider.h"
#include "studio/debug/options_provider.h"
#include "studio/debug/serializable_method_info.h"
#include "studio/debug/system_info_provider.h"

namespace Tarnwick::Core::Runtime::Debugging {

// A newly described type has to be added here as well; the registration test compares the result
// with the names described under studio/debug.
void RegisterTypes() {
    DebugPanel::RegisterElementTypes();
    ::Engine::RegisterTypesOf<SafeAreaZone, BaseSettings, DebugPanel, ContentProvider, OptionsProvider,
                              LoggerProvider>();
    ::Engine::RegisterTypesOf<SerializableMethodInfo, DebugPanelProjectSettings, SystemInfoProvider,
                              FpsWidgetType, AnalysisProvider>();
}

}  // namespace Tarnwick::Core::Runtime::Debugging
