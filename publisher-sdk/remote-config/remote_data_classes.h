#pragma once
// The SDK's remote data classes: FilterData (one JSON filter document per outside analytics service)
// and AbTestData (the active A-B tests of the remote configuration). Both follow every provider status.
#include <string>
#include <vector>

#include "publisher-sdk/remote-config/remote_data.h"

namespace QuenloSDK::Module::RemoteConfig {

class FilterData final : public AbstractRemoteData<FilterData> {
    ENGINE_RECORD_POLY(FilterData, void, "QuenloSDK.Module.RemoteConfig.Data.FilterData",
                       "QuenloSDK.Module.RemoteConfig")

    // Blocks nothing.
    static const std::string DefaultValue;
    // The events the Vessik service does not receive unless the remote configuration says otherwise.
    static const std::string VessikDefaultFilter;

    std::string TelemetryAnalyticsFilter = DefaultValue;
    std::string AttributionAnalyticsFilter = DefaultValue;
    std::string CloudAnalyticsFilter = DefaultValue;
    std::string VessikAnalyticsFilter = VessikDefaultFilter;

    bool IsPermanent() const override { return false; }
    FilterData& GetInstance() override { return *this; }
    std::vector<RemoteField> Fields() override;
};

struct ABTest {
    std::string Name;
    std::string Group;
};

class AbTestData final : public AbstractRemoteData<AbTestData> {
    ENGINE_RECORD_POLY(AbTestData, void, "QuenloSDK.Module.RemoteConfig.Data.AbTestData",
                       "QuenloSDK.Module.RemoteConfig")

    const std::vector<ABTest>& ABTests() const { return _abTests; }
    int ActiveABTestsCount() const { return static_cast<int>(_abTests.size()); }
    bool ActiveABTestsExist() const { return !_abTests.empty(); }
    // Replaces the tests and raises Updated.
    void SetAbTestData(std::vector<ABTest> tests);

    bool IsPermanent() const override { return false; }
    AbTestData& GetInstance() override { return *this; }
    // The test list has no remote key.
    std::vector<RemoteField> Fields() override { return {}; }

private:
    std::vector<ABTest> _abTests;
};

// Registers both classes for the "RemoteDataTypes" list.
void RegisterRemoteDataClasses();

}  // namespace QuenloSDK::Module::RemoteConfig
