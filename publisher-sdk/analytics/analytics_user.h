/*
 * Declares the chain that turns native device facts into analytics events: a native source, an
 * info object that waits for it and builds the property set, and a service that distributes the
 * result. The interfaces between them let each stage be replaced through the service locator or a
 * constructor argument. The abstract classes are bases for a concrete analytics service's user and
 * conversion objects, which are then registered with AnalyticsUserService.
 */
#pragma once
// User and device reports: AnalyticsUserService sends the device-information event once every
// service has started (after the native facts have arrived), the foreground return with the time
// spent in the background, the SDK summary, consent-form outcomes and conversion data.
// LocalNativeUserData stands in for the phone's native class: it answers through the native bridge
// ("com.customsdk.analytics.AndroidUserData") or with fixed facts, a frame after the request.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/text/datetime.h"
#include "publisher-sdk/analytics/analytics_interfaces.h"
#include "publisher-sdk/core/bind_info.h"

namespace QuenloSDK::Module::Analytics {

// Each number and flag has a default, so a source that can't supply a fact leaves it at 0 or
// false, and the report can't tell that apart from a real 0 or false.
struct UserData {
    std::string BrandName, ManufacturerName, ApiVersion;
    bool IsRooted = false, IsEmulator = false;
    std::string CpuName, CpuNameSource, CpuVendor;
    int MinCpuFrequency = 0, MaxCpuFrequency = 0;
    std::int64_t MainStorageFreeSize = 0, MainStorageTotalSize = 0, ExtendedStorageFreeSize = 0,
                 ExtendedStorageTotalSize = 0;
    std::uint64_t FreeRamOnStartup = 0;
    std::string ConnectionCarrierName, TimeZoneId;
    bool IsHeadphonesPlugged = false;
};

// Source of the native facts. Subscribe to DataAvailable before requesting, and check
// IsDataAvailable first, since an event that has already fired is not repeated for late
// subscribers of the local source.
class INativeUserData {
    ENGINE_INTERFACE(INativeUserData, "QuenloSDK.Module.Analytics.INativeUserData",
                     "QuenloSDK.Module.Analytics")

public:
    virtual ~INativeUserData() = default;
    virtual ::Engine::EventSink<>& DataAvailable() = 0;
    // The answer arrives later, through DataAvailable.
    virtual void RequestNativeUserData() = 0;
    virtual bool IsDataAvailable() const = 0;
    // Returns a reference into the source, so it must not be used after the source is gone; the
    // contents are meaningful once IsDataAvailable is true.
    virtual const UserData& Data() const = 0;
};

// Has to be owned by a shared_ptr: the request queues a weak pointer to itself, which would be
// empty otherwise, and the answer would never come.
class LocalNativeUserData final : public INativeUserData,
                                  public std::enable_shared_from_this<LocalNativeUserData> {
    ENGINE_RECORD_POLY(LocalNativeUserData, void, "QuenloSDK.Module.Analytics.LocalNativeUserData",
                       "QuenloSDK.Module.Analytics")

    static constexpr const char* ClassName = "com.customsdk.analytics.AndroidUserData";

    ::Engine::EventSink<>& DataAvailable() override { return _dataAvailable; }
    void RequestNativeUserData() override;
    bool IsDataAvailable() const override { return _isDataAvailable; }
    const UserData& Data() const override { return _data; }

private:
    void Complete();
    ::Engine::Event<> _dataAvailable;
    // Together with _requested this gives three states: idle, requested and available. The object
    // never moves back, so the facts are read once in its lifetime.
    bool _isDataAvailable = false;
    bool _requested = false;
    UserData _data;
};

class IUserAnalyticsInfo {
    ENGINE_INTERFACE(IUserAnalyticsInfo, "QuenloSDK.Module.Analytics.IUserAnalyticsInfo",
                     "QuenloSDK.Module.Analytics")

public:
    // Virtual so that deleting through the interface runs the implementation's destructor.
    virtual ~IUserAnalyticsInfo() = default;
    // onDataReceived once the native facts are there.
    virtual void GetUserInfo(std::function<void()> onDataReceived) = 0;
    // The device-information parameters, in the event's key order.
    virtual Properties BuildUserInfo(bool withConsentManager) const = 0;
};

// Keeps no copy of the facts; each BuildUserInfo call reads the native source and the current
// screen, network and sound state anew.
class UserAnalyticsInfo final : public IUserAnalyticsInfo {
    ENGINE_RECORD_POLY(UserAnalyticsInfo, void, "QuenloSDK.Module.Analytics.UserAnalyticsInfo",
                       "QuenloSDK.Module.Analytics")

    explicit UserAnalyticsInfo(std::shared_ptr<INativeUserData> native = nullptr);
    void GetUserInfo(std::function<void()> onDataReceived) override;
    Properties BuildUserInfo(bool withConsentManager) const override;

private:
    // Never null, as the constructor creates a LocalNativeUserData when it is given none.
    std::shared_ptr<INativeUserData> _native;
    ::Engine::EventToken _token = 0;
};

// Must be held by a shared_ptr for SendUserInfo to work, as its delayed steps find the service
// again through a weak pointer and stop quietly if it has gone.
class AnalyticsUserService final : public IAnalyticsUserService,
                                   public ::QuenloSDK::Module::Core::DependencyInjection::IResolvable,
                                   public std::enable_shared_from_this<AnalyticsUserService> {
    ENGINE_RECORD_POLY(AnalyticsUserService, void, "QuenloSDK.Module.Analytics.AnalyticsUserService",
                       "QuenloSDK.Module.Analytics")

    ~AnalyticsUserService() override;
    // Null until ResolveDependencies has run; SendUserInfo does nothing while that is so.
    std::shared_ptr<IUserAnalyticsInfo> UserAnalyticsInfo() const override { return _userAnalyticsInfo; }
    // Null and already registered objects are ignored, and the same holds for conversions and
    // conversion sources.
    void AddAnalyticsUser(std::shared_ptr<IAnalyticsUser> user) override;
    void SendUserInfo() override;
    void SendQuenloSdkInited(const IQuenloInitInfo& initInfo) override;
    void SendCmpClosed(const ICmpInfoView& info) override;
    void SendTryShowUpdateCmp(int formNumber) override;
    void AddAnalyticsConversion(std::shared_ptr<IAnalyticsConversion> conversion) override;
    void RegisterConversionSource(std::shared_ptr<IConversionSource> source) override;

    // Not part of the service interface: the focus subscription calls these two, and they can also
    // be called directly.
    void SendAppBackground();
    void SendAppForeground();
    void ResolveDependencies(
        ::QuenloSDK::Module::Core::DependencyInjection::IServiceLocator& locator) override;

private:
    void OnConversionDataReceived(IConversionSource& source, const Properties& data);

    std::vector<std::shared_ptr<IAnalyticsUser>> _analyticsUsers;
    std::vector<std::shared_ptr<IAnalyticsConversion>> _analyticsConversion;
    // Shared ownership keeps each source alive for as long as the service.
    std::vector<std::shared_ptr<IConversionSource>> _conversionSources;
    std::shared_ptr<IUserAnalyticsInfo> _userAnalyticsInfo;
    // Set when the report is requested, not when it is sent, so calls made while the facts are
    // still pending don't start a second one.
    bool _userInfoRequested = false;
    ::Engine::EventToken _focusToken = 0;
    // Held so that the observer still exists when the destructor removes the handler from it.
    std::shared_ptr<::QuenloSDK::Module::Core::IInitObserver> _observer;
    ::Engine::EventToken _initToken = 0;
};

// Base user family object: "application_start" and "app_fg".
class AbstractUserAnalytics : public IAnalyticsUser {
public:
    // The pointer is used without a null check when an event is sent, so it has to be valid.
    explicit AbstractUserAnalytics(std::shared_ptr<IAnalytics> analytics)
        : _analytics(std::move(analytics)) {}
    void SendUserInfo(const IUserAnalyticsInfo& info, const Properties& data) override;
    void SendAppBackground() override;
    void SendAppForeground() override;
    // Empty by default; a service that reports the SDK summary or consent outcomes overrides these
    // in its own subclass.
    void SendQuenloSdkInited(const IQuenloInitInfo&) override {}
    void SendCmpClosed(const ICmpInfoView&) override {}
    void SendTryShowUpdateCmp(int) override {}

protected:
    std::shared_ptr<IAnalytics> _analytics;

private:
    // UTC, so a time zone or daylight-saving change while in the background doesn't distort the
    // duration. Empty until the app first goes to the background.
    std::optional<::Engine::DateTime> _backgroundTime;
};

// Base conversion family object: "conversion_info" with "_service" first.
class AbstractAnalyticsConversion : public IAnalyticsConversion {
public:
    // As with the user base class, analytics must not be null.
    explicit AbstractAnalyticsConversion(std::shared_ptr<IAnalytics> analytics)
        : _analytics(std::move(analytics)) {}
    void SendConversion(const std::string& serviceName, const Properties& data) override;

private:
    std::shared_ptr<IAnalytics> _analytics;
};

}  // namespace QuenloSDK::Module::Analytics
