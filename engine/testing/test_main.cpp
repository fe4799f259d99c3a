// Test main for every test binary: quiet logs, and a clean run (statics reset) around each test.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/base/main_thread.h"
#include "engine/core/base/statics.h"

namespace {
class ResetStatics : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { Engine::Statics::ResetAll(); }
    void OnTestEnd(const ::testing::TestInfo&) override { Engine::Statics::ResetAll(); }
};
}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Engine::MainThreadId::MarkMainThread();
    // Logs go to the capture only; TW_TEST_LOG=1 shows them on standard error.
    if (!std::getenv("TW_TEST_LOG")) setenv("TW_QUIET_LOG", "1", 0);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetStatics());
    return RUN_ALL_TESTS();
}
