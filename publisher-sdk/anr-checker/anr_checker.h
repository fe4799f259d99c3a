#pragma once
// AnrChecker: the IAnrChecker service over the platform watchdog. The platform's raw JSON reports are
// logged, parsed into AnrCheckerData and raised again, on the watchdog's thread. Only one per process
// gets a platform; a second one logs an error and does nothing.
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/base/event.h"
#include "publisher-sdk/anr-checker/anr_checker_platform_arguments.h"
#include "publisher-sdk/anr-checker/checker_settings.h"
#include "publisher-sdk/anr-checker/ianr_checker.h"
#include "publisher-sdk/anr-checker/ianr_checker_platform.h"
#include "publisher-sdk/core/ilogger.h"

namespace QuenloSDK::Module::AnrChecker {

class AnrChecker final : public ::QuenloSDK::Module::Core::IAnrChecker {
public:
    static constexpr const char* AlreadyActiveMessage =
        "[Anr Checker] One Anr Checker is already active. Please delete your existing initialization";
    static constexpr const char* PossibleAnrMessage = "[Anr Checker] PossibleAnrDetected. StackTrace: ";
    static constexpr const char* FalseAnrMessage = "[Anr Checker] FalseAnrDetected. StackTrace: ";
    static constexpr const char* ParseErrorMessage = "Error parsing received ANR: {0}";

    using PlatformFactory =
        std::function<std::shared_ptr<IAnrCheckerPlatform>(const AnrCheckerPlatformArguments&)>;
    // What makes the platform watchdog (the local one unless replaced). Reset with the statics.
    static void SetPlatformFactory(PlatformFactory factory);

    explicit AnrChecker(const CheckerSettings& settings);
    ~AnrChecker() override;
    AnrChecker(const AnrChecker&) = delete;
    AnrChecker& operator=(const AnrChecker&) = delete;

    DataEventSink& OnPossibleAnrDetected() override { return _onPossibleAnrDetected; }
    DataEventSink& OnFalseAnrDetected() override { return _onFalseAnrDetected; }
    void StartChecking() override;
    void StopChecking() override;
    bool WasAnrInPreviousSession(
        std::shared_ptr<::QuenloSDK::Module::Core::IAnrCheckerData>& cashedAnrStackTrace) override;
    void SetStackTraceMaxLinesNumber(int maxLinesNumber) override;
    void SetLogAllThreads(bool logAllThreads) override;
    VerbosityLevel GetEventSettings() const override { return _analyticsVerbosityLevel.load(); }
    void GenerateTestAnr() override;
    void SetEventSettings(VerbosityLevel eventVerbosityLevelOverride) override {
        _analyticsVerbosityLevel.store(eventVerbosityLevelOverride);
    }
    void GenerateFalsePositiveEvents(const std::string& stackTrace) override;

    // None for a second checker.
    const std::shared_ptr<IAnrCheckerPlatform>& Platform() const { return _anrChecker; }
    static bool IsInitialized();

private:
    void AnrChecker_OnPossibleAnrDetected(const std::string& json);
    void AnrChecker_OnFalseAnrDetected(const std::string& json);
    void Handle(const char* message, const std::string& json, DataEvent& event);

    std::shared_ptr<IAnrCheckerPlatform> _anrChecker;
    std::atomic<VerbosityLevel> _analyticsVerbosityLevel{VerbosityLevel::Minimal};
    std::shared_ptr<::QuenloSDK::Module::Core::ILogger> _logger;  // taken on the main thread, used on any
    DataEvent _onPossibleAnrDetected;
    DataEvent _onFalseAnrDetected;
    ::Engine::EventToken _possibleToken{};
    ::Engine::EventToken _falseToken{};
};

}  // namespace QuenloSDK::Module::AnrChecker
