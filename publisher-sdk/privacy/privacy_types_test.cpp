/*
 * Checks that RegisterTypes on its own is enough to find the module's described types, with the
 * controller also looked up by its full name, made of the type name, a comma and the module name.
 */
#include "publisher-sdk/privacy/privacy_types.h"

#include <gtest/gtest.h>

#include "engine/core/type_registration_test_util.h"
#include "publisher-sdk/privacy/privacy_policy_controller.h"

namespace QuenloSDK::Module::PrivacyPolicy {
namespace {

TEST(PrivacyTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    ::Engine::Testing::ExpectRegistersAll(
        &RegisterTypes,
        {{"QuenloSDK.Module.PrivacyPolicy.PrivacyPolicyController, QuenloSDK.Module.PrivacyPolicy",
          &::Engine::TypeOf<PrivacyPolicyController>}},
        ::Engine::Testing::DescribedTypeNames("publisher-sdk/privacy"));
}

}  // namespace
}  // namespace QuenloSDK::Module::PrivacyPolicy
