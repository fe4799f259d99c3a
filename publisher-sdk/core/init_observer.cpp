/*
 * Measures on one clock that starts at InitStarted. Modules and units pass in an earlier
 * CurrentTime reading and get back the elapsed seconds, which are stored under their module and
 * logged. Services are timed through their events instead: the start event notes the time and adds
 * a result handler, and the first real result removes both handlers and adds a record.
 * InitCompleted then hands all collected data to the listeners.
 */
#include "publisher-sdk/core/init_observer.h"

#include "engine/core/text/format.h"
#include "engine/core/time.h"
#include "publisher-sdk/core/logger.h"

namespace QuenloSDK::Module::Core {

void InitObserver::Describe(::Engine::TypeBuilder<InitObserver>& t) {
    t.Implements<IInitObserver>();
}

// Sums only the flagged records: 1.5 flagged, 2 unflagged and 0.5 flagged give 2. No records give
// 0.
float ModuleInfo::UserDependentTime() const {
    float sum = 0;
    for (const TimeRecord& r : Records)
        if (r.IsUserDependent) sum += r.Time;
    return sum;
}

InitObserver::InitObserver(std::shared_ptr<ILogger> logger)
    : _logger(logger ? std::move(logger) : std::make_shared<Logger>(LogLevel::Info)) {}

float InitObserver::CurrentTime() const {
    return ::Engine::Time::realtimeSinceStartup() - _timeSinceStartup;
}

void InitObserver::InitStarted() {
    _logger->LogInfo("Start QuenloSDK initialization");
    // The zero point for CurrentTime. If the engine clock reads 12 here and 15 later, CurrentTime
    // is 3.
    _timeSinceStartup = ::Engine::Time::realtimeSinceStartup();
}

float InitObserver::InitCompleted() {
    _initTime = CurrentTime();
    _logger->LogInfo(::Engine::Format("QuenloSDK initialization time {0}", _initTime));
    // The map is copied into the info, so times recorded later do not change what was sent.
    _onInitDataReady.Raise(QuenloInitInfo{_timeSinceStartup, _initTime, _moduleInfos});
    return _initTime;
}

// Creates the entry on first use, for instance "CoreModule" for Core. std::map does not move its
// elements, so the reference stays valid when other modules are added.
ModuleInfo& InitObserver::InfoOf(ModuleType type) {
    auto it = _moduleInfos.find(type);
    if (it == _moduleInfos.end()) {
        ModuleInfo info;
        info.Name = ::Engine::Enum::ToString(type) + "Module";
        it = _moduleInfos.emplace(type, std::move(info)).first;
    }
    return it->second;
}

float InitObserver::SetModuleInitTime(ModuleType type, float startTime) {
    ModuleInfo& info = InfoOf(type);
    const float now = CurrentTime();
    // A second call for the same module replaces the time, whereas unit times are appended. A
    // start at 0.5 and an end at 2 give 1.5.
    info.InitTime = now - startTime;
    _logger->LogInfo(::Engine::Format("{0} Initialization time: (+{1}) {2}", info.Name, info.InitTime, now));
    return info.InitTime;
}

float InitObserver::SetModuleUnitInitTime(ModuleType type, const std::string& name, float startTime,
                                          bool isUserDependent) {
    ModuleInfo& info = InfoOf(type);
    const float now = CurrentTime();
    const float time = now - startTime;
    info.Records.push_back(TimeRecord{isUserDependent, name, time});
    _logger->LogInfo(::Engine::Format("{0} time in {1} (+{2}) {3}", name, info.Name, time, now));
    return time;
}

void InitObserver::SubscribeToInitializer(IInitializable& service, ModuleType type,
                                          const std::string& serviceName) {
    // A service already waiting for its result is not subscribed twice, which would leave a second
    // handler whose token is lost.
    if (_initializers.count(&service)) return;
    InitializerInfo& info = _initializers[&service];
    info.Name = serviceName;
    info.Type = type;
    std::weak_ptr<bool> alive = _alive;
    info.StartToken = service.OnServiceInitializationStart().Add([this, alive](IInitializable& s) {
        if (alive.lock()) OnServiceStarted(s);
    });
}

void InitObserver::OnServiceStarted(IInitializable& service) {
    auto it = _initializers.find(&service);
    // A non-zero ResultToken means the start was already seen. A repeated start keeps the first
    // start time and adds no second result handler.
    if (it == _initializers.end() || it->second.ResultToken != 0) return;
    it->second.InitStartTime = CurrentTime();
    std::weak_ptr<bool> alive = _alive;
    it->second.ResultToken =
        service.OnServiceInitialized().Add([this, alive](IInitializable& s, InitializationStatus status) {
            if (alive.lock()) OnServiceResult(s, status);
        });
}

void InitObserver::OnServiceResult(IInitializable& service, InitializationStatus status) {
    // None is not a result: the entry and both handlers stay, and the timing goes on.
    if (status == InitializationStatus::None) return;
    auto it = _initializers.find(&service);
    if (it == _initializers.end()) return;
    // Copied because erase destroys the entry, while its tokens, name and start time are still
    // needed below.
    InitializerInfo info = it->second;
    _initializers.erase(it);
    service.OnServiceInitializationStart().Remove(info.StartToken);
    service.OnServiceInitialized().Remove(info.ResultToken);
    SetModuleUnitInitTime(info.Type, info.Name, info.InitStartTime, false);
}

}  // namespace QuenloSDK::Module::Core
