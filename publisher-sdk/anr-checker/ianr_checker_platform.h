#pragma once
// IAnrCheckerPlatform: the platform watchdog behind AnrChecker. Its events carry the raw JSON trace and
// are raised on the watchdog's thread.
#include <string>

#include "engine/core/base/event.h"
#include "engine/core/type.h"

namespace QuenloSDK::Module::AnrChecker {

class IAnrCheckerPlatform {
    ENGINE_INTERFACE(IAnrCheckerPlatform, "QuenloSDK.Module.AnrChecker.IAnrCheckerPlatform",
                     "QuenloSDK.Module.AnrChecker")

public:
    using JsonEvent = ::Engine::Event<const std::string&>;
    using JsonEventSink = ::Engine::EventSink<const std::string&>;

    virtual ~IAnrCheckerPlatform() = default;
    virtual JsonEventSink& OnPossibleAnrDetected() = 0;
    virtual JsonEventSink& OnFalseAnrDetected() = 0;
    virtual void StartChecking() = 0;
    virtual void StopChecking() = 0;
    virtual void GenerateTestAnr() = 0;
    // The previous run's trace, asked of the watchdog once and kept; false when empty.
    virtual bool WasAnrInPreviousSession(std::string& stackTrace) = 0;
    virtual void SetStackTraceMaxLinesNumber(int number) = 0;
    virtual void SetLogAllThreads(bool logAllThreads) = 0;
};

}  // namespace QuenloSDK::Module::AnrChecker
