#pragma once
// IAnrChecker: the SDK's watchdog for unresponsive frames. Its events are raised on the watchdog's
// own thread, so every handler must be safe to run off the main thread.
#include <memory>
#include <string>

#include "engine/core/base/event.h"
#include "engine/core/type.h"
#include "publisher-sdk/anr-checker/anr_checker_analytics_verbosity_level.h"
#include "publisher-sdk/anr-checker/ianr_checker_data.h"

namespace QuenloSDK::Module::Core {

class IAnrChecker {
    ENGINE_INTERFACE(IAnrChecker, "QuenloSDK.Module.Core.IAnrChecker", "QuenloSDK.Module.Core")

public:
    using DataEvent = ::Engine::Event<const std::shared_ptr<IAnrCheckerData>&>;
    using DataEventSink = ::Engine::EventSink<const std::shared_ptr<IAnrCheckerData>&>;
    using VerbosityLevel = ::QuenloSDK::Module::AnrChecker::AnrCheckerAnalyticsVerbosityLevel;

    virtual ~IAnrChecker() = default;
    virtual DataEventSink& OnPossibleAnrDetected() = 0;
    virtual DataEventSink& OnFalseAnrDetected() = 0;
    virtual void StartChecking() = 0;
    virtual void StopChecking() = 0;
    // False, with data left empty, when there is no readable trace of the previous run.
    virtual bool WasAnrInPreviousSession(std::shared_ptr<IAnrCheckerData>& cashedAnrStackTrace) = 0;
    virtual void SetStackTraceMaxLinesNumber(int maxLinesNumber) = 0;
    virtual void SetLogAllThreads(bool logAllThreads) = 0;
    virtual VerbosityLevel GetEventSettings() const = 0;
    virtual void GenerateTestAnr() = 0;
    virtual void SetEventSettings(VerbosityLevel eventVerbosityLevelOverride) = 0;
    // Runs the possible-ANR handling, then the false-ANR handling, with the given trace.
    virtual void GenerateFalsePositiveEvents(const std::string& stackTrace) = 0;
};

}  // namespace QuenloSDK::Module::Core
