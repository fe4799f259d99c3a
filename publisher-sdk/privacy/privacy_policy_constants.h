#pragma once
// Stored-settings keys of the privacy acceptance (integers; non-zero means accepted).
#include <array>
#include <utility>

namespace QuenloSDK::Module::PrivacyPolicy {

struct PrivacyPolicyConstants {
    static constexpr const char* GdprKey = "QuenloGDPR";
    static constexpr const char* TcfGdprKey = "QuenloTcfGDPR";
    // Every constant by name, for listings (the debug tools).
    static std::array<std::pair<const char*, const char*>, 2> Constants() {
        return {{{"GdprKey", GdprKey}, {"TcfGdprKey", TcfGdprKey}}};
    }
};

}  // namespace QuenloSDK::Module::PrivacyPolicy
