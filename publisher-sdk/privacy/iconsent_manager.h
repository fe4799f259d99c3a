#pragma once
// IConsentManager: the SDK's view of an outside consent-management form.
#include <string>

#include "engine/core/base/event.h"
#include "engine/core/routine.h"
#include "engine/core/type.h"

namespace QuenloSDK::Module::PrivacyPolicy {

class IConsentManager {
    ENGINE_INTERFACE(IConsentManager, "QuenloSDK.Module.PrivacyPolicy.IConsentManager",
                     "QuenloSDK.Module.PrivacyPolicy")

public:
    virtual ~IConsentManager() = default;
    virtual ::Engine::EventSink<>& OnConsentStatusUpdate() = 0;
    virtual ::Engine::EventSink<>& OnConsentFormShowed() = 0;
    virtual ::Engine::EventSink<>& OnConsentFormClosed() = 0;
    virtual std::string PluginVersion() const = 0;
    // The user must give consent.
    virtual bool IsUserConsentRequired() const = 0;
    // The consent platform applies to this user, who can make and change privacy choices.
    virtual bool IsUserConsentMutable() const = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    // Obtains the consent status.
    virtual ::Engine::Routine Initialize() = 0;
    virtual ::Engine::Routine LoadConsentForm() = 0;
    // Ends when the form is closed.
    virtual ::Engine::Routine ShowInitialConsentForm() = 0;
    virtual void TryShowUpdateConsentForm() = 0;
    virtual void ResetConsentStatus() = 0;
};

// Implemented by consent managers that can tell an unknown consent status from a known one.
class IConsentStatusKnowledge {
public:
    virtual ~IConsentStatusKnowledge() = default;
    virtual bool IsConsentStatusKnown() const = 0;
};

}  // namespace QuenloSDK::Module::PrivacyPolicy
