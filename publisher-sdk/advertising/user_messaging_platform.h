#pragma once
// The outside user-messaging (consent form) SDK as the consent manager uses it. Answers arrive through
// the callbacks on the main thread, at once or in a later frame. UnavailableUserMessagingPlatform
// stands in where there is none: consent is not required and no form exists.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/type.h"
#include "publisher-sdk/privacy/cmp_info.h"

namespace QuenloSDK::Module::AdNetwork {

enum class ConsentStatus : int { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

const char* ToString(ConsentStatus status);

struct FormError {
    int ErrorCode = 0;
    std::string Message;
};

class IUserMessagingPlatform {
    ENGINE_INTERFACE(IUserMessagingPlatform, "QuenloSDK.Module.AdNetwork.IUserMessagingPlatform",
                     "QuenloSDK.Module.AdNetwork")

public:
    // No error: success.
    using Callback = std::function<void(const std::optional<FormError>&)>;

    virtual ~IUserMessagingPlatform() = default;
    virtual std::string Version() const = 0;
    virtual void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, Callback onDone) = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    virtual void LoadConsentForm(Callback onDone) = 0;
    // onClosed when the user closes the form.
    virtual void ShowPrivacyOptionsForm(Callback onClosed) = 0;
    virtual void Reset() = 0;
};

class UnavailableUserMessagingPlatform final : public IUserMessagingPlatform {
public:
    std::string Version() const override { return "none"; }
    void RequestConsentInfoUpdate(bool, Callback onDone) override {
        if (onDone) onDone(std::nullopt);
    }
    ConsentStatus GetConsentStatus() const override { return ConsentStatus::NotRequired; }
    bool IsConsentFormAvailable() const override { return false; }
    void LoadConsentForm(Callback onDone) override {
        if (onDone) onDone(FormError{1, "No consent form on this platform"});
    }
    void ShowPrivacyOptionsForm(Callback onClosed) override {
        if (onClosed) onClosed(FormError{1, "No consent form on this platform"});
    }
    void Reset() override {}
};

// Receives each closed form's record (the user analytics).
class ICmpClosedReceiver {
    ENGINE_INTERFACE(ICmpClosedReceiver, "QuenloSDK.Module.AdNetwork.ICmpClosedReceiver",
                     "QuenloSDK.Module.AdNetwork")

public:
    virtual ~ICmpClosedReceiver() = default;
    virtual void SendCmpClosed(const ::QuenloSDK::Module::PrivacyPolicy::ICmpInfo& info) = 0;
};

}  // namespace QuenloSDK::Module::AdNetwork
