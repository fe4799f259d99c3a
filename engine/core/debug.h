#pragma once
// Logging: Debug::Log and friends, a capture that tests read, the message-received events.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/base/main_thread.h"
#include "engine/core/text/format.h"

namespace Engine {

class Object;

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
enum class LogOption { None = 0, NoStacktrace = 1 };

const char* LogTypeName(LogType type);

struct LogEntry {
    std::string message;
    std::string stackTrace;
    LogType type = LogType::Log;
    int contextInstanceId = 0;  // 0 when no context
    std::string contextName;
    std::thread::id thread;
};

class Debug {
public:
    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void LogAssertion(std::string_view message, const Object* context = nullptr);
    static void LogException(const std::exception& e, const Object* context = nullptr);
    // Logs an exception of a kind not derived from std::exception.
    static void LogUnknownException(const Object* context = nullptr);
    // Runs f at an engine boundary: an exception is logged as an error with the context and goes
    // no further.
    template <class F>
    static void Guarded(F&& f, const Object* context = nullptr) {
        try {
            f();
        } catch (const std::exception& e) {
            LogException(e, context);
        } catch (...) {
            LogUnknownException(context);
        }
    }
    static void LogMessage(LogType type, LogOption option, std::string_view message, const Object* context);
    // Composite formatting ("{0}: {1}") of the message, then LogMessage.
    template <class... Args>
    static void LogFormat(LogType type, LogOption option, const Object* context, std::string_view format,
                          const Args&... args) {
        LogMessage(type, option, Format(format, args...), context);
    }

    // Capture of the most recent messages (up to 10,000) since the last clear; tests read it.
    static std::vector<LogEntry> Captured();
    static void ClearCaptured();
    // Messages of a type, for compact test assertions.
    static std::vector<std::string> CapturedMessages(LogType type);

    // Standard-error sink: on by default; the minimum shown severity follows LogType order
    // (Error and Exception always pass, Warning passes unless the level is Error, Log only at Log).
    static void SetStderrEnabled(bool enabled);
    static void SetStderrLevel(LogType level);

    // Main-thread delivery of messages logged on other threads (called at frame begin).
    static void DeliverQueued();
};

// Log events (Application::logMessageReceived / logMessageReceivedThreaded live here so that
// the core can raise them; Application re-exports them).
struct LogEvents {
    // (message, stack trace, type), on the main thread; other threads' messages are queued.
    static EventSink<const std::string&, const std::string&, LogType>& MessageReceived();
    // Raised at once on the logging thread.
    static EventSink<const std::string&, const std::string&, LogType>& MessageReceivedThreaded();
};

}  // namespace Engine
