/*
 * Filters log calls by a threshold and passes the finished lines to the engine's debug log. The
 * level helpers go through Log, which picks the engine call matching the level. Events take a
 * narrower path: they need the threshold to be exactly Info, and their properties are redacted and
 * turned into JSON before the line reaches LogInfo.
 */
#include "publisher-sdk/core/logger.h"

#include "publisher-sdk/core/personal_data.h"

#include "engine/core/debug.h"
#include "engine/core/text/format.h"
#include "publisher-sdk/core/json_utility.h"

namespace QuenloSDK::Module::Core {

void Logger::Describe(::Engine::TypeBuilder<Logger>& t) {
    t.Implements<ILogger>();
}

namespace {
const char* Label(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "I";
        case LogLevel::Warning:
            return "W";
        case LogLevel::Error:
            return "E";
        default:
            return "";
    }
}

}  // namespace

std::string Logger::FormatLine(LogLevel level, std::string_view value, std::string_view colorHex) {
    std::string text = std::string("Quenlo:") + Label(level) + ": " + std::string(value);
    // The markup encloses the prefix as well as the message.
    if (!colorHex.empty()) text = ::Engine::Format("<color={0}>{1}</color>", std::string(colorHex), text);
    return text;
}

void Logger::Log(LogLevel level, std::string_view value, std::string_view colorHex) const {
    // The numeric order of the levels is the filter. None is 255, so as a threshold it stops Info,
    // Warning and Error; as a message level it passes this test and is dropped by its own case.
    if (static_cast<std::int32_t>(level) < static_cast<std::int32_t>(_logLevel)) return;
    // There is no default: a value outside the enumeration leaves the switch and is logged as an
    // error below.
    switch (level) {
        case LogLevel::Info:
            ::Engine::Debug::Log(FormatLine(level, value, colorHex));
            return;
        case LogLevel::Warning:
            ::Engine::Debug::LogWarning(FormatLine(level, value, colorHex));
            return;
        case LogLevel::Error:
            ::Engine::Debug::LogError(FormatLine(level, value, colorHex));
            return;
        case LogLevel::None:
            return;
    }
    ::Engine::Debug::LogError(::Engine::Format("Unsupported {0}, {1}", std::string("LogLevel"),
                                               FormatLine(level, value, colorHex)));
}

void Logger::LogInfo(std::string_view value, std::string_view colorHex) const {
    Log(LogLevel::Info, value, colorHex);
}
void Logger::LogWarning(std::string_view value, std::string_view colorHex) const {
    Log(LogLevel::Warning, value, colorHex);
}
void Logger::LogError(std::string_view value, std::string_view colorHex) const {
    Log(LogLevel::Error, value, colorHex);
}

void Logger::LogEvent(std::string_view serviceName, std::string_view eventName,
                      std::string_view jsonProperties) const {
    if (_logLevel != LogLevel::Info) return;
    std::string text = std::string(serviceName) + ": " + std::string(eventName);
    if (!jsonProperties.empty()) text += ": " + std::string(jsonProperties);
    LogInfo(text);
}

void Logger::LogEvent(std::string_view serviceName, std::string_view eventName,
                      const Properties& properties) const {
    // Tested here as well as in the overload below, to spare the redaction and serialising when
    // nothing will be logged.
    if (_logLevel != LogLevel::Info) return;
    std::string json;
    // Conversion data and identifiers never reach the log in the clear.
    if (properties.Count() > 0) json = JsonUtility::Serialize(PersonalData::Redact(eventName, properties));
    // With no properties json is empty, and the other overload then leaves out the trailing ": ".
    LogEvent(serviceName, eventName, std::string_view(json));
}

}  // namespace QuenloSDK::Module::Core
