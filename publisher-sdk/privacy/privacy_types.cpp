/*
 * Makes the privacy and tracking-permission types known to the engine's type registry in a single
 * call.
 */
#include "publisher-sdk/privacy/privacy_types.h"

#include "publisher-sdk/privacy/att_service.h"
#include "publisher-sdk/privacy/cmp_info.h"
#include "publisher-sdk/privacy/iconsent_manager.h"
#include "publisher-sdk/privacy/iprivacy_policy_service.h"
#include "publisher-sdk/privacy/privacy_policy_controller.h"
#include "publisher-sdk/privacy/privacy_policy_module_installer.h"
#include "publisher-sdk/privacy/privacy_policy_service.h"
#include "publisher-sdk/privacy/privacy_window_view.h"

namespace QuenloSDK::Module::PrivacyPolicy {

// A newly described type has to be added to this list by hand. The registration test compares
// RegisterTypes with the described type names it gathers for publisher-sdk/privacy, so keep the
// two in step.
void RegisterTypes() {
    ::Engine::RegisterTypesOf<IConsentManager, IPrivacyPolicyService, ICmpInfo, CmpInfo, PrivacyPolicyService,
                              PrivacyPolicyController, PrivacyWindowView, PrivacyPolicyModuleInstaller,
                              ::QuenloSDK::Module::Core::IAttService, ::QuenloSDK::Module::Att::AttService,
                              ::QuenloSDK::Module::Att::AttModuleInstaller>();
}

}  // namespace QuenloSDK::Module::PrivacyPolicy
