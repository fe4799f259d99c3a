#include "publisher-sdk/core/settings.h"

namespace QuenloSDK::Module::Core {

void Settings::Describe(::Engine::TypeBuilder<Settings>& t) {
    t.Field("_coreSettings", &Settings::_coreSettings).SerializeField();
    t.Field("_privacyPolicySettings", &Settings::_privacyPolicySettings).SerializeField();
    t.Field("_loggingSettings", &Settings::_loggingSettings).SerializeField();
}

}  // namespace QuenloSDK::Module::Core
