/*
 * Checks that RegisterTypes on its own lets the four listed SDK core types be found by name,
 * handing the helper the call, the expected table and the described names under the core
 * directory.
 */
#include "publisher-sdk/core/sdk_core_types.h"
#include "publisher-sdk/core/hermetic_content_test_support.h"

#include <gtest/gtest.h>

#include "engine/core/type_registration_test_util.h"
#include "publisher-sdk/core/log_level.h"
#include "publisher-sdk/core/quenlo_bootstrap.h"
#include "publisher-sdk/core/service_locator.h"
#include "publisher-sdk/core/settings.h"

namespace QuenloSDK::Module::Core {
namespace {

using ::Engine::TypeOf;

// The table holds addresses of TypeOf functions, not their results, so building it calls none of
// them before the helper gets RegisterTypes.
TEST(SdkCoreTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    ::Engine::Testing::ExpectRegistersAll(
        &RegisterTypes,
        {
            {"QuenloSDK.Module.Core.Settings", &TypeOf<Settings>},
            {"QuenloSDK.Module.Core.LogLevel", &TypeOf<LogLevel>},
            {"QuenloSDK.Module.Core.QuenloBootstrap, QuenloSDK.Module.Core", &TypeOf<QuenloBootstrap>},
            {"QuenloSDK.Module.Core.DependencyInjection.Implementation.ServiceLocator",
             &TypeOf<DependencyInjection::Implementation::ServiceLocator>},
        },
        ::Engine::Testing::DescribedTypeNames("publisher-sdk/core"));
}

}  // namespace
}  // namespace QuenloSDK::Module::Core
