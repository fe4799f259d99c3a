#pragma once
// The publisher analytics client: named instances forwarding to a platform bridge. The stand-in
// bridge records every native call (method name and arguments as text) so tests and the headless
// run can read them; the instance name always comes first (empty for the default instance).
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "publisher-sdk/analytics/analytics_interfaces.h"

namespace VessikAnalyticsSDK {

using Properties = ::QuenloSDK::Module::Analytics::Properties;
using StringProperties = ::QuenloSDK::Module::Analytics::StringProperties;

struct NativeCall {
    std::string Method;
    std::vector<std::string> Arguments;  // after the instance name
    std::string InstanceName;
};

class IVessikAnalyticsPlatform {
public:
    virtual ~IVessikAnalyticsPlatform() = default;
    virtual void Call(const std::string& instanceName, const std::string& method,
                      std::vector<std::string> arguments) = 0;
};

// The recording stand-in for the native library. Main thread.
class VessikAnalyticsRecorder final : public IVessikAnalyticsPlatform {
public:
    static std::vector<NativeCall>& Calls();
    void Call(const std::string& instanceName, const std::string& method,
              std::vector<std::string> arguments) override;
};

class VessikAnalytics {
public:
    static constexpr const char* SdkName = "VESSIKANALYTICS";
    static constexpr const char* PackageVersion = "1.9.0";
    static constexpr const char* LibraryName = "quenlo-cpp";
    static constexpr const char* DefaultInstanceKey = "$default_instance";

    static VessikAnalytics& Instance() { return GetInstance(std::nullopt); }
    // The client of that name (absent, "" and "$default_instance" give the default one).
    static VessikAnalytics& GetInstance(const std::optional<std::string>& instanceName);

    void EnableLog(bool value);
    void Init(const std::string& apiKey);
    void SetTrackingOptions(const std::map<std::string, bool>* trackingOptions);
    void SendEvent(const std::string& evt);
    void SendEvent(const std::string& evt, const Properties* properties);
    void SendEvent(const std::string& evt, const Properties* properties, bool outOfSession);
    void SetAbProperties(const std::string& remoteServiceAbbreviation, const StringProperties& properties);
    void RemoveAbProperties();
    void SetServer(const std::string& value);
    void SetMinTimeBetweenSessionsMillis(std::int64_t millis);
    void SetPrivacyRestrictionCoppa(bool value);
    void SetAttributionId(const std::string& attributionId);
    void ForceSendEvents();
    bool IsLogEnabled() const { return _isLogEnabled; }

    // Native side's JSON: objects in map order, no blanks, control and non-ASCII characters escaped.
    static std::string Serialize(const Properties& properties);
    static std::string Serialize(const StringProperties& properties);

    explicit VessikAnalytics(std::optional<std::string> instanceName);

private:
    void Log(const std::string& message) const;
    void Native(const std::string& method, std::vector<std::string> arguments = {});

    std::unique_ptr<IVessikAnalyticsPlatform> _vessikAnalytics;
    std::optional<std::string> _instanceName;
    bool _isLogEnabled = false;
    bool _enableCoppa = false;
};

}  // namespace VessikAnalyticsSDK
