/*
 * Checks that RegisterTypes, with no other registration call in the test, makes the folder's
 * described types findable, taking the expected names from DescribedTypeNames instead of a list
 * kept by hand.
 */
#include "publisher-sdk/advertising/advertising_types.h"

#include <gtest/gtest.h>

#include "engine/core/type_registration_test_util.h"
#include "publisher-sdk/advertising/ad_network_consent_manager.h"

namespace QuenloSDK::Module::AdNetwork {
namespace {

TEST(AdvertisingTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    ::Engine::Testing::ExpectRegistersAll(
        &RegisterTypes,
        {{"QuenloSDK.Module.AdNetwork.AdNetworkConsentManager, QuenloSDK.Module.AdNetwork",
          &::Engine::TypeOf<AdNetworkConsentManager>}},
        ::Engine::Testing::DescribedTypeNames("publisher-sdk/advertising"));
}

}  // namespace
}  // namespace QuenloSDK::Module::AdNetwork
