/*
 * Gives each consent status a fixed name.
 */
#include "publisher-sdk/advertising/user_messaging_platform.h"

namespace QuenloSDK::Module::AdNetwork {

const char* ToString(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            return "Unknown";
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
    }
    // Reached only by a value outside the enumerators, such as 7 cast to the type.
    return "Unknown";
}

}  // namespace QuenloSDK::Module::AdNetwork
