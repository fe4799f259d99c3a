/*
 * Sets the contract through which the privacy window reads the user's state and reports
 * acceptance, so that its controller needs no knowledge of storage or of how links open.
 */
#pragma once
// IPrivacyPolicyService: the stored acceptance of the privacy policy, its links, and the start-up flow.
#include <string>

#include "engine/core/routine.h"
#include "engine/core/type.h"

namespace QuenloSDK::Module::PrivacyPolicy {

class IPrivacyPolicyService {
    ENGINE_INTERFACE(IPrivacyPolicyService, "QuenloSDK.Module.PrivacyPolicy.IPrivacyPolicyService",
                     "QuenloSDK.Module.PrivacyPolicy")

public:
    virtual ~IPrivacyPolicyService() = default;
    virtual std::string PrivacyPolicyLink() const = 0;
    virtual std::string TermsOfUseLink() const = 0;
    virtual bool IsGdprAccepted() const = 0;
    // Kept apart from the policy acceptance: a user can have accepted the policy and still have
    // this one outstanding.
    virtual bool IsTcfGdprAccepted() const = 0;
    virtual bool IsTcfGdprNeeded() const = 0;
    virtual ::Engine::Routine InitializeGDPR() = 0;
    virtual void AcceptPrivacyPolicy() = 0;
    virtual void OpenPrivacyPolicyLink() = 0;
    virtual void OpenTermsOfUseLink() = 0;
    virtual void AcceptTcfPrivacyPolicy() = 0;
};

}  // namespace QuenloSDK::Module::PrivacyPolicy
