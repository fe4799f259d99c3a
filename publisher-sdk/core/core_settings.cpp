/*
 * Registers the switches with the engine's type system as serialized fields and announces changes
 * of the debug switch. The event behind that announcement is one static shared by all CoreSettings
 * objects.
 */
#include "publisher-sdk/core/core_settings.h"

#include "engine/core/base/tagged_static.h"

namespace QuenloSDK::Module::Core {

void CoreSettings::Describe(::Engine::TypeBuilder<CoreSettings>& t) {
    t.Field("_isPrivacyPolicyEnabled", &CoreSettings::_isPrivacyPolicyEnabled).SerializeField();
    t.Field("_isAttEnabled", &CoreSettings::_isAttEnabled).SerializeField();
    t.Field("_isAnalyticsEnabled", &CoreSettings::_isAnalyticsEnabled).SerializeField();
    t.Field("_isAdvertisingEnabled", &CoreSettings::_isAdvertisingEnabled).SerializeField();
    t.Field("_useInAppWebPresenter", &CoreSettings::_useInAppWebPresenter).SerializeField();
    t.Field("_isDebugEnabled", &CoreSettings::_isDebugEnabled).SerializeField();
}

namespace {
::Engine::Event<bool>& DebugAvailabilityChanged() {
    // The local tag type gives this event a static of its own, apart from any other Event<bool>;
    // the lambda empties its subscriber list.
    struct EventTag;
    return ::Engine::TaggedStatic<::Engine::Event<bool>, EventTag>(
        [](::Engine::Event<bool>& v) { v.Clear(); });
}
}  // namespace

void CoreSettings::set_IsDebugEnabled(bool value) {
    if (_isDebugEnabled == value) return;
    // Stored before raising, so a handler that reads the switch sees the new value, and one that
    // sets the same value again returns early.
    _isDebugEnabled = value;
    DebugAvailabilityChanged().Raise(value);
}

::Engine::EventSink<bool>& CoreSettings::OnDebugAvailabilityStatusChanged() {
    return DebugAvailabilityChanged();
}

}  // namespace QuenloSDK::Module::Core
