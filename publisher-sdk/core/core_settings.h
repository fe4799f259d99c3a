/*
 * Holds one flag per optional part of the SDK, read through plain getters. Only the debug switch
 * has a setter, because only its changes are announced.
 */
#pragma once
// Switches of the SDK's modules.
#include "engine/core/base/event.h"
#include "engine/core/type.h"

namespace QuenloSDK::Module::Core {

class CoreSettings {
    ENGINE_RECORD_POLY(CoreSettings, void, "QuenloSDK.Module.Core.CoreSettings", "QuenloSDK.Module.Core")
    virtual ~CoreSettings() = default;

    bool IsPrivacyPolicyEnabled() const { return _isPrivacyPolicyEnabled; }
    bool IsAttEnabled() const { return _isAttEnabled; }
    bool IsAnalyticsEnabled() const { return _isAnalyticsEnabled; }
    bool IsAdvertisingEnabled() const { return _isAdvertisingEnabled; }
    bool UseInAppWebPresenter() const { return _useInAppWebPresenter; }
    bool IsDebugEnabled() const { return _isDebugEnabled; }
    // Raises OnDebugAvailabilityStatusChanged when the value changes.
    void set_IsDebugEnabled(bool value);

    // Static, so one subscription hears every instance; handlers receive the new value but not
    // which object changed.
    static ::Engine::EventSink<bool>& OnDebugAvailabilityStatusChanged();

    bool _isPrivacyPolicyEnabled = true;
    bool _isAttEnabled = true;
    bool _isAnalyticsEnabled = true;
    bool _isAdvertisingEnabled = true;
    bool _useInAppWebPresenter = true;
    // Off by default, unlike the other switches. Assigning the field directly bypasses the event,
    // so code that wants listeners told must use the setter.
    bool _isDebugEnabled = false;
};

}  // namespace QuenloSDK::Module::Core
