/*
 * Sorts engine log types into display groups and builds the short texts shown for a captured
 * message. The full message and stack trace stay untouched; each display text is built at its
 * first request and kept in a mutable member, with an empty string standing for "not built yet".
 * The const getters therefore write to the object, so concurrent calls on one message need outside
 * locking.
 */
#include "studio/debug/console_message.h"

#include <ctime>

#include "engine/core/text/clock.h"

namespace Tarnwick::Core::Runtime::Debugging {

namespace {
// Without a newline, find gives npos and substr takes the whole text. The limit counts bytes.
std::string FirstLine(const std::string& text, std::size_t limit) {
    std::string line = text.substr(0, text.find('\n'));
    if (line.size() > limit) line.resize(limit);
    return line;
}
}  // namespace

LogKindGroup KindGroupOf(::Engine::LogType type) {
    switch (type) {
        case ::Engine::LogType::Error:
        case ::Engine::LogType::Assert:
        case ::Engine::LogType::Exception:
            return LogKindGroup::Error;
        case ::Engine::LogType::Warning:
            return LogKindGroup::Warning;
        case ::Engine::LogType::Log:
            return LogKindGroup::Info;
    }
    // Reached only by a value outside the cases above, such as a number cast to LogType.
    return LogKindGroup::None;
}

const char* KindClassOf(::Engine::LogType type) {
    switch (KindGroupOf(type)) {
        case LogKindGroup::Error:
            return "error-log";
        case LogKindGroup::Warning:
            return "warning-log";
        default:
            return "info-log";
    }
}

std::string KindName(::Engine::LogType type) {
    if (KindGroupOf(type) == LogKindGroup::None) return std::to_string(static_cast<int>(type));
    return ::Engine::LogTypeName(type);
}

ConsoleMessage::ConsoleMessage(Clock::time_point dateTime, ::Engine::LogType logType, std::string message,
                               std::string stackTrace)
    : _guid(::Tarnwick::Core::Runtime::GUIDField::Default()),
      _dateTime(dateTime),
      _logType(logType),
      _message(std::move(message)),
      _stackTrace(std::move(stackTrace)) {}

ConsoleMessage::Clock::time_point ConsoleMessage::EngineNow() {
    // A tick is a tenth of a microsecond here: 25 ticks become 2 microseconds, the rest is cut
    // off.
    const std::int64_t ticks = ::Engine::DateTime::UtcNow().Ticks() - ::Engine::DateTime::UnixEpoch().Ticks();
    return Clock::time_point(
        std::chrono::duration_cast<Clock::duration>(std::chrono::microseconds(ticks / 10)));
}

const std::string& ConsoleMessage::TimeMessage() const {
    if (_timeMessage.empty() && _dateTime != Clock::time_point{}) {
        std::time_t t = Clock::to_time_t(_dateTime);
        // gmtime_r does no zone conversion, so the offset is added first: 23:30 UTC with an offset
        // of 3600 seconds gives "[00:30:00]".
        t += static_cast<std::time_t>(::Engine::WallClock::LocalOffset().TotalSeconds());
        std::tm local{};
        gmtime_r(&t, &local);
        char buffer[16];
        std::strftime(buffer, sizeof buffer, "%H:%M:%S", &local);
        _timeMessage = std::string("[") + buffer + "]";
    }
    return _timeMessage;
}

const std::string& ConsoleMessage::TypeMessage() const {
    if (_typeMessage.empty()) _typeMessage = "[" + KindName(_logType) + "]";
    return _typeMessage;
}

const std::string& ConsoleMessage::MessagePreview() const {
    // An empty first line leaves the cache empty, so it is worked out again at each call with the
    // same result.
    if (_messagePreview.empty()) _messagePreview = FirstLine(_message, MessagePreviewLength);
    return _messagePreview;
}

const std::string& ConsoleMessage::StackTracePreview() const {
    if (_stackTracePreview.empty()) _stackTracePreview = FirstLine(_stackTrace, StackTracePreviewLength);
    return _stackTracePreview;
}

}  // namespace Tarnwick::Core::Runtime::Debugging
