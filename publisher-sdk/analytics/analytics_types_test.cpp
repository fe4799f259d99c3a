/*
 * Checks that RegisterTypes by itself covers the types described in the analytics folder, so a
 * type left out of its lists shows up as a test failure.
 */
#include "publisher-sdk/analytics/analytics_types.h"

#include <gtest/gtest.h>

#include "engine/core/type_registration_test_util.h"
#include "publisher-sdk/analytics/analytics_manager.h"

namespace QuenloSDK::Module::Analytics {
namespace {

// The manager is paired with its assembly-qualified name as an explicit sample.
TEST(AnalyticsTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    ::Engine::Testing::ExpectRegistersAll(
        &RegisterTypes,
        {{"QuenloSDK.Module.Analytics.AnalyticsManager, QuenloSDK.Module.Analytics",
          &::Engine::TypeOf<AnalyticsManager>}},
        ::Engine::Testing::DescribedTypeNames("publisher-sdk/analytics"));
}

}  // namespace
}  // namespace QuenloSDK::Module::Analytics
