// The level's cross-promotion panel: shown in the headless demo run, clear of the script's taps.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/run_on_load.h"
#include "engine/storage/test_temp_dir.h"
#include "engine/ui/rect_transform.h"
#include "game/app/app_test_support.h"
#include "publisher-sdk/advertising/cross_promo_views.h"
#include "publisher-sdk/advertising/quenlo_advertising.h"

namespace Game::Scripts::Runtime {
namespace {

using QuenloSDK::Module::Advertising::AdType;
using QuenloSDK::Module::Advertising::CrossPromoInGameAdsView;
using QuenloSDK::Module::Advertising::QuenloAdvertising;

// Collects the position from each line of the form "frame phase x y", so "10 down 208 960" gives
// (208, 960). Down, move and up all count, which also covers the points a drag passes through. A
// file that cannot be opened gives an empty list.
std::vector<Engine::Vector2> TapsOf(const std::string& script) {
    std::vector<Engine::Vector2> taps;
    std::ifstream in(script);
    std::string line, phase;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        int frame = 0;
        float x = 0, y = 0;
        // The empty check comes first so that line[0] is never read from an empty line. Comments
        // and lines with a missing or malformed field are skipped.
        if (line.empty() || line[0] == '#' || !(fields >> frame >> phase >> x >> y)) continue;
        taps.push_back({x, y});
    }
    return taps;
}

TEST(CrossPromoPanelTest, TheFirstLevelShowsAnInGameAdOnItsPanelAwayFromTheScriptedTaps) {
    Engine::Testing::TempDir data;
    const std::string script = Testing::SourceDir() + "/content/input/Level_01.txt";
    const auto taps = TapsOf(script);
    // With no taps the check for covered ones would pass without testing anything.
    ASSERT_FALSE(taps.empty());
    std::string shownOn, creative;
    std::vector<Engine::Vector2> covered;
    // With one unit to a pixel, the panel spans x 390 to 690 and y 1515 to 1860 on this screen, so
    // (540, 1700) lies inside.
    bool hitsItsTopCentre = false;
    Engine::AppOptions options = Testing::BundledOptions(data.path(), 1500, script);
    options.screenWidth = 1080;
    options.screenHeight = 1920;
    // Declared outside the run because the token is set by a callback within it and needed
    // afterwards to unsubscribe.
    Engine::EventToken probe = 0;
    Testing::GameRun game = Testing::RunBundled(options, [&](Engine::AppRunner&) {
        Engine::RunOnLoad::Register(Engine::RunOnLoadPhase::AfterFirstSceneLoad, "probe", [&] {
            probe = QuenloAdvertising::OnAdOpened().Add([&](AdType type) {
                auto panel = CrossPromoInGameAdsView::Active();
                // Other ad types are ignored, as is an opening with no active panel or content to
                // inspect.
                if (type != AdType::InGameAds || !panel || !panel->Content()) return;
                shownOn = panel->gameObject()->name();
                creative = panel->Content()->Item.CreativeId;
                auto rect = panel->GetComponent<Engine::RectTransform>();
                // 300 x 345 hanging 60 below the top edge's centre.
                hitsItsTopCentre =
                    Engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {540, 1700});
                // The options use a 1080 x 1920 screen, and the script's points are tested as
                // pixels on it.
                for (auto tap : taps)
                    if (Engine::RectTransformUtility::RectangleContainsScreenPoint(rect, tap))
                        covered.push_back(tap);
            });
        });
    });
    QuenloAdvertising::OnAdOpened().Remove(probe);  // the facade's events outlive the run
    ASSERT_EQ(game.code, 0) << game.out << game.err;
    // Run after the demo test, this is the level's second full play in one process: it wins as the
    // first did (the physics world starts afresh on every statics reset).
    EXPECT_NE(game.log.find("[level] level 1 won: kills 3"), std::string::npos) << game.log;
    // Stays empty if no in-game ad opened, so this also proves that the handler got as far as the
    // panel.
    EXPECT_EQ(shownOn, "CrossPromoPanel") << game.log;
    EXPECT_EQ(creative, "sky-hook-video");
    // Guards the next check: a rectangle of no size or in the wrong place would cover no taps
    // either.
    EXPECT_TRUE(hitsItsTopCentre);
    // The message is evaluated only on failure, when covered has at least one element, so front()
    // is valid.
    EXPECT_TRUE(covered.empty()) << "a scripted tap lands on the panel at " << covered.front().x << ", "
                                 << covered.front().y;
}

}  // namespace
}  // namespace Game::Scripts::Runtime
