/*
 * Runs RegisterTypes through an engine helper against the names of the types described in the
 * module's directory. Two full names are also paired with their TypeOf accessors, which ties each
 * name to its C++ type.
 */
#include "publisher-sdk/remote-config/remote_config_types.h"

#include <gtest/gtest.h>

#include "engine/core/type_registration_test_util.h"
#include "publisher-sdk/remote-config/quenlo_remote_config.h"

namespace QuenloSDK::Module::RemoteConfig {
namespace {

TEST(RemoteConfigTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    ::Engine::Testing::ExpectRegistersAll(
        &RegisterTypes,
        {{"QuenloSDK.Module.RemoteConfig.QuenloRemoteConfig", &::Engine::TypeOf<QuenloRemoteConfig>},
         {"QuenloSDK.Module.RemoteConfig.IRemoteConfig", &::Engine::TypeOf<IRemoteConfig>}},
        ::Engine::Testing::DescribedTypeNames("publisher-sdk/remote-config"));
}

}  // namespace
}  // namespace QuenloSDK::Module::RemoteConfig
