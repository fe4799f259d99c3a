#include "publisher-sdk/core/core_settings.h"

#include "engine/core/base/statics.h"

namespace QuenloSDK::Module::Core {

void CoreSettings::Describe(::Engine::TypeBuilder<CoreSettings>& t) {
    t.Field("_isPrivacyPolicyEnabled", &CoreSettings::_isPrivacyPolicyEnabled).SerializeField();
    t.Field("_isAttEnabled", &CoreSettings::_isAttEnabled).SerializeField();
    t.Field("_isAnalyticsEnabled", &CoreSettings::_isAnalyticsEnabled).SerializeField();
    t.Field("_isAdvertisingEnabled", &CoreSettings::_isAdvertisingEnabled).SerializeField();
    t.Field("_useInAppWebPresenter", &CoreSettings::_useInAppWebPresenter).SerializeField();
    t.Field("_isDebugEnabled", &CoreSettings::_isDebugEnabled).SerializeField();
}

void CoreSettings::set_IsDebugEnabled(bool value) {
    if (_isDebugEnabled == value) return;
    _isDebugEnabled = value;
    OnDebugAvailabilityStatusChanged().Raise(value);
}

::Engine::Event<bool>& CoreSettings::OnDebugAvailabilityStatusChanged() {
    static auto* e = [] {
        auto* created = new ::Engine::Event<bool>();
        ::Engine::Statics::Register([created] { created->Clear(); });
        return created;
    }();
    return *e;
}

}  // namespace QuenloSDK::Module::Core
