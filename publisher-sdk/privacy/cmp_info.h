#pragma once
// The record of one closing of the consent form: the consent strings it left behind, which form it
// was, and how long it was open.
#include <string>

#include "engine/core/type.h"

namespace QuenloSDK::Module::PrivacyPolicy {

class ICmpInfo {
    ENGINE_INTERFACE(ICmpInfo, "QuenloSDK.Module.PrivacyPolicy.ICmpInfo", "QuenloSDK.Module.PrivacyPolicy")

public:
    virtual ~ICmpInfo() = default;
    virtual std::string TcfString() const = 0;
    virtual std::string AdditionalConsents() const = 0;
    virtual int Num() const = 0;
    virtual float Time() const = 0;
};

class CmpInfo final : public ICmpInfo {
    ENGINE_RECORD_POLY(CmpInfo, void, "QuenloSDK.Module.PrivacyPolicy.CmpInfo",
                       "QuenloSDK.Module.PrivacyPolicy")

    static constexpr const char* TcfStringKey = "IABTCF_TCString";
    static constexpr const char* AdditionalConsentsKey = "IABTCF_AddtlConsent";

    CmpInfo() = default;
    // Notes the real time now as the form's opening.
    explicit CmpInfo(int num);

    std::string TcfString() const override { return _tcfString; }
    std::string AdditionalConsents() const override { return _additionalConsents; }
    int Num() const override { return _num; }
    float Time() const override { return _time; }

    // Reads the consent strings from the SDK's app utility (left as they are without one) and the
    // seconds since creation.
    void Refresh();

private:
    float _realtimeSinceStartup = 0;
    std::string _tcfString;
    std::string _additionalConsents;
    int _num = 0;
    float _time = 0;
};

}  // namespace QuenloSDK::Module::PrivacyPolicy
