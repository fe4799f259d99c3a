/*
 * Turns each log call into a LogEntry, stores it in a bounded capture, may print it to standard
 * error, and raises events. The threaded event is raised at once on the thread that logged. The
 * main-thread event is raised at once only for messages logged on the main thread; the others wait
 * in a queue until DeliverQueued runs. One mutex guards the capture, the queue and the output
 * settings, and it is released before handlers are called.
 */
#include "engine/core/debug.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>

#include "engine/core/base/exceptions.h"
#include "engine/core/base/tagged_static.h"
#include "engine/core/object.h"

namespace Engine {
namespace {

// The capture keeps the most recent messages only, so long runs stay bounded.
constexpr std::size_t kCaptureLimit = 10000;

struct LogState {
    std::mutex mutex;
    std::deque<LogEntry> captured;
    std::vector<LogEntry> queued;  // from other threads, for the main-thread event
    bool stderrEnabled = true;
    LogType stderrLevel = LogType::Log;
};

struct StateTag;
// The first function builds the state; its environment check looks at one character, so "1"
// silences standard error and "true" does not. The second empties both lists but leaves the output
// settings as they were.
LogState& State() {
    return TaggedStatic<LogState, StateTag>(
        [] {
            auto* st = new LogState();
            // Test binaries keep the standard-error sink quiet unless asked.
            if (const char* q = std::getenv("TW_QUIET_LOG"); q && *q == '1') st->stderrEnabled = false;
            return st;
        },
        [](LogState& st) {
            std::lock_guard lock(st.mutex);
            st.captured.clear();
            st.queued.clear();
        });
}

// Lower numbers are more severe. With the level at Warning (1), errors (0) and warnings (1) are
// printed and plain logs (2) are not.
int Severity(LogType t) {
    switch (t) {
        case LogType::Error:
        case LogType::Exception:
        case LogType::Assert:
            return 0;
        case LogType::Warning:
            return 1;
        case LogType::Log:
            return 2;
    }
    return 2;
}

using LogEventList = Event<const std::string&, const std::string&, LogType>;
// Never destroyed: messages may be logged from other statics' destructors.
LogEventList& ReceivedList() {
    static auto* e = new LogEventList();
    return *e;
}
LogEventList& ReceivedThreadedList() {
    static auto* e = new LogEventList();
    return *e;
}
}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

void Debug::LogMessage(LogType type, LogOption, std::string_view message, const Object* context) {
    LogEntry entry;
    // Copied because a string_view need not end in a null character, which the %s below relies on,
    // and because the entry outlives the caller's text.
    entry.message = std::string(message);
    entry.type = type;
    entry.thread = std::this_thread::get_id();
    // The id and name are read now, so the entry keeps no pointer to an object that may be
    // destroyed before the log is read.
    if (context) {
        entry.contextInstanceId = context->GetInstanceID();
        entry.contextName = context->name();
    }
    auto& s = State();
    bool main = MainThreadId::IsMainThread();
    {
        std::lock_guard lock(s.mutex);
        s.captured.push_back(entry);
        // One entry is added per call, so dropping one is enough: message 10001 pushes out the
        // first.
        if (s.captured.size() > kCaptureLimit) s.captured.pop_front();
        // Main-thread messages are left out because their event is raised below; queueing them as
        // well would deliver them twice.
        if (!main) s.queued.push_back(entry);
        if (s.stderrEnabled && Severity(type) <= Severity(s.stderrLevel)) {
            std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), entry.message.c_str());
        }
    }
    // Raised after the lock is released: a handler that logs or calls Captured takes the same
    // mutex, which a thread must not lock twice. The local entry stays valid even if the stored
    // one is dropped meanwhile.
    ReceivedThreadedList().Raise(entry.message, entry.stackTrace, type);
    if (main) ReceivedList().Raise(entry.message, entry.stackTrace, type);
}

void Debug::Log(std::string_view m, const Object* c) {
    LogMessage(LogType::Log, LogOption::None, m, c);
}
void Debug::LogWarning(std::string_view m, const Object* c) {
    LogMessage(LogType::Warning, LogOption::None, m, c);
}
void Debug::LogError(std::string_view m, const Object* c) {
    LogMessage(LogType::Error, LogOption::None, m, c);
}
void Debug::LogAssertion(std::string_view m, const Object* c) {
    LogMessage(LogType::Assert, LogOption::None, m, c);
}
void Debug::LogException(const std::exception& e, const Object* c) {
    std::string text = std::string(ExceptionTypeName(e)) + ": " + e.what();
    LogMessage(LogType::Exception, LogOption::None, text, c);
}

void Debug::LogUnknownException(const Object* c) {
    LogException(Exception("An exception of unknown kind was thrown."), c);
}

// Returns a copy made under the lock, so callers can walk it while other threads keep logging.
std::vector<LogEntry> Debug::Captured() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return std::vector<LogEntry>(s.captured.begin(), s.captured.end());
}

// Leaves the queue alone, so messages from other threads that are still waiting will be delivered.
void Debug::ClearCaptured() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.captured.clear();
}

std::vector<std::string> Debug::CapturedMessages(LogType type) {
    std::vector<std::string> out;
    for (auto& e : Captured())
        if (e.type == type) out.push_back(e.message);
    return out;
}

void Debug::SetStderrEnabled(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrEnabled = enabled;
}

void Debug::SetStderrLevel(LogType level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrLevel = level;
}

// Handlers run on the calling thread, so this belongs on the main thread. Swapping the queue out
// keeps the lock short, and messages queued during delivery wait for the next call.
void Debug::DeliverQueued() {
    std::vector<LogEntry> pending;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        pending.swap(s.queued);
    }
    // The threaded event is not raised again, as LogMessage already did so when the message was
    // logged.
    for (auto& e : pending) ReceivedList().Raise(e.message, e.stackTrace, e.type);
}

EventSink<const std::string&, const std::string&, LogType>& LogEvents::MessageReceived() {
    return ReceivedList();
}
EventSink<const std::string&, const std::string&, LogType>& LogEvents::MessageReceivedThreaded() {
    return ReceivedThreadedList();
}

}  // namespace Engine
