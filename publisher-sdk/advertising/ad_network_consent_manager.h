#pragma once
// AdNetworkConsentManager: the consent manager over the outside user-messaging SDK (taken from the
// SDK's container, else the unavailable stand-in). It obtains the consent status, loads and shows the
// initial form when consent is required, shows the privacy-options form again on request, counts the
// closed forms in the stored "Quenlo.Cmp.FormNum", and hands each closed form's record to the user
// analytics once the analytics module has started. Must be held by a shared pointer.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/type.h"
#include "publisher-sdk/advertising/user_messaging_platform.h"
#include "publisher-sdk/privacy/cmp_info.h"
#include "publisher-sdk/privacy/iconsent_manager.h"

namespace QuenloSDK::Module::AdNetwork {

class AdNetworkConsentManager final : public ::QuenloSDK::Module::PrivacyPolicy::IConsentManager,
                                      public ::QuenloSDK::Module::PrivacyPolicy::IConsentStatusKnowledge,
                                      public std::enable_shared_from_this<AdNetworkConsentManager> {
    ENGINE_RECORD_POLY(AdNetworkConsentManager, void, "QuenloSDK.Module.AdNetwork.AdNetworkConsentManager",
                       "QuenloSDK.Module.AdNetwork")

    static constexpr const char* FormNumberKey = "Quenlo.Cmp.FormNum";
    static constexpr const char* ClassName = "AdNetworkConsentManager";

    AdNetworkConsentManager() = default;
    AdNetworkConsentManager(const AdNetworkConsentManager&) = delete;
    AdNetworkConsentManager& operator=(const AdNetworkConsentManager&) = delete;
    ~AdNetworkConsentManager() override;

    ::Engine::EventSink<>& OnConsentStatusUpdate() override { return _onConsentStatusUpdate; }
    ::Engine::EventSink<>& OnConsentFormShowed() override { return _onConsentFormShowed; }
    ::Engine::EventSink<>& OnConsentFormClosed() override { return _onConsentFormClosed; }
    std::string PluginVersion() const override;
    bool IsUserConsentRequired() const override;
    bool IsUserConsentMutable() const override;
    bool IsConsentFormAvailable() const override;
    // False until the consent status has been obtained (and after a failed request).
    bool IsConsentStatusKnown() const override;
    ::Engine::Routine Initialize() override;
    ::Engine::Routine LoadConsentForm() override;
    ::Engine::Routine ShowInitialConsentForm() override;
    void TryShowUpdateConsentForm() override;
    void ResetConsentStatus() override;

    static int FormNumber();

private:
    IUserMessagingPlatform& Platform();
    ConsentStatus Status() { return Platform().GetConsentStatus(); }
    ::Engine::Routine UpdateConsentStatus();
    ::Engine::Routine ShowUpdateConsentForm();
    void OnCloseInitialConsentForm(const std::optional<FormError>& error);
    void OnCloseUpdateConsentForm(const std::optional<FormError>& error);
    void TrySendCurrentCmpInfo();
    void SendPending();
    void RecordTime(const char* name, float startTime);

    std::shared_ptr<IUserMessagingPlatform> _platform;
    bool _hasConsentForm = false;
    bool _isConsentInfoLoading = false;
    bool _isConsentFormLoading = false;
    bool _isInitialConsentFormPassed = false;
    bool _isFirstFormLoading = true;
    bool _isUpdateConsentFormShowing = false;
    std::shared_ptr<::QuenloSDK::Module::PrivacyPolicy::CmpInfo> _currentCmpFormInfo;
    // Records closed before the analytics module started, oldest first.
    std::vector<std::shared_ptr<::QuenloSDK::Module::PrivacyPolicy::CmpInfo>> _cachedCmpFormInfo;
    ::Engine::EventToken _moduleInitializedToken = 0;
    bool _subscribedToRoot = false;
    bool _isInitialized = false;
    ::Engine::Event<> _onConsentStatusUpdate;
    ::Engine::Event<> _onConsentFormShowed;
    ::Engine::Event<> _onConsentFormClosed;
};

struct AdNetworkConfiguration {
    static constexpr const char* RunOnLoadName = "QuenloSDK.AdNetworkConfiguration.Configure";
    // Binds IConsentManager as a lazily made AdNetworkConsentManager.
    static void Configure();
    // Adds Configure to the engine's before-first-scene start-up step.
    static void RegisterRunOnLoad();
};

}  // namespace QuenloSDK::Module::AdNetwork
