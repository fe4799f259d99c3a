#include "game/integrations/ads_manager.h"

#include <gtest/gtest.h>

#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/timing/game_pause.h"

namespace Game::Scripts::Runtime::Integrations {
namespace {

// Stands for the publisher's facade: the ad opens one frame after the request, closes when told.
class FakeAds : public AdsService {
public:
    bool IsInterstitialAvailable(const std::string&) const override { return available; }
    void ShowInterstitialVideo(const std::string& placement) override { shown.push_back(placement); }
    bool available = true;
    std::vector<std::string> shown;
};

class AdsManagerTest : public ::testing::Test {
protected:
    void Make(const std::string& params, int level) {
        root = ::Engine::GameObject::Create("integrations");
        root->SetActive(false);
        auto child = ::Engine::GameObject::Create("ads", root->transform().Get());
        ads = child->AddComponent<AdsManager>();
        ads->set_RawParams(::Tarnwick::MVVM::Runtime::ValueProvider<std::optional<std::string>>(
            std::optional<std::string>(params)));
        ads->set_Service(fake);
        manager = root->AddComponent<IntegrationManager>();
        manager->set_LevelNumber(::Tarnwick::MVVM::Runtime::ValueProvider<int>(level));
        root->SetActive(true);
        ::Engine::Step(0.1);
    }
    std::shared_ptr<FakeAds> fake = std::make_shared<FakeAds>();
    ::Engine::Ref<::Engine::GameObject> root;
    ::Engine::Ref<AdsManager> ads;
    ::Engine::Ref<IntegrationManager> manager;
};

TEST_F(AdsManagerTest, TheRootRegistersItsModules) {
    Make("1;0;*", 1);
    ::Engine::Ref<AdsManager> found;
    EXPECT_TRUE(IntegrationManager::ServiceLocator().TryGet(found));
    EXPECT_EQ(found, ads);
}

TEST_F(AdsManagerTest, RulesDecideInOrder) {
    Make("3;10;end", 2);
    std::string reason;
    EXPECT_FALSE(ads->IsLocalPassInterstitial("end", reason));
    EXPECT_EQ(reason, AdsManager::LowLevelReason);
    ::Engine::Statics::ResetAll();
    Make("1;10;end", 2);
    EXPECT_TRUE(ads->IsLocalPassInterstitial("end", reason));
    EXPECT_FALSE(ads->IsLocalPassInterstitial("fail", reason));
    EXPECT_EQ(reason, AdsManager::PlacementReason);
    ads->ResetInterTimer();
    EXPECT_FALSE(ads->IsLocalPassInterstitial("end", reason));
    EXPECT_EQ(reason, AdsManager::CooldownReason);
}

TEST_F(AdsManagerTest, AShownInterstitialPausesUntilItCloses) {
    Make("0;0;*", 1);
    ads->TryToShowInterstitial("end");
    ASSERT_EQ(fake->shown, std::vector<std::string>{"end"});
    EXPECT_TRUE(ads->IsRequestedShowingInterstitial());
    ads->OnInterstitialOpened();
    EXPECT_EQ(::Engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(ads->IsShowingInterstitial());
    ads->OnInterstitialClosed();
    EXPECT_EQ(::Engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(ads->IsShowingInterstitial() || ads->IsRequestedShowingInterstitial());
}

TEST_F(AdsManagerTest, MalformedRemoteRulesKeepTheDefaultsWithAnError) {
    ::Engine::Debug::ClearCaptured();
    Make("not;rules", 5);
    EXPECT_FALSE(::Engine::Debug::CapturedMessages(::Engine::LogType::Error).empty());
    EXPECT_FALSE(ads->IsLocalPassInterstitial("end"));  // defaults: interstitials off
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Integrations
