#include "publisher-sdk/advertising/advertising_types.h"

#include "publisher-sdk/advertising/ad_network_consent_manager.h"
#include "publisher-sdk/advertising/user_messaging_platform.h"

namespace QuenloSDK::Module::AdNetwork {

void RegisterTypes() {
    ::Engine::RegisterTypesOf<AdNetworkConsentManager, IUserMessagingPlatform, ICmpClosedReceiver>();
}

}  // namespace QuenloSDK::Module::AdNetwork
