/*
 * Opens addresses and checks the recorded list, the announcements and the effect of a reset.
 */
#include "engine/core/url_opener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/base/statics.h"

namespace Engine {
namespace {

TEST(UrlOpenerTest, OpenedAddressesAreRecordedAndAnnouncedInOrder) {
    std::vector<std::string> announced;
    UrlOpener::Opened().Add([&](const std::string& url) { announced.push_back(url); });
    UrlOpener::Open("https://example.org/privacy");
    UrlOpener::Open("https://example.org/terms");
    EXPECT_THAT(UrlOpener::OpenedUrls(),
                ::testing::ElementsAre("https://example.org/privacy", "https://example.org/terms"));
    // Comparing whole lists shows one announcement per address, in the recorded order.
    EXPECT_EQ(announced, UrlOpener::OpenedUrls());
}

TEST(UrlOpenerTest, AResetForgetsEarlierAddresses) {
    UrlOpener::Open("https://example.org");
    // Runs the reset function given with the opener's state, which empties the list.
    Statics::ResetAll();
    EXPECT_TRUE(UrlOpener::OpenedUrls().empty());
}

}  // namespace
}  // namespace Engine
