/*
 * Notes the clock on construction and, on each Refresh, fetches the consent strings and works out
 * the time passed since.
 */
#include "publisher-sdk/privacy/cmp_info.h"

#include "engine/core/time.h"
#include "publisher-sdk/core/app_utility.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::PrivacyPolicy {

void CmpInfo::Describe(::Engine::TypeBuilder<CmpInfo>& t) {
    t.Implements<ICmpInfo>();
}

CmpInfo::CmpInfo(int num) : _realtimeSinceStartup(::Engine::Time::realtimeSinceStartup()), _num(num) {}

void CmpInfo::Refresh() {
    if (auto utility = Core::Quenlo::ServiceLocator()->Resolve<Core::AppUtility>()) {
        _tcfString = utility->GetCachedStringValue(TcfStringKey);
        _additionalConsents = utility->GetCachedStringValue(AdditionalConsentsKey);
    }
    // Measured from construction each time, so repeated calls replace the value and do not add up:
    // made at 10 s and refreshed at 12.5 s, it reads 2.5.
    _time = ::Engine::Time::realtimeSinceStartup() - _realtimeSinceStartup;
}

}  // namespace QuenloSDK::Module::PrivacyPolicy
