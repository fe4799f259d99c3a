/*
 * Carries level and screen events from the static CommonEvents calls through AnalyticsGameService
 * to the registered game objects, which filter them and send them as IAnalytics events. The
 * service also keeps the last completed level in stored settings, and the game objects read it
 * back to avoid reporting a completion twice. That makes the order in NotifyLevelCompleted matter:
 * game objects are told first, and the stored value moves afterwards. Level starts and completions
 * are filtered by level, while continue and screen events in StandardAnalyticsGame are sent
 * without that filter.
 */
#include "publisher-sdk/analytics/analytics_game.h"

#include "engine/core/base/statics.h"
#include "engine/core/base/tagged_static.h"
#include "engine/storage/stored_settings.h"
#include "publisher-sdk/core/iservice_locator.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Analytics {

namespace Core = ::QuenloSDK::Module::Core;

void AnalyticsGameService::Describe(::Engine::TypeBuilder<AnalyticsGameService>& t) {
    t.Implements<IAnalyticsGameService>();
    t.Implements<Core::DependencyInjection::IResolvable>();
}

// IAnalyticsManagerSettings wins when both sources are present, and the settings section is asked
// just when the first is missing. With neither, the flag keeps the value it had.
void AnalyticsGameService::ResolveDependencies(Core::DependencyInjection::IServiceLocator& locator) {
    if (auto settings = locator.Resolve<IAnalyticsManagerSettings>())
        _isLegacyEventSystemEnabled = settings->UseLegacyEventSystem();
    else if (auto section = locator.Resolve<Core::AnalyticsSettings>())
        _isLegacyEventSystemEnabled = section->UseLegacyEventSystem();
}

// Reads the stored value on first use and answers from memory after that; a negative cached value
// means not loaded yet. With nothing stored the result is 0, so level 1 counts as new.
int AnalyticsGameService::LastNotifiedLevelCompleteValue() {
    if (_currentNotifiedLevelCompleteValue < 0)
        _currentNotifiedLevelCompleteValue =
            ::Engine::StoredSettings::GetInt(LastNotifiedLevelCompleteKey, 0);
    return _currentNotifiedLevelCompleteValue;
}

void AnalyticsGameService::set_LastNotifiedLevelCompleteValue(int value) {
    // An unchanged value skips both the write and the save, so repeating the same level costs no
    // storage access.
    if (value == _currentNotifiedLevelCompleteValue) return;
    _currentNotifiedLevelCompleteValue = value;
    ::Engine::StoredSettings::SetInt(LastNotifiedLevelCompleteKey, value);
    ::Engine::StoredSettings::Save();
}

void AnalyticsGameService::AddAnalyticsGame(std::shared_ptr<IAnalyticsGame> game) {
    // The service is itself an IAnalyticsGame, so adding it to its own list would make its calls
    // recurse without end. The cast gives the address of that base part, which is what game.get()
    // has to be compared with.
    if (!game || game.get() == static_cast<IAnalyticsGame*>(this)) return;
    for (const auto& existing : _analyticsGame)
        if (existing == game) return;
    _analyticsGame.push_back(std::move(game));
}

void AnalyticsGameService::NotifyLevelStart(int level, const std::string& levelId, Properties* data) {
    // The game objects receive the same data pointer, so a change made by one would be visible to
    // those after it.
    for (auto game : _analyticsGame) game->NotifyLevelStart(level, levelId, data);
    // Raised after the loop whether or not a game object filtered the event out. Screen events do
    // not raise it.
    _onAnyEventSent();
}

void AnalyticsGameService::NotifyLevelContinue(int level, const std::string& levelId, Properties* data) {
    for (auto game : _analyticsGame) game->NotifyLevelContinue(level, levelId, data);
    _onAnyEventSent();
}

void AnalyticsGameService::NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                                                Properties* data) {
    for (auto game : _analyticsGame) game->NotifyLevelCompleted(level, levelId, completed, data);
    // Has to come after the loop, because the game objects compare the level with the old value.
    // With 4 stored, completing level 5 passes their test and then 5 is stored; stored first, 5 >=
    // 5 would suppress the event. A failed try leaves the value alone.
    if (completed) set_LastNotifiedLevelCompleteValue(level);
    _onAnyEventSent();
}

void AnalyticsGameService::SendScreenShow(const std::string& screenName, std::optional<int> levelNumber,
                                          Properties* data) {
    for (auto game : _analyticsGame) game->SendScreenShow(screenName, levelNumber, data);
}

void AnalyticsGameService::SendScreenAction(const std::string& screenName,
                                            const std::string& screenActionName,
                                            std::optional<int> levelNumber, Properties* data) {
    for (auto game : _analyticsGame) game->SendScreenAction(screenName, screenActionName, levelNumber, data);
}

// Keeps the resolved service in a static, so the locator is normally asked once. A null result is
// not final: the next call asks again, which lets the service be registered later. The static
// shares ownership, so the raw pointer stays valid after the return.
IAnalyticsGameService* CommonEvents::Service() {
    auto* kept = &::Engine::TaggedStatic<std::shared_ptr<IAnalyticsGameService>, CommonEvents>();
    if (!*kept) *kept = Core::Quenlo::ServiceLocator()->Resolve<IAnalyticsGameService>();
    return kept->get();
}

void CommonEvents::NotifyLevelStart(int level, const std::string& levelId, Properties* data) {
    // While no service can be resolved the event is dropped, not queued. The other calls below
    // behave the same way.
    if (auto* service = Service()) service->NotifyLevelStart(level, levelId, data);
}
void CommonEvents::NotifyLevelContinue(int level, const std::string& levelId, Properties* data) {
    if (auto* service = Service()) service->NotifyLevelContinue(level, levelId, data);
}
void CommonEvents::NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                                        Properties* data) {
    if (auto* service = Service()) service->NotifyLevelCompleted(level, levelId, completed, data);
}
void CommonEvents::SendScreenShow(const std::string& screenName, std::optional<int> levelNumber,
                                  Properties* parameters) {
    if (auto* service = Service()) service->SendScreenShow(screenName, levelNumber, parameters);
}
void CommonEvents::SendScreenAction(const std::string& screenName, const std::string& screenAction,
                                    std::optional<int> levelNumber, Properties* parameters) {
    if (auto* service = Service())
        service->SendScreenAction(screenName, screenAction, levelNumber, parameters);
}

// The service is held weakly, since it owns its game objects through shared pointers and a strong
// reference back would form a cycle. A module without an override entry leaves
// _levelNotificationOverride as it was initialised.
AbstractAnalyticsGame::AbstractAnalyticsGame(std::shared_ptr<IAnalyticsGameService> analyticsGameService,
                                             std::shared_ptr<IAnalytics> analytics,
                                             AnalyticsOverridableModule module)
    : _analyticsGameService(std::move(analyticsGameService)), _analytics(std::move(analytics)) {
    if (const auto* data = AnalyticsEventsOverrideSettings::GetOverride(module))
        _levelNotificationOverride = data->GameEventsOverrideHash();
}

// Gives false when the service is gone, which leads ShouldReportLevelCompleted to its own look at
// the service, where a missing one blocks nothing.
bool AbstractAnalyticsGame::IgnoreLastNotifiedLevelCompleteValue() const {
    auto service = _analyticsGameService.lock();
    return service && service->IsLegacyEventSystemEnabled();
}

bool AbstractAnalyticsGame::IsShouldNotify(int value, int maxValue) const {
    // The namespace qualifier is needed: inside this class the plain name finds the member itself,
    // which hides the free function.
    return Analytics::IsShouldNotify(value, NotifyEveryNEvent(), maxValue, _levelNotificationOverride);
}

std::string AbstractAnalyticsGame::GetLevelCompleteEventName(int, bool completed) const {
    if (completed) return LevelCompleteEventName();
    // With failed-level events disabled a failure falls back to the completion name, but
    // NotifyLevelCompleted does not get that far, since ShouldReportLevelCompleted has already
    // turned the failure down.
    return IsSendFailedLevelEventsEnabled() ? LevelFailEventName() : LevelCompleteEventName();
}

// The default sends the caller's map untouched, and null stays null. An override may fill the last
// parameter and return its address; the caller owns that storage, so the pointer outlives the
// SendEvent call.
const Properties* AbstractAnalyticsGame::LevelProperties(int, const std::string&, Properties* data,
                                                         Properties&) {
    return data;
}

void AbstractAnalyticsGame::NotifyLevelStart(int level, const std::string& levelId, Properties* data) {
    if (!IsShouldNotify(level, MaxNotifyLevel())) return;
    Properties storage;
    _analytics->SendEvent(GetLevelStartEventName(level), LevelProperties(level, levelId, data, storage),
                          false);
}

// Applies three tests in turn: the level filter, then failures when failed-level events are
// disabled, then levels already notified. With 5 as the last value, levels 1 to 5 are rejected and
// 6 passes. The legacy event system skips the last test, so level 5 could be sent again.
bool AbstractAnalyticsGame::ShouldReportLevelCompleted(int level, bool completed) const {
    if (!IsShouldNotify(level, MaxNotifyLevel())) return false;
    if (!IsSendFailedLevelEventsEnabled() && !completed) return false;
    if (!IgnoreLastNotifiedLevelCompleteValue())
        if (auto service = _analyticsGameService.lock();
            service && service->LastNotifiedLevelCompleteValue() >= level)
            return false;
    return true;
}

void AbstractAnalyticsGame::NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                                                 Properties* data) {
    if (!ShouldReportLevelCompleted(level, completed)) return;
    Properties storage;
    _analytics->SendEvent(GetLevelCompleteEventName(level, completed),
                          LevelProperties(level, levelId, data, storage), false);
}

Properties AbstractAnalyticsGame::CreateLevelProperties(int level, const std::string& levelId,
                                                        const Properties* data,
                                                        const std::string& className) {
    Properties properties;
    properties.Set("level_number", ::Engine::Boxed::From(level));
    // An empty id or one made of spaces, tabs and line breaks counts as blank, and the level
    // number stands in for it: level 12 with a blank id gives level_id "12".
    const bool blank = levelId.find_first_not_of(" \t\r\n") == std::string::npos;
    properties.Set("level_id", ::Engine::Boxed::From(blank ? std::to_string(level) : levelId));
    if (data)
        for (const auto& [key, value] : *data) {
            // The keys set above win over the caller's. If data holds "level_number" 99 for level
            // 12, the event keeps 12 and the clash is logged as an error; the remaining keys are
            // still copied.
            if (properties.ContainsKey(key)) {
                Core::Quenlo::Logger()->LogError(className + " already contain key " + key);
                continue;
            }
            properties.Set(key, value);
        }
    return properties;
}

// className is used in the log message about clashing keys, so it should tell the reader which
// game object raised it.
StandardAnalyticsGame::StandardAnalyticsGame(std::shared_ptr<IAnalyticsGameService> service,
                                             std::shared_ptr<IAnalytics> analytics,
                                             AnalyticsOverridableModule module, std::string className)
    : AbstractAnalyticsGame(std::move(service), std::move(analytics), module),
      _className(std::move(className)) {}

// Builds the map in the caller's storage and returns its address, so this result is never null
// even when data is.
const Properties* StandardAnalyticsGame::LevelProperties(int level, const std::string& levelId,
                                                         Properties* data, Properties& storage) {
    storage = CreateLevelProperties(level, levelId, data, _className);
    return &storage;
}

// Has no level filter and no check against the last completed level, so continues are sent
// whenever they are notified.
void StandardAnalyticsGame::NotifyLevelContinue(int level, const std::string& levelId, Properties* data) {
    Properties properties = CreateLevelProperties(level, levelId, data, _className);
    _analytics->SendEvent("game_continue_level", &properties, false);
}

Properties StandardAnalyticsGame::ScreenProperties(const char* warningPrefix, const std::string& screenName,
                                                   const std::string* actionName,
                                                   std::optional<int> levelNumber,
                                                   const Properties* data) const {
    // A missing level on these three screens gives a warning, and the event is still sent, without
    // a level unless data brings one. The prefix names the public method that was called.
    if (!levelNumber && (screenName == "game" || screenName == "win" || screenName == "lose"))
        Core::Quenlo::Logger()->LogWarning(std::string(warningPrefix) + ": Please pass level argument for " +
                                           screenName + " screen!");
    Properties properties;
    properties.Set("screen", ::Engine::Boxed::From(screenName));
    if (actionName) properties.Set("action", ::Engine::Boxed::From(*actionName));
    if (data)
        for (const auto& [key, value] : *data)
            if (!properties.ContainsKey(key)) properties.Set(key, value);
    // Set after the caller's data has been merged. Without a levelNumber, a "level_number" key
    // from data goes out as the caller gave it.
    if (levelNumber) properties.Set("level_number", ::Engine::Boxed::From(*levelNumber));
    return properties;
}

void StandardAnalyticsGame::SendScreenShow(const std::string& screenName, std::optional<int> levelNumber,
                                           Properties* data) {
    // The null action name leaves the "action" key out, which is how a show differs from an action
    // in the shared builder.
    Properties properties = ScreenProperties("SendScreenShow", screenName, nullptr, levelNumber, data);
    _analytics->SendEvent("screen_show", &properties, false);
}

void StandardAnalyticsGame::SendScreenAction(const std::string& screenName,
                                             const std::string& screenActionName,
                                             std::optional<int> levelNumber, Properties* data) {
    Properties properties =
        ScreenProperties("SendScreenAction", screenName, &screenActionName, levelNumber, data);
    _analytics->SendEvent("screen_action", &properties, false);
}

}  // namespace QuenloSDK::Module::Analytics
