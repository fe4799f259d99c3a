/*
 * Ties the two fields to the names that asset files spell out, so renaming one cuts off existing
 * assets.
 */
#include "publisher-sdk/anr-checker/anr_checker_settings.h"

namespace QuenloSDK::Module::AnrChecker {

void AnrCheckerSettings::Describe(::Engine::TypeBuilder<AnrCheckerSettings>& t) {
    t.Field("_isEnabled", &AnrCheckerSettings::_isEnabled).SerializeField();
    t.Field("_checkerSettings", &AnrCheckerSettings::_checkerSettings).SerializeField();
}

}  // namespace QuenloSDK::Module::AnrChecker
