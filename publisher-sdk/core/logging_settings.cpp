/*
 * Registers the settings fields for serialisation and works out the level in force from a stored
 * override or the release level.
 */
#include "publisher-sdk/core/logging_settings.h"

#include "engine/storage/stored_settings.h"

namespace QuenloSDK::Module::Core {

void LoggingSettings::Describe(::Engine::TypeBuilder<LoggingSettings>& t) {
    t.Field("_editorLogLevel", &LoggingSettings::_editorLogLevel).SerializeField();
    t.Field("_debugBuildLogLevel", &LoggingSettings::_debugBuildLogLevel).SerializeField();
    t.Field("_releaseBuildLogLevel", &LoggingSettings::_releaseBuildLogLevel).SerializeField();
    t.Field("_isIosDebugBuildLogsInConsoleEnabled", &LoggingSettings::_isIosDebugBuildLogsInConsoleEnabled)
        .SerializeField();
}

LogLevel LoggingSettings::CurrentLogLevel() const {
    if (::Engine::StoredSettings::HasKey(LogLevelPrefsKey)) {
        // Read again on each call, so a changed override counts from the next call on.
        const std::string stored = ::Engine::StoredSettings::GetString(LogLevelPrefsKey);
        LogLevel parsed{};
        // Only names count: a number or a list is no override.
        const bool isName = !stored.empty() && stored.find_first_of("0123456789,-+") == std::string::npos;
        // The true makes the match ignore case: "INFO" gives Info, while an unknown name such as
        // "verbose" fails and leaves the release level.
        if (isName && ::Engine::Enum::TryParse(stored, true, parsed)) return parsed;
    }
    return _releaseBuildLogLevel;
}

bool LoggingSettings::IsExternalSdkInfoLogEnabled() const {
    // Info is the only named level below Warning.
    return static_cast<std::int32_t>(CurrentLogLevel()) < static_cast<std::int32_t>(LogLevel::Warning);
}

}  // namespace QuenloSDK::Module::Core
