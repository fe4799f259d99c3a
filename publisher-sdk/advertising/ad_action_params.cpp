/*
 * Turns an ad type into the name string that each parameter form reports: a fixed name for the
 * types the form knows, "None" for the rest.
 */
#include "publisher-sdk/advertising/ad_action_params.h"

#include "engine/core/text/format.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Advertising {

std::string AbstractMediationAdActionParams::AdTypeName() const {
    switch (_adType) {
        case AdType::RewardedVideo:
            return RewardedVideoAdTypeName;
        case AdType::Interstitial:
            return InterstitialAdTypeName;
        case AdType::Banner:
            return BannerAdTypeName;
        case AdType::None:
            return "None";
        default:
            ::QuenloSDK::Module::Core::Quenlo::Logger()->LogError(
                ::Engine::Format("Unsupported AdType: {0}", ::Engine::Enum::ToString(_adType)));
            return "None";
    }
}

// A RewardedVideo or Interstitial type gives "None" here with no log entry, whereas the mediation
// form names both.
std::string CrossPromoAdActionParams::AdTypeName() const {
    if (Type == AdType::Banner) return "crosspromo_banner";
    if (Type == AdType::InGameAds) return "crosspromo_ingame_ads";
    return "None";
}

}  // namespace QuenloSDK::Module::Advertising
