/*
 * Starts the social SDK and reports the outcome, while refusing all named events. Initialize
 * records the start at once and leaves the rest to a task on the main thread dispatcher, which
 * sets the data options and tracking choice, activates the app and announces success or failure.
 * LocalSocialSdk keeps the call list and the scripted result in statics shared by the whole
 * program.
 */
#include "publisher-sdk/social-analytics/social_analytics.h"

#include "engine/core/base/statics.h"
#include "engine/core/base/tagged_static.h"
#include "publisher-sdk/core/main_thread_dispatcher.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Analytics::Social {

namespace Core = ::QuenloSDK::Module::Core;

void SocialAnalyticsService::Describe(::Engine::TypeBuilder<SocialAnalyticsService>&) {}
void SocialInstaller::Describe(::Engine::TypeBuilder<SocialInstaller>&) {}

std::vector<std::string>& LocalSocialSdk::Calls() {
    return ::Engine::TaggedStatic<std::vector<std::string>, LocalSocialSdk>();
}

// Starts as true, and the second function puts it back to true on reset, so a scripted failure
// does not linger.
bool& LocalSocialSdk::InitializesSuccessfully() {
    return ::Engine::TaggedStatic<bool, LocalSocialSdk>([] { return new bool(true); },
                                                        [](bool& ok) { ok = true; });
}

void SocialAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractAnalyticsService::Initialize(isTrackingEnabled);
    Core::Quenlo::Logger()->LogInfo("Initialize Social");
    LocalSocialSdk::Calls().push_back("init");
    // The task may run after the service is gone; the expired pointer then makes it return before
    // using this.
    std::weak_ptr<bool> alive = _alive;
    // The SDK finishes its start later.
    Core::MainThreadDispatcher().Enqueue([this, alive, isTrackingEnabled] {
        if (!alive.lock()) return;
        Core::Quenlo::Logger()->LogInfo("Enable Social Core LDU");
        // Recorded as "setDataProcessingOptions LDU 0 0". This and the tracking choice come before
        // activateApp, so the activation already falls under them.
        LocalSocialSdk::Calls().push_back(std::string("setDataProcessingOptions ") + DataProcessingStrings +
                                          " 0 0");
        SetAdvertiserTracking(isTrackingEnabled);
        if (LocalSocialSdk::InitializesSuccessfully()) {
            LocalSocialSdk::Calls().push_back("activateApp");
            InvokeOnServiceInitialized(Core::InitializationStatus::Success);
        } else {
            Core::Quenlo::Logger()->LogError("Social SDK is not initialized");
            // Failure is announced too, so that whoever waits for this service gets an answer
            // either way.
            InvokeOnServiceInitialized(Core::InitializationStatus::Failed);
        }
    });
}

// One choice drives both the tracking and the advertiser ID switch, so the two cannot drift apart
// through this method.
void SocialAnalyticsService::SetAdvertiserTracking(bool value) {
    const std::string v = value ? "true" : "false";
    LocalSocialSdk::Calls().push_back("setAdvertiserTrackingEnabled " + v);
    LocalSocialSdk::Calls().push_back("setAdvertiserIDCollectionEnabled " + v);
}

// Goes straight to the refusal without consulting EventFilter, so even a blocked event logs the
// error.
void SocialAnalyticsService::SendEvent(const std::string& eventName, const Properties* properties,
                                       bool force) {
    SendEventToService(eventName, properties, force);
}

const IEventFilter* SocialAnalyticsService::EventFilter() const {
    return AnalyticsFilter::Get(AnalyticsFilter::Slot::Social);
}

void SocialAnalyticsService::SendEventToService(const std::string&, const Properties*, bool) {
    Core::Quenlo::Logger()->LogError("Social Analytics event sending not supported");
}

}  // namespace QuenloSDK::Module::Analytics::Social
