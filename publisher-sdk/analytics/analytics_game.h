/*
 * Reports keep one call shape from the game down to a backend: the static functions of
 * CommonEvents find the service, and the service implements the same interface as the family
 * objects it holds. A family object then settles, through its own hooks, which reports reach its
 * IAnalytics and under which event names. Ownership runs one way, from the service to the family
 * objects. The last reported win sits in the service, so its family objects share a single value.
 * An object has to be added before a report is made in order to receive it.
 */
#pragma once
// Game progress reports: CommonEvents is the game's entry; AnalyticsGameService fans each report out
// to the game family objects and remembers the highest reported win; AbstractAnalyticsGame is the
// base of a service's game family object with the level thinning rules.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "publisher-sdk/analytics/analytics_interfaces.h"
#include "publisher-sdk/analytics/analytics_service.h"
#include "publisher-sdk/core/bind_info.h"

namespace QuenloSDK::Module::Analytics {

class AnalyticsGameService final : public IAnalyticsGameService,
                                   public ::QuenloSDK::Module::Core::DependencyInjection::IResolvable {
    ENGINE_RECORD_POLY(AnalyticsGameService, void, "QuenloSDK.Module.Analytics.AnalyticsGameService",
                       "QuenloSDK.Module.Analytics")

    static constexpr const char* LastNotifiedLevelCompleteKey = "CurrentNotifiedLevelCompleteKey";

    ::Engine::EventSink<>& OnAnyEventSent() override { return _onAnyEventSent; }
    bool IsLegacyEventSystemEnabled() const override { return _isLegacyEventSystemEnabled; }
    int LastNotifiedLevelCompleteValue() override;
    // Not part of IAnalyticsGameService, so code that holds only the interface, such as a family
    // object, can read the value but not change it.
    void set_LastNotifiedLevelCompleteValue(int value);
    void AddAnalyticsGame(std::shared_ptr<IAnalyticsGame> game) override;

    void NotifyLevelStart(int level, const std::string& levelId, Properties* data) override;
    void NotifyLevelContinue(int level, const std::string& levelId, Properties* data) override;
    void NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                              Properties* data) override;
    void SendScreenShow(const std::string& screenName, std::optional<int> levelNumber,
                        Properties* data) override;
    void SendScreenAction(const std::string& screenName, const std::string& screenActionName,
                          std::optional<int> levelNumber, Properties* data) override;

    void ResolveDependencies(
        ::QuenloSDK::Module::Core::DependencyInjection::IServiceLocator& locator) override;

private:
    // Shared ownership: a family object lives at least as long as the service that lists it.
    std::vector<std::shared_ptr<IAnalyticsGame>> _analyticsGame;
    // Starts below any level counted from 0, so with nothing reported yet even level 0 is higher
    // (0 > -1).
    int _currentNotifiedLevelCompleteValue = -1;
    ::Engine::Event<> _onAnyEventSent;
    bool _isLegacyEventSystemEnabled = false;
};

struct CommonEvents {
    // A level without an id is reported with an empty string, and a null `data` stands for no
    // extra properties.
    static void NotifyLevelStart(int level, const std::string& levelId = {}, Properties* data = nullptr);
    static void NotifyLevelContinue(int level, const std::string& levelId = {}, Properties* data = nullptr);
    // levelId has no default here because `completed` after it has none, and C++ allows defaults
    // on trailing parameters only. A caller without an id passes an empty string.
    static void NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                                     Properties* data = nullptr);
    // An absent levelNumber is distinct from level 0, so a screen outside any level should leave
    // it out and not pass 0.
    static void SendScreenShow(const std::string& screenName, std::optional<int> levelNumber = std::nullopt,
                               Properties* parameters = nullptr);
    static void SendScreenAction(const std::string& screenName, const std::string& screenAction,
                                 std::optional<int> levelNumber = std::nullopt,
                                 Properties* parameters = nullptr);

private:
    // Resolved on first use and kept once found.
    static IAnalyticsGameService* Service();
};

// A subclass must supply the six pure hooks: three event names, the thinning step, the top level
// and whether lost levels are sent. The other virtual hooks have defaults and are overridden only
// where a dialect differs.
class AbstractAnalyticsGame : public IAnalyticsGame {
public:
    AbstractAnalyticsGame(std::shared_ptr<IAnalyticsGameService> analyticsGameService,
                          std::shared_ptr<IAnalytics> analytics, AnalyticsOverridableModule module);

    void NotifyLevelStart(int level, const std::string& levelId, Properties* data) override;
    // Continue reports, like the two screen reports below, are accepted and dropped unless a
    // subclass overrides them, so a dialect without such events needs no code for them.
    void NotifyLevelContinue(int, const std::string&, Properties*) override {}
    void NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                              Properties* data) override;
    void SendScreenShow(const std::string&, std::optional<int>, Properties*) override {}
    void SendScreenAction(const std::string&, const std::string&, std::optional<int>, Properties*) override {}

    // The level properties ("level_number", "level_id", then `data`'s other keys); a key of `data`
    // already present is skipped with an error naming `className`.
    static Properties CreateLevelProperties(int level, const std::string& levelId, const Properties* data,
                                            const std::string& className);

protected:
    virtual bool IgnoreLastNotifiedLevelCompleteValue() const;
    virtual bool IsSendFailedLevelEventsEnabled() const = 0;
    virtual std::string LevelStartEventName() const = 0;
    virtual std::string LevelCompleteEventName() const = 0;
    virtual std::string LevelFailEventName() const = 0;
    virtual int NotifyEveryNEvent() const = 0;
    virtual int MaxNotifyLevel() const = 0;
    // The base ignores the level and gives the one fixed name; override this when the name depends
    // on the level.
    virtual std::string GetLevelStartEventName(int) const { return LevelStartEventName(); }
    virtual std::string GetLevelCompleteEventName(int level, bool completed) const;
    // The properties sent with a level start or end (base: `data` as given).
    virtual const Properties* LevelProperties(int level, const std::string& levelId, Properties* data,
                                              Properties& storage);
    bool IsShouldNotify(int value, int maxValue) const;
    // The checks before a level end is reported: thinning, dropped losses, the last reported win.
    bool ShouldReportLevelCompleted(int level, bool completed) const;

    // The service holds its family objects: a weak link back.
    std::weak_ptr<IAnalyticsGameService> _analyticsGameService;
    std::shared_ptr<IAnalytics> _analytics;
    // No set and an empty set are different states: the first is no override at all, the second is
    // an override that lists no levels.
    std::optional<std::set<int>> _levelNotificationOverride;
};

// The standard game dialect with level properties, continue and screen events.
class StandardAnalyticsGame : public AbstractAnalyticsGame {
public:
    StandardAnalyticsGame(std::shared_ptr<IAnalyticsGameService> service,
                          std::shared_ptr<IAnalytics> analytics, AnalyticsOverridableModule module,
                          std::string className);

    void NotifyLevelContinue(int level, const std::string& levelId, Properties* data) override;
    void SendScreenShow(const std::string& screenName, std::optional<int> levelNumber,
                        Properties* data) override;
    void SendScreenAction(const std::string& screenName, const std::string& screenActionName,
                          std::optional<int> levelNumber, Properties* data) override;

protected:
    bool IgnoreLastNotifiedLevelCompleteValue() const override { return true; }
    bool IsSendFailedLevelEventsEnabled() const override { return true; }
    std::string LevelStartEventName() const override { return "game_start_level"; }
    std::string LevelCompleteEventName() const override { return "game_complete_level"; }
    std::string LevelFailEventName() const override { return "game_fail_level"; }
    // A step of 1 leaves no level out.
    int NotifyEveryNEvent() const override { return 1; }
    // The largest 32-bit signed int, so no int level lies above it. Adding 1 to it would overflow,
    // so compare with it directly.
    int MaxNotifyLevel() const override { return 2147483647; }
    // `storage` belongs to the caller, so this override can build a map there and return a pointer
    // to it; a pointer to a local map would dangle on return.
    const Properties* LevelProperties(int level, const std::string& levelId, Properties* data,
                                      Properties& storage) override;

private:
    // actionName is a pointer while screenName is a reference, so one builder can serve both a
    // screen show, which has no action, and a screen action.
    Properties ScreenProperties(const char* warningPrefix, const std::string& screenName,
                                const std::string* actionName, std::optional<int> levelNumber,
                                const Properties* data) const;
    std::string _className;
};

}  // namespace QuenloSDK::Module::Analytics
