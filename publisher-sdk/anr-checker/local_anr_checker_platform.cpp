/*
 * Runs the watchdog inside the process: a monitor thread calls Tick once per check interval, and
 * Tick turns the main thread's silence, or a requested test, into a JSON trace raised as an event.
 * _mutex guards the flags and trace options, while _tickMutex keeps whole ticks, handlers
 * included, from overlapping. A suspected hang is also written to a cache file, which is deleted
 * if the main thread answers late; a file still there at the next construction becomes the
 * previous session's trace.
 */
#include "publisher-sdk/anr-checker/local_anr_checker_platform.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>

#include "engine/core/debug.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/text/format.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/file_system.h"

namespace QuenloSDK::Module::AnrChecker {

namespace {

// A steady clock, so that changing the system time cannot fake or hide a silence.
std::int64_t SteadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

MainThreadWatchdog::Clock ClockOr(MainThreadWatchdog::Clock clock) {
    return clock ? std::move(clock) : MainThreadWatchdog::Clock(&SteadyMilliseconds);
}

MainThreadWatchdog::Post PostOr(MainThreadWatchdog::Post post) {
    return post ? std::move(post) : MainThreadWatchdog::Post([](std::function<void()> a) {
        ::Engine::MainThread::Post(std::move(a));
    });
}

// A configured path wins even when it is empty. An empty result means that traces are neither
// read, written nor deleted, while reports are still raised.
std::string CacheFileFor(const std::optional<std::string>& configured) {
    if (configured) return *configured;
    try {
        return ::Engine::DataDirectory::Resolve() + "/" + LocalAnrCheckerPlatform::CacheFileName;
    } catch (const std::exception& e) {
        ::Engine::Debug::LogWarning(
            ::Engine::Format("AnrWatchdog: no data directory, traces are not kept: {0}", e.what()));
        return {};
    }
}

}  // namespace

LocalAnrCheckerPlatform::LocalAnrCheckerPlatform(const AnrCheckerPlatformArguments& arguments)
    : LocalAnrCheckerPlatform(arguments, Options{}) {}

// _cacheFile and _watchdog are built from _options, so the class must declare _options before
// them.
LocalAnrCheckerPlatform::LocalAnrCheckerPlatform(const AnrCheckerPlatformArguments& arguments,
                                                 Options options)
    : _arguments(arguments),
      _options(std::move(options)),
      _cacheFile(CacheFileFor(_options.cacheFile)),
      _watchdog(arguments.checkTimeout, ClockOr(_options.clock), PostOr(_options.post)),
      _maxStackLines(arguments.maxStackLines),
      _logAllThreads(arguments.logAllThreads) {
    // The previous run's trace is taken once, before this run can write its own.
    if (_cacheFile.empty()) return;
    // A file error is logged and the watchdog still starts. If only the delete fails, the text
    // already read is kept.
    try {
        if (::Engine::FileSystem::FileExists(_cacheFile)) {
            _previousSessionTrace = ::Engine::FileSystem::ReadAllText(_cacheFile);
            ::Engine::FileSystem::DeleteFile(_cacheFile);
        }
    } catch (const std::exception& e) {
        ::Engine::Debug::LogWarning(
            ::Engine::Format("AnrWatchdog: cannot read the kept trace: {0}", e.what()));
    }
}

LocalAnrCheckerPlatform::~LocalAnrCheckerPlatform() {
    JoinMonitor();
}

void LocalAnrCheckerPlatform::JoinMonitor() {
    {
        // The monitor tests _monitorStop under this mutex, so a stop set here cannot slip between
        // its test and its wait.
        std::lock_guard lock(_mutex);
        _checking = false;
        _monitorStop = true;
    }
    _wake.notify_all();
    if (!_monitor.joinable()) return;
    if (OnMonitorThread())
        _monitor.detach();  // released from its own handler: the loop ends after it
    else
        _monitor.join();
}

void LocalAnrCheckerPlatform::StartChecking() {
    const bool onMonitor = OnMonitorThread();
    std::lock_guard lock(_mutex);
    // Only a real start resets the watchdog; calling this again while checking leaves a pending
    // suspicion alone.
    if (!_checking) _watchdog.Reset();
    _checking = true;
    // No new thread is needed when the options rule it out, when a handler on the monitor thread
    // makes the call, or when the thread already exists and merely idles.
    if (!_options.runMonitorThread || onMonitor || _monitor.joinable()) return;
    // JoinMonitor leaves this set, and a new loop would end at once without the reset.
    _monitorStop = false;
    _monitor = std::thread([this] { MonitorLoop(); });
}

void LocalAnrCheckerPlatform::StopChecking() {
    const bool onMonitor = OnMonitorThread();
    // A thread cannot join itself, so a handler that stops the watchdog only clears the flag.
    if (onMonitor) {
        std::lock_guard lock(_mutex);
        _checking = false;  // the thread idles until started again or released
        return;
    }
    // Waits for a running tick and its handlers, so the caller must not hold a lock that a handler
    // needs.
    JoinMonitor();
}

bool LocalAnrCheckerPlatform::IsChecking() const {
    std::lock_guard lock(_mutex);
    return _checking;
}

void LocalAnrCheckerPlatform::GenerateTestAnr() {
    std::lock_guard lock(_mutex);
    // Only a request: the next tick made while checking is on takes it up.
    _testAnrRequested = true;
}

bool LocalAnrCheckerPlatform::WasAnrInPreviousSession(std::string& stackTrace) {
    // Filled in the constructor and not changed afterwards, so it needs no lock and gives the same
    // answer at each call.
    stackTrace = _previousSessionTrace;
    return !stackTrace.empty();
}

void LocalAnrCheckerPlatform::SetStackTraceMaxLinesNumber(int number) {
    std::lock_guard lock(_mutex);
    // A negative number is stored as it is and means no limit, unlike in
    // AnrCheckerPlatformArguments::From, which turns it into 3.
    _maxStackLines = number;
}

void LocalAnrCheckerPlatform::SetLogAllThreads(bool logAllThreads) {
    std::lock_guard lock(_mutex);
    _logAllThreads = logAllThreads;
}

int LocalAnrCheckerPlatform::StackTraceMaxLinesNumber() const {
    std::lock_guard lock(_mutex);
    return _maxStackLines;
}

bool LocalAnrCheckerPlatform::LogAllThreads() const {
    std::lock_guard lock(_mutex);
    return _logAllThreads;
}

// Tick calls this with _mutex held, so it reads the trace options directly and not through the
// getters, which lock.
std::string LocalAnrCheckerPlatform::BuildTrace(const char* title, const char* mainThreadState) const {
    AnrCheckerData data;
    data.title = title;
    data.device = _options.device;
    data.name = MainThreadName;
    ThreadData& main = data.callstacks.emplace_back();
    main.name = MainThreadName;
    main.state = mainThreadState;
    main.supervised = true;
    // The callback runs on the ticking thread under _mutex, so it must not call this object's
    // locking methods.
    if (_options.mainThreadStack) main.stack = _options.mainThreadStack();
    if (_logAllThreads) {
        ThreadData& monitor = data.callstacks.emplace_back();
        monitor.name = MonitorThreadName;
        monitor.state = "RUNNABLE";
    }
    // A limit of 3 cuts a stack of 10 frames to its first 3; a limit of 0 leaves the threads
    // listed without frames.
    if (_maxStackLines >= 0)
        for (ThreadData& thread : data.callstacks)
            if (thread.stack.size() > static_cast<std::size_t>(_maxStackLines))
                thread.stack.resize(_maxStackLines);
    return data.ToJson();
}

void LocalAnrCheckerPlatform::Raise(JsonEvent& event, const std::string& json) {
    // Handlers run on this thread; nothing may escape it.
    ::Engine::Debug::Guarded([&] { event(json); });
}

void LocalAnrCheckerPlatform::Tick() {
    // Held until the handlers return, so a handler must not call Tick itself.
    std::lock_guard tick(_tickMutex);
    JsonEvent* event = nullptr;
    std::string json;
    {
        std::lock_guard lock(_mutex);
        if (!_checking) return;
        // A test takes the place of this tick's real check. It neither writes the cache file nor
        // sets _suspectedTrace.
        if (_testAnrRequested) {
            _testAnrRequested = false;
            json = BuildTrace(TestAnrTitle, "RUNNABLE");
            event = &_onPossibleAnrDetected;
        } else {
            // Taken before Check, so the warning gives the silence as it stood when the check
            // began.
            const auto silentFor = _watchdog.SilentFor();
            switch (_watchdog.Check()) {
                case MainThreadWatchdog::Outcome::PossibleAnr:
                    json = BuildTrace(AnrTitle, "BLOCKED");
                    // Kept so that a later false report can carry the same trace.
                    _suspectedTrace = json;
                    event = &_onPossibleAnrDetected;
                    if (_arguments.logLevel == 0)
                        ::Engine::Debug::LogWarning(::Engine::Format(
                            "AnrWatchdog: the main thread has not answered for {0} ms", silentFor));
                    // Written at the first suspicion, because a process killed while it hangs gets
                    // no later chance. A failed write loses only the kept copy; the report is
                    // still raised.
                    try {
                        if (!_cacheFile.empty()) {
                            ::Engine::FileSystem::CreateDirectory(
                                std::filesystem::path(_cacheFile).parent_path().string());
                            ::Engine::FileSystem::WriteAllTextAtomic(_cacheFile, json);
                        }
                    } catch (const std::exception& e) {
                        ::Engine::Debug::LogWarning(
                            ::Engine::Format("AnrWatchdog: cannot keep the trace: {0}", e.what()));
                    }
                    break;
                case MainThreadWatchdog::Outcome::FalseAnr:
                    json = std::move(_suspectedTrace);
                    // A moved-from string has an unspecified value, so it is emptied explicitly.
                    _suspectedTrace.clear();
                    event = &_onFalseAnrDetected;
                    if (_arguments.logLevel == 0)
                        ::Engine::Debug::Log("AnrWatchdog: the main thread answered late");
                    // A hang that ended must not be reported by the next run as the previous
                    // session's.
                    try {
                        if (!_cacheFile.empty()) ::Engine::FileSystem::DeleteFile(_cacheFile);
                    } catch (const std::exception& e) {
                        ::Engine::Debug::LogWarning(
                            ::Engine::Format("AnrWatchdog: cannot drop the kept trace: {0}", e.what()));
                    }
                    break;
                default:
                    break;
            }
        }
    }
    // _mutex is released by now, so a handler may stop the watchdog or change its options.
    if (event) Raise(*event, json);
}

void LocalAnrCheckerPlatform::MonitorLoop() {
    // An interval of 0 or less becomes 1 ms, which keeps the loop from spinning.
    const auto interval = std::chrono::milliseconds(std::max(1, _arguments.checkInterval));
    // Stored before the first tick, so that a handler's calls are recognised as coming from this
    // thread.
    _monitorId.store(std::this_thread::get_id());
    std::unique_lock lock(_mutex);
    while (!_monitorStop) {
        // The wait comes first, so with the default interval the first check falls about 1500 ms
        // after the start. A stop request ends the wait early.
        if (_wake.wait_for(lock, interval, [this] { return _monitorStop; })) break;
        // Tick locks _mutex itself, so it must be free here.
        lock.unlock();
        Tick();
        lock.lock();
    }
    // An empty id equals that of no running thread, so a later thread that reuses the old id is
    // not mistaken for the monitor.
    _monitorId.store(std::thread::id());
}

bool LocalAnrCheckerPlatform::OnMonitorThread() const {
    return _monitorId.load() == std::this_thread::get_id();
}

}  // namespace QuenloSDK::Module::AnrChecker
