#pragma once
// Stored-settings keys of the privacy acceptance (integers; non-zero means accepted).
namespace QuenloSDK::Module::PrivacyPolicy {

struct PrivacyPolicyConstants {
    static constexpr const char* GdprKey = "QuenloGDPR";
    static constexpr const char* TcfGdprKey = "QuenloTcfGDPR";
};

}  // namespace QuenloSDK::Module::PrivacyPolicy
