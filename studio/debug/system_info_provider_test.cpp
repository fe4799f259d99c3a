/*
 * Checks the system tab from its parts up to the working panel. The first tests call the byte
 * formatter, the line formatter and the category list directly, and one builds a single block
 * without a panel to tap its private line. The fixture then adds the provider and a second tab to
 * a panel, opens it, and checks the spacers, the header button and the refresh through the same
 * clicks a user would make.
 */
#include "studio/debug/system_info_provider.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/device_info.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "studio/debug/debug_test_support.h"
#include "studio/debug/info_entry.h"
#include "studio/debug/system_info_category_element.h"

namespace DebugTest {
namespace {

using Dbg::InfoEntry;
using Dbg::InfoValue;
using Dbg::SystemInfoProvider;

TEST(SystemInfoBytes, ReadableUnits) {
    // The cases sit on the unit borders. One byte over 1 MB is lost in the shift and prints "1
    // MB"; INT64_MAX leaves 8191 / 1024, cut to "7.999 EB"; INT64_MIN has no positive counterpart
    // in its own type, yet its magnitude gives 8192 / 1024, "-8 EB".
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "0 B"},
        {512, "512 B"},
        {1023, "1023 B"},
        {1024, "1 KB"},
        {1536, "1.5 KB"},
        {8192LL << 20, "8 GB"},
        {5734LL << 20, "5.6 GB"},
        {(1LL << 20) + 1, "1 MB"},
        {3LL << 40, "3 TB"},
        {1LL << 50, "1 PB"},
        {1LL << 60, "1 EB"},
        {INT64_MAX, "7.999 EB"},
        {-512, "-512 B"},
        {-2048, "-2 KB"},
        {-(5734LL << 20), "-5.6 GB"},
        {INT64_MIN, "-8 EB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(SystemInfoProvider::GetBytesReadable(bytes), text) << bytes;
}

// Covers plain text, both flags and functions that throw: a failing entry turns into an error text
// on its own line and the others are still formatted.
TEST(SystemInfoEntries, LinesAlignPastTheLongestTitleAndShowFlagsAndErrors) {
    const Dbg::InfoEntries entries = {
        InfoEntry::Create("Name", "v"),
        InfoEntry::Create("Sixteen chars ok", true),
        InfoEntry::Create("Off", false),
        InfoEntry::Create("Broken", std::function<InfoValue()>([]() -> InfoValue {
                              throw ::Engine::InvalidOperationException("x");
                          })),
        InfoEntry::Create("Std",
                          std::function<InfoValue()>([]() -> InfoValue { throw std::runtime_error("x"); })),
    };
    const auto lines = InfoEntry::CollectFormatedInfos(entries);
    ASSERT_EQ(lines.size(), entries.size());
    // The longest title has 16 characters, so with its colon and two spaces the values start after
    // 19, markup not counted: "Name:" takes 5 and needs 14 spaces. An engine exception is shown by
    // its type name, any other standard one here as "Exception".
    const std::vector<std::string> expected = {
        "<color=#BCBCBC>Name:</color>" + std::string(14, ' ') + "v",
        "<color=#BCBCBC>Sixteen chars ok:</color>  \u2713",
        "<color=#BCBCBC>Off:</color>" + std::string(15, ' ') + "\u00D7",
        "<color=#BCBCBC>Broken:</color>" + std::string(12, ' ') +
            "InfoEntry error (InvalidOperationException)",
        "<color=#BCBCBC>Std:</color>" + std::string(15, ' ') + "InfoEntry error (Exception)",
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The same pointer at the same index shows that the lines keep the order of the entries.
        EXPECT_EQ(lines[i].first, entries[i].get());
        EXPECT_EQ(lines[i].second, expected[i]);
    }
}

std::vector<std::string> Titles(const SystemInfoProvider::Categories& c) {
    std::vector<std::string> titles;
    for (const auto& [title, entries] : c) titles.push_back(title);
    return titles;
}

TEST(SystemInfoCategories, BatteryBlockOnlyWithAKnownStatus) {
    const std::vector<std::string> withoutBattery = {
        "System", "Engine", "Display", "Runtime", "Features", "Graphics - Device", "Graphics - Features"};
    EXPECT_EQ(Titles(SystemInfoProvider::CollectCategories()), withoutBattery);

    ::Engine::DeviceInfo info;
    info.batteryStatus = 2;
    info.systemMemorySize = 5734;
    ::Engine::DeviceInfo::Set(info);
    auto categories = SystemInfoProvider::CollectCategories();
    auto withBattery = withoutBattery;
    // The battery block belongs directly after the first one, so the other titles keep their
    // order.
    withBattery.insert(withBattery.begin() + 1, "Battery");
    EXPECT_EQ(Titles(categories), withBattery);
    // The last system entry is the memory size: 5734 units of 1 MB, or 5734 / 1024 GB. Entry 1 is
    // the device name.
    EXPECT_EQ(categories[0].second.back()->ValueText(), "5.6 GB");
    EXPECT_TRUE(categories[0].second[1]->IsPrivate());
}

TEST(SystemInfoCategories, TheDeviceNameIsMaskedUntilItsLineIsTapped) {
    ::Engine::DeviceInfo info;
    info.deviceName = "Alice's phone";
    ::Engine::DeviceInfo::Set(info);
    auto categories = SystemInfoProvider::CollectCategories();
    Dbg::SystemInfoCategoryElement block(categories[0].first, categories[0].second);
    // The pointer stays good over the taps because a tap changes the label's text and does not
    // replace the label.
    Dbg::Label* nameLine = block.elements()[1].Label.get();
    EXPECT_EQ(nameLine->text().find("Alice"), std::string::npos) << nameLine->text();
    EXPECT_NE(nameLine->text().find(Dbg::InfoEntry::Masked), std::string::npos);
    // The first tap reveals the name and the second masks it again.
    nameLine->Click();
    EXPECT_NE(nameLine->text().find("Alice's phone"), std::string::npos);
    nameLine->Click();
    EXPECT_EQ(nameLine->text().find("Alice"), std::string::npos);
}

class SystemInfoTabTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        info = object->AddComponent<SystemInfoProvider>();
        // A second tab with priority 200, against 0 for the system tab, gives the tests something
        // to switch to.
        other = AddProvider("Logs", 200);
        Start();
        panel->ToggleDrawing();
    }
    bool RefreshInHeader() {
        return panel->contentsHeader()->RightContainer().Q(SystemInfoProvider::RefreshButtonName) != nullptr;
    }
    // Finds the shown text by block title and entry title, since two blocks have a "Device Name"
    // line. The fallback text makes a failed lookup visible in the test output.
    std::string LineOf(const std::string& category, const std::string& title) {
        for (auto& element : info->categories()) {
            if (element->titleLabel().text() != category) continue;
            for (auto& data : element->elements())
                if (data.Entry->Title() == title) return data.Label->text();
        }
        return "<missing>";
    }

    Engine::Ref<SystemInfoProvider> info;
    Engine::Ref<ScriptedProvider> other;
};

TEST_F(SystemInfoTabTest, FirstTabWithSpacersAndARefreshButtonWhileShown) {
    ASSERT_EQ(TabNames().front(), "TabSystem");
    const auto& categories = info->categories();
    ASSERT_FALSE(categories.empty());
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const bool last = i + 1 == categories.size();
        // Each block but the last must end with the spacer, and the last must not.
        EXPECT_EQ(categories[i]->children().back()->name() == "Space", !last) << i;
    }
    EXPECT_TRUE(RefreshInHeader());
    // Leaving the tab must take the button out of the header, and coming back must restore it.
    panel->TabElements().at(other.Get())->Click();
    EXPECT_FALSE(RefreshInHeader());
    panel->TabElements().at(info.Get())->Click();
    EXPECT_TRUE(RefreshInHeader());
}

TEST_F(SystemInfoTabTest, RefreshShowsCurrentDisplayAndSceneValues) {
    ::Engine::SceneRegistry::Create("Boot");
    ::Engine::SceneRegistry::Create("Level");
    // The two scenes just created are the last ones, so the first of them is at count - 2 however
    // many were there before.
    const int boot = ::Engine::SceneRegistry::sceneCount() - 2;
    const std::string before = LineOf("Display", "Resolution");
    ::Engine::Screen::SetResolution(640, 480, true);
    // A frame passes to show that time alone does not rewrite the lines.
    Frame();
    EXPECT_EQ(LineOf("Display", "Resolution"), before) << "shown lines change only on refresh";
    info->refreshHeaderButton()->Click();
    const std::string resolution = LineOf("Display", "Resolution");
    // Only the last seven characters, the length of "640x480", are compared, because the line
    // starts with markup, title and padding.
    EXPECT_EQ(resolution.substr(resolution.size() - 7), "640x480");
    const std::string scenes = LineOf("Runtime", "Loaded Scenes");
    const std::string pair =
        "Boot (Index: " + std::to_string(boot) + "); Level (Index: " + std::to_string(boot + 1) + ")";
    // Compared at the end of the line, as earlier scenes may be listed before these two.
    EXPECT_EQ(scenes.substr(scenes.size() - pair.size()), pair) << scenes;
}

}  // namespace
}  // namespace DebugTest
