/*
 * Wraps a platform watchdog and turns its JSON reports into parsed data events. The constructor
 * claims a process-wide flag, makes the platform through the factory or the local default, and
 * subscribes to its two events; both handlers end in Handle, which logs, parses and raises. A
 * checker without a platform stays usable: calls meant for the watchdog do nothing. The flag and
 * the factory live in shared statics that outlast any one checker.
 */
#include "publisher-sdk/anr-checker/anr_checker.h"

#include "engine/core/base/tagged_static.h"
#include "engine/core/text/format.h"
#include "publisher-sdk/anr-checker/android_callback_dispatcher.h"
#include "publisher-sdk/anr-checker/anr_checker_data.h"
#include "publisher-sdk/anr-checker/local_anr_checker_platform.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::AnrChecker {

namespace {

struct State {
    std::atomic<bool> isInitialized{false};
    AnrChecker::PlatformFactory factory;
};

struct StateTag;
State& Statics() {
    return ::Engine::TaggedStatic<State, StateTag>([](State& s) {
        s.isInitialized = false;
        s.factory = nullptr;
    });
}

}  // namespace

void AnrChecker::SetPlatformFactory(PlatformFactory factory) {
    // Read only while a checker is being constructed, so a factory set later does not change an
    // existing checker's platform.
    Statics().factory = std::move(factory);
}

bool AnrChecker::IsInitialized() {
    return Statics().isInitialized.load();
}

AnrChecker::AnrChecker(const CheckerSettings& settings)
    : _logger(::QuenloSDK::Module::Core::Quenlo::Logger()) {
    // The exchange tests and sets in one atomic step, so of two checkers constructed at once just
    // one sees false and goes on. The destructor does not clear the flag; only the statics' reset
    // does. A refused checker keeps the default Minimal verbosity, as the settings are read
    // further down.
    if (Statics().isInitialized.exchange(true)) {
        _logger->LogError(AlreadyActiveMessage);
        return;
    }
    _analyticsVerbosityLevel.store(settings.AnalyticsVerbosityLevel());
    const auto arguments = AnrCheckerPlatformArguments::From(settings);
    const auto& factory = Statics().factory;
    // The platform's callback objects need the runtime, whichever thread makes them.
    AndroidCallbackDispatcher::CheckThreadAttach([&] {
        _anrChecker = factory ? factory(arguments) : std::make_shared<LocalAnrCheckerPlatform>(arguments);
    });
    // A factory may return null. The checker then has no platform, though IsInitialized still
    // reports true.
    if (!_anrChecker) return;
    // The handlers capture this, so the tokens are kept for the destructor to unsubscribe with.
    _possibleToken = _anrChecker->OnPossibleAnrDetected().Add(
        [this](const std::string& json) { AnrChecker_OnPossibleAnrDetected(json); });
    _falseToken = _anrChecker->OnFalseAnrDetected().Add(
        [this](const std::string& json) { AnrChecker_OnFalseAnrDetected(json); });
}

AnrChecker::~AnrChecker() {
    if (!_anrChecker) return;
    _anrChecker->StopChecking();  // no report is raised on this object once it is gone
    _anrChecker->OnPossibleAnrDetected().Remove(_possibleToken);
    _anrChecker->OnFalseAnrDetected().Remove(_falseToken);
}

void AnrChecker::StartChecking() {
    if (_anrChecker) _anrChecker->StartChecking();
}

void AnrChecker::StopChecking() {
    if (_anrChecker) _anrChecker->StopChecking();
}

void AnrChecker::GenerateTestAnr() {
    if (_anrChecker) _anrChecker->GenerateTestAnr();
}

void AnrChecker::SetStackTraceMaxLinesNumber(int maxLinesNumber) {
    if (_anrChecker) _anrChecker->SetStackTraceMaxLinesNumber(maxLinesNumber);
}

void AnrChecker::SetLogAllThreads(bool logAllThreads) {
    if (_anrChecker) _anrChecker->SetLogAllThreads(logAllThreads);
}

bool AnrChecker::WasAnrInPreviousSession(
    std::shared_ptr<::QuenloSDK::Module::Core::IAnrCheckerData>& cashedAnrStackTrace) {
    // Cleared first, so each path that returns false leaves the caller with null and not an
    // earlier value.
    cashedAnrStackTrace = nullptr;
    std::string json;
    if (!_anrChecker || !_anrChecker->WasAnrInPreviousSession(json) || json.empty()) return false;
    auto parsed = AnrCheckerData::Parse(json);
    if (!parsed.data) {
        _logger->LogError(::Engine::Format(ParseErrorMessage, parsed.error));
        return false;
    }
    cashedAnrStackTrace = std::move(parsed.data);
    return true;
}

// Feeds the text through both handlers as if the platform had sent it, so it must be trace JSON
// for events to be raised. It needs no platform and runs on the caller's thread.
void AnrChecker::GenerateFalsePositiveEvents(const std::string& stackTrace) {
    AnrChecker_OnPossibleAnrDetected(stackTrace);
    AnrChecker_OnFalseAnrDetected(stackTrace);
}

void AnrChecker::AnrChecker_OnPossibleAnrDetected(const std::string& json) {
    Handle(PossibleAnrMessage, json, _onPossibleAnrDetected);
}

void AnrChecker::AnrChecker_OnFalseAnrDetected(const std::string& json) {
    Handle(FalseAnrMessage, json, _onFalseAnrDetected);
}

void AnrChecker::Handle(const char* message, const std::string& json, DataEvent& event) {
    // Logged before parsing, so a report that cannot be parsed still leaves its raw text in the
    // log. For {"device": 5} the error line then reads: Error parsing received ANR: member
    // "device" is not a string. No event is raised in that case.
    _logger->LogInfo(std::string(message) + json);
    auto parsed = AnrCheckerData::Parse(json);
    if (!parsed.data) {
        _logger->LogError(::Engine::Format(ParseErrorMessage, parsed.error));
        return;
    }
    std::shared_ptr<::QuenloSDK::Module::Core::IAnrCheckerData> data = std::move(parsed.data);
    event(data);
}

}  // namespace QuenloSDK::Module::AnrChecker
