/*
 * Collects start-up times in nested records: a TimeRecord per unit, a ModuleInfo per module and a
 * QuenloInitInfo for the whole run. Call InitStarted first, since every other time counts from it,
 * and InitCompleted last, since it raises OnInitDataReady with the result. Services can be timed
 * without calling in themselves, through SubscribeToInitializer. Times are in seconds.
 */
#pragma once
// InitObserver: records how long the SDK, each module and each service took to start, and logs it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/type.h"
#include "publisher-sdk/core/iinitializable.h"
#include "publisher-sdk/core/ilogger.h"
#include "publisher-sdk/core/module_type.h"

namespace QuenloSDK::Module::Core {

struct TimeRecord {
    bool IsUserDependent = false;
    std::string Name;
    float Time = 0;
};

// InitTime is the full measured span; the user-dependent part is not taken out of it.
struct ModuleInfo {
    std::string Name;  // the module type's name + "Module"
    float InitTime = 0;
    std::vector<TimeRecord> Records;
    float UserDependentTime() const;
};

// TimeSinceStartup is the engine clock at InitStarted, and InitTime is the span from there to
// InitCompleted. Listeners get a reference to a temporary object, so one that needs the data later
// must copy it.
struct QuenloInitInfo {
    float TimeSinceStartup = 0;
    float InitTime = 0;
    std::map<ModuleType, ModuleInfo> ModuleInfos;
};

class IInitObserver {
    ENGINE_INTERFACE(IInitObserver, "QuenloSDK.Module.Core.IInitObserver", "QuenloSDK.Module.Core")

public:
    virtual ~IInitObserver() = default;
    virtual ::Engine::EventSink<const QuenloInitInfo&>& OnInitDataReady() = 0;
    // Real seconds since InitStarted.
    virtual float CurrentTime() const = 0;
    virtual void InitStarted() = 0;
    virtual float InitCompleted() = 0;
    // startTime must be an earlier CurrentTime value, not the engine clock, because the two have
    // different zero points. The elapsed time is returned.
    virtual float SetModuleUnitInitTime(ModuleType type, const std::string& name, float startTime,
                                        bool isUserDependent) = 0;
    virtual float SetModuleInitTime(ModuleType type, float startTime) = 0;
    // Times the service from its start to its first result other than None.
    virtual void SubscribeToInitializer(IInitializable& service, ModuleType type,
                                        const std::string& serviceName) = 0;
};

class InitObserver final : public IInitObserver {
    ENGINE_RECORD_POLY(InitObserver, void, "QuenloSDK.Module.Core.InitObserver", "QuenloSDK.Module.Core")

    // Messages go to logger (a logger at level Info when none).
    explicit InitObserver(std::shared_ptr<ILogger> logger = nullptr);
    // Not copyable: the handlers added to services capture this observer's address, and a copy
    // would not be known to them.
    InitObserver(const InitObserver&) = delete;
    InitObserver& operator=(const InitObserver&) = delete;

    ::Engine::EventSink<const QuenloInitInfo&>& OnInitDataReady() override { return _onInitDataReady; }
    float CurrentTime() const override;
    void InitStarted() override;
    float InitCompleted() override;
    float SetModuleUnitInitTime(ModuleType type, const std::string& name, float startTime,
                                bool isUserDependent) override;
    float SetModuleInitTime(ModuleType type, float startTime) override;
    // Must come before the service's Initialize, or the start event is missed and no time is
    // recorded.
    void SubscribeToInitializer(IInitializable& service, ModuleType type,
                                const std::string& serviceName) override;

    // The live map, which keeps changing as times are recorded, unlike the copy sent with
    // OnInitDataReady.
    const std::map<ModuleType, ModuleInfo>& ModuleInfos() const { return _moduleInfos; }

private:
    // A service being timed. A token of 0 means that no handler has been added; InitStartTime has
    // meaning only once ResultToken is set.
    struct InitializerInfo {
        std::string Name;
        float InitStartTime = 0;
        ModuleType Type = ModuleType::Core;
        ::Engine::EventToken StartToken = 0;
        ::Engine::EventToken ResultToken = 0;
    };

    ModuleInfo& InfoOf(ModuleType type);
    void OnServiceStarted(IInitializable& service);
    void OnServiceResult(IInitializable& service, InitializationStatus status);

    std::shared_ptr<ILogger> _logger;
    std::map<ModuleType, ModuleInfo> _moduleInfos;
    // Keyed by the service's address. An entry lasts from SubscribeToInitializer to the first
    // result other than None, after which the same service can be subscribed again.
    std::map<const IInitializable*, InitializerInfo> _initializers;
    // Stays 0 until InitStarted, so CurrentTime before that is simply the engine clock.
    float _timeSinceStartup = 0;
    float _initTime = 0;
    ::Engine::Event<const QuenloInitInfo&> _onInitDataReady;
    // Handlers on services check it, so a service may outlive the observer.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace QuenloSDK::Module::Core
