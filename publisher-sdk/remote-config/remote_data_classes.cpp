/*
 * Supplies the filter and A-B test data classes with their engine descriptions, default JSON
 * texts, field list and table registration. Filter texts arrive by key through the generic
 * filling, while the test list is handed over directly through SetAbTestData.
 */
#include "publisher-sdk/remote-config/remote_data_classes.h"

namespace QuenloSDK::Module::RemoteConfig {

void FilterData::Describe(::Engine::TypeBuilder<FilterData>& t) {
    t.Implements<IRemoteConfigData>();
}
void AbTestData::Describe(::Engine::TypeBuilder<AbTestData>& t) {
    t.Implements<IRemoteConfigData>();
}

const std::string FilterData::DefaultValue = R"({"BlockedEvents":[""]})";
const std::string FilterData::VessikDefaultFilter =
    R"({"BlockedEvents":["ad_banner_request","ad_inter_request","ad_inter_response","ad_inter_try_show",)"
    R"("ad_inter_needed","ad_reward_request","ad_reward_response","ad_reward_try_show","custom_ad_banner_request",)"
    R"("custom_ad_banner_response","custom_ad_reward_request","custom_ad_reward_response","custom_ad_inter_request",)"
    R"("custom_ad_inter_response","screen_show","screen_action","cmp_choice","anr_detected",)"
    R"("anr_false_positive_detected","remote_config_request","remote_config_response",)"
    R"("remote_config_response_error","remote_config_update"]})";

// The third argument is the key that defaults and server values must use. Changing it cuts the
// field off from values stored under the old key.
std::vector<RemoteField> FilterData::Fields() {
    return {MakeRemoteField("TelemetryAnalyticsFilter", TelemetryAnalyticsFilter, "AMEventsFilter"),
            MakeRemoteField("AttributionAnalyticsFilter", AttributionAnalyticsFilter, "AFEventsFilter"),
            MakeRemoteField("CloudAnalyticsFilter", CloudAnalyticsFilter, "FBSEventsFilter"),
            MakeRemoteField("VessikAnalyticsFilter", VessikAnalyticsFilter, "VessikEventsFilter")};
}

// The list is replaced before the notification because handlers of Updated read it from the
// instance they receive.
void AbTestData::SetAbTestData(std::vector<ABTest> tests) {
    _abTests = std::move(tests);
    UpdateNotify();
}

// This makes the names matchable; an instance is created when Install finds the name in the
// resource.
void RegisterRemoteDataClasses() {
    RemoteDataTypes::Register<FilterData>();
    RemoteDataTypes::Register<AbTestData>();
}

}  // namespace QuenloSDK::Module::RemoteConfig
