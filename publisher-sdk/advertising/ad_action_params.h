/*
 * Holds the outcome and details of one ad step behind getter interfaces.
 * AbstractMediationAdActionParams keeps its data private and is filled through setters, while
 * CrossPromoAdActionParams has public fields that its getters read directly. Plain fields not yet
 * filled read as zero, empty, None or Unknown. The setters store what they are given without
 * comparing it with the other values, so whoever fills an object must keep them consistent.
 */
#pragma once
// The parameters of one ad step: the mediation form (with impression data) and the cross-promotion
// form. Filled by the ad modules, read by the manager, the game and the analytics.
#include <string>

#include "publisher-sdk/core/ad_types.h"

namespace QuenloSDK::Module::Advertising {

class AbstractMediationAdActionParams : public IMediationAdActionParams {
public:
    static constexpr const char* RewardedVideoAdTypeName = "video";
    static constexpr const char* InterstitialAdTypeName = "interstitial";
    static constexpr const char* BannerAdTypeName = "banner";

    AdType GetAdType() const override { return _adType; }
    AdActionResultType ActionResultType() const override { return _actionResultType; }
    int ErrorCode() const override { return _errorCode; }
    std::string ErrorMessage() const override { return _errorMessage; }
    std::string Placement() const override { return _placement; }
    std::string CreativeId() const override { return _creativeId; }
    // "video", "interstitial", "banner"; "None" for None and (logged) for any other type.
    std::string AdTypeName() const override;
    std::string MediationName() const override { return _mediationName; }
    std::string AdFormatName() const override { return _adFormatName; }
    std::string AdNetworkName() const override { return _adNetworkName; }
    std::string CountryCode() const override { return _countryCode; }
    double Revenue() const override { return _revenue; }
    // Points into this object, so it is never null, and it stays valid only as long as the object
    // does.
    const ImpressionParameters* GetImpressionParameters() const override { return &_impressionParameters; }

    void SetMediationName(std::string value) { _mediationName = std::move(value); }
    void SetAdNetworkName(std::string value) { _adNetworkName = std::move(value); }
    void SetAdFormatName(std::string value) { _adFormatName = std::move(value); }
    void SetCountryCode(std::string value) { _countryCode = std::move(value); }
    void SetRevenue(double value) { _revenue = value; }
    // Goes into the keyed set alone: a revenue or country entry stored here leaves Revenue() and
    // CountryCode() unchanged, and the typed setters add no entry to the set.
    void SetImpressionParameter(const std::string& key, ::Engine::Boxed value) {
        _impressionParameters.Set(key, std::move(value));
    }
    void SetAdType(AdType value) { _adType = value; }
    void SetActionResultType(AdActionResultType value) { _actionResultType = value; }
    // Code and message change together, so a message cannot stay behind from an earlier code.
    // Passing 0 and an empty string restores the starting values.
    void SetError(int code, std::string message) {
        _errorCode = code;
        _errorMessage = std::move(message);
    }
    void SetPlacement(std::string value) { _placement = std::move(value); }
    void SetCreativeId(std::string value) { _creativeId = std::move(value); }

private:
    ImpressionParameters _impressionParameters;
    std::string _mediationName;
    // Until SetAdType runs, AdTypeName takes its None branch and logs nothing.
    AdType _adType = AdType::None;
    AdActionResultType _actionResultType = AdActionResultType::Unknown;
    int _errorCode = 0;
    std::string _errorMessage;
    std::string _adNetworkName;
    std::string _adFormatName;
    std::string _countryCode;
    double _revenue = 0;
    std::string _placement;
    std::string _creativeId;
};

class MediationAdActionParams final : public AbstractMediationAdActionParams {};

class CrossPromoAdActionParams final : public ICrossPromoAdActionParams {
public:
    static constexpr const char* CrossPromoMediationName = "CrossPromo";

    AdType GetAdType() const override { return Type; }
    AdActionResultType ActionResultType() const override { return Result; }
    int ErrorCode() const override { return Code; }
    std::string ErrorMessage() const override { return Message; }
    std::string Placement() const override { return PlacementName; }
    std::string CreativeId() const override { return Creative; }
    std::string AdTypeName() const override;
    // The cast carries the numeric value over with no check, so AdType and CrossPromoAdType must
    // use the same number for each type that reaches here. Renumbering one enum alone would
    // silently change the answer.
    CrossPromoAdType GetCrossPromoAdType() const override { return static_cast<CrossPromoAdType>(Type); }
    std::string MediationName() const override { return CrossPromoMediationName; }
    std::string CreativeName() const override { return Name; }
    std::string AppName() const override { return App; }
    std::string CampaignName() const override { return Campaign; }
    std::string PlatformAppId() const override { return AppId; }
    std::string SourceType() const override { return Source; }
    int Retry() const override { return RetryCount; }
    int Timeout() const override { return TimeoutMs; }

    // Drives GetAdType, AdTypeName and GetCrossPromoAdType, so setting it once keeps the three in
    // step.
    AdType Type = AdType::None;
    AdActionResultType Result = AdActionResultType::Unknown;
    int Code = 0;
    std::string Message, PlacementName, Creative, Name, App, Campaign, AppId, Source;
    int RetryCount = 0;
    int TimeoutMs = 0;
};

}  // namespace QuenloSDK::Module::Advertising
