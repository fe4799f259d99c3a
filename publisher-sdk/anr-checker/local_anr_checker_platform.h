#pragma once
// LocalAnrCheckerPlatform: the watchdog of this build. A monitor thread checks the main thread at the
// check interval (MainThreadWatchdog) and raises the possible / false events with a JSON trace from that
// thread. The trace of a possible unresponsive frame is kept in the data directory until the main thread
// answers, so the next run can report it as the previous session's. Ending or restarting the
// application is never done here: those switches are only kept.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "publisher-sdk/anr-checker/anr_checker_data.h"
#include "publisher-sdk/anr-checker/anr_checker_platform_arguments.h"
#include "publisher-sdk/anr-checker/ianr_checker_platform.h"
#include "publisher-sdk/anr-checker/main_thread_watchdog.h"

namespace QuenloSDK::Module::AnrChecker {

class LocalAnrCheckerPlatform final : public IAnrCheckerPlatform {
public:
    static constexpr const char* CacheFileName = "anr_checker_trace.json";
    static constexpr const char* MainThreadName = "main";
    static constexpr const char* MonitorThreadName = "AnrWatchdog";
    static constexpr const char* AnrTitle = "ANR";
    static constexpr const char* TestAnrTitle = "Test ANR";

    struct Options {
        MainThreadWatchdog::Clock clock;       // none: a steady clock
        MainThreadWatchdog::Post post;         // none: the engine's main-thread queue
        bool runMonitorThread = true;          // false: checks run only through Tick()
        std::optional<std::string> cacheFile;  // none: CacheFileName in the data directory; "": no cache
        std::function<std::vector<StackTrace>()> mainThreadStack;  // frames to report for the main thread
        std::string device = "Linux";
    };

    explicit LocalAnrCheckerPlatform(const AnrCheckerPlatformArguments& arguments);
    LocalAnrCheckerPlatform(const AnrCheckerPlatformArguments& arguments, Options options);
    ~LocalAnrCheckerPlatform() override;

    JsonEventSink& OnPossibleAnrDetected() override { return _onPossibleAnrDetected; }
    JsonEventSink& OnFalseAnrDetected() override { return _onFalseAnrDetected; }
    void StartChecking() override;
    // From a handler on the monitor thread it only stops the checks; the thread ends after the handler.
    void StopChecking() override;
    // The next check reports a possible unresponsive frame titled TestAnrTitle, from the monitor thread.
    void GenerateTestAnr() override;
    bool WasAnrInPreviousSession(std::string& stackTrace) override;
    void SetStackTraceMaxLinesNumber(int number) override;
    void SetLogAllThreads(bool logAllThreads) override;

    // One check, on the calling thread; nothing while stopped.
    void Tick();
    bool IsChecking() const;
    const AnrCheckerPlatformArguments& Arguments() const { return _arguments; }
    int StackTraceMaxLinesNumber() const;
    bool LogAllThreads() const;

private:
    std::string BuildTrace(const char* title, const char* mainThreadState) const;
    void Raise(JsonEvent& event, const std::string& json);
    void MonitorLoop();
    void JoinMonitor();
    bool OnMonitorThread() const;

    const AnrCheckerPlatformArguments _arguments;
    Options _options;
    std::string _cacheFile;
    std::string _previousSessionTrace;

    JsonEvent _onPossibleAnrDetected;
    JsonEvent _onFalseAnrDetected;

    mutable std::mutex _mutex;  // guards what follows
    std::condition_variable _wake;
    MainThreadWatchdog _watchdog;
    bool _checking = false;
    bool _testAnrRequested = false;
    int _maxStackLines;
    bool _logAllThreads;
    std::string _suspectedTrace;
    std::thread _monitor;
    std::atomic<std::thread::id> _monitorId{};  // set by the monitor thread itself
    bool _monitorStop = false;

    std::mutex _tickMutex;  // one check at a time
};

}  // namespace QuenloSDK::Module::AnrChecker
