#pragma once
// ConsoleMessage: one captured log message with its arrival time and cached display texts.
#include <chrono>
#include <string>

#include "engine/core/debug.h"
#include "studio/core/guid_field.h"

namespace Tarnwick::Core::Runtime::Debugging {

// Counting, filtering and colouring groups of the log kinds; values above 4 belong to none.
enum class LogKindGroup { Error, Warning, Info, None };
LogKindGroup KindGroupOf(::Engine::LogType type);
// "error-log", "warning-log" or "info-log" (also for kinds of no group).
const char* KindClassOf(::Engine::LogType type);
// The kind's name; a value without a name gives its number.
std::string KindName(::Engine::LogType type);

class ConsoleMessage {
public:
    using Clock = std::chrono::system_clock;
    static constexpr std::size_t MessagePreviewLength = 180;
    static constexpr std::size_t StackTracePreviewLength = 120;

    ConsoleMessage(Clock::time_point dateTime, ::Engine::LogType logType, std::string message,
                   std::string stackTrace);

    const ::Tarnwick::Core::Runtime::GUIDField& GUID() const { return _guid; }
    const std::string& Id() const { return _guid.Value(); }
    Clock::time_point DateTime() const { return _dateTime; }
    ::Engine::LogType LogType() const { return _logType; }
    const std::string& Message() const { return _message; }
    const std::string& StackTrace() const { return _stackTrace; }

    // "[HH:mm:ss]" in the wall clock's local time; empty for the default time.
    const std::string& TimeMessage() const;
    // The engine's wall clock as a time point (UTC).
    static Clock::time_point EngineNow();
    const std::string& TypeMessage() const;
    const std::string& MessagePreview() const;
    const std::string& StackTracePreview() const;

private:
    ::Tarnwick::Core::Runtime::GUIDField _guid;
    Clock::time_point _dateTime;
    ::Engine::LogType _logType;
    std::string _message, _stackTrace;
    mutable std::string _timeMessage, _typeMessage, _messagePreview, _stackTracePreview;
};

}  // namespace Tarnwick::Core::Runtime::Debugging
