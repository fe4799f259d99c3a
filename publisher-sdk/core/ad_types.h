/*
 * Holds enums and pure interfaces, with no state of its own. Ad kinds are single bits that can be
 * combined and tested with HasAll, while results, banner sizes and positions are plain numbered
 * choices. Code that handles an ad step reads the common fields through IAdActionParams and takes
 * one of the two derived interfaces when it needs mediation or cross-promotion details.
 */
#pragma once
// Ad kinds and results shared by the advertising and analytics modules, and the read side of the
// parameters that describe one ad step (mediation and cross-promotion variants).
#include <cstdint>
#include <string>

#include "engine/core/boxed.h"
#include "engine/core/enum_type.h"
#include "engine/core/text/ordered_map.h"
#include "engine/core/type.h"

namespace QuenloSDK::Module::Advertising {

// Each kind is one bit, so a value can hold several: RewardedVideo and Interstitial together are
// 3. A new kind needs an unused bit, 16 being the next, and an entry in the macro list below.
enum class AdType : std::int32_t { None = 0, RewardedVideo = 1, Interstitial = 2, Banner = 4, InGameAds = 8 };
ENGINE_FLAGS_ENUM(AdType, "QuenloSDK.Module.Advertising.AdType", "QuenloSDK.Module.Advertising", None,
                  RewardedVideo, Interstitial, Banner, InGameAds)

// Every bit of `bits` is in `set`.
constexpr bool HasAll(AdType set, AdType bits) {
    // With set 3 (RewardedVideo and Interstitial), asking for 2 gives 3 & 2 = 2 and is true;
    // asking for 6 (Interstitial and Banner) gives 2 and is false, as one bit is missing. Asking
    // for None is true for every set.
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(bits)) ==
           static_cast<std::int32_t>(bits);
}

// Zero is Error, so a zero-initialized result reads as a failure and not as Unknown, which has to
// be set explicitly.
enum class AdActionResultType : std::int32_t {
    Unknown = -1,
    Error = 0,
    Success = 1,
    Skip = 2,
    NoInternet = 3,
    NotAvailable = 4
};
ENGINE_ENUM(AdActionResultType, "QuenloSDK.Module.Advertising.AdActionResultType",
            "QuenloSDK.Module.Advertising", Unknown, Error, Success, Skip, NoInternet, NotAvailable)

enum class CrossPromoAdType : std::int32_t { None = 0, Banner = 4, InGameAds = 8 };
// Banner and InGameAds have the same bits as in AdType, 4 and 8; keep the two enums in step if
// either changes.
ENGINE_FLAGS_ENUM(CrossPromoAdType, "QuenloSDK.Module.CrossPromo.CrossPromoAdType",
                  "QuenloSDK.Module.CrossPromo", None, Banner, InGameAds)

enum class BannerSizeType : std::int32_t {
    BannerType_320x50 = 0,
    BannerType_300x250 = 1,
    BannerType_728x90 = 2,
    BannerType_160x600 = 3,
    BannerType_FullWidth = 4,
    BannerType_Custom = 5
};
ENGINE_ENUM(BannerSizeType, "QuenloSDK.Module.CrossPromo.BannerSizeType", "QuenloSDK.Module.CrossPromo",
            BannerType_320x50, BannerType_300x250, BannerType_728x90, BannerType_160x600,
            BannerType_FullWidth, BannerType_Custom)

// Where a banner sits on the screen.
enum class BannerPosition : std::int32_t {
    // Numbered row by row from the top; the middle row has a single place.
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    BottomLeft = 4,
    BottomCenter = 5,
    BottomRight = 6
};
ENGINE_ENUM(BannerPosition, "QuenloSDK.Module.CrossPromo.BannerPosition", "QuenloSDK.Module.CrossPromo",
            TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight)

// Insertion-ordered, as events carry their parameters.
using ImpressionParameters = ::Engine::OrderedMap<std::string, ::Engine::Boxed>;

class IAdActionParams {
    ENGINE_INTERFACE(IAdActionParams, "QuenloSDK.Module.Advertising.IAdActionParams",
                     "QuenloSDK.Module.Advertising")

public:
    virtual ~IAdActionParams() = default;
    virtual AdType GetAdType() const = 0;
    virtual AdActionResultType ActionResultType() const = 0;
    virtual int ErrorCode() const = 0;
    virtual std::string ErrorMessage() const = 0;
    virtual std::string Placement() const = 0;
    virtual std::string CreativeId() const = 0;
    virtual std::string AdTypeName() const = 0;
};

class IMediationAdActionParams : public IAdActionParams {
    ENGINE_INTERFACE(IMediationAdActionParams, "QuenloSDK.Module.Advertising.IMediationAdActionParams",
                     "QuenloSDK.Module.Advertising", IAdActionParams)

public:
    virtual std::string MediationName() const = 0;
    virtual std::string AdFormatName() const = 0;
    virtual std::string AdNetworkName() const = 0;
    virtual std::string CountryCode() const = 0;
    // A bare amount without a currency. The cloud analytics adapter reports it as USD, so an
    // implementation feeding that adapter has to supply dollars.
    virtual double Revenue() const = 0;
    // None when the step carries no impression data.
    virtual const ImpressionParameters* GetImpressionParameters() const = 0;
};

// A sibling of the mediation interface, not an extension of it: MediationName is declared
// separately in both, and there is no revenue or impression data here.
class ICrossPromoAdActionParams : public IAdActionParams {
    ENGINE_INTERFACE(ICrossPromoAdActionParams, "QuenloSDK.Module.Advertising.ICrossPromoAdActionParams",
                     "QuenloSDK.Module.Advertising", IAdActionParams)

public:
    virtual CrossPromoAdType GetCrossPromoAdType() const = 0;
    virtual std::string MediationName() const = 0;
    virtual std::string CreativeName() const = 0;
    virtual std::string AppName() const = 0;
    virtual std::string CampaignName() const = 0;
    virtual std::string PlatformAppId() const = 0;
    virtual std::string SourceType() const = 0;
    virtual int Retry() const = 0;
    virtual int Timeout() const = 0;
};

}  // namespace QuenloSDK::Module::Advertising
