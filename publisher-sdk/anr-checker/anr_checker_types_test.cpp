/*
 * Checks that RegisterTypes by itself covers the described type names found under the module's
 * folder, so a type left out of its list shows up as a failure.
 */
#include "publisher-sdk/anr-checker/anr_checker_types.h"

#include <gtest/gtest.h>

#include "engine/core/type_registration_test_util.h"
#include "publisher-sdk/anr-checker/anr_checker_settings.h"

namespace QuenloSDK::Module::AnrChecker {
namespace {

TEST(AnrCheckerTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    ::Engine::Testing::ExpectRegistersAll(
        &RegisterTypes,
        {{"QuenloSDK.Module.AnrChecker.AnrCheckerSettings", &::Engine::TypeOf<AnrCheckerSettings>}},
        ::Engine::Testing::DescribedTypeNames("publisher-sdk/anr-checker"));
}

}  // namespace
}  // namespace QuenloSDK::Module::AnrChecker
